/*
 * Runs the commands that load, open, save, copy and export lists on real files in temporary
 * folders, and checks the reason given for a failure, the bytes on disk, the folder's listing and
 * the table. Targets that cannot be written go through one parameterised test, which runs each
 * writer in a child process so that dropped rights and size limits do not reach the tests after
 * it. The others cover links and file modes, sources that cannot be read, a working file that is
 * its own source or target, path building, and temporary files left by ended processes.
 */
#include "list_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "child_process.h"
#include "file_io.h"
#include "list_writer.h"
#include "table_test_support.h"
#include "text_export.h"

namespace quilltest {
namespace {

using namespace quill;

// A header without entries. Its description differs from that in sampleTable, so old and newly
// saved contents can be told apart.
const std::string kOldList = "\"VERSION\";2;\"Old\";;;;;;;;;\n";

// Builds the same table on each call, so a fresh one also serves as the expected state after a
// command that failed.
ChannelTable sampleTable() {
  ChannelTable table;
  table.setDescription("New");
  setMemory(table, 0, {"Entry", "11778", "27500", "V", "3/4", "1", "1", "19.2", "E", "No", "On",
                       "0", "DVB"});
  return table;
}

// Runs one table command and returns its failure reason, marked when the table changed.
std::string reasonKeepingTable(const std::function<FileResult(ChannelTable&)>& command) {
  // The table lives in the child process during the failure tests, where the parent cannot look at
  // it. Its check is therefore folded into the returned text, and a changed table makes the reason
  // differ from the expected one.
  ChannelTable table = sampleTable();
  const std::string before = snapshot(table);
  FileResult result = command(table);
  return result.reason + (snapshot(table) == before ? "" : " (table changed)");
}

// Every command that writes a file, aimed at target: save, Open, Save as, Print to file.
const std::vector<std::function<std::string(const std::string&)>> kWriters = {
    [](const std::string& target) {
      return reasonKeepingTable([&](ChannelTable& t) { return saveList(target, t).file; });
    },
    [](const std::string& target) {
      return reasonKeepingTable([&](ChannelTable& t) {
        // The source is a good list, so a failure can only come from the target.
        return openListFile(fixturePath("format_example.lst"), target, t).file;
      });
    },
    [](const std::string& target) {
      // Save as is given two paths and no table, so there is no table state to check.
      return saveListAs(fixturePath("format_example.lst"), target).reason;
    },
    [](const std::string& target) { return writeTextExport(target, sampleTable()).reason; },
};

struct FailureCase {
  const char* name;
  // Root is not held back by permission bits, so a case that relies on them has to run without
  // root's rights.
  bool dropRoot;
  std::string (*prepare)(const TempFolder&);  // makes the situation, gives the target
  const char* reason;
  // Called in the child just before the writer; null when the case needs no limits.
  void (*inChild)() = nullptr;  // limits for the child that runs the command
};

class SafeReplacementTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SafeReplacementTest, FailureKeepsFileAndTableAndSaysWhy) {
  const FailureCase& c = GetParam();
  for (size_t w = 0; w < kWriters.size(); ++w) {
    // A new folder for each writer, so that nothing one of them leaves behind can affect the next.
    TempFolder dir;
    const std::string target = c.prepare(dir);
    const std::string folder = target.substr(0, target.rfind('/'));
    const std::string oldBytes = readFile(target);
    // Compared with the listing after the command, which also shows a temporary file that was not
    // removed.
    const std::vector<std::string> filesBefore = listFolder(folder);

    std::string reason = runInChild(
        [&] {
          if (c.inChild) c.inChild();
          return kWriters[w](target);
        },
        c.dropRoot);

    EXPECT_EQ(reason, c.reason) << c.name << ", writer " << w;
    EXPECT_EQ(readFile(target), oldBytes) << c.name << ", writer " << w;
    EXPECT_EQ(listFolder(folder), filesBefore) << c.name << ", writer " << w;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SafeReplacementTest,
    ::testing::Values(
        FailureCase{"read-only folder", true,
                    [](const TempFolder& dir) {
                      // The order counts: the file is created first, and only then does the folder
                      // lose its write permission.
                      mkdir((dir / "ro").c_str(), 0755);
                      writeFile(dir / "ro/tuning.tmp", kOldList);
                      chmod((dir / "ro").c_str(), 0555);
                      return dir / "ro/tuning.tmp";
                    },
                    "Permission denied"},
        FailureCase{"read-only file", true,
                    [](const TempFolder& dir) {
                      mkdir((dir / "rw").c_str(), 0777);
                      // mkdir's mode is narrowed by the umask, so chmod sets it again. The folder
                      // has to be writable for the user without root's rights: renaming a new file
                      // over the old one needs only the folder's permission and would succeed, so
                      // the 0444 of the file has to be respected in its own right.
                      chmod((dir / "rw").c_str(), 0777);
                      writeFile(dir / "rw/tuning.tmp", kOldList);
                      chmod((dir / "rw/tuning.tmp").c_str(), 0444);
                      return dir / "rw/tuning.tmp";
                    },
                    "Permission denied"},
        FailureCase{"missing folder", false,
                    [](const TempFolder& dir) { return dir / "missing/tuning.tmp"; },
                    "No such file or directory"},
        FailureCase{"folder in the way", false,
                    [](const TempFolder& dir) {
                      mkdir((dir / "tuning.tmp").c_str(), 0755);
                      return dir / "tuning.tmp";
                    },
                    "Is a directory"},
        FailureCase{"FIFO in the way", false,
                    [](const TempFolder& dir) {
                      // Opening a FIFO for writing normally waits for a reader, and there is none
                      // here; the command has to return with a reason instead of hanging.
                      mkfifo((dir / "tuning.tmp").c_str(), 0644);
                      return dir / "tuning.tmp";
                    },
                    "Not a regular file: it is a FIFO (named pipe)."},
        FailureCase{"device in the way", false,
                    [](const TempFolder& dir) {
                      // On Linux this is the null device. Writes to it succeed and keep nothing,
                      // so a save would seem to work while the list is lost.
                      mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3));
                      return dir / "null";
                    },
                    "Not a regular file: it is a character device."},
        FailureCase{"link to a device", false,
                    [](const TempFolder& dir) {
                      // Reached through a link, the target has to be judged by what the link
                      // points to, and the reason names the device, not the link.
                      mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3));
                      const int linked = symlink((dir / "null").c_str(), (dir / "list.lst").c_str());
                      (void)linked;
                      return dir / "list.lst";
                    },
                    "Not a regular file: it is a character device."},
        FailureCase{"write stops half-way", false,
                    [](const TempFolder& dir) {
                      writeFile(dir / "tuning.tmp", kOldList);
                      return dir / "tuning.tmp";
                    },
                    "File too large",
                    [] {
                      // Writes stop after 10 bytes, like on a full disk.
                      std::signal(SIGXFSZ, SIG_IGN);
                      // Only the soft limit is lowered. It holds for the child alone, so the
                      // parent can go on writing files.
                      rlimit limit{10, RLIM_INFINITY};
                      setrlimit(RLIMIT_FSIZE, &limit);
                    }}));

