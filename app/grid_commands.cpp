#include "grid_commands.h"

#include <Qt>

#include "channel_table.h"
#include "list_edits.h"

namespace quill::app {

namespace {
bool isEntryRow(int row) { return row >= 1 && row <= quill::kEntryCount; }
}  // namespace

std::optional<GridKey> gridKeyFor(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return GridKey::Enter;
    case Qt::Key_Insert:
      return GridKey::Insert;
    case Qt::Key_Delete:
      return GridKey::Delete;
    default:
      return std::nullopt;
  }
}

GridCommands::GridCommands(quill::EntryDialogHost& host, quill::EntryEditor& editor)
    : host_(host), editor_(editor) {}

void GridCommands::StringGrid1DblClick() { editor_.showEntry(host_.currentRow()); }

void GridCommands::StringGrid1KeyDown(GridKey key) {
  switch (key) {
    case GridKey::Delete:
      if (host_.confirmDelete()) DeleteEntry(host_.currentRow());
      break;
    case GridKey::Insert:
      InsertEntry(host_.currentRow());
      break;
    case GridKey::Enter:
      StringGrid1DblClick();
      break;
  }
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

}  // namespace quill::app
