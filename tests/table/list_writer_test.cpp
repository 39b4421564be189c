/*
 * Checks how table cells become list bytes, and that saving leaves the table as the file will read
 * back. The serialising tests compare exact text, for a single entry or for a whole list with its
 * header. The saving tests write into a temporary folder and then look at the file, the folder and
 * the table, which saveList fills again from what it wrote. A table must therefore be serialised
 * before the save if its earlier state is to be compared.
 */
#include "list_writer.h"

#include <gtest/gtest.h>

#include <limits>

#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;
using Cells = std::vector<std::string>;

const Cells kSampleA = {"Sample A", "11778", "27500", "V", "3/4", "1051", "1",
                        "19.2", "E", "2", "On", "0", "DVB"};
const Cells kSampleB = {"Sample B", "12515", "22000", "H21", "5/6", "7", "318",
                        "5.0", "W", "No", "Off", "3", "DSS"};

// Memory 1 stays empty, yet the example has its two entries on adjoining lines: unused memories
// leave no gap in the file.
TEST(SerializeList, WritesTheFormatExampleByteForByte) {
  ChannelTable table;
  table.setDescription("Sample list");
  setMemory(table, 0, kSampleA);
  setMemory(table, 2, kSampleB);
  EXPECT_EQ(serializeList(table), readFile(fixturePath("format_example.lst")));
  // With LNB type 0 and DiSEqC 2 the last field is the single digit 2; the line feed is counted in
  // the 52 bytes.
  EXPECT_EQ(entryLine(table, 0).size(), 52u);
}

// Only the number in Freq decides whether a memory is in use. Text such as FM has no number and
// counts like 0.
TEST(SerializeList, HeaderAloneWithoutEntriesInUse) {
  ChannelTable table;
  table.setDescription("abc");
  // Not in use: no number, 0, a blank; the other cells do not matter.
  setMemory(table, 0, {"x", ""});
  setMemory(table, 1, {"x", "0"});
  setMemory(table, 2, {"x", " "});
  setMemory(table, 3, {"x", "FM"});
  EXPECT_EQ(serializeList(table), "\"VERSION\";2;\"abc\";;;;;;;;;\n");
  // The header's fixed part is 24 bytes, line feed included; the description adds its own three.
  EXPECT_EQ(serializeList(table).size(), 24u + 3u);
}

// Cells go in by grid column and come out in file order, which differs: the system is written
// first, and DiSEqC and LNB type share the last field.
struct LineCase {
  Cells cells;
  // The last field is the LNB type's low five bits times 8 plus the port's low three: type 19 and
  // port 4 give 156, type 40 and "No 3" give 8 * 8 + 0 = 64. The position is in tenths, padded
  // with zeros to three characters, so 0.7 is 007 and -0.5 is -05. Cells that match no code still
  // give one: polarisation "h" is 0, and 22KHz "on" is 2.
  const char* line;
};

class EntryLineTest : public ::testing::TestWithParam<LineCase> {};

// A case may list fewer cells than there are columns; setMemory leaves the rest of the fresh table
// empty.
TEST_P(EntryLineTest, EncodesTheCells) {
  ChannelTable table;
  setMemory(table, 0, GetParam().cells);
  EXPECT_EQ(entryLine(table, 0), GetParam().line);
}

