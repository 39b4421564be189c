#include "csv_list.h"

#include <gtest/gtest.h>

#include "entry_form.h"
#include "list_codes.h"
#include "list_reader.h"
#include "list_writer.h"
#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;
using Cells = std::vector<std::string>;

const char* const kHeader =
    "Memory,Name,Freq,SR,H/V,FEC,TSID,ONID,Pos,E/W,DiSEqC,22KHz,LNB Type,System\r\n";

TEST(ExportCsv, FormatExample) {
  ChannelTable table;
  ASSERT_TRUE(loadList(fixturePath("format_example.lst"), table).opened);
  EXPECT_EQ(exportCsv(table), std::string("# description: Sample list\r\n") + kHeader +
                                  "0,Sample A,11778,27500,V,3/4,1051,1,19.2,E,2,On,0,DVB\r\n"
                                  "1,Sample B,12515,22000,H21,5/6,7,318,5.0,W,No,Off,3,DSS\r\n");
}

TEST(ExportCsv, QuotesLatin1AndFormulaGuard) {
  ChannelTable table;
  table.setDescription("Caf\xe9, \"best\"");
  setRow(table, 1, {"=SUM(A1)", "11778"});
  setRow(table, 2, {"a,b;c", "11778"});
  setRow(table, 3, {" x", "11778"});
  setRow(table, 4, {"\xff", "11778"});
  const std::string csv = exportCsv(table);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "\"# description: Caf\xc3\xa9, \"\"best\"\"\"");
  EXPECT_NE(csv.find("\r\n0,'=SUM(A1),11778,"), std::string::npos);
  EXPECT_NE(csv.find("\r\n1,\"a,b;c\",11778,"), std::string::npos);
  EXPECT_NE(csv.find("\r\n2,\" x\",11778,"), std::string::npos);
  EXPECT_NE(csv.find("\r\n3,\xc3\xbf,11778,"), std::string::npos);
}

// The list as the editor writes it after each entry went through the dialog.
std::string editorList(const std::string& bytes) {
  ChannelTable table;
  loadListFromBytes(bytes, table);
  for (int row = 1; row <= kEntryCount; ++row)
    if (table.entryInUse(row)) commitFields(table, row, fieldsFromRow(table, row));
  const std::string written = serializeList(table);
  loadListFromBytes(written, table);
  return serializeList(table);
}

std::string throughCsv(const std::string& list, CsvImport* seen = nullptr) {
  ChannelTable table;
  loadListFromBytes(list, table);
  const CsvImport import = importCsv(exportCsv(table));
  EXPECT_TRUE(import.clean()) << (import.rejected.empty() ? import.refused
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
    const std::string list = editorList(readFile(fixturePath(name)));
    EXPECT_EQ(throughCsv(list), list);
  }
  for (const char* name : {"format_example.lst", "header_only.lst"}) {
    const std::string file = readFile(fixturePath(name));
    EXPECT_EQ(throughCsv(file), file) << name;
  }
}

TEST(CsvRoundTrip, FullListOfEveryCode) {
  ChannelTable table;
  table.setDescription("All, \xe9very code");
  const char* names[] = {"=1+1", "'quoted", "-minus", "a;b,c", " lead", "\xe9\xff\x01", "+", "@x"};
  for (int row = 1; row <= kEntryCount; ++row) {
    const int i = row - 1;
    setRow(table, row,
           {names[i % 8], std::to_string(800 + i * 97), std::to_string(i * 101 % 30001),
            kPolarisationTexts[i % 8], kFecTexts[i % 6], std::to_string(i * 219 % 65537 - 1),
            std::to_string(i * 7), i % 3 ? "19.2" : "-12.5", i % 2 ? "E" : "W", kDiseqcTexts[i % 5],
            kToneTexts[i % 3], std::to_string(i % 20), kSystemTexts[i % 2]});
  }
  const std::string list = serializeList(table);
  ASSERT_EQ(editorList(list), list);
  CsvImport import;
  EXPECT_EQ(throughCsv(list, &import), list);
  EXPECT_EQ(import.entries, kEntryCount);
}

struct ImportCase {
  const char* what;
  std::string bytes;
  int entries;
  std::vector<std::string> rejected;  // describeProblem of each
  Cells row1;                         // expected cells of row 1, when given
  std::string description = "";
};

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
        "line 8: a quoted field is not closed"},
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
    ASSERT_TRUE(import.readable()) << import.refused;
    EXPECT_EQ(import.entries, c.entries);
    std::vector<std::string> rejected;
    for (const CsvProblem& p : import.rejected) rejected.push_back(describeProblem(p));
    EXPECT_EQ(rejected, c.rejected);
    if (!c.row1.empty()) {
      EXPECT_EQ(rowCells(import.table, 1), c.row1);
    }
    EXPECT_EQ(import.table.description(), c.description);
  }
}

TEST(ImportCsv, RefusedFiles) {
  const std::vector<std::pair<std::string, CsvEncoding>> files = {
      {"", CsvEncoding::Detect},
      {"\"VERSION\";2;\"Sample list\";;;;;;;;;\n", CsvEncoding::Detect},
      {"Name,SR\nA,1\n", CsvEncoding::Detect},
      {std::string("\xFF\xFEM\0e\0", 6), CsvEncoding::Detect},
      {"Freq,Name\n11778,Caf\xe9\n", CsvEncoding::Utf8},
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
  EXPECT_EQ(latin1.table.cell(ColName, 1), "Caf\xc3\xa9");
}

TEST(ImportCsv, ValuesTakenAsTheEditorStoresThemAreReported) {
  const CsvImport import =
      importCsv(std::string(kHeader) +
                "0,A name of twenty chars,11778,45000,v,3/4,70000,1,250,e,6,on,25,DVB\r\n"
                "1,Plain,12000,27500,H,,1,1,5,W,No,LNB,0,DVB\r\n");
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
  EXPECT_EQ(rowCells(import.table, 1), (Cells{"A name of twenty", "11778", "30000", "V", "3/4", "0",
                                              "1", "0.0", "W", "No", "LNB", "-1", "DVB"}));
  EXPECT_EQ(import.table.cell(ColPos, 2), "5.0");  // a spreadsheet's 5 is no change
}

TEST(ImportCsv, AcceptReplacesTheWholeTable) {
  ChannelTable table;
  setRow(table, 7, kRow);
  table.setDescription("old");
  const CsvImport import = importCsv("# description: new\nMemory,Freq\n2,12000\n");
  acceptCsvImport(import, table);
  EXPECT_EQ(table.description(), "new");
  EXPECT_FALSE(table.entryInUse(7));
  EXPECT_EQ(table.cell(ColFreq, 3), "12000");
}

}  // namespace
}  // namespace quilltest
