/*
 * Checks the way from a table row to the form's fields and back: fieldsFromMemory turns cells into
 * texts and choice indexes, and commitToMemory limits them and writes the row. Most commit tests
 * compare the whole row, so a change in a cell that should have stayed also fails. The frequency
 * decides the outcome: when it is refused, the row gets fixed texts and the commit returns false.
 */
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
  // The row after a refused frequency. It is not empty throughout: the last four cells get fixed
  // texts.
  const Cells cleared = {"", "", "", "", "", "", "", "", "", "2", "On", "6", "DSS"};
  // The member pointer picks the one text to change; expect lists only the cells that then differ
  // from the sample row.
  struct Case {
    std::string EntryFields::*field;
    std::string text;
    std::vector<std::pair<int, std::string>> expect;  // changed cells, or all of cleared
    bool clears;
  };
  using F = EntryFields;
  // Limits act differently by field. A frequency below 800 clears the row, and a huge one ends at
  // the largest 32-bit integer. A tsid or onid above 65536 becomes 0, while an sr above 30000 is
  // pulled back to 30000. A position above 200 becomes 0.0. Negative numbers pass in tsid, sr and
  // pos. 19.25 lies halfway between two one-decimal texts and ends as 19.2. Names are cut to 16
  // characters.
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
    setMemory(table, 3, kSample);
    EntryFields fields = fieldsFromMemory(table, 3);
    // Set in every case, so the check below also shows that the description is stored when the row
    // is cleared.
    fields.description = "Sat list";
    fields.*c.field = c.text;
    EXPECT_EQ(commitToMemory(table, 3, fields), !c.clears);
    EXPECT_EQ(table.description(), "Sat list");
    // Starts from the complete expected row, then overlays the few cells this case changes.
    Cells want = c.clears ? cleared : kSample;
    for (const auto& [col, text] : c.expect) want[col] = text;
    EXPECT_EQ(cellsOf(table, 3), want);
  }
}

// Entries made of texts the program writes come back unchanged.
TEST(CommitFields, KeepsProgramWrittenEntries) {
  // These entries must already have the form a commit writes, since it rewrites numbers: "200"
  // would come back as "200.0".
  for (const Cells& entry : kProgramWrittenEntries) {
    SCOPED_TRACE(entry[0]);
    ChannelTable table;
    setMemory(table, 6, entry);
    EXPECT_TRUE(commitToMemory(table, 6, fieldsFromMemory(table, 6)));
    EXPECT_EQ(cellsOf(table, 6), entry);
  }
}

// What each choice shows for a cell: the last word of its list that the cell
// contains, or the default when none; fields not named stay as before.
TEST(FieldsFromRow, ChoicesFromCells) {
  // Supplies the choices that a cell leaves undecided. Polarisation is 6 here so that a kept value
  // can be told from one found in the cell.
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
  // The word lists are searched to the end and the last match wins: "V21" contains V but gives 4,
  // and "12" contains 1 and 2 but gives 2. The LNB type is read as a number instead: 19 is
  // accepted, 20 and -1 give -1, and text without a number gives 0.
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
    table.setText(4, c.col, c.cell);
    EXPECT_EQ(fieldsFromMemory(table, 4, before).*c.choice, c.want);
  }

  // The texts, unlike the choices, are taken over unchanged, including a leading space and a byte
  // above 0x7F.
  ChannelTable table;
  table.setDescription(
      "D\xfc"
      "sseldorf");
  setMemory(table, 4, {"N", " 11000", "1", "", "", "2", "3", "1.0", "", "", "", "", "x"});
  const EntryFields f = fieldsFromMemory(table, 4);
  EXPECT_EQ(f.description,
            "D\xfc"
            "sseldorf");
  EXPECT_EQ(f.freq, " 11000");  // texts as they stand
  EXPECT_EQ(f.tsid, "2");
  EXPECT_EQ(f.onid, "3");
  EXPECT_FALSE(f.east);  // empty E/W
  EXPECT_FALSE(f.dss);   // neither DVB nor DSS
}

// Only the frequency is filled in, because without it the commit would clear the row. The defaults
// written here differ from those of a cleared row: "No", "LNB", "0" and "DVB" against "2", "On",
// "6" and "DSS".
TEST(CommitFields, EmptyChoiceCellsCommitTheirDefaults) {
  ChannelTable table;
  setMemory(table, 2, {"", "11000", "", "", "", "", "", "", "", "", "", "", ""});
  EXPECT_TRUE(commitToMemory(table, 2, fieldsFromMemory(table, 2)));
  EXPECT_EQ(cellsOf(table, 2),
            (Cells{"", "11000", "0", "V", "1/2", "0", "0", "0.0", "W", "No", "LNB", "0", "DVB"}));
}

TEST(CommitFields, NothingSelectedInTheLists) {
  ChannelTable table;
  setMemory(table, 2, kSample);
  EntryFields f = fieldsFromMemory(table, 2);
  f.fec = -1;      // typed text: the cell keeps its rate
  f.lnbType = -1;  // typed text: no type
  f.tone = -1;     // no button: the LNB decides
  // The polarisation cell keeps its text too, so want changes only the LNB type and the tone.
  f.polarisation = -1;
  commitToMemory(table, 2, f);
  Cells want = kSample;
  want[ColLnbType] = "-1";
  want[Col22KHz] = "LNB";
  EXPECT_EQ(cellsOf(table, 2), want);
}

// Fields left at their initial values hold no usable frequency, so the commit returns false, yet
// the description is stored, cut from 250 characters to 199.
TEST(CommitFields, DescriptionIsKeptTo199CharactersEvenWhenTheEntryIsCleared) {
  ChannelTable table;
  EntryFields f;
  f.description = std::string(250, 'd');
  EXPECT_FALSE(commitToMemory(table, 0, f));
  EXPECT_EQ(table.description(), std::string(199, 'd'));
}

// The second commit meets a row that the first has already changed, so equal rows show that the
// result does not build on the earlier commit. The 17-character name loses its last dot once, not
// twice.
TEST(CommitFields, CommittingTwiceWritesTheSameRow) {
  ChannelTable table;
  setMemory(table, 0, kSample);
  EntryFields f = fieldsFromMemory(table, 0);
  f.freq = "12100";
  f.name = "Seventeen chars..";
  commitToMemory(table, 0, f);
  const Cells first = cellsOf(table, 0);
  commitToMemory(table, 0, f);
  EXPECT_EQ(cellsOf(table, 0), first);
  EXPECT_EQ(first[ColName], "Seventeen chars.");
}

}  // namespace
}  // namespace quilltest