// Grid order: Name Freq SR H/V FEC TSID ONID Pos E/W DiSEqC 22KHz LNBType System
INSTANTIATE_TEST_SUITE_P(
    Codes, EntryLineTest,
    ::testing::Values(
        // Empty cells: DVB, codes 0, 0 and 2, position 000, field 0.
        LineCase{{"", "-5"}, "\"DVB\";\"\";-5;0;;0;2;;;\"\";000;0\n"},
        LineCase{{"n", "1", "2", "V21", "7/8", "3", "4", "24.8", "W", "No", "Off", "-1", "DSS"},
                 "\"DSS\";\"n\";1;4;2;5;0;3;4;\"W\";248;248\n"},
        LineCase{{"n", "1", "2", "H21", "2/3", "3", "4", "0.7", "E", "4", "LNB", "19", "xDSSx"},
                 "\"DSS\";\"n\";1;5;2;1;2;3;4;\"E\";007;156\n"},
        LineCase{{"n", "1", "2", "R21", "1/2 6/7", "3", "4", "-5.0", "E", "9", "On", "31", "dvb"},
                 "\"DVB\";\"n\";1;6;2;4;1;3;4;\"E\";-50;249\n"},
        LineCase{{"n", "1", "2", "L21", "5/6", "", "", "200.0", "", "-1", "OnOff", "abc", ""},
                 "\"DVB\";\"n\";1;7;2;3;0;;;\"\";2000;7\n"},
        LineCase{{"n", "1", "2", "h", "x", "", "", "19.25", "", "x", "on", "3", ""},
                 "\"DVB\";\"n\";1;0;2;0;2;;;\"\";192;24\n"},
        LineCase{{"n", "1", "2", "L", "3/4", "", "", "-0.5", "", "No 3", "", "40", ""},
                 "\"DVB\";\"n\";1;3;2;2;2;;;\"\";-05;64\n"},
        // Low bits of the exact numbers: port 2^32 + 1 gives 1, LNB type -(2^32 - 1) gives 1.
        LineCase{{"n", "1", "2", "V", "", "", "", "", "", "4294967297", "", "-4294967295", ""},
                 "\"DVB\";\"n\";1;0;2;0;2;;;\"\";000;9\n"},
        // Quotes in a name are written as they are.
        LineCase{{"a\"b", "1", "", "R", "", "", "", "1e30", "", "", "", "", ""},
                 "\"DVB\";\"a\"b\";1;2;;0;2;;;\"\";2147483647;0\n"}));

// Digits are cut, not rounded: 19.25 gives 192 and -0.05 gives 0. The value must be exact before
// the cut: 24.8 in single precision is slightly below 24.8, and cutting ten times that would give
// 247. Reading stops at the first character that does not fit, so "1e" is 1, and "inf" has no
// digits and gives 0.
TEST(PositionTenths, DropsDigitsAfterTheFirstDecimalAndSaturates) {
  // 214748364.7 is exactly the largest value in tenths; 214748364.8 would be one more and stays at
  // the limit.
  const int32_t max = std::numeric_limits<int32_t>::max();
  const int32_t min = std::numeric_limits<int32_t>::min();
  struct Case {
    const char* cell;
    int32_t tenths;
  } cases[] = {{"19.2", 192},          {"24.8", 248},        {"0.7", 7},          {"19.25", 192},
               {"-5.0", -50},          {"", 0},              {"abc", 0},          {" +3.14x", 31},
               {"1e2", 1000},          {".5", 5},            {"5.", 50},          {"1e", 10},
               {"1e-5", 0},            {"-0.05", 0},         {"0e999999999999", 0}, {"inf", 0},
               {"214748364.7", max},   {"214748364.8", max}, {"1e30", max},
               {"-214748364.8", min},  {"-1e30", min},       {"2.5e-1", 2},
               {"0000000000000000000000001.5", 15}};
  for (const Case& c : cases) EXPECT_EQ(positionTenths(c.cell), c.tenths) << c.cell;
}

// The writer does not apply the reader's 21-byte limit, so a line has no fixed maximum and no
// buffer size may be assumed for it.
TEST(BuildEntryLine, WritesLongCellsWhole) {
  ChannelTable table;
  const std::string f21(21, '7');
  setMemory(table, 0, {std::string(21, 'n'), f21, f21, "", "", f21, f21, "-1e30",
                       std::string(21, 'e'), "7", "", "31", ""});
  // Twelve fields of 5, 23, 21, 1, 21, 1, 1, 21, 21, 23, 11 and 3 bytes make 152; eleven
  // semicolons and the line feed make 164. The 11 is the position at its lower limit, -2147483648,
  // and the 3 is 31 * 8 + 7 = 255.
  EXPECT_EQ(entryLine(table, 0).size(), 164u);
  table.setText(0, ColName, std::string(5000, 'n'));
  EXPECT_EQ(entryLine(table, 0).size(), 164u - 21u + 5000u);
}

