// The channel table as a CSV file for spreadsheets, and back.
//
// Export: UTF-8 (the cells' 8-bit texts read as Latin-1) after a byte order
// mark, which is how a spreadsheet knows it is UTF-8; CR LF line ends,
// commas, RFC 4180 quoting. The first line is the description, as one field
// "# description: <text>", so that a spreadsheet shows and keeps it in its
// first cell and the list without entries still has it. Then the header row,
// "Memory" and the 13 grid headers, and one row per entry in use: its memory
// number (0 to 299) and its cells as the grid shows them. A cell that begins
// with = + - @ ' TAB or CR and is not a plain number gets one ' in front, so
// that no spreadsheet runs it as a formula; the import takes one ' away again.
// A cell a spreadsheet would turn into a date or a number that is not the
// cell's text (the FEC rate 3/4, a name 007) is written as the text formula
// ="3/4", which spreadsheets show and keep as the text; the import reads the
// text back. Plain numbers stay numbers.
//
// Import: also ';' and TAB separators, a BOM, Latin-1 files. Columns are found
// by their headers, in any order. A FEC rate that a spreadsheet made a date
// (03/04/26, 2026-04-03) is read as the rate and reported. Every row goes through the entry dialog's
// commit rules, so the result is a list the editor could have written. Rows
// without a memory number take the free memories in file order.
//
// The import reads the file one row at a time and keeps no more than the list
// can hold: the entries that may still be placed, and the details of the
// first kCsvDetailRows rows left out or changed; the rest is counted.
//
// The parts: csv_records.h reads the records, csv_encoding.h the characters,
// csv_cell_forms.h what spreadsheets make of cells, csv_columns.h the header
// row; csv_export.cpp and csv_import.cpp are the two ways.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "channel_table.h"
#include "csv_records.h"  // kCsvMaxCellBytes
#include "message.h"

namespace quill {

constexpr const char* kCsvDescriptionPrefix = "# description:";
constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Rows whose problems are told one by one; beyond them only their number.
constexpr int kCsvDetailRows = 100;

std::string exportCsv(const ChannelTable& table);

// The header row and the rows of those memories that are in use, in the
// given order, cells as the export writes them; no byte order mark and no
// description. With TAB, what a spreadsheet pastes as columns.
std::string exportRows(const ChannelTable& table, const std::vector<int>& memories, char separator);

enum class CsvEncoding { Detect, Utf8, Latin1 };

struct CsvProblem {
  int line = 0;        // line of the file where the row begins
  std::string column;  // its header, "description", or empty for the whole row
  Message reason;
};

// The context of the import report's texts in the translation template.
inline constexpr const char* kCsvReportTexts = "CsvImport";

// "line 7, Freq: 500 MHz is below 800"
Message problemMessage(const CsvProblem& problem);
std::string describeProblem(const CsvProblem& problem);  // in English

struct CsvImport {
  Message refused;  // why the file cannot be read as a list at all; empty otherwise
  bool latin1 = false;  // the bytes were read as Latin-1, not UTF-8
  // Why Latin-1 was chosen on its own: "read as Latin-1: line 3 holds the
  // byte 0xE9, which is not UTF-8"; empty when it was not.
  Message encodingNote;
  char separator = ',';
  ChannelTable table;  // the entries at their memories, and the description
  int entries = 0;
  // Rows left out and values taken as the editor stores them, in line order,
  // of the first kCsvDetailRows rows of each kind.
  std::vector<CsvProblem> rejected;
  std::vector<CsvProblem> changed;
  int rejectedRows = 0;      // all rows left out
  int moreRejectedRows = 0;  // of them, those not in `rejected`
  int changedValues = 0;     // all values changed
  // One line per grid column the header lacks that the entry rules fill in,
  // "no TSID column: stored as 0 in every row". Not counted as changes: the
  // file gave no value that was changed.
  std::vector<Message> missingColumns;
  int moreChangedRows = 0;   // rows with changes not in `changed`
  bool readable() const { return refused.empty(); }
  bool clean() const { return readable() && rejectedRows == 0; }
};

// "and 12 more rows"
Message moreRowsMessage(int rows);
std::string moreRowsText(int rows);  // in English

// Reads; changes nothing outside the result, so the caller can still refuse it.
// Utf8 reads a file that is not all UTF-8 too: the rows with bytes that are
// not UTF-8 are left out.
CsvImport importCsv(std::string_view bytes, CsvEncoding encoding = CsvEncoding::Detect);

// Rows pasted from the clipboard, through the same rules: TAB-, comma- or
// semicolon-separated, with the header row or without it (then the 13 grid
// columns in order, after a Memory column when the first row has 14 fields).
// Memory numbers are not read: the entries take memories 0 upward in the
// order of the text.
CsvImport importPastedRows(std::string_view bytes, CsvEncoding encoding = CsvEncoding::Detect);

// Replaces all 300 memories and the description with what the import read.
void acceptCsvImport(const CsvImport& import, ChannelTable& table);

}  // namespace quill
