// quill-list transponders and add-transponders, run as real child processes
// on tables of our own (QUILL_SCAN_TABLES names their folder).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../transponders/transponders_test_support.h"
#include "child_process.h"
#include "list_reader.h"
#include "list_writer.h"
#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;

struct ListRun {
  int status;
  std::string out, err;
};

// Runs quill-list with QUILL_SCAN_TABLES set to the fixture folder, so a position such as 19.2E is
// looked up in the test tables. The child is waited for first, in a statement of its own, before
// its texts are taken.
ListRun quillList(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {QUILL_LIST_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  ChildProcess child(argv, {"QUILL_SCAN_TABLES=" + transponderFixture("tables")});
  const int status = child.wait();
  return {status, child.output(), child.errors()};
}

// The lines go into the expected output as one block, so their order and final newlines count.
// 12207 kHz is shown as 12 whole MHz, far under the limit of 800.
const char* const kRefusedLines =
    "Testsat-19.2E:17: refused: DVB-S2: the meter's list holds DVB and DSS only\n"
    "Testsat-19.2E:25: refused: frequency 12 MHz (12207 kHz) is below 800 MHz\n"
    "Testsat-19.2E:31: refused: FEC 8/9: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only\n";

// The 19.2E tables hold seven transponders, and the four counts must add up to that: 2 + 0 + 1 +
// 4. A repeat was met earlier in the same run, a skip was in the list before it. The second
// table's 11363 H is a repeat although its FEC is 5/6 and not 2/3.
TEST(QuillListTransponders, AddsAPositionOnceAndSaysWhatBecameOfEach) {
  TempFolder dir;
  const std::string list = dir / "sat.lst";
  ListRun first = quillList({"add-transponders", list, "19.2E"});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "Testsat-19.2E:2: 11363 H 19.2E: added as memory 0\n"
                       "Testsat-19.2E:10: 3700 L 19.2E: added as memory 1 (FEC AUTO, taken as 3/4)\n" +
                           std::string(kRefusedLines) +
                           "Testsat-B-19.2E:1: 11363 H 19.2E: skipped: the same transponder as "
                           "Testsat-19.2E:2\n"
                           "Testsat-B-19.2E:7: refused: symbol rate 201500 ksymbols/s (201500000 symbols/s) "
                           "is above 30000\n" +
                           list + ": 2 added, 0 skipped, 1 repeated, 4 refused\n");
  EXPECT_EQ(first.err, "");
  const std::string written = readFile(list);
  EXPECT_EQ(written, "\"VERSION\";2;\"\";;;;;;;;;\n"
                     "\"DVB\";\"11363 H 19.2E\";11363;1;22000;1;2;0;0;\"E\";192;0\n"
                     "\"DVB\";\"3700 L 19.2E\";3700;3;27500;2;2;0;0;\"E\";192;104\n");

  // All there already: nothing written, and the list holds all it can.
  ListRun again = quillList({"add-transponders", list, "19.2E"});
  EXPECT_EQ(again.status, 0);
  // The two in the list are skipped; the one both tables hold stays a repeat.
  EXPECT_NE(again.out.find(list + ": 0 added, 2 skipped, 1 repeated, 4 refused\n"), std::string::npos) << again.out;
  EXPECT_EQ(readFile(list), written);
}

TEST(QuillListTransponders, TheBatchChoicesAndAnXmlSatellite) {
  TempFolder dir;
  const std::string list = dir / "sat.lst";
  ListRun run = quillList({"add-transponders", list, transponderFixture("tables/Legacy-13.0E"), "--fec", "5/6",
                       "--lnb", "10.6", "--diseqc", "2", "--tone=on"});
  EXPECT_EQ(run.status, 0) << run.err;
  ChannelTable table;
  loadList(list, table);
  EXPECT_EQ(cellsOf(table, 1), (std::vector<std::string>{"11054 H 13.0E", "11054", "27500", "H", "5/6", "0", "0",
                                                         "13.0", "E", "2", "On", "4", "DVB"}));
  // A second run without batch options appends to the same list. DiSEqC No and tone LNB show that
  // the first run's choices don't carry over, and 30W has to match the satellite at 30.0W.
  ListRun xml = quillList({"add-transponders", list, transponderFixture("satellites.xml"), "--satellite", "30W"});
  // XML support depends on the build; the checks above have already run when this part is left
  // out.
  if (xml.err.find("not supported in this build") != std::string::npos) return;
  EXPECT_EQ(xml.status, 0) << xml.err;
  loadList(list, table);
  EXPECT_EQ(cellsOf(table, 2), (std::vector<std::string>{"3900 L 30.0W", "3900", "30000", "L", "3/4", "7", "318",
                                                         "30.0", "W", "No", "LNB", "13", "DVB"}));
}

