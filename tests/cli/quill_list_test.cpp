// quill-list run as a real child process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <vector>

#include "list_reader.h"
#include "list_writer.h"
#include "table_test_support.h"
#include "text_export.h"

extern char** environ;

namespace quill {
namespace {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Standard output goes to `stdoutPath` when given (a device node, say).
ToolRun runQuillList(const std::vector<std::string>& args, const std::string& stdoutPath = "") {
  test::ScratchDir dir;
  const std::string outPath = stdoutPath.empty() ? dir / "stdout" : stdoutPath, errPath = dir / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> all = {QUILL_LIST_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  ToolRun run;
  pid_t pid;
  if (posix_spawn(&pid, QUILL_LIST_PATH, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = test::readBytes(outPath);
  run.err = test::readBytes(errPath);
  return run;
}

const std::string kHeadings =
    "Row\tName\tFreq\tSR\tH/V\tFEC\tTSID\tONID\tPos\tE/W\tDiSEqC\t22KHz\tLNB Type\tSystem\n";

TEST(QuillList, ShowPrintsTheRowsThatHoldText) {
  ToolRun run = runQuillList({"show", test::fixturePath("format_example.lst")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Description\tSample list\n" + kHeadings +
                         "1\tSample A\t11778\t27500\tV\t3/4\t1051\t1\t19.2\tE\t2\tOn\t0\tDVB\n"
                         "2\tSample B\t12515\t22000\tH21\t5/6\t7\t318\t5.0\tW\tNo\tOff\t3\tDSS\n");
  EXPECT_EQ(run.err, "");
}

TEST(QuillList, ShowEscapesControlCharactersAndBackslash) {
  test::ScratchDir dir;
  // A truncated second entry leaves only its System cell: still a row with text.
  test::writeBytes(dir / "odd.lst",
                   "\"VERSION\";2;\"a\tb\\c\";;;;;;;;;\n"
                   "\"DVB\";\"x\ry\nz\";1;0;2;2;1;3;4;\"E\";5;26\n\"D\\V");
  ToolRun run = runQuillList({"show", dir / "odd.lst"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Description\ta\\tb\\\\c\n" + kHeadings +
                         "1\tx\\ry\\nz\t1\t2\tV\t3/4\t3\t4\t0.5\tE\t2\tOn\t3\tDVB\n"
                         "2\t\t\t\t\t\t\t\t\t\t\t\t\tD\\\\V\n");
}

TEST(QuillList, NormalizeAndExportWriteWhatTheEditorWrites) {
  test::ScratchDir dir;
  for (const char* name : {"long_fields.lst", "old_layout.lst", "format_example_crlf.lst",
                           "not_a_list.lst", "empty.lst"}) {
    ChannelTable table;
    loadList(test::fixturePath(name), table);
    const std::string listed = serializeList(table);
    const std::string exported = exportText(table);
    // The editor's save path gives the same bytes.
    ChannelTable editor;
    loadList(test::fixturePath(name), editor);
    ASSERT_TRUE(saveList(dir / "tuning.tmp", editor).ok());

    EXPECT_EQ(runQuillList({"normalize", test::fixturePath(name), dir / "n.lst"}).status, 0);
    EXPECT_EQ(test::readBytes(dir / "n.lst"), listed) << name;
    EXPECT_EQ(test::readBytes(dir / "tuning.tmp"), listed) << name;
    EXPECT_EQ(runQuillList({"export", test::fixturePath(name), dir / "e.txt"}).status, 0);
    EXPECT_EQ(test::readBytes(dir / "e.txt"), exported) << name;
  }
}

TEST(QuillList, ExitStatusTellsWhatWentWrong) {
  test::ScratchDir dir;
  const std::string good = test::fixturePath("format_example.lst");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* errStart;
  } cases[] = {
      {{"show", dir / "absent.lst"}, 2, "quill-list: "},
      {{"normalize", dir / "absent.lst", dir / "out.lst"}, 2, "quill-list: "},
      {{"normalize", good, dir / "no/such/folder.lst"}, 2, "quill-list: "},
      {{"export", good, dir.path()}, 2, "quill-list: "},
      {{}, 64, "usage:"},
      {{"show"}, 64, "usage:"},
      {{"show", good, good}, 64, "usage:"},
      {{"export", good}, 64, "usage:"},
      {{"frobnicate", good}, 64, "usage:"},
  };
  for (const Case& c : cases) {
    ToolRun run = runQuillList(c.args);
    const std::string what = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(run.status, c.status) << what;
    EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << what << ": " << run.err;
    EXPECT_EQ(run.out, "") << what;
    if (c.status == 2) {
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
  }
  EXPECT_FALSE(test::fileExists(dir / "out.lst"));
}

// The machine's own devices: whatever is there, each line names a device,
// the COMn that open it and its details; the editor's choices count.
TEST(QuillList, PortsListsTheDevicesWithTheirComNames) {
  test::ScratchDir config;
  mkdir((config / "quill-editor").c_str(), 0700);
  test::writeBytes(config / "quill-editor/quill-editor.conf", "[ports]\nCOM7=/dev/ttyS0\n");
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  setenv("QUILL_COM2", "/dev/ttyS0", 1);
  ToolRun run = runQuillList({"ports"});
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("QUILL_COM2");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  size_t from = 0;
  for (size_t end; (end = run.out.find('\n', from)) != std::string::npos; from = end + 1) {
    const std::string line = run.out.substr(from, end - from);
    EXPECT_EQ(line.rfind("/dev/", 0), 0u) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
    if (line.rfind("/dev/ttyS0\t", 0) == 0) {
      EXPECT_EQ(line.rfind("/dev/ttyS0\tCOM1,COM2,COM7\tttyS0", 0), 0u) << line;
    }
  }
  EXPECT_EQ(from, run.out.size());
  EXPECT_EQ(runQuillList({"ports", "extra"}).status, 64);
}

// Devices and FIFOs made in the scratch folder, never the system's own.
TEST(QuillList, DevicesAndFifosAreNeitherReadNorReplaced) {
  test::ScratchDir dir;
  const std::string good = test::fixturePath("format_example.lst");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
  ASSERT_EQ(mknod((dir / "zero").c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
  ASSERT_EQ(mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"show", dir / "fifo"}, dir / "fifo" + ": Not a regular file: it is a FIFO (named pipe)."},
      {{"show", dir / "zero"}, dir / "zero" + ": Not a regular file: it is a character device."},
      {{"export", dir / "fifo", dir / "out.txt"}, dir / "fifo" + ": Not a regular file: it is a FIFO (named pipe)."},
      {{"normalize", good, dir / "null"}, dir / "null" + ": Not a regular file: it is a character device."},
      {{"normalize", good, dir / "fifo"}, dir / "fifo" + ": Not a regular file: it is a FIFO (named pipe)."},
      {{"export", good, dir / "null"}, dir / "null" + ": Not a regular file: it is a character device."},
  };
  for (const Case& c : cases) {
    ToolRun run = runQuillList(c.args);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err, "quill-list: " + c.err + "\n");
  }
  struct stat st;
  ASSERT_EQ(stat((dir / "null").c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  ASSERT_EQ(stat((dir / "fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_FALSE(test::fileExists(dir / "out.txt"));
}

TEST(QuillList, OutputThatCannotBeWrittenExitsTwoWithTheReason) {
  test::ScratchDir dir;
  ASSERT_EQ(mknod((dir / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
  // One small output that stdio holds until the end, one larger than its buffer.
  ChannelTable big;
  for (int row = 1; row <= 300; ++row) test::setRow(big, row, {"Channel " + std::to_string(row), "11000"});
  test::writeBytes(dir / "big.lst", serializeList(big));
  for (const std::string& list : {test::fixturePath("format_example.lst"), dir / "big.lst"}) {
    ToolRun run = runQuillList({"show", list}, dir / "full");
    EXPECT_EQ(run.status, 2) << list;
    EXPECT_EQ(run.err, "quill-list: standard output: No space left on device\n") << list;
  }
  ToolRun help = runQuillList({"--help"}, dir / "full");
  EXPECT_EQ(help.status, 2);
}

}  // namespace
}  // namespace quill
