// The small questions of the list commands: a memory to move to, a column to
// sort by, and one field with its value for the selected entries.
#pragma once

#include <QDialog>
#include <optional>

#include "list_edits.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace quill::app {

class MoveToMemoryDialog final : public QDialog {
  Q_OBJECT
 public:
  MoveToMemoryDialog(int memory, QWidget* parent);
  int memory() const;
  QSpinBox* Memory = nullptr;
};

class SortDialog final : public QDialog {
  Q_OBJECT
 public:
  // `selected`: how many entries the sort takes, 0 for every entry in use.
  SortDialog(int selected, QWidget* parent);
  quill::SortKey key() const;
  bool descending() const;
  QComboBox* Key = nullptr;
  QCheckBox* Descending = nullptr;
};

class SetFieldDialog final : public QDialog {
  Q_OBJECT
 public:
  SetFieldDialog(int selected, QWidget* parent);
  quill::EntryField field() const;
  quill::FieldValue value() const;
  QComboBox* Field = nullptr;
  QComboBox* Choice = nullptr;  // the field's word list, as the entry dialog offers it
  QLineEdit* Text = nullptr;    // symbol rate or position
  QComboBox* EastWest = nullptr;

 private:
  void showField();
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
