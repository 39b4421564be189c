// What spreadsheets make of the list's cells, both ways: the form a cell is
// written in so that a spreadsheet keeps it as it is, and the cell read back
// from what a spreadsheet wrote.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quill {

// The cell of grid column `column` as it goes into the file: with a ' in
// front when it looks like a formula, as the text formula ="3/4" when a
// spreadsheet would make it a date or a number that is not its text, or as
// it is.
std::string exportedCell(std::string cell, int column);

// The cell a spreadsheet field stands for: the export's guard taken away, or
// the text of a text formula.
std::string spreadsheetCell(std::string field);

// The FEC rate whose two numbers a spreadsheet took for a day and a month:
// 03/04/26, 4/3/2026, 2026-03-04, 04.03.26, 4-Mar. Which of the two is the
// day depends on the spreadsheet's locale, so the smaller one is the
// numerator. Nothing when the text is no such date.
std::optional<std::string> fecFromDate(std::string_view text);

}  // namespace quill
