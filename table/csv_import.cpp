// The channel table read from CSV: a file or rows pasted from the clipboard,
// every row through the entry dialog's rules, and the report of what was left
// out or changed on the way.
#include "csv_list.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "column_description.h"
#include "csv_cell_forms.h"
#include "csv_columns.h"
#include "csv_encoding.h"
#include "csv_records.h"
#include "entry_form.h"
#include "entry_review.h"
#include "field_reader.h"

namespace quill {

namespace {

Message reportText(const char* format) { return Message(kCsvReportTexts, format); }

Message noMemoryNumber(const std::string& cell) {
  return reportText(QUILL_TRANSLATE_NOOP("CsvImport", "'%1' is no memory number (0 to %2)"))
      .arg(cell)
      .arg(std::to_string(kEntryCount - 1));
}

Message memoryTaken(int memory, int line) {
  return reportText(QUILL_TRANSLATE_NOOP("CsvImport", "memory %1 is already on line %2"))
      .arg(std::to_string(memory))
      .arg(std::to_string(line));
}

Message noFreeMemory() { return reportText(QUILL_TRANSLATE_NOOP("CsvImport", "no free memory left")); }

Message quotationMark() {
  return reportText(QUILL_TRANSLATE_NOOP("CsvImport", "a quotation mark cannot be stored in the list file"));
}

bool isDescription(const CsvRecord& r) {
  return !r.fields.empty() && r.fields[0].rfind(kCsvDescriptionPrefix, 0) == 0;
}

// Takes back what a spreadsheet made of the cells, and what the file may give
// in a form of its own: a decimal comma, a rate turned into a date, a word for
// the number that stands for it. The dates read back, to be reported.
std::vector<FieldChange> readSpreadsheetForms(EntryCells& cells) {
  std::vector<FieldChange> datesRead;
  for (int c = 0; c < kColumnCount; ++c) {
    const ColumnDescription& d = kColumns[c];
    std::string& cell = cells[c];
    switch (d.csvForm) {
      case CsvForm::Tenths:
        // A spreadsheet set to a decimal comma writes 19,2.
        if (cell.find('.') == std::string::npos) std::replace(cell.begin(), cell.end(), ',', '.');
        break;
      case CsvForm::Rate:
        if (std::find(d.words.begin(), d.words.end(), cell) != d.words.end()) break;
        if (const std::optional<std::string> rate = fecFromDate(cell)) {
          cell = *rate;
          datesRead.push_back(
              {c, reportText(QUILL_TRANSLATE_NOOP("CsvImport", "read as %1; a spreadsheet had made it a date")).arg(*rate)});
        }
        break;
      case CsvForm::Cell:
        break;
    }
    // A number that stands for a word may be given as the word, as the dialog lists it.
    if (d.cellWords == CellWords::Index) {
      const std::string word = trimmed(cell);
      for (int w = 0; w < d.words.count; ++w)
        if (word == d.words.words[w]) cell = std::to_string(w);
    }
  }
  return datesRead;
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
      CsvRecordReader reader(text, sep);
      reader.limitFields(kMaxHeaderFields);
      CsvRecord record;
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
    CsvRecord record;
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
    CsvRecordReader reader(text, sep);
    reader.limitFields(kColumnCount + 1);
    CsvRecord record;
    if (!nextNonBlank(reader, record)) return false;
    out_.separator = sep;
    description_.reset();
    if (record.fieldCount == kColumnCount + 1) columns_.push_back(kCsvMemoryColumn);
    for (int c = 0; c < kColumnCount; ++c) columns_.push_back(c);
    reader_.emplace(text, sep);
    reader_->limitFields(columns_.size());
    return true;
  }

