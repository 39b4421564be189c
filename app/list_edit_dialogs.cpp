#include "list_edit_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "channel_table.h"
#include "list_codes.h"
#include "window_text.h"

namespace quill::app {

namespace {

QDialogButtonBox* addButtons(QDialog& dialog, QFormLayout& layout) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout.addRow(buttons);
  return buttons;
}

QString entriesText(int selected) {
  if (selected == 0) return QStringLiteral("Every entry in use");
  return QStringLiteral("The %1 selected entries").arg(selected);
}

struct SortColumn {
  const char* caption;
  quill::SortKey key;
};
const SortColumn kSortColumns[] = {
    {"Name", quill::SortKey::Name},         {"Freq", quill::SortKey::Freq},
    {"SR", quill::SortKey::SR},             {"H/V", quill::SortKey::Polarisation},
    {"Pos with E/W", quill::SortKey::Position}, {"DiSEqC", quill::SortKey::DiSEqC},
    {"System", quill::SortKey::System}};

struct FieldRow {
  const char* caption;
  quill::EntryField field;
};
const FieldRow kFields[] = {
    {"DiSEqC", quill::EntryField::DiSEqC},      {"22KHz", quill::EntryField::Tone22kHz},
    {"LNB Type", quill::EntryField::LnbType},   {"System", quill::EntryField::System},
    {"Pos with E/W", quill::EntryField::Position}, {"SR", quill::EntryField::SymbolRate},
    {"FEC", quill::EntryField::Fec},            {"H/V", quill::EntryField::Polarisation}};

template <typename Words>
QStringList wordList(const Words& words) {
  QStringList list;
  for (const char* word : words) list << QString::fromLatin1(word);
  return list;
}

// The words the entry dialog offers for a field, or nothing for a typed one.
QStringList choicesOf(quill::EntryField field) {
  switch (field) {
    case quill::EntryField::DiSEqC: return wordList(quill::kDiseqcTexts);
    case quill::EntryField::Tone22kHz: return wordList(quill::kToneTexts);
    case quill::EntryField::LnbType: return wordList(quill::kLnbTypeNames);
    case quill::EntryField::System: return wordList(quill::kSystemTexts);
    case quill::EntryField::Fec: return wordList(quill::kFecTexts);
    case quill::EntryField::Polarisation: return wordList(quill::kPolarisationTexts);
    case quill::EntryField::Position:
    case quill::EntryField::SymbolRate: break;
  }
  return {};
}

}  // namespace

MoveToMemoryDialog::MoveToMemoryDialog(int memory, QWidget* parent) : QDialog(parent) {
  setObjectName("MoveToMemoryDialog");
  setWindowTitle(QStringLiteral("Move to memory"));
  auto* layout = new QFormLayout(this);
  Memory = new QSpinBox(this);
  Memory->setObjectName("Memory");
  Memory->setRange(0, quill::kEntryCount - 1);
  Memory->setValue(memory);
  layout->addRow(QStringLiteral("&Memory:"), Memory);
  addButtons(*this, *layout);
}

int MoveToMemoryDialog::memory() const { return Memory->value(); }

SortDialog::SortDialog(int selected, QWidget* parent) : QDialog(parent) {
  setObjectName("SortDialog");
  setWindowTitle(QStringLiteral("Sort"));
  auto* layout = new QFormLayout(this);
  layout->addRow(new QLabel(entriesText(selected) + QStringLiteral(" take the memories they hold "
                                                                   "in the new order."),
                            this));
  Key = new QComboBox(this);
  Key->setObjectName("Key");
  for (const SortColumn& column : kSortColumns) Key->addItem(QString::fromLatin1(column.caption));
  layout->addRow(QStringLiteral("&By:"), Key);
  Descending = new QCheckBox(QStringLiteral("&Descending"), this);
  Descending->setObjectName("Descending");
  layout->addRow(Descending);
  addButtons(*this, *layout);
}

quill::SortKey SortDialog::key() const { return kSortColumns[Key->currentIndex()].key; }

bool SortDialog::descending() const { return Descending->isChecked(); }

SetFieldDialog::SetFieldDialog(int selected, QWidget* parent) : QDialog(parent) {
  setObjectName("SetForSelectedDialog");
  setWindowTitle(QStringLiteral("Set for selected"));
  auto* layout = new QFormLayout(this);
  layout->addRow(new QLabel(entriesText(selected) + QStringLiteral(" in use get this value."), this));
  Field = new QComboBox(this);
  Field->setObjectName("Field");
  for (const FieldRow& row : kFields) Field->addItem(QString::fromLatin1(row.caption));
  layout->addRow(QStringLiteral("&Field:"), Field);
  Choice = new QComboBox(this);
  Choice->setObjectName("Choice");
  layout->addRow(QStringLiteral("&Value:"), Choice);
  Text = new QLineEdit(this);
  Text->setObjectName("Text");
  layout->addRow(QStringLiteral("&Text:"), Text);
  EastWest = new QComboBox(this);
  EastWest->setObjectName("EastWest");
  EastWest->addItems(wordList(quill::kEastWestTexts));
  layout->addRow(QStringLiteral("&E/W:"), EastWest);
  addButtons(*this, *layout);
  connect(Field, &QComboBox::currentIndexChanged, this, [this] { showField(); });
  showField();
}

void SetFieldDialog::showField() {
  const QStringList choices = choicesOf(field());
  Choice->clear();
  Choice->addItems(choices);
  auto* layout = static_cast<QFormLayout*>(this->layout());
  layout->setRowVisible(Choice, !choices.isEmpty());
  layout->setRowVisible(Text, choices.isEmpty());
  layout->setRowVisible(EastWest, field() == quill::EntryField::Position);
}

quill::EntryField SetFieldDialog::field() const { return kFields[Field->currentIndex()].field; }

quill::FieldValue SetFieldDialog::value() const {
  if (!choicesOf(field()).isEmpty()) return quill::FieldValue::chosen(Choice->currentIndex());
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
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FieldChoice{dialog.field(), dialog.value()};
}

}  // namespace quill::app
