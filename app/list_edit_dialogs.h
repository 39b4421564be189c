// The small questions of the list commands: a memory to move to, a column to
// sort by, and one field with its value for the selected entries.
#pragma once

#include <QDialog>
#include <optional>

#include "list_edits.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quill::app {

// A window manager cuts a title wider than its window ("Move … emory"), so
// each dialog is at least this wide: its title in a bold face with room for
// the title bar's icon and buttons.
int titleFitWidth(const QWidget& window);

class MoveToMemoryDialog final : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = QT_TR_NOOP("Move to memory");
  MoveToMemoryDialog(int memory, QWidget* parent);
  int memory() const;
  QSpinBox* Memory = nullptr;
};

class SortDialog final : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = QT_TR_NOOP("Sort");
  static constexpr const char* kEveryEntryText =
      QT_TR_NOOP("Every entry in use takes its place in the new order.");
  // %1 how many.
  static constexpr const char* kSelectedText =
      QT_TR_NOOP("The %1 selected entries take the memories they hold in the new order.");
  // `selected`: how many entries the sort takes, 0 for every entry in use.
  SortDialog(int selected, QWidget* parent);
  // What the sort takes, as the dialog says it.
  static QString entriesText(int selected);
  quill::SortKey key() const;
  bool descending() const;
  QComboBox* Key = nullptr;
  QCheckBox* Descending = nullptr;
};

class SetFieldDialog final : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = QT_TR_NOOP("Set for selected");
  static constexpr const char* kOneText = QT_TR_NOOP("The selected entry in use gets this value.");
  // %1 how many.
  static constexpr const char* kSeveralText = QT_TR_NOOP("The %1 selected entries in use get this value.");
  // %1 an example of the field's numbers.
  static constexpr const char* kNoNumberText = QT_TR_NOOP("Type a number, such as %1.");
  SetFieldDialog(int selected, QWidget* parent);
  static QString entriesText(int selected);
  quill::EntryField field() const;
  quill::FieldValue value() const;
  QComboBox* Field = nullptr;
  QComboBox* Choice = nullptr;  // the field's word list, as the entry dialog offers it
  QLineEdit* Text = nullptr;    // symbol rate or position
  QComboBox* EastWest = nullptr;
  QLabel* Note = nullptr;       // why OK is off: the text is no number
  QPushButton* Ok = nullptr;

 private:
  void showField();
  void checkText();
};

// Each runs its dialog; nothing when the user cancels.
std::optional<int> askMoveToMemory(int memory, QWidget* parent);
struct SortChoice {
  quill::SortKey key;
  bool descending;
};
std::optional<SortChoice> askSort(int selected, QWidget* parent);
struct FieldChoice {
  quill::EntryField field;
  quill::FieldValue value;
};
std::optional<FieldChoice> askSetField(int selected, QWidget* parent);

}  // namespace quill::app
