// The entry dialog: one entry of the channel table plus the list description.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "entry_dialog_host.h"
#include "entry_form.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWindow;

class TForm2 : public QWidget, public quill::EntryEditor {
  Q_OBJECT

 public:
  explicit TForm2(quill::EntryDialogHost& host, QWidget* parent = nullptr);

  // Fills the controls from the memory's cells and shows the dialog with the
  // focus on Ok. The memory becomes the target of the next commit.
  void showEntry(int memory) override;
  void commitOpenEntry() override;

  // The commit: writes the controls into the entry's memory with their clamps
  // and defaults, sets the list description and the main caption, hides.
  void FormDeactivate();
  // Commit, then write the working file.
  void Button2Click();

  // The selected item of a drop-down list, or -1 when it shows typed text.
  static int selectedIndex(const QComboBox& box);

  // Design pixels (120 per inch, 14-pixel characters) to screen pixels at
  // the dialog's font: the design's sizes are the controls' least sizes.
  int scaled(int designPixels) const;

  // The caption, %1 the memory shown.
  static constexpr const char* kMemoryCaption = QT_TR_NOOP("Memory %1");

  QFrame* Bevel1;
  QFrame* Bevel2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QLineEdit* Edit1;  // TSID
  QLineEdit* Edit2;  // Freq
  QLineEdit* Edit3;  // Name
  QLineEdit* Edit4;  // SR
  QLineEdit* Edit5;  // ONID
  QLineEdit* Edit6;  // Pos
  QLineEdit* Edit7;  // list description
  QComboBox* ComboBox1;  // FEC
  QComboBox* ComboBox2;  // LNB type
  QFrame* Panel1;  // polarisation
  QFrame* Panel2;  // DiSEqC
  QFrame* Panel3;  // E/W
  QFrame* Panel4;  // 22KHz
  QFrame* Panel5;  // System
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;
  QRadioButton* RadioButton7;
  QRadioButton* RadioButton8;
  QRadioButton* RadioButton9;
  QRadioButton* RadioButton10;
  QRadioButton* RadioButton11;
  QRadioButton* RadioButton12;
  QRadioButton* RadioButton13;
  QRadioButton* RadioButton14;
  QRadioButton* RadioButton15;
  QRadioButton* RadioButton16;
  QRadioButton* RadioButton17;
  QRadioButton* RadioButton18;
  QRadioButton* RadioButton19;
  QRadioButton* RadioButton20;
  QPushButton* Button2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  void buildControls();
  void buildLayout();
  void buildTabOrder();
  void nameControls();
  QFrame* makeFrame(const char* name, int frameStyle);
  QFrame* makePanel(const char* name);
  QRadioButton* makeRadio(QFrame* panel, const char* name, const QString& caption);
  QLineEdit* makeEdit(const char* name, int maxChars, const char* designText);
  void setLeastSizes();
  QLabel* makeLabel(const char* name, const QString& caption);
  void onFocusWindowChanged(QWindow* window);
  int targetMemory() const;
  // The controls as a value, and back; the rules live in entry_form.
  quill::EntryFields shownFields() const;
  void showFields(const quill::EntryFields& fields);
  std::vector<QRadioButton*> polarisationButtons() const;
  std::vector<QRadioButton*> toneButtons() const;
  std::vector<QRadioButton*> diseqcButtons() const;

  quill::EntryDialogHost& host_;
  double scale_ = 1.0;
  int memory_ = -1;  // the memory the dialog was opened on; -1 before the first opening
  bool committing_ = false;
  bool activeSinceShown_ = false;
  QPointer<QWidget> returnTo_;  // the window that was active when the dialog opened
  QButtonGroup* polarisation_;
  QButtonGroup* eastWest_;
  QButtonGroup* tone_;
  QButtonGroup* diseqc_;
  QButtonGroup* system_;
};