TEST(SaveList, ReplacesTheFileKeepingItsModeAndLinks) {
  TempFolder dir;
  mkdir((dir / "real").c_str(), 0755);
  writeFile(dir / "real/list.lst", kOldList);
  chmod((dir / "real/list.lst").c_str(), 0640);
  // The working path is a link into another folder. A rename onto the link itself would put a
  // regular file in its place and leave real/list.lst with the old contents.
  ASSERT_EQ(symlink((dir / "real/list.lst").c_str(), (dir / "tuning.tmp").c_str()), 0);

  ChannelTable table = sampleTable();
  // Taken before the save, because saving may close gaps in the table it is given.
  const std::string expected = serializeList(table);
  ASSERT_TRUE(saveList(dir / "tuning.tmp", table).ok());
  EXPECT_EQ(readFile(dir / "real/list.lst"), expected);
  struct stat st;
  // lstat looks at the link itself and stat at the file behind it, so the two calls together show
  // that the link survived and that its target kept its mode.
  ASSERT_EQ(lstat((dir / "tuning.tmp").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat((dir / "real/list.lst").c_str(), &st), 0);
  // st_mode holds the file type as well; the mask leaves the permission bits.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(listFolder(dir / "real"), std::vector<std::string>{"list.lst"});
}

TEST(OpenListFile, CopiesTheChosenFileInAndLoadsIt) {
  TempFolder dir;
  const std::string working = dir / "tuning.tmp";
  writeFile(working, kOldList);
  ChannelTable table;
  // Open does not refuse a file for not being a list: the bytes are copied as they are, and the
  // table ends up as a direct load of the same file leaves it.
  OpenResult result = openListFile(fixturePath("not_a_list.lst"), working, table);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(readFile(working), readFile(fixturePath("not_a_list.lst")));
  ChannelTable direct;
  loadList(fixturePath("not_a_list.lst"), direct);
  EXPECT_EQ(snapshot(table), snapshot(direct));
}

TEST(OpenListFile, UnreadableChoiceChangesNothing) {
  TempFolder dir;
  const std::string working = dir / "tuning.tmp";
  writeFile(working, kOldList);
  // A missing file fails when it is opened. A folder can be opened for reading on Linux and fails
  // only at the read, so the two cases stop at different points.
  for (const std::string& chosen : {dir / "absent.lst", dir.path()}) {
    ChannelTable table = sampleTable();
    OpenResult result = openListFile(chosen, working, table);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.file.reason,
              chosen == dir.path() ? "Is a directory" : "No such file or directory");
    EXPECT_EQ(snapshot(table), snapshot(sampleTable()));
    EXPECT_EQ(readFile(working), kOldList);
  }
}

