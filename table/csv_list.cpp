#include "csv_list.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include "cell_text.h"
#include "entry_form.h"
#include "entry_review.h"
#include "field_reader.h"
#include "list_codes.h"

namespace quill {

namespace {

constexpr const char* kMemoryHeader = "Memory";
constexpr int kMemoryColumn = -1;  // beside the grid columns 0 to 12
constexpr int kDescriptionColumn = -2;

// ---- export ----

std::string latin1ToUtf8(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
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

bool startsLikeFormula(const std::string& text) {
  return !text.empty() && std::string_view("=+-@'\t\r").find(text.front()) != std::string::npos;
}

// -5, 19.2, +3: a spreadsheet takes these as the numbers they are.
bool plainNumber(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

// Canonical numbers come back from a spreadsheet as they went in: no '+', no
// leading zero, no trailing zero after the point, and few enough digits that
// it does not show them in exponent form. A position may lose its ".0": the
// import reads it back to the same tenths.
bool keptAsNumber(const std::string& text, int column) {
  if (!plainNumber(text)) return false;
  if (column == ColPos) return true;
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  const std::size_t point = text.find('.');
  const std::string_view whole =
      std::string_view(text).substr(sign, point == std::string::npos ? point : point - sign);
  if (text[0] == '+' || (whole.size() > 1 && whole[0] == '0') || text == "-0") return false;
  if (point != std::string::npos && text.back() == '0') return false;
  return text.size() - sign - (point == std::string::npos ? 0 : 1) <= 10;
}

bool asciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// 1 to 12 for an English month name or its first three letters, else 0.
int monthOf(std::string word) {
  for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  static const char* const months[] = {"january", "february", "march",     "april",
                                       "may",     "june",     "july",      "august",
                                       "september", "october", "november", "december"};
  for (int m = 0; m < 12; ++m)
    if (word == months[m] || (word.size() == 3 && word == std::string_view(months[m]).substr(0, 3)))
      return m + 1;
  return 0;
}

// What a spreadsheet takes for a number, date, time, percentage or truth
// value when it opens the file: 3/4, 12:30, 1e5, 5%, Mar 4, TRUE.
bool spreadsheetReadsAsValue(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (upper == "TRUE" || upper == "FALSE") return true;
  bool digit = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (asciiLetter(c)) {
      const std::size_t from = i;
      while (i < text.size() && asciiLetter(text[i])) ++i;
      const std::string word = text.substr(from, i - from);
      if (word != "e" && word != "E" && monthOf(word) == 0) return false;
      continue;
    }
    if (c >= '0' && c <= '9')
      digit = true;
    else if (std::string_view("+-/.,:%$() ").find(c) == std::string_view::npos)
      return false;
    ++i;
  }
  return digit;
}

// ="3/4": a formula whose value is the text, the one form that both common
// spreadsheets show as the text itself and keep as text.
std::string textFormula(const std::string& text) {
  std::string out = "=\"";
  for (char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  return out + "\"";
}

// The cell as it goes into the file: guarded, as a text formula, or as it is.
std::string exportedCell(std::string cell, int column) {
  if (startsLikeFormula(cell) && !plainNumber(cell))
    cell.insert(0, 1, '\'');
  else if (spreadsheetReadsAsValue(cell) && !keptAsNumber(cell, column))
    cell = textFormula(cell);
  return cell;
}

// The cell a spreadsheet field stands for: the export's guard taken away, or
// the text of a text formula.
std::string spreadsheetCell(std::string field) {
  if (!field.empty() && field[0] == '\'') return field.erase(0, 1);
  if (field.size() < 3 || field.compare(0, 2, "=\"") != 0 || field.back() != '"') return field;
  std::string text;
  for (std::size_t i = 2; i + 1 < field.size(); ++i) {
    if (field[i] == '"') {
      if (field[i + 1] != '"' || i + 2 == field.size()) return field;
      ++i;
    }
    text.push_back(field[i]);
  }
  return text;
}

// ---- import: bytes to records, one at a time ----

struct Record {
  int line = 0;
  std::vector<std::string> fields;  // at most the reader's field limit
  std::size_t fieldCount = 0;       // all fields of the row
  bool textBeyond = false;          // a field past the kept ones holds text
  int longField = -1;               // index of a field over kCsvMaxCellBytes
  std::string error;
  bool blank() const {
    return !textBeyond && longField < 0 &&
           std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
  }
};

std::string linesText(int n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

// RFC 4180 records of the text. Empty lines are skipped; a row keeps at most
// `maxFields` fields and kCsvMaxCellBytes of each, so no line of the file
// costs more memory than a row of the list.
class RecordReader {
 public:
  RecordReader(std::string_view text, char sep) : text_(text), sep_(sep) {}

  void limitFields(std::size_t maxFields) { maxFields_ = maxFields; }

  bool next(Record& record) {
    const std::size_t n = text_.size();
    while (i_ < n && lineEnd(i_)) skipLineEnd();
    if (i_ >= n) return false;
    record.line = line_;
    record.fields.clear();
    record.fieldCount = 0;
    record.textBeyond = false;
    record.longField = -1;
    record.error.clear();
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
          record.error = "a quoted field is not closed: from line " + std::to_string(record.line) +
                         " to the end of the file (" + linesText(last - record.line + 1) + ")";
        }
        // Text after the closing quote belongs to a broken field.
        if (i_ < n && text_[i_] != sep_ && !lineEnd(i_)) {
          if (record.error.empty())
            record.error = "a quotation mark inside a quoted field must be doubled";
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

 private:
  bool lineEnd(std::size_t at) const { return text_[at] == '\n' || text_[at] == '\r'; }
  void skipLineEnd() {
    if (text_[i_] == '\r' && i_ + 1 < text_.size() && text_[i_ + 1] == '\n') ++i_;
    ++i_;
    ++line_;
  }

  std::string_view text_;
  char sep_;
  std::size_t maxFields_ = 64;
  std::size_t i_ = 0;
  int line_ = 1;
};

// ---- import: what spreadsheets make of our cells ----

// The FEC rate whose two numbers a spreadsheet took for a day and a month:
// 03/04/26, 4/3/2026, 2026-03-04, 04.03.26, 4-Mar. Which of the two is the
// day depends on the spreadsheet's locale, so the smaller one is the
// numerator. Nothing when the text is no such date.
std::optional<std::string> fecFromDate(std::string_view text) {
  std::vector<std::string> parts;
  bool named = false;
  int month = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto digit = [&](std::size_t k) { return text[k] >= '0' && text[k] <= '9'; };
    const std::size_t from = i;
    if (digit(i)) {
      while (i < text.size() && digit(i)) ++i;
      parts.emplace_back(text.substr(from, i - from));
    } else if (asciiLetter(text[i])) {
      while (i < text.size() && asciiLetter(text[i])) ++i;
      month = monthOf(std::string(text.substr(from, i - from)));
      if (named || month == 0) return std::nullopt;
      named = true;
      parts.emplace_back();
    } else if (std::string_view("/-. ").find(text[i]) != std::string_view::npos && i > 0 &&
               i + 1 < text.size()) {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  const auto year = [](const std::string& p) { return p.size() == 2 || p.size() == 4; };
  const auto dayOrMonth = [](const std::string& p) { return !p.empty() && p.size() <= 2; };
  std::vector<std::string> pair = parts;
  if (parts.size() == 3) {
    if (parts[0].size() == 4)
      pair.erase(pair.begin());  // y-m-d
    else if (year(parts[2]))
      pair.pop_back();  // d/m/y or m/d/y
    else
      return std::nullopt;
  }
  int numbers[2];
  for (int k = 0; k < 2; ++k) {
    if (pair[k].empty())
      numbers[k] = month;
    else if (dayOrMonth(pair[k]))
      numbers[k] = std::stoi(pair[k]);
    else
      return std::nullopt;
  }
  const int n = std::min(numbers[0], numbers[1]);
  if (std::max(numbers[0], numbers[1]) != n + 1) return std::nullopt;
  const std::string rate = std::to_string(n) + "/" + std::to_string(n + 1);
  if (std::find(kFecTexts.begin(), kFecTexts.end(), rate) == kFecTexts.end()) return std::nullopt;
  return rate;
}

// ---- import: characters ----

// The next UTF-8 character at i, or nullopt for a malformed sequence.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  const int extra = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return std::nullopt;
  char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
  if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// Where the first byte that is not part of a UTF-8 character stands, or npos.
std::size_t firstNonUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    // Plain ASCII in blocks: the common case of a large file.
    while (i + 8 <= s.size()) {
      uint64_t block;
      std::memcpy(&block, s.data() + i, 8);
      if (block & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i >= s.size()) break;
    const std::size_t at = i;
    if (!nextUtf8(s, i)) return at;
  }
  return std::string_view::npos;
}

// The line of the file on which the byte at `at` stands, counting line ends
// as the record reader does.
int lineOf(std::string_view s, std::size_t at) {
  int line = 1;
  for (std::size_t i = 0; i < at; ++i)
    if (s[i] == '\n' || (s[i] == '\r' && !(i + 1 < s.size() && s[i + 1] == '\n'))) ++line;
  return line;
}

std::string byteText(unsigned char byte) {
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", byte);
  return code;
}

// Latin-1 bytes of a UTF-8 field; empty optional with why when a character
// lies beyond what one byte holds or a byte is not UTF-8.
std::optional<std::string> toLatin1(std::string_view field, std::string& why) {
  std::string out;
  for (std::size_t i = 0; i < field.size();) {
    const std::size_t start = i;
    const std::optional<char32_t> cp = nextUtf8(field, i);
    if (!cp) {
      why = "the byte " + byteText(static_cast<unsigned char>(field[start])) + " is not UTF-8";
      return std::nullopt;
    }
    if (*cp > 0xFF) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*cp));
      why = "the character " + std::string(field.substr(start, i - start)) + " (" + code +
            ") does not fit the meter's 8-bit text";
      return std::nullopt;
    }
    out.push_back(static_cast<char>(*cp));
  }
  return out;
}

std::string trimmed(std::string text) {
  const std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

// The grid column of a header, kMemoryColumn, or nullopt.
std::optional<int> columnOfHeader(const std::string& header) {
  const std::string h = lowered(trimmed(header));
  if (h == lowered(kMemoryHeader)) return kMemoryColumn;
  for (int c = 0; c < kColumnCount; ++c)
    if (h == lowered(kColumnHeaders[c])) return c;
  return std::nullopt;
}

std::string headerOf(int column) {
  return column == kMemoryColumn ? kMemoryHeader : kColumnHeaders[column];
}

bool isDescription(const Record& r) {
  return !r.fields.empty() && r.fields[0].rfind(kCsvDescriptionPrefix, 0) == 0;
}

std::optional<int> memoryNumber(const std::string& cell) {
  const std::string t = trimmed(cell);
  if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int m = std::stoi(t);
  if (m >= kEntryCount) return std::nullopt;
  return m;
}

struct Pending {
  int line = 0;
  EntryReview review;
};

// Beyond this many fields before the header is found, a line is no header.
constexpr std::size_t kMaxHeaderFields = 256;

class Importer {
 public:
  Importer(CsvImport& out, bool utf8, bool pasted)
      : out_(out), utf8_(utf8), pasted_(pasted), readMemory_(!pasted) {}

  // Finds the header with one of the separators; false when none has one.
  bool parse(std::string_view text) {
    for (char sep : {',', ';', '\t'}) {
      RecordReader reader(text, sep);
      reader.limitFields(kMaxHeaderFields);
      Record record;
      description_.reset();
      bool found = nextNonBlank(reader, record);
      if (found && isDescription(record)) {
        description_ = record;
        found = nextNonBlank(reader, record);
      }
      if (!found || record.textBeyond) continue;
      std::vector<std::optional<int>> columns;
      for (const std::string& f : record.fields) columns.push_back(columnOfHeader(f));
      if (std::find(columns.begin(), columns.end(), std::optional<int>(ColFreq)) == columns.end())
        continue;
      out_.separator = sep;
      header_ = std::move(record);
      columns_ = std::move(columns);
      reader.limitFields(columns_.size());
      reader_.emplace(reader);
      return true;
    }
    return pasted_ && withoutHeader(text);
  }

  void read() {
    if (!header_.fields.empty() && !checkHeader()) return;
    if (description_) readDescription(*description_);
    Record record;
    while (reader_->next(record)) readRow(record);
    place();
  }

 private:
  // Cells copied without their header row stand in grid order, after the
  // memory number when the first row has a field for it.
  bool withoutHeader(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view first = text.substr(0, end);
    char sep = '\t';
    for (char candidate : {';', ',', '\t'})
      if (first.find(candidate) != std::string_view::npos) sep = candidate;
    RecordReader reader(text, sep);
    reader.limitFields(kColumnCount + 1);
    Record record;
    if (!nextNonBlank(reader, record)) return false;
    out_.separator = sep;
    description_.reset();
    if (record.fieldCount == kColumnCount + 1) columns_.push_back(kMemoryColumn);
    for (int c = 0; c < kColumnCount; ++c) columns_.push_back(c);
    reader_.emplace(text, sep);
    reader_->limitFields(columns_.size());
    return true;
  }

  static bool nextNonBlank(RecordReader& reader, Record& record) {
    while (reader.next(record))
      if (!record.blank()) return true;
    return false;
  }

  bool checkHeader() {
    std::map<int, int> seen;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (!columns_[i]) {
        if (!trimmed(header_.fields[i]).empty())
          out_.changed.push_back(
              {header_.line, header_.fields[i], "not a column of the list; not read"});
        continue;
      }
      if (seen.count(*columns_[i])) {
        out_.refused = "line " + std::to_string(header_.line) + ": the column " +
                       headerOf(*columns_[i]) + " appears twice";
        return false;
      }
      seen[*columns_[i]] = 1;
    }
    return true;
  }

  // Every row left out passes here once. Rows come in line order, so the
  // first ones are the ones whose details are kept.
  void reject(int line, std::string column, std::string reason) {
    rejectFor(line, std::move(column), [&] { return std::move(reason); });
  }
  // The same, with the reason put into words only when its details are kept:
  // for the rows that may come by the million.
  template <typename Reason>
  void rejectFor(int line, std::string column, Reason reason) {
    ++out_.rejectedRows;
    if (out_.rejected.size() < static_cast<std::size_t>(kCsvDetailRows))
      out_.rejected.push_back({line, std::move(column), reason()});
    else
      ++out_.moreRejectedRows;
  }

  // Rows that cannot be placed whatever they hold are left out before their
  // cells are read.
  bool leftOutUnread(const Record& r) {
    bool values = false;
    std::string memoryCell, freqCell;
    for (std::size_t i = 0; i < r.fields.size(); ++i) {
      if (!columns_[i]) continue;
      const std::string& field = r.fields[i];
      if (*columns_[i] == kMemoryColumn) {
        if (readMemory_) memoryCell = spreadsheetCell(field);
      } else {
        values = values || !field.empty();
      }
      if (*columns_[i] == ColFreq) freqCell = spreadsheetCell(field);
    }
    if (!values) return false;
    // Digits are ASCII, so the bytes as they stand tell whether it is kept.
    if (!commitKeeps(freqCell)) {
      rejectFor(r.line, headerOf(ColFreq), [&] {
        std::string why;
        EntryCells cells;
        cells[ColFreq] = utf8_ ? toLatin1(freqCell, why).value_or(freqCell) : freqCell;
        return reviewEntry(cells).changes.front().reason;
      });
      return true;
    }
    const std::string& memoryText = memoryCell;
    if (trimmed(memoryText).empty()) {
      if (numbered_ + unnumbered_.size() < static_cast<std::size_t>(kEntryCount)) return false;
      rejectFor(r.line, kMemoryHeader, [] { return "no free memory left"; });
      return true;
    }
    const std::optional<int> memory = memoryNumber(memoryText);
    if (!memory) {
      rejectFor(r.line, kMemoryHeader, [&] {
        std::string why;
        return "'" + (utf8_ ? toLatin1(memoryText, why).value_or(memoryText) : memoryText) +
               "' is no memory number (0 to " + std::to_string(kEntryCount - 1) + ")";
      });
      return true;
    }
    if (!placed_[*memory]) return false;
    rejectFor(r.line, kMemoryHeader, [&] {
      return "memory " + std::to_string(*memory) + " is already on line " +
             std::to_string(placed_[*memory]->line);
    });
    return true;
  }

  // The 8-bit text of a field; nullopt once the row was left out for it.
  // `column` is a grid column, kMemoryColumn, or kDescriptionColumn.
  std::optional<std::string> cellText(const Record& r, std::string& field, int column) {
    const auto name = [column] {
      return column == kDescriptionColumn ? std::string("description") : headerOf(column);
    };
    std::optional<std::string> text;
    const bool ascii = std::all_of(field.begin(), field.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (utf8_ && !ascii) {
      std::string why;
      text = toLatin1(field, why);
      if (!text) {
        reject(r.line, name(), why);
        return std::nullopt;
      }
    } else {
      text = std::move(field);
    }
    // The list file and the meter end a text at a NUL byte.
    if (text->find('\0') != std::string::npos) {
      reject(r.line, name(), "a NUL byte cannot be stored in the list file");
      return std::nullopt;
    }
    return text;
  }

  void readDescription(const Record& r) {
    if (r.longField >= 0) {
      reject(r.line, "description", "more than " + std::to_string(kCsvMaxCellBytes) + " bytes");
      return;
    }
    std::string text = r.fields[0].substr(std::string(kCsvDescriptionPrefix).size());
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    auto bytes = cellText(r, text, kDescriptionColumn);  // moves from text
    if (!bytes) return;
    if (bytes->find('"') != std::string::npos) {
      reject(r.line, "description", "a quotation mark cannot be stored in the list file");
      return;
    }
    if (bytes->size() > kDescriptionChars) {
      bytes->resize(kDescriptionChars);
      out_.changed.push_back(
          {r.line, "description", "cut to " + std::to_string(kDescriptionChars) + " characters"});
    }
    if (bytes->size() > kFieldLimit)
      out_.changed.push_back({r.line, "description",
                              "longer than " + std::to_string(kFieldLimit) +
                                  " characters; the list file gives back its first " +
                                  std::to_string(kFieldLimit)});
    out_.table.setDescription(*bytes);
  }

  // Why a row without a value in any column of the list is not an empty memory.
  std::string whyNoValues(const std::string& memoryCell, bool otherText) const {
    for (char other : {',', ';', '\t'}) {
      if (other == out_.separator || memoryCell.find(other) == std::string::npos) continue;
      const auto name = [](char c) { return c == '\t' ? std::string("TAB") : std::string(1, c); };
      return "its values are separated by '" + name(other) + "', the file's by '" +
             name(out_.separator) + "'";
    }
    if (!trimmed(memoryCell).empty() && !memoryNumber(memoryCell))
      return "'" + memoryCell + "' is no memory number (0 to " + std::to_string(kEntryCount - 1) +
             "), and the row has no other value";
    return otherText ? "no value in a column of the list" : "";
  }

  void readRow(Record& r) {
    if (r.blank()) return;
    if (!r.error.empty()) return reject(r.line, "", r.error);
    if (r.longField >= 0) {
      const std::size_t i = static_cast<std::size_t>(r.longField);
      return reject(r.line, i < columns_.size() && columns_[i] ? headerOf(*columns_[i]) : "",
                    "more than " + std::to_string(kCsvMaxCellBytes) + " bytes in one cell");
    }
    if (r.textBeyond)
      return reject(r.line, "",
                    std::to_string(r.fieldCount) + " fields, the header has " +
                        std::to_string(columns_.size()));
    if (leftOutUnread(r)) return;
    EntryCells cells;
    std::string memoryCell;
    bool otherText = false;
    for (std::size_t i = 0; i < r.fields.size(); ++i) {
      if (!columns_[i]) {
        otherText = otherText || !r.fields[i].empty();
        continue;
      }
      auto text = cellText(r, r.fields[i], *columns_[i]);
      if (!text) return;
      *text = spreadsheetCell(std::move(*text));
      if (*columns_[i] != kMemoryColumn)
        cells[*columns_[i]] = std::move(*text);
      else if (readMemory_)
        memoryCell = std::move(*text);
    }
    if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); })) {
      // A memory number alone is how an empty memory looks.
      const std::string why = whyNoValues(memoryCell, otherText);
      if (!why.empty()) reject(r.line, "", why);
      return;
    }

