/*
 * Feeds short texts to the CSV reader and compares the records it returns: start line, kept
 * fields, full field count and error text. readAll collects every record of a text, so a case also
 * fixes how many records come out. The last test closes the circle by writing fields with csvField
 * and reading them back.
 */
#include "csv_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quilltest {
namespace {

using namespace quill;
using Fields = std::vector<std::string>;

// fieldCount also counts fields past the limit, so it can exceed fields.size(): "a;b;c;" with a
// limit of 2 keeps two fields and counts 4. longField is the index of the cut field, or -1.
struct Expected {
  int line;
  Fields fields;
  std::size_t fieldCount;
  bool textBeyond;
  int longField;
  std::string error;
};

// The limit is set before the first next, so it holds for every record. One record object is
// reused, and each pass copies it into the result.
std::vector<CsvRecord> readAll(const std::string& text, char sep, std::size_t maxFields = 64) {
  CsvRecordReader reader(text, sep);
  reader.limitFields(maxFields);
  std::vector<CsvRecord> records;
  CsvRecord record;
  while (reader.next(record)) records.push_back(record);
  return records;
}

TEST(CsvRecords, TableOfCases) {
  // One byte over the limit, so the cut must drop exactly one 'n'.
  const std::string longCell(kCsvMaxCellBytes + 1, 'n');
  const struct {
    const char* what;
    std::string text;
    char sep;
    std::size_t maxFields;
    std::vector<Expected> records;
  } cases[] = {
      {"empty lines are skipped; a quoted line end counts as a line; CR alone ends a line",
       "a,b\r\n\r\n\"x\ny\",\"q\"\"\"\rlast", ',', 64,
       {{1, {"a", "b"}, 2, false, -1, ""},
        {3, {"x\ny", "q\""}, 2, false, -1, ""},
        {5, {"last"}, 1, false, -1, ""}}},
      {"the other separators are text", "a;b\tc,d\n", ';', 64,
       {{1, {"a", "b\tc,d"}, 2, false, -1, ""}}},
      {"fields past the limit are counted, and seen when they hold text", "a;b;c;\nd;e;;\n", ';',
       2, {{1, {"a", "b"}, 4, true, -1, ""}, {2, {"d", "e"}, 4, false, -1, ""}}},
      {"a long cell is cut and named", "x," + longCell + "\n", ',', 64,
       {{1, {"x", longCell.substr(0, kCsvMaxCellBytes)}, 2, false, 1, ""}}},
      {"a quoted field that is not closed runs to the end", "a\n\"b\nc\n", ',', 64,
       {{1, {"a"}, 1, false, -1, ""},
        {2, {"b\nc\n"}, 1, false, -1,
         "a quoted field is not closed: from line 2 to the end of the file (2 lines)"}}},
      {"text after a closing quote", "\"a\"b,c\n", ',', 64,
       {{1, {"ab", "c"}, 2, false, -1, "a quotation mark inside a quoted field must be doubled"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<CsvRecord> got = readAll(c.text, c.sep, c.maxFields);
    // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(got.size(), c.records.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      const Expected& want = c.records[i];
      EXPECT_EQ(got[i].line, want.line);
      EXPECT_EQ(got[i].fields, want.fields);
      EXPECT_EQ(got[i].fieldCount, want.fieldCount);
      EXPECT_EQ(got[i].textBeyond, want.textBeyond);
      EXPECT_EQ(got[i].longField, want.longField);
      EXPECT_EQ(got[i].error.english(), want.error);
    }
  }
}

// A row of separators is still returned as a record, unlike an empty line. A single space already
// counts as text.
TEST(CsvRecords, BlankIsARowWithoutText) {
  const std::vector<CsvRecord> records = readAll(",,\n, ,\n", ',');
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(records[0].blank());
  EXPECT_FALSE(records[1].blank());
}

// What csvField writes, the reader gives back, with every separator.
TEST(CsvRecords, FieldsWrittenByCsvFieldComeBack) {
  const Fields fields = {"plain", "a,b",   "q\"t", " lead", "trail ",
                         "x;y",   "t\tz", "l\r\nm", "",      "=1"};
  EXPECT_EQ(csvField("plain"), "plain");
  EXPECT_EQ(csvField("q\"t"), "\"q\"\"t\"");
  EXPECT_EQ(csvField(" lead"), "\" lead\"");
  for (char sep : {',', ';', '\t'}) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
      line += (i == 0 ? "" : std::string(1, sep)) + csvField(fields[i]);
    // The "next" row shows that the written line ended where it should and left no quote open.
    const std::vector<CsvRecord> records = readAll(line + "\r\nnext\r\n", sep);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, fields);
    EXPECT_EQ(records[1].line, 3);  // the quoted CR LF is a line of the file
  }
}

}  // namespace
}  // namespace quilltest
