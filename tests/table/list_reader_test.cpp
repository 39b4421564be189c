/*
 * Checks how list bytes become table cells. Each test loads a fixture or a list built in memory,
 * then compares cells, description and the counts in the load result. The lists built here start
 * with a header whose version number picks the field layout of the entries after it. Some tests
 * fill the table first, because a load that opens its file must leave nothing of the earlier
 * content. The parameterised cases cover the coded fields, and the tests around them cover long,
 * cut-off, surplus and arbitrary input.
 */
#include "list_reader.h"

#include <gtest/gtest.h>

#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;
using Cells = std::vector<std::string>;

// Version 2 selects the layout with a 22KHz field and a last field for DiSEqC and LNB type. The
// nine semicolons bring the header to twelve fields, as many as an entry of that layout has.
const std::string kHeader = "\"VERSION\";2;\"d\";;;;;;;;;\n";

// Grid order: Name Freq SR H/V FEC TSID ONID Pos E/W DiSEqC 22KHz LNBType System
const Cells kSampleA = {"Sample A", "11778", "27500", "V", "3/4", "1051", "1",
                        "19.2", "E", "2", "On", "0", "DVB"};
// H21 is polarisation code 5. DiSEqC "No" with LNB type 3 is a last field of 3 * 8 + 0 = 24.
const Cells kSampleB = {"Sample B", "12515", "22000", "H21", "5/6", "7", "318",
                        "5.0", "W", "No", "Off", "3", "DSS"};
const Cells kEmptyRow(kColumnCount);

// Both line ends must give the same cells: a CR left over from CR LF would spoil the last field or
// the next entry. The empty third row shows that the end of the file makes no extra entry.
TEST(LoadList, ReadsTheFormatExampleWithLfOrCrLf) {
  for (const char* name : {"format_example.lst", "format_example_crlf.lst"}) {
    ChannelTable table;
    LoadResult result = loadList(fixturePath(name), table);
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.entries, 2) << name;
    EXPECT_EQ(result.dropped, 0);
    EXPECT_EQ(table.description(), "Sample list");
    EXPECT_EQ(cellsOf(table, 0), kSampleA) << name;
    EXPECT_EQ(cellsOf(table, 1), kSampleB) << name;
    EXPECT_EQ(cellsOf(table, 2), kEmptyRow);
  }
}

// The old text goes into all the rows first, so a row the load skipped would show up. A file
// without entries, even one without a header, still counts as opened and replaces the table's
// content.
TEST(LoadList, EmptiesEveryRowBeforeReading) {
  for (const char* name : {"header_only.lst", "empty.lst"}) {
    ChannelTable table;
    for (int m = 0; m < kEntryCount; ++m) table.setText(m, ColName, "old");
    table.setDescription("old");
    LoadResult result = loadList(fixturePath(name), table);
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.entries, 0);
    for (int m = 0; m < kEntryCount; ++m) ASSERT_EQ(cellsOf(table, m), kEmptyRow) << m;
    EXPECT_EQ(table.description(), std::string(name) == "empty.lst" ? "" : "Only a header");
  }
}

// The table may be emptied only once the file is open; emptying it earlier would lose the user's
// list on a mistyped path. The reason is the system's text for ENOENT.
TEST(LoadList, MissingFileChangesNothingAndSaysWhy) {
  ChannelTable table;
  table.setText(0, ColName, "kept");
  table.setDescription("kept");
  TempFolder dir;
  LoadResult result = loadList(dir / "absent.lst", table);
  EXPECT_FALSE(result.opened);
  EXPECT_EQ(result.reason, "No such file or directory");
  EXPECT_EQ(table.text(0, ColName), "kept");
  EXPECT_EQ(table.description(), "kept");
}

