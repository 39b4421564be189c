#include "Unit2.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>
#include <vector>

#include "channel_table.h"
#include "design_scale.h"
#include "list_codes.h"
#include "screen_fit.h"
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
  setFont(quill::app::designFont(quill::app::dialogFaceFamilies(), quill::app::kDesignCharacterHeight));
  scale_ = quill::app::designScale(*this);
  setWindowTitle(tr(kMemoryCaption).arg(0));
  buildControls();
  buildLayout();
  buildTabOrder();
  FormCreate();
  setLeastSizes();
  // The design's client size, or what the texts need in this font and style.
  resize(QSize(scaled(280), scaled(503)).expandedTo(minimumSizeHint()));
  quill::app::keepOnScreen(*this);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm2::onFocusWindowChanged);
}

int TForm2::scaled(int designPixels) const {
  return quill::app::scaled(designPixels, scale_);
}

QLabel* TForm2::makeLabel(const char* name, const QString& caption) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(name);
  return label;
}

QLineEdit* TForm2::makeEdit(const char* name, int maxChars, const char* designText) {
  auto* edit = new QLineEdit(designText, this);
  edit->setObjectName(name);
  if (maxChars > 0) edit->setValidator(new quill::TypingLimit(maxChars, edit));
  return edit;
}

QFrame* TForm2::makeFrame(const char* name, int frameStyle) {
  auto* frame = new QFrame(this);
  frame->setObjectName(name);
  frame->setFrameStyle(frameStyle);
  return frame;
}

QFrame* TForm2::makePanel(const char* name) { return makeFrame(name, QFrame::Panel | QFrame::Raised); }

QRadioButton* TForm2::makeRadio(QFrame* panel, const char* name, const QString& caption) {
  auto* button = new QRadioButton(caption, panel);
  button->setObjectName(name);
  return button;
}

void TForm2::buildControls() {
  Bevel1 = makeFrame("Bevel1", QFrame::Box | QFrame::Sunken);
  Bevel2 = makeFrame("Bevel2", QFrame::Box | QFrame::Sunken);

  Label9 = makeLabel("Label9", tr("File description"));
  Edit7 = makeEdit("Edit7", 0, "");
  Label4 = makeLabel("Label4", tr("Freq (MHz)"));
  Edit2 = makeEdit("Edit2", 5, "1234");
  Label5 = makeLabel("Label5", tr("Name"));
  Edit3 = makeEdit("Edit3", 16, "Channel");
  Label1 = makeLabel("Label1", tr("FEC"));

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  for (const char* fec : quill::kFecTexts) ComboBox1->addItem(fec);

  Label6 = makeLabel("Label6", tr("SR"));
  Edit4 = makeEdit("Edit4", 5, "1234");
  Label10 = makeLabel("Label10", tr("Pol"));

  Panel1 = makePanel("Panel1");
  RadioButton3 = makeRadio(Panel1, "RadioButton3", tr("V"));
  RadioButton4 = makeRadio(Panel1, "RadioButton4", tr("H"));
  RadioButton1 = makeRadio(Panel1, "RadioButton1", tr("R"));
  RadioButton2 = makeRadio(Panel1, "RadioButton2", tr("L"));
  RadioButton5 = makeRadio(Panel1, "RadioButton5", tr("V-21V"));
  RadioButton6 = makeRadio(Panel1, "RadioButton6", tr("H-21V"));
  RadioButton10 = makeRadio(Panel1, "RadioButton10", tr("R-21V"));
  RadioButton9 = makeRadio(Panel1, "RadioButton9", tr("L-21V"));

  Label3 = makeLabel("Label3", tr("TSID"));
  Edit1 = makeEdit("Edit1", 5, "1234");
  Label2 = makeLabel("Label2", tr("ONID"));
  Edit5 = makeEdit("Edit5", 5, "1234");
  Label7 = makeLabel("Label7", tr("Position"));
  Edit6 = makeEdit("Edit6", 0, "Edit6");

  Panel3 = makePanel("Panel3");
  RadioButton7 = makeRadio(Panel3, "RadioButton7", tr("E"));
  RadioButton8 = makeRadio(Panel3, "RadioButton8", tr("W"));

  Label11 = makeLabel("Label11", tr("22KHz"));
  Panel4 = makePanel("Panel4");
  RadioButton16 = makeRadio(Panel4, "RadioButton16", tr("LNB"));
  RadioButton17 = makeRadio(Panel4, "RadioButton17", tr("Off"));
  RadioButton18 = makeRadio(Panel4, "RadioButton18", tr("On"));

  Label8 = makeLabel("Label8", tr("DiSEqC"));
  Panel2 = makePanel("Panel2");
  RadioButton15 = makeRadio(Panel2, "RadioButton15", tr("No"));
  RadioButton11 = makeRadio(Panel2, "RadioButton11", tr("1"));
  RadioButton12 = makeRadio(Panel2, "RadioButton12", tr("2"));
  RadioButton13 = makeRadio(Panel2, "RadioButton13", tr("3"));
  RadioButton14 = makeRadio(Panel2, "RadioButton14", tr("4"));

  Label12 = makeLabel("Label12", tr("LNB Type"));
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName("ComboBox2");

  Panel5 = makePanel("Panel5");
  RadioButton19 = makeRadio(Panel5, "RadioButton19", tr("DVB"));
  RadioButton20 = makeRadio(Panel5, "RadioButton20", tr("DSS"));

  Button2 = new QPushButton(tr("Ok"), this);
  Button2->setObjectName("Button2");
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

  nameControls();

  RadioButton3->setChecked(true);
  RadioButton7->setChecked(true);
  RadioButton15->setChecked(true);
  RadioButton19->setChecked(true);
}

