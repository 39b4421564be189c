/*
 * Exercises the edits on a channel table: moving, sorting, setting a field, deleting, copying,
 * pasting and finding. An edit reads a const table and a selection and returns a new table, the
 * new selection and whether something changed; the given table stays as it was until applyListEdit
 * writes the result into it. Most tests build tables from a string with lettered and read them
 * back with letters, so that an order of memories can be compared as text. The last test follows
 * an edit through applying and saving, where gaps close.
 */
#include "list_edits.h"

#include <gtest/gtest.h>

#include "list_writer.h"
#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;

// A table whose entries are named by one letter each, from memory 0; a '.'
// is an empty memory.
ChannelTable lettered(const std::string& letters) {
  // Entries get the same 13 valid column texts apart from the name, so a move shows only in the
  // order of the letters. A skipped memory is never written and so counts as not in use.
  ChannelTable table;
  for (std::size_t m = 0; m < letters.size(); ++m)
    if (letters[m] != '.')
      setMemory(table, static_cast<int>(m),
                {std::string(1, letters[m]), "11000", "27500", "V", "3/4", "1", "1", "19.2", "E", "2",
                 "On", "0", "DVB"});
  return table;
}

// Reads a table back into the notation of lettered. Gaps between entries show as '.', while empty
// memories after the last entry are dropped: "A.B" comes back as it was, "AB." as "AB".
std::string letters(const ChannelTable& table) {
  std::string out;
  int end = 0;  // after the last memory in use
  for (int m = 0; m < kEntryCount; ++m)
    if (table.memoryInUse(m)) end = m + 1;
  for (int m = 0; m < end; ++m)
    out += table.memoryInUse(m) ? table.text(m, ColName) : ".";
  return out;
}

struct MoveCase {
  const char* what;
  const char* before;
  Selection selection;
  // A plain function pointer, so moveUp and moveDown fit directly. Moves that need a destination
  // go through the small wrappers below, which fix it.
  ListEdit (*move)(const ChannelTable&, const Selection&);
  const char* after;
  Selection selected;
};

// The memory number is the place in the result: with 0 and 4 selected in ABCDEF, taking out A and
// E leaves BCDF, and putting them in at 2 gives BCAEDF. A number past the end, such as 99, puts
// the entry behind the last one.
ListEdit toMemory2(const ChannelTable& t, const Selection& s) { return moveToMemory(t, s, 2); }
ListEdit toMemory99(const ChannelTable& t, const Selection& s) { return moveToMemory(t, s, 99); }
// A gap is counted in the table before the move, and gap n lies before memory n. Moving 0 and 1 to
// gap 4 puts A and B between D and E; as two entries left from in front, they land at 4 - 2 = 2.
// Gaps run to 300, one more than the last memory, so that there is one behind it.
ListEdit toGap4(const ChannelTable& t, const Selection& s) { return moveToGap(t, s, 4); }
ListEdit toGap0(const ChannelTable& t, const Selection& s) { return moveToGap(t, s, 0); }
ListEdit toGapEnd(const ChannelTable& t, const Selection& s) { return moveToGap(t, s, 300); }

