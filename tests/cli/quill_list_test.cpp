// quill-list run as a real child process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <pty.h>
#include <sys/resource.h>
#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "child_process.h"
#include "csv_list.h"
#include "file_io.h"
#include "list_reader.h"
#include "list_writer.h"
#include "table_test_support.h"
#include "text_export.h"

namespace quilltest {
namespace {

using namespace quill;

// Starts the quill-list tool as a real child process and checks what a caller would see: exit
// status, both output streams and the files left on disk. Tests mostly go through runQuillList,
// which waits for the child and hands the three results back in a ToolRun. Expected bytes often
// come from calling the list library in this process on the same input, so tool and library are
// held to one result. Tests that need a tracer, a resource limit or two runs at once start the
// child themselves. Throughout, status 0 means done, 1 findings or refused content, 2 a file that
// could not be used, and 64 wrong arguments.
struct ToolRun {
  // Starts at the value that also marks a hung child, so a run that was not finished cannot pass
  // for exit status 0.
  int status = -1;
  std::string out;
  std::string err;
};

// Standard output goes to `stdoutPath` when given (a device node, say);
// standard input comes from `stdinPath`, or else from /dev/null.
ToolRun runQuillList(const std::vector<std::string>& args, const std::string& stdoutPath = "",
                     const std::string& stdinPath = "/dev/null", const std::vector<std::string>& env = {}) {
  // The capture files get a folder of their own, apart from the test's, so checks that list or
  // count the files in the test's folder are not disturbed by them.
  TempFolder dir;
  const std::string outPath = stdoutPath.empty() ? dir / "stdout" : stdoutPath, errPath = dir / "stderr";
  std::vector<std::string> argv = {QUILL_LIST_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  ToolRun run;
  // The child writes into files rather than pipes. The parent reads them after the wait, so a long
  // output cannot fill a pipe and leave both processes waiting for each other.
  pid_t pid = spawnProgram(argv, {ChildFd::open(0, stdinPath, O_RDONLY),
                                  ChildFd::open(1, outPath, O_WRONLY | O_CREAT | O_TRUNC),
                                  ChildFd::open(2, errPath, O_WRONLY | O_CREAT | O_TRUNC)},
                     env);
  run.status = waitProgram(pid, 60000);  // -1: it hung and was ended
  run.out = readFile(outPath);
  run.err = readFile(errPath);
  return run;
}

// Fourteen column titles, tab-separated, in the order show prints them. The tests compare the
// complete output against this line, so a column added, renamed or moved in the tool must be
// changed here too.
const std::string kHeadings =
    "Memory\tName\tFreq\tSR\tH/V\tFEC\tTSID\tONID\tPos\tE/W\tDiSEqC\t22KHz\tLNB Type\tSystem\n";

// The complete output is compared, not parts of it, so a printed row for an empty memory would
// fail the test just as a wrong cell would.
TEST(QuillList, ShowPrintsTheRowsThatHoldText) {
  ToolRun run = runQuillList({"show", fixturePath("format_example.lst")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Description\tSample list\n" + kHeadings +
                         "0\tSample A\t11778\t27500\tV\t3/4\t1051\t1\t19.2\tE\t2\tOn\t0\tDVB\n"
                         "1\tSample B\t12515\t22000\tH21\t5/6\t7\t318\t5.0\tW\tNo\tOff\t3\tDSS\n");
  EXPECT_EQ(run.err, "");
}

// A raw tab or line break in a name would split a cell or a row of the tab-separated output. Show
// therefore writes them as \t, \r and \n, and doubles the backslash so that an escape can be told
// from text that held a backslash.
TEST(QuillList, ShowEscapesControlCharactersAndBackslash) {
  TempFolder dir;
  // A truncated second entry leaves only its System cell: still a row with text.
  writeFile(dir / "odd.lst",
                   "\"VERSION\";2;\"a\tb\\c\";;;;;;;;;\n"
                   "\"DVB\";\"x\ry\nz\";1;0;2;2;1;3;4;\"E\";5;26\n\"D\\V");
  ToolRun run = runQuillList({"show", dir / "odd.lst"});
  EXPECT_EQ(run.status, 0);
  // Memory 0 also traces the position: the field after "E" holds 5, counts in tenths of a degree
  // and comes out as 0.5. Memory 1 has twelve empty cells before its System text, because an
  // incomplete entry still keeps its columns in place.
  EXPECT_EQ(run.out, "Description\ta\\tb\\\\c\n" + kHeadings +
                         "0\tx\\ry\\nz\t1\t2\tV\t3/4\t3\t4\t0.5\tE\t2\tOn\t3\tDVB\n"
                         "1\t\t\t\t\t\t\t\t\t\t\t\t\tD\\\\V\n");
}

// Three routes must give the same bytes: serializeList here, the editor's saveList, and the tool's
// normalize. The inputs include a file that is no list and an empty one; normalize still ends with
// status 0 on those, as judging a list is the job of check.
TEST(QuillList, NormalizeAndExportWriteWhatTheEditorWrites) {
  TempFolder dir;
  for (const char* name : {"long_fields.lst", "old_layout.lst", "format_example_crlf.lst",
                           "not_a_list.lst", "empty.lst"}) {
    ChannelTable table;
    loadList(fixturePath(name), table);
    const std::string listed = serializeList(table);
    const std::string exported = exportText(table);
    // The editor's save path gives the same bytes.
    ChannelTable editor;
    // Loaded afresh into a second table, so the saved bytes do not depend on the two calls already
    // made on the first one.
    loadList(fixturePath(name), editor);
    ASSERT_TRUE(saveList(dir / "tuning.tmp", editor).ok());

    EXPECT_EQ(runQuillList({"normalize", fixturePath(name), dir / "n.lst"}).status, 0);
    EXPECT_EQ(readFile(dir / "n.lst"), listed) << name;
    EXPECT_EQ(readFile(dir / "tuning.tmp"), listed) << name;
    EXPECT_EQ(runQuillList({"export", fixturePath(name), dir / "e.txt"}).status, 0);
    EXPECT_EQ(readFile(dir / "e.txt"), exported) << name;
  }
}

// Entries past the 300th: written without them, named on standard error
// by line, memory and name, and status 1; show only reads, so it warns alone.
TEST(QuillList, EntriesPast300AreNamedAndTheStatusIsOne) {
  TempFolder dir;
  std::string bytes = "\"VERSION\";2;\"Long\";;;;;;;;;\n";
  for (int i = 1; i <= 302; ++i)
    bytes += "\"DVB\";\"E" + std::to_string(i) + "\";" + std::to_string(10000 + i) + ";0;27500;2;1;1;1;\"E\";192;0\n";
  writeFile(dir / "long.lst", bytes);
  ChannelTable table;
  // The expected output is built from a table that went through the same 300-entry limit, so it
  // holds E1 to E300 and nothing of the two entries left out.
  loadListFromBytes(bytes, table);
  const std::string said = "Only the first 300 entries were loaded; 2 more were left out.\n";
  // An empty `expected` marks a command that takes no OUT: the loop then passes no output path and
  // skips the file comparison.
  struct Case {
    const char* command;
    std::string expected;  // what OUT holds
    int status;
  } cases[] = {
      {"normalize", serializeList(table), 1},
      {"export", exportText(table), 1},
      {"to-csv", exportCsv(table), 1},
      {"show", "", 0},
  };
  for (const Case& c : cases) {
    // Each command reads the list once by path and once as "-". The messages must be the same
    // apart from the name they start with, which is "standard input" in the second case.
    for (const std::string& in : {dir / "long.lst", std::string("-")}) {
      const std::string name = in == "-" ? "standard input" : in;
      const std::string prefix = "quill-list: " + name + ": ";
      std::vector<std::string> args = {c.command, in};
      if (c.expected.size()) args.push_back(dir / "out");
      const ToolRun run = runQuillList(args, "", in == "-" ? dir / "long.lst" : "/dev/null");
      EXPECT_EQ(run.status, c.status) << c.command;
      // Standard error is compared as a whole: one summary line, then one line for each entry left
      // out, each with the full prefix so that a line still makes sense by itself.
      EXPECT_EQ(run.err, prefix + said + prefix + "left out: line 302, memory 300: \"E301\"\n" + prefix +
                             "left out: line 303, memory 301: \"E302\"\n")
          << c.command;
      if (c.expected.size()) {
        EXPECT_EQ(readFile(dir / "out"), c.expected) << c.command;
      }
    }
  }
}

// A name near the limit (255 bytes here) is legal for OUT: the temporary
// file beside it must not be refused as too long.
TEST(QuillList, AnOutNameNearTheLimitIsWritten) {
  TempFolder dir;
  // 255 bytes is the usual limit for a file name on Linux. Even the 250-byte name passes it once a
  // suffix such as .tmp-PID-N is added, so both lengths fail if the temporary name is simply OUT
  // plus the suffix.
  for (size_t length : {250u, 255u}) {
    const std::string out = dir / std::string(length, 'o');
    const ToolRun run = runQuillList({"normalize", fixturePath("format_example.lst"), out});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readFile(out), readFile(fixturePath("format_example.lst")));
  }
  // Two outputs were written and nothing else may remain, neither a temporary file nor a lock.
  EXPECT_EQ(listFolder(dir.path()).size(), 2u);
}

// A writer killed before its rename leaves OUT.tmp-PID-N: the name the
// editor's start looks for. Its process is gone, so the copy goes.
TEST(QuillList, AKilledWriterLeavesACopyThatTheNextStartRemoves) {
  if (const std::string why = straceMissing(); !why.empty()) GTEST_SKIP() << why;
  TempFolder dir;
  writeFile(dir / "tuning.tmp", "old");
  // strace delivers SIGKILL as the tool enters a rename call. By then the new list is complete
  // under its temporary name, while the target still has its old content; the checks below rely on
  // exactly that moment.
  pid_t pid = spawnProgram({"/usr/bin/strace", "-qq", "-o", "/dev/null", "-e", "inject=rename,renameat,renameat2:signal=KILL",
                            QUILL_LIST_PATH, "normalize", fixturePath("format_example.lst"), dir / "tuning.tmp"},
                           {}, {"ASAN_OPTIONS=detect_leaks=0"});  // LeakSanitizer cannot run under a tracer
  // The status is ignored because the writer is meant to die. The wait itself matters: a copy
  // counts as a leftover once the process named in it is gone.
  waitProgram(pid, 60000);
  // Other files (a lock) may stand beside it; only the copy is looked at.
  const auto copies = [&] {
    // The target is itself called tuning.tmp, so its copies start with "tuning.tmp.tmp-". Matching
    // that longer prefix keeps the target out of the result.
    std::vector<std::string> found;
    for (const std::string& name : listFolder(dir.path()))
      if (name.rfind("tuning.tmp.tmp-", 0) == 0) found.push_back(name);
    return found;
  };
  const std::vector<std::string> left = copies();
  // Must stop the test on failure, since left[0] is used from here on.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(readFile(dir / left[0]), readFile(fixturePath("format_example.lst")));
  EXPECT_EQ(readFile(dir / "tuning.tmp"), "old");
  // The listing without the copy is what the folder must look like after the cleanup. Comparing
  // against it shows that the cleanup removed the copy and left its neighbours, the target among
  // them.
  std::vector<std::string> others = listFolder(dir.path());
  others.erase(std::find(others.begin(), others.end(), left[0]));
  removeLeftoverTemporaries(dir / "tuning.tmp");
  EXPECT_TRUE(copies().empty());
  EXPECT_EQ(listFolder(dir.path()), others);
}

// Two kinds of failure are told apart. A file that cannot be read or written gives status 2 and a
// single line; a wrong command line gives 64 and, where the table shows it, the usage after the
// message. In both cases standard output stays empty, so a script reading it gets no error text as
// data.
TEST(QuillList, ExitStatusTellsWhatWentWrong) {
  TempFolder dir;
  const std::string good = fixturePath("format_example.lst");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string errStart;
  } cases[] = {
      {{"show", dir / "absent.lst"}, 2, "quill-list: "},
      {{"normalize", dir / "absent.lst", dir / "out.lst"}, 2, "quill-list: "},
      {{"normalize", good, dir / "no/such/folder.lst"}, 2, "quill-list: "},
      {{"export", good, dir.path()}, 2, "quill-list: "},
      {{}, 64, "quill-list: no command given\nusage:\n"},
      {{"show"}, 64, "quill-list: show: missing FILE\nusage:\n  quill-list show FILE\n"},
      {{"show", good, good}, 64, "quill-list: show: unexpected argument '" + good + "'\n"},
      {{"export", good}, 64, "quill-list: export: missing OUT\n"},
      {{"upload"}, 64, "quill-list: upload: missing PORT\n"},
      {{"upload", "COM1"}, 64, "quill-list: upload: missing FILE\n"},
      {{"flash", "--fast", "COM1", good}, 64, "quill-list: flash: unknown option '--fast'\n"},
      {{"check", "--force", good}, 64, "quill-list: check: unknown option '--force'\n"},
      {{"frobnicate", good}, 64, "quill-list: 'frobnicate' is not a command\nusage:\n"},
      {{"help", "frobnicate"}, 64, "quill-list: help: 'frobnicate' is not a command\n"},
  };
  for (const Case& c : cases) {
    ToolRun run = runQuillList(c.args);
    const std::string what = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(run.status, c.status) << what;
    // Compares the beginning alone, since the rest may be usage text or a reason worded by the
    // system.
    EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << what << ": " << run.err;
    EXPECT_EQ(run.out, "") << what;
    if (c.status == 2) {
      // Exactly one line means that no usage text follows a file error: the command was well
      // formed, and help on its syntax would hide the reason.
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
  }
  // The normalize case with an absent input named this file as OUT. Input that cannot be read must
  // not leave an empty output behind.
  EXPECT_FALSE(fileExists(dir / "out.lst"));
}

// The machine's own devices: whatever is there, each line names a device,
// the COMn that open it and its details; the editor's choices count.
TEST(QuillList, PortsListsTheDevicesWithTheirComNames) {
  // XDG_CONFIG_HOME is pointed at this folder, so the settings of the user who runs the tests have
  // no influence on the port names.
  TempFolder config;
  mkdir((config / "quill-editor").c_str(), 0700);
  writeFile(config / "quill-editor/quill-editor.conf", "[ports]\nCOM7=/dev/ttyS0\n");
  ScopedEnv configHome("XDG_CONFIG_HOME", config.path());
  // The same device now has names from three sources: COM1 by default, COM2 from the environment
  // and COM7 from the settings file. The line for /dev/ttyS0 must join them as "COM1,COM2,COM7".
  ScopedEnv com2("QUILL_COM2", "/dev/ttyS0");
  const ToolRun run = runQuillList({"ports"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  size_t from = 0;
  // Takes the output apart line by line, with `from` just past the last newline found. A machine
  // without serial devices gives no output and no pass through the loop, which is a valid result.
  for (size_t end; (end = run.out.find('\n', from)) != std::string::npos; from = end + 1) {
    const std::string line = run.out.substr(from, end - from);
    EXPECT_EQ(line.rfind("/dev/", 0), 0u) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
    if (line.rfind("/dev/ttyS0\t", 0) == 0) {
      EXPECT_EQ(line.rfind("/dev/ttyS0\tCOM1,COM2,COM7\tttyS0", 0), 0u) << line;
    }
  }
  // Holds if the output is empty or ends with a newline; text after the last newline would leave
  // `from` short of the size.
  EXPECT_EQ(from, run.out.size());
  EXPECT_EQ(runQuillList({"ports", "extra"}).status, 64);
}

// Devices and FIFOs made in the scratch folder, never the system's own.
TEST(QuillList, DevicesAndFifosAreNeitherReadNorReplaced) {
  TempFolder dir;
  const std::string good = fixturePath("format_example.lst");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
  // Making a character device needs the CAP_MKNOD privilege, which root normally has. Without it
  // the test fails here rather than in the checks below.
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
    // Opening a FIFO for reading normally blocks until a writer comes. A tool that opened it that
    // way would hang and show up here as -1 instead of 2.
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err, "quill-list: " + c.err + "\n");
  }
  // Output is normally put in place by a rename, which would turn the node into a regular file
  // without an error. Looking at the type of both nodes afterwards shows that they were left as
  // they were.
  struct stat st;
  ASSERT_EQ(stat((dir / "null").c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  ASSERT_EQ(stat((dir / "fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_FALSE(fileExists(dir / "out.txt"));
}

TEST(QuillList, OutputThatCannotBeWrittenExitsTwoWithTheReason) {
  TempFolder dir;
  // Character device 1,7 is Linux's /dev/full: each write to it fails with "No space left on
  // device", which stands in for a full disk.
  ASSERT_EQ(mknod((dir / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
  // One small output that stdio holds until the end, one larger than its buffer.
  ChannelTable big;
  // Fills all 300 memories. With the small list the error appears when the buffer is flushed at
  // the end, with this one while rows are still being written; the message must be the same and
  // appear once.
  for (int m = 0; m < kEntryCount; ++m) setMemory(big, m, {"Channel " + std::to_string(m), "11000"});
  writeFile(dir / "big.lst", serializeList(big));
  for (const std::string& list : {fixturePath("format_example.lst"), dir / "big.lst"}) {
    ToolRun run = runQuillList({"show", list}, dir / "full");
    EXPECT_EQ(run.status, 2) << list;
    EXPECT_EQ(run.err, "quill-list: standard output: No space left on device\n") << list;
  }
  // Help goes through standard output as well, so failing to print it must not count as success
  // either.
  ToolRun help = runQuillList({"--help"}, dir / "full");
  EXPECT_EQ(help.status, 2);
}

TEST(QuillList, CsvRoundTripAndRefusedRows) {
  TempFolder dir;
  const std::string list = fixturePath("format_example.lst");
  ToolRun out = runQuillList({"to-csv", list, dir / "list.csv"});
  EXPECT_EQ(out.status, 0) << out.err;
  ToolRun in = runQuillList({"from-csv", dir / "list.csv", dir / "back.lst"});
  EXPECT_EQ(in.status, 0) << in.err;
  EXPECT_EQ(readFile(dir / "back.lst"), readFile(list));

  writeFile(dir / "bad.csv", "Memory;Freq;SR\n0;11778;45000\n1;500;1\n");
  ToolRun refused = runQuillList({"from-csv", dir / "bad.csv", dir / "bad.lst"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("left out: line 3, Freq: 500 MHz is below 800"), std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("changed: line 2, SR: symbol rate 45000 is above 30000"),
            std::string::npos);
  // One refused row is enough to hold back the output; --force below accepts the loss and writes
  // the rest.
  EXPECT_FALSE(fileExists(dir / "bad.lst"));
  ToolRun forced = runQuillList({"from-csv", "--force", dir / "bad.csv", dir / "bad.lst"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  // The row that was kept shows the lowered symbol rate, 30000 instead of 45000, after its
  // frequency.
  EXPECT_NE(readFile(dir / "bad.lst").find(";11778;0;30000;"), std::string::npos);

  // A channel list given as CSV can be read but has the wrong content, hence status 1 and not the
  // 2 of a file error.
  ToolRun notCsv = runQuillList({"from-csv", list, dir / "x.lst"});
  EXPECT_EQ(notCsv.status, 1);
  EXPECT_FALSE(fileExists(dir / "x.lst"));
}

TEST(QuillList, FromCsvTellsWhatItCannotTakeAndWritesNothingEmptyUnasked) {
  TempFolder dir;
  const std::string head = "Memory,Name,Freq\r\n";
  std::string many = head;
  // 500 rows at 500 MHz, each below the lower limit of 800, so none survives. This drives the
  // shortened report checked at the end of the loop.
  for (int i = 0; i < 500; ++i) many += ",Low,500\r\n";
  struct Case {
    const char* what;
    std::string csv;
    std::vector<std::string> args;  // before IN OUT
    int status;
    std::vector<std::string> said;  // lines of standard error, without "quill-list: IN: "
    bool written;
  };
  // With --force a file without rows gives an empty list, because that is what was asked for. A
  // file that had rows and lost them to errors still writes nothing and ends with 1, forced or
  // not: the messages differ as "no entries" and "no entries left".
  const std::vector<Case> cases = {
      {"header only", head, {}, 1, {"no entries; nothing written (--force writes an empty list)"},
       false},
      {"header only, forced", head, {"--force"}, 0, {"no entries; the list written is empty"}, true},
      {"open quote, forced",
       head + "0,\"Open,11778\r\n1,B,11779\r\n",
       {"--force"},
       1,
       {"left out: line 2: a quoted field is not closed: from line 2 to the end of the file "
        "(2 lines)",
        "no entries left; nothing written"},
       false},
      {"not UTF-8", "Memory,Name,Freq,SR,TSID,ONID,E/W\r\n0,Caf\xe9,11778,27500,1,1,E\r\n", {}, 0,
       {"read as Latin-1: line 2 holds the byte 0xE9, which is not UTF-8"}, true},
      {"no TSID and ONID columns, one line each",
       "Memory,Name,Freq,SR,E/W\r\n0,A,11778,27500,E\r\n1,B,11779,27500,E\r\n2,C,11780,27500,E\r\n",
       {}, 0,
       {"no TSID column: stored as 0 in every row", "no ONID column: stored as 0 in every row"},
       true},
      {"many rows left out", many, {"--force"}, 1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The input is replaced for each case and the old output removed, so the existence check
    // further down speaks about this run and not an earlier one.
    writeFile(dir / "in.csv", c.csv);
    ::unlink((dir / "out.lst").c_str());
    std::vector<std::string> args = {"from-csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back(dir / "in.csv");
    args.push_back(dir / "out.lst");
    const ToolRun run = runQuillList(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(fileExists(dir / "out.lst"), c.written);
    std::vector<std::string> said;
    std::istringstream lines(run.err);
    const std::string prefix = "quill-list: " + (dir / "in.csv") + ": ";
    for (std::string line; std::getline(lines, line);) {
      EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
      said.push_back(line.substr(prefix.size()));
    }
    // An empty `said` means the messages are not listed in the table. The case with many rows is
    // checked by count and by its last lines instead.
    if (!c.said.empty()) {
      EXPECT_EQ(said, c.said);
    }
    if (c.csv == many) {
      // 100 rows named one by one, a line for the other 400, and the closing line make 102. The
      // cap keeps a badly wrong file from flooding the terminal.
      ASSERT_EQ(said.size(), 102u);
      EXPECT_EQ(said[100], "left out: and 400 more rows");
      EXPECT_EQ(said[101], "no entries left; nothing written");
    }
  }
}

// Findings are the result of check, so they go to standard output, and status 1 lets a script act
// on them. A list without findings prints nothing at all.
TEST(QuillList, CheckListsFindingsAndFailsOnThem) {
  TempFolder dir;
  ToolRun clean = runQuillList({"check", fixturePath("format_example.lst")});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.out, "");
  const std::string text = dir / "table.txt";
  writeFile(text, "Sample list\r\n\r\nName   Freq\r\n");
  ToolRun notList = runQuillList({"check", text});
  EXPECT_EQ(notList.status, 1);
  EXPECT_EQ(notList.out, text + ": list: no \"VERSION\" header: this is not a channel list\n" +
                             text + ": list: no entry in use\n");
  EXPECT_EQ(runQuillList({"check"}).status, 64);
}

// The build makes the man page this way: synopsis and entry headings from
// the command table, the entries' text from the template.
TEST(QuillList, ManPageTakesItsCommandsFromTheTable) {
  const std::string source = std::string(QUILL_SOURCE_DIR) + "/packaging/man/quill-list.1.in";
  const ToolRun page = runQuillList({"--man-page", source});
  ASSERT_EQ(page.status, 0) << page.err;
  EXPECT_EQ(page.err, "");
  const std::string overview = runQuillList({"help"}).out;
  // Takes the command names from the tool's own overview, so a new command is covered without a
  // change here. The 14 added to `at` is the length of the text searched for: a newline, two
  // spaces, "quill-list" and a space.
  for (std::size_t at = 0; (at = overview.find("\n  quill-list ", at)) != std::string::npos;) {
    at += 14;
    const std::string name = overview.substr(at, overview.find_first_of(" \n", at) - at);
    // Forms such as --version are options, not commands, and are not looked for in the page.
    if (name[0] == '-') continue;
    std::string roff;
    // In roff a plain hyphen may be set as a typographic one, so the page must write it as \-: the
    // command to-csv is searched for as to\-csv.
    for (char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(page.out.find("\n.B quill\\-list " + roff + "\n"), std::string::npos) << name;
    EXPECT_NE(page.out.find("\n.TP\n\\fB" + roff + "\\fR"), std::string::npos) << name;
  }
  for (const char* roff :
       {"\n.B quill\\-list upload\n.RB [ \\-\\-force ]\n.I PORT FILE\n.br\n",
        "\n.RB [ \\-\\-diseqc\n.IR No | 1\\-4 ]\n",
        "\n.TP\n\\fBtransponders\\fR \\fISOURCE\\fR [\\fB\\-\\-satellite\\fR \\fIPOS\\fR]\n",
        "\n.TP\n\\fBadd\\-transponders\\fR \\fILIST\\fR \\fISOURCE\\fR [\\fIoptions\\fR]\n"})
    EXPECT_NE(page.out.find(roff), std::string::npos) << roff;
  // The template's marks are roff comments that start with @. One left in the page would be a mark
  // that was not replaced.
  EXPECT_EQ(page.out.find(".\\\" @"), std::string::npos);

  // A template whose entries are not the commands makes no page.
  const std::string text = readFile(source);
  // Gives back an empty string if the template no longer holds `from`. The ASSERT in the loop then
  // stops with the case's name, rather than testing an unchanged template.
  const auto replaced = [&text](const std::string& from, const std::string& to) {
    std::string t = text;
    const std::size_t at = t.find(from);
    return at == std::string::npos ? std::string() : t.replace(at, from.size(), to);
  };
  struct Case {
    std::string pageTemplate;
    std::string problem;
  };
  const Case cases[] = {
      {replaced(".\\\" @synopsis\n", ""), "no synopsis mark"},
      {replaced(".\\\" @command ports\n", ".\\\" @command frobnicate\n"),
       "the entry for 'frobnicate' stands where the one for 'ports' belongs"},
      {replaced(".\\\" @command ports\n", ""),
       "the entry for 'transponders' stands where the one for 'ports' belongs"},
      {replaced(".\\\" @command help\n", ""), "no entry for 'help'"},
      {text + ".\\\" @command help\n", "the entry for 'help' stands where no command is left"},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    ASSERT_FALSE(c.pageTemplate.empty()) << c.problem;
    writeFile(dir / "page.in", c.pageTemplate);
    const ToolRun run = runQuillList({"--man-page", dir / "page.in"});
    EXPECT_EQ(run.status, 1) << c.problem;
    // The problem must be found before printing starts, so that a build redirecting the output
    // does not end up with half a page.
    EXPECT_EQ(run.out, "") << c.problem;
    EXPECT_EQ(run.err, "quill-list: " + (dir / "page.in") + ": " + c.problem + "\n");
  }
}

TEST(QuillList, HelpFormsGoToStandardOutput) {
  const ToolRun overview = runQuillList({"help"});
  EXPECT_EQ(overview.status, 0);
  EXPECT_EQ(overview.err, "");
  for (const char* line : {"  quill-list show FILE ", "  quill-list upload [--force] PORT FILE ",
                           "  quill-list help [COMMAND] ", "  quill-list --version ", "QUILL_COMn",
                           "com1", "Exit status: 0 done; 1 ", "64 wrong arguments"})
    EXPECT_NE(overview.out.find(line), std::string::npos) << line;
  for (const char* form : {"--help", "-h"}) EXPECT_EQ(runQuillList({form}).out, overview.out) << form;

  const ToolRun upload = runQuillList({"help", "upload"});
  EXPECT_EQ(upload.status, 0);
  EXPECT_EQ(upload.out.rfind("usage:\n  quill-list upload [--force] PORT FILE\n\n", 0), 0u) << upload.out;
  EXPECT_NE(upload.out.find("QUILL_COMn"), std::string::npos);
  // A help option wins over the check for missing arguments: "upload COM1 -h" has no FILE, yet it
  // prints the help and not an error.
  for (const std::vector<std::string>& form :
       {std::vector<std::string>{"upload", "--help"}, {"upload", "COM1", "-h"}})
    EXPECT_EQ(runQuillList(form).out, upload.out);
  // Commands without a PORT say nothing about ports.
  EXPECT_EQ(runQuillList({"help", "to-csv"}).out.find("PORT"), std::string::npos);
  // Only commands that read a list have findings to end on.
  EXPECT_NE(upload.out.find("1 the list has findings"), std::string::npos) << upload.out;
  const ToolRun flash = runQuillList({"help", "flash"});
  EXPECT_EQ(flash.out.find("findings"), std::string::npos) << flash.out;
  EXPECT_NE(flash.out.find("\nThe update takes 7 to 10 minutes. Progress goes to standard error; Ctrl-C\ncancels.\n"),
            std::string::npos)
      << flash.out;
  EXPECT_NE(flash.out.find("Exit status: 0 done; 1 the operation on the meter failed; 2 "), std::string::npos)
      << flash.out;
}

TEST(QuillList, DashIsStandardInputAndOutput) {
  const std::string list = fixturePath("format_example.lst");
  ChannelTable table;
  loadList(list, table);
  TempFolder dir;
  // Run first because its output is both the input of the from-csv case and the expected text of
  // the to-csv case.
  ToolRun csv = runQuillList({"to-csv", list, "-"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  writeFile(dir / "list.csv", csv.out);
  struct Case {
    std::vector<std::string> args;
    std::string in;
    std::string out;
  } cases[] = {
      {{"show", "-"}, list, runQuillList({"show", list}).out},
      {{"normalize", "-", "-"}, list, serializeList(table)},
      {{"export", "-", "-"}, list, exportText(table)},
      {{"to-csv", "-", "-"}, list, csv.out},
      {{"from-csv", "-", "-"}, dir / "list.csv", readFile(list)},
      {{"check", "-"}, list, ""},
  };
  for (const Case& c : cases) {
    const ToolRun run = runQuillList(c.args, "", c.in);
    EXPECT_EQ(run.status, 0) << c.args[0] << ": " << run.err;
    // The comparison is exact, so a progress or summary line on standard output would fail here:
    // it would end up inside the list that the next program in a pipe reads.
    EXPECT_EQ(run.out, c.out) << c.args[0];
  }
  EXPECT_NE(csv.out.find("Sample A"), std::string::npos);

  // Standard input has the files' cap; a sparse file makes it cheap to pass.
  const std::string huge = dir / "huge";
  writeFile(huge, "");
  // One byte past the cap: 64 * 1048576 + 1 = 67108865. truncate extends the empty file with a
  // hole, so no such amount of data is written to disk.
  ASSERT_EQ(truncate(huge.c_str(), (64 << 20) + 1), 0);
  const ToolRun tooBig = runQuillList({"check", "-"}, "", huge);
  EXPECT_EQ(tooBig.status, 2);
  EXPECT_EQ(tooBig.err.rfind("quill-list: standard input: The file is larger than 64 MiB", 0), 0u) << tooBig.err;
}

// Ports that are no terminal are refused as wrong arguments before the list
// is looked at, anything asked or any file written; a pty stands in for a
// meter that must hear nothing of a file that is no list.
TEST(QuillList, UploadAndFlashRefuseBeforeAnythingIsSent) {
  TempFolder dir;
  const std::string good = fixturePath("format_example.lst");
  writeFile(dir / "image.bin", "firmware");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
  ASSERT_EQ(mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"flash", dir / "image.bin", dir / "image.bin"}, "flash: '" + dir / "image.bin" + "' is not a serial device"},
      {{"flash", "--yes", dir / "fifo", dir / "image.bin"}, "flash: '" + dir / "fifo" + "' is not a serial device"},
      {{"flash", dir / "null", dir / "image.bin"}, "flash: '" + dir / "null" + "' is not a serial device"},
      {{"upload", good, good}, "upload: '" + good + "' is not a serial device"},
      {{"upload", dir / "null", good}, "upload: '" + dir / "null" + "' is not a serial device"},
  };
  for (const Case& c : cases) {
    const ToolRun run = runQuillList(c.args);
    EXPECT_EQ(run.status, 64) << c.err;
    EXPECT_EQ(run.err.rfind("quill-list: " + c.err + "\nusage:\n", 0), 0u) << run.err;
    // Flash asks about the battery before it starts. The word must not appear, since a question
    // about a port that cannot be used would be pointless.
    EXPECT_EQ(run.err.find("battery"), std::string::npos) << "asked before the port was known good";
  }
  EXPECT_EQ(readFile(dir / "image.bin"), "firmware");

  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const std::string tty = ttyname(slave);  // kept open: the pty stays alive
  // Without O_NONBLOCK the read further down would wait for data that is not supposed to come.
  fcntl(master, F_SETFL, O_NONBLOCK);
  writeFile(dir / "table.txt", "Sample list\r\n\r\nName   Freq\r\n");
  // A list with findings (the same entry twice) is refused as well.
  const std::string example = readFile(fixturePath("format_example.lst"));
  const size_t secondLine = example.find('\n') + 1;
  const size_t thirdLine = example.find('\n', secondLine) + 1;
  // The header and first entry, then the first entry once more. Memories 0 and 1 are then equal,
  // which gives the finding "memory 1, Freq: same frequency" expected below.
  writeFile(dir / "twice.lst", example.substr(0, thirdLine) + example.substr(secondLine, thirdLine - secondLine));
  for (const std::string& notAList : {dir / "table.txt", fixturePath("empty.lst"), dir / "twice.lst"}) {
    const ToolRun run = runQuillList({"upload", tty, notAList});
    EXPECT_EQ(run.status, 1) << notAList;
    EXPECT_NE(run.err.find("is not sent (--force sends it anyway)"), std::string::npos) << run.err;
  }
  EXPECT_NE(runQuillList({"upload", tty, dir / "twice.lst"}).err.find("memory 1, Freq: same frequency"), std::string::npos);
  char byte;
  // Must run before the slave is closed. With the slave open and nothing sent, the read fails with
  // EAGAIN; once no slave is open Linux reports EIO, and the check of errno would fail.
  EXPECT_EQ(read(master, &byte, 1), -1) << "something reached the port";
  EXPECT_EQ(errno, EAGAIN);
  close(slave);
  close(master);
}

// The trace goes into a new file or a trace; never over a file the command
// reads or writes, a list the user keeps, or through a link.
TEST(QuillList, TheTraceNeverTakesTheCommandsFilesOrAnyOtherFile) {
  TempFolder dir;
  const std::string list = readFile(fixturePath("format_example.lst"));
  writeFile(dir / "list.lst", list);
  writeFile(dir / "keep.lst", list);
  // The link leads to a list, but the message must name the link itself as the reason: following
  // it would let the trace reach a file other than the one named.
  ASSERT_EQ(symlink((dir / "keep.lst").c_str(), (dir / "link.txt").c_str()), 0);
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::string err;
  } cases[] = {
      {{"--trace", dir / "list.lst", "upload", "COM1", dir / "list.lst"}, {},
       "--trace: " + dir / "list.lst" + " exists and is not a serial trace"},
      {{"--trace", dir / "keep.lst", "show", dir / "list.lst"}, {},
       "--trace: " + dir / "keep.lst" + " exists and is not a serial trace"},
      {{"--trace", dir / "link.txt", "show", dir / "list.lst"}, {},
       "--trace: " + dir / "link.txt" + " is a symbolic link; name the file itself"},
      {{"--trace", dir / "new.lst", "normalize", dir / "list.lst", dir / "new.lst"}, {},
       "--trace: " + dir / "new.lst" + " is also the output of normalize"},
      {{"show", dir / "list.lst"}, {"QUILL_TRACE=" + dir / "list.lst"},
       "QUILL_TRACE: " + dir / "list.lst" + " exists and is not a serial trace"},
  };
  for (const Case& c : cases) {
    const ToolRun run = runQuillList(c.args, "", "/dev/null", c.env);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err, "quill-list: " + c.err + "\n");
    // Empty output shows that the trace is checked before the command runs; otherwise show would
    // have printed the list already.
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(readFile(dir / "list.lst"), list);
  EXPECT_EQ(readFile(dir / "keep.lst"), list);
  // Named both as trace and as output of normalize. The refusal must come before either of them
  // creates it.
  EXPECT_FALSE(fileExists(dir / "new.lst"));

  // A trace is appended to, run after run.
  for (int run = 0; run < 2; ++run) {
    const ToolRun show = runQuillList({"--trace", dir / "trace.txt", "show", dir / "list.lst"});
    EXPECT_EQ(show.status, 0) << show.err;
  }
  const std::string trace = readFile(dir / "trace.txt");
  EXPECT_EQ(trace.rfind("# serial trace, started ", 0), 0u);
  // The header at the very start is from the first run. Finding it again after a newline shows
  // that the second run added to the file instead of starting it over.
  EXPECT_NE(trace.find("\n# serial trace, started "), std::string::npos) << trace;
}

// The settings file with the editor's COMn choices never holds a command: a
// FIFO or a huge file there is warned about once and left alone.
TEST(QuillList, ASettingsFileThatMayNotBeReadIsWarnedAboutOnce) {
  TempFolder dir;
  const std::string conf = dir / "quill-editor/quill-editor.conf";
  ASSERT_EQ(mkdir((dir / "quill-editor").c_str(), 0755), 0);
  writeFile(dir / "list.lst", readFile(fixturePath("format_example.lst")));
  const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + dir.path(), "QUILL_COM1="};
  const std::string defaults = "; COM1 to COM8 open their default devices\n";
  ASSERT_EQ(mkfifo(conf.c_str(), 0644), 0);
  // The first pass meets the FIFO made above, the second the oversized file written at the end of
  // the first pass. Both must lead to the same warning with a different reason.
  for (int kind = 0; kind < 2; ++kind) {
    const std::string why = kind == 0 ? "Not a regular file: it is a FIFO (named pipe)" : "it is larger than 1 MiB";
    const std::string warning = "quill-list: warning: the settings file " + conf + " is not read (" + why + ")" + defaults;
    const ToolRun ports = runQuillList({"ports"}, "", "/dev/null", env);
    EXPECT_EQ(ports.status, 0) << why;
    EXPECT_EQ(ports.err, warning);
    const ToolRun upload = runQuillList({"upload", "COM1", dir / "list.lst"}, "", "/dev/null", env);
    // Whether COM1 can be opened depends on the machine, so the result is not fixed. What is
    // required is that the upload ends at all, with the warning first and not repeated.
    EXPECT_NE(upload.status, -1) << why << ": it hung";
    EXPECT_EQ(upload.err.rfind(warning, 0), 0u) << upload.err;
    EXPECT_EQ(upload.err.find("warning", warning.size()), std::string::npos) << upload.err;
    unlink(conf.c_str());
    // 1048576 semicolons alone make exactly 1 MiB; the two lines before them put the file over the
    // limit.
    writeFile(conf, "[ports]\nCOM1=/dev/ttyUSB9\n" + std::string(1u << 20, ';'));
  }
}

// COMn as the editor mapped it (with Qt's escapes) is the device that the
// early "not a serial device" check looks at.
TEST(QuillList, UploadChecksTheDeviceThatComNMapsTo) {
  TempFolder dir;
  const std::string target = dir / "a \"odd\" \\ name.bin";
  writeFile(target, "firmware");
  ASSERT_EQ(mkdir((dir / "quill-editor").c_str(), 0755), 0);
  writeFile(dir / "quill-editor/quill-editor.conf", "[ports]\nCOM2=" + dir.path() + "/a \\\"odd\\\" \\\\ name.bin\n");
  const ToolRun run = runQuillList({"upload", "com2", fixturePath("format_example.lst")}, "", "/dev/null",
                                   {"XDG_CONFIG_HOME=" + dir.path(), "QUILL_COM2="});
  EXPECT_EQ(run.status, 64);
  EXPECT_EQ(run.err.rfind("quill-list: upload: 'com2' is not a serial device (it names " + target + ")\n", 0), 0u)
      << run.err;
  EXPECT_EQ(readFile(target), "firmware");
}

// A trace that cannot be written to its end (here: a file size limit, as a
// full disk would) is said once at the end; the command's own result stands.
TEST(QuillList, ATraceThatStopsShortIsSaidAtTheEnd) {
  TempFolder dir;
  const std::string trace = dir / "trace.txt";
  // The signal setting and the size limit apply to a whole process, and a lowered hard limit
  // cannot normally be raised again. Setting them in a child keeps them away from the tests that
  // follow.
  const std::string result = runInChild(
      [&] {
        // By default SIGXFSZ ends a process that writes past the limit. Ignoring it makes the
        // write fail with "File too large" instead, and an ignored signal stays ignored in the
        // program started from here.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{40, 40};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
        ChildProcess tool({QUILL_LIST_PATH, "--trace", trace, "show", fixturePath("format_example.lst")});
        const int status = tool.wait();
        // Packs status, messages and output size into one string, the form in which the child
        // reports back. The checks below compare its beginning and then make sure the size is not
        // 0.
        return std::to_string(status) + "|" + tool.errors() + "|" + std::to_string(tool.output().size());
      },
      false);
  const std::string expected = "0|quill-list: " + trace + ": the trace is incomplete: File too large\n|";
  EXPECT_EQ(result.rfind(expected, 0), 0u) << result;
  EXPECT_NE(result, expected + "0") << "the list was not shown";
  EXPECT_EQ(readFile(trace).size(), 40u);
}



// Ten transponders of a scan table, from `firstMhz` up in steps of 10 MHz.
std::string scanTable(int firstMhz) {
  // FREQUENCY is in kHz: with 10700 the second entry is (10700 + 10) * 1000 = 10710000. Ten
  // entries span 90 MHz, so tables starting at 10700 and 11700 share no frequency.
  std::string text;
  for (int i = 0; i < 10; ++i)
    text += "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = " + std::to_string((firstMhz + 10 * i) * 1000) +
            "\n\tPOLARIZATION = HORIZONTAL\n\tSYMBOL_RATE = 27500000\n\tINNER_FEC = 3/4\n\n";
  return text;
}

// Two add-transponders on one list take turns: the first is held back just
// before it replaces the list, and the second, started then, waits for it
// rather than write a list that the first one's write would undo.
TEST(QuillList, TwoAddTransponderRunsOnOneListLoseNothing) {
  if (const std::string why = straceMissing(); !why.empty()) GTEST_SKIP() << why;
  TempFolder dir;
  writeFile(dir / "A-19.2E", scanTable(10700));
  writeFile(dir / "B-19.2E", scanTable(11700));
  // strace holds the first run for 1000000 microseconds, one second, on entry to each rename,
  // which leaves time to start the second. Its -D option keeps the tool itself as our direct
  // child, so wait() returns the tool's own status.
  const std::string list = dir / "sat.lst";
  // LeakSanitizer (in the sanitizer build) cannot run under a tracer.
  ChildProcess first({"strace", "-D", "-qq", "-o", "/dev/null", "-e", "trace=/^rename", "-e",
                      "inject=/^rename:delay_enter=1000000", QUILL_LIST_PATH, "add-transponders", list,
                      dir / "A-19.2E"},
                     {"ASAN_OPTIONS=detect_leaks=0"});
  // Its new list waits beside the old one, under a name of its own.
  const auto writing = [&] {
    for (const std::string& name : listFolder(dir.path()))
      if (name != "A-19.2E" && name != "B-19.2E" && name != "sat.lst" && name != ".sat.lst.lock") return true;
    return false;
  };
  // Polls every 25 ms, 800 times at most, so about 20 seconds. The second run must start after the
  // first has its new list ready, or the two would not overlap where it matters.
  for (int i = 0; i < 800 && !writing(); ++i) usleep(25000);
  ASSERT_TRUE(writing());
  ChildProcess second({QUILL_LIST_PATH, "add-transponders", list, dir / "B-19.2E"});
  for (ChildProcess* run : {&first, &second}) {
    EXPECT_EQ(run->wait(), 0) << run->errors();
    EXPECT_NE(run->output().find(list + ": 10 added, 0 skipped, 0 repeated, 0 refused\n"), std::string::npos) << run->output();
  }
  ChannelTable table;
  loadList(list, table);
  int inUse = 0;
  for (int m = 0; m < kEntryCount; ++m) inUse += !table.text(m, ColFreq).empty();
  // Ten from each run. Had the second read the list before the first one's rename, its own write
  // would have dropped the first ten and left 10 here, although both runs reported success.
  EXPECT_EQ(inUse, 20);
  EXPECT_FALSE(fileExists(dir / ".sat.lst.lock"));
}

}  // namespace
}  // namespace quilltest