// One memory is left free, so 11363 H takes the last one, 299, and 3700 L finds none. The refused
// count is then 5, the usual four and this one. A full list turns the status to 1, where the other
// refusals leave it at 0.
TEST(QuillListTransponders, AFullListTakesWhatFitsAndSaysSo) {
  TempFolder dir;
  ChannelTable table;
  // The frequencies run in steps of 10 from 10010, so none equals 11363 or 3700 and nothing is
  // skipped as already there.
  for (int m = 0; m < kEntryCount - 1; ++m) setMemory(table, m, {"C", std::to_string(10010 + 10 * m), "27500", "V"});
  writeFile(dir / "full.lst", serializeList(table));
  ListRun run = quillList({"add-transponders", dir / "full.lst", "19.2E"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("11363 H 19.2E: added as memory 299\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("3700 L 19.2E: refused: the list is full\n"), std::string::npos);
  EXPECT_NE(run.out.find(": 1 added, 0 skipped, 1 repeated, 5 refused (1 of them: the list is full)\n"),
            std::string::npos)
      << run.out;
  loadList(dir / "full.lst", table);
  EXPECT_EQ(table.entriesInUseCount(), kEntryCount);
}

// A satellites.xml saved as UTF-16 is read as XML, never quoted byte by byte.
TEST(QuillListTransponders, AUtf16SatellitesXmlIsReadAsXml) {
  TempFolder dir;
  // Lines end in a carriage return alone and the transponder stands on the fourth, so the :4
  // expected below needs a lone carriage return to count as a line end.
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r<satellites>\r<sat name=\"A\" position=\"130\">\r"
      "<transponder frequency=\"11034000\" symbol_rate=\"27500000\" polarization=\"1\" fec_inner=\"3\"/>\r"
      "</sat>\r</satellites>\r";
  // The byte order mark FF FE announces little-endian UTF-16. The text is plain ASCII, so a zero
  // byte after each character is the whole conversion: '<' becomes 3C 00.
  std::string bytes = "\xFF\xFE";
  for (char c : text) bytes += std::string{c, '\0'};
  writeFile(dir / "satellites.xml", bytes);
  const ListRun run = quillList({"transponders", dir / "satellites.xml"});
  if (run.err.find("not supported in this build") != std::string::npos) return;
  EXPECT_EQ(run.status, 0) << run.err;
  // The heading row is cut off first. The numbers are scaled on the way: 11034000 becomes 11034,
  // 27500000 becomes 27500 and position 130 becomes 13.0E.
  EXPECT_EQ(run.out.substr(run.out.find('\n') + 1),
            dir / "satellites.xml:4\t11034 V 13.0E\t11034\t27500\tV\t3/4\t0\t0\t13.0\tE\tNo\tLNB\t0\tDVB\t\n");
  EXPECT_EQ(run.err, "quill-list: 1 transponder(s), 1 the list can hold, 0 refused\n");
}

// Unlike add-transponders, this prints the 11363 H of both tables, so three of the seven can be
// held. Refusals go to standard error, which leaves only the table on standard output.
TEST(QuillListTransponders, PrintsATableAsTheListWouldHoldIt) {
  ListRun run = quillList({"transponders", "19.2E"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Source\tName\tFreq\tSR\tH/V\tFEC\tTSID\tONID\tPos\tE/W\tDiSEqC\t22KHz\tLNB Type\tSystem\tNote\n"
            "Testsat-19.2E:2\t11363 H 19.2E\t11363\t22000\tH\t2/3\t0\t0\t19.2\tE\tNo\tLNB\t0\tDVB\t\n"
            "Testsat-19.2E:10\t3700 L 19.2E\t3700\t27500\tL\t3/4\t0\t0\t19.2\tE\tNo\tLNB\t13\tDVB\tFEC AUTO, "
            "taken as 3/4\n"
            "Testsat-B-19.2E:1\t11363 H 19.2E\t11363\t22000\tH\t5/6\t0\t0\t19.2\tE\tNo\tLNB\t0\tDVB\t\n");
  EXPECT_NE(run.err.find("quill-list: Testsat-19.2E:17: refused: DVB-S2: the meter's list holds DVB and DSS only\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("quill-list: 7 transponder(s), 3 the list can hold, 4 refused\n"), std::string::npos);
}

// Status 1 means the source was read but entries were refused, 2 that a source or list couldn't be
// used, and 64 that the command line is wrong.
TEST(QuillListTransponders, ExitStatusTellsWhatWentWrong) {
  TempFolder dir;
  const std::string malformed = transponderFixture("malformed-1.0W");
  const std::string xml = transponderFixture("satellites.xml");
  writeFile(dir / "table.xml", readFile(xml));
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so the
  // command must notice the file type or the run would hang.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string errStart;
  } cases[] = {
      {{"add-transponders", dir / "new.lst", malformed}, 1, ""},
      {{"transponders", malformed}, 1, "quill-list: " + malformed + ":1: refused: "},
      {{"add-transponders", dir / "new.lst", dir / "absent"}, 2, "quill-list: " + dir / "absent: "},
      {{"add-transponders", dir / "new.lst", dir / "fifo"}, 2, "quill-list: " + dir / "fifo: Not a regular file"},
      {{"transponders", "7.0E"}, 2, "quill-list: no scan table for 7.0E in "},
      {{"add-transponders", dir / "table.xml", "19.2E"}, 2,
       "quill-list: " + dir / "table.xml: no channel list ("},
      {{"add-transponders", dir / "new.lst"}, 64, "quill-list: add-transponders: missing SOURCE\n"},
      {{"add-transponders", dir / "new.lst", "19.2E", "--fec", "3/5"}, 64,
       "quill-list: add-transponders: --fec 3/5: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8\n"},
      {{"add-transponders", dir / "new.lst", "19.2E", "--lnb", "11.7"}, 64, "quill-list: add-transponders: --lnb 11.7: "},
      {{"add-transponders", dir / "new.lst", "19.2E", "--diseqc", "5"}, 64, "quill-list: add-transponders: --diseqc 5: "},
      {{"add-transponders", dir / "new.lst", "19.2E", "--tone"}, 64,
       "quill-list: add-transponders: option '--tone' needs a value (LNB|Off|On)\n"},
      {{"add-transponders", dir / "new.lst", "19.2E", "--satellite", "19.2E"}, 64,
       "quill-list: add-transponders: --satellite is for a file; 19.2E names the position\n"},
      {{"transponders", xml, "--satellite", "19.25E"}, 64,
       "quill-list: transponders: --satellite 19.25E: no orbital position (such as 19.2E or 5.0W)\n"},
  };
  for (const Case& c : cases) {
    const ListRun run = quillList(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back() << ": " << run.err;
    EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << run.err;
  }
  // No case may leave a list behind, not even the malformed table, whose run got as far as reading
  // its source.
  EXPECT_FALSE(fileExists(dir / "new.lst"));
  EXPECT_EQ(readFile(dir / "table.xml"), readFile(xml));
  const ListRun several = quillList({"add-transponders", dir / "new.lst", xml});
  if (several.err.find("not supported in this build") == std::string::npos) {
    EXPECT_EQ(several.status, 64);
    EXPECT_EQ(several.err.rfind("quill-list: add-transponders: " + xml +
                                    " holds 3 satellites (19.2E, 30.0W, ?); --satellite POS picks one\n",
                                0),
              0u)
        << several.err;
  }
}

}  // namespace
}  // namespace quilltest
