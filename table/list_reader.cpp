#include "list_reader.h"

#include "field_reader.h"
#include "file_io.h"
#include "list_layout.h"

namespace quill {

namespace {

// Reads one entry into row (ignored above 300). False when its first field
// already met the end of the file.
bool readEntry(ByteCursor& in, const std::vector<ListField>& layout, bool current, ChannelTable& table,
               int row, std::string& text) {
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const ListField& field = layout[i];
    if (isQuoted(field.kind)) {
      readQuotedField(in, text);
    } else {
      readField(in, &text);
    }
    readListField(field, text, table, row);
    if (i == 0 && in.eof()) return false;
  }
  setCellsMissingFromLayout(current, table, row);
  return true;
}

}  // namespace

LoadResult loadListFromBytes(std::string_view bytes, ChannelTable& table) {
  LoadResult result;
  result.opened = true;
  table.clearEntries();

  ByteCursor in(bytes);
  std::string text;
  readQuotedField(in, text);  // the format word, not checked
  readField(in, &text);
  const bool current = isCurrentLayout(text);
  readQuotedField(in, text);
  table.setDescription(text);
  for (int i = 0; i < 7; ++i) readField(in, &text);
  if (in.eof()) return result;

  const std::vector<ListField>& layout = listLayout(current);
  for (int row = 1;; ++row) {
    if (!readEntry(in, layout, current, table, row, text)) break;
    if (row <= kEntryCount) {
      ++result.entries;
    } else {
      ++result.dropped;
    }
    if (in.eof()) break;
  }
  return result;
}

LoadResult loadList(const std::string& path, ChannelTable& table) {
  std::string bytes;
  FileResult read = readWholeFile(path, bytes);
  if (!read.ok) {
    LoadResult result;
    result.reason = read.reason;
    return result;
  }
  return loadListFromBytes(bytes, table);
}

std::string droppedEntriesMessage(int dropped) {
  return "Only the first " + std::to_string(kEntryCount) + " entries were loaded; " +
         std::to_string(dropped) + " more were left out.";
}

}  // namespace quill
