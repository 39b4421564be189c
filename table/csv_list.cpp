#include "csv_list.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "entry_form.h"
#include "entry_review.h"
#include "field_reader.h"

namespace quill {

namespace {

constexpr const char* kMemoryHeader = "Memory";
constexpr int kMemoryColumn = -1;  // beside the grid columns 0 to 12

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

// ---- import: bytes to records ----

struct Record {
  int line = 0;
  std::vector<std::string> fields;
  std::string error;
  bool blank() const {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& f) { return f.empty(); });
  }
};

std::vector<Record> parseRecords(std::string_view text, char sep) {
  std::vector<Record> records;
  int line = 1;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto lineEnd = [&](std::size_t at) { return text[at] == '\n' || text[at] == '\r'; };
  auto skipLineEnd = [&] {
    if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    ++i;
    ++line;
  };
  while (i < n) {
    Record record;
    record.line = line;
    for (;;) {
      std::string field;
      if (i < n && text[i] == '"') {
        ++i;
        bool closed = false;
        while (i < n) {
          if (text[i] == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
              field.push_back('"');
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          if (text[i] == '\n' || (text[i] == '\r' && !(i + 1 < n && text[i + 1] == '\n'))) ++line;
          field.push_back(text[i++]);
        }
        if (!closed && record.error.empty()) record.error = "a quoted field is not closed";
        // Text after the closing quote belongs to a broken field.
        if (i < n && text[i] != sep && !lineEnd(i)) {
          if (record.error.empty())
            record.error = "a quotation mark inside a quoted field must be doubled";
          while (i < n && text[i] != sep && !lineEnd(i)) field.push_back(text[i++]);
        }
      } else {
        while (i < n && text[i] != sep && !lineEnd(i)) field.push_back(text[i++]);
      }
      record.fields.push_back(std::move(field));
      if (i < n && text[i] == sep) {
        ++i;
        continue;
      }
      if (i < n) skipLineEnd();
      break;
    }
    records.push_back(std::move(record));
  }
  return records;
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

bool validUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();)
    if (!nextUtf8(s, i)) return false;
  return true;
}

// Latin-1 bytes of a UTF-8 field; empty optional with why when a character
// lies beyond what one byte holds.
std::optional<std::string> toLatin1(std::string_view field, std::string& why) {
  std::string out;
  for (std::size_t i = 0; i < field.size();) {
    const std::size_t start = i;
    const char32_t cp = *nextUtf8(field, i);  // the whole file was checked
    if (cp > 0xFF) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
      why = "the character " + std::string(field.substr(start, i - start)) + " (" + code +
            ") does not fit the meter's 8-bit text";
      return std::nullopt;
    }
    out.push_back(static_cast<char>(cp));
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
  int line;
  std::optional<int> memory;
  EntryReview review;
};

class Importer {
 public:
  Importer(CsvImport& out, bool utf8) : out_(out), utf8_(utf8) {}

  // Finds the header with one of the separators; false when none has one.
  bool parse(std::string_view text) {
    for (char sep : {',', ';', '\t'}) {
      records_ = parseRecords(text, sep);
      description_.reset();
      std::size_t h = 0;
      while (h < records_.size() && records_[h].blank()) ++h;
      if (h < records_.size() && isDescription(records_[h])) description_ = h++;
      while (h < records_.size() && records_[h].blank()) ++h;
      if (h >= records_.size()) continue;
      std::vector<std::optional<int>> columns;
      for (const std::string& f : records_[h].fields) columns.push_back(columnOfHeader(f));
      if (std::find(columns.begin(), columns.end(), std::optional<int>(ColFreq)) == columns.end())
        continue;
      out_.separator = sep;
      header_ = h;
      columns_ = std::move(columns);
      return true;
    }
    return false;
  }

  void read() {
    if (!checkHeader()) return;
    if (description_) readDescription(records_[*description_]);
    for (std::size_t r = header_ + 1; r < records_.size(); ++r) readRow(records_[r]);
    place();
  }

