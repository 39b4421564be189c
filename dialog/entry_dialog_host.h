// What the entry dialog and the grid commands need of the main window, and
// what the main window and the grid commands need of the entry dialog.
#pragma once

#include <string>

namespace quill {

class ChannelTable;

class EntryDialogHost {
 public:
  virtual ~EntryDialogHost() = default;
  virtual ChannelTable& table() = 0;
  // The grid's current memory, 0 to 299.
  virtual int currentMemory() const = 0;
  // Makes the memory current and scrolls it into view.
  virtual void setCurrentMemory(int memory) = 0;
  virtual void setMainCaption(const std::string& caption) = 0;
  // Writes the working file and reloads the table from it.
  virtual void FileSave1Click() = 0;
  // The Delete key's question ("Delete entry, Are you sure?", OK/Cancel); true for OK.
  virtual bool confirmDelete() = 0;
  // Before an insert pushes the entry in use at `memory` off the end of the
  // list; true to insert anyway.
  virtual bool confirmPushOut(int memory) = 0;
  // Around each user action that changes the table, so that it can be undone
  // as one step. An action may open before the one that closes it ends.
  virtual void beginEdit() {}
  virtual void endEdit() {}
};

class EntryEditor {
 public:
  virtual ~EntryEditor() = default;
  // Shows the memory's entry (0 to 299); it becomes the target of the next commit.
  virtual void showEntry(int memory) = 0;
  // Commits an entry still open, as leaving the dialog does; nothing when none is.
  virtual void commitOpenEntry() = 0;
};

}  // namespace quill
