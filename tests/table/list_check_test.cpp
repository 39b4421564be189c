/*
 * Hands raw list bytes to checkListBytes and compares the findings, turned into sentences by
 * described, with the exact texts expected. The bytes come from fixture files or are put together
 * from one header line and entry lines. One test varies the contents, one the grounds for saying
 * that a file is no list, one the number of entries. Findings are compared as whole vectors, so a
 * missing, extra or reordered one fails the case.
 */
#include "list_check.h"

#include <gtest/gtest.h>

#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;
using namespace std::string_literals;

std::vector<std::string> described(const ListCheck& check) {
  std::vector<std::string> out;
  for (const ListFinding& f : check.findings) out.push_back(describeFinding(f));
  return out;
}

// Twelve fields, as in an entry line: eleven semicolons, with the description in the third field.
const std::string kHead = "\"VERSION\";2;\"Checked\";;;;;;;;;\n";

TEST(ListCheck, FindingsOfListFiles) {
  struct Case {
    const char* what;
    std::string bytes;
    // Bad values alone leave this false; a missing header or a list with no entry in use makes it
    // true.
    bool notAList;
    std::vector<std::string> findings;
  };
  // An entry's last field packs two values: 213 is 26 * 8 + 5, reported as LNB type 26 and DiSEqC
  // 5. The position is in tenths, so 2500 reads as 250.0. Among the duplicates, memory 1 matches
  // memory 0 although symbol rate, FEC and system differ; memory 2 differs in polarisation and
  // memory 3 in E/W. The s suffix keeps the text behind a NUL; a plain literal would end there.
  const std::vector<Case> cases = {
      {"the format example is clean",
       readFile(fixturePath("format_example.lst")),
       false,
       {}},
      {"values outside the editor's limits",
       kHead + "\"DVB\";\"A\";11778;0;45000;2;1;70000;1;\"E\";2500;2\n"
               "\"DVB\";\"B\";0799;0;27500;2;1;1;1;\"E\";192;0\n"
               "\"DVB\";\"C\";12000;9;27500;7;1;1;1;\"X\";192;213\n",
       false,
       {"memory 0, SR: symbol rate 45000 is above 30000",
        "memory 0, TSID: TSID 70000 is above 65536",
        "memory 0, Pos: position '250.0' is above 200.0", "memory 1, Freq: 799 MHz is below 800",
        "memory 2, E/W: 'X' is neither E nor W",
        "memory 2, DiSEqC: '5' is no DiSEqC input (No, 1 to 4)",
        "memory 2, LNB Type: '26' is no LNB type (0 to 19)",
        "memory 2, H/V: code '9' in the file is not 0 to 7",
        "memory 2, FEC: code '7' in the file is not 0 to 5"}},
      {"duplicates by frequency, polarisation and position",
       kHead + "\"DVB\";\"A\";11778;0;27500;2;1;1;1;\"E\";192;0\n"
               "\"DSS\";\"B\";11778;0;22000;3;0;2;2;\"E\";192;8\n"
               "\"DVB\";\"C\";11778;1;27500;2;1;1;1;\"E\";192;0\n"
               "\"DVB\";\"D\";11778;0;27500;2;1;1;1;\"W\";192;0\n",
       false,
       {"memory 1, Freq: same frequency, polarisation and position as memory 0"}},
      {"names cut at 16",
       kHead + "\"DVB\";\"Seventeen chars..\";11778;0;27500;2;1;1;1;\"E\";192;0\n",
       false,
       {"memory 0, Name: longer than 16 characters, cut to 'Seventeen chars.'"}},
      {"lines the reader would realign",
       kHead + "\"DVB\";\"A;B\";11778;0;27500;2;3;1;1;\"E\";192;0\n" +
           "\"DSS\";\"Cut off\";12515;5;22",
       false,
       {"memory 0, 22KHz: code '3' in the file is not 0 to 2",
        "memory 1, TSID: empty, stored as '0'", "memory 1, ONID: empty, stored as '0'",
        "memory 1, E/W: empty, stored as 'W'", "memory 1: the line has 5 fields, not 12"}},
      {"old layout", readFile(fixturePath("old_layout.lst")), false, {}},
      {"NUL bytes, which the reader cuts the text at",
       "\"VERSION\";2;\"Chec\0ked\";;;;;;;;;\n"s +
           "\"DVB\";\"A\";11778;0;27500;2;1;1;1;\"E\";192;0\n" +
           "\"DVB\";\"B\0hidden\";11779;0;27500;2;1;1;1;\"E\";192;0\n"s +
           "\"DVB\";\"C\";11780;0;27500;2;1;1;1;\"E\0\";192;0\n"s,
       false,
       {"list: a NUL byte in the header; the reader ends the text there",
        "memory 1, Name: a NUL byte in the file; the reader ends the text there",
        "memory 2, E/W: a NUL byte in the file; the reader ends the text there"}},
      {"header without entries",
       readFile(fixturePath("header_only.lst")),
       true,
       {"list: no entry in use"}},
      {"no list at all",
       readFile(fixturePath("not_a_list.lst")),
       true,
       {"list: no \"VERSION\" header: this is not a channel list", "list: no entry in use"}},
      {"empty file",
       "",
       true,
       {"list: no \"VERSION\" header: this is not a channel list", "list: no entry in use"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ListCheck check = checkListBytes(c.bytes);
    EXPECT_EQ(check.notAList, c.notAList);
    EXPECT_EQ(described(check), c.findings);
  }
}

TEST(ListCheck, WhatIsNoListAtAll) {
  const std::string header = readFile(fixturePath("header_only.lst"));
  // The literal is split because \x7fE would be read as one hex escape. Four bytes stand before
  // the zeros, hence offset 4 in the expected reason.
  const std::string image = std::string("\x7f" "ELF", 4) + std::string(8, '\0');
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {readFile(fixturePath("format_example.lst")), {}},
      {header, {}},  // a list without entries is still a list
      {readFile(fixturePath("not_a_list.lst")), {"no \"VERSION\" header"}},
      {image, {"no \"VERSION\" header", "binary content (a NUL byte at offset 4)"}},
      {header + '\0', {"binary content (a NUL byte at offset " + std::to_string(header.size()) + ")"}},
  };
  for (const auto& [bytes, reasons] : cases) {
    EXPECT_EQ(notAListReasons(bytes), reasons);
    const ListCheck check = checkListBytes(bytes);
    // The findings begin with the reasons, in the same order, and the last reason carries the
    // ending. For the image that is index 1 of two. at() throws when findings are too few, which
    // fails the test instead of reading past the end.
    if (!reasons.empty()) {
      EXPECT_TRUE(check.notAList);
      EXPECT_EQ(describeFinding(check.findings.at(reasons.size() - 1)),
                "list: " + reasons.back() + ": this is not a channel list");
    }
  }
}

// Frequencies run from 10000 to 10301 so that no two entries count as duplicates and the surplus,
// 302 - 300 = 2, is the only finding.
TEST(ListCheck, MoreThan300Entries) {
  std::string bytes = kHead;
  for (int i = 0; i < 302; ++i)
    bytes += "\"DVB\";\"A\";" + std::to_string(10000 + i) + ";0;27500;2;1;1;1;\"E\";192;0\n";
  EXPECT_EQ(described(checkListBytes(bytes)),
            (std::vector<std::string>{"list: more than 300 entries; 2 would be left out"}));
}

}  // namespace
}  // namespace quilltest
