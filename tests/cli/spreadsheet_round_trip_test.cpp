// A list the editor wrote, through quill-list to-csv, LibreOffice Calc (to
// .xlsx and .ods and back to CSV, as a user saves it) and from-csv: the same
// list comes back. Slow (Calc starts four times), so one test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "child_process.h"
#include "list_codes.h"
#include "list_writer.h"
#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;

std::string onPath(const std::string& program) {
  std::istringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return dir + "/" + program;
  return "";
}

// Runs a program with its output in `log`; its exit status.
int run(const std::vector<std::string>& argv, const std::string& log,
        const std::vector<std::string>& env = {}) {
  pid_t pid = spawnProgram(argv, {ChildFd::open(0, "/dev/null", O_RDONLY),
                                  ChildFd::open(1, log, O_WRONLY | O_CREAT | O_TRUNC),
                                  ChildFd::copyOf(2, 1)},
                           env);
  return waitProgram(pid, 180000);
}

// Every FEC rate and polarisation, positions east and west, whole and not,
// Latin-1 names, and names a spreadsheet would take for a number or a date.
std::string editorList() {
  ChannelTable table;
  table.setDescription("Caf\xe9 \xfc, test");
  const char* names[] = {"Caf\xe9 Sat", "M\xfcnchen", "007", "3/4", "12:30", "TRUE", "-minus", "1e5"};
  const char* positions[] = {"-5.0", "19.2", "0.7", "-12.5", "200.0", "5.0", "-0.5", "13.0"};
  for (int i = 0; i < 24; ++i) {
    setMemory(table, i,
              {names[i % 8], std::to_string(10700 + i * 91), std::to_string(1000 + i * 1207),
               kPolarisationTexts[i % 8], kFecTexts[i % 6], std::to_string(i * 2731),
               std::to_string(i % 3 ? i : 65536), positions[i % 8], kEastWestTexts[i % 2],
               kDiseqcTexts[i % 5], kToneTexts[i % 3], std::to_string(i % 20 - (i == 7)),
               kSystemTexts[i % 2]});
  }
  return serializeList(table);
}

TEST(SpreadsheetRoundTrip, CalcGivesTheListBackThroughXlsxAndOds) {
  const std::string soffice = onPath("soffice");
  if (soffice.empty()) GTEST_SKIP() << "LibreOffice Calc (soffice) is not installed: "
                                       "apt-get install libreoffice-calc-nogui";
  TempFolder dir("quill-calc");
  const std::string list = editorList();
  writeFile(dir / "list.lst", list);
  ASSERT_EQ(run({QUILL_LIST_PATH, "to-csv", dir / "list.lst", dir / "list.csv"}, dir / "log"), 0)
      << readFile(dir / "log");
  // Calc keeps its profile in HOME.
  const std::vector<std::string> env = {"HOME=" + (dir / "home")};
  for (const char* format : {"xlsx", "ods"}) {
    SCOPED_TRACE(format);
    const std::string sheet = dir / format, back = dir / (std::string(format) + "-csv");
    ASSERT_EQ(run({soffice, "--headless", "--infilter=CSV:44,34,76,1", "--convert-to", format,
                   "--outdir", sheet, dir / "list.csv"},
                  dir / "log", env),
              0)
        << readFile(dir / "log");
    ASSERT_EQ(run({soffice, "--headless", "--convert-to",
                   "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", back,
                   sheet + "/list." + format},
                  dir / "log", env),
              0)
        << readFile(dir / "log");
    const int status =
        run({QUILL_LIST_PATH, "from-csv", back + "/list.csv", back + "/list.lst"}, dir / "log");
    // Nothing left out, nothing changed: from-csv says nothing.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(dir / "log"), "");
    EXPECT_EQ(readFile(back + "/list.lst"), list) << readFile(back + "/list.csv");
  }
}

}  // namespace
}  // namespace quilltest
