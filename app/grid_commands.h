// The commands on the grid's current row: open it in the entry dialog,
// insert an empty entry there, delete the entry there.
#pragma once

#include "entry_dialog_host.h"

class GridCommands {
 public:
  GridCommands(quill::EntryDialogHost& host, quill::EntryEditor& editor);

  // Opens the entry dialog on the current row.
  void StringGrid1DblClick();
  // Delete (46) asks first, Insert (45), Enter (13) opens; other keys do nothing.
  void StringGrid1KeyDown(int key);

  // Moves the rows below up, empties row 300, writes the working file.
  void DeleteEntry(int row);
  // Moves the rows from here down, empties the row and opens the dialog on
  // it. An entry in use in row 300 drops out only when the host agrees. The
  // working file waits for the next write.
  void InsertEntry(int row);

  static constexpr int kKeyEnter = 13;
  static constexpr int kKeyInsert = 45;
  static constexpr int kKeyDelete = 46;

 private:
  quill::EntryDialogHost& host_;
  quill::EntryEditor& editor_;
};
