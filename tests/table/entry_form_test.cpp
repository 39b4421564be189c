#include "entry_form.h"

#include <gtest/gtest.h>

#include "list_codes.h"
#include "sample_entries.h"
#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;
const Cells& kSample = kSampleEntry;

// One text field changed on a full entry, then the commit.
TEST(CommitFields, ClampsAndDefaults) {
  const Cells cleared = {"", "", "", "", "", "", "", "", "", "2", "On", "6", "DSS"};
  struct Case {
    std::string EntryFields::*field;
    std::string text;
    std::vector<std::pair<int, std::string>> expect;  // changed cells, or all of cleared
    bool clears;
  };
  using F = EntryFields;
  const std::vector<Case> cases = {
      {&F::freq, "799", {}, true},
      {&F::freq, "12a", {}, true},
      {&F::freq, "", {}, true},
      {&F::freq, "-12000", {}, true},
      {&F::freq, "800", {{ColFreq, "800"}}, false},
      {&F::freq, " 1200", {{ColFreq, "1200"}}, false},
      {&F::freq, " 12000", {{ColFreq, "12000"}}, false},
      {&F::freq, "99999999999", {{ColFreq, "2147483647"}}, false},
      {&F::tsid, "65536", {{ColTSID, "65536"}}, false},
      {&F::tsid, "65537", {{ColTSID, "0"}}, false},
      {&F::tsid, "-1", {{ColTSID, "-1"}}, false},
      {&F::tsid, "x", {{ColTSID, "0"}}, false},
      {&F::onid, "65537", {{ColONID, "0"}}, false},
      {&F::onid, "65536", {{ColONID, "65536"}}, false},
      {&F::sr, "30000", {{ColSR, "30000"}}, false},
      {&F::sr, "30001", {{ColSR, "30000"}}, false},
      {&F::sr, "99999", {{ColSR, "30000"}}, false},
      {&F::sr, "-5", {{ColSR, "-5"}}, false},
      {&F::sr, "", {{ColSR, "0"}}, false},
      {&F::pos, "200", {{ColPos, "200.0"}}, false},
      {&F::pos, "200.1", {{ColPos, "0.0"}}, false},
      {&F::pos, "-12.5", {{ColPos, "-12.5"}}, false},
      {&F::pos, "abc", {{ColPos, "0.0"}}, false},
      {&F::pos, " 1E2W", {{ColPos, "100.0"}}, false},
      {&F::pos, "-1e39", {{ColPos, "0.0"}}, false},  // beyond single precision
      {&F::pos, "19.25", {{ColPos, "19.2"}}, false},
      {&F::name, "A much longer channel name", {{ColName, "A much longer ch"}}, false},
      {&F::name, "Sixteen chars!!!", {{ColName, "Sixteen chars!!!"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    ChannelTable table;
    setRow(table, 4, kSample);
    EntryFields fields = fieldsFromRow(table, 4);
    fields.description = "Sat list";
    fields.*c.field = c.text;
    EXPECT_EQ(commitFields(table, 4, fields), !c.clears);
    EXPECT_EQ(table.description(), "Sat list");
    Cells want = c.clears ? cleared : kSample;
    for (const auto& [col, text] : c.expect) want[col] = text;
    EXPECT_EQ(rowCells(table, 4), want);
  }
}

// Entries made of texts the program writes come back unchanged.
TEST(CommitFields, KeepsProgramWrittenEntries) {
  for (const Cells& entry : kProgramWrittenEntries) {
    SCOPED_TRACE(entry[0]);
    ChannelTable table;
    setRow(table, 7, entry);
    EXPECT_TRUE(commitFields(table, 7, fieldsFromRow(table, 7)));
    EXPECT_EQ(rowCells(table, 7), entry);
  }
}

// What each choice shows for a cell: the last word of its list that the cell
// contains, or the default when none; fields not named stay as before.
TEST(FieldsFromRow, ChoicesFromCells) {
  EntryFields before;
  before.polarisation = 6;  // R21
  before.tone = 0;          // Off
  struct Case {
    int col;
    std::string cell;
    int EntryFields::*choice;
    int want;
  };
  using F = EntryFields;
  const std::vector<Case> cases = {
      {ColHV, "V21", &F::polarisation, 4},  // not V
      {ColHV, "L", &F::polarisation, 3},
      {ColHV, "HR", &F::polarisation, 2},
      {ColHV, "", &F::polarisation, 6},   // kept
      {ColHV, "v", &F::polarisation, 6},  // case counts
      {ColFEC, "", &F::fec, 0},
      {ColFEC, "7/8", &F::fec, 5},
      {ColFEC, "7/8 1/2", &F::fec, 5},  // the list's order, not the cell's
      {ColDiSEqC, "", &F::diseqc, 0},
      {ColDiSEqC, "No", &F::diseqc, 0},
      {ColDiSEqC, "3", &F::diseqc, 3},
      {ColDiSEqC, "12", &F::diseqc, 2},
      {ColDiSEqC, "7", &F::diseqc, 0},
      {Col22KHz, "On", &F::tone, 1},
      {Col22KHz, "Off", &F::tone, 0},
      {Col22KHz, "LNB", &F::tone, 2},
      {Col22KHz, "OnOff", &F::tone, 0},  // On, then Off, then LNB
      {Col22KHz, "", &F::tone, 0},       // kept
      {ColLnbType, "", &F::lnbType, 0},
      {ColLnbType, "abc", &F::lnbType, 0},
      {ColLnbType, " 12", &F::lnbType, 12},
      {ColLnbType, "19", &F::lnbType, 19},
      {ColLnbType, "20", &F::lnbType, -1},
      {ColLnbType, "-1", &F::lnbType, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.col) + " '" + c.cell + "'");
    ChannelTable table;
    table.setCell(c.col, 5, c.cell);
    EXPECT_EQ(fieldsFromRow(table, 5, before).*c.choice, c.want);
  }

  ChannelTable table;
  table.setDescription(
      "D\xfc"
      "sseldorf");
  setRow(table, 5, {"N", " 11000", "1", "", "", "2", "3", "1.0", "", "", "", "", "x"});
  const EntryFields f = fieldsFromRow(table, 5);
  EXPECT_EQ(f.description,
            "D\xfc"
            "sseldorf");
  EXPECT_EQ(f.freq, " 11000");  // texts as they stand
  EXPECT_EQ(f.tsid, "2");
  EXPECT_EQ(f.onid, "3");
  EXPECT_FALSE(f.east);  // empty E/W
  EXPECT_FALSE(f.dss);   // neither DVB nor DSS
}

TEST(CommitFields, EmptyChoiceCellsCommitTheirDefaults) {
  ChannelTable table;
  setRow(table, 3, {"", "11000", "", "", "", "", "", "", "", "", "", "", ""});
  EXPECT_TRUE(commitFields(table, 3, fieldsFromRow(table, 3)));
  EXPECT_EQ(rowCells(table, 3),
            (Cells{"", "11000", "0", "V", "1/2", "0", "0", "0.0", "W", "No", "LNB", "0", "DVB"}));
}

TEST(CommitFields, NothingSelectedInTheLists) {
  ChannelTable table;
  setRow(table, 3, kSample);
  EntryFields f = fieldsFromRow(table, 3);
  f.fec = -1;      // typed text: the cell keeps its rate
  f.lnbType = -1;  // typed text: no type
  f.tone = -1;     // no button: the LNB decides
  f.polarisation = -1;
  commitFields(table, 3, f);
  Cells want = kSample;
  want[ColLnbType] = "-1";
  want[Col22KHz] = "LNB";
  EXPECT_EQ(rowCells(table, 3), want);
}

TEST(CommitFields, DescriptionIsKeptTo199CharactersEvenWhenTheEntryIsCleared) {
  ChannelTable table;
  EntryFields f;
  f.description = std::string(250, 'd');
  EXPECT_FALSE(commitFields(table, 1, f));
  EXPECT_EQ(table.description(), std::string(199, 'd'));
}

TEST(CommitFields, CommittingTwiceWritesTheSameRow) {
  ChannelTable table;
  setRow(table, 1, kSample);
  EntryFields f = fieldsFromRow(table, 1);
  f.freq = "12100";
  f.name = "Seventeen chars..";
  commitFields(table, 1, f);
  const Cells first = rowCells(table, 1);
  commitFields(table, 1, f);
  EXPECT_EQ(rowCells(table, 1), first);
  EXPECT_EQ(first[ColName], "Seventeen chars.");
}

}  // namespace
}  // namespace quilltest
