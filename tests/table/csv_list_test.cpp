/*
 * Checks the CSV form of a channel list in both directions: what exportCsv writes so that a
 * spreadsheet leaves the cells alone, and what importCsv makes of files that people or
 * spreadsheets have changed. An import gathers its result in a CsvImport with a table of its own,
 * and acceptCsvImport then puts that into the caller's table. Rows not taken go to `rejected` and
 * values stored differently to `changed`; the tests compare both as English text. The round trips
 * tie the two directions together by comparing serialised lists byte for byte.
 */
#include "csv_list.h"

#include <gtest/gtest.h>

#include "english_of.h"
#include "entry_form.h"
#include "list_edits.h"
#include "list_codes.h"
#include "list_reader.h"
#include "list_writer.h"
#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;
using Cells = std::vector<std::string>;
using namespace std::string_literals;

const char* const kHeader =
    "Memory,Name,Freq,SR,H/V,FEC,TSID,ONID,Pos,E/W,DiSEqC,22KHz,LNB Type,System\r\n";

TEST(ExportCsv, FormatExample) {
  ChannelTable table;
  ASSERT_TRUE(loadList(fixturePath("format_example.lst"), table).opened);
  // Once unquoted, the FEC field reads ="3/4", a formula whose result is the text 3/4; a bare 3/4
  // could be taken for a date. The first three bytes are the UTF-8 byte order mark.
  EXPECT_EQ(exportCsv(table), std::string("\xEF\xBB\xBF# description: Sample list\r\n") + kHeader +
                                  "0,Sample A,11778,27500,V,\"=\"\"3/4\"\"\",1051,1,19.2,E,2,On,0,DVB\r\n"
                                  "1,Sample B,12515,22000,H21,\"=\"\"5/6\"\"\",7,318,5.0,W,No,Off,3,DSS\r\n");
}

// Every cell a spreadsheet would compute gets the guard, and only those.
TEST(ExportCsv, FormulaGuardOnEveryCellButPlainNumbers) {
  ChannelTable table;
  // The values go in column order, so text that looks like a formula also lands in columns meant
  // for numbers and codes. The tab and the carriage return check that leading control characters
  // are guarded too.
  setMemory(table, 0, {"-5", "11778", "=1+1", "+V", "@x", "-5", "+12", "-12.5", "-E", "\tNo",
                       "\rOn", "'3", "=DVB"});
  setMemory(table, 1, {"A", "11778", "-", "V", "3/4", "-1.", "+1.5", "-0.5"});
  const std::string csv = exportCsv(table);
  // Two guards are at work. Text such as =1+1 gets an apostrophe in front, while +12, which a
  // spreadsheet would reduce to 12, becomes a text formula. -5 and -12.5 stay as they are. '3
  // gains a second apostrophe, so that taking one away on import gives '3 back.
  EXPECT_NE(csv.find("\r\n0,-5,11778,'=1+1,'+V,'@x,-5,\"=\"\"+12\"\"\",-12.5,'-E,\"'\tNo\",\"'\rOn\",''3,'=DVB\r\n"),
            std::string::npos)
      << csv;
  // -1. has no digit after its point and is guarded as text, whereas -0.5 counts as a plain
  // number.
  EXPECT_NE(csv.find("\r\n1,A,11778,'-,V,\"=\"\"3/4\"\"\",'-1.,\"=\"\"+1.5\"\"\",-0.5,"), std::string::npos) << csv;
  // The import takes the guard away again.
  const CsvImport import = importCsv(csv);
  ASSERT_TRUE(import.readable());
  EXPECT_EQ(import.rejectedRows, 0);
  EXPECT_EQ(import.table.text(0, ColName), "-5");
  EXPECT_EQ(import.table.text(1, ColSR), "0");  // '-' is no number: stored as 0, and reported
  // These apostrophes stand before values that exportCsv would write bare. They are removed
  // without a report: '27500 is stored as 27500 and `changed` stays empty.
  const CsvImport plain =
      importCsv("Freq,SR,TSID,ONID,E/W,System\n11778,'27500,'-5,'1,'E,'DSS\n");
  EXPECT_EQ(cellsOf(plain.table, 0)[ColSR], "27500");
  EXPECT_EQ(cellsOf(plain.table, 0)[ColTSID], "-5");
  EXPECT_EQ(cellsOf(plain.table, 0)[ColONID], "1");
  EXPECT_EQ(cellsOf(plain.table, 0)[ColEW], "E");
  EXPECT_EQ(cellsOf(plain.table, 0)[ColSystem], "DSS");
  // The message is built only when the check fails, so changed[0] is not read from an empty list.
  EXPECT_TRUE(plain.changed.empty()) << describeProblem(plain.changed[0]);
}