    std::optional<int> memory;
    if (!trimmed(memoryCell).empty()) {
      memory = memoryNumber(memoryCell);
      if (!memory)
        return reject(r.line, kMemoryHeader,
                      "'" + memoryCell + "' is no memory number (0 to " +
                          std::to_string(kEntryCount - 1) + ")");
    }
    const std::string& name = cells[ColName];
    if (name.find('"') != std::string::npos)
      return reject(r.line, headerOf(ColName), "a quotation mark cannot be stored in the list file");
    // A spreadsheet set to a decimal comma writes 19,2.
    std::string& pos = cells[ColPos];
    if (pos.find('.') == std::string::npos) std::replace(pos.begin(), pos.end(), ',', '.');
    std::optional<std::string> fecDate;
    if (std::find(kFecTexts.begin(), kFecTexts.end(), cells[ColFEC]) == kFecTexts.end()) {
      fecDate = fecFromDate(cells[ColFEC]);
      if (fecDate) cells[ColFEC] = *fecDate;
    }
    // The LNB type may be given by its name, as the dialog lists it.
    const std::string lnbType = trimmed(cells[ColLnbType]);
    for (int t = 0; t < kLnbTypeCount; ++t)
      if (lnbType == kLnbTypeNames[t]) cells[ColLnbType] = std::to_string(t);

