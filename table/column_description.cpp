/*
 * Keeps the facts about the grid columns in one constant table, kColumns, and derives the headers,
 * the widths and the column lists from it. The rows are indexed by grid column number, so they
 * must stand in the order of the Column enum. The list functions go through columnsBy(), which
 * picks and orders columns by a key computed from each row.
 */
#include "column_description.h"

#include <algorithm>

#include "list_codes.h"
#include "message.h"

namespace quill {

namespace {

// Keeps only a pointer to the array, so the words must have static storage for kColumns to be a
// constant.
template <std::size_t N>
constexpr WordList wordsOf(const std::array<const char*, N>& words) {
  return {words.data(), static_cast<int>(N)};
}

using K = ListFieldKind;
using R = EntryRule;
constexpr WordList kNoWords{};
// An empty optional is needed to say "none", because the first SortKey and the first EntryField
// both have the value 0.
constexpr std::optional<SortKey> kNoSort;
constexpr std::optional<EntryField> kNoSet;

}  // namespace

// Constant-initialised, so other files may read it during their own start.
constexpr std::array<ColumnDescription, kColumnCount> kColumns = {{
    // header, width, file kind, place, old place, absent word, rule, words, cell words,
    // edit caption, sort key, set field, set listed, CSV form, text place, text width
    {QUILL_TRANSLATE_NOOP("Columns", "Name"), 185, K::QuotedText, 1, 1, -1, R::Name, kNoWords, CellWords::None,
     nullptr, SortKey::Name, kNoSet, false, CsvForm::Cell, 1, 20},
    {QUILL_TRANSLATE_NOOP("Columns", "Freq"), 69, K::Text, 2, 2, -1, R::Frequency, kNoWords, CellWords::None,
     nullptr, SortKey::Freq, kNoSet, false, CsvForm::Cell, 2, 8},
    {QUILL_TRANSLATE_NOOP("Columns", "SR"), 70, K::Text, 4, 4, -1, R::SymbolRate, kNoWords, CellWords::None,
     nullptr, SortKey::SR, EntryField::SymbolRate, true, CsvForm::Cell, 4, 7},
    {QUILL_TRANSLATE_NOOP("Columns", "H/V"), 37, K::Polarisation, 3, 3, -1, R::Polarisation, wordsOf(kPolarisationTexts),
     CellWords::Word, nullptr, SortKey::Polarisation, EntryField::Polarisation, true, CsvForm::Cell,
     3, 5},
    {QUILL_TRANSLATE_NOOP("Columns", "FEC"), 51, K::Fec, 5, 5, -1, R::Fec, wordsOf(kFecTexts), CellWords::Word,
     nullptr, kNoSort, EntryField::Fec, true, CsvForm::Rate, 5, 5},
    {QUILL_TRANSLATE_NOOP("Columns", "TSID"), 55, K::Text, 7, 6, -1, R::StreamId, kNoWords, CellWords::None,
     nullptr, kNoSort, kNoSet, false, CsvForm::Cell, 7, 7},
    {QUILL_TRANSLATE_NOOP("Columns", "ONID"), 58, K::Text, 8, 7, -1, R::StreamId, kNoWords, CellWords::None,
     nullptr, kNoSort, kNoSet, false, CsvForm::Cell, 8, 7},
    {QUILL_TRANSLATE_NOOP("Columns", "Pos"), 56, K::Position, 10, 9, -1, R::Position, kNoWords, CellWords::None,
     QUILL_TRANSLATE_NOOP("Columns", "Pos with E/W"), SortKey::Position, EntryField::Position, true, CsvForm::Tenths, 9, 7},
    {QUILL_TRANSLATE_NOOP("Columns", "E/W"), 45, K::QuotedText, 9, 8, -1, R::EastWest, wordsOf(kEastWestTexts), CellWords::Word,
     nullptr, kNoSort, EntryField::Position, false, CsvForm::Cell, 10, 5},
    // The file keeps the DiSEqC input in the LNB type's field.
    {QUILL_TRANSLATE_NOOP("Columns", "DiSEqC"), 73, K::DiseqcAndLnb, -1, -1, 0, R::Diseqc, wordsOf(kDiseqcTexts), CellWords::Word,
     nullptr, SortKey::DiSEqC, EntryField::DiSEqC, true, CsvForm::Cell, 11, 7},
    {QUILL_TRANSLATE_NOOP("Columns", "22KHz"), 64, K::Tone, 6, -1, 2, R::Tone, wordsOf(kToneTexts), CellWords::Word,
     nullptr, kNoSort, EntryField::Tone22kHz, true, CsvForm::Cell, 6, 6},
    {QUILL_TRANSLATE_NOOP("Columns", "LNB Type"), 84, K::DiseqcAndLnb, 11, -1, 0, R::LnbType, wordsOf(kLnbTypeNames),
     CellWords::Index, nullptr, kNoSort, EntryField::LnbType, true, CsvForm::Cell, 12, 0},
    {QUILL_TRANSLATE_NOOP("Columns", "System"), 64, K::System, 0, 0, -1, R::System, wordsOf(kSystemTexts), CellWords::Word,
     nullptr, SortKey::System, EntryField::System, true, CsvForm::Cell, 0, 9},
}};

namespace {

template <typename T, typename Fact>
constexpr std::array<T, kColumnCount> eachColumn(Fact fact) {
  // The braces fill the array with zeros first, which a constexpr function needed before C++20.
  std::array<T, kColumnCount> out{};
  for (int c = 0; c < kColumnCount; ++c) out[c] = fact(kColumns[c]);
  return out;
}

// Returns the grid numbers of the columns whose key is 0 or more, smallest key first; a negative
// key leaves the column out.
template <typename Key>
std::vector<int> columnsBy(Key key) {
  std::vector<int> columns;
  for (int c = 0; c < kColumnCount; ++c)
    if (key(kColumns[c]) >= 0) columns.push_back(c);
  // The stable sort keeps columns with equal keys in grid order, which callers that return 0 for
  // each chosen column rely on.
  std::stable_sort(columns.begin(), columns.end(),
                   [&](int a, int b) { return key(kColumns[a]) < key(kColumns[b]); });
  return columns;
}

}  // namespace

const std::array<const char*, kColumnCount> kColumnHeaders =
    eachColumn<const char*>([](const ColumnDescription& d) { return d.header; });

const std::array<int, kColumnCount> kColumnWidths =
    eachColumn<int>([](const ColumnDescription& d) { return d.designWidth; });

// Compares the whole text, case included: "Freq" gives 1, "freq" gives -1.
int columnWithHeader(std::string_view header) {
  for (int c = 0; c < kColumnCount; ++c)
    if (header == kColumns[c].header) return c;
  return -1;
}

// For index 2 the LNB Type column gives "2", not the name "10.0", while other columns with words
// give the word. The column must have words and the index must be below their count, as neither is
// checked here.
std::string wordCell(int column, int index) {
  const ColumnDescription& d = kColumns[column];
  return d.cellWords == CellWords::Index ? std::to_string(index) : d.words.words[index];
}

const char* editCaption(int column) {
  const ColumnDescription& d = kColumns[column];
  return d.editCaption ? d.editCaption : d.header;
}

// Gives 0, 1, 2, 3, 7, 9, 12: Name, Freq, SR, H/V, Pos, DiSEqC and System.
std::vector<int> sortColumns() {
  // Grid order.
  return columnsBy([](const ColumnDescription& d) { return d.sortKey ? 0 : -1; });
}

std::vector<int> setForSelectedColumns() {
  return columnsBy([](const ColumnDescription& d) {
    // The enum value is the sort key, so reordering EntryField reorders the list. It now gives 9,
    // 10, 11, 12, 7, 2, 4, 3, from DiSEqC to H/V; E/W has a field but is not listed.
    return d.setField && d.setListed ? static_cast<int>(*d.setField) : -1;
  });
}

std::vector<int> columnsSetBy(EntryField field) {
  // EntryField::Position gives both Pos (7) and E/W (8). A column without a field drops out, since
  // an empty optional equals no value.
  return columnsBy([field](const ColumnDescription& d) { return d.setField == field ? 0 : -1; });
}

// No textPlace is negative, so all columns appear, with System first although it is the last one
// in the grid.
std::vector<int> textTableColumns() {
  return columnsBy([](const ColumnDescription& d) { return d.textPlace; });
}

}  // namespace quill