TEST(ExportCsv, QuotesLatin1AndFormulaGuard) {
  ChannelTable table;
  // The table holds Latin-1 and the CSV is UTF-8, so the byte E9 goes out as C3 A9. The comma and
  // the quotation marks in the description put the whole line into one quoted field, with each
  // inner quotation mark doubled.
  table.setDescription("Caf\xe9, \"best\"");
  setMemory(table, 0, {"=SUM(A1)", "11778"});
  setMemory(table, 1, {"a,b;c", "11778"});
  setMemory(table, 2, {" x", "11778"});
  setMemory(table, 3, {"\xff", "11778"});
  const std::string csv = exportCsv(table);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "\xEF\xBB\xBF\"# description: Caf\xc3\xa9, \"\"best\"\"\"");
  EXPECT_NE(csv.find("\r\n0,'=SUM(A1),11778,"), std::string::npos);
  EXPECT_NE(csv.find("\r\n1,\"a,b;c\",11778,"), std::string::npos);
  EXPECT_NE(csv.find("\r\n2,\" x\",11778,"), std::string::npos);
  EXPECT_NE(csv.find("\r\n3,\xc3\xbf,11778,"), std::string::npos);
}

// What a spreadsheet would make a date, a number or a truth value goes out as
// a text formula; what it keeps, as it is.
TEST(ExportCsv, CellsASpreadsheetWouldChangeAreWrittenAsText) {
  struct Case {
    int column;
    const char* cell;
    const char* field;
  };
  // 19.20 would lose its last zero, 007 its leading zeros and +12 its sign, so these go out as
  // text formulas. -1/2 starts with a minus and gets the apostrophe instead. 5.0 in Pos stays bare
  // although a spreadsheet may shorten it to 5, because the import reads 5 in that column as 5.0.
  const std::vector<Case> cases = {
      {ColFEC, "7/8", "\"=\"\"7/8\"\"\""},   {ColName, "007", "\"=\"\"007\"\"\""},
      {ColName, "12:30", "\"=\"\"12:30\"\"\""}, {ColName, "Mar 4", "\"=\"\"Mar 4\"\"\""},
      {ColName, "true", "\"=\"\"true\"\"\""},  {ColName, "1e5", "\"=\"\"1e5\"\"\""},
      {ColName, "50%", "\"=\"\"50%\"\"\""},    {ColName, "19.20", "\"=\"\"19.20\"\"\""},
      {ColName, "12345678901", "\"=\"\"12345678901\"\"\""},
      {ColTSID, "+12", "\"=\"\"+12\"\"\""},    {ColName, "123", "123"},
      {ColName, "BBC 1", "BBC 1"},               {ColName, "Sky 3/4", "Sky 3/4"},
      {ColPos, "5.0", "5.0"},                    {ColPos, "-12.5", "-12.5"},
      {ColName, "-1/2", "'-1/2"},                {ColSR, "-5", "-5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    ChannelTable table;
    setMemory(table, 0, {"A", "11778"});
    table.setText(0, c.column, c.cell);
    const std::string csv = exportCsv(table);
    const std::size_t row = csv.find("\r\n0,");
    ASSERT_NE(row, std::string::npos);
    // Adding 2 skips the line end before the row. The table has a single row, so cutting the last
    // two bytes removes the line end after it.
    std::string fields = csv.substr(row + 2);
    fields = fields.substr(0, fields.size() - 2);
    std::vector<std::string> expected(kColumnCount + 1);
    expected[0] = "0";
    expected[1 + ColName] = "A";
    expected[1 + ColFreq] = "11778";
    // This comes after the name is set, so a case for the Name column replaces the A, just as
    // setText did in the table. The other cells stay empty in both.
    expected[1 + c.column] = c.field;
    std::string line;
    for (const std::string& f : expected) line += (line.empty() ? "" : ",") + f;
    EXPECT_EQ(fields, line);
    // The import reads the cell back (a TSID as the dialog stores it).
    EXPECT_EQ(importCsv(csv).table.text(0, c.column), c.column == ColTSID ? "12" : c.cell);
  }
}

// A FEC rate a spreadsheet turned into a date, in whichever date form it
// wrote it, is read as the rate and reported; a position it wrote as a whole
// number is the position.
TEST(ImportCsv, SpreadsheetDatesAndNumbersAreReadBack) {
  struct Case {
    const char* fec;
    const char* pos;
    const char* storedFec;
    const char* storedPos;
    std::vector<std::string> changed;
  };
  const std::string note = "line 2, FEC: read as ";
  // Day and month may come in either order, so the smaller number is taken as the upper part of
  // the rate: 03/04/26 and 4/3/2026 both give 3/4, and 6-May gives 5/6. The year plays no part.
  // 04/05/26 would be 4/5, which is no FEC rate, so 1/2 is stored and the cell is reported as it
  // stood. The text formula ="3/4" is the export's own form and brings no report.
  const std::vector<Case> cases = {
      {"03/04/26", "-5", "3/4", "-5.0", {note + "3/4; a spreadsheet had made it a date"}},
      {"4/3/2026", "19", "3/4", "19.0", {note + "3/4; a spreadsheet had made it a date"}},
      {"2026-03-04", "19.2", "3/4", "19.2", {note + "3/4; a spreadsheet had made it a date"}},
      {"2026-08-07", "5", "7/8", "5.0", {note + "7/8; a spreadsheet had made it a date"}},
      {"01.02.26", "5", "1/2", "5.0", {note + "1/2; a spreadsheet had made it a date"}},
      {"06/07/2026", "5", "6/7", "5.0", {note + "6/7; a spreadsheet had made it a date"}},
      {"2/3/26", "5", "2/3", "5.0", {note + "2/3; a spreadsheet had made it a date"}},
      {"6-May", "5", "5/6", "5.0", {note + "5/6; a spreadsheet had made it a date"}},
      {"04-Mar-26", "5", "3/4", "5.0", {note + "3/4; a spreadsheet had made it a date"}},
      {"=\"3/4\"", "5", "3/4", "5.0", {}},
      {"3/4", "-5", "3/4", "-5.0", {}},
      {"04/05/26", "5", "1/2", "5.0",
       {"line 2, FEC: '04/05/26' is no FEC rate (1/2, 2/3, 3/4, 5/6, 6/7, 7/8)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fec);
    // Builds a quoted field: this is the opening mark, each mark inside is doubled, and the
    // closing one is part of the row below. ="3/4" becomes "=""3/4""" this way.
    std::string fec = "\"";
    for (const char* k = c.fec; *k; ++k) fec += *k == '"' ? std::string("\"\"") : std::string(1, *k);
    const CsvImport import = importCsv("Memory,Name,Freq,SR,FEC,TSID,ONID,Pos,E/W\n0,A,11778,27500," +
                                       fec + "\",1,1," + c.pos + ",E\n");
    ASSERT_EQ(import.entries, 1);
    EXPECT_EQ(import.table.text(0, ColFEC), c.storedFec);
    EXPECT_EQ(import.table.text(0, ColPos), c.storedPos);
    std::vector<std::string> changed;
    for (const CsvProblem& p : import.changed) changed.push_back(describeProblem(p));
    // The short header lacks H/V, DiSEqC and other columns. Their defaults must not show up here,
    // so the list holds the FEC note or nothing.
    EXPECT_EQ(changed, c.changed);
  }
}

// The list as the editor writes it after each entry went through the dialog.
std::string editorList(const std::string& bytes) {
  ChannelTable table;
  loadListFromBytes(bytes, table);
  // Only memories in use go through the dialog's fields; the others stay as they were loaded.
  for (int m = 0; m < kEntryCount; ++m)
    if (table.memoryInUse(m)) commitToMemory(table, m, fieldsFromMemory(table, m));
  const std::string written = serializeList(table);
  // Reading and writing once more settles whatever changes only on loading, so a later difference
  // comes from the CSV trip and not from the list format.
  loadListFromBytes(written, table);
  return serializeList(table);
}

// Takes a list through every step: load, export, import, accept, serialise. It also demands that
// nothing was rejected or changed on the way, since equal bytes alone would not show a needless
// report. `seen` may be null; otherwise it receives the import for further checks.
std::string throughCsv(const std::string& list, CsvImport* seen = nullptr) {
  ChannelTable table;
  loadListFromBytes(list, table);
  const CsvImport import = importCsv(exportCsv(table));
  EXPECT_TRUE(import.clean()) << (import.rejected.empty() ? import.refused.english()
                                                          : describeProblem(import.rejected[0]));
  EXPECT_TRUE(import.changed.empty()) << describeProblem(import.changed[0]);
  ChannelTable back;
  acceptCsvImport(import, back);
  if (seen) *seen = import;
  return serializeList(back);
}

TEST(CsvRoundTrip, EditorListsComeBackByteForByte) {
  for (const char* name :
       {"format_example.lst", "format_example_crlf.lst", "header_only.lst", "long_fields.lst",
        "not_a_list.lst", "old_layout.lst", "truncated.lst", "empty.lst"}) {
    SCOPED_TRACE(name);
    // Damaged, old and foreign files are first brought into the form the editor writes, because
    // only that form can be expected to come back byte for byte.
    const std::string list = editorList(readFile(fixturePath(name)));
    EXPECT_EQ(throughCsv(list), list);
  }
  // These two are compared with the file itself, without the pass through the dialog, so they have
  // to be stored exactly as serializeList writes them.
  for (const char* name : {"format_example.lst", "header_only.lst"}) {
    const std::string file = readFile(fixturePath(name));
    EXPECT_EQ(throughCsv(file), file) << name;
  }
}

TEST(CsvRoundTrip, FullListOfEveryCode) {
  ChannelTable table;
  table.setDescription("All, \xe9very code");
  const char* names[] = {"=1+1", "'quoted", "-minus", "a;b,c", " lead", "\xe9\xff\x01", "+", "@x"};
  for (int i = 0; i < kEntryCount; ++i) {
    // The remainders run through each code table at its own pace while the numbers stay in range.
    // Frequencies go from 800 to 800 + 299 * 97 = 29803, symbol rates stay within 0 to 30000, and
    // the TSID starts at -1 for memory 0 and ends at 299 * 219 - 1 = 65480.
    setMemory(table, i,
              {names[i % 8], std::to_string(800 + i * 97), std::to_string(i * 101 % 30001),
               kPolarisationTexts[i % 8], kFecTexts[i % 6], std::to_string(i * 219 % 65537 - 1),
               std::to_string(i * 7), i % 3 ? "19.2" : "-12.5", i % 2 ? "E" : "W", kDiseqcTexts[i % 5],
               kToneTexts[i % 3], std::to_string(i % 20), kSystemTexts[i % 2]});
  }
  const std::string list = serializeList(table);
  // The list must already be in the editor's form. If a generated value were one the dialog
  // alters, the comparison after the CSV trip would say nothing about the CSV code.
  ASSERT_EQ(editorList(list), list);
  CsvImport import;
  EXPECT_EQ(throughCsv(list, &import), list);
  EXPECT_EQ(import.entries, kEntryCount);
}

// One input with everything expected of it. `row1` is compared with memory 0, and leaving it empty
// skips that check; an empty `rejected`, by contrast, demands that no row was refused.
struct ImportCase {
  const char* what;
  std::string bytes;
  int entries;
  std::vector<std::string> rejected;  // describeProblem of each
  Cells row1;                         // expected cells of row 1, when given
  std::string description = "";
};

// The cells that several differently written inputs must all lead to, whatever their separator,
// quoting or line ends.
const Cells kRow = {"Sample A", "11778", "27500", "V",  "3/4", "1051", "1",
                    "19.2",     "E",     "2",     "On", "0",   "DVB"};

TEST(ImportCsv, TableOfCases) {
  const std::string head = kHeader;
  const std::string row = "0,Sample A,11778,27500,V,3/4,1051,1,19.2,E,2,On,0,DVB\r\n";
  const std::vector<ImportCase> cases = {
      {"plain", head + row, 1, {}, kRow},
      {"LF only, no description line",
       "Memory,Name,Freq,SR,H/V,FEC,TSID,ONID,Pos,E/W,DiSEqC,22KHz,LNB Type,System\n"
       "0,Sample A,11778,27500,V,3/4,1051,1,19.2,E,2,On,0,DVB",
       1,
       {},
       kRow},
      {"semicolons, decimal comma",
       "Memory;Name;Freq;SR;H/V;FEC;TSID;ONID;Pos;E/W;DiSEqC;22KHz;LNB Type;System\n"
       "0;Sample A;11778;27500;V;3/4;1051;1;19,2;E;2;On;0;DVB\n",
       1,
       {},
       kRow},
      {"tabs",
       "Memory\tName\tFreq\tSR\tH/V\tFEC\tTSID\tONID\tPos\tE/W\tDiSEqC\t22KHz\tLNB Type\tSystem\n"
       "0\tSample A\t11778\t27500\tV\t3/4\t1051\t1\t19.2\tE\t2\tOn\t0\tDVB\n",
       1,
       {},
       kRow},
      {"BOM and description",
       "\xEF\xBB\xBF# description: Caf\xc3\xa9\r\n" + head + row,
       1,
       {},
       kRow,
       "Caf\xe9"},
      {"Latin-1 detected",
       "# description: Caf\xe9\n" + head + "0,Caf\xe9,11778\n",
       1,
       {},
       {},
       "Caf\xe9"},
      {"padded description line",
       "\"# description: a, b\",,,,\r\n" + head + row,
       1,
       {},
       kRow,
       "a, b"},
      {"quoted fields, doubled quote in a name",
       head + "0,\"Sample A\",\"11778\",27500,V,3/4,1051,1,19.2,E,2,On,0,DVB\r\n"
              "1,\"say \"\"hi\"\"\",11778\r\n",
       1,
       {"line 3, Name: a quotation mark cannot be stored in the list file"},
       kRow},
      {"quoted line break keeps line numbers",
       head + "0,\"two\nlines\",500\r\n1,x,abc\r\n",
       0,
       {"line 2, Freq: 500 MHz is below 800", "line 4, Freq: 'abc' is no number"},
       {}},
      {"columns in another order, names of LNB types, no memory",
       "Freq,Name,LNB Type\n11778,A,10.05\n12000,B,7\n",
       2,
       {},
       {"A", "11778", "0", "V", "1/2", "0", "0", "0.0", "W", "No", "LNB", "3", "DVB"}},
      {"bad rows",
       head + "x,A,11778\r\n300,B,11778\r\n0,C,11778\r\n0,D,11778\r\n1,E,11778,1,2,3,4,5,6,7,8,9,"
              "10,11,12\r\n"
              "2,\"F\"x,11778\r\n3,\"G,11778\r\n",
       1,
       {"line 2, Memory: 'x' is no memory number (0 to 299)",
        "line 3, Memory: '300' is no memory number (0 to 299)",
        "line 5, Memory: memory 0 is already on line 4", "line 6: 15 fields, the header has 14",
        "line 7: a quotation mark inside a quoted field must be doubled",
        "line 8: a quoted field is not closed: from line 8 to the end of the file (1 line)"},
       {}},
      {"characters beyond 8 bits",
       head + "0,\xe2\x82\xac uro,11778\r\n1,ok,11778,,,,,,,\xd0\x96\r\n",
       0,
       {"line 2, Name: the character \xe2\x82\xac (U+20AC) does not fit the meter's 8-bit text",
        "line 3, E/W: the character \xd0\x96 (U+0416) does not fit the meter's 8-bit text"},
       {}},
      {"blank and empty-memory rows are skipped",
       head + ",,,,,,,,,,,,,\r\n\r\n5,,,,,,,,,,,,,\r\n" + row,
       1,
       {},
       kRow},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CsvImport import = importCsv(c.bytes);
    // A refused file has no rows worth checking, so the test stops here and shows the reason.
    ASSERT_TRUE(import.readable()) << import.refused.english();
    EXPECT_EQ(import.entries, c.entries);
    std::vector<std::string> rejected;
    for (const CsvProblem& p : import.rejected) rejected.push_back(describeProblem(p));
    EXPECT_EQ(rejected, c.rejected);
    if (!c.row1.empty()) {
      EXPECT_EQ(cellsOf(import.table, 0), c.row1);
    }
    EXPECT_EQ(import.table.description(), c.description);
  }
}

TEST(ImportCsv, RefusedFiles) {
  // Here the file as a whole is unusable: it is empty, is a list file instead of a CSV, has no
  // Freq column, is UTF-16, or names Freq twice. The UTF-16 text contains NUL bytes, so its length
  // of 6 is given; without it the string would end at the first NUL.
  const std::vector<std::pair<std::string, CsvEncoding>> files = {
      {"", CsvEncoding::Detect},
      {"\"VERSION\";2;\"Sample list\";;;;;;;;;\n", CsvEncoding::Detect},
      {"Name,SR\nA,1\n", CsvEncoding::Detect},
      {std::string("\xFF\xFEM\0e\0", 6), CsvEncoding::Detect},
      {"Freq,Name,Freq\n11778,A,1\n", CsvEncoding::Detect},
  };
  for (const auto& [bytes, encoding] : files) {
    const CsvImport import = importCsv(bytes, encoding);
    EXPECT_FALSE(import.readable()) << bytes;
    EXPECT_EQ(import.entries, 0);
  }
  // Chosen Latin-1 reads UTF-8 bytes as two characters each.
  const CsvImport latin1 = importCsv("Freq,Name\n11778,Caf\xc3\xa9\n", CsvEncoding::Latin1);
  EXPECT_TRUE(latin1.latin1);
  EXPECT_EQ(latin1.table.text(0, ColName), "Caf\xc3\xa9");
}

// Gives the reports in the order the import keeps them. That list holds details for a limited
// number of rows, so for large files its size can be smaller than rejectedRows.
std::vector<std::string> rejectedOf(const CsvImport& import) {
  std::vector<std::string> out;
  for (const CsvProblem& p : import.rejected) out.push_back(describeProblem(p));
  return out;
}

TEST(ImportCsv, EveryRowNotTakenIsReportedWithItsLine) {
  const std::string head = kHeader;
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> rejected;
  };
  const std::vector<Case> cases = {
      {"another separator",
       head + "0,A,11778\r\n1;Two;11779;0;27500;2;1;1;1;E;192;0\r\n",
       {"line 3: its values are separated by ';', the file's by ','"}},
      {"tabs in a semicolon file",
       "Memory;Name;Freq\n0;A;11778\n1\tB\t11779\n",
       {"line 3: its values are separated by 'TAB', the file's by ';'"}},
      {"junk in the Memory cell only",
       head + "junk\r\n",
       {"line 2: 'junk' is no memory number (0 to 299), and the row has no other value"}},
      {"a value only in a column the list does not have",
       "Memory,Freq,Notes\n0,11778,x\n1,,note\n",
       {"line 3: no value in a column of the list"}},
      {"a quotation mark left open",
       head + "0,A,11778\r\n1,\"Open,11778\r\n2,B,11779\r\n3,C,11780",
       {"line 3: a quoted field is not closed: from line 3 to the end of the file (3 lines)"}},
      {"a NUL byte in a cell or the description",
       "# description: a\0b\nFreq,Name,TSID\n11778,A\0,1\n11779,B,1\0\n"s,
       {"line 1, description: a NUL byte cannot be stored in the list file",
        "line 3, Name: a NUL byte cannot be stored in the list file",
        "line 4, TSID: a NUL byte cannot be stored in the list file"}},
      {"a cell too long to be a value",
       "Freq,Name\n11778," + std::string(kCsvMaxCellBytes + 1, 'n') + "\n",
       {"line 2, Name: more than 1024 bytes in one cell"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CsvImport import = importCsv(c.bytes);
    ASSERT_TRUE(import.readable()) << import.refused.english();
    EXPECT_EQ(rejectedOf(import), c.rejected);
    // Each report here stands for one refusal, the description's included, and there are too few
    // to reach the limit on details, so both counts agree.
    EXPECT_EQ(import.rejectedRows, static_cast<int>(c.rejected.size()));
  }
}

TEST(ImportCsv, BytesThatAreNotUtf8AreToldAndTheReadingCanBeChosen) {
  const std::string bytes = "Freq,Name\n11778,Caf\xc3\xa9\n11779,Caf\xe9\n";
  const CsvImport detected = importCsv(bytes);
  EXPECT_TRUE(detected.latin1);
  EXPECT_EQ(detected.encodingNote.english(), "read as Latin-1: line 3 holds the byte 0xE9, which is not UTF-8");
  EXPECT_EQ(detected.table.text(0, ColName), "Caf\xc3\xa9");
  EXPECT_EQ(detected.entries, 2);

  const CsvImport utf8 = importCsv(bytes, CsvEncoding::Utf8);
  EXPECT_FALSE(utf8.latin1);
  EXPECT_TRUE(utf8.encodingNote.empty());
  EXPECT_EQ(utf8.table.text(0, ColName), "Caf\xe9");
  EXPECT_EQ(rejectedOf(utf8), (std::vector<std::string>{"line 3, Name: the byte 0xE9 is not UTF-8"}));

  EXPECT_TRUE(importCsv("Freq,Name\n11778,Caf\xc3\xa9\n").encodingNote.empty());
  EXPECT_EQ(importCsv("Freq,Name\r\n\r11778,\"a\nb\"\r\n1,\x80\n").encodingNote.english(),
            "read as Latin-1: line 5 holds the byte 0x80, which is not UTF-8");
}

TEST(ImportCsv, KeepsWhatTheListCanHoldAndCountsTheRest) {
  std::string numbered = kHeader, unnumbered = kHeader, bad = kHeader;
  for (int i = 0; i < 1000; ++i) {
    numbered += std::to_string(i % 300) + ",N" + std::to_string(i) +
                  ",11778,99999,V,3/4,1,1,19.2,E,No,On,0,DVB\r\n";
    unnumbered += ",U" + std::to_string(i) + ",11778\r\n";
    bad += ",B,500\r\n";
  }
  const CsvImport n = importCsv(numbered);
  EXPECT_EQ(n.entries, kEntryCount);
  EXPECT_EQ(n.table.text(299, ColName), "N299");  // the first row of each memory wins
  // Of 1000 rows 300 are kept and 700 refused. Details are held for the first 100, so 600 are only
  // counted. The 300 changed symbol rates follow the same limit: 100 with details and 200 counted.
  EXPECT_EQ(n.rejectedRows, 700);
  ASSERT_EQ(n.rejected.size(), static_cast<std::size_t>(kCsvDetailRows));
  EXPECT_EQ(describeProblem(n.rejected[0]), "line 302, Memory: memory 0 is already on line 2");
  EXPECT_EQ(n.moreRejectedRows, 600);
  EXPECT_EQ(n.changedValues, 300);  // SR 99999 in each entry kept
  EXPECT_EQ(n.changed.size(), static_cast<std::size_t>(kCsvDetailRows));
  EXPECT_EQ(n.moreChangedRows, 200);

  const CsvImport u = importCsv(unnumbered);
  EXPECT_EQ(u.entries, kEntryCount);
  EXPECT_EQ(u.table.text(299, ColName), "U299");
  EXPECT_EQ(u.rejectedRows, 700);
  EXPECT_EQ(describeProblem(u.rejected[0]), "line 302, Memory: no free memory left");

  const CsvImport b = importCsv(bad);
  EXPECT_EQ(b.entries, 0);
  EXPECT_EQ(b.rejectedRows, 1000);
  EXPECT_EQ(b.rejected.size(), static_cast<std::size_t>(kCsvDetailRows));
  EXPECT_EQ(b.moreRejectedRows, 900);
  EXPECT_EQ(moreRowsText(b.moreRejectedRows), "and 900 more rows");
  EXPECT_EQ(moreRowsText(1), "and 1 more row");

  // Numbered rows take their memories first; the unnumbered fill the rest in
  // file order, and those that find none are reported in line order.
  std::string mixed = std::string(kHeader) + ",First,11778\r\n";
  for (int m = 0; m < kEntryCount; ++m) mixed += std::to_string(m) + ",M,11778\r\n";
  const CsvImport x = importCsv(mixed);
  EXPECT_EQ(x.entries, kEntryCount);
  EXPECT_EQ(rejectedOf(x), (std::vector<std::string>{"line 2, Memory: no free memory left"}));
}

TEST(ImportCsv, ValuesTakenAsTheEditorStoresThemAreReported) {
  const CsvImport import =
      importCsv(std::string(kHeader) +
                "0,A name of twenty chars,11778,45000,v,3/4,70000,1,250,e,6,on,25,DVB\r\n"
                "1,Plain,12000,27500,H,,1,1,5,W,No,LNB,0,DVB\r\n");
  // Changed values do not make an import unclean: the nine reports below leave both rows accepted.
  ASSERT_TRUE(import.clean());
  EXPECT_EQ(import.entries, 2);
  std::vector<std::string> changed;
  for (const CsvProblem& p : import.changed) changed.push_back(describeProblem(p));
  EXPECT_EQ(changed,
            (std::vector<std::string>{
                "line 2, Name: longer than 16 characters, cut to 'A name of twenty'",
                "line 2, SR: symbol rate 45000 is above 30000",
                "line 2, H/V: 'v' is no polarisation (V, H, R, L, V21, H21, R21, L21)",
                "line 2, TSID: TSID 70000 is above 65536",
                "line 2, Pos: position '250' is above 200.0", "line 2, E/W: 'e' is neither E nor W",
                "line 2, DiSEqC: '6' is no DiSEqC input (No, 1 to 4)",
                "line 2, 22KHz: 'on' is not LNB, Off or On",
                "line 2, LNB Type: '25' is no LNB type (0 to 19)"}));
  // Not every bad value is replaced in the same way. The name is cut to 16 characters and the
  // symbol rate lowered to its limit of 30000, but a TSID or position out of range becomes 0, and
  // an unknown code falls back to that column's default.
  EXPECT_EQ(cellsOf(import.table, 0), (Cells{"A name of twenty", "11778", "30000", "V", "3/4", "0",
                                             "1", "0.0", "W", "No", "LNB", "-1", "DVB"}));
  EXPECT_EQ(import.table.text(1, ColPos), "5.0");  // a spreadsheet's 5 is no change
}

// A column the file lacks is one line, however many rows, and no change: a
// paste of such rows applies without a question. A column that is there but
// empty in a row is that row's change.
TEST(ImportCsv, AMissingColumnIsOneLineAndNoChange) {
  std::string rows;
  for (int m = 0; m < 300; ++m) rows += std::to_string(m) + ",Mux,11778,27500,V,3/4,19.2,E\r\n";
  const std::string missing = "Memory,Name,Freq,SR,H/V,FEC,Pos,E/W\r\n";
  // Only TSID and ONID get a line. DiSEqC, 22KHz, LNB Type and System are missing as well and take
  // their defaults silently.
  const std::vector<std::string> lines = {"no TSID column: stored as 0 in every row",
                                          "no ONID column: stored as 0 in every row"};
  // Both ways in, file and paste, must treat missing columns alike.
  for (const CsvImport& import :
       {importCsv(missing + rows), importPastedRows(missing + rows, CsvEncoding::Utf8)}) {
    EXPECT_EQ(import.entries, kEntryCount);
    EXPECT_EQ(englishOf(import.missingColumns), lines);
    EXPECT_EQ(import.changedValues, 0);
    EXPECT_TRUE(import.changed.empty()) << describeProblem(import.changed[0]);
    EXPECT_EQ(import.table.text(299, ColTSID), "0");
  }
  ChannelTable empty;
  // The header and the first row, its line end included, are enough to see whether the paste would
  // raise a question.
  const PasteEdit paste = pasteEntries(empty, missing + rows.substr(0, rows.find('\n') + 1), 0,
                                       CsvEncoding::Utf8);
  EXPECT_TRUE(paste.clean());
  EXPECT_EQ(englishOf(paste.rows.missingColumns), lines);

  const CsvImport present =
      importCsv("Memory,Name,Freq,SR,TSID,ONID,E/W\r\n0,A,11778,27500,,1,E\r\n1,B,11779,27500,7,1,E\r\n");
  // H/V, FEC and Pos are absent from this header too, yet they bring no line. The empty TSID cell
  // in the first row counts as a changed value because its column is there.
  EXPECT_TRUE(present.missingColumns.empty());
  ASSERT_EQ(present.changed.size(), 1u);
  EXPECT_EQ(describeProblem(present.changed[0]), "line 2, TSID: empty, stored as '0'");
}

TEST(ImportCsv, AcceptReplacesTheWholeTable) {
  ChannelTable table;
  setMemory(table, 6, kRow);
  table.setDescription("old");
  // The file names only memory 2. Memory 6 must be empty afterwards, which shows that accepting
  // does not merge the new rows into the old list.
  const CsvImport import = importCsv("# description: new\nMemory,Freq\n2,12000\n");
  acceptCsvImport(import, table);
  EXPECT_EQ(table.description(), "new");
  EXPECT_FALSE(table.memoryInUse(6));
  EXPECT_EQ(table.text(2, ColFreq), "12000");
}

}  // namespace
}  // namespace quilltest