    // Rows that can no longer be placed are left out before the costly review.
    if (memory && placed_[*memory])
      return reject(r.line, kMemoryHeader,
                    "memory " + std::to_string(*memory) + " is already on line " +
                        std::to_string(placed_[*memory]->line));
    if (!memory && numbered_ + unnumbered_.size() >= static_cast<std::size_t>(kEntryCount))
      return reject(r.line, kMemoryHeader, "no free memory left");

    Pending entry{r.line, reviewEntry(cells)};
    if (!entry.review.kept)
      return reject(r.line, headerOf(ColFreq), entry.review.changes.front().reason);
    if (fecDate) {
      auto& changes = entry.review.changes;
      const auto after = std::find_if(changes.begin(), changes.end(),
                                      [](const FieldChange& c) { return c.column > ColFEC; });
      changes.insert(after, {ColFEC, "read as " + *fecDate + "; a spreadsheet had made it a date"});
    }
    if (memory) {
      placed_[*memory] = std::move(entry);
      ++numbered_;
    } else {
      unnumbered_.push_back(std::move(entry));
    }
  }

  void place() {
    int free = 0;
    for (Pending& p : unnumbered_) {
      while (free < kEntryCount && placed_[free]) ++free;
      if (free == kEntryCount) {
        // Not through reject(): these lines may come before rows already counted.
        ++out_.rejectedRows;
        out_.rejected.push_back({p.line, kMemoryHeader, "no free memory left"});
        continue;
      }
      placed_[free] = std::move(p);
    }
    std::vector<CsvProblem> changes = std::move(out_.changed);
    // A column the file does not have is the same story in every row: told
    // once, and no change the file asked for.
    std::array<bool, kColumnCount> present{};
    for (const std::optional<int>& column : columns_)
      if (column && *column >= 0) present[*column] = true;
    std::array<std::optional<std::string>, kColumnCount> filled;
    for (int m = 0; m < kEntryCount; ++m) {
      if (!placed_[m]) continue;
      const Pending& p = *placed_[m];
      for (int c = 0; c < kColumnCount; ++c) out_.table.setCell(c, m + 1, p.review.cells[c]);
      for (const FieldChange& change : p.review.changes) {
        if (present[change.column]) {
          changes.push_back({p.line, headerOf(change.column), change.reason});
        } else if (!filled[change.column]) {
          filled[change.column] = p.review.cells[change.column];
        }
      }
      ++out_.entries;
    }
    for (int c = 0; c < kColumnCount; ++c)
      if (filled[c])
        out_.missingColumns.push_back("no " + headerOf(c) + " column: stored as " + *filled[c] +
                                      " in every row");
    auto byLine = [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; };
    std::stable_sort(out_.rejected.begin(), out_.rejected.end(), byLine);
    if (out_.rejected.size() > static_cast<std::size_t>(kCsvDetailRows)) {
      out_.moreRejectedRows += static_cast<int>(out_.rejected.size()) - kCsvDetailRows;
      out_.rejected.resize(kCsvDetailRows);
    }
    std::stable_sort(changes.begin(), changes.end(), byLine);
    out_.changedValues = static_cast<int>(changes.size());
    int rows = 0;
    for (std::size_t i = 0; i < changes.size(); ++i) {
      const bool newRow = i == 0 || changes[i].line != changes[i - 1].line;
      if (newRow && ++rows > kCsvDetailRows) {
        ++out_.moreChangedRows;
        continue;
      }
      if (rows <= kCsvDetailRows) out_.changed.push_back(std::move(changes[i]));
    }
  }

