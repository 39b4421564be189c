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
  // Asks for the field and its value; a typed value the entry rules change
  // is shown before anything is set.
  void setForSelected();
  // Asks "Delete N entries, Are you sure?" first, from the key and the menu alike.
  void deleteSelected();
  void copy();
  void cut();
  // Inserts the clipboard's entries at the current row; a paste that would
  // change, leave out or push out anything is shown first.
  void paste();

  // Pasted text as the clipboard holds it, for the paste itself and its tests.
  void pasteText(const QString& text);

  // %1 the column, %2 the value typed, %3 the value stored, %4 "N entries".
  static constexpr const char* kStoredAsText = QT_TRANSLATE_NOOP(
      "ListEditCommands", "%1 %2 stored as %3 in %4.\n\nOK sets it; Cancel leaves the channel list as it is.");

 private:
  ListEditHost& host_;
};

inline constexpr const char* kPasteCaption = QT_TRANSLATE_NOOP("ListEditCommands", "Paste");

// "Delete 3 entries, Are you sure?"
QString deleteSeveralQuestion(int count);

}  // namespace quill::app
