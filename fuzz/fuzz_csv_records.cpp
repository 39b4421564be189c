// The CSV record reader alone, built from its own source and nothing else.
//
// The first byte picks the separator, the second the reader's field limit.
// On the rest as it is: the reader ends, keeps no more and no longer fields
// than it was told, and gives its records on rising lines of the text; where
// the text has no quotation mark, its fields are the lines split at the
// separator. On records made of the rest (0x1E ends a record, 0x1F a field,
// 0x1D and a byte n repeat the last character 16 n times, so that short
// inputs reach the cell limit) and written with csvField: the reader gives
// back the same fields, on the lines where the records begin.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "csv_records.h"
#include "fuzz_support.h"

namespace {

using quill::kCsvMaxCellBytes;
using quill::fuzz::check;

constexpr char kSeparators[] = {',', ';', '\t'};

bool lineEndAt(std::string_view s, std::size_t i) {
  return s[i] == '\n' || (s[i] == '\r' && !(i + 1 < s.size() && s[i + 1] == '\n'));
}

int linesBefore(std::string_view s, std::size_t end) {
  int lines = 1;
  for (std::size_t i = 0; i < end; ++i)
    if (lineEndAt(s, i)) ++lines;
  return lines;
}

// The record the reader should give for these fields.
quill::CsvRecord expectedRecord(const std::vector<std::string>& fields, std::size_t maxFields,
                                int line) {
  quill::CsvRecord r;
  r.line = line;
  r.fieldCount = fields.size();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i < maxFields)
      r.fields.push_back(fields[i].substr(0, kCsvMaxCellBytes));
    else if (!fields[i].empty())
      r.textBeyond = true;
    if (fields[i].size() > kCsvMaxCellBytes && r.longField < 0) r.longField = static_cast<int>(i);
  }
  return r;
}

void checkSame(const quill::CsvRecord& got, const quill::CsvRecord& want) {
  check(got.line == want.line, "record begins on its line");
  check(got.fields == want.fields, "record gives its fields back");
  check(got.fieldCount == want.fieldCount, "record counts all its fields");
  check(got.textBeyond == want.textBeyond, "text past the kept fields is seen");
  check(got.longField == want.longField, "the first long field is named");
  check(got.error.empty(), "a well-formed record has no error");
}

std::vector<quill::CsvRecord> readAll(std::string_view text, char sep, std::size_t maxFields) {
  quill::CsvRecordReader reader(text, sep);
  reader.limitFields(maxFields);
  std::vector<quill::CsvRecord> records;
  quill::CsvRecord record;
  while (reader.next(record)) {
    records.push_back(record);
    // Every record takes at least one byte that is not a line end.
    check(records.size() <= text.size(), "the reader ends");
  }
  return records;
}

void arbitraryBytes(std::string_view text, char sep, std::size_t maxFields) {
  const std::vector<quill::CsvRecord> records = readAll(text, sep, maxFields);
  const int lastLine = linesBefore(text, text.size());
  int previous = 0;
  for (const quill::CsvRecord& r : records) {
    check(r.line > previous && r.line <= lastLine, "records on rising lines of the text");
    previous = r.line;
    check(r.fieldCount >= 1, "a record has a field");
    check(r.fields.size() == std::min(r.fieldCount, maxFields), "kept fields up to the limit");
    for (const std::string& f : r.fields) check(f.size() <= kCsvMaxCellBytes, "fields are cut");
    check(!r.textBeyond || r.fieldCount > maxFields, "text beyond only past the limit");
    check(r.longField >= -1 && r.longField < static_cast<int>(r.fieldCount), "long field exists");
  }

  if (text.find('"') != std::string_view::npos) return;
  // Without quotation marks a record is a line that is not empty.
  std::size_t next = 0;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t end = from;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    if (end > from) {
      std::vector<std::string> fields(1);
      for (std::size_t i = from; i < end; ++i) {
        if (text[i] == sep)
          fields.emplace_back();
        else
          fields.back().push_back(text[i]);
      }
      check(next < records.size(), "every line that is not empty is a record");
      checkSame(records[next++], expectedRecord(fields, maxFields, linesBefore(text, from)));
    }
    from = end;
    if (from < text.size())
      from += text[from] == '\r' && from + 1 < text.size() && text[from + 1] == '\n' ? 2 : 1;
  }
  check(next == records.size(), "no record but the lines");
}

void writtenRecords(std::string_view bytes, char sep, std::size_t maxFields, const char* eol) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    std::string& field = rows.back().back();
    if (c == '\x1E') {
      rows.emplace_back(1);
    } else if (c == '\x1F') {
      rows.back().emplace_back();
    } else if (c == '\x1D' && i + 1 < bytes.size()) {
      const std::size_t times = 16 * static_cast<unsigned char>(bytes[++i]);
      field.append(times, field.empty() ? 'x' : field.back());
    } else {
      field.push_back(c);
    }
  }
  std::string text;
  std::vector<quill::CsvRecord> want;
  for (const std::vector<std::string>& fields : rows) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) line += sep;
      line += quill::csvField(fields[i]);
    }
    // An empty line is no record.
    if (!line.empty())
      want.push_back(expectedRecord(fields, maxFields, linesBefore(text, text.size())));
    text += line + eol;
  }
  const std::vector<quill::CsvRecord> got = readAll(text, sep, maxFields);
  check(got.size() == want.size(), "as many records as were written");
  for (std::size_t i = 0; i < got.size(); ++i) checkSame(got[i], want[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quill::fuzz::Input in{data, size};
  const uint8_t choice = in.byte();
  const char sep = kSeparators[choice % 3];
  const std::size_t maxFields = 1 + in.byte() % 70;
  const std::string_view rest(reinterpret_cast<const char*>(data) + in.pos, size - in.pos);
  arbitraryBytes(rest, sep, maxFields);
  writtenRecords(rest, sep, maxFields, choice & 4 ? "\n" : "\r\n");
  return 0;
}
