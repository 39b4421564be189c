/*
 * Runs real programs as children of ProgrammerProcess and checks how arguments reach them, how a
 * failed start is reported and how a child's end is handled. Each test finishes with
 * noChildrenLeft(), so terminate(), the destructor and a failed start are all held to leaving no
 * zombie.
 */
#include "programmer_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>

#include "child_process.h"
#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {
namespace {

using namespace quill;

TEST(ProgrammerProcess, PassesOneArgumentWithBlanksAndShellCharactersUntouched) {
  TempFolder dir;
  const std::string out = dir.path() + "/argv.txt";
  // A shell that parsed this again would split it at the blanks and run the touch, so a missing
  // pwned file shows that it arrived as plain data.
  const std::string odd = "my image; $(touch " + dir.path() + "/pwned) 'x' \"y\" *.hex";
  ProgrammerProcess p;
  std::string error;
  // Found on PATH like the programmer; the script prints its arguments one a line.
  ASSERT_TRUE(p.start("sh", {"-c", "printf '%s\\n' \"$@\" > \"$0\"", out, odd}, &error)) << error;
  for (int i = 0; i < 500 && readFile(out).empty(); ++i) usleep(10000);
  p.terminate();
  EXPECT_EQ(readFile(out), odd + "\n");
  EXPECT_FALSE(fileExists(dir.path() + "/pwned"));
  EXPECT_TRUE(noChildrenLeft());
}

TEST(ProgrammerProcess, ProgramNotOnPathFailsWithAReason) {
  ProgrammerProcess p;
  std::string error;
  EXPECT_FALSE(p.start("quill-no-such-programmer.exe", {"x.hex"}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(p.running());
  EXPECT_TRUE(noChildrenLeft());
}

TEST(ProgrammerProcess, EndsAChildThatIgnoresTermAndReapsIt) {
  ProgrammerProcess p;
  std::string error;
  // The empty trap makes the shell ignore TERM, so a polite request alone cannot end this loop.
  ASSERT_TRUE(p.start("sh", {"-c", "trap '' TERM; while :; do sleep 0.05; done"}, &error)) << error;
  usleep(100000);  // let the shell set its trap
  p.terminate();
  EXPECT_FALSE(p.running());
  EXPECT_TRUE(noChildrenLeft());
}

TEST(ProgrammerProcess, ReapsAChildThatExitedOnItsOwn) {
  {
    ProgrammerProcess p;
    std::string error;
    ASSERT_TRUE(p.start("true", {}, &error)) << error;
    usleep(50000);
  }  // the destructor reaps
  EXPECT_TRUE(noChildrenLeft());
}

}  // namespace
}  // namespace quilltest
