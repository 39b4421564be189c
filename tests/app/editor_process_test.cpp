// quill-editor, quill-list and quill-sim run as real child processes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "child_process.h"
#include "list_files.h"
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

// An editor on the offscreen platform, running in `folder` until killed.
class RunningEditor {
 public:
  explicit RunningEditor(const std::string& folder) {
    InFolder in(folder);
    pid_ = spawnProgram({QUILL_EDITOR_PATH}, {ChildFd::open(0, "/dev/null", O_RDONLY)},
                        {"QT_QPA_PLATFORM=offscreen"});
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

const std::string kList = "\"VERSION\";\"2\";\"Mine\";\n\"One\";11778;27500;\"V\";\"3/4\";1;1;192;\"E\";0;0;0;\"DVB\";\n";

TEST(OneEditorPerList, SecondEditorAndQuillListAreRefusedUntilTheEditorEnds) {
  TempFolder folder, other;
  writeFile(folder / "tuning.tmp", kList);
  writeFile(folder / "in.lst", kList);
  ASSERT_EQ(symlink((folder / "tuning.tmp").c_str(), (other / "alias.tmp").c_str()), 0);
  RunningEditor editor(folder.path());
  ASSERT_TRUE(waitForLock(folder.path()));
  const std::string refusal = listOpenElsewhereText(folder.path(), editor.pid());

  EXPECT_EQ(app::WorkingFileLock(folder.path()).take(), refusal);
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
  EXPECT_EQ(app::WorkingFileLock(folder.path()).take(), "");
}

TEST(OneEditorPerList, AnEmptyLockFileNobodyHoldsIsTakenOver) {
  TempFolder folder;
  writeFile(folder / kWorkingFileLockName, "");
  writeFile(folder / "in.lst", kList);
  EXPECT_EQ(runIn(folder.path(), {QUILL_LIST_PATH, "normalize", "in.lst", "tuning.tmp"}).status, 0);
  EXPECT_EQ(app::WorkingFileLock(folder.path()).take(), "");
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

}  // namespace
}  // namespace quilltest
