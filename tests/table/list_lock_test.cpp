// The lock of a channel list: one holder at a time, whatever name the list is
// reached by; nothing at the lock's place is waited on, read whole or removed.
#include "list_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "child_process.h"
#include "list_files.h"
#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {
namespace {

using namespace quill;

mode_t kindAt(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

TEST(ListLock, WhatIsNoLockFileIsNamedAndLeftAlone) {
  struct Case {
    const char* name;
    std::function<void(const std::string& lock, const TempFolder& dir)> make;
    std::string says;
  };
  const Case cases[] = {
      {"FIFO", [](const std::string& lock, const TempFolder&) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); },
       "it is a FIFO (named pipe), not a lock file"},
      {"link to a FIFO",
       [](const std::string& lock, const TempFolder& dir) {
         ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
         ASSERT_EQ(symlink((dir / "fifo").c_str(), lock.c_str()), 0);
       },
       "it is a symbolic link, not a lock file"},
      {"folder", [](const std::string& lock, const TempFolder&) { ASSERT_EQ(mkdir(lock.c_str(), 0755), 0); },
       "it is a folder, not a lock file"},
      {"3 GB sparse file", [](const std::string& lock, const TempFolder&) {
         writeFile(lock, "");
         ASSERT_EQ(truncate(lock.c_str(), 3ll << 30), 0);
       },
       "it holds 3221225472 bytes, more than a lock file ever does"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const std::string lockPath = dir / kWorkingFileLockName;
    c.make(lockPath, dir);
    const mode_t kind = kindAt(lockPath);
    ListLock lock;
    EXPECT_EQ(lock.tryTake(dir / kWorkingFileName, kEditorProgram), LockOutcome::Unusable);
    EXPECT_EQ(lock.reason().english(), c.says);
    EXPECT_EQ(lock.lockPath(), lockPath);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(kindAt(lockPath), kind);
  }
}

// A holder in another process: every name of the list meets its lock, which
// says who holds it; once it lets go, its file is gone and the next one
// makes its own.
TEST(ListLock, OneHolderWhateverNameTheListHas) {
  TempFolder a, b;
  writeFile(b / kWorkingFileName, "");
  ASSERT_EQ(symlink((b / kWorkingFileName).c_str(), (a / kWorkingFileName).c_str()), 0);
  int toChild[2], fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  const pid_t child = fork();
  if (child == 0) {
    ListLock lock;
    char said = lock.tryTake(a / kWorkingFileName, kListProgram) == LockOutcome::Taken ? 'y' : 'n';
    if (write(fromChild[1], &said, 1) == 1 && read(toChild[0], &said, 1) == 1) lock.release();
    _exit(0);
  }
  char said = 0;
  ASSERT_EQ(read(fromChild[0], &said, 1), 1);
  ASSERT_EQ(said, 'y');

  ListLock mine;
  for (const std::string& name : {a / kWorkingFileName, b / kWorkingFileName}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(mine.tryTake(name, kEditorProgram), LockOutcome::HeldElsewhere);
    EXPECT_EQ(mine.lockPath(), b / kWorkingFileLockName);
    EXPECT_EQ(mine.holder().pid, child);
    EXPECT_EQ(mine.holder().program, kListProgram);
    EXPECT_EQ(listHeldText(mine.folder(), mine.holder()).english(),
              "The channel list in " + b.path() + " is being written by quill-list (process " +
                  std::to_string(child) + "); try again when it has ended.");
  }
  // An editor's hold is never waited for; a quill-list write is, for a while.
  EXPECT_FALSE(waitForListWriter(std::chrono::milliseconds(1000))({42, kEditorProgram}));
  EXPECT_TRUE(waitForListWriter(std::chrono::milliseconds(1000))({42, kListProgram}));

  ASSERT_EQ(write(toChild[1], "r", 1), 1);
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_FALSE(fileExists(b / kWorkingFileLockName));
  EXPECT_EQ(mine.tryTake(a / kWorkingFileName, kEditorProgram), LockOutcome::Taken);
  EXPECT_EQ(readFile(b / kWorkingFileLockName), std::to_string(getpid()) + "\nquill-editor\n");
  for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
}

// A lock file nobody locks (an ended holder's, or one another writer has just
// made and is about to lock) is locked where it is, never removed and made
// anew; and a holder removes only its own file.
TEST(ListLock, NobodyRemovesAFileThatIsNotTheirs) {
  TempFolder dir;
  const std::string lockPath = dir / kWorkingFileLockName;
  writeFile(lockPath, "4242\nquill-editor\n");
  struct stat before {}, after {};
  ASSERT_EQ(stat(lockPath.c_str(), &before), 0);
  const int late = open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(late, 0);

  ListLock lock;
  ASSERT_EQ(lock.tryTake(dir / kWorkingFileName, kEditorProgram), LockOutcome::Taken);
  ASSERT_EQ(stat(lockPath.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(readFile(lockPath), std::to_string(getpid()) + "\nquill-editor\n");
  EXPECT_NE(flock(late, LOCK_EX | LOCK_NB), 0);
  close(late);

  writeFile(dir / "new", "1\nquill-editor\n");
  ASSERT_EQ(rename((dir / "new").c_str(), lockPath.c_str()), 0);
  lock.release();
  EXPECT_EQ(readFile(lockPath), "1\nquill-editor\n");
}

// Where the folder takes no new file, nothing will be written there and no
// lock is needed; a lock file another user made still locks; one that
// cannot be opened where files can be made is said.
TEST(ListLock, FoldersAndLockFilesOfAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make files another user cannot write";
  TempFolder dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  struct Case {
    const char* name;
    mode_t folderMode;
    int lockMode;  // -1: no lock file
    std::string outcome;
  } cases[] = {
      {"read-only folder", 0755, -1, "no lock here"},
      {"lock file of another user", 0777, 0644, "taken"},
      {"lock file nobody may open", 0777, 0, "unusable: Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = dir / c.name;
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);
    const std::string lockPath = folder + "/" + kWorkingFileLockName;
    if (c.lockMode >= 0) {
      writeFile(lockPath, "1\nquill-editor\n");
      ASSERT_EQ(chmod(lockPath.c_str(), static_cast<mode_t>(c.lockMode)), 0);
    }
    const std::string outcome = runInChild(
        [&] {
          ListLock lock;
          switch (lock.tryTake(folder + "/" + kWorkingFileName, kEditorProgram)) {
            case LockOutcome::Taken: return std::string("taken");
            case LockOutcome::NoLockHere: return std::string("no lock here");
            case LockOutcome::HeldElsewhere: return std::string("held");
            case LockOutcome::Unusable: break;
          }
          return "unusable: " + lock.reason().english();
        },
        true);
    EXPECT_EQ(outcome, c.outcome);
  }
}

}  // namespace
}  // namespace quilltest
