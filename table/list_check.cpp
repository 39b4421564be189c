#include "list_check.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "column_description.h"
#include "entry_review.h"
#include "list_layout.h"
#include "list_reader.h"

namespace quill {

namespace {

Message checkText(const char* format) { return Message(kListCheckTexts, format); }

// The fields of one file line; a ';' between quotation marks is text.
std::vector<std::string> splitLine(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ';' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

bool currentLayout(std::string_view headerLine) {
  const std::vector<std::string> header = splitLine(headerLine);
  return header.size() > 1 && isCurrentLayout(header[1]);
}

// Code fields the reader would quietly turn into an empty cell or a default:
// the meter gets them as they stand when the file is sent unchanged.
void checkCodes(std::string_view bytes, ListCheck& check) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    at = end + 1;
  }
  if (lines.empty()) return;
  const std::vector<ListField>& layout = listLayout(currentLayout(lines[0]));
  const std::size_t want = layout.size();
  for (std::size_t i = 1; i < lines.size() && i <= kEntryCount; ++i) {
    const int memory = static_cast<int>(i) - 1;
    const std::vector<std::string> fields = splitLine(lines[i]);
    if (fields.size() != want) {
      // The reader takes the missing fields from the next line, so the lines
      // after this one no longer match memory numbers.
      check.findings.push_back(
          {memory, "",
           checkText(QUILL_TRANSLATE_NOOP("ListCheck", "the line has %1 fields, not %2"))
               .arg(std::to_string(fields.size()))
               .arg(std::to_string(want))});
      return;
    }
    for (std::size_t at = 0; at < want; ++at) {
      const char highest = highestCode(layout[at].kind);
      if (highest == '\0') continue;
      const std::string& f = fields[at];
      if (f.size() != 1 || f[0] < '0' || f[0] > highest)
        check.findings.push_back(
            {memory, kColumnHeaders[layout[at].column],
             checkText(QUILL_TRANSLATE_NOOP("ListCheck", "code '%1' in the file is not 0 to %2"))
                 .arg(f)
                 .arg(std::string(1, highest))});
    }
  }
}

// A NUL byte ends a text for the reader and for the meter: what follows it in
// the field is lost without a trace in the table, so only the bytes show it.
void checkNul(std::string_view bytes, bool current, ListCheck& check) {
  const std::vector<ListField>& layout = listLayout(current);
  int line = 0;
  for (std::size_t at = 0; at < bytes.size(); ++line) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view text = bytes.substr(at, end - at);
    at = end + 1;
    if (text.find('\0') == std::string_view::npos) continue;
    if (line == 0) {
      check.findings.push_back(
          {-1, "", checkText(QUILL_TRANSLATE_NOOP("ListCheck", "a NUL byte in the header; the reader ends the text there"))});
      continue;
    }
    if (line > kEntryCount) break;
    const std::vector<std::string> fields = splitLine(text);
    std::size_t field = 0;
    while (field < fields.size() && fields[field].find('\0') == std::string::npos) ++field;
    const int column = field < layout.size() ? layout[field].column : -1;
    check.findings.push_back({line - 1, column < 0 ? "" : kColumnHeaders[column],
                              checkText(QUILL_TRANSLATE_NOOP("ListCheck",
                                                             "a NUL byte in the file; the reader ends the text there"))});
  }
}

}  // namespace

Message findingMessage(const ListFinding& f) {
  if (f.memory < 0) return checkText(QUILL_TRANSLATE_NOOP("ListCheck", "list: %1")).arg(f.reason);
  if (f.field.empty())
    return checkText(QUILL_TRANSLATE_NOOP("ListCheck", "memory %1: %2")).arg(std::to_string(f.memory)).arg(f.reason);
  // The field is a grid header: the finding names it as the grid shows it.
  return checkText(QUILL_TRANSLATE_NOOP("ListCheck", "memory %1, %2: %3"))
      .arg(std::to_string(f.memory))
      .arg(Message(kColumnTexts, f.field.c_str()))
      .arg(f.reason);
}

