#include "grid_commands.h"

#include "channel_table.h"
#include "list_edits.h"

namespace {
bool isEntryRow(int row) { return row >= 1 && row <= quill::kEntryCount; }
}  // namespace

GridCommands::GridCommands(quill::EntryDialogHost& host, quill::EntryEditor& editor)
    : host_(host), editor_(editor) {}

void GridCommands::StringGrid1DblClick() { editor_.showEntry(host_.currentRow()); }

void GridCommands::StringGrid1KeyDown(int key) {
  if (key == kKeyDelete && host_.confirmDelete()) DeleteEntry(host_.currentRow());
  if (key == kKeyInsert) InsertEntry(host_.currentRow());
  if (key == kKeyEnter) StringGrid1DblClick();
}

void GridCommands::DeleteEntry(int row) {
  if (!isEntryRow(row)) return;
  quill::ChannelTable& t = host_.table();
  const int current = host_.currentRow();
  host_.beginEdit();
  for (int a = row; a < quill::kEntryCount; ++a) t.copyRow(a + 1, a);
  t.clearRow(quill::kEntryCount);
  host_.FileSave1Click();
  host_.endEdit();
  host_.setCurrentRow(current);
}

void GridCommands::InsertEntry(int row) {
  if (!isEntryRow(row)) return;
  quill::ChannelTable& t = host_.table();
  const int pushedOut = quill::insertPushesOut(t, row - 1);
  if (pushedOut >= 0 && !host_.confirmPushOut(pushedOut + 1)) return;
  // The commit of the new entry ends the step: insert and entry undo as one.
  host_.beginEdit();
  for (int a = quill::kEntryCount; a > row; --a) t.copyRow(a - 1, a);
  t.clearRow(row);
  editor_.showEntry(row);
}