 private:
  bool checkHeader() {
    const Record& header = records_[header_];
    std::map<int, int> seen;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (!columns_[i]) {
        if (!trimmed(header.fields[i]).empty())
          out_.changed.push_back(
              {header.line, header.fields[i], "not a column of the list; not read"});
        continue;
      }
      if (seen.count(*columns_[i])) {
        out_.refused = "line " + std::to_string(header.line) + ": the column " +
                       headerOf(*columns_[i]) + " appears twice";
        return false;
      }
      seen[*columns_[i]] = 1;
    }
    return true;
  }

  std::optional<std::string> cellText(const Record& r, const std::string& field,
                                      const std::string& column) {
    if (!utf8_) return field;
    std::string why;
    auto text = toLatin1(field, why);
    if (!text) out_.rejected.push_back({r.line, column, why});
    return text;
  }

  void readDescription(const Record& r) {
    std::string text = r.fields[0].substr(std::string(kCsvDescriptionPrefix).size());
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    auto bytes = cellText(r, text, "description");
    if (!bytes) return;
    if (bytes->find('"') != std::string::npos) {
      out_.rejected.push_back(
          {r.line, "description", "a quotation mark cannot be stored in the list file"});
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

  void readRow(const Record& r) {
    if (r.blank()) return;
    if (!r.error.empty()) {
      out_.rejected.push_back({r.line, "", r.error});
      return;
    }
    for (std::size_t i = columns_.size(); i < r.fields.size(); ++i) {
      if (!r.fields[i].empty()) {
        out_.rejected.push_back({r.line, "",
                                 std::to_string(r.fields.size()) + " fields, the header has " +
                                     std::to_string(columns_.size())});
        return;
      }
    }
    EntryCells cells;
    std::string memoryCell;
    bool ok = true;
    for (std::size_t i = 0; i < columns_.size() && i < r.fields.size(); ++i) {
      if (!columns_[i]) continue;
      auto text = cellText(r, r.fields[i], headerOf(*columns_[i]));
      if (!text) {
        ok = false;
        continue;
      }
      if (*columns_[i] == kMemoryColumn)
        memoryCell = *text;
      else
        cells[*columns_[i]] = *text;
    }
    if (!ok) return;
    // A memory number alone is how an empty memory looks.
    if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); }))
      return;

    Pending entry{r.line, std::nullopt, {}};
    if (!trimmed(memoryCell).empty()) {
      entry.memory = memoryNumber(memoryCell);
      if (!entry.memory) {
        out_.rejected.push_back({r.line, kMemoryHeader,
                                 "'" + memoryCell + "' is no memory number (0 to " +
                                     std::to_string(kEntryCount - 1) + ")"});
        return;
      }
    }
    std::string& name = cells[ColName];
    if (!name.empty() && name[0] == '\'') name.erase(0, 1);
    if (name.find('"') != std::string::npos) {
      out_.rejected.push_back(
          {r.line, headerOf(ColName), "a quotation mark cannot be stored in the list file"});
      return;
    }
    // A spreadsheet set to a decimal comma writes 19,2.
    std::string& pos = cells[ColPos];
    if (pos.find('.') == std::string::npos) std::replace(pos.begin(), pos.end(), ',', '.');
    // The LNB type may be given by its name, as the dialog lists it.
    for (int t = 0; t < kLnbTypeCount; ++t)
      if (trimmed(cells[ColLnbType]) == kLnbTypeNames[t]) cells[ColLnbType] = std::to_string(t);

    entry.review = reviewEntry(cells);
    if (!entry.review.kept) {
      out_.rejected.push_back({r.line, headerOf(ColFreq), entry.review.changes.front().reason});
      return;
    }
    pending_.push_back(std::move(entry));
  }

  void place() {
    std::vector<const Pending*> unnumbered;
    std::vector<const Pending*> placed(kEntryCount, nullptr);
    for (const Pending& p : pending_) {
      if (!p.memory) {
        unnumbered.push_back(&p);
        continue;
      }
      if (placed[*p.memory]) {
        out_.rejected.push_back({p.line, kMemoryHeader,
                                 "memory " + std::to_string(*p.memory) + " is already on line " +
                                     std::to_string(placed[*p.memory]->line)});
        continue;
      }
      placed[*p.memory] = &p;
    }
    int free = 0;
    for (const Pending* p : unnumbered) {
      while (free < kEntryCount && placed[free]) ++free;
      if (free == kEntryCount) {
        out_.rejected.push_back({p->line, kMemoryHeader, "no free memory left"});
        continue;
      }
      placed[free] = p;
    }
    for (int m = 0; m < kEntryCount; ++m) {
      if (!placed[m]) continue;
      const Pending& p = *placed[m];
      for (int c = 0; c < kColumnCount; ++c) out_.table.setCell(c, m + 1, p.review.cells[c]);
      for (const FieldChange& change : p.review.changes)
        out_.changed.push_back({p.line, headerOf(change.column), change.reason});
      ++out_.entries;
    }
    auto byLine = [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; };
    std::stable_sort(out_.rejected.begin(), out_.rejected.end(), byLine);
    std::stable_sort(out_.changed.begin(), out_.changed.end(), byLine);
  }

  CsvImport& out_;
  bool utf8_;
  std::vector<Record> records_;
  std::optional<std::size_t> description_;
  std::size_t header_ = 0;
  std::vector<std::optional<int>> columns_;
  std::vector<Pending> pending_;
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
      if (c == ColName && startsLikeFormula(cell)) cell.insert(0, 1, '\'');
      out += ',' + csvField(latin1ToUtf8(cell));
    }
    out += eol;
  }
  return out;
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
  if (utf8 && !validUtf8(bytes)) {
    if (encoding == CsvEncoding::Utf8) {
      result.refused = "the file is not UTF-8 text";
      return result;
    }
    utf8 = false;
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
