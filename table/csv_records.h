// CSV records (RFC 4180) read one at a time from bytes in memory, and the
// quoting that writes one field so that the reader gives it back. Nothing
// here knows what a field means: that is the import's business.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "message.h"

namespace quill {

// A cell longer than this is no value of a list (the longest, the
// description, is 199 characters); its row is left out unread.
constexpr std::size_t kCsvMaxCellBytes = 1024;

struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;  // at most the reader's field limit
  std::size_t fieldCount = 0;       // all fields of the row
  bool textBeyond = false;          // a field past the kept ones holds text
  int longField = -1;               // index of a field over kCsvMaxCellBytes
  Message error;  // the row cannot be read as written
  bool blank() const;
};

// Empty lines are skipped; a row keeps at most `maxFields` fields and
// kCsvMaxCellBytes of each, so no line of the file costs more memory than a
// row of the list.
class CsvRecordReader {
 public:
  CsvRecordReader(std::string_view text, char sep) : text_(text), sep_(sep) {}

  void limitFields(std::size_t maxFields) { maxFields_ = maxFields; }

  // The next record; false at the end of the text.
  bool next(CsvRecord& record);

 private:
  bool lineEnd(std::size_t at) const { return text_[at] == '\n' || text_[at] == '\r'; }
  void skipLineEnd();

  std::string_view text_;
  char sep_;
  std::size_t maxFields_ = 64;
  std::size_t i_ = 0;
  int line_ = 1;
};

// The field as written between separators: quoted when it holds a separator
// of any kind, a quotation mark or a line end, or begins or ends with a blank.
std::string csvField(const std::string& text);

}  // namespace quill