// The old layout has neither the 22KHz field nor the last field, so those cells get what an empty
// field decodes to: LNB, No and 0.
TEST(LoadList, OldLayoutAndVersionWithoutNumber) {
  ChannelTable table;
  loadList(fixturePath("old_layout.lst"), table);
  EXPECT_EQ(cellsOf(table, 0), (Cells{"Old A", "11778", "27500", "V", "3/4", "1051", "1", "19.2",
                                      "E", "No", "LNB", "0", "DVB"}));
  EXPECT_EQ(cellsOf(table, 1), (Cells{"Old B", "12515", "22000", "L21", "7/8", "7", "318", "-5.0",
                                      "W", "No", "LNB", "0", "DSS"}));

  // No number reads as 0, the old layout; 3 reads like 2.
  const std::string oldLine = "\"DVB\";\"N\";11778;0;27500;2;1051;1;\"E\";192\n";
  // The line tells the layouts apart: read as version 2, its 1051 would be taken as the 22KHz
  // field and TSID would become 1.
  for (const char* version : {"x", "", "-4", "1"}) {
    ChannelTable t;
    loadListFromBytes(std::string("\"VERSION\";") + version + ";\"d\";;;;;;;;;\n" + oldLine, t);
    EXPECT_EQ(t.text(0, ColTSID), "1051") << version;
    EXPECT_EQ(t.text(0, Col22KHz), "LNB") << version;
  }
  ChannelTable v3;
  // The 1 after the FEC code is the 22KHz field here, and the last field 26 is 3 * 8 + 2, hence
  // LNB type 3.
  loadListFromBytes("\"VERSION\";3;\"d\";;;;;;;;;\n\"DVB\";\"N\";1;0;2;2;1;3;4;\"E\";5;26\n", v3);
  EXPECT_EQ(v3.text(0, Col22KHz), "On");
  EXPECT_EQ(v3.text(0, ColLnbType), "3");
}

// A field keeps 21 bytes. In an unquoted field the surplus is not thrown away but read as the next
// field, which shifts the following ones by one; a quoted field such as the name is cut without a
// shift.
TEST(LoadList, OverlongFieldsAreCutAndRealigned) {
  ChannelTable table;
  loadList(fixturePath("long_fields.lst"), table);
  EXPECT_EQ(table.description(), "A description of 30 c");
  EXPECT_EQ(cellsOf(table, 0), (Cells{"ABCDEFGHIJKLMNOPQRSTU", "11778", "27500", "V", "3/4", "1051",
                                      "1", "19.2", "E", "2", "On", "0", "DVB"}));
  // Freq keeps 21 digits, the other four are the H/V field; each field up to
  // ONID gets the one before its own; the quoted E/W realigns the rest.
  EXPECT_EQ(cellsOf(table, 1), (Cells{"Long freq", "123456789012345678901", "0", "H21", "3/4", "1",
                                      "1051", "19.2", "E", "2", "LNB", "0", "DVB"}));
  // The shift ends with its entry: the next one is read from its own start.
  EXPECT_EQ(cellsOf(table, 2), (Cells{"After", "12515", "22000", "H21", "5/6", "7", "318", "5.0",
                                      "W", "No", "Off", "3", "DSS"}));
}

// The first five members are the raw bytes of one entry's coded fields; the others are the cells
// they must decode to.
struct CodeCase {
  // Codes 0 to 3 are V, H, R and L; adding 4 gives the same letter with 21, so 5 is H21. In "a7b3"
  // the 7 wins over the 3.
  const char* hv;
  const char* fec;
  const char* tone;
  const char* pos;
  const char* lnb;
  // expected cells
  const char* hvCell;
  // The first character decides here: "25" gives 3/4, the cell of code 2, and " 1" gives an empty
  // cell because it starts with a blank.
  const char* fecCell;
  // This too follows the first character: "10" is On and "01" is Off. Anything but 0 or 1 in
  // front, or an empty field, is LNB.
  const char* toneCell;
  // The field is read as a floating-point number of tenths, so "-0" keeps its sign and "1.5"
  // becomes 0.15, shown as 0.2. Text without a number gives 0.0, and 1e40 is beyond single
  // precision and shows as inf.
  const char* posCell;
  // The low three bits of the last field, with 0 shown as No: 26 is 11010 in binary, and its low
  // bits 010 give 2.
  const char* diseqcCell;
  // The five bits above the DiSEqC bits: 26 / 8 gives 3. Only the low byte counts, so 259 acts as
  // 3 and gives type 0, while -1 acts as 255 and gives type 31.
  const char* lnbCell;
};

class CodeTablesTest : public ::testing::TestWithParam<CodeCase> {};