  CsvImport& out_;
  bool utf8_;
  bool pasted_;
  bool readMemory_;  // memory numbers place the entries; pasted ones go in text order
  std::optional<RecordReader> reader_;
  std::optional<Record> description_;
  Record header_;
  std::vector<std::optional<int>> columns_;
  // At most one entry per memory and as many without a number as there are
  // memories left: what the list can hold, however long the file.
  std::array<std::optional<Pending>, kEntryCount> placed_;
  std::size_t numbered_ = 0;
  std::vector<Pending> unnumbered_;
};

}  // namespace

namespace {

void appendRows(std::string& out, const ChannelTable& table, const std::vector<int>& memories,
                char sep) {
  const char* const eol = "\r\n";
  out += kMemoryHeader;
  for (const char* header : kColumnHeaders) out += sep + std::string(header);
  out += eol;
  for (int memory : memories) {
    const int row = memory + 1;
    if (!table.entryInUse(row)) continue;
    out += std::to_string(memory);
    for (int c = 0; c < kColumnCount; ++c)
      out += sep + csvField(latin1ToUtf8(exportedCell(table.cell(c, row), c)));
    out += eol;
  }
}

}  // namespace

std::string exportCsv(const ChannelTable& table) {
  const std::string eol = "\r\n";
  std::string out = kUtf8ByteOrderMark;
  out +=
      csvField(latin1ToUtf8(table.description().empty()
                                ? std::string(kCsvDescriptionPrefix)
                                : std::string(kCsvDescriptionPrefix) + " " + table.description()));
  out += eol;
  std::vector<int> memories(kEntryCount);
  for (int m = 0; m < kEntryCount; ++m) memories[m] = m;
  appendRows(out, table, memories, ',');
  return out;
}

