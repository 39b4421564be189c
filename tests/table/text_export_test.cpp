/*
 * Checks the plain text export, a table of padded columns with CR LF line ends. The tests start
 * with the padding, go on to the header and single entry lines, and end with the whole text and
 * the file written from it. Positions in a line are checked by byte offset, so a changed column
 * width shows up in several tests.
 */
#include "text_export.h"

#include <gtest/gtest.h>

#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;

// The column widths are 9, 20, 8, 5, 7, 5, 6, 7, 7, 7, 5 and 7 bytes, 93 in all; the last column
// is not padded.
const std::string kHeaderLine =
    "System   Name                Freq    H/V  SR     FEC  22KHz TSID   ONID   Pos    E/W  "
    "DiSEqC LNB Type\r\n";

// A text as long as the width or longer is returned whole, without a blank after it.
TEST(PadRight, PadsShortTextsOnly) {
  EXPECT_EQ(padRight("ab", 5), "ab   ");
  EXPECT_EQ(padRight("abcde", 5), "abcde");
  EXPECT_EQ(padRight("abcdef", 5), "abcdef");
  EXPECT_EQ(padRight("ab", 0), "ab");
  EXPECT_EQ(padRight("", 3), "   ");
}

TEST(ExportText, HeaderLineIs101BytesBeforeItsLineEnd) {
  ChannelTable table;
  EXPECT_EQ(exportHeaderLine(), kHeaderLine);
  EXPECT_EQ(kHeaderLine.size(), 103u);
  // An empty description still takes its line, and a blank line follows before the header.
  EXPECT_EQ(exportText(table), "\r\n\r\n" + kHeaderLine);
}

// The 93 bytes of padded fields, the 9 of Universal and the line end make 104.
TEST(ExportText, TheExampleLineIs104Bytes) {
  ChannelTable table;
  setMemory(table, 0, {"Demo Mux A", "11778", "27500", "V", "3/4", "1050", "1", "19.2", "E", "1",
                       "On", "0", "DVB"});
  const std::string line = exportEntryLine(table, 0);
  EXPECT_EQ(line,
            "DVB      Demo Mux A          11778   V    27500  3/4  On    1050   1      19.2   E    "
            "1      Universal\r\n");
  EXPECT_EQ(line.size(), 104u);
}

TEST(ExportText, LongTextsPushTheFollowingFieldsRight) {
  ChannelTable table;
  setMemory(table, 0, {std::string(21, 'N'), "11778", "", "", "", "", "", "-12.5", "", "", "", "", ""});
  const std::string line = exportEntryLine(table, 0);
  // The name column is 20 bytes wide from offset 9. A name of 21 fills it with no blank left, so
  // Freq follows directly at offset 30 instead of 29.
  EXPECT_EQ(line.substr(9, 22), std::string(21, 'N') + "1");
  EXPECT_EQ(line.substr(30, 8), "11778   ");
  // -12.5 in its 7-character field: two blanks.
  EXPECT_EQ(line.substr(75, 7), "-12.5  ");
}

// The index is the number at the start of the cell, after any blanks: " 12x" is 12, and text
// without a number is 0. Indexes outside 0 to 19 give no name, and the line then ends after the
// DiSEqC field.
TEST(ExportText, LnbTypeNameFromTheLeadingIndex) {
  struct Case {
    const char* cell;
    const char* name;
  } cases[] = {{"0", "Universal"}, {"3", "10.05"}, {"19", "Dr SL5SWM"}, {"-1", ""},
               {"20", ""},         {"25", ""},     {"abc", "Universal"}, {" 12x", "10.75 Uni"}};
  for (const Case& c : cases) {
    ChannelTable table;
    setMemory(table, 0, {"", "1", "", "", "", "", "", "", "", "1", "", c.cell, ""});
    const std::string line = exportEntryLine(table, 0);
    // 93 bytes of padded fields, the DiSEqC "1" and its 6 blanks last.
    EXPECT_EQ(line.substr(86, 7), "1      ") << c.cell;
    EXPECT_EQ(line.substr(93), std::string(c.name) + "\r\n") << c.cell;
  }
}

// A negative Freq counts as in use, only 0 or no number does not; the entries follow each other
// without gaps for the memories between them.
TEST(ExportText, OnlyEntriesInUseFollowTheHeader) {
  ChannelTable table;
  table.setDescription("My list");
  setMemory(table, 1, {"Two", "11000"});
  setMemory(table, 2, {"Not in use", "0"});
  setMemory(table, 4, {"Five", "-5"});
  EXPECT_EQ(exportText(table),
            "My list\r\n\r\n" + kHeaderLine + exportEntryLine(table, 1) + exportEntryLine(table, 4));
}

TEST(WriteTextExport, WritesTheFileOrSaysWhy) {
  TempFolder dir;
  ChannelTable table;
  setMemory(table, 0, {"One", "11000"});
  ASSERT_TRUE(writeTextExport(dir / "list.txt", table).ok);
  EXPECT_EQ(readFile(dir / "list.txt"), exportText(table));
  // The folder "missing" was not made, so the file cannot be created and the system's text comes
  // back as the reason.
  FileResult failed = writeTextExport(dir / "missing/list.txt", table);
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.reason, "No such file or directory");
}

}  // namespace
}  // namespace quilltest
