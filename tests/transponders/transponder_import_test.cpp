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
  const int row = memory + 1;
  table.setCell(ColFreq, row, freq);
  table.setCell(ColHV, row, pol);
  table.setCell(ColPos, row, pos);
  table.setCell(ColEW, row, ew);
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
      held(11366, 'H', 192),   // within 2 MHz of the one added first in this batch
      convertTransponder([] { SourceTransponder s; s.where = "t:s2"; s.dvbS2 = true; return s; }(), {}),
  };
  const std::vector<AddOutcome> outcomes = addTransponders(table, batch);
  std::vector<std::string> said;
  for (const AddOutcome& o : outcomes) said.push_back(describeOutcome(o));
  EXPECT_EQ(said, (std::vector<std::string>{
                      "skipped: memory 0 holds it", "added as memory 6", "added as memory 7",
                      "added as memory 8", "skipped: memory 4 holds it", "skipped: memory 5 holds it",
                      "added as memory 9", "skipped: memory 6 holds it",
                      "refused: DVB-S2: the meter's list holds DVB and DSS only"}));
  EXPECT_EQ(table.cell(ColName, 7), "11365 H 19.2E");
  EXPECT_EQ(table.cell(ColFreq, 2), "");  // the gap stays
  EXPECT_EQ(table.entriesInUseCount(), 7);
  const AddSummary sum = summarize(outcomes);
  EXPECT_EQ(sum.added, 4);
  EXPECT_EQ(sum.skipped, 4);
  EXPECT_EQ(sum.refused, 1);
  EXPECT_TRUE(sum.complete());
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