// A screen reader names each control from the label above it; the combo
// boxes' own text fields and the labelled panels are named after theirs.
void TForm2::nameControls() {
  const std::pair<QLabel*, QWidget*> buddies[] = {
      {Label9, Edit7}, {Label4, Edit2}, {Label5, Edit3},     {Label1, ComboBox1}, {Label6, Edit4},
      {Label3, Edit1}, {Label2, Edit5}, {Label7, Edit6},     {Label12, ComboBox2}};
  for (const auto& [label, field] : buddies) label->setBuddy(field);
  const std::pair<QLabel*, QWidget*> named[] = {{Label1, ComboBox1->lineEdit()},
                                                {Label12, ComboBox2->lineEdit()},
                                                {Label10, Panel1},
                                                {Label11, Panel4},
                                                {Label8, Panel2}};
  for (const auto& [label, control] : named) control->setAccessibleName(label->text());
}

// The design's sizes of the fields and Ok as their least sizes, never below
// what the style needs for their frames, arrows and texts.
void TForm2::setLeastSizes() {
  const struct {
    QWidget* control;
    int width, height;
  } least[] = {{Edit7, 249, 0},     {Edit2, 82, 0},     {Edit3, 159, 0}, {ComboBox1, 81, 0},
               {Edit4, 80, 0},      {Edit1, 82, 0},     {Edit5, 80, 0},  {Edit6, 82, 0},
               {ComboBox2, 249, 0}, {Button2, 109, 33}};
  for (const auto& l : least)
    l.control->setMinimumSize(QSize(scaled(l.width), scaled(l.height)).expandedTo(l.control->minimumSizeHint()));
}

