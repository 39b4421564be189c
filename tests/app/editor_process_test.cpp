// quill-editor, quill-list and quill-sim run as real child processes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "child_process.h"
#include "first_shown_window_mark.h"
#include "list_files.h"
#include "list_lock.h"
#include "list_writer.h"
#include "temp_folder.h"
#include "test_files.h"
#include "working_file_lock.h"

namespace quilltest {
namespace {

using namespace quill;

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// Runs a program to its end in `folder` with the given extra environment.
ProgramRun runIn(const std::string& folder, const std::vector<std::string>& argv,
          const std::vector<std::string>& env = {}) {
  TempFolder io;
  InFolder in(folder);
  pid_t pid = spawnProgram(argv, {ChildFd::open(0, "/dev/null", O_RDONLY),
                                  ChildFd::open(1, io / "out", O_WRONLY | O_CREAT | O_TRUNC),
                                  ChildFd::open(2, io / "err", O_WRONLY | O_CREAT | O_TRUNC)},
                           env);
  ProgramRun run;
  run.status = waitProgram(pid, 20000);
  run.out = readFile(io / "out");
  run.err = readFile(io / "err");
  return run;
}

// An editor on the offscreen platform, running in `folder` until killed;
// `wrapper` (strace and its options) starts it, and its errors go to `errPath`.
class RunningEditor {
 public:
  explicit RunningEditor(const std::string& folder, const std::vector<std::string>& wrapper = {},
                         const std::string& errPath = "") {
    InFolder in(folder);
    std::vector<std::string> argv = wrapper;
    argv.push_back(QUILL_EDITOR_PATH);
    std::vector<ChildFd> fds = {ChildFd::open(0, "/dev/null", O_RDONLY)};
    if (!errPath.empty()) fds.push_back(ChildFd::open(2, errPath, O_WRONLY | O_CREAT | O_TRUNC));
    pid_ = spawnProgram(argv, fds, {"QT_QPA_PLATFORM=offscreen"});
  }
  ~RunningEditor() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    waitProgram(pid_, 5000);
  }
  pid_t pid() const { return pid_; }
  void killHard() {
    kill(pid_, SIGKILL);
    waitProgram(pid_, 5000);
  }