// Every command that reads a file, from source: load, Open, Save as.
std::string readerReasons(const std::string& source) {
  // The working file and the copy lie in a folder of their own, apart from the source, so whatever
  // is written there comes from the command.
  TempFolder other;
  const std::string working = other / "tuning.tmp";
  writeFile(working, kOldList);
  std::string reasons;
  ChannelTable table = sampleTable();
  // The three reasons are joined by '|' in a fixed order, which thrice repeats in the test below.
  // Side effects are added at the end, so one comparison covers them too.
  reasons += loadList(source, table).reason + "|";
  reasons += openListFile(source, working, table).file.reason + "|";
  reasons += saveListAs(source, other / "copy.lst").reason;
  if (snapshot(table) != snapshot(sampleTable())) reasons += " (table changed)";
  if (readFile(working) != kOldList || fileExists(other / "copy.lst")) reasons += " (file written)";
  return reasons;
}

TEST(ListReaders, RefuseWhatIsNoRegularFileWithoutWaitingOrGrowing) {
  TempFolder dir;
  // No process writes to this FIFO, so an ordinary open for reading would wait forever.
  mkfifo((dir / "fifo").c_str(), 0644);
  // On Linux this is the zero device, whose data never ends; reading up to the end of the file
  // would go on without limit.
  mknod((dir / "zero").c_str(), S_IFCHR | 0666, makedev(1, 5));
  // Sparse: one byte more than the limit, no disk space taken.
  writeFile(dir / "huge.lst", "");
  ASSERT_EQ(truncate((dir / "huge.lst").c_str(), static_cast<off_t>(kMaxInputFileBytes) + 1), 0);
  const auto thrice = [](const std::string& reason) { return reason + "|" + reason + "|" + reason; };
  EXPECT_EQ(readerReasons(dir / "fifo"), thrice("Not a regular file: it is a FIFO (named pipe)."));
  EXPECT_EQ(readerReasons(dir / "zero"), thrice("Not a regular file: it is a character device."));
  EXPECT_EQ(readerReasons(dir / "huge.lst"),
            thrice("The file is larger than 64 MiB, more than any channel list or firmware image can be."));
}