// The design's arrangement in layouts: the description in one bevel; the
// entry in the other, three columns of fields with the polarisation panel
// beside them, then the full-width rows.
void TForm2::buildLayout() {
  const int gap = scaled(8);
  const int small = scaled(3);

  // Its buttons one under the other or side by side, each panel with the
  // design's inner margins; side by side they share the panel's width.
  auto panelLayout = [&](QFrame* panel, QBoxLayout::Direction direction,
                         std::initializer_list<QRadioButton*> buttons) {
    auto* box = new QBoxLayout(direction, panel);
    box->setContentsMargins(scaled(6), small, small, small);
    box->setSpacing(direction == QBoxLayout::TopToBottom ? 0 : small);
    for (QRadioButton* b : buttons) box->addWidget(b, direction == QBoxLayout::TopToBottom ? 0 : 1);
    if (direction == QBoxLayout::TopToBottom) box->addStretch(1);
  };
  panelLayout(Panel1, QBoxLayout::TopToBottom,
              {RadioButton3, RadioButton4, RadioButton1, RadioButton2, RadioButton5, RadioButton6,
               RadioButton10, RadioButton9});
  panelLayout(Panel3, QBoxLayout::TopToBottom, {RadioButton7, RadioButton8});
  panelLayout(Panel4, QBoxLayout::LeftToRight, {RadioButton16, RadioButton17, RadioButton18});
  panelLayout(Panel2, QBoxLayout::LeftToRight,
              {RadioButton15, RadioButton11, RadioButton12, RadioButton13, RadioButton14});
  panelLayout(Panel5, QBoxLayout::LeftToRight, {RadioButton19, RadioButton20});

  auto* description = new QVBoxLayout(Bevel1);
  description->setContentsMargins(gap - 1, 0, gap - 1, gap - 1);
  description->setSpacing(small);
  description->addWidget(Label9);
  description->addWidget(Edit7);

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(gap);
  fields->setVerticalSpacing(small);
  fields->addWidget(Label4, 0, 0);
  fields->addWidget(Label5, 0, 1, 1, 2);
  fields->addWidget(Edit2, 1, 0);
  fields->addWidget(Edit3, 1, 1, 1, 2);
  fields->addWidget(Label1, 2, 0);
  fields->addWidget(Label6, 2, 1);
  fields->addWidget(Label10, 2, 2);
  fields->addWidget(ComboBox1, 3, 0);
  fields->addWidget(Edit4, 3, 1);
  fields->addWidget(Panel1, 3, 2, 6, 1);
  fields->addWidget(Label3, 4, 0);
  fields->addWidget(Label2, 4, 1);
  fields->addWidget(Edit1, 5, 0);
  fields->addWidget(Edit5, 5, 1);
  fields->setRowStretch(6, 1);  // the room the polarisation panel needs beside the fields
  fields->setRowMinimumHeight(6, gap);
  fields->addWidget(Label7, 7, 0);
  fields->addWidget(Panel3, 7, 1, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
  fields->addWidget(Edit6, 8, 0);

  auto* lastRow = new QHBoxLayout;
  lastRow->setSpacing(gap);
  lastRow->addWidget(Panel5, 129);
  lastRow->addWidget(Button2, 109);

  auto* entry = new QVBoxLayout(Bevel2);
  entry->setContentsMargins(gap - 1, small, gap - 1, gap);
  entry->setSpacing(small);
  entry->addLayout(fields);
  entry->addSpacing(small);
  entry->addWidget(Label11);
  entry->addWidget(Panel4);
  entry->addWidget(Label8);
  entry->addWidget(Panel2);
  entry->addWidget(Label12);
  entry->addWidget(ComboBox2);
  entry->addSpacing(gap);
  entry->addLayout(lastRow);

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(gap, gap, gap, gap);
  window->setSpacing(0);
  window->addWidget(Bevel1);
  window->addWidget(Bevel2, 1);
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

// The memory the dialog was opened on: should the click that takes the user
// back to the grid move the current row before the activation arrives, the
// entry must still land where it came from, not overwrite the clicked one.
int TForm2::targetMemory() const { return memory_ >= 0 ? memory_ : host_.currentMemory(); }

void TForm2::commitOpenEntry() {
  if (isVisible()) FormDeactivate();
}

void TForm2::showEntry(int memory) {
  memory_ = memory;
  if (!isVisible()) {
    returnTo_ = QApplication::activeWindow();
    activeSinceShown_ = false;
  }
  if (isVisible()) raise();
  show();
  activateWindow();
  Button2->setFocus();
  setWindowTitle(tr(kMemoryCaption).arg(memory));
  showFields(quill::fieldsFromMemory(host_.table(), memory, shownFields()));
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
  const bool written = quill::commitToMemory(t, targetMemory(), shownFields());
  host_.setMainCaption(quill::app::kListCaption + t.description());

  host_.endEdit();
  hide();
  // Hand activation back as the window system would to an owner window.
  if (wasActive && returnTo_ && returnTo_ != this && returnTo_->isVisible())
    returnTo_->activateWindow();

  if (written) {
    // Moving the current row away and back brings the grid up to date.
    const int current = host_.currentMemory();
    host_.setCurrentMemory(current >= 1 ? current - 1 : current + 1);
    host_.setCurrentMemory(current);
  }
  committing_ = false;
}

void TForm2::Button2Click() {
  FormDeactivate();
  const int current = host_.currentMemory();
  host_.FileSave1Click();
  host_.setCurrentMemory(current);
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