 private:
  pid_t pid_ = -1;
};

// The editor's start takes a moment; its lock file says when it has the list.
bool waitForLock(const std::string& folder) {
  for (int i = 0; i < 400; ++i) {
    struct stat st{};
    if (stat((folder + "/" + kWorkingFileLockName).c_str(), &st) == 0 && st.st_size > 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

// Polls until `done` (a start takes a moment); false after 20 s.
bool waitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 800; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

bool holds(const std::string& path, const std::string& text) {
  return readFile(path).find(text) != std::string::npos;
}


// With -D the program keeps the process number it was started with; only the
// calls named are slowed or failed.
std::vector<std::string> straced(const std::vector<std::string>& options) {
  std::vector<std::string> argv = {"strace", "-D", "-qq", "-o", "/dev/null"};
  argv.insert(argv.end(), options.begin(), options.end());
  return argv;
}

const std::string kList = "\"VERSION\";\"2\";\"Mine\";\n\"One\";11778;27500;\"V\";\"3/4\";1;1;192;\"E\";0;0;0;\"DVB\";\n";

TEST(OneEditorPerList, SecondEditorAndQuillListAreRefusedUntilTheEditorEnds) {
  TempFolder folder, other;
  writeFile(folder / "tuning.tmp", kList);
  writeFile(folder / "in.lst", kList);
  ASSERT_EQ(symlink((folder / "tuning.tmp").c_str(), (other / "alias.tmp").c_str()), 0);
  RunningEditor editor(folder.path());
  ASSERT_TRUE(waitForLock(folder.path()));
  const std::string refusal = listOpenElsewhereText(folder.path(), editor.pid()).english();

  EXPECT_EQ(app::WorkingFileLock(folder.path()).take().english(), refusal);
  // quill-list may not write the working file, by any name it is reached through.
  for (const std::string& out : {folder / "tuning.tmp", other / "alias.tmp"}) {
    const ProgramRun run = runIn(other.path(), {QUILL_LIST_PATH, "normalize", folder / "in.lst", out});
    EXPECT_EQ(run.status, 1) << out;
    EXPECT_NE(run.err.find(refusal), std::string::npos) << run.err;
  }
  EXPECT_EQ(readFile(folder / "tuning.tmp"), kList);
  // A working file of another folder, and other files beside it, are free.
  EXPECT_EQ(runIn(folder.path(), {QUILL_LIST_PATH, "normalize", "in.lst", other / "tuning.tmp"}).status, 0);
  EXPECT_EQ(runIn(folder.path(), {QUILL_LIST_PATH, "normalize", "in.lst", "copy.lst"}).status, 0);

  // An editor that died leaves its lock file behind: the next one takes it over.
  editor.killHard();
  ASSERT_TRUE(fileExists(folder / kWorkingFileLockName));
  EXPECT_EQ(app::WorkingFileLock(folder.path()).take().english(), "");
}

TEST(OneEditorPerList, AnEmptyLockFileNobodyHoldsIsTakenOver) {
  TempFolder folder;
  writeFile(folder / kWorkingFileLockName, "");
  writeFile(folder / "in.lst", kList);
  EXPECT_EQ(runIn(folder.path(), {QUILL_LIST_PATH, "normalize", "in.lst", "tuning.tmp"}).status, 0);
  EXPECT_EQ(app::WorkingFileLock(folder.path()).take().english(), "");
}

// The first editor is held back between making its lock file and locking it:
// the second locks that same file rather than removing it, so exactly one of
// them runs, and the lock stays with that one.
TEST(OneEditorPerList, AnEditorHeldBackBeforeItsLockLetsNoSecondOneIn) {
  if (const std::string why = straceMissing(); !why.empty()) GTEST_SKIP() << why;
  TempFolder folder, io;
  writeFile(folder / "tuning.tmp", kList);
  writeFile(folder / "in.lst", kList);
  RunningEditor first(folder.path(), straced({"-e", "trace=flock", "-e", "inject=flock:delay_enter=1500000"}),
                      io / "first");
  ASSERT_TRUE(waitFor([&] { return fileExists(folder / kWorkingFileLockName); }));
  RunningEditor second(folder.path(), {}, io / "second");
  const std::string said = "already open in another editor";
  ASSERT_TRUE(waitFor([&] { return holds(io / "first", said) || holds(io / "second", said); }));

  const bool firstRefused = holds(io / "first", said);
  const std::string refused = io / (firstRefused ? "first" : "second");
  const std::string ran = io / (firstRefused ? "second" : "first");
  const pid_t winner = firstRefused ? second.pid() : first.pid();
  const std::string refusal = listOpenElsewhereText(folder.path(), winner).english();
  EXPECT_TRUE(holds(refused, "quill-editor: " + refusal + "\n")) << readFile(refused);
  EXPECT_FALSE(holds(ran, said)) << readFile(ran);
  EXPECT_EQ(std::stoll(readFile(folder / kWorkingFileLockName)), winner);
  EXPECT_EQ(app::WorkingFileLock(folder.path()).take().english(), refusal);
  const ProgramRun run = runIn(folder.path(), {QUILL_LIST_PATH, "normalize", "in.lst", "tuning.tmp"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(refusal), std::string::npos) << run.err;
}

// A full disk: where the lock file cannot be made, the editor does not start
// and says why; where it is made but its text cannot be written, it locks all
// the same, and the kernel names its holder.
TEST(OneEditorPerList, AFullDiskLetsNoSecondEditorIn) {
  if (const std::string why = straceMissing(); !why.empty()) GTEST_SKIP() << why;
  TempFolder folder, io;
  writeFile(folder / "tuning.tmp", kList);
  const std::string lockPath = folder / kWorkingFileLockName;
  {
    RunningEditor refused(folder.path(), straced({"-P", lockPath, "-e", "trace=%file", "-e", "inject=%file:error=ENOSPC"}),
                          io / "err");
    ASSERT_TRUE(waitFor([&] { return holds(io / "err", "quill-editor: "); }));
    EXPECT_TRUE(holds(io / "err", "quill-editor: " +
                                      listLockUnusableText(folder.path(), lockPath, "No space left on device").english() + "\n"))
        << readFile(io / "err");
  }
  EXPECT_FALSE(fileExists(lockPath));

  RunningEditor editor(folder.path(), straced({"-P", lockPath, "-e", "trace=pwrite64", "-e", "inject=pwrite64:error=ENOSPC"}));
  ASSERT_TRUE(waitFor([&] {
    const int fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    const bool locked = fd >= 0 && flock(fd, LOCK_SH | LOCK_NB) != 0;
    if (fd >= 0) close(fd);
    return locked;
  }));
  EXPECT_EQ(readFile(lockPath), "");
  EXPECT_EQ(app::WorkingFileLock(folder.path()).take().english(), listOpenElsewhereText(folder.path(), editor.pid()).english());
  EXPECT_EQ(readFile(folder / "tuning.tmp"), kList);
}

// What stands at the lock's place is looked at, never waited on: the editor
// says what it is and does not start.
TEST(OneEditorPerList, NoLockFileAtTheLocksPlaceIsNamed) {
  TempFolder folder, io;
  const std::string lockPath = folder / kWorkingFileLockName;
  ASSERT_EQ(mkfifo(lockPath.c_str(), 0644), 0);
  RunningEditor editor(folder.path(), {}, io / "err");
  ASSERT_TRUE(waitFor([&] { return holds(io / "err", "quill-editor: "); }));
  EXPECT_TRUE(holds(io / "err", "quill-editor: " +
                                    listLockUnusableText(folder.path(), lockPath,
                                                         "it is a FIFO (named pipe), not a lock file")
                                        .english() +
                                    "\n"))
      << readFile(io / "err");
  ASSERT_EQ(unlink(lockPath.c_str()), 0);
  ASSERT_EQ(mkdir(lockPath.c_str(), 0755), 0);
  EXPECT_EQ(app::WorkingFileLock(folder.path()).take().english(),
            listLockUnusableText(folder.path(), lockPath, "it is a folder, not a lock file").english());
}

// The working file is a link into another folder: the editor locks the file
// it really writes, so quill-list is refused by either name, and an editor in
// the other folder sees it held.
TEST(OneEditorPerList, AWorkingFileReachedThroughALinkIsHeldByEveryName) {
  TempFolder a, b;
  writeFile(b / "tuning.tmp", kList);
  writeFile(a / "in.lst", kList);
  ASSERT_EQ(symlink((b / "tuning.tmp").c_str(), (a / "tuning.tmp").c_str()), 0);
  RunningEditor editor(a.path());
  ASSERT_TRUE(waitForLock(b.path()));
  const std::string refusal = listOpenElsewhereText(b.path(), editor.pid()).english();
  for (const std::string& out : {a / "tuning.tmp", b / "tuning.tmp"}) {
    const ProgramRun run = runIn(a.path(), {QUILL_LIST_PATH, "normalize", "in.lst", out});
    EXPECT_EQ(run.status, 1) << out;
    EXPECT_NE(run.err.find(refusal), std::string::npos) << run.err;
  }
  EXPECT_EQ(readFile(b / "tuning.tmp"), kList);
  EXPECT_EQ(app::WorkingFileLock(b.path()).take().english(), refusal);
  EXPECT_FALSE(fileExists(a / kWorkingFileLockName));
}

// No display and no platform plug-in: these answer before the GUI starts.
TEST(ProgramsWithoutDisplay, AnswerVersionAndHelp) {
  TempFolder folder;
  const std::vector<std::string> noDisplay = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=xcb"};
  const std::string version = std::string(" ") + QUILL_VERSION + "\n";
  struct Case {
    std::vector<std::string> argv;
    std::string out;
  } cases[] = {
      {{QUILL_EDITOR_PATH, "--version"}, "quill-editor" + version},
      {{QUILL_SIM_PATH, "--version"}, "quill-sim" + version},
      {{QUILL_LIST_PATH, "--version"}, "quill-list" + version},
  };
  for (const Case& c : cases) {
    const ProgramRun run = runIn(folder.path(), c.argv, noDisplay);
    EXPECT_EQ(run.status, 0) << c.argv[0] << run.err;
    EXPECT_EQ(run.out, c.out);
  }
  const ProgramRun help = runIn(folder.path(), {QUILL_EDITOR_PATH, "--help"}, noDisplay);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: quill-editor\n", 0), 0u) << help.out;
  EXPECT_FALSE(fileExists(folder / kWorkingFileLockName));
}

// The start-up benchmark's mark: said once the first window is drawn, after
// the list is loaded, and the editor ends by itself, its list kept.
TEST(StartupMark, TheEditorSaysWhenItsFirstWindowIsDrawnAndEnds) {
  TempFolder folder;
  const std::string list = serializeList(ChannelTable{});
  writeFile(folder / "tuning.tmp", list);
  const auto before = std::chrono::steady_clock::now().time_since_epoch();
  const ProgramRun run = runIn(folder.path(), {QUILL_EDITOR_PATH},
                               {"QT_QPA_PLATFORM=offscreen", std::string(app::kFirstShownWindowMarkVariable) + "=1"});
  const auto after = std::chrono::steady_clock::now().time_since_epoch();
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string mark = std::string(app::kFirstShownWindowMark) + " ";
  const std::size_t at = run.err.find(mark);
  ASSERT_NE(at, std::string::npos) << run.err;
  const long long ns = std::atoll(run.err.c_str() + at + mark.size());
  EXPECT_GT(ns, std::chrono::duration_cast<std::chrono::nanoseconds>(before).count());
  EXPECT_LT(ns, std::chrono::duration_cast<std::chrono::nanoseconds>(after).count());
  EXPECT_EQ(run.err.find(mark, at + 1), std::string::npos) << "said twice";
  EXPECT_FALSE(fileExists(folder / kWorkingFileLockName));
  EXPECT_EQ(readFile(folder / "tuning.tmp"), list);
}

}  // namespace
}  // namespace quilltest
