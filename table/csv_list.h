// The channel table as a CSV file for spreadsheets, and back.
//
// Export: UTF-8 (the cells' 8-bit texts read as Latin-1), CR LF line ends,
// commas, RFC 4180 quoting. The first line is the description, as one field
// "# description: <text>", so that a spreadsheet shows and keeps it in its
// first cell and the list without entries still has it. Then the header row,
// "Memory" and the 13 grid headers, and one row per entry in use: its memory
// number (0 to 299) and its cells as the grid shows them. A name that begins
// with = + - @ ' TAB or CR gets one ' in front, so that no spreadsheet runs
// it as a formula; the import takes one ' away again.
//
// Import: also ';' and TAB separators, a BOM, Latin-1 files. Columns are found
// by their headers, in any order. Every row goes through the entry dialog's
// commit rules, so the result is a list the editor could have written. Rows
// without a memory number take the free memories in file order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "channel_table.h"

namespace quill {

constexpr const char* kCsvDescriptionPrefix = "# description:";

std::string exportCsv(const ChannelTable& table);

enum class CsvEncoding { Detect, Utf8, Latin1 };

struct CsvProblem {
  int line = 0;        // line of the file where the row begins
  std::string column;  // its header, "description", or empty for the whole row
  std::string reason;
};

// "line 7, Freq: 500 MHz is below 800"
std::string describeProblem(const CsvProblem& problem);

struct CsvImport {
  std::string refused;  // why the file cannot be read as a list at all; empty otherwise
  bool latin1 = false;  // the bytes were read as Latin-1, not UTF-8
  char separator = ',';
  ChannelTable table;  // the entries at their memories, and the description
  int entries = 0;
  std::vector<CsvProblem> rejected;  // rows left out, each with its reason
  std::vector<CsvProblem> changed;   // values taken as the editor stores them
  bool readable() const { return refused.empty(); }
  bool clean() const { return readable() && rejected.empty(); }
};

// Reads; changes nothing outside the result, so the caller can still refuse it.
CsvImport importCsv(std::string_view bytes, CsvEncoding encoding = CsvEncoding::Detect);

// Replaces rows 1 to 300 and the description with what the import read.
void acceptCsvImport(const CsvImport& import, ChannelTable& table);

}  // namespace quill
