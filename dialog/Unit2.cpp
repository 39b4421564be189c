#include "Unit2.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <vector>

#include "channel_table.h"
#include "design_scale.h"
#include "list_codes.h"
#include "typing_limit.h"
#include "window_text.h"

namespace {

using quill::app::cellBytes;
using quill::app::cellText;

void selectItem(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  // The edit may still show text typed over the same item.
  box->setEditText(index >= 0 ? box->itemText(index) : QString());
}

// Checks the button of the index; -1 leaves the panel with none checked.
void checkIndex(QButtonGroup* group, const std::vector<QRadioButton*>& buttons, int index) {
  if (index >= 0 && index < static_cast<int>(buttons.size())) {
    buttons[static_cast<std::size_t>(index)]->setChecked(true);
    return;
  }
  group->setExclusive(false);
  for (QRadioButton* b : buttons) b->setChecked(false);
  group->setExclusive(true);
}

int checkedIndex(const std::vector<QRadioButton*>& buttons) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

}  // namespace

TForm2::TForm2(quill::EntryDialogHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), host_(host) {
  setObjectName("Form2");
  scale_ = quill::app::designScale(*this);
  QFont f = font();
  f.setPixelSize(scaled(14));
  setFont(f);
  setWindowTitle("Memory 0");
  resize(scaled(280), scaled(503));
  buildControls();
  buildTabOrder();
  FormCreate();
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm2::onFocusWindowChanged);
}

int TForm2::scaled(int designPixels) const {
  return quill::app::scaled(designPixels, scale_);
}

QLabel* TForm2::makeLabel(const char* name, const char* caption, int left, int top) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(name);
  label->move(scaled(left), scaled(top));
  label->adjustSize();
  return label;
}

QLineEdit* TForm2::makeEdit(const char* name, int left, int top, int width, int maxChars,
                            const char* designText) {
  auto* edit = new QLineEdit(designText, this);
  edit->setObjectName(name);
  edit->setGeometry(scaled(left), scaled(top), scaled(width), scaled(24));
  if (maxChars > 0) edit->setValidator(new quill::TypingLimit(maxChars, edit));
  return edit;
}

QFrame* TForm2::makePanel(const char* name, int left, int top, int width, int height) {
  auto* panel = new QFrame(this);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(scaled(left), scaled(top), scaled(width), scaled(height));
  return panel;
}

QRadioButton* TForm2::makeRadio(QFrame* panel, const char* name, const char* caption, int left,
                                int top, int width) {
  auto* button = new QRadioButton(caption, panel);
  button->setObjectName(name);
  button->setGeometry(scaled(left), scaled(top), scaled(width), scaled(19));
  return button;
}

