// The main firmware loader, on a hand-driven clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "meter_model_driver.h"
#include "xmodem_blocks.h"

namespace quilltest {
namespace {

using namespace quill;
using namespace quill::sim;

const std::string kFlash = std::string(meter::kLoaderPrompt) + "\r\n";

MeterOptions LoaderOptions() {
  MeterOptions o;
  o.startInLoader = true;
  return o;
}

size_t Pluses(const std::string& s) { return std::count(s.begin(), s.end(), '+'); }

TEST(MeterLoader, TakesTheImageAfterTheStartByteAndGreets) {
  TempFolder dir{"quill-sim-test"};
  MeterOptions o = LoaderOptions();
  o.flashDir = dir.path();
  Driver d(o);
  // Taking the prompt here keeps it out of the answers compared below.
  EXPECT_EQ(d.take(), kFlash);
  EXPECT_EQ(d.model.mode(), MeterMode::LoaderPrompt);
  EXPECT_EQ(d.send("\r+Flash?\xaa"), "");  // not the start byte: ignored
  EXPECT_FALSE(d.model.loaderStartSeen());

  d.now = 500;
  EXPECT_EQ(d.send(std::vector<uint8_t>{meter::kLoaderStartByte}), "");
  EXPECT_TRUE(d.model.loaderStartSeen());
  // The editor pauses 800 ms, then sends chunks of 4734 bytes back to back.
  const std::vector<uint8_t> image = Pattern(10000);
  d.now = 1300;
  const std::vector<uint8_t> chunk1(image.begin(), image.begin() + 4734);
  // 4734 / 1024 is 4.6, so four full kilobytes are acknowledged; the remaining 638 bytes count
  // towards the next plus.
  EXPECT_EQ(d.send(chunk1), "++++");  // one per 1024 bytes
  d.now = 1700;
  const std::vector<uint8_t> chunk2(image.begin() + 4734, image.begin() + 9468);
  // The count runs on across chunks: 9468 bytes hold nine full kilobytes, less the four already
  // reported.
  EXPECT_EQ(Pluses(d.send(chunk2)), 5u);
  d.now = 2100;
  // 10000 bytes still hold only nine full kilobytes, so the last 532 bytes bring no plus.
  EXPECT_EQ(d.send(std::vector<uint8_t>(image.begin() + 9468, image.end())), "");
  EXPECT_EQ(d.model.plusSent(), 9);

  // The image ends on 1 s of silence, the greeting follows 2 s later.
  EXPECT_EQ(d.model.nextEventMs(), 3100);
  EXPECT_EQ(d.at(3100), "");
  EXPECT_EQ(d.model.mode(), MeterMode::LoaderFlashing);
  EXPECT_EQ(d.send("junk"), "");
  EXPECT_EQ(d.model.nextEventMs(), 5100);
  EXPECT_EQ(d.at(5099), "");
  EXPECT_NE(d.at(5100).find("Welcome"), std::string::npos);
  EXPECT_EQ(d.model.mode(), MeterMode::Console);
  EXPECT_EQ(d.model.image(), image);
  EXPECT_EQ(readFileBytes(dir.file("firmware.bin")), image);
}

// With the size known, the meter need not wait for silence: byte 3000 ends the image, and with no
// flashing time the greeting arrives in the same answer as the two pluses.
TEST(MeterLoader, KnownImageSizeEndsTheImageAtOnce) {
  MeterOptions o = LoaderOptions();
  o.imageSize = 3000;
  o.flashingMs = 0;
  Driver d(o);
  d.take();
  d.send(std::vector<uint8_t>{meter::kLoaderStartByte});
  const std::string said = d.send(Pattern(3000));
  EXPECT_EQ(Pluses(said), 2u);
  EXPECT_NE(said.find("Welcome"), std::string::npos);
  EXPECT_EQ(d.model.image().size(), 3000u);
}

TEST(MeterLoader, ShortImageOfAKnownSizeIsNotFlashed) {
  MeterOptions o = LoaderOptions();
  o.imageSize = 3000;
  Driver d(o);
  d.take();
  d.send(std::vector<uint8_t>{meter::kLoaderStartByte});
  d.send(Pattern(2000));
  // All was sent at time 0, so one second of silence ends the image at 1000. It is 1000 bytes
  // short, so the loader returns to its prompt without a greeting.
  EXPECT_EQ(d.at(1000), kFlash);  // asks again
  EXPECT_EQ(d.model.mode(), MeterMode::LoaderPrompt);
  EXPECT_EQ(d.model.welcomeCount(), 0);
}

// After the start byte the meter waits longer for the first data than for later data: 5000 ms by
// default, not the 1 s of silence that ends an image under way. Even an empty image is written
// out, as a file of 0 bytes.
TEST(MeterLoader, EmptyImageEndsAfterTheFirstDataWait) {
  TempFolder dir{"quill-sim-test"};
  MeterOptions o = LoaderOptions();
  o.flashingMs = 0;
  o.flashDir = dir.path();
  Driver d(o);
  d.take();
  d.send(std::vector<uint8_t>{meter::kLoaderStartByte});
  EXPECT_EQ(d.model.nextEventMs(), 5000);
  EXPECT_NE(d.at(5000).find("Welcome"), std::string::npos);
  EXPECT_TRUE(d.model.image().empty());
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("firmware.bin")));
  EXPECT_EQ(std::filesystem::file_size(dir.file("firmware.bin")), 0u);
}

TEST(MeterLoader, RepeatsFlashUntilTheStartByte) {
  MeterOptions o = LoaderOptions();
  o.flashPromptRepeatMs = 4000;
  Driver d(o);
  EXPECT_EQ(d.take(), kFlash);
  EXPECT_EQ(d.at(3999), "");
  // The prompts due at 4000 and 8000 are both waiting, as nothing was taken in between.
  EXPECT_EQ(d.at(8000), kFlash + kFlash);  // a late caller gets both
  d.send(std::vector<uint8_t>{meter::kLoaderStartByte});
  // The start byte stops the repeats; the next event is now the end of the wait for data, counted
  // from 8000.
  EXPECT_EQ(d.model.nextEventMs(), 8000 + o.firstDataWaitMs);
}

// plusEvery = 0 turns the pluses off, and powerOnIntoLoader() takes the meter to the loader even
// out of an open shell.
TEST(MeterLoader, NoPlusAndPowerOnLater) {
  MeterOptions o;
  o.plusEvery = 0;
  Driver d(o);
  EXPECT_EQ(d.enterShell(), kPrompt);
  d.now = 50;
  d.model.powerOnIntoLoader(d.now);
  EXPECT_EQ(d.take(), kFlash);
  d.send(std::vector<uint8_t>{meter::kLoaderStartByte});
  EXPECT_EQ(d.send(Pattern(9468)), "");
  EXPECT_EQ(d.model.plusSent(), 0);
}

}  // namespace
}  // namespace quilltest
