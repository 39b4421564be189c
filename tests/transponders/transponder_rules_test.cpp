// The rules that turn a table's transponder into a list entry, and orbital positions.
#include <gtest/gtest.h>

#include "channel_table.h"
#include "orbital_position.h"
#include "transponder.h"

namespace quilltest {
namespace {

using namespace quill;

// Checks how convertTransponder turns a source transponder into the text cells of a list entry or
// into a refusal with its reason, and how whole numbers and orbital positions are read from text.
// The function below gives a transponder that converts as it stands, so each case changes only the
// field it is about. Sources count in kHz and symbols per second, the list in MHz and thousands of
// symbols per second, and positions are tenths of a degree, negative in the west. Reasons and
// notes are compared as whole English texts, so a change of wording fails here too.
SourceTransponder ku(int64_t khz = 11362000, int64_t sr = 22000000, std::string fec = "3/4") {
  SourceTransponder s;
  s.where = "T-19.2E:1";
  s.positionTenths = 192;
  s.frequencyKHz = khz;
  s.symbolRate = sr;
  s.polarisation = 'H';
  s.fec = std::move(fec);
  return s;
}

// Adding 500 and dividing by 1000 needs a division that rounds down: -501 gives -1 / 1000, which
// must be -1, where C++ division would cut it to 0.
TEST(TransponderRules, RoundsToTheNearestHalvesUp) {
  const std::pair<int64_t, int64_t> cases[] = {
      {11362499, 11362}, {11362500, 11363}, {11362999, 11363}, {0, 0}, {499, 0}, {500, 1}, {-500, 0}, {-501, -1}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(thousandthsRounded(value), rounded) << value;
}

TEST(TransponderRules, ValuesAsTheListHoldsThem) {
  struct Case {
    SourceTransponder source;
    TransponderChoices choices;
    std::string freq, sr, fec, lnb, note;
  };
  // The chosen FEC is used only where the source gives none: the 18754 MHz row keeps its own 3/4.
  // The chosen LNB type replaces the one taken from the band.
  TransponderChoices chosen;
  chosen.fec = "5/6";
  chosen.lnbType = 4;
  chosen.diseqc = "2";
  chosen.tone = "On";
  // The band is judged after rounding: 4200499 kHz becomes 4200 MHz, still C band, so LNB type 13.
  // The rows at 3400, 4200, 10700 and 12750 show that the band edges belong to the bands.
  const Case cases[] = {
      {ku(11362500, 21999500, "2/3"), {}, "11363", "22000", "2/3", "0", ""},
      {ku(11362000, 22000000, "AUTO"), {}, "11362", "22000", "3/4", "0", "FEC AUTO, taken as 3/4"},
      {ku(11362000, 22000000, ""), {}, "11362", "22000", "3/4", "0", "no FEC given, taken as 3/4"},
      {ku(11362000, 22000000, "AUTO"), chosen, "11362", "22000", "5/6", "4", "FEC AUTO, taken as 5/6"},
      {ku(3400000, 30000000, "1/2"), {}, "3400", "30000", "1/2", "13", ""},
      {ku(4200499, 1000, "7/8"), {}, "4200", "1", "7/8", "13", ""},
      {ku(10700000, 27500000, "6/7"), {}, "10700", "27500", "6/7", "0", ""},
      {ku(12750000, 27500000, "5/6"), {}, "12750", "27500", "5/6", "0", ""},
      {ku(18754000, 27500000, "3/4"), chosen, "18754", "27500", "3/4", "4", ""},
  };
  for (const Case& c : cases) {
    const Transponder t = convertTransponder(c.source, c.choices);
    // A refusal ends the test here with its reason, before the cells are compared.
    ASSERT_FALSE(t.refused) << t.reason.english();
    EXPECT_EQ(t.cells[ColFreq], c.freq);
    EXPECT_EQ(t.cells[ColSR], c.sr);
    EXPECT_EQ(t.cells[ColFEC], c.fec);
    EXPECT_EQ(t.cells[ColLnbType], c.lnb);
    EXPECT_EQ(t.note.english(), c.note);
    EXPECT_EQ(t.cells[ColDiSEqC], c.choices.diseqc);
    EXPECT_EQ(t.cells[Col22KHz], c.choices.tone);
    EXPECT_EQ(t.cells[ColSystem], "DVB");
  }
}

TEST(TransponderRules, NameIdentifiersAndPosition) {
  SourceTransponder s = ku();
  s.polarisation = 'L';
  s.positionTenths = -1800;
  s.tsid = 65535;
  s.onid = 318;
  const Transponder t = convertTransponder(s, {});
  // West 180.0 with a five-digit frequency makes a long name: 14 characters of the 16 allowed.
  EXPECT_EQ(t.cells, (EntryCells{"11362 L 180.0W", "11362", "22000", "L", "3/4", "65535", "318", "180.0",
                                 "W", "No", "LNB", "0", "DVB"}));
  EXPECT_LE(t.cells[ColName].size(), 16u);
  // A source without a TSID gets "0" in the cell, not an empty text.
  EXPECT_EQ(convertTransponder(ku(), {}).cells[ColTSID], "0");
  // Position 0 has no side of its own and is written as east.
  s.positionTenths = 0;
  EXPECT_EQ(convertTransponder(s, {}).cells[ColName], "11362 L 0.0E");
}

TEST(TransponderRules, RefusedWithTheirReason) {
  SourceTransponder s2 = ku();
  s2.dvbS2 = true;
  SourceTransponder unread = ku();
  // A problem found while reading becomes the reason word for word, though the other fields are
  // valid.
  unread.problem = "FREQUENCY 'x' is no whole number";
  SourceTransponder tsid = ku();
  tsid.tsid = 65536;
  SourceTransponder pol = ku();
  pol.polarisation = 0;
  // Limits apply to the rounded value, and the reason shows both: 30000500 symbols/s rounds to
  // 30001 and is refused, 499 rounds to 0 and is no rate.
  const std::pair<SourceTransponder, std::string> cases[] = {
      {s2, "DVB-S2: the meter's list holds DVB and DSS only"},
      {unread, "FREQUENCY 'x' is no whole number"},
      {ku(11362000, 22000000, "3/5"), "FEC 3/5: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only"},
      {ku(11362000, 22000000, "4/5"), "FEC 4/5: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only"},
      {ku(11362000, 22000000, "8/9"), "FEC 8/9: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only"},
      {ku(11362000, 22000000, "9/10"), "FEC 9/10: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only"},
      {ku(11362000, 22000000, "1/3"), "FEC '1/3' is no FEC rate"},
      {ku(12207), "frequency 12 MHz (12207 kHz) is below 800 MHz"},
      {ku(799499), "frequency 799 MHz (799499 kHz) is below 800 MHz"},
      {ku(100000000), "frequency 100000 MHz (100000000 kHz) is above 99999 MHz"},
      {ku(11362000, 30000500), "symbol rate 30001 ksymbols/s (30000500 symbols/s) is above 30000"},
      {ku(11362000, 201500000), "symbol rate 201500 ksymbols/s (201500000 symbols/s) is above 30000"},
      {ku(11362000, 499), "symbol rate 0 ksymbols/s (499 symbols/s) is no rate"},
      {pol, "no polarisation"},
      {tsid, "TSID 65536 is outside 0 to 65535"},
      {ku(4506000), "4506 MHz is in neither C band (3400 to 4200 MHz) nor Ku band (10700 to 12750 MHz): "
                    "no LNB type is taken for it unless one is chosen"},
  };
  for (const auto& [source, reason] : cases) {
    const Transponder t = convertTransponder(source, {});
    EXPECT_TRUE(t.refused) << reason;
    EXPECT_EQ(t.reason.english(), reason);
    EXPECT_EQ(t.where, "T-19.2E:1");
  }
  // 800 MHz itself is held.
  TransponderChoices lnb;
  // 799500 kHz rounds up to 800 MHz, the lowest held. It lies in neither band, so without a chosen
  // LNB type it would be refused for that instead.
  lnb.lnbType = 15;
  EXPECT_FALSE(convertTransponder(ku(799500), lnb).refused);
}

TEST(TransponderRules, WholeNumbers) {
  const std::pair<const char*, int64_t> good[] = {{"11362000", 11362000}, {" 42 ", 42}, {"-300", -300}, {"+7", 7}};
  for (const auto& [text, value] : good) {
    int64_t v = 0;
    EXPECT_TRUE(parseWholeNumber(text, v)) << text;
    EXPECT_EQ(v, value);
  }
  // The 16-digit number would fit an int64_t; it is refused for its length, well before an
  // overflow is possible.
  for (const char* bad : {"", " ", "-", "11x", "1.5", "0x10", "1234567890123456", "1 2"}) {
    int64_t v = 0;
    EXPECT_FALSE(parseWholeNumber(bad, v)) << bad;
  }
}

TEST(OrbitalPosition, FromTheUserAndFromFileNames) {
  // At most one decimal, with digits on both sides of the point, up to 180.0. "0.8W" must give -8:
  // the sign comes from the letter, as a whole part of 0 cannot carry it.
  const std::pair<const char*, std::optional<int>> typed[] = {
      {"19.2E", 192}, {"19.2e", 192}, {"5W", -50}, {"0.8W", -8}, {"180E", 1800}, {"180.0W", -1800},
      {"180.1E", std::nullopt}, {"19.25E", std::nullopt}, {"19.E", std::nullopt}, {".5E", std::nullopt},
      {"19.2", std::nullopt}, {"E", std::nullopt}, {"19.2N", std::nullopt}, {"-19.2E", std::nullopt},
      {"99999999999E", std::nullopt}};
  for (const auto& [text, tenths] : typed) EXPECT_EQ(parsePosition(text), tenths) << text;

  // The position is what follows the last '-' or '_', so "Hotbird-13C-13.0E" keeps "Hotbird-13C"
  // as satellite. Without a separator "Astra19.2E" is all name, while a name that is nothing but a
  // position leaves the satellite empty.
  const std::tuple<const char*, std::optional<int>, const char*> names[] = {
      {"Astra-28.2E", 282, "Astra"},
      {"Hotbird-13C-13.0E", 130, "Hotbird-13C"},
      {"Koreasat-5-113.0E", 1130, "Koreasat-5"},
      {"Eutelsat5_5.0W", -50, "Eutelsat5"},
      {"EutelsatW2-16E", 160, "EutelsatW2"},
      {"EutelsatW2", std::nullopt, "EutelsatW2"},
      {"README", std::nullopt, "README"},
      {"Astra19.2E", std::nullopt, "Astra19.2E"},
      {"19.2E", 192, ""}};
  for (const auto& [name, tenths, satellite] : names) {
    EXPECT_EQ(positionOfFileName(name), tenths) << name;
    EXPECT_EQ(satelliteOfFileName(name), satellite) << name;
  }
  EXPECT_EQ(positionText(-50), "5.0W");
  EXPECT_EQ(positionText(0), "0.0E");
}

}  // namespace
}  // namespace quilltest