// When one selected entry cannot move, none does: "up at the top" leaves the entry in memory 3
// alone too, which keeps the distances within the selection. An empty memory is a neighbour like
// an entry, so B in "AB.C" moves down by changing places with the gap.
TEST(ListEdits, MovesTakeTheSelectionAlong) {
  const std::vector<MoveCase> cases = {
      {"up one", "ABCDE", {2}, moveUp, "ACBDE", {1}},
      {"up, two apart", "ABCDE", {2, 4}, moveUp, "ACBED", {1, 3}},
      {"up, a block", "ABCDE", {2, 3}, moveUp, "ACDBE", {1, 2}},
      {"up at the top", "ABCDE", {0, 3}, moveUp, "ABCDE", {0, 3}},
      {"down one", "ABCDE", {1}, moveDown, "ACBDE", {2}},
      {"down, a block", "ABCDE", {0, 1}, moveDown, "CABDE", {1, 2}},
      {"down at the last entry", "ABCDE", {4}, moveDown, "ABCDE", {4}},
      {"down past a gap", "AB.C", {1}, moveDown, "A.BC", {2}},
      {"to memory 2", "ABCDEF", {0, 4}, toMemory2, "BCAEDF", {2, 3}},
      {"to a memory past the end", "ABCDE", {1}, toMemory99, "ACDEB", {4}},
      {"to the gap before memory 4", "ABCDEF", {0, 1}, toGap4, "CDABEF", {2, 3}},
      {"to the first gap", "ABCDEF", {3, 5}, toGap0, "DFABCE", {0, 1}},
      {"to the last gap", "ABCDEF", {0}, toGapEnd, "BCDEFA", {5}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ChannelTable table = lettered(c.before);
    const ListEdit edit = c.move(table, c.selection);
    EXPECT_EQ(letters(edit.table), c.after);
    EXPECT_EQ(edit.selection, c.selected);
    // Derived from the letters, so a move that leads nowhere must report no change. The
    // std::string makes this a comparison of text, not of two pointers.
    EXPECT_EQ(edit.changed, std::string(c.before) != c.after);
    EXPECT_EQ(letters(table), c.before);  // the given table is left as it was
  }
}

// Ties keep their memory order in both directions: b and c share 12000 and stay "bc" when Freq is
// sorted descending. Names ignore case. Polarisation and system do not sort by alphabet: V comes
// before H, and DVB before DSS. Positions sort from west to east, 30.0 W first and 19.2 E last,
// and DiSEqC "No" comes before 1.
TEST(ListEdits, SortsStablyByEachColumn) {
  ChannelTable table;
  const std::vector<std::vector<std::string>> entries = {
      {"b", "12000", "27500", "H", "3/4", "1", "1", "19.2", "E", "2", "On", "0", "DSS"},
      {"A", "11000", "22000", "V21", "3/4", "1", "1", "30.0", "W", "No", "On", "0", "DVB"},
      {"c", "12000", "27500", "V", "3/4", "1", "1", "5.0", "E", "4", "On", "0", "DVB"},
      {"a", "10700", "30000", "V", "3/4", "1", "1", "0.8", "W", "1", "On", "0", "DSS"},
  };
  for (int i = 0; i < 4; ++i) setMemory(table, i, entries[i]);
  struct Case {
    SortKey key;
    bool descending;
    const char* order;
  };
  const std::vector<Case> cases = {
      {SortKey::Name, false, "Aabc"},      {SortKey::Name, true, "cbAa"},
      {SortKey::Freq, false, "aAbc"},      {SortKey::Freq, true, "bcAa"},
      {SortKey::SR, false, "Abca"},        {SortKey::Polarisation, false, "cabA"},
      {SortKey::Position, false, "Aacb"},  {SortKey::Position, true, "bcaA"},
      {SortKey::DiSEqC, false, "Aabc"},    {SortKey::System, false, "Acba"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    // An empty selection means the whole table.
    const ListEdit edit = sortEntries(table, {}, c.key, c.descending);
    std::string names;
    for (int m = 0; m < 4; ++m) names += edit.table.text(m, ColName);
    EXPECT_EQ(names, c.order);
    EXPECT_FALSE(edit.table.memoryInUse(4));
  }
  // With several selected, only they are sorted, among their own memories.
  const ListEdit some = sortEntries(table, {1, 3}, SortKey::Freq, false);
  // Memories 1 and 3 hold A at 11000 and a at 10700. Those two change places, while b and c stay
  // in 0 and 2.
  std::string names;
  for (int m = 0; m < 4; ++m) names += some.table.text(m, ColName);
  EXPECT_EQ(names, "bacA");
  EXPECT_EQ(some.selection, (Selection{1, 3}));
}

TEST(ListEdits, SortLeavesMemoriesNotInUseWhereTheyAre) {
  // Names are sorted over memories 0, 2 and 3 only; memory 1 stays empty.
  const ListEdit edit = sortEntries(lettered("C.BA"), {}, SortKey::Name, false);
  EXPECT_EQ(letters(edit.table), "A.BC");
}

TEST(ListEdits, SetFieldWritesOneFieldByTheDialogsRules) {
  ChannelTable table;
  // Memory 0 is regular. Memory 1 holds texts that break the rules, to show that setting one field
  // does not tidy its neighbours. Memory 2 has no frequency, so it is not in use and must be
  // passed over although it is selected.
  setMemory(table, 0, {"A", "11778", "27500", "V", "3/4", "1", "1", "19.2", "E", "2", "On", "0", "DVB"});
  setMemory(table, 1, {"odd", "0799", "x", "q", "", "70000", "1", "bad", "?", "", "", "", ""});
  setMemory(table, 2, {"not in use", "", "1"});
  struct Case {
    EntryField field;
    FieldValue value;
    std::vector<std::pair<int, std::string>> cells;  // column, text, in memories 0 and 1
  };
  // A chosen value is an index into the field's choices: 0 is "Off" for 22KHz, 5 is "7/8" for FEC.
  // A position writes two columns, Pos and E/W. Limits differ by field: a symbol rate of 45000 is
  // lowered to 30000, but a position of 250 becomes 0.0.
  const std::vector<Case> cases = {
      {EntryField::DiSEqC, FieldValue::chosen(3), {{ColDiSEqC, "3"}}},
      {EntryField::Tone22kHz, FieldValue::chosen(0), {{Col22KHz, "Off"}}},
      {EntryField::LnbType, FieldValue::chosen(19), {{ColLnbType, "19"}}},
      {EntryField::System, FieldValue::chosen(1), {{ColSystem, "DSS"}}},
      {EntryField::Position, FieldValue::typed("-12.54", false), {{ColPos, "-12.5"}, {ColEW, "W"}}},
      {EntryField::Position, FieldValue::typed("250"), {{ColPos, "0.0"}, {ColEW, "E"}}},
      {EntryField::SymbolRate, FieldValue::typed("45000"), {{ColSR, "30000"}}},
      {EntryField::Fec, FieldValue::chosen(5), {{ColFEC, "7/8"}}},
      {EntryField::Polarisation, FieldValue::chosen(7), {{ColHV, "L21"}}},
  };
  for (const Case& c : cases) {
    const ListEdit edit = setField(table, {0, 1, 2}, c.field, c.value);
    for (int m : {0, 1}) {
      // Starts from the cells before the edit and replaces just the listed ones, so a write to
      // another column fails the comparison.
      std::vector<std::string> expected = cellsOf(table, m);
      for (const auto& [col, text] : c.cells) expected[col] = text;
      EXPECT_EQ(cellsOf(edit.table, m), expected) << static_cast<int>(c.field) << " memory " << m;
    }
    EXPECT_EQ(cellsOf(edit.table, 2), cellsOf(table, 2));
    EXPECT_TRUE(edit.changed);
  }
}

// changed tells whether the rules altered the value, not whether the text differs: " 027500 " and
// "13" are stored in another form and report false, while 19.25 loses a digit and reports true. A
// refused text gives an empty stored text and no change. 99999999999 does not fit 32 bits and
// still has to end at the upper limit.
TEST(ListEdits, TypedValuesAreRefusedUnlessPlainNumbersAndTellWhatTheRulesChange) {
  struct Case {
    EntryField field;
    const char* typed;
    bool number;
    const char* stored;
    bool changed;
  } cases[] = {
      {EntryField::SymbolRate, "27500", true, "27500", false},
      {EntryField::SymbolRate, " 027500 ", true, "27500", false},
      {EntryField::SymbolRate, "45000", true, "30000", true},
      {EntryField::SymbolRate, "99999999999", true, "30000", true},
      {EntryField::SymbolRate, "abc", false, "", false},
      {EntryField::SymbolRate, "27500x", false, "", false},
      {EntryField::SymbolRate, "2.5", false, "", false},
      {EntryField::SymbolRate, "", false, "", false},
      {EntryField::Position, "19.2", true, "19.2", false},
      {EntryField::Position, "13", true, "13.0", false},
      {EntryField::Position, "-5.50", true, "-5.5", false},
      {EntryField::Position, "19.25", true, "19.2", true},
      {EntryField::Position, "250", true, "0.0", true},
      {EntryField::Position, "abc", false, "", false},
      {EntryField::Position, "19,2", false, "", false},
      {EntryField::Position, "1e2", false, "", false},
      {EntryField::Position, "-", false, "", false},
      {EntryField::DiSEqC, "1", false, "", false},  // a chosen field has no typed value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const TypedValue value = typedValue(c.field, c.typed);
    EXPECT_EQ(value.number, c.number);
    EXPECT_EQ(value.stored, c.stored);
    EXPECT_EQ(value.changed, c.changed);
  }
  // What is refused is not written as 0 either.
  const ChannelTable table = lettered("ABC");
  for (EntryField field : {EntryField::Position, EntryField::SymbolRate}) {
    const ListEdit edit = setField(table, {0, 1, 2}, field, FieldValue::typed("abc"));
    // A refusal has to leave the table alone in content as well as in the flag, hence the
    // comparison of the serialized lists.
    EXPECT_FALSE(edit.changed);
    EXPECT_EQ(serializeList(edit.table), serializeList(table));
  }
  // Only memories 0 and 2 count; 1 is the gap and 5 lies behind the last entry.
  EXPECT_EQ(selectedInUse(lettered("A.C"), {0, 1, 2, 5}), 2);
}

// The result is the memory whose entry would be lost, or -1 for none. With memory 299 free nothing
// is lost wherever the insert goes, and 300 is no memory to insert at.
TEST(ListEdits, AnInsertPushesOutTheLastMemoryOnlyWhenItIsInUse) {
  const ChannelTable full = lettered(std::string(kEntryCount, 'A'));
  const ChannelTable lastFree = lettered(std::string(kEntryCount - 1, 'A'));
  EXPECT_EQ(insertPushesOut(full, 0), 299);
  EXPECT_EQ(insertPushesOut(full, 299), 299);
  EXPECT_EQ(insertPushesOut(lastFree, 0), -1);
  EXPECT_EQ(insertPushesOut(lettered("A"), 0), -1);
  EXPECT_EQ(insertPushesOut(full, 300), -1);
}

TEST(ListEdits, DeleteClosesUpAsTheSingleDeleteDoes) {
  // The memory numbers are those before the edit: B and D go although C and E move up. The
  // selection ends on the memory of the first deletion, which now holds C.
  const ListEdit edit = deleteEntries(lettered("ABCDE"), {1, 3});
  EXPECT_EQ(letters(edit.table), "ACE");
  EXPECT_EQ(edit.selection, (Selection{1}));
  ChannelTable full;
  for (int m = 0; m < kEntryCount; ++m) setMemory(full, m, {"x", "11000"});
  // Given high to low, across both ends. Removing memory 0 moves the last entry to 298, so both
  // numbers must be taken from the table before the edit; then 298 entries stay and 298 and 299
  // are free.
  const ListEdit last = deleteEntries(full, {299, 0});
  EXPECT_EQ(last.table.entriesInUseCount(), kEntryCount - 2);
  EXPECT_FALSE(last.table.memoryInUse(298));
  EXPECT_FALSE(last.table.memoryInUse(299));
}

TEST(ListEdits, CopyGivesTheExportsHeaderAndTabs) {
  ChannelTable table;
  setMemory(table, 0, {"A", "11778", "27500", "V", "3/4", "1", "1", "19.2", "E", "2", "On", "0", "DVB"});
  setMemory(table, 2, {"B", "12000", "22000", "H", "1/2", "1", "1", "-5.0", "W", "No", "Off", "1", "DSS"});
  // The rows come out in memory order whatever the order of the selection, and the empty memory 1
  // gives none. FEC is written as the formula ="3/4", with its quotes doubled inside a quoted
  // field, so that a spreadsheet does not turn it into a date.
  EXPECT_EQ(copyEntries(table, {2, 0, 1}),
            "Memory\tName\tFreq\tSR\tH/V\tFEC\tTSID\tONID\tPos\tE/W\tDiSEqC\t22KHz\tLNB Type\tSystem\r\n"
            "0\tA\t11778\t27500\tV\t\"=\"\"3/4\"\"\"\t1\t1\t19.2\tE\t2\tOn\t0\tDVB\r\n"
            "2\tB\t12000\t22000\tH\t\"=\"\"1/2\"\"\"\t1\t1\t-5.0\tW\tNo\tOff\t1\tDSS\r\n");
}

TEST(ListEdits, PasteReadsWithOrWithoutHeaderAndInsertsInTextOrder) {
  // A row as a spreadsheet returns it: FEC 3/4 has become the date 03/04/26 and the position has
  // lost its decimal. Only the date counts as a changed value, so this row adds one to changed.
  const std::string row = "Z\t11000\t27500\tV\t03/04/26\t1\t1\t19\tE\t2\tOn\t0\tDVB\r\n";
  struct Case {
    const char* what;
    std::string text;
    const char* after;
    int changed;
  };
  const std::vector<Case> cases = {
      {"our own copy", copyEntries(lettered("XY"), {0, 1}), "ABXYCD", 0},
      {"the memory numbers of a copy are not read",
       copyEntries(lettered("...XY"), {3, 4}), "ABXYCD", 0},
      {"grid order without a header", row, "ABZCD", 1},
      {"memory and grid order without a header", "7\t" + row + "3\t" + row, "ABZZCD", 2},
      {"CSV with a header, columns in another order",
       "System,Freq,Name,SR,H/V,FEC,TSID,ONID,Pos,E/W,DiSEqC,22KHz,LNB Type\n"
       "DVB,11000,X,27500,V,3/4,1,1,19.2,E,2,On,0\nDVB,11000,Y,27500,V,3/4,1,1,19.2,E,2,On,0\n",
       "ABXYCD", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Pasting at memory 2 puts the rows between B and C, in the order of the text; leading memory
    // numbers such as 7 and 3 are dropped. With a header, columns are found by name.
    const PasteEdit paste = pasteEntries(lettered("ABCD"), c.text, 2);
    ASSERT_TRUE(paste.rows.readable()) << paste.rows.refused.english();
    EXPECT_EQ(letters(paste.edit.table), c.after);
    EXPECT_EQ(paste.rows.changedValues, c.changed);
    EXPECT_EQ(paste.clean(), c.changed == 0);
    EXPECT_EQ(paste.pushedOut, 0);
    EXPECT_EQ(paste.edit.selection.front(), 2);
  }
  const PasteEdit dated = pasteEntries(lettered("A"), row, 0);
  EXPECT_EQ(dated.edit.table.text(0, ColFEC), "3/4");
  EXPECT_EQ(dated.edit.table.text(0, ColPos), "19.0");
  // Asserted, because the next check reads element 0.
  ASSERT_EQ(dated.rows.changed.size(), 1u);
  EXPECT_EQ(describeProblem(dated.rows.changed[0]),
            "line 1, FEC: read as 3/4; a spreadsheet had made it a date");
}

TEST(ListEdits, PasteFillsGapsFirstAndReportsWhatFallsOff) {
  ChannelTable full;
  for (int m = 0; m < kEntryCount; ++m) setMemory(full, m, {"x" + std::to_string(m), "11000"});
  full.clearMemory(9);
  // R is rejected, so P and Q go in at 0 and 1. x0 to x8 move down by two and use up gap 9, the
  // entries from x10 on move by one, and x299 falls off, which leaves x298 in memory 299.
  const PasteEdit paste = pasteEntries(full, "Name,Freq\nP,11000\nQ,12000\nR,500\n", 0);
  EXPECT_EQ(paste.rows.rejectedRows, 1);
  EXPECT_EQ(paste.pushedOut, 1);  // two in, one gap: one out
  EXPECT_FALSE(paste.clean());
  EXPECT_EQ(paste.edit.table.text(0, ColName), "P");
  EXPECT_EQ(paste.edit.table.text(1, ColName), "Q");
  EXPECT_EQ(paste.edit.table.text(299, ColName), "x298");
  EXPECT_EQ(paste.edit.selection, (Selection{0, 1}));
  const PasteEdit nothing = pasteEntries(full, "", 3);
  EXPECT_FALSE(nothing.edit.changed);

  // A gap before the paste point gives way as well: nothing is lost while a
  // memory is free.
  const PasteEdit later = pasteEntries(full, "Name,Freq\nP,11000\n", 20);
  // x10 to x19 move up by one into gap 9, which frees memory 19 for P. That is why the selection
  // is 19 and not the paste point 20, and x20 to x299 stay where they were.
  EXPECT_EQ(later.pushedOut, 0);
  EXPECT_EQ(later.edit.table.text(9, ColName), "x10");
  EXPECT_EQ(later.edit.table.text(19, ColName), "P");
  EXPECT_EQ(later.edit.table.text(299, ColName), "x299");
  EXPECT_EQ(later.edit.selection, (Selection{19}));
}

TEST(ListEdits, FindMatchesNameAndFreqIgnoringCase) {
  ChannelTable table;
  setMemory(table, 0, {"Das Erste", "11836"});
  setMemory(table, 1, {"ZDF", "11953"});
  setMemory(table, 2, {"erste hilfe", ""});  // not in use
  setMemory(table, 4, {"Arte", "10743"});
  // The matches are memory numbers in ascending order. "erste hilfe" would match but has no
  // frequency and is skipped. A digit is looked for in Freq too, so "1" finds three entries, and
  // an empty text finds none rather than all.
  EXPECT_EQ(findEntries(table, "ERST"), (std::vector<int>{0}));
  EXPECT_EQ(findEntries(table, "TE"), (std::vector<int>{0, 4}));
  EXPECT_EQ(findEntries(table, "953"), (std::vector<int>{1}));
  EXPECT_EQ(findEntries(table, "1"), (std::vector<int>{0, 1, 4}));
  EXPECT_TRUE(findEntries(table, "").empty());
  EXPECT_TRUE(findEntries(table, "sky").empty());
}

TEST(ListEdits, ApplyAndCompactedSelectionFollowTheSave) {
  ChannelTable grid = lettered("A.B.C");
  int notified = 0;
  // Set after the table is filled, so only the writes of applyListEdit are counted.
  grid.setChangeListener([&](int) { ++notified; });
  // C changes places with the empty memory 3, so rows 3 and 4 are the ones that differ.
  const ListEdit edit = moveUp(grid, {4});
  applyListEdit(edit, grid);
  EXPECT_EQ(letters(grid), "A.BC");
  EXPECT_EQ(notified, 2 * kColumnCount);  // the cells of the two rows that differ
  // Asked before the save, while the gap at memory 1 is still there: A, B and C stand in 0, 2 and
  // 3, so C will be the third entry, memory 2. The save then closes the gap in the table itself.
  EXPECT_EQ(compactedSelection(grid, edit.selection), (Selection{2}));
  saveList(TempFolder().file("tuning.tmp"), grid);
  EXPECT_EQ(letters(grid), "ABC");
}

}  // namespace
}  // namespace quilltest
