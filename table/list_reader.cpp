/*
 * Turns the bytes of a list file into table cells and reports the entries that did not fit. The
 * version field of the header picks the layout, and each entry then runs field by field through
 * that layout into the next memory. Entries beyond the table's size are still read in full, so
 * that the result can hold their number, lines and names. The message functions build their report
 * from that result alone, without the table or the file.
 */
#include "list_reader.h"

#include <algorithm>

#include "field_reader.h"
#include "file_io.h"
#include "list_layout.h"

namespace quill {

namespace {

// Reads one entry into memory (ignored from 300 on), its Name field into name.
// False when its first field already met the end of the file.
bool readEntry(ByteCursor& in, const std::vector<ListField>& layout, bool current, ChannelTable& table,
               int memory, std::string& text, std::string& name) {
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const ListField& field = layout[i];
    if (isQuoted(field.kind)) {
      readQuotedField(in, text);
    } else {
      readField(in, &text);
    }
    readListField(field, text, table, memory);
    if (field.column == ColName) name = text;
    // Meeting the end in the first field means there was no further entry. When a later field
    // meets it, the remaining fields are still gone through and the cut-off entry counts.
    if (i == 0 && in.eof()) return false;
  }
  setCellsMissingFromLayout(current, table, memory);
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
  // A file that ends within the header still gives an opened result, with no entries; the table
  // has already been emptied by then.
  if (in.eof()) return result;

  const std::vector<ListField>& layout = listLayout(current);
  std::string name;
  size_t counted = 0;  // line ends are counted up to here, only once entries are left out
  int line = 1;
  for (int memory = 0;; ++memory) {
    size_t start = in.position();
    name.clear();
    if (!readEntry(in, layout, current, table, memory, text, name)) break;
    if (memory < kEntryCount) {
      ++result.entries;
    } else {
      // The line end before an entry is read with it when the line ended in CR LF.
      while (start < bytes.size() && (bytes[start] == '\r' || bytes[start] == '\n')) ++start;
      line += static_cast<int>(std::count(bytes.begin() + counted, bytes.begin() + start, '\n'));
      counted = start;
      // Lines count from 1, so 0 in unlistedFromLine can mean "not set yet", and only the first
      // entry past the listed ones sets it.
      if (result.leftOut.size() < static_cast<size_t>(kLeftOutListed))
        result.leftOut.push_back({memory, line, name});
      else if (result.unlistedFromLine == 0)
        result.unlistedFromLine = line;
      result.lastLeftOutLine = line;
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

namespace {
Message readerText(const char* format) { return Message(kListReaderTexts, format); }
}  // namespace

Message droppedEntriesNote(int dropped) {
  return readerText(QUILL_TRANSLATE_NOOP("ListReader", "Only the first %1 entries were loaded; %2 more were left out."))
      .arg(std::to_string(kEntryCount))
      .arg(std::to_string(dropped));
}

std::string droppedEntriesMessage(int dropped) { return droppedEntriesNote(dropped).english(); }

std::vector<Message> leftOutEntriesMessages(const LoadResult& load) {
  std::vector<Message> lines;
  for (const LeftOutEntry& entry : load.leftOut) {
    std::string name = entry.name;
    // One entry, one line of the report.
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    lines.push_back(readerText(QUILL_TRANSLATE_NOOP("ListReader", "line %1, memory %2: \"%3\""))
                        .arg(std::to_string(entry.line))
                        .arg(std::to_string(entry.memory))
                        .arg(name));
  }
  // With 103 entries left out, 100 are listed and the last of them has memory 399; the rest of 3
  // is then given as memories 400 to 402. This holds because left-out entries take consecutive
  // memory numbers.
  const int rest = load.dropped - static_cast<int>(load.leftOut.size());
  if (rest > 0 && !load.leftOut.empty()) {
    const LeftOutEntry& last = load.leftOut.back();
    const int firstMemory = last.memory + 1;
    lines.push_back(
        readerText(QUILL_TRANSLATE_NOOP("ListReader", "and %1 more: lines %2 to %3, memories %4 to %5"))
            .arg(std::to_string(rest))
            .arg(std::to_string(load.unlistedFromLine))
            .arg(std::to_string(load.lastLeftOutLine))
            .arg(std::to_string(firstMemory))
            .arg(std::to_string(firstMemory + rest - 1)));
  }
  return lines;
}

std::vector<std::string> leftOutEntriesLines(const LoadResult& load) {
  std::vector<std::string> lines;
  for (const Message& line : leftOutEntriesMessages(load)) lines.push_back(line.english());
  return lines;
}

}  // namespace quill