TEST(OpenAndSaveAs, TheWorkingFileItselfKeepsItsContents) {
  TempFolder dir;
  const std::string working = dir / "tuning.tmp";
  const std::string list = readFile(fixturePath("format_example.lst"));
  writeFile(working, list);

  ChannelTable table;
  // Source and target are the same file. Emptying the target before the source has been read would
  // destroy the list.
  OpenResult opened = openListFile(working, working, table);
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(opened.load.entries, 2);
  EXPECT_EQ(table.text(1, ColName), "Sample B");
  EXPECT_EQ(readFile(working), list);

  ASSERT_TRUE(saveListAs(working, working).ok);
  // The same file under another spelling, which a comparison of the two paths as text would miss.
  ASSERT_TRUE(saveListAs(working, dir / "./tuning.tmp").ok);
  EXPECT_EQ(readFile(working), list);
  EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"tuning.tmp"});
}

TEST(SaveListAs, CopiesTheWorkingFileOutOrCreatesNothing) {
  TempFolder dir;
  const std::string working = dir / "tuning.tmp";
  // There is no working file yet. The failed copy must not leave an empty copy.lst behind, hence
  // the check for an empty folder.
  FileResult none = saveListAs(working, dir / "copy.lst");
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.reason, "No such file or directory");
  EXPECT_TRUE(listFolder(dir.path()).empty());

  writeFile(working, kOldList);
  // A target that already exists is no obstacle; its contents give way completely to those of the
  // working file.
  writeFile(dir / "copy.lst", "older and longer contents");
  ASSERT_TRUE(saveListAs(working, dir / "copy.lst").ok);
  EXPECT_EQ(readFile(dir / "copy.lst"), kOldList);
}

TEST(WorkingFilePath, IsAbsoluteInTheStartFolder) {
  const std::string cwd = currentDirectory();
  ASSERT_FALSE(cwd.empty());
  EXPECT_EQ(workingFilePath("/home/user/lists"), "/home/user/lists/tuning.tmp");
  // A trailing slash is not doubled, and the root folder gives "/tuning.tmp".
  EXPECT_EQ(workingFilePath("/home/user/lists/"), "/home/user/lists/tuning.tmp");
  EXPECT_EQ(workingFilePath("/"), "/tuning.tmp");
  // An empty or relative start folder is taken from the current one. When that is "/", it is
  // dropped from the expected text, which would otherwise begin with two slashes.
  EXPECT_EQ(workingFilePath(""), (cwd == "/" ? "" : cwd) + "/tuning.tmp");
  EXPECT_EQ(workingFilePath("sub"), (cwd == "/" ? "" : cwd) + "/sub/tuning.tmp");
}

TEST(WorkingFilePath, NoneWhenTheStartFolderWasRemoved) {
  std::string cwd, relative, absolute;
  {
    // The process stands in this folder when it is removed, so the system can no longer name the
    // current folder. Paths that depend on it come out empty, while an absolute start folder still
    // works.
    CurrentTempFolder gone("quill-gone");
    ASSERT_EQ(rmdir(gone.path().c_str()), 0);
    cwd = currentDirectory();
    relative = workingFilePath("");
    absolute = workingFilePath("/home/user/lists");
  }
  EXPECT_EQ(cwd, "");
  EXPECT_EQ(relative, "");
  EXPECT_EQ(absolute, "/home/user/lists/tuning.tmp");
}

