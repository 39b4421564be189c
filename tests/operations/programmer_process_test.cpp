#include "programmer_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>

#include "temp_dir.h"

namespace quill {
namespace {

// No child of this test process is left unreaped.
void expectNoChildren() {
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(ProgrammerProcess, PassesOneArgumentWithBlanksAndShellCharactersUntouched) {
  TempDir dir;
  const std::string out = dir.path() + "/argv.txt";
  const std::string odd = "my image; $(touch " + dir.path() + "/pwned) 'x' \"y\" *.hex";
  ProgrammerProcess p;
  std::string error;
  // Found on PATH like the programmer; the script prints its arguments one a line.
  ASSERT_TRUE(p.start("sh", {"-c", "printf '%s\\n' \"$@\" > \"$0\"", out, odd}, &error)) << error;
  for (int i = 0; i < 500 && ReadFile(out).empty(); ++i) usleep(10000);
  p.terminate();
  EXPECT_EQ(ReadFile(out), odd + "\n");
  EXPECT_FALSE(FileExists(dir.path() + "/pwned"));
  expectNoChildren();
}

TEST(ProgrammerProcess, ProgramNotOnPathFailsWithAReason) {
  ProgrammerProcess p;
  std::string error;
  EXPECT_FALSE(p.start("quill-no-such-programmer.exe", {"x.hex"}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(p.running());
  expectNoChildren();
}

TEST(ProgrammerProcess, EndsAChildThatIgnoresTermAndReapsIt) {
  ProgrammerProcess p;
  std::string error;
  ASSERT_TRUE(p.start("sh", {"-c", "trap '' TERM; while :; do sleep 0.05; done"}, &error)) << error;
  usleep(100000);  // let the shell set its trap
  p.terminate();
  EXPECT_FALSE(p.running());
  expectNoChildren();
}

TEST(ProgrammerProcess, ReapsAChildThatExitedOnItsOwn) {
  {
    ProgrammerProcess p;
    std::string error;
    ASSERT_TRUE(p.start("true", {}, &error)) << error;
    usleep(50000);
  }  // the destructor reaps
  expectNoChildren();
}

}  // namespace
}  // namespace quill