std::string describeFinding(const ListFinding& f) { return findingMessage(f).english(); }

ListCheck checkTable(const ChannelTable& table) {
  ListCheck check;
  using Key = std::tuple<std::string, std::string, std::string, std::string>;
  std::map<Key, int> firstAt;  // memory of the first entry with that tuning
  for (int memory = 0; memory < kEntryCount; ++memory) {
    if (!table.memoryInUse(memory)) continue;
    const EntryReview review = reviewEntry(memoryCells(table, memory));
    for (const FieldChange& change : review.changes)
      check.findings.push_back({memory, kColumnHeaders[change.column], change.reason});
    if (!review.kept) continue;
    // The texts as the editor writes them, so 12000 and " 12000" are one frequency.
    const EntryCells& c = review.cells;
    const Key key{c[ColFreq], c[ColHV], c[ColPos], c[ColEW]};
    const auto [at, added] = firstAt.emplace(key, memory);
    if (!added)
      check.findings.push_back(
          {memory, kColumnHeaders[ColFreq],
           checkText(QUILL_TRANSLATE_NOOP("ListCheck", "same frequency, polarisation and position as memory %1"))
               .arg(std::to_string(at->second))});
  }
  if (table.entriesInUseCount() == 0) {
    check.notAList = true;
    check.findings.push_back({-1, "", checkText(QUILL_TRANSLATE_NOOP("ListCheck", "no entry in use"))});
  }
  return check;
}

std::vector<Message> notAListMessages(std::string_view bytes) {
  std::vector<Message> reasons;
  if (bytes.substr(0, 10) != "\"VERSION\";")
    reasons.push_back(checkText(QUILL_TRANSLATE_NOOP("ListCheck", "no \"VERSION\" header")));
  // A list is text; a NUL byte outside its quoted texts means a firmware
  // image, an archive or UTF-16. One inside a quoted text is a list whose text
  // was cut (checkNul names the field).
  bool quoted = false;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char c = bytes[at];
    if (c == '"') quoted = !quoted;
    if (c == '\n') quoted = false;
    if (c == '\0' && !quoted) {
      reasons.push_back(checkText(QUILL_TRANSLATE_NOOP("ListCheck", "binary content (a NUL byte at offset %1)"))
                            .arg(std::to_string(at)));
      break;
    }
  }
  return reasons;
}

std::vector<std::string> notAListReasons(std::string_view bytes) {
  std::vector<std::string> reasons;
  for (const Message& reason : notAListMessages(bytes)) reasons.push_back(reason.english());
  return reasons;
}

ListCheck checkListBytes(std::string_view bytes) {
  ChannelTable table;
  const LoadResult load = loadListFromBytes(bytes, table);
  ListCheck check = checkTable(table);
  std::vector<ListFinding> whole;
  for (const Message& reason : notAListMessages(bytes)) {
    check.notAList = true;
    whole.push_back({-1, "", checkText(QUILL_TRANSLATE_NOOP("ListCheck", "%1: this is not a channel list")).arg(reason)});
  }
  if (load.dropped > 0)
    whole.push_back({-1, "",
                     checkText(QUILL_TRANSLATE_NOOP("ListCheck", "more than %1 entries; %2 would be left out"))
                         .arg(std::to_string(kEntryCount))
                         .arg(std::to_string(load.dropped))});
  check.findings.insert(check.findings.begin(), whole.begin(), whole.end());
  checkNul(bytes, currentLayout(bytes.substr(0, bytes.find('\n'))), check);
  if (!check.notAList) {
    checkCodes(bytes, check);
    std::stable_sort(
        check.findings.begin(), check.findings.end(),
        [](const ListFinding& a, const ListFinding& b) { return a.memory < b.memory; });
  }
  return check;
}

}  // namespace quill
