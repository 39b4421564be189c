// The commands of the Entry menu on the selected entries: move, sort, set one
// field, delete, cut, copy and paste. Each computes the whole change first
// and hands it to the main window, which applies it as one undo step and
// writes the working file.
#pragma once

#include <QString>

#include "list_edits.h"

class QWidget;

namespace quill::app {

class ListEditHost {
 public:
  virtual ~ListEditHost() = default;
  // The table with an entry still open in the entry dialog committed into it.
  virtual const quill::ChannelTable& tableToEdit() = 0;
  virtual quill::Selection selectedMemories() const = 0;
  virtual int currentMemory() const = 0;
  // One undo step, the working file written, the selection following.
  virtual void applyListEdit(const quill::ListEdit& edit) = 0;
  virtual QWidget* dialogParent() = 0;
};

class ListEditCommands {
 public:
  explicit ListEditCommands(ListEditHost& host) : host_(host) {}

  void moveUp();
  void moveDown();
  void moveToMemory();  // asks for the memory
  void moveToGap(int gap);
  void sort();            // asks for the column and the order
  void setForSelected();  // asks for the field and its value
  // With `ask`, the question "Delete N entries, Are you sure?" comes first.
  void deleteSelected(bool ask);
  void copy();
  void cut();
  // Inserts the clipboard's entries at the current row; a paste that would
  // change, leave out or push out anything is shown first.
  void paste();

  // Pasted text as the clipboard holds it, for the paste itself and its tests.
  void pasteText(const QString& text);

 private:
  ListEditHost& host_;
};

inline constexpr const char* kPasteCaption = "Paste";

// "Delete 3 entries, Are you sure?"
QString deleteSeveralQuestion(int count);

}  // namespace quill::app
