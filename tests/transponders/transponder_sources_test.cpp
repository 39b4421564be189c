// Reading the sources: dvbv5 and legacy scan tables, satellites.xml, and the
// installed tables of a position.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "channel_table.h"
#include "dvbv5_table.h"
#include "satellites_xml.h"
#include "entry_review.h"
#include "scoped_env.h"
#include "temp_folder.h"
#include "test_files.h"
#include "transponder_source.h"
#include "transponders_test_support.h"

namespace quilltest {
namespace {

using namespace quill;

// "where: name" for a held transponder, "where: refused: reason" otherwise.
std::vector<std::string> outline(const TransponderSet& set) {
  // One line per transponder in the set's order, so a single comparison covers order, source line
  // and outcome. Notes and errors of the whole set are not in it; tests check those apart.
  std::vector<std::string> lines;
  for (const Transponder& t : set.transponders)
    lines.push_back(t.where + ": " + (t.refused ? "refused: " + t.reason.english() : t.cells[ColName]));
  return lines;
}

TEST(ScanTables, DvbV5SectionsAndLegacyLines) {
  // Without a position given, 19.2E comes from the file name; the empty choices leave FEC and LNB
  // type to their defaults.
  const TransponderSet set = readTransponderFile(transponderFixture("tables/Testsat-19.2E"), std::nullopt, {});
  // Refused rows do not fail the file: ok() concerns the set as a whole, and each row carries its
  // own reason.
  ASSERT_TRUE(set.ok()) << set.error.english();
  const std::string f = transponderFixture("tables/Testsat-19.2E");
  EXPECT_EQ(outline(set), (std::vector<std::string>{
                              f + ":2: 11363 H 19.2E",
                              f + ":10: 3700 L 19.2E",
                              f + ":17: refused: DVB-S2: the meter's list holds DVB and DSS only",
                              f + ":25: refused: frequency 12 MHz (12207 kHz) is below 800 MHz",
                              f + ":31: refused: FEC 8/9: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only",
                          }));
  // 3700 MHz lies in C band (3400 to 4200), hence LNB type 13.
  EXPECT_EQ(set.transponders[1].cells[ColLnbType], "13");
  EXPECT_EQ(set.transponders[1].satellite, "Testsat");

  const TransponderSet legacy = readTransponderFile(transponderFixture("tables/Legacy-13.0E"), std::nullopt, {});
  const std::string l = transponderFixture("tables/Legacy-13.0E");
  EXPECT_EQ(outline(legacy), (std::vector<std::string>{
                                 l + ":2: 10719 V 13.0E",
                                 l + ":3: refused: DVB-S2: the meter's list holds DVB and DSS only",
                                 l + ":4: 11054 H 13.0E",
                             }));
  EXPECT_EQ(legacy.transponders[2].note.english(), "FEC AUTO, taken as 3/4");
}

TEST(ScanTables, MalformedRowsAreRefusedWithTheirLine) {
  std::string bytes = readFile(transponderFixture("malformed-1.0W"));
  // The name passed with the bytes stands in for a path: it gives the position, 1.0W, and the
  // start of each "where".
  const TransponderSet set = readTransponderBytes(bytes, "malformed-1.0W", std::nullopt, {});
  ASSERT_TRUE(set.ok()) << set.error.english();
  EXPECT_EQ(outline(set), (std::vector<std::string>{
                              "malformed-1.0W:1: refused: line 6: unknown key 'COLOUR'",
                              "malformed-1.0W:7: refused: line 9: FREQUENCY has no value",
                              "malformed-1.0W:12: refused: FREQUENCY '11x00000' is no whole number",
                              "malformed-1.0W:17: refused: line 20: FREQUENCY is given twice",
                              "malformed-1.0W:23: refused: line 23: '[CHANNEL' is no section header ([NAME])",
                              "malformed-1.0W:25: refused: DELIVERY_SYSTEM 'DVBT' is neither DVBS nor DVBS2",
                              "malformed-1.0W:30: refused: POLARIZATION 'SIDEWAYS' is none of HORIZONTAL, "
                              "VERTICAL, LEFT, RIGHT",
                              "malformed-1.0W:35: refused: no POLARIZATION",
                              "malformed-1.0W:39: refused: line 40: 'just words' is no KEY = VALUE line",
                              "malformed-1.0W:41: refused: a line S needs a frequency, a polarisation, a "
                              "symbol rate and a FEC",
                              "malformed-1.0W:42: refused: polarisation 'Q' is none of H, V, L, R",
                          }));
  // Lines outside any section, and a file that is no table at all.
  const TransponderSet loose = readTransponderBytes("FREQUENCY = 1\nhello\n\x01\x02", "x-1E", std::nullopt, {});
  // The last literal is in two parts because two question marks followed by a quote would form a
  // trigraph.
  EXPECT_EQ(outline(loose), (std::vector<std::string>{
                                "x-1E:1: refused: 'FREQUENCY = 1' stands outside a [section]",
                                "x-1E:2: refused: 'hello' is no transponder",
                                "x-1E:3: refused: '?" "?' is no transponder",
                            }));
}

TEST(ScanTables, AFileIsReadUpToItsLimit) {
  std::string bytes;
  // The <= writes one line more than the bound allows: 50001 for a bound of 50000.
  for (size_t i = 0; i <= kMaxTransponders; ++i) bytes += "S 11000000 V 27500000 3/4\n";
  const TransponderSet set = readTransponderBytes(bytes, "big-1E", std::nullopt, {});
  // The set never grows past the bound, so the notice takes the last place: 49999 transponders and
  // one refusal. Index kMaxTransponders - 2 is therefore the last one really read.
  ASSERT_EQ(set.transponders.size(), kMaxTransponders);
  EXPECT_EQ(set.transponders.back().reason.english(), "the file holds more than 50000 transponders; the rest is not read");
  EXPECT_FALSE(set.transponders[kMaxTransponders - 2].refused);
}

// Old Mac files end lines in a lone CR; each is a line of its own.
TEST(ScanTables, EveryLineEndIsOne) {
  const struct {
    const char* end;
  } cases[] = {{"\n"}, {"\r\n"}, {"\r"}};
  for (const auto& c : cases) {
    const std::string e = c.end;
    // Nine lines, the eighth empty. The numbers 2, 3 and 9 come out only if "\r\n" counts as one
    // end, a lone "\r" as one too, and the empty line is still counted.
    const std::string bytes = "# legacy" + e + "S 10719000 V 27500000 3/4" + e + "[CHANNEL]" + e +
                              "\tDELIVERY_SYSTEM = DVBS" + e + "\tFREQUENCY = 11054000" + e +
                              "\tPOLARIZATION = HORIZONTAL" + e + "\tSYMBOL_RATE = 27500000" + e + e +
                              "S 12000000 H 27500000 2/3";
    EXPECT_EQ(outline(readTransponderBytes(bytes, "t-13E", std::nullopt, {})),
              (std::vector<std::string>{"t-13E:2: 10719 V 13.0E", "t-13E:3: 11054 H 13.0E", "t-13E:9: 12000 H 13.0E"}))
        << testing::PrintToString(e);
  }
}

// A problem quotes the table's bytes as text: what is no UTF-8 is shown as '?'.
TEST(ScanTables, QuotedBytesAreText) {
  // Each byte that belongs to no character becomes one '?', while the two bytes of é are valid and
  // stay.
  EXPECT_EQ(outline(readTransponderBytes("\xFF\x80hi \xC3\xA9\n", "q-1E", std::nullopt, {})),
            std::vector<std::string>{"q-1E:1: refused: '?" "?hi \xC3\xA9' is no transponder"});
  // 39 letters and é are 40 characters but 41 bytes. The é is kept whole and only the z gives way
  // to the dots; a cut at 40 bytes would leave half a character.
  EXPECT_EQ(quotedText(std::string(39, 'a') + "\xC3\xA9z"), "'" + std::string(39, 'a') + "\xC3\xA9...'");
  EXPECT_EQ(quotedText("\xE2\x98"), "'?" "?'");  // a character cut short
}

TEST(ScanTables, ThePositionComesFromTheNameOrTheUser) {
  const std::string table = "S 10719000 V 27500000 3/4\n";
  // With no position in the name and none given, the whole file is refused, as no row could be
  // placed.
  EXPECT_EQ(readTransponderBytes(table, "mine.conf", std::nullopt, {}).error.english(),
            "mine.conf: its name ends in no orbital position (such as 19.2E); name the position");
  EXPECT_EQ(outline(readTransponderBytes(table, "mine.conf", -50, {})),
            std::vector<std::string>{"mine.conf:1: 10719 V 5.0W"});
  // A position given does not override the one in the name: 13.0E against 19.2E is an error, and
  // only the same value is accepted.
  EXPECT_EQ(readTransponderBytes(table, "dir/Sat-19.2E", 130, {}).error.english(),
            "dir/Sat-19.2E: a table for 19.2E, not 13.0E");
  EXPECT_TRUE(readTransponderBytes(table, "dir/Sat-19.2E", 192, {}).ok());
}

// fec_inner 15 is the format's "no FEC": the user's FEC stands in, as for AUTO.
TEST(SatellitesXml, FecCodeFifteenIsNoFecGiven) {
  if (!kSatellitesXmlSupported) GTEST_SKIP() << "this build reads no satellites.xml";
  // Two transponders that differ in frequency and FEC code: 15 is held with a note, 14 has no
  // meaning and is refused. The default 3/4 stands in because the choices are empty.
  const std::string xml =
      "<satellites><sat name=\"A\" position=\"192\">"
      "<transponder frequency=\"11000000\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"15\"/>"
      "<transponder frequency=\"11100000\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"14\"/>"
      "</sat></satellites>";
  const TransponderSet set = readTransponderBytes(xml, "satellites.xml", std::nullopt, {});
  ASSERT_EQ(set.transponders.size(), 2u) << set.error.english();
  EXPECT_FALSE(set.transponders[0].refused) << set.transponders[0].reason.english();
  EXPECT_EQ(set.transponders[0].cells[ColFEC], "3/4");
  EXPECT_EQ(set.transponders[0].note.english(), "no FEC given, taken as 3/4");
  EXPECT_EQ(set.transponders[1].reason.english(), "fec_inner 14 is no FEC code (0 to 10, or 15 for none)");
}

// Each code attribute says which codes it has, in words.
TEST(SatellitesXml, ACodeOutsideItsRangeIsToldWithItsCodes) {
  if (!kSatellitesXmlSupported) GTEST_SKIP() << "this build reads no satellites.xml";
  // Each row has one wrong code and otherwise valid ones, so the reason can only be about that
  // code.
  const struct {
    const char* attributes;
    const char* reason;
  } cases[] = {
      {"polarization=\"4\" fec_inner=\"3\"", "polarization 4 is no polarisation code (0 H, 1 V, 2 L, 3 R)"},
      {"polarization=\"0\" fec_inner=\"16\"", "fec_inner 16 is no FEC code (0 to 10, or 15 for none)"},
      {"polarization=\"0\" fec_inner=\"-1\"", "fec_inner -1 is no FEC code (0 to 10, or 15 for none)"},
      {"polarization=\"0\" fec_inner=\"3\" system=\"2\"", "system 2 is no system code (0 DVB-S, 1 DVB-S2)"},
  };
  for (const auto& c : cases) {
    const std::string xml = std::string("<satellites><sat name=\"A\" position=\"192\"><transponder "
                                        "frequency=\"11000000\" symbol_rate=\"27500000\" ") +
                            c.attributes + "/></sat></satellites>";
    const TransponderSet set = readTransponderBytes(xml, "s.xml", std::nullopt, {});
    // A refused transponder still takes its place in the set, which is why index 0 can be read for
    // its reason.
    ASSERT_EQ(set.transponders.size(), 1u) << set.error.english();
    EXPECT_EQ(set.transponders[0].reason.english(), c.reason);
  }
}

// A character reference stays in the number it stands in, which is then no
// number: "19&#0;2" once read as 19 (1.9E).
TEST(SatellitesXml, ANulInANumberIsRefused) {
  if (!kSatellitesXmlSupported) GTEST_SKIP() << "this build reads no satellites.xml";
  const std::string xml =
      "<satellites>\n"
      "<sat name=\"A &amp; B &#233;&#x263A;&#0;\" position=\"19&#0;2\">\n"
      "<transponder frequency=\"11000000\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"3\"/>\n"
      "</sat>\n"
      "<sat name=\"C\" position=\"192\">\n"
      "<transponder frequency=\"11&#0;000000\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"3\"/>\n"
      "<transponder frequency=\"11100000\" symbol_rate=\"27500000\" polarization=\"0&#0;\" fec_inner=\"3\"/>\n"
      "</sat>\n</satellites>\n";
  const TransponderSet set = readTransponderBytes(xml, "s.xml", std::nullopt, {});
  ASSERT_TRUE(set.ok()) << set.error.english();
  // A transponder cannot be placed without its satellite's position, so it is refused although its
  // own attributes are valid, and the reason points to the line of the <sat>. The other two quote
  // the attribute as written, with the reference unresolved.
  EXPECT_EQ(outline(set), (std::vector<std::string>{
                              "s.xml:3: refused: the position of its <sat> (s.xml:2) is no position",
                              "s.xml:6: refused: frequency '11&#0;000000' is no whole number",
                              "s.xml:7: refused: polarization '0&#0;' is no whole number",
                          }));
  // A satellite whose position cannot be read is still listed, with its name but no position.
  ASSERT_EQ(set.xmlSatellites.size(), 2u);
  EXPECT_FALSE(set.xmlSatellites[0].positionTenths.has_value());
  // Names resolve their references; a NUL among them is shown as '?'.
  EXPECT_EQ(set.xmlSatellites[0].name, "A & B \xC3\xA9\xE2\x98\xBA?");
  // A NUL byte, which XML never holds, refuses the file.
  EXPECT_EQ(readTransponderBytes(std::string("<satellites>\n<sat name=\"A\" position=\"19\0 2\"/>\n</satellites>", 50),
                                 "n.xml", std::nullopt, {})
                .error.english(),
            "n.xml:2: broken XML: a NUL byte");
}

// Works for ASCII only: each character becomes two bytes, the zero byte after it in little-endian
// order and before it in big-endian.
std::string utf16(const std::string& ascii, bool little, bool mark) {
  // The optional byte order mark, FF FE for little-endian and FE FF for big-endian.
  std::string out = mark ? (little ? "\xFF\xFE" : "\xFE\xFF") : "";
  for (char c : ascii) out += little ? std::string{c, '\0'} : std::string{'\0', c};
  return out;
}

// UTF-16 files are the same text as UTF-8 ones: XML or table, with the same lines.
TEST(SatellitesXml, Utf16IsReadAsItsText) {
  if (!kSatellitesXmlSupported) GTEST_SKIP() << "this build reads no satellites.xml";
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<satellites>\r\n<sat name=\"A\" position=\"192\">\r\n"
      "<transponder frequency=\"11000000\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"3\"/>\r\n"
      "</sat>\r\n</satellites>\r\n";
  for (const bool little : {true, false})
    for (const bool mark : {true, false}) {
      // All four combinations, so the byte order has to be recognised from the text itself when
      // there is no mark.
      const std::string bytes = utf16(xml, little, mark);
      // Telling XML from a table has to see through the encoding: the first byte may be a mark or
      // a zero instead of '<'.
      EXPECT_TRUE(looksLikeXml(bytes)) << little << mark;
      const TransponderSet set = readTransponderBytes(bytes, "u.xml", std::nullopt, {});
      EXPECT_EQ(outline(set), std::vector<std::string>{"u.xml:4: 11000 H 19.2E"}) << set.error.english() << little << mark;
    }
  // A name beyond the Basic Multilingual Plane (a surrogate pair) comes through as UTF-8.
  std::string named = utf16("<satellites><sat name=\"", true, true);
  // The pair D83D DE00 in little-endian bytes. The length is given because the zero byte would
  // otherwise end the string.
  named += std::string("\x3D\xD8\x00\xDE", 4);  // U+1F600
  named += utf16("\" position=\"192\"/></satellites>", true, false);
  const TransponderSet emoji = readTransponderBytes(named, "e.xml", std::nullopt, {});
  ASSERT_EQ(emoji.xmlSatellites.size(), 1u) << emoji.error.english();
  EXPECT_EQ(emoji.xmlSatellites[0].name, "\xF0\x9F\x98\x80");
  // A table in UTF-16 is read too; broken UTF-16 is refused by name, never printed.
  EXPECT_EQ(outline(readTransponderBytes(utf16("S 10719000 V 27500000 3/4\n", true, true), "t-13E", std::nullopt, {})),
            std::vector<std::string>{"t-13E:1: 10719 V 13.0E"});
  // The one-byte "<" after complete two-byte units leaves half a unit at the end.
  EXPECT_EQ(readTransponderBytes(utf16("<satellites/>", true, true) + "<", "odd.xml", std::nullopt, {}).error.english(),
            "odd.xml: broken UTF-16 text (an odd number of bytes)");
  // DC00 is the second half of a pair with no first half before it. It stands at byte 6: two bytes
  // of mark, then four for "<s".
  EXPECT_EQ(readTransponderBytes(utf16("<s", true, true) + std::string("\x00\xDC", 2), "lone.xml", std::nullopt, {})
                .error.english(),
            "lone.xml: broken UTF-16 text (a lone surrogate at byte 6)");
}

// A long name is a label cut short, not megabytes copied into every transponder.
TEST(SatellitesXml, LongNamesAreCut) {
  if (!kSatellitesXmlSupported) GTEST_SKIP() << "this build reads no satellites.xml";
  // Three bytes of dots leave room for kMaxSatelliteNameBytes - 3 bytes of name. That would split
  // the first é, which begins at kMaxSatelliteNameBytes - 4, so the cut moves back one byte and
  // the result is one byte shorter than the limit.
  std::string name(kMaxSatelliteNameBytes - 4, 'n');
  name += "\xC3\xA9\xC3\xA9";  // é é: the cut falls inside the first
  // 4 MiB more, which 50 transponders would turn into 200 MiB if each carried the full name.
  name += std::string(4 << 20, 'x');
  std::string xml = "<satellites><sat name=\"" + name + "\" position=\"192\">";
  for (int i = 0; i < 50; ++i)
    xml += "<transponder frequency=\"" + std::to_string(11000000 + 10000 * i) +
           "\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"3\"/>";
  xml += "</sat></satellites>";
  const TransponderSet set = readTransponderBytes(xml, "long.xml", std::nullopt, {});
  ASSERT_EQ(set.xmlSatellites.size(), 1u) << set.error.english();
  const std::string cut = std::string(kMaxSatelliteNameBytes - 4, 'n') + "...";
  EXPECT_EQ(set.xmlSatellites[0].name, cut);
  ASSERT_EQ(set.transponders.size(), 50u);
  // The name is already cut when it reaches the transponders, not only in the list of satellites.
  EXPECT_EQ(set.transponders.back().satellite, cut);
  EXPECT_EQ(cappedName("short"), "short");
}

TEST(SatellitesXml, TransponderAttributesAndCodes) {
  if (!kSatellitesXmlSupported) GTEST_SKIP() << "this build reads no satellites.xml";
  const std::string f = transponderFixture("satellites.xml");
  const TransponderSet set = readTransponderFile(f, std::nullopt, {});
  ASSERT_TRUE(set.ok()) << set.error.english();
  EXPECT_EQ(outline(set), (std::vector<std::string>{
                              f + ":5: 10744 H 19.2E",
                              f + ":6: 10773 V 19.2E",
                              f + ":7: 10788 L 19.2E",
                              f + ":8: refused: FEC 3/5: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only",
                              f + ":9: refused: DVB-S2: the meter's list holds DVB and DSS only",
                              f + ":10: refused: polarization 4 is no polarisation code (0 H, 1 V, 2 L, 3 R)",
                              f + ":11: refused: symbol_rate 'fast' is no whole number",
                              f + ":12: refused: no symbol_rate",
                              f + ":13: refused: TSID 70000 is outside 0 to 65535",
                              f + ":16: 3900 L 30.0W",
                              f + ":19: refused: the position of its <sat> (" + f + ":18) is no position",
                          }));
  EXPECT_EQ(set.transponders[0].cells, (EntryCells{"10744 H 19.2E", "10744", "22000", "H", "5/6", "1051", "1",
                                                   "19.2", "E", "No", "LNB", "0", "DVB"}));
  EXPECT_EQ(set.transponders[1].note.english(), "FEC AUTO, taken as 3/4");
  EXPECT_EQ(set.transponders[2].cells[ColFEC], "6/7");
  // 3900 MHz is in C band, so the LNB type is 13 here, against 0 for the 10744 MHz one above.
  EXPECT_EQ(set.transponders[9].cells, (EntryCells{"3900 L 30.0W", "3900", "30000", "L", "3/4", "7", "318",
                                                   "30.0", "W", "No", "LNB", "13", "DVB"}));
  EXPECT_EQ(set.transponders[9].satellite, "Westsat (30.0W)");
  // Satellites are counted by their <sat> elements, including the one whose position cannot be
  // read.
  ASSERT_EQ(set.xmlSatellites.size(), 3u);
  EXPECT_EQ(set.xmlSatellites[1].positionTenths, -300);
  EXPECT_FALSE(set.xmlSatellites[2].positionTenths.has_value());

  // A position given selects among the satellites of the file: the others are left out altogether,
  // with their refusals.
  const TransponderSet west = readTransponderFile(f, -300, {});
  EXPECT_EQ(outline(west), std::vector<std::string>{f + ":16: 3900 L 30.0W"});
  // A position that no <sat> has is an error, so it cannot be mistaken for a satellite without
  // transponders.
  EXPECT_EQ(readTransponderFile(f, 130, {}).error.english(), f + ": no <sat> at 13.0E");
}

TEST(SatellitesXml, BrokenXmlIsRefusedWithItsLine) {
  // A build without XML support is tested too: the file must be refused with a message saying so,
  // not read as a table. Only then is the rest skipped.
  if (!kSatellitesXmlSupported) {
    EXPECT_NE(readTransponderFile(transponderFixture("satellites.xml"), std::nullopt, {}).error.english().find(
                  "not supported in this build"),
              std::string::npos);
    GTEST_SKIP() << "this build reads no satellites.xml";
  }
  const std::string f = transponderFixture("broken.xml");
  EXPECT_EQ(readTransponderFile(f, std::nullopt, {}).error.english(),
            f + ":5: broken XML: Start-end tags mismatch");
  // Well-formed XML with another root element is refused as well, by the element it lacks.
  EXPECT_EQ(readTransponderBytes("<channels/>", "c.xml", std::nullopt, {}).error.english(), "c.xml: no <satellites> element");
  // Makes "<aa" 200001 times, one tag over the limit. The answer is the limit's own message rather
  // than a parser error, although the text is broken XML as well.
  std::string deep(3 * 200001, 'a');
  for (size_t i = 0; i < deep.size(); i += 3) deep[i] = '<';
  EXPECT_EQ(readTransponderBytes(deep, "deep.xml", std::nullopt, {}).error.english(),
            "deep.xml:1: more than 200000 XML tags, far more than any satellites.xml holds");
  // A UTF-8 byte order mark and a blank before the first tag do not hide that this is XML: the
  // error is about the missing end tag.
  EXPECT_EQ(readTransponderBytes("\xEF\xBB\xBF <satellites>", "x.xml", std::nullopt, {}).error.english(),
            "x.xml:1: broken XML: Start-end tags mismatch");
}

TEST(InstalledTables, APositionReadsItsFilesInNameOrder) {
  const std::string folder = transponderFixture("tables");
  // Here "where" starts with the bare file name, unlike readTransponderFile, which puts the given
  // path there.
  const TransponderSet set = readInstalledPosition(192, folder, {});
  ASSERT_TRUE(set.ok()) << set.error.english();
  // 11363 H stands in both files and appears twice: reading does not merge repeats.
  EXPECT_EQ(outline(set),
            (std::vector<std::string>{
                "Testsat-19.2E:2: 11363 H 19.2E", "Testsat-19.2E:10: 3700 L 19.2E",
                "Testsat-19.2E:17: refused: DVB-S2: the meter's list holds DVB and DSS only",
                "Testsat-19.2E:25: refused: frequency 12 MHz (12207 kHz) is below 800 MHz",
                "Testsat-19.2E:31: refused: FEC 8/9: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only",
                "Testsat-B-19.2E:1: 11363 H 19.2E",
                "Testsat-B-19.2E:7: refused: symbol rate 201500 ksymbols/s (201500000 symbols/s) is above 30000",
            }));
  // 13.0E is not 113.0E; 5W is 5.0W.
  EXPECT_EQ(outline(readInstalledPosition(130, folder, {})).size(), 3u);
  // The file name says 5W and the position asked for is -50; they meet because both are compared
  // as tenths of a degree.
  EXPECT_EQ(outline(readInstalledPosition(-50, folder, {})), std::vector<std::string>{"Westsat_5W:1: 12100 V 5.0W"});
  EXPECT_EQ(readInstalledPosition(70, folder, {}).error.english(), "no scan table for 7.0E in " + folder);
  // A folder that cannot be read gives the system's reason, a different error from a readable
  // folder without a table for the position.
  EXPECT_EQ(readInstalledPosition(192, "/nonexistent", {}).error.english(),
            "the scan tables in /nonexistent cannot be read (No such file or directory); the Debian package "
            "dtv-scan-tables installs them");
  {
    // The block ends the life of this setting before the next one is made, so the two do not
    // overlap.
    ScopedEnv env(kScanTablesVariable, folder);
    EXPECT_EQ(scanTablesFolder(), folder);
  }
  // With the variable unset, the folder is the default one.
  ScopedEnv unset(kScanTablesVariable, std::nullopt);
  EXPECT_EQ(scanTablesFolder(), "/usr/share/dvb/dvb-s");
}

TEST(InstalledTables, ListingByPositionAndFilesThatAreNoTables) {
  TempFolder dir;
  // One row the list can hold and one DVB-S2 row that it refuses. With the single row of "Also",
  // 19.2E has 3 transponders, of which 2 are usable.
  writeFile(dir / "Good-19.2E", "S 11362000 H 22000000 2/3\nS2 11494000 V 22000000 2/3\n");
  writeFile(dir / "Also-19.2E", "S 12000000 H 22000000 2/3\n");
  writeFile(dir / "West-30.0W", "S 11000000 H 22000000 2/3\n");
  // Opening a FIFO for reading normally blocks until someone writes to it, and nobody does here: a
  // plain open would hang the test.
  ASSERT_EQ(::mkfifo((dir / "Pipe-19.2E").c_str(), 0600), 0);
  const InstalledSatellites list = listInstalledSatellites(dir.path());
  EXPECT_EQ(list.error.english(), "");
  ASSERT_EQ(list.problems.size(), 1u);
  // rfind with position 0 tests how the text begins; the wording after the file name is left open.
  EXPECT_EQ(list.problems[0].english().rfind("Pipe-19.2E: ", 0), 0u) << list.problems[0].english();
  // Ordered by position from west to east, -300 before 192, and the names within a position by
  // file name, not in the order the files were written.
  ASSERT_EQ(list.satellites.size(), 2u);
  EXPECT_EQ(list.satellites[0].positionTenths, -300);
  EXPECT_EQ(list.satellites[1].positionTenths, 192);
  EXPECT_EQ(list.satellites[1].names, (std::vector<std::string>{"Also", "Good"}));
  EXPECT_EQ(list.satellites[1].transponders, 3);
  EXPECT_EQ(list.satellites[1].usable, 2);
  // The FIFO is told, never waited on; the other files are read.
  const TransponderSet set = readInstalledPosition(192, dir.path(), {});
  // A file that cannot be used is listed under problems and does not fail the position as long as
  // others can be read.
  EXPECT_TRUE(set.ok());
  EXPECT_EQ(set.problems.size(), 1u);
  EXPECT_EQ(set.transponders.size(), 3u);
}

// Links to one table are one table: read once, counted once, and the bound
// on transponders holds for all the tables together.
TEST(InstalledTables, LinksAreReadOnceAndTheBoundHoldsForAll) {
  TempFolder dir;
  std::string big;
  // 30000 rows over 2000 different frequencies: one file stays under the bound of 50000, two
  // together exceed it.
  for (int i = 0; i < 30000; ++i) big += "S " + std::to_string(10700000 + 1000 * (i % 2000)) + " H 27500000 3/4\n";
  writeFile(dir / "Big-19.2E", big);
  for (const char* link : {"Link1-19.2E", "Link2-19.2E"})
    ASSERT_EQ(::symlink((dir / "Big-19.2E").c_str(), (dir / link).c_str()), 0);
  // A hard link has no target path to follow, so comparing resolved paths would miss it; the file
  // itself has to be recognised.
  ASSERT_EQ(::link((dir / "Big-19.2E").c_str(), (dir / "Hard-19.2E").c_str()), 0);
  // A relative target is resolved from the link's own folder. Its name places the same table at
  // 13.0E.
  ASSERT_EQ(::symlink("Big-19.2E", (dir / "Elsewhere-13.0E").c_str()), 0);

  const TransponderSet set = readInstalledPosition(192, dir.path(), {});
  ASSERT_TRUE(set.ok()) << set.error.english();
  EXPECT_EQ(set.transponders.size(), 30000u);
  // Big-19.2E comes first in name order, so it is the one read and the three others are told as
  // the same file.
  EXPECT_EQ(englishOf(set.problems), (std::vector<std::string>{"Hard-19.2E: the same file as Big-19.2E; read once",
                                                    "Link1-19.2E: the same file as Big-19.2E; read once",
                                                    "Link2-19.2E: the same file as Big-19.2E; read once"}));
  const InstalledSatellites list = listInstalledSatellites(dir.path());
  ASSERT_EQ(list.satellites.size(), 2u);
  EXPECT_EQ(list.satellites[0].names, std::vector<std::string>{"Elsewhere"});  // 13.0E: its own position
  EXPECT_EQ(list.satellites[0].transponders, 30000);
  EXPECT_EQ(list.satellites[1].names, std::vector<std::string>{"Big"});
  EXPECT_EQ(list.satellites[1].transponders, 30000);
  // Still the three links of 19.2E: the one at 13.0E is not told, as a file counts as repeated
  // only within its position.
  EXPECT_EQ(list.problems.size(), 3u);

  // Two tables that are two files: together they are cut at the bound.
  writeFile(dir / "Copy-19.2E", big);
  const TransponderSet both = readInstalledPosition(192, dir.path(), {});
  ASSERT_EQ(both.transponders.size(), kMaxTransponders);
  EXPECT_EQ(both.transponders.back().reason.english(),
            "the tables hold more than 50000 transponders together; the rest is not read");
  EXPECT_EQ(both.transponders.back().where, "Copy-19.2E:20000");
  EXPECT_FALSE(both.transponders[kMaxTransponders - 2].refused);
  // Several positions share the bound too.
  EXPECT_EQ(readInstalledPositions({130, 192}, dir.path(), {}).transponders.size(), kMaxTransponders);
}

// Several positions in one read: position by position, each in file-name order.
TEST(InstalledTables, SeveralPositionsAtOnce) {
  const std::string folder = transponderFixture("tables");
  const TransponderSet set = readInstalledPositions({-50, 130}, folder, {});
  ASSERT_TRUE(set.ok()) << set.error.english();
  EXPECT_EQ(outline(set), (std::vector<std::string>{
                              "Westsat_5W:1: 12100 V 5.0W",
                              "Legacy-13.0E:2: 10719 V 13.0E",
                              "Legacy-13.0E:3: refused: DVB-S2: the meter's list holds DVB and DSS only",
                              "Legacy-13.0E:4: 11054 H 13.0E",
                          }));
  // A position without a table is only a problem while another one has a table, and that one is
  // still read.
  const TransponderSet some = readInstalledPositions({70, -50}, folder, {});
  EXPECT_TRUE(some.ok());
  EXPECT_EQ(englishOf(some.problems), std::vector<std::string>{"no scan table for 7.0E in " + folder});
  EXPECT_EQ(some.transponders.size(), 1u);
  // When none of the positions has a table the whole read fails, with the message for the first
  // one asked for.
  EXPECT_EQ(readInstalledPositions({70, 80}, folder, {}).error.english(), "no scan table for 7.0E in " + folder);
}

// Debian's dtv-scan-tables, when installed: every file is read, and every
// transponder the list can hold is an entry the editor could have written.
TEST(InstalledTables, TheInstalledPackage) {
  // The path is fixed rather than taken from scanTablesFolder(), so the environment cannot point
  // this test at another folder.
  const std::string folder = "/usr/share/dvb/dvb-s";
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0)
    GTEST_SKIP() << folder << " is not there (the Debian package dtv-scan-tables installs it)";
  const InstalledSatellites list = listInstalledSatellites(folder);
  EXPECT_EQ(list.error.english(), "");
  EXPECT_TRUE(list.problems.empty());
  size_t files = 0;
  int usable = 0;
  for (const InstalledSatellite& sat : list.satellites) {
    files += sat.files.size();
    usable += sat.usable;
    // Reads each position again in full, because the listing gives only counts and the cells are
    // needed for the check below.
    const TransponderSet set = readInstalledPosition(sat.positionTenths, folder, {});
    ASSERT_TRUE(set.ok()) << set.error.english();
    for (const Transponder& t : set.transponders) {
      // A refused transponder makes no entry, so there is nothing for the review to judge.
      if (t.refused) continue;
      const EntryReview review = reviewEntry(t.cells);
      // The entry must pass the review untouched: kept, and with no value that had to be changed.
      EXPECT_TRUE(review.kept && review.changes.empty()) << t.where;
      EXPECT_LE(t.cells[ColName].size(), 16u) << t.where;
    }
  }
  std::printf("%zu files, %zu positions, %d transponders the list can hold\n", files, list.satellites.size(),
              usable);
  // Lower bounds rather than exact counts, since the package's tables may differ between systems;
  // they still catch a reader that skips most files.
  EXPECT_GT(files, 300u);
  EXPECT_GT(usable, 1000);
}

}  // namespace
}  // namespace quilltest
