// The CSV record reader and the field quoting that matches it.
#include "csv_records.h"

#include <algorithm>

#include "csv_list.h"

namespace quill {

bool CsvRecord::blank() const {
  return !textBeyond && longField < 0 &&
         std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
}

bool CsvRecordReader::next(CsvRecord& record) {
  const std::size_t n = text_.size();
  while (i_ < n && lineEnd(i_)) skipLineEnd();
  if (i_ >= n) return false;
  record.line = line_;
  record.fields.clear();
  record.fieldCount = 0;
  record.textBeyond = false;
  record.longField = -1;
  record.error = Message();
  std::string scratch;
  for (;;) {
    const bool kept = record.fields.size() < maxFields_;
    std::string& field = kept ? record.fields.emplace_back() : scratch;
    field.clear();
    const std::size_t index = record.fieldCount++;
    const auto add = [&](char c) {
      if (field.size() < kCsvMaxCellBytes)
        field.push_back(c);
      else if (record.longField < 0)
        record.longField = static_cast<int>(index);
    };
    if (i_ < n && text_[i_] == '"') {
      ++i_;
      bool closed = false;
      while (i_ < n) {
        if (text_[i_] == '"') {
          if (i_ + 1 < n && text_[i_ + 1] == '"') {
            add('"');
            i_ += 2;
            continue;
          }
          ++i_;
          closed = true;
          break;
        }
        if (text_[i_] == '\n' || (text_[i_] == '\r' && !(i_ + 1 < n && text_[i_ + 1] == '\n')))
          ++line_;
        add(text_[i_++]);
      }
      if (!closed && record.error.empty()) {
        const int last = n > 0 && (text_[n - 1] == '\n' || text_[n - 1] == '\r') ? line_ - 1 : line_;
        const int lines = last - record.line + 1;
        record.error = Message(kCsvReportTexts,
                               lines == 1 ? QUILL_TRANSLATE_NOOP("CsvImport",
                                                                 "a quoted field is not closed: from line %1 to "
                                                                 "the end of the file (%2 line)")
                                          : QUILL_TRANSLATE_NOOP("CsvImport",
                                                                 "a quoted field is not closed: from line %1 to "
                                                                 "the end of the file (%2 lines)"))
                           .arg(std::to_string(record.line))
                           .arg(std::to_string(lines));
      }
      // Text after the closing quote belongs to a broken field.
      if (i_ < n && text_[i_] != sep_ && !lineEnd(i_)) {
        if (record.error.empty())
          record.error = Message(kCsvReportTexts, QUILL_TRANSLATE_NOOP("CsvImport", "a quotation mark inside a "
                                                                                 "quoted field must be doubled"));
        while (i_ < n && text_[i_] != sep_ && !lineEnd(i_)) add(text_[i_++]);
      }
    } else {
      while (i_ < n && text_[i_] != sep_ && !lineEnd(i_)) add(text_[i_++]);
    }
    if (!kept && !field.empty()) record.textBeyond = true;
    if (i_ < n && text_[i_] == sep_) {
      ++i_;
      continue;
    }
    if (i_ < n) skipLineEnd();
    return true;
  }
}

void CsvRecordReader::skipLineEnd() {
  if (text_[i_] == '\r' && i_ + 1 < text_.size() && text_[i_ + 1] == '\n') ++i_;
  ++i_;
  ++line_;
}

std::string csvField(const std::string& text) {
  const bool quote = text.find_first_of(",\";\t\r\n") != std::string::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  return out + "\"";
}

}  // namespace quill
