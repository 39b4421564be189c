/*
 * Changes the table by shifting whole memories one place, with the host supplying the table, the
 * questions and the undo step. A deletion ends its edit before it returns, while an insertion
 * leaves its edit open for the dialog to finish.
 */
#include "grid_commands.h"

#include <Qt>

#include "channel_table.h"
#include "list_edits.h"

namespace quill::app {

namespace {
bool isMemory(int memory) { return memory >= 0 && memory < quill::kEntryCount; }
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

void GridCommands::StringGrid1DblClick() { editor_.showEntry(host_.currentMemory()); }

void GridCommands::StringGrid1KeyDown(GridKey key) {
  switch (key) {
    case GridKey::Delete:
      // DeleteEntry itself asks nothing, so the question belongs here.
      if (host_.confirmDelete()) DeleteEntry(host_.currentMemory());
      break;
    case GridKey::Insert:
      InsertEntry(host_.currentMemory());
      break;
    case GridKey::Enter:
      StringGrid1DblClick();
      break;
  }
}

void GridCommands::DeleteEntry(int memory) {
  if (!isMemory(memory)) return;
  quill::ChannelTable& t = host_.table();
  const int current = host_.currentMemory();
  host_.beginEdit();
  // Runs upwards so that each memory is read before it is overwritten; the last one is then a
  // duplicate, which clearMemory empties.
  for (int m = memory; m + 1 < quill::kEntryCount; ++m) t.copyMemory(m + 1, m);
  t.clearMemory(quill::kEntryCount - 1);
  host_.FileSave1Click();
  host_.endEdit();
  host_.setCurrentMemory(current);
}

void GridCommands::InsertEntry(int memory) {
  if (!isMemory(memory)) return;
  quill::ChannelTable& t = host_.table();
  // Settled before beginEdit, so a refusal leaves no edit open and the table as it was.
  const int pushedOut = quill::insertPushesOut(t, memory);
  if (pushedOut >= 0 && !host_.confirmPushOut(pushedOut)) return;
  // The commit of the new entry ends the step: insert and entry undo as one.
  host_.beginEdit();
  // Runs from the end down; in the other direction the first copy would be repeated through the
  // rest of the list.
  for (int m = quill::kEntryCount - 1; m > memory; --m) t.copyMemory(m - 1, m);
  t.clearMemory(memory);
  editor_.showEntry(memory);
}

}  // namespace quill::app