  static bool nextNonBlank(CsvRecordReader& reader, CsvRecord& record) {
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
              {header_.line, header_.fields[i],
               reportText(QUILL_TRANSLATE_NOOP("CsvImport", "not a column of the list; not read"))});
        continue;
      }
      if (seen.count(*columns_[i])) {
        out_.refused = reportText(QUILL_TRANSLATE_NOOP("CsvImport", "line %1: the column %2 appears twice"))
                           .arg(std::to_string(header_.line))
                           .arg(headerOf(*columns_[i]));
        return false;
      }
      seen[*columns_[i]] = 1;
    }
    return true;
  }

  // Every row left out passes here once. Rows come in line order, so the
  // first ones are the ones whose details are kept.
  void reject(int line, std::string column, Message reason) {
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
  bool leftOutUnread(const CsvRecord& r) {
    bool values = false;
    std::string memoryCell, freqCell;
    for (std::size_t i = 0; i < r.fields.size(); ++i) {
      if (!columns_[i]) continue;
      const std::string& field = r.fields[i];
      if (*columns_[i] == kCsvMemoryColumn) {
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
        Message why;
        EntryCells cells;
        cells[ColFreq] = utf8_ ? toLatin1(freqCell, why).value_or(freqCell) : freqCell;
        return reviewEntry(cells).changes.front().reason;
      });
      return true;
    }
    const std::string& memoryText = memoryCell;
    if (trimmed(memoryText).empty()) {
      if (numbered_ + unnumbered_.size() < static_cast<std::size_t>(kEntryCount)) return false;
      rejectFor(r.line, kCsvMemoryHeader, [] { return noFreeMemory(); });
      return true;
    }
    const std::optional<int> memory = memoryNumber(memoryText);
    if (!memory) {
      rejectFor(r.line, kCsvMemoryHeader, [&] {
        Message why;
        return noMemoryNumber(utf8_ ? toLatin1(memoryText, why).value_or(memoryText) : memoryText);
      });
      return true;
    }
    if (!placed_[*memory]) return false;
    rejectFor(r.line, kCsvMemoryHeader, [&] { return memoryTaken(*memory, placed_[*memory]->line); });
    return true;
  }

  // The 8-bit text of a field; nullopt once the row was left out for it.
  // `column` is a grid column, kCsvMemoryColumn, or kCsvDescriptionColumn.
  std::optional<std::string> cellText(const CsvRecord& r, std::string& field, int column) {
    const auto name = [column] {
      return column == kCsvDescriptionColumn ? std::string("description") : headerOf(column);
    };
    std::optional<std::string> text;
    const bool ascii = std::all_of(field.begin(), field.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (utf8_ && !ascii) {
      Message why;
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
      reject(r.line, name(), reportText(QUILL_TRANSLATE_NOOP("CsvImport", "a NUL byte cannot be stored in the list file")));
      return std::nullopt;
    }
    return text;
  }

  void readDescription(const CsvRecord& r) {
    if (r.longField >= 0) {
      reject(r.line, "description",
             reportText(QUILL_TRANSLATE_NOOP("CsvImport", "more than %1 bytes")).arg(std::to_string(kCsvMaxCellBytes)));
      return;
    }
    std::string text = r.fields[0].substr(std::string(kCsvDescriptionPrefix).size());
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    auto bytes = cellText(r, text, kCsvDescriptionColumn);  // moves from text
    if (!bytes) return;
    if (bytes->find('"') != std::string::npos) {
      reject(r.line, "description", quotationMark());
      return;
    }
    if (bytes->size() > kDescriptionChars) {
      bytes->resize(kDescriptionChars);
      out_.changed.push_back(
          {r.line, "description",
           reportText(QUILL_TRANSLATE_NOOP("CsvImport", "cut to %1 characters")).arg(std::to_string(kDescriptionChars))});
    }
    if (bytes->size() > kFieldLimit)
      out_.changed.push_back(
          {r.line, "description",
           reportText(QUILL_TRANSLATE_NOOP("CsvImport",
                                           "longer than %1 characters; the list file gives back its first %1"))
               .arg(std::to_string(kFieldLimit))});
    out_.table.setDescription(*bytes);
  }

  // Why a row without a value in any column of the list is not an empty memory.
  Message whyNoValues(const std::string& memoryCell, bool otherText) const {
    for (char other : {',', ';', '\t'}) {
      if (other == out_.separator || memoryCell.find(other) == std::string::npos) continue;
      const auto name = [](char c) { return c == '\t' ? std::string("TAB") : std::string(1, c); };
      return reportText(QUILL_TRANSLATE_NOOP("CsvImport", "its values are separated by '%1', the file's by '%2'"))
          .arg(name(other))
          .arg(name(out_.separator));
    }
    if (!trimmed(memoryCell).empty() && !memoryNumber(memoryCell))
      return reportText(QUILL_TRANSLATE_NOOP("CsvImport", "%1, and the row has no other value"))
          .arg(noMemoryNumber(memoryCell));
    if (!otherText) return {};
    return reportText(QUILL_TRANSLATE_NOOP("CsvImport", "no value in a column of the list"));
  }

  void readRow(CsvRecord& r) {
    if (r.blank()) return;
    if (!r.error.empty()) return reject(r.line, "", r.error);
    if (r.longField >= 0) {
      const std::size_t i = static_cast<std::size_t>(r.longField);
      return reject(r.line, i < columns_.size() && columns_[i] ? headerOf(*columns_[i]) : "",
                    reportText(QUILL_TRANSLATE_NOOP("CsvImport", "more than %1 bytes in one cell"))
                        .arg(std::to_string(kCsvMaxCellBytes)));
    }
    if (r.textBeyond)
      return reject(r.line, "",
                    reportText(QUILL_TRANSLATE_NOOP("CsvImport", "%1 fields, the header has %2"))
                        .arg(std::to_string(r.fieldCount))
                        .arg(std::to_string(columns_.size())));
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
      if (*columns_[i] != kCsvMemoryColumn)
        cells[*columns_[i]] = std::move(*text);
      else if (readMemory_)
        memoryCell = std::move(*text);
    }
    if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); })) {
      // A memory number alone is how an empty memory looks.
      const Message why = whyNoValues(memoryCell, otherText);
      if (!why.empty()) reject(r.line, "", why);
      return;
    }

    std::optional<int> memory;
    if (!trimmed(memoryCell).empty()) {
      memory = memoryNumber(memoryCell);
      if (!memory)
        return reject(r.line, kCsvMemoryHeader, noMemoryNumber(memoryCell));
    }
    const std::string& name = cells[ColName];
    if (name.find('"') != std::string::npos)
      return reject(r.line, headerOf(ColName), quotationMark());
    const std::vector<FieldChange> datesRead = readSpreadsheetForms(cells);

    // Rows that can no longer be placed are left out before the costly review.
    if (memory && placed_[*memory])
      return reject(r.line, kCsvMemoryHeader, memoryTaken(*memory, placed_[*memory]->line));
    if (!memory && numbered_ + unnumbered_.size() >= static_cast<std::size_t>(kEntryCount))
      return reject(r.line, kCsvMemoryHeader, noFreeMemory());

    Pending entry{r.line, reviewEntry(cells)};
    if (!entry.review.kept)
      return reject(r.line, headerOf(ColFreq), entry.review.changes.front().reason);
    for (const FieldChange& note : datesRead) {
      auto& changes = entry.review.changes;
      const auto after = std::find_if(changes.begin(), changes.end(), [&](const FieldChange& c) {
        return c.column > note.column;
      });
      changes.insert(after, note);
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
        out_.rejected.push_back({p.line, kCsvMemoryHeader, noFreeMemory()});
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
      for (int c = 0; c < kColumnCount; ++c) out_.table.setText(m, c, p.review.cells[c]);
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
        out_.missingColumns.push_back(
            reportText(QUILL_TRANSLATE_NOOP("CsvImport", "no %1 column: stored as %2 in every row"))
                .arg(headerOf(c))
                .arg(*filled[c]));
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
  std::optional<CsvRecordReader> reader_;
  std::optional<CsvRecord> description_;
  CsvRecord header_;
  std::vector<std::optional<int>> columns_;
  // At most one entry per memory and as many without a number as there are
  // memories left: what the list can hold, however long the file.
  std::array<std::optional<Pending>, kEntryCount> placed_;
  std::size_t numbered_ = 0;
  std::vector<Pending> unnumbered_;
};

