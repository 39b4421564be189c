/*
 * Checks the way from a channel table to the favourites file: the table gives a count of entries
 * in use, and the text and the file are made from that count alone.
 */
#include "favourites_file.h"

#include <gtest/gtest.h>

#include "channel_table.h"
#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {
namespace {

using namespace quill;

// Gives the rows first to last a frequency, last included, so 0 to 2 makes three entries.
void useMemories(ChannelTable& table, int first, int last, const char* freq = "11747") {
  for (int m = first; m <= last; ++m) table.setText(m, ColFreq, freq);
}

TEST(Favourites, CountsEntriesInUseInEveryRow) {
  struct Case {
    const char* name;
    void (*fill)(ChannelTable&);
    int count;
  };
  const Case cases[] = {
      {"empty table", [](ChannelTable&) {}, 0},
      {"three rows", [](ChannelTable& t) { useMemories(t, 0, 2); }, 3},
      {"zero and a fraction are not in use",
       [](ChannelTable& t) {
         // Only a whole part above zero counts: "0" and "0.9" do not, while " +11747.5" does
         // despite its blank, sign and fraction.
         useMemories(t, 0, 0, "0");
         useMemories(t, 1, 1, "0.9");
         useMemories(t, 2, 2, " +11747.5");
       },
       1},
      {"full table counts memory 299 too", [](ChannelTable& t) { useMemories(t, 0, 299); }, 300},
      {"gaps are counted, not skipped over", [](ChannelTable& t) { useMemories(t, 4, 5); useMemories(t, 299, 299); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChannelTable table;
    c.fill(table);
    EXPECT_EQ(table.entriesInUseCount(), c.count);
  }
}

TEST(Favourites, TextIsOneLineOfIndices) {
  EXPECT_EQ(favouritesText(0), "\"Fav\";0;");
  EXPECT_EQ(favouritesText(3), "\"Fav\";3;0;1;2;");
  std::string full = "\"Fav\";300;";
  // The count comes first, then the indices from 0 to count - 1, so 300 is followed by 0 to 299.
  for (int i = 0; i < 300; ++i) full += std::to_string(i) + ";";
  EXPECT_EQ(favouritesText(300), full);
}

TEST(Favourites, FileReplacesAnOldOneAndReportsFailure) {
  TempFolder dir;
  const std::string path = dir.path() + "/favourites.lst";
  // With a longer old text, a write that did not cut the file would leave a tail behind.
  writeFile(path, "old and longer than the new text");
  quill::Message error;
  ASSERT_TRUE(writeFavouritesFile(path, 2, &error)) << error.english();
  EXPECT_EQ(readFile(path), "\"Fav\";2;0;1;");
  EXPECT_FALSE(writeFavouritesFile(dir.path() + "/no/such/folder/favourites.lst", 2, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace quilltest
