/*
 * Builds three modal dialogs and runs them through the ask functions, which return the answer, or
 * nothing on cancel. Each constructor fills a form layout, adds the buttons and lastly calls
 * fitTitle(), which measures the finished dialog. The combo boxes for sort keys and fields are
 * filled from column lists, and the chosen index leads back through the same list to the column.
 * In SetFieldDialog a new field runs showField() and new text runs checkText(); together they
 * decide which rows show and whether OK is on.
 */
#include "list_edit_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "channel_table.h"
#include "column_description.h"
#include "core_text.h"
#include "list_codes.h"
#include "screen_fit.h"
#include "window_text.h"

namespace quill::app {

namespace {

// The dialog owns the button box. It is returned so that SetFieldDialog can get at its OK button.
QDialogButtonBox* addButtons(QDialog& dialog, QFormLayout& layout) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout.addRow(buttons);
  return buttons;
}

// Title bar icon, three buttons and their margins, in line heights.
constexpr int kTitleBarLines = 8;

// Also keeps the dialog on the screen: each dialog calls it once, built.
void fitTitle(QDialog& dialog) {
  // The title has to be set by now, because titleFitWidth() measures it.
  dialog.setMinimumWidth(std::max(dialog.minimumSizeHint().width(), titleFitWidth(dialog)));
  keepOnScreen(dialog);
}

// Item n of a combo box is element n here, so neither list may be reordered or filtered while
// filling the box. Both are filled during static initialization, so the functions called must not
// depend on run-time initialized globals of other files.
const std::vector<int> kSortColumns = quill::sortColumns();
const std::vector<int> kFieldColumns = quill::setForSelectedColumns();

template <typename Words>
QStringList wordList(const Words& words) {
  // Keeps the order of the words, since value() hands on the chosen word's position and not its
  // text.
  QStringList list;
  for (const char* word : words) list << QString::fromLatin1(word);
  return list;
}

// The words the entry dialog offers for a field, or nothing for a typed one.
QStringList choicesOf(quill::EntryField field) {
  // The empty result doubles as the mark of a typed field: showField(), checkText() and value()
  // all decide by it.
  for (int c : kFieldColumns)
    if (quill::kColumns[c].setField == field) return wordList(quill::kColumns[c].words);
  return {};
}

}  // namespace

// A title 120 pixels wide in bold with a line height of 17 needs 120 + 8 * 17 = 256 pixels.
int titleFitWidth(const QWidget& window) {
  QFont font = window.font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(window.windowTitle()) + kTitleBarLines * metrics.height();
}

MoveToMemoryDialog::MoveToMemoryDialog(int memory, QWidget* parent) : QDialog(parent) {
  setObjectName("MoveToMemoryDialog");
  setWindowTitle(tr(kTitle));
  auto* layout = new QFormLayout(this);
  Memory = new QSpinBox(this);
  Memory->setObjectName("Memory");
  // The range goes before the value: a new spin box ends at 99 and would cut memory 150 down to
  // 99.
  Memory->setRange(0, quill::kEntryCount - 1);
  Memory->setValue(memory);
  layout->addRow(tr("&Memory:"), Memory);
  addButtons(*this, *layout);
  fitTitle(*this);
}

int MoveToMemoryDialog::memory() const { return Memory->value(); }

SortDialog::SortDialog(int selected, QWidget* parent) : QDialog(parent) {
  setObjectName("SortDialog");
  setWindowTitle(tr(kTitle));
  auto* layout = new QFormLayout(this);
  layout->addRow(new QLabel(entriesText(selected), this));
  Key = new QComboBox(this);
  Key->setObjectName("Key");
  for (int c : kSortColumns) Key->addItem(columnCaption(c));
  layout->addRow(tr("&By:"), Key);
  Descending = new QCheckBox(tr("&Descending"), this);
  Descending->setObjectName("Descending");
  layout->addRow(Descending);
  addButtons(*this, *layout);
  fitTitle(*this);
}

QString SortDialog::entriesText(int selected) {
  if (selected == 0) return tr(kEveryEntryText);
  return tr(kSelectedText).arg(selected);
}

quill::SortKey SortDialog::key() const {
  // Each column in kSortColumns must have a sortKey, and the list must not be empty, or there is
  // nothing to dereference.
  return *quill::kColumns[kSortColumns[Key->currentIndex()]].sortKey;
}