void TForm2::buildControls() {
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(scaled(8), scaled(8), scaled(265), scaled(48));
  Bevel2 = new QFrame(this);
  Bevel2->setObjectName("Bevel2");
  Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel2->setGeometry(scaled(8), scaled(56), scaled(265), scaled(441));

  Label9 = makeLabel("Label9", "File description", 16, 8);
  Edit7 = makeEdit("Edit7", 16, 24, 249, 0, "");
  Label4 = makeLabel("Label4", "Freq (MHz)", 16, 58);
  Edit2 = makeEdit("Edit2", 16, 78, 82, 5, "1234");
  Label5 = makeLabel("Label5", "Name", 108, 58);
  Edit3 = makeEdit("Edit3", 108, 78, 159, 16, "Channel");
  Label1 = makeLabel("Label1", "FEC", 16, 109);

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setGeometry(scaled(16), scaled(128), scaled(81), scaled(24));
  for (const char* fec : quill::kFecTexts) ComboBox1->addItem(fec);

  Label6 = makeLabel("Label6", "SR", 108, 109);
  Edit4 = makeEdit("Edit4", 106, 129, 80, 5, "1234");
  Label10 = makeLabel("Label10", "Pol", 192, 112);

  Panel1 = makePanel("Panel1", 192, 128, 73, 145);
  RadioButton3 = makeRadio(Panel1, "RadioButton3", "V", 6, 4, 65);
  RadioButton4 = makeRadio(Panel1, "RadioButton4", "H", 6, 21, 65);
  RadioButton1 = makeRadio(Panel1, "RadioButton1", "R", 6, 38, 65);
  RadioButton2 = makeRadio(Panel1, "RadioButton2", "L", 6, 55, 65);
  RadioButton5 = makeRadio(Panel1, "RadioButton5", "V-21V", 6, 72, 65);
  RadioButton6 = makeRadio(Panel1, "RadioButton6", "H-21V", 6, 89, 65);
  RadioButton10 = makeRadio(Panel1, "RadioButton10", "R-21V", 6, 106, 65);
  RadioButton9 = makeRadio(Panel1, "RadioButton9", "L-21V", 6, 123, 65);

  Label3 = makeLabel("Label3", "TSID", 16, 157);
  Edit1 = makeEdit("Edit1", 16, 177, 82, 5, "1234");
  Label2 = makeLabel("Label2", "ONID", 108, 157);
  Edit5 = makeEdit("Edit5", 106, 177, 80, 5, "1234");
  Label7 = makeLabel("Label7", "Position", 16, 229);
  Edit6 = makeEdit("Edit6", 16, 248, 105, 0, "Edit6");

  Panel3 = makePanel("Panel3", 128, 224, 57, 49);
  RadioButton7 = makeRadio(Panel3, "RadioButton7", "E", 6, 4, 49);
  RadioButton8 = makeRadio(Panel3, "RadioButton8", "W", 6, 25, 49);

  Label11 = makeLabel("Label11", "22KHz", 16, 280);
  Panel4 = makePanel("Panel4", 16, 296, 249, 33);
  RadioButton16 = makeRadio(Panel4, "RadioButton16", "LNB", 8, 7, 72);
  RadioButton17 = makeRadio(Panel4, "RadioButton17", "Off", 88, 7, 72);
  RadioButton18 = makeRadio(Panel4, "RadioButton18", "On", 168, 7, 72);

  Label8 = makeLabel("Label8", "DiSEqC", 16, 333);
  Panel2 = makePanel("Panel2", 16, 352, 249, 33);
  RadioButton15 = makeRadio(Panel2, "RadioButton15", "No", 8, 7, 50);
  RadioButton11 = makeRadio(Panel2, "RadioButton11", "1", 62, 7, 44);
  RadioButton12 = makeRadio(Panel2, "RadioButton12", "2", 108, 7, 44);
  RadioButton13 = makeRadio(Panel2, "RadioButton13", "3", 154, 7, 44);
  RadioButton14 = makeRadio(Panel2, "RadioButton14", "4", 200, 7, 44);

  Label12 = makeLabel("Label12", "LNB Type", 16, 392);
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName("ComboBox2");
  ComboBox2->setGeometry(scaled(16), scaled(408), scaled(249), scaled(24));

  Panel5 = makePanel("Panel5", 16, 448, 129, 33);
  RadioButton19 = makeRadio(Panel5, "RadioButton19", "DVB", 8, 7, 58);
  RadioButton20 = makeRadio(Panel5, "RadioButton20", "DSS", 68, 7, 58);

  Button2 = new QPushButton("Ok", this);
  Button2->setObjectName("Button2");
  Button2->setGeometry(scaled(154), scaled(448), scaled(109), scaled(33));
  Button2->setAutoDefault(true);  // Enter on the focused button presses it
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

  for (QComboBox* box : {ComboBox1, ComboBox2}) {
    box->setEditable(true);
    // Typed text stays typed: no completion into an item, no new items.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
  }

  // A group per panel: its buttons exclude each other, and a group may
  // have none checked (22KHz starts that way).
  auto group = [this](std::initializer_list<QRadioButton*> buttons) {
    auto* g = new QButtonGroup(this);
    g->setExclusive(true);
    for (QRadioButton* b : buttons) g->addButton(b);
    return g;
  };
  polarisation_ = group({RadioButton3, RadioButton4, RadioButton1, RadioButton2, RadioButton5,
                         RadioButton6, RadioButton10, RadioButton9});
  eastWest_ = group({RadioButton7, RadioButton8});
  tone_ = group({RadioButton16, RadioButton17, RadioButton18});
  diseqc_ = group({RadioButton15, RadioButton11, RadioButton12, RadioButton13, RadioButton14});
  system_ = group({RadioButton19, RadioButton20});

  for (QButtonGroup* g : {polarisation_, eastWest_, tone_, diseqc_, system_})
    for (QAbstractButton* b : g->buttons()) b->installEventFilter(this);

  RadioButton3->setChecked(true);
  RadioButton7->setChecked(true);
  RadioButton15->setChecked(true);
  RadioButton19->setChecked(true);
}