std::string exportRows(const ChannelTable& table, const std::vector<int>& memories, char separator) {
  std::string out;
  appendRows(out, table, memories, separator);
  return out;
}

std::string moreRowsText(int rows) {
  return "and " + std::to_string(rows) + (rows == 1 ? " more row" : " more rows");
}

std::string describeProblem(const CsvProblem& p) {
  std::string out = "line " + std::to_string(p.line);
  if (!p.column.empty()) out += ", " + p.column;
  return out + ": " + p.reason;
}

namespace {

CsvImport importText(std::string_view bytes, CsvEncoding encoding, bool pasted) {
  CsvImport result;
  const auto startsWith = [&](std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
  };
  if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
    result.refused = "the file is UTF-16 text; save it as CSV in UTF-8";
    return result;
  }
  bool utf8 = encoding != CsvEncoding::Latin1;
  if (startsWith(kUtf8ByteOrderMark)) {
    bytes.remove_prefix(3);
    utf8 = true;
  }
  if (utf8 && encoding == CsvEncoding::Detect) {
    const std::size_t at = firstNonUtf8(bytes);
    if (at != std::string_view::npos) {
      utf8 = false;
      result.encodingNote = "read as Latin-1: line " + std::to_string(lineOf(bytes, at)) +
                            " holds the byte " + byteText(static_cast<unsigned char>(bytes[at])) +
                            ", which is not UTF-8";
    }
  }
  result.latin1 = !utf8;
  Importer importer(result, utf8, pasted);
  if (!importer.parse(bytes)) {
    result.refused = pasted ? "no entries to paste"
                            : "no header row with a Freq column: this is not a channel list in CSV";
    return result;
  }
  importer.read();
  return result;
}

}  // namespace

CsvImport importCsv(std::string_view bytes, CsvEncoding encoding) {
  return importText(bytes, encoding, false);
}

CsvImport importPastedRows(std::string_view bytes, CsvEncoding encoding) {
  return importText(bytes, encoding, true);
}

void acceptCsvImport(const CsvImport& import, ChannelTable& table) {
  for (int row = 1; row <= kEntryCount; ++row)
    for (int c = 0; c < kColumnCount; ++c) table.setCell(c, row, import.table.cell(c, row));
  table.setDescription(import.table.description());
}

}  // namespace quill
