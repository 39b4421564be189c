// Adding transponders to a list: where they go, what is skipped, what does not fit.
#include <gtest/gtest.h>

#include "channel_table.h"
#include "transponder.h"
#include "transponder_import.h"

namespace quilltest {
namespace {

using namespace quill;

Transponder held(int mhz, char pol, int tenths) {
  SourceTransponder s;
  s.where = "t:" + std::to_string(mhz);
  s.positionTenths = tenths;
  s.frequencyKHz = mhz * 1000;
  s.symbolRate = 27500000;
  s.polarisation = pol;
  s.fec = "3/4";
  return convertTransponder(s, {});
}

void putEntry(ChannelTable& table, int memory, const char* freq, const char* pol, const char* pos, const char* ew) {
  table.setText(memory, ColFreq, freq);
  table.setText(memory, ColHV, pol);
  table.setText(memory, ColPos, pos);
  table.setText(memory, ColEW, ew);
}

TEST(AddTransponders, AfterTheLastEntryInUseSkippingWhatIsThere) {
  ChannelTable table;
  putEntry(table, 0, "11362", "H", "19.2", "E");
  putEntry(table, 4, "11494", "V21", "19.2", "E");  // memories 1 to 3 stay free
  putEntry(table, 5, "11600", "H", "5.0", "W");
  const std::vector<Transponder> batch = {
      held(11364, 'H', 192),   // within 2 MHz of memory 0
      held(11365, 'H', 192),   // 3 MHz away: new
      held(11362, 'V', 192),   // other polarisation: new
      held(11362, 'H', 130),   // other position: new
      held(11492, 'V', 192),   // V21 is V: memory 4
      held(11600, 'H', -50),   // 5.0W: memory 5
      held(11600, 'H', 50),    // 5.0E: new
      held(11366, 'H', 192),   // within 2 MHz of the one added first in this batch: a repeat
      convertTransponder([] { SourceTransponder s; s.where = "t:s2"; s.dvbS2 = true; return s; }(), {}),
  };
  const std::vector<AddOutcome> outcomes = addTransponders(table, batch);
  std::vector<std::string> said;
  for (const AddOutcome& o : outcomes) said.push_back(describeOutcome(o));
  EXPECT_EQ(said, (std::vector<std::string>{
                      "skipped: memory 0 holds it", "added as memory 6", "added as memory 7",
                      "added as memory 8", "skipped: memory 4 holds it", "skipped: memory 5 holds it",
                      "added as memory 9", "skipped: the same transponder as t:11365",
                      "refused: DVB-S2: the meter's list holds DVB and DSS only"}));
  EXPECT_EQ(table.text(6, ColName), "11365 H 19.2E");
  EXPECT_EQ(table.text(1, ColFreq), "");  // the gap stays
  EXPECT_EQ(table.entriesInUseCount(), 7);
  const AddSummary sum = summarize(outcomes);
  EXPECT_EQ(sum.added, 4);
  EXPECT_EQ(sum.skipped, 3);
  EXPECT_EQ(sum.repeated, 1);
  EXPECT_EQ(sum.refused, 1);
  EXPECT_TRUE(sum.complete());
}

Transponder from(const std::string& where, int mhz, char pol, int tenths) {
  Transponder t = held(mhz, pol, tenths);
  t.where = where;
  return t;
}

// Two tables of a position often hold the same transponder: the second is
// a repeat, counted apart from what the list held before the batch.
TEST(AddTransponders, RepeatsInTheBatchAreNotAlreadyInTheList) {
  ChannelTable table;
  putEntry(table, 0, "11362", "H", "13.0", "E");
  const std::vector<Transponder> batch = {
      from("A-13.0E:1", 11362, 'H', 130),  // in the list
      from("A-13.0E:2", 11500, 'H', 130),  // new
      from("A-13.0E:3", 11600, 'V', 130),  // new
      from("B-13.0E:1", 11363, 'H', 130),  // A's first again, which the list holds
      from("B-13.0E:2", 11501, 'H', 130),  // A's second again
      from("B-13.0E:3", 11502, 'H', 130),  // within 2 MHz of the repeat only, 2 of A's second
      from("B-13.0E:4", 11603, 'V', 130),  // 3 MHz from A's third: new
  };
  const std::vector<AddOutcome> outcomes = addTransponders(table, batch);
  std::vector<std::string> said;
  for (const AddOutcome& o : outcomes) said.push_back(describeOutcome(o));
  EXPECT_EQ(said, (std::vector<std::string>{
                      "skipped: memory 0 holds it", "added as memory 1", "added as memory 2",
                      "skipped: the same transponder as A-13.0E:1", "skipped: the same transponder as A-13.0E:2",
                      "skipped: the same transponder as A-13.0E:2", "added as memory 3"}));
  EXPECT_EQ(outcomes[4].kind, AddKind::Repeated);
  EXPECT_EQ(outcomes[4].memory, 1);
  const AddSummary sum = summarize(outcomes);
  EXPECT_EQ(sum.skipped, 1);
  EXPECT_EQ(sum.repeated, 3);
  EXPECT_EQ(sum.added, 3);

  // A repeat of one the full list could not take is a repeat, not a second "full".
  ChannelTable full;
  for (int m = 0; m < kEntryCount; ++m) putEntry(full, m, "10000", "V", "1.0", "W");
  const AddSummary none = summarize(addTransponders(full, {from("A:1", 11000, 'H', 130), from("B:1", 11000, 'H', 130)}));
  EXPECT_EQ(none.full, 1);
  EXPECT_EQ(none.repeated, 1);
}

// Thousands of transponders are matched by frequency, not pair by pair; the
// outcome is the same as comparing each with all before it.
TEST(AddTransponders, ALargeBatchMatchesAsASmallOne) {
  std::vector<Transponder> batch;
  for (int i = 0; i < 10000; ++i) batch.push_back(from("T:" + std::to_string(i), 10700 + (i % 1000) * 2, 'H', 192));
  ChannelTable table;
  const AddSummary sum = summarize(addTransponders(table, batch));
  // 10700, 10702, ...: each within 2 MHz of the one before, so every second one is new.
  EXPECT_EQ(sum.added + sum.full, 500);
  EXPECT_EQ(sum.added, kEntryCount);
  EXPECT_EQ(sum.repeated, 10000 - 500);
}

TEST(AddTransponders, WhatDoesNotFitIsRefused) {
  ChannelTable table;
  putEntry(table, kEntryCount - 2, "12000", "H", "19.2", "E");  // memory 298
  const std::vector<AddOutcome> outcomes =
      addTransponders(table, {held(11000, 'H', 192), held(11100, 'H', 192), held(12001, 'H', 192)});
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(describeOutcome(outcomes[0]), "added as memory 299");
  EXPECT_EQ(outcomes[1].kind, AddKind::Full);
  EXPECT_EQ(describeOutcome(outcomes[1]), "refused: the list is full");
  EXPECT_EQ(describeOutcome(outcomes[2]), "skipped: memory 298 holds it");
  EXPECT_FALSE(summarize(outcomes).complete());
  // Nothing the list can hold: not complete either.
  ChannelTable empty;
  EXPECT_FALSE(summarize(addTransponders(empty, {convertTransponder(SourceTransponder{}, {})})).complete());
  EXPECT_EQ(empty.entriesInUseCount(), 0);
}

}  // namespace
}  // namespace quilltest