// The fields around the coded ones are fixed, so a wrong cell points to the decoding and not to a
// shifted field.
TEST_P(CodeTablesTest, DecodesEachField) {
  const CodeCase& c = GetParam();
  ChannelTable table;
  loadListFromBytes(kHeader + "\"DVB\";\"N\";11778;" + c.hv + ";27500;" + c.fec + ";" + c.tone +
                        ";1;2;\"E\";" + c.pos + ";" + c.lnb + "\n",
                    table);
  EXPECT_EQ(table.text(0, ColHV), c.hvCell);
  EXPECT_EQ(table.text(0, ColFEC), c.fecCell);
  EXPECT_EQ(table.text(0, Col22KHz), c.toneCell);
  EXPECT_EQ(table.text(0, ColPos), c.posCell);
  EXPECT_EQ(table.text(0, ColDiSEqC), c.diseqcCell);
  EXPECT_EQ(table.text(0, ColLnbType), c.lnbCell);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeTablesTest,
    ::testing::Values(
        CodeCase{"0", "0", "0", "192", "26", "V", "1/2", "Off", "19.2", "2", "3"},
        CodeCase{"1", "1", "1", "050", "0", "H", "2/3", "On", "5.0", "No", "0"},
        CodeCase{"2", "2", "2", "7", "259", "R", "3/4", "LNB", "0.7", "3", "0"},
        CodeCase{"3", "3", "x", "2000", "-1", "L", "5/6", "LNB", "200.0", "7", "31"},
        CodeCase{"4", "4", "", "-50", "248", "V21", "6/7", "LNB", "-5.0", "No", "31"},
        CodeCase{"5", "5", "10", "", "", "H21", "7/8", "On", "0.0", "No", "0"},
        CodeCase{"6", "6", "01", "abc", "abc", "R21", "", "Off", "0.0", "No", "0"},
        CodeCase{"7", "", "1", "-0", "7", "L21", "", "On", "-0.0", "7", "0"},
        // The highest code digit anywhere in the field decides; none leaves it empty.
        CodeCase{"12", "25", "1", "1.5", "255", "R", "3/4", "On", "0.2", "7", "31"},
        CodeCase{"8", "x", "1", "1e40", "99999999999", "", "", "On", "inf", "7", "31"},
        CodeCase{"a7b3", " 1", "1", "-192", "-256", "L21", "", "On", "-19.2", "No", "0"},
        // The low eight bits of the exact number, up to the 21 bytes a field keeps: 53 and 46.
        CodeCase{"0", "0", "1", "0", "123456789012345678901", "V", "1/2", "On", "0.0", "5", "6"},
        CodeCase{"0", "0", "1", "0", "-12345678901234567890", "V", "1/2", "On", "0.0", "6", "5"}));

// The file ends inside the SR field. The started entry still counts, and its missing fields decode
// like empty ones: no FEC, position 0.0, DiSEqC No, 22KHz LNB.
TEST(LoadList, TruncatedLastEntryKeepsWhatWasRead) {
  ChannelTable table;
  LoadResult result = loadList(fixturePath("truncated.lst"), table);
  EXPECT_EQ(result.entries, 2);
  EXPECT_EQ(table.text(0, ColName), "Whole");
  EXPECT_EQ(cellsOf(table, 1), (Cells{"Cut off", "12515", "22", "H21", "", "", "", "0.0", "", "No",
                                      "LNB", "0", "DSS"}));
}

// The bytes end inside the quoted description: what was read of it is kept, and the rows are
// emptied all the same.
TEST(LoadList, HeaderCutShortStopsBeforeEntries) {
  ChannelTable table;
  table.setText(0, ColFreq, "11778");
  LoadResult result = loadListFromBytes("\"VERSION\";2;\"Part", table);
  EXPECT_EQ(result.entries, 0);
  EXPECT_EQ(table.description(), "Part");
  EXPECT_EQ(table.text(0, ColFreq), "");
}