TEST(BuildEntryLine, NeverWritesANulByte) {
  ChannelTable table;
  // The length is given because construction from a plain C string would stop at the NUL and leave
  // the string empty.
  const std::string nul("\0B", 2);
  setMemory(table, 0, {"A" + nul, "11778" + nul, "27500" + nul, "V", "3/4", "1" + nul, "2" + nul, "19.2",
                       "E" + nul, "No", "On", "0", "DVB"});
  table.setDescription("Desc" + nul);
  // Each text ends at its first NUL: the B behind it is dropped too, not joined to what came
  // before.
  EXPECT_EQ(serializeList(table),
            "\"VERSION\";2;\"Desc\";;;;;;;;;\n\"DVB\";\"A\";11778;0;27500;2;1;1;2;\"E\";192;0\n");
}

TEST(SaveList, ClosesUpRowsAndReloadsWhatItWrote) {
  TempFolder dir;
  const std::string path = dir / "tuning.tmp";
  ChannelTable table;
  table.setDescription("A description of 30 characters");
  setMemory(table, 0, kSampleA);
  setMemory(table, 2, kSampleB);
  setMemory(table, 4, {"gone", "0", "1", "V"});
  setMemory(table, 6, {"Seven", "-5", "", "", "", "", "", "", "", "", "", "", ""});
  // A dialog-cleared entry keeps its last four cells but is not in use.
  setMemory(table, 8, {"", "", "", "", "", "", "", "", "", "3", "On", "2", "DSS"});

  // Taken before the save, because saveList changes the table.
  const std::string written = serializeList(table);
  SaveResult result = saveList(path, table);
  ASSERT_TRUE(result.ok()) << result.file.reason;
  EXPECT_EQ(result.load.entries, 3);
  EXPECT_EQ(readFile(path), written);
  // The file holds all 30 characters, as the comparison above shows; the table has the 21 the
  // reader keeps.
  EXPECT_EQ(table.description(), "A description of 30 c");
  EXPECT_EQ(cellsOf(table, 0), kSampleA);
  EXPECT_EQ(cellsOf(table, 1), kSampleB);
  // Cells that were empty come back as the meaning of the codes written for them: 0 as V and 1/2,
  // 2 as LNB, 000 as 0.0.
  EXPECT_EQ(cellsOf(table, 2), (Cells{"Seven", "-5", "", "V", "1/2", "", "", "0.0", "", "No",
                                      "LNB", "0", "DVB"}));
  for (int m = 3; m < kEntryCount; ++m) ASSERT_EQ(cellsOf(table, m), Cells(kColumnCount));
  // Nothing else may remain in the folder, such as a helper file used while writing.
  EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"tuning.tmp"});
}

// Holds for cells the reader itself could have produced: texts of at most 21 bytes and values that
// have a code. The semicolon and line break in the name survive because they are inside quotes.
TEST(SaveList, ReloadIsAFixedPointForOrdinaryCells) {
  TempFolder dir;
  ChannelTable table;
  table.setDescription("Round trip");
  setMemory(table, 0, kSampleA);
  setMemory(table, 1, {"Cell with ; and \n", "12345", "30000", "L21", "6/7", "65536", "0", "-12.3",
                       "W", "4", "LNB", "19", "DSS"});
  const std::string first = serializeList(table);
  ASSERT_TRUE(saveList(dir / "tuning.tmp", table).ok());
  EXPECT_EQ(serializeList(table), first);
  EXPECT_EQ(table.text(1, ColName), "Cell with ; and \n");
}

}  // namespace
}  // namespace quilltest