// A name near the folder's limit is legal; its temporary name must be too.
// The cut never splits a UTF-8 character, and nothing is left behind.
TEST(ReplaceFileContents, ANameNearTheLimitIsWritten) {
  // One character of two bytes. 127 of them and a 'z' make 255 bytes, the usual limit for a name
  // on Linux, and a cut after an odd number of bytes would fall inside a character. The name of
  // 250 bytes fits, but not with an ending such as ".tmp-1-0", which makes 258.
  const std::string e = "\xC3\xA9";
  std::string accented;
  for (int i = 0; i < 127; ++i) accented += e;
  for (const std::string& name : {std::string(250, 'n'), std::string(255, 'x'), accented + "z"}) {
    TempFolder dir;
    ASSERT_LE(name.size(), 255u);
    EXPECT_EQ(replaceFileContents(dir / name, "new").reason, "") << name.size();
    EXPECT_EQ(readFile(dir / name), "new");
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{name});
  }
}

// What an editor killed in the middle of a write leaves beside the working
// file goes; what a running process is writing, and anything else, stays.
TEST(RemoveLeftoverTemporaries, OnlyRegularFilesOfEndedProcesses) {
  TempFolder dir;
  // The process has to be waited for, not just ended: until then its number still belongs to it
  // and it would pass for running.
  pid_t ended = spawnProgram({"true"}, {});
  const std::string endedPid = std::to_string(ended);
  waitProgram(ended);
  pid_t running = spawnProgram({"sleep", "600"}, {});
  const std::string runningPid = std::to_string(running);

  // The pattern is the working file's name, ".tmp-", a process number, "-" and a counter.
  const std::string gone[] = {"tuning.tmp.tmp-" + endedPid + "-0", "tuning.tmp.tmp-" + endedPid + "-17"};
  for (const std::string& name : gone) writeFile(dir / name, "half");
  writeFile(dir / ("tuning.tmp.tmp-" + runningPid + "-0"), "being written");
  // The test's own process is running, so its file stays as well.
  writeFile(dir / ("tuning.tmp.tmp-" + std::to_string(getpid()) + "-3"), "ours");
  // Near misses: another base name, a counter that is no number, no counter, and extra text in
  // front.
  writeFile(dir / ("other.lst.tmp-" + endedPid + "-0"), "another file's");
  writeFile(dir / ("tuning.tmp.tmp-" + endedPid + "-x"), "not the pattern");
  writeFile(dir / ("tuning.tmp.tmp-" + endedPid), "not the pattern");
  writeFile(dir / ("xtuning.tmp.tmp-" + endedPid + "-0"), "not the pattern");
  writeFile(dir / "tuning.tmp", "the list");
  // The FIFO, the folder and the link below bear matching names of the ended process, but they are
  // no regular files. The link points to a regular file, so it has to be judged by itself and not
  // by its target.
  ASSERT_EQ(mkfifo((dir / ("tuning.tmp.tmp-" + endedPid + "-1")).c_str(), 0644), 0);
  ASSERT_EQ(mkdir((dir / ("tuning.tmp.tmp-" + endedPid + "-2")).c_str(), 0755), 0);
  writeFile(dir / "kept", "a link's target");
  ASSERT_EQ(symlink((dir / "kept").c_str(), (dir / ("tuning.tmp.tmp-" + endedPid + "-4")).c_str()), 0);
  ASSERT_EQ(mkdir((dir / "sub").c_str(), 0755), 0);
  writeFile(dir / ("sub/tuning.tmp.tmp-" + endedPid + "-0"), "another folder's");
  // Listed once everything is in place. The two leftovers are then taken out, so whatever else
  // disappears fails the comparison; both were written above, so find does hit them.
  std::vector<std::string> expected = listFolder(dir.path());
  for (const std::string& name : gone) expected.erase(std::find(expected.begin(), expected.end(), name));

  removeLeftoverTemporaries(dir / "tuning.tmp");
  EXPECT_EQ(listFolder(dir.path()), expected);
  EXPECT_TRUE(fileExists(dir / ("sub/tuning.tmp.tmp-" + endedPid + "-0")));
  EXPECT_EQ(readFile(dir / "tuning.tmp"), "the list");
  // Killed first, as the wait would otherwise last until the 600 seconds are over.
  kill(running, SIGKILL);
  waitProgram(running);
}

}  // namespace
}  // namespace quilltest