bool SortDialog::descending() const { return Descending->isChecked(); }

SetFieldDialog::SetFieldDialog(int selected, QWidget* parent) : QDialog(parent) {
  setObjectName("SetForSelectedDialog");
  setWindowTitle(tr(kTitle));
  auto* layout = new QFormLayout(this);
  layout->addRow(new QLabel(entriesText(selected), this));
  Field = new QComboBox(this);
  Field->setObjectName("Field");
  for (int c : kFieldColumns) Field->addItem(columnCaption(c));
  layout->addRow(tr("&Field:"), Field);
  Choice = new QComboBox(this);
  Choice->setObjectName("Choice");
  layout->addRow(tr("&Value:"), Choice);
  Text = new QLineEdit(this);
  Text->setObjectName("Text");
  layout->addRow(tr("&Text:"), Text);
  Note = new QLabel(this);
  Note->setObjectName("Note");
  layout->addRow(Note);
  EastWest = new QComboBox(this);
  EastWest->setObjectName("EastWest");
  EastWest->addItems(wordList(quill::kEastWestTexts));
  layout->addRow(tr("&E/W:"), EastWest);
  Ok = addButtons(*this, *layout)->button(QDialogButtonBox::Ok);
  // Connected only now that every widget the two slots touch exists, Ok included. Filling Field
  // has already moved its index from -1 to 0 unnoticed, so showField() is called once by hand
  // below.
  connect(Field, &QComboBox::currentIndexChanged, this, [this] { showField(); });
  connect(Text, &QLineEdit::textChanged, this, [this] { checkText(); });
  showField();
  fitTitle(*this);
}

QString SetFieldDialog::entriesText(int selected) {
  if (selected == 1) return tr(kOneText);
  return tr(kSeveralText).arg(selected);
}

void SetFieldDialog::showField() {
  const QStringList choices = choicesOf(field());
  // Choice starts afresh for each field, while Text keeps what was typed; checkText() at the end
  // judges that text by the new field's rules.
  Choice->clear();
  Choice->addItems(choices);
  auto* layout = static_cast<QFormLayout*>(this->layout());
  // Hiding the row through the layout takes its label along with the widget.
  layout->setRowVisible(Choice, !choices.isEmpty());
  layout->setRowVisible(Text, choices.isEmpty());
  layout->setRowVisible(EastWest, field() == quill::EntryField::Position);
  checkText();
}

void SetFieldDialog::checkText() {
  const bool typed = choicesOf(field()).isEmpty();
  // A word from the list is never refused; only typed text must come out as a number.
  const bool refused = typed && !quill::typedValue(field(), cellBytes(Text->text())).number;
  Ok->setEnabled(!refused);
  // Every typed field except Position gets 27500 as its example.
  Note->setText(tr(kNoNumberText)
                    .arg(field() == quill::EntryField::Position ? QStringLiteral("19.2")
                                                                : QStringLiteral("27500")));
  static_cast<QFormLayout*>(layout())->setRowVisible(Note, refused);
}

quill::EntryField SetFieldDialog::field() const {
  // Each column in kFieldColumns must have a setField, just as key() needs a sortKey.
  return *quill::kColumns[kFieldColumns[Field->currentIndex()]].setField;
}

quill::FieldValue SetFieldDialog::value() const {
  if (!choicesOf(field()).isEmpty()) return quill::FieldValue::chosen(Choice->currentIndex());
  // The flag is true for the first word of kEastWestTexts, so that order matters. It is passed for
  // every typed field, even while the E/W row is hidden.
  return quill::FieldValue::typed(cellBytes(Text->text()), EastWest->currentIndex() == 0);
}

std::optional<int> askMoveToMemory(int memory, QWidget* parent) {
  MoveToMemoryDialog dialog(memory, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.memory();
}

std::optional<SortChoice> askSort(int selected, QWidget* parent) {
  SortDialog dialog(selected, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return SortChoice{dialog.key(), dialog.descending()};
}

std::optional<FieldChoice> askSetField(int selected, QWidget* parent) {
  SetFieldDialog dialog(selected, parent);
  // OK is off while typed text is refused, so an accepted dialog holds a usable value.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FieldChoice{dialog.field(), dialog.value()};
}

}  // namespace quill::app