CsvImport importText(std::string_view bytes, CsvEncoding encoding, bool pasted) {
  CsvImport result;
  const auto startsWith = [&](std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
  };
  if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
    result.refused = reportText(QUILL_TRANSLATE_NOOP("CsvImport", "the file is UTF-16 text; save it as CSV in UTF-8"));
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
      result.encodingNote =
          reportText(QUILL_TRANSLATE_NOOP("CsvImport",
                                          "read as Latin-1: line %1 holds the byte %2, which is not UTF-8"))
              .arg(std::to_string(lineOf(bytes, at)))
              .arg(byteText(static_cast<unsigned char>(bytes[at])));
    }
  }
  result.latin1 = !utf8;
  Importer importer(result, utf8, pasted);
  if (!importer.parse(bytes)) {
    result.refused = reportText(pasted ? QUILL_TRANSLATE_NOOP("CsvImport", "no entries to paste")
                                       : QUILL_TRANSLATE_NOOP("CsvImport", "no header row with a Freq column: this is not "
                                                                           "a channel list in CSV"));
    return result;
  }
  importer.read();
  return result;
}

}  // namespace

Message moreRowsMessage(int rows) {
  return reportText(rows == 1 ? QUILL_TRANSLATE_NOOP("CsvImport", "and %1 more row")
                              : QUILL_TRANSLATE_NOOP("CsvImport", "and %1 more rows"))
      .arg(std::to_string(rows));
}

std::string moreRowsText(int rows) { return moreRowsMessage(rows).english(); }

Message problemMessage(const CsvProblem& p) {
  if (p.column.empty())
    return reportText(QUILL_TRANSLATE_NOOP("CsvImport", "line %1: %2")).arg(std::to_string(p.line)).arg(p.reason);
  return reportText(QUILL_TRANSLATE_NOOP("CsvImport", "line %1, %2: %3"))
      .arg(std::to_string(p.line))
      .arg(p.column)
      .arg(p.reason);
}

std::string describeProblem(const CsvProblem& p) { return problemMessage(p).english(); }

CsvImport importCsv(std::string_view bytes, CsvEncoding encoding) {
  return importText(bytes, encoding, false);
}

CsvImport importPastedRows(std::string_view bytes, CsvEncoding encoding) {
  return importText(bytes, encoding, true);
}

void acceptCsvImport(const CsvImport& import, ChannelTable& table) {
  for (int m = 0; m < kEntryCount; ++m)
    for (int c = 0; c < kColumnCount; ++c) table.setText(m, c, import.table.text(m, c));
  table.setDescription(import.table.description());
}

}  // namespace quill