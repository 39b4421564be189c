/*
 * Checks that an open file has one owner and costs one descriptor for as long as that owner lives.
 * The tests count the entries of /proc/self/fd before, during and after a scope, first for
 * ReadOnlyFile and then for the image openFirmwareImage() returns. Refused images must explain
 * themselves and hold no descriptor.
 */
#include "read_only_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <utility>

#include "firmware_image_choice.h"
#include "recording_ui.h"
#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {
namespace {

using namespace quill;

// Descriptors this process holds now.
size_t openDescriptors() { return listFolder("/proc/self/fd").size(); }

TEST(ReadOnlyFile, ReadsExactlyWhatIsAskedAndClosesWithItsLastOwner) {
  TempFolder dir;
  writeFile(dir / "image.bin", "0123456789");
  // The listing may count a descriptor of its own, but it does so in each call alike, so the
  // differences are what the checks rely on.
  const size_t before = openDescriptors();
  {
    ReadOnlyFile file;
    ASSERT_TRUE(file.open(dir / "image.bin").ok);
    EXPECT_EQ(file.size(), 10u);
    EXPECT_EQ(openDescriptors(), before + 1);
    char piece[6] = {};
    ASSERT_TRUE(file.readExactly(piece, 4));
    EXPECT_EQ(std::string(piece, 4), "0123");
    ReadOnlyFile moved = std::move(file);
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(moved.isOpen());
    // The read position moves along with the file: four bytes were read through the old owner, so
    // the remaining six start at '4'.
    ASSERT_TRUE(moved.readExactly(piece, 6));
    EXPECT_EQ(std::string(piece, 6), "456789");
    EXPECT_FALSE(moved.readExactly(piece, 1));  // the end of the file
    EXPECT_EQ(openDescriptors(), before + 1);
  }
  EXPECT_EQ(openDescriptors(), before);
}

TEST(ReadOnlyFile, ShorterThanAskedIsAFailedRead) {
  TempFolder dir;
  writeFile(dir / "short.bin", "abc");
  ReadOnlyFile file;
  ASSERT_TRUE(file.open(dir / "short.bin").ok);
  char piece[4];
  EXPECT_FALSE(file.readExactly(piece, 4));
}

TEST(FirmwareImageChoice, OnlyAnOpenedImageHoldsADescriptorAndItClosesItself) {
  TempFolder dir;
  writeFile(dir / "good.bin", std::string(100, 'x'));
  writeFile(dir / "empty.bin", "");
  // Opening a FIFO for reading normally blocks until a writer comes, so this case would hang if it
  // were opened like a plain file.
  mkfifo((dir / "fifo.bin").c_str(), 0644);
  const struct {
    const char* name;
    bool opens;
    std::string problem;
  } cases[] = {
      {"good.bin", true, ""},
      {"empty.bin", false, dir / "empty.bin is empty"},
      {"missing.bin", false, "cannot read " + dir / "missing.bin: No such file or directory"},
      {"fifo.bin", false, "cannot read " + dir / "fifo.bin: Not a regular file: it is a FIFO (named pipe)."},
  };
  const size_t before = openDescriptors();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      FirmwareImage image = openFirmwareImage(dir / c.name, "read");
      EXPECT_EQ(image.problem, c.problem);
      EXPECT_EQ(image.ok(), c.opens);
      EXPECT_EQ(image.file.isOpen(), c.opens);
      EXPECT_EQ(image.box.empty(), c.opens);
      // Counted while the image is still alive: a refused one must already have let its descriptor
      // go.
      EXPECT_EQ(openDescriptors(), before + (c.opens ? 1 : 0));
      EXPECT_EQ(image.file.size(), c.opens ? 100u : 0u);
    }
    EXPECT_EQ(openDescriptors(), before);
  }
}

}  // namespace
}  // namespace quilltest
