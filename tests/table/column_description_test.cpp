/*
 * Checks that the table of column descriptions agrees with itself and with the lists derived from
 * it. The descriptions give each column its place in the files and in the printed table, its
 * words, its header and its width. A new or moved column has to keep these places, orders and
 * names consistent, or one of the tests fails.
 */
#include "column_description.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quilltest {
namespace {

using namespace quill;

std::vector<std::string> captions(const std::vector<int>& columns) {
  std::vector<std::string> out;
  for (int c : columns) out.push_back(editCaption(c));
  return out;
}

// Each place of a line, or of the printed table, is held by exactly one column.
TEST(ColumnDescription, EveryPlaceIsHeldOnce) {
  struct Case {
    const char* what;
    // A pointer to a member lets one loop check three different fields of the description.
    int ColumnDescription::*place;
    int places;
  };
  for (const Case& k : {Case{"current file", &ColumnDescription::filePlace, 12},
                        Case{"version 1 file", &ColumnDescription::oldFilePlace, 10},
                        Case{"printed table", &ColumnDescription::textPlace, kColumnCount}}) {
    // A multiset keeps duplicates, so two columns that claim the same place make the comparison
    // fail.
    std::multiset<int> held;
    // A negative place means that the column is absent from that form. Of the 13 columns, one has
    // no place of its own in the current file's 12, and three have none in version 1's 10.
    for (const ColumnDescription& d : kColumns)
      if (d.*k.place >= 0) held.insert(d.*k.place);
    std::multiset<int> expected;
    for (int p = 0; p < k.places; ++p) expected.insert(p);
    EXPECT_EQ(held, expected) << k.what;
  }
}

TEST(ColumnDescription, OnlyTheLastPrintedColumnIsUnpadded) {
  const std::vector<int> columns = textTableColumns();
  ASSERT_EQ(columns.size(), static_cast<std::size_t>(kColumnCount));
  // Both sides are truth values, so this also fails when the last column has a width.
  for (std::size_t i = 0; i < columns.size(); ++i)
    EXPECT_EQ(kColumns[columns[i]].textWidth == 0, i + 1 == columns.size()) << i;
}

// The columns a version 1 file lacks read as a word, the others have a field.
TEST(ColumnDescription, ColumnsMissingFromOldFilesReadAsAWord) {
  for (int c = 0; c < kColumnCount; ++c) {
    const ColumnDescription& d = kColumns[c];
    // Comparing the two conditions checks both directions: a column has a default word exactly
    // when version 1 has no place for it.
    EXPECT_EQ(d.absentWord >= 0, d.oldFilePlace < 0) << d.header;
    if (d.absentWord >= 0) {
      EXPECT_LT(d.absentWord, d.words.count) << d.header;
    }
  }
  EXPECT_EQ(wordCell(Col22KHz, kColumns[Col22KHz].absentWord), "LNB");
  EXPECT_EQ(wordCell(ColDiSEqC, kColumns[ColDiSEqC].absentWord), "No");
  EXPECT_EQ(wordCell(ColLnbType, kColumns[ColLnbType].absentWord), "0");
}

TEST(ColumnDescription, ListEditsOfferTheirColumnsInTheirOrder) {
  EXPECT_EQ(captions(sortColumns()), (std::vector<std::string>{
                                         "Name", "Freq", "SR", "H/V", "Pos with E/W", "DiSEqC",
                                         "System"}));
  EXPECT_EQ(captions(setForSelectedColumns()),
            (std::vector<std::string>{"DiSEqC", "22KHz", "LNB Type", "System", "Pos with E/W",
                                      "SR", "FEC", "H/V"}));
  // Each field once, listed by the first column it writes.
  const std::vector<int> listed = setForSelectedColumns();
  // The position in the list must equal the number of the field, so the order of the offered
  // columns and that of EntryField have to change together. Position writes both Pos and E/W, and
  // is listed once, as Pos.
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(*kColumns[listed[i]].setField), i);
    EXPECT_EQ(columnsSetBy(*kColumns[listed[i]].setField).front(), listed[i]);
  }
  EXPECT_EQ(columnsSetBy(EntryField::Position), (std::vector<int>{ColPos, ColEW}));
}

TEST(ColumnDescription, HeadersNameTheirColumns) {
  // The grid's headers and design widths, as the files and the CSV name them.
  const std::array<std::string, kColumnCount> headers = {"Name", "Freq", "SR",     "H/V",   "FEC",      "TSID",  "ONID",
                                                         "Pos",  "E/W",  "DiSEqC", "22KHz", "LNB Type", "System"};
  const std::array<int, kColumnCount> widths = {185, 69, 70, 37, 51, 55, 58, 56, 45, 73, 64, 84, 64};
  for (int c = 0; c < kColumnCount; ++c) {
    EXPECT_EQ(kColumns[c].header, headers[c]);
    EXPECT_EQ(kColumns[c].designWidth, widths[c]);
  }
  for (int c = 0; c < kColumnCount; ++c) {
    EXPECT_STREQ(kColumnHeaders[c], kColumns[c].header);
    EXPECT_EQ(kColumnWidths[c], kColumns[c].designWidth);
    EXPECT_EQ(columnWithHeader(kColumns[c].header), c);
  }
  // The lookup is case-sensitive and answers -1 for a name it does not know.
  EXPECT_EQ(columnWithHeader("freq"), -1);
  EXPECT_EQ(columnWithHeader(""), -1);
}

}  // namespace
}  // namespace quilltest