void TForm2::buildTabOrder() {
  std::initializer_list<QWidget*> chain = {
      Button2,       Edit2,         Edit3,         Edit1,         Edit5,         RadioButton7,
      RadioButton8,  RadioButton3,  RadioButton4,  RadioButton1,  RadioButton2,  RadioButton5,
      RadioButton6,  RadioButton10, RadioButton9,  ComboBox1,     Edit4,         Edit6,
      RadioButton15, RadioButton11, RadioButton12, RadioButton13, RadioButton14, Edit7,
      RadioButton16, RadioButton17, RadioButton18, ComboBox2,     RadioButton19, RadioButton20};
  QWidget* previous = nullptr;
  for (QWidget* w : chain) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void TForm2::FormCreate() {
  ComboBox2->clear();
  for (const char* name : quill::kLnbTypeNames) ComboBox2->addItem(name);
  selectItem(ComboBox2, -1);
  ComboBox2->setEditText("ComboBox2");
}

int TForm2::selectedIndex(const QComboBox& box) {
  const int index = box.currentIndex();
  if (index < 0 || box.currentText() != box.itemText(index)) return -1;
  return index;
}

// The row the dialog was opened on: should the click that takes the user back
// to the grid move the current row before the activation arrives, the entry
// must still land where it came from, not overwrite the clicked row.
int TForm2::targetRow() const { return row_ > 0 ? row_ : host_.currentRow(); }

void TForm2::commitOpenEntry() {
  if (isVisible()) FormDeactivate();
}

void TForm2::showEntry(int row) {
  row_ = row;
  if (!isVisible()) {
    returnTo_ = QApplication::activeWindow();
    activeSinceShown_ = false;
  }
  if (isVisible()) raise();
  show();
  activateWindow();
  Button2->setFocus();
  setWindowTitle(QString("Memory %1").arg(row - 1));
  showFields(quill::fieldsFromRow(host_.table(), row, shownFields()));
}

// The panels' buttons in the order of their word lists.
std::vector<QRadioButton*> TForm2::polarisationButtons() const {
  return {RadioButton3, RadioButton4, RadioButton1, RadioButton2,
          RadioButton5, RadioButton6, RadioButton10, RadioButton9};
}
std::vector<QRadioButton*> TForm2::toneButtons() const {
  return {RadioButton17, RadioButton18, RadioButton16};
}
std::vector<QRadioButton*> TForm2::diseqcButtons() const {
  return {RadioButton15, RadioButton11, RadioButton12, RadioButton13, RadioButton14};
}

quill::EntryFields TForm2::shownFields() const {
  quill::EntryFields f;
  f.description = cellBytes(Edit7->text());
  f.freq = cellBytes(Edit2->text());
  f.name = cellBytes(Edit3->text());
  f.tsid = cellBytes(Edit1->text());
  f.onid = cellBytes(Edit5->text());
  f.sr = cellBytes(Edit4->text());
  f.pos = cellBytes(Edit6->text());
  f.fec = selectedIndex(*ComboBox1);
  f.polarisation = checkedIndex(polarisationButtons());
  f.east = RadioButton7->isChecked();
  f.tone = checkedIndex(toneButtons());
  f.diseqc = checkedIndex(diseqcButtons());
  f.lnbType = selectedIndex(*ComboBox2);
  f.dss = RadioButton20->isChecked();
  return f;
}

void TForm2::showFields(const quill::EntryFields& f) {
  Edit7->setText(cellText(f.description));
  Edit1->setText(cellText(f.tsid));
  Edit2->setText(cellText(f.freq));
  Edit3->setText(cellText(f.name));
  Edit4->setText(cellText(f.sr));
  Edit5->setText(cellText(f.onid));
  Edit6->setText(cellText(f.pos));
  (f.east ? RadioButton7 : RadioButton8)->setChecked(true);
  selectItem(ComboBox1, f.fec);
  checkIndex(polarisation_, polarisationButtons(), f.polarisation);
  checkIndex(diseqc_, diseqcButtons(), f.diseqc);
  checkIndex(tone_, toneButtons(), f.tone);
  (f.dss ? RadioButton20 : RadioButton19)->setChecked(true);
  selectItem(ComboBox2, f.lnbType);
}

void TForm2::FormDeactivate() {
  if (committing_) return;
  committing_ = true;
  const bool wasActive = isActiveWindow();
  host_.beginEdit();
  quill::ChannelTable& t = host_.table();
  const bool written = quill::commitFields(t, targetRow(), shownFields());
  host_.setMainCaption(quill::app::kListCaption + t.description());

  host_.endEdit();
  hide();
  // Hand activation back as the window system would to an owner window.
  if (wasActive && returnTo_ && returnTo_ != this && returnTo_->isVisible())
    returnTo_->activateWindow();

  if (written) {
    // Moving the current row away and back brings the grid up to date.
    const int current = host_.currentRow();
    host_.setCurrentRow(current >= 2 ? current - 1 : current + 1);
    host_.setCurrentRow(current);
  }
  committing_ = false;
}

void TForm2::Button2Click() {
  FormDeactivate();
  const int current = host_.currentRow();
  host_.FileSave1Click();
  host_.setCurrentRow(current);
}

void TForm2::onFocusWindowChanged(QWindow* window) {
  // Only another window of this program takes the dialog's place; activation
  // leaving for another program (no focus window here) neither commits nor hides.
  if (!window || !isVisible()) return;
  if (window == windowHandle()) {
    activeSinceShown_ = true;
    return;
  }
  if (window->type() == Qt::Popup || window->type() == Qt::ToolTip) return;
  // Opened from a menu, the dialog is shown while the menu closes, and the
  // main window gets activation back after the dialog asked for it. Until the
  // dialog has been active, no other window has taken its place.
  if (!activeSinceShown_) return;
  FormDeactivate();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  // Tab into a panel lands on its selected button, not on its first one.
  if (event->type() == QEvent::FocusIn) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button && button->group() &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
      QAbstractButton* selected = button->group()->checkedButton();
      if (selected && selected != button) selected->setFocus(reason);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm2::closeEvent(QCloseEvent* event) {
  // The window system's close (Alt+F4, a window menu) must not dismiss the
  // dialog without a commit; the program's own close at exit goes through.
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}
