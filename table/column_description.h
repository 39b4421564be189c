// The 13 grid columns, each described once: its header and width, where the
// list file keeps it, the entry rule that writes it, what the list edits may
// do with it, and its forms in the CSV and in the printed table. The grid,
// the files and the list edits read these facts instead of knowing columns.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "channel_table.h"

namespace quill {

// How a field of the list file's entry line holds its cells.
enum class ListFieldKind {
  System,       // quoted; written as "DVB" or "DSS"
  QuotedText,   // quoted, as the cell holds it
  Text,         // bare, as the cell holds it
  Polarisation, // code 0 to 7
  Fec,          // code 0 to 5
  Tone,         // code 0 to 2
  Position,     // whole tenths of a degree, at least three digits
  DiseqcAndLnb, // LNB type * 8 + DiSEqC input
};

// The entry dialog's rule that stores a column (entry_form.h).
enum class EntryRule {
  Name,          // cut to kNameChars
  Frequency,     // a whole number from kMinFrequency on, else the entry is cleared
  SymbolRate,    // a whole number, at most kMaxSymbolRate
  StreamId,      // a whole number, 0 above kMaxStreamId
  Position,      // one decimal, 0.0 above kMaxPosition
  Polarisation,
  Fec,
  EastWest,
  Diseqc,
  Tone,
  LnbType,
  System,
};

// The column a sort orders by.
enum class SortKey { Name, Freq, SR, Polarisation, Position, DiSEqC, System };

// The fields "Set for selected" writes, in the order it lists them.
enum class EntryField { DiSEqC, Tone22kHz, LnbType, System, Position, SymbolRate, Fec,
                        Polarisation };

// A word list of list_codes.h (or the LNB type names).
struct WordList {
  const char* const* words = nullptr;
  int count = 0;
  bool empty() const { return count == 0; }
  const char* const* begin() const { return words; }
  const char* const* end() const { return words + count; }
};

enum class CellWords {
  None,   // typed text or a number
  Word,   // the cell holds one of the words
  Index,  // the cell holds the number of one of the words
};

// What spreadsheets do to the column on the way out and back.
enum class CsvForm {
  Cell,    // kept as the cell's text
  Tenths,  // a number: it may lose its ".0" or come back with a decimal comma
  Rate,    // a FEC rate, which a spreadsheet may have made a date
};

// The context of the headers and captions in the translation template.
inline constexpr const char* kColumnTexts = "Columns";

struct ColumnDescription {
  const char* header;  // the grid's, the CSV's and the findings' name for it
  int designWidth;     // at 120 pixels per inch

  // The list file: the kind of field, and its place in the entry line of a
  // current and of a version 1 file (-1: no field of its own there).
  ListFieldKind fileKind;
  int filePlace;
  int oldFilePlace;
  // The word a version 1 file, which lacks the field, reads as (-1: it has it).
  int absentWord;

  EntryRule rule;
  WordList words;  // what the entry dialog offers; empty for typed values
  CellWords cellWords;

  // Sort… and Set for selected…: the caption both list it by (nullptr: the
  // header), the key it sorts by, and the field that writes it. A column
  // written along with another (E/W with Pos) is not listed of its own.
  const char* editCaption;
  std::optional<SortKey> sortKey;
  std::optional<EntryField> setField;
  bool setListed;

  CsvForm csvForm;

  // The printed table: place from the left, and the width it is padded to
  // (0 for the last, unpadded one).
  int textPlace;
  int textWidth;
};

extern const std::array<ColumnDescription, kColumnCount> kColumns;

// The grid column named exactly `header`, or -1.
int columnWithHeader(std::string_view header);

// The cell text of word `index` of a column's words: the word itself, or its
// number where the cell holds numbers.
std::string wordCell(int column, int index);

// What Sort… and Set for selected… call the column.
const char* editCaption(int column);

// The columns as Sort… lists them, and as Set for selected… lists them.
std::vector<int> sortColumns();
std::vector<int> setForSelectedColumns();

// The columns that setting `field` writes.
std::vector<int> columnsSetBy(EntryField field);

// The columns from left to right in the printed table.
std::vector<int> textTableColumns();

}  // namespace quill
