#include "csv_list.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include "entry_form.h"
#include "entry_review.h"
#include "field_reader.h"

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

std::string lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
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
  Importer(CsvImport& out, bool utf8) : out_(out), utf8_(utf8) {}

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
    return false;
  }

  void read() {
    if (!checkHeader()) return;
    if (description_) readDescription(*description_);
    Record record;
    while (reader_->next(record)) readRow(record);
    place();
  }

 private:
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
    std::string_view memoryCell, freqCell;
    for (std::size_t i = 0; i < r.fields.size(); ++i) {
      if (!columns_[i]) continue;
      std::string_view field = r.fields[i];
      if (!field.empty() && field[0] == '\'') field.remove_prefix(1);
      if (*columns_[i] == kMemoryColumn)
        memoryCell = field;
      else
        values = values || !field.empty();
      if (*columns_[i] == ColFreq) freqCell = field;
    }
    if (!values) return false;
    // Digits are ASCII, so the bytes as they stand tell whether it is kept.
    if (!commitKeeps(freqCell)) {
      rejectFor(r.line, headerOf(ColFreq), [&] {
        std::string why;
        EntryCells cells;
        cells[ColFreq] = utf8_ ? toLatin1(freqCell, why).value_or(std::string(freqCell))
                               : std::string(freqCell);
        return reviewEntry(cells).changes.front().reason;
      });
      return true;
    }
    const std::string memoryText(memoryCell);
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
      // The guard the export puts before a cell a spreadsheet would compute.
      if (!text->empty() && (*text)[0] == '\'') text->erase(0, 1);
      if (*columns_[i] == kMemoryColumn)
        memoryCell = std::move(*text);
      else
        cells[*columns_[i]] = std::move(*text);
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
    for (int m = 0; m < kEntryCount; ++m) {
      if (!placed_[m]) continue;
      const Pending& p = *placed_[m];
      for (int c = 0; c < kColumnCount; ++c) out_.table.setCell(c, m + 1, p.review.cells[c]);
      for (const FieldChange& change : p.review.changes)
        changes.push_back({p.line, headerOf(change.column), change.reason});
      ++out_.entries;
    }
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

std::string exportCsv(const ChannelTable& table) {
  const std::string eol = "\r\n";
  std::string out =
      csvField(latin1ToUtf8(table.description().empty()
                                ? std::string(kCsvDescriptionPrefix)
                                : std::string(kCsvDescriptionPrefix) + " " + table.description()));
  out += eol;
  out += kMemoryHeader;
  for (const char* header : kColumnHeaders) out += std::string(",") + header;
  out += eol;
  for (int row = 1; row <= kEntryCount; ++row) {
    if (!table.entryInUse(row)) continue;
    out += std::to_string(row - 1);
    for (int c = 0; c < kColumnCount; ++c) {
      std::string cell = table.cell(c, row);
      if (startsLikeFormula(cell) && !plainNumber(cell)) cell.insert(0, 1, '\'');
      out += ',' + csvField(latin1ToUtf8(cell));
    }
    out += eol;
  }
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

CsvImport importCsv(std::string_view bytes, CsvEncoding encoding) {
  CsvImport result;
  const auto startsWith = [&](std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
  };
  if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
    result.refused = "the file is UTF-16 text; save it as CSV in UTF-8";
    return result;
  }
  bool utf8 = encoding != CsvEncoding::Latin1;
  if (startsWith("\xEF\xBB\xBF")) {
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
  Importer importer(result, utf8);
  if (!importer.parse(bytes)) {
    result.refused = "no header row with a Freq column: this is not a channel list in CSV";
    return result;
  }
  importer.read();
  return result;
}

void acceptCsvImport(const CsvImport& import, ChannelTable& table) {
  for (int row = 1; row <= kEntryCount; ++row)
    for (int c = 0; c < kColumnCount; ++c) table.setCell(c, row, import.table.cell(c, row));
  table.setDescription(import.table.description());
}

}  // namespace quill
