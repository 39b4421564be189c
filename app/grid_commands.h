// The commands on the grid's current memory: open it in the entry dialog,
// insert an empty entry there, delete the entry there.
#pragma once

#include <optional>

#include "entry_dialog_host.h"

namespace quill::app {

// The grid's keys that run a command on the current row.
enum class GridKey { Enter, Insert, Delete };

// The command key a Qt key is (Return and Enter alike); nothing for other keys.
std::optional<GridKey> gridKeyFor(int qtKey);

class GridCommands {
 public:
  GridCommands(quill::EntryDialogHost& host, quill::EntryEditor& editor);

  // Opens the entry dialog on the current memory.
  void StringGrid1DblClick();
  // Delete asks first, Insert inserts, Enter opens.
  void StringGrid1KeyDown(GridKey key);

  // Moves the memories after it up, empties memory 299, writes the working file.
  void DeleteEntry(int memory);
  // Moves the memories from here down, empties the memory and opens the
  // dialog on it. An entry in use in memory 299 drops out only when the host
  // agrees. The working file waits for the next write.
  void InsertEntry(int memory);

 private:
  quill::EntryDialogHost& host_;
  quill::EntryEditor& editor_;
};

}  // namespace quill::app