// Memories count from 0 and the names from 1, so the last entry kept, E300, is in memory 299. The
// surplus is still read through, since it has to be counted.
TEST(LoadList, KeepsTheFirst300EntriesAndCountsTheRest) {
  std::string bytes = kHeader;
  for (int i = 1; i <= 305; ++i) {
    bytes += "\"DVB\";\"E" + std::to_string(i) + "\";" + std::to_string(10000 + i) +
             ";0;27500;2;1;1;1;\"E\";192;0\n";
  }
  ChannelTable table;
  LoadResult result = loadListFromBytes(bytes, table);
  EXPECT_EQ(result.entries, 300);
  EXPECT_EQ(result.dropped, 5);
  EXPECT_EQ(table.text(299, ColName), "E300");
  EXPECT_EQ(table.text(299, ColFreq), "10300");
  EXPECT_EQ(droppedEntriesMessage(result.dropped),
            "Only the first 300 entries were loaded; 5 more were left out.");
}

// Which entries were left out, by line, memory and name: with LF or CR LF
// line ends, a name over two lines, and past the hundred listed a range.
TEST(LoadList, NamesTheEntriesLeftOutByLineMemoryAndName) {
  struct Case {
    const char* what;
    int count;
    std::string lineEnd;
    std::vector<std::string> expected;  // the first lines, then the last
  } cases[] = {
      {"305, LF", 305, "\n",
       {"line 302, memory 300: \"E301\"", "line 306, memory 304: \"E305\""}},
      {"303, CR LF", 303, "\r\n",
       {"line 302, memory 300: \"E301\"", "line 304, memory 302: \"E303\""}},
      {"450, LF", 450, "\n",
       {"line 302, memory 300: \"E301\"", "and 50 more: lines 402 to 451, memories 400 to 449"}},
  };
  for (const Case& c : cases) {
    std::string bytes = kHeader;
    for (int i = 1; i <= c.count; ++i)
      bytes += "\"DVB\";\"E" + std::to_string(i) + "\";" + std::to_string(10000 + i) +
               ";0;27500;2;1;1;1;\"E\";192;0" + c.lineEnd;
    ChannelTable table;
    const LoadResult result = loadListFromBytes(bytes, table);
    EXPECT_EQ(result.dropped, c.count - 300) << c.what;
    const std::vector<std::string> lines = leftOutEntriesLines(result);
    // One line for each entry left out, up to the limit, then a single line for the rest: 5, 3
    // and, for 150 left out, 101 lines.
    ASSERT_EQ(lines.size(), static_cast<size_t>(std::min(c.count - 300, kLeftOutListed + 1))) << c.what;
    EXPECT_EQ(lines.front(), c.expected[0]) << c.what;
    EXPECT_EQ(lines.back(), c.expected[1]) << c.what;
    if (c.count == 450) {
      EXPECT_EQ(lines[99], "line 401, memory 399: \"E400\"");
    }
  }
  // A line end inside a quoted name moves the lines after it down by one.
  std::string bytes = kHeader;
  for (int i = 1; i <= 302; ++i)
    bytes += std::string("\"DVB\";\"") + (i == 301 ? "Two\nlines" : "N") + "\";11000;0;27500;2;1;1;1;\"E\";192;0\n";
  ChannelTable table;
  EXPECT_EQ(leftOutEntriesLines(loadListFromBytes(bytes, table)),
            (std::vector<std::string>{"line 302, memory 300: \"Two lines\"", "line 304, memory 301: \"N\""}));
  EXPECT_TRUE(leftOutEntriesLines(loadListFromBytes(kHeader, table)).empty());
}

// The bytes come from a fixed formula, so a failure can be repeated, and they include NUL, quotes
// and line ends.
TEST(LoadList, AnyBytesLoadWithoutHarm) {
  ChannelTable table;
  loadList(fixturePath("not_a_list.lst"), table);
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>((i * 131 + i / 7) & 0xFF));
  LoadResult result = loadListFromBytes(bytes, table);
  EXPECT_LE(result.entries, kEntryCount);
  for (int m = 0; m < kEntryCount; ++m) {
    // These columns must keep to the 21-byte field limit and hold no NUL. The six left out are the
    // decoded ones that CodeTablesTest covers.
    for (int col : {ColName, ColFreq, ColSR, ColTSID, ColONID, ColEW, ColSystem}) {
      ASSERT_LE(table.text(m, col).size(), 21u);
      ASSERT_EQ(table.text(m, col).find('\0'), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace quilltest
