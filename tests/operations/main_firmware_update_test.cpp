/*
 * Runs the main firmware update against a simulated meter and checks what the user sees, which
 * bytes go out in which writes, and how each end leaves port and window. A run goes through file
 * dialog, confirmation, the wait for the loader, a start byte, the image in chunks of 4734 bytes
 * and the wait for the greeting. Hooks on the UI calls cancel, break the port or note the time at
 * a chosen step, so the exact call texts also serve as triggers. Waits of minutes are measured on
 * the rig's host clock.
 */
#include "main_firmware_update.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "meter_console.h"
#include "operation_rig.h"
#include "port_names.h"
#include "test_files.h"

namespace quilltest {
namespace {

using namespace quill;
using Strings = std::vector<std::string>;

// Opening of the confirmation call, compared character by character with blanks and line breaks
// included. The dialog test appends the image path, its size and the port before it looks the call
// up.
const char* const kConfirm =
    "ask INFO|1. Remove one battery from velmora quill.\n2. Connect the charger when when you have "
    "closed this window.\n\nThis operation will take 7-10 minutes. \nPlease don't use the computer "
    "when this is in progress.";

// Fills the image so that moved or repeated data shows. The i * 7 part alone repeats after 256
// bytes; i / 251 shifts it, so byte 256 is (1792 + 1) & 0xFF = 1 while byte 0 is 0.
std::string Image(size_t size) {
  std::string image(size, '\0');
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return image;
}

// A meter that starts in its loader, ready for an update. With plusEvery at 0 it sends no '+',
// which makes an update fail at its second full chunk.
sim::MeterOptions Loader(int plusEvery = 1024) {
  sim::MeterOptions o;
  o.startInLoader = true;
  o.startMs = 3000;  // the user needs a moment to plug the charger
  o.plusEvery = plusEvery;
  return o;
}

// Writes an image file and makes it the answer of the file dialog, so a plain run goes through to
// the meter. Tests that want another choice change ui before run(). The default 100 bytes stay
// below one chunk.
struct Flash : OperationRig {
  explicit Flash(const sim::MeterOptions& options = Loader(), size_t imageSize = 100)
      : OperationRig(options), image(Image(imageSize)) {
    writeFile(file("main.bin"), image);
    ui.fileToChoose = file("main.bin");
  }
  FirmwareReport run() {
    link.OpenPort("COM1");
    return UpdateMainFirmware(link, ui);
  }
  // What the loader was sent after the start byte, and in which writes.
  std::vector<size_t> imageWrites() const {
    // The first write of one byte is taken for the start byte. The search stops there, so the
    // single last byte of a 4735-byte image still counts as an image write; without a start byte
    // the result is empty.
    auto start = std::find(meter.writeSizes.begin(), meter.writeSizes.end(), 1u);
    return {start == meter.writeSizes.end() ? start : start + 1, meter.writeSizes.end()};
  }
  // The state to leave behind after success and failure alike: an empty status line, a usable main
  // window, no progress window and a released port.
  void expectCleanEnd() {
    EXPECT_EQ(ui.status, "");
    EXPECT_TRUE(ui.enabled);
    EXPECT_FALSE(ui.progressOpen);
    EXPECT_FALSE(link.isOpen());
  }
  std::string image;
};

TEST(MainFirmware, ImagesOfEverySizeGoOutInWholeChunksThenTheRest) {
  struct Case {
    size_t size;
    std::vector<size_t> writes;
    Strings progress;  // the chunk status lines
  };
  // A status line belongs to each full chunk of 4734 bytes, not to a shorter rest. For 10000
  // bytes, 5266 and then 532 are left, and the last 532 go out without a line.
  const Case cases[] = {
      {4733, {4733}, {}},
      {4734, {4734}, {"Sending master firmware. 0 bytes left."}},
      {4735, {4734, 1}, {"Sending master firmware. 1 bytes left."}},
      {2 * 4734, {4734, 4734}, {"Sending master firmware. 4734 bytes left.", "Sending master firmware. 0 bytes left."}},
      {10000, {4734, 4734, 532}, {"Sending master firmware. 5266 bytes left.", "Sending master firmware. 532 bytes left."}},
  };
  for (const Case& c : cases) {
    for (int plusEvery : {1024, 0}) {
      SCOPED_TRACE("size " + std::to_string(c.size) + (plusEvery ? " with '+'" : " without '+'"));
      Flash f(Loader(plusEvery), c.size);
      FirmwareReport report = f.run();
      // Without '+' only an image with a second full chunk fails: 4735 bytes go out as 4734 and 1
      // and still succeed, 9468 and 10000 do not.
      if (!plusEvery && c.writes.size() >= 2 && c.writes[1] == 4734) {
        // The second full chunk saw no '+' since the first: the loader is gone.
        EXPECT_FALSE(report.ok);
        // The missing '+' is noticed after the second chunk is written, so the outcome counts 2 *
        // 4734 = 9468 bytes, even where that is the whole image.
        EXPECT_EQ(f.imageWrites(), (std::vector<size_t>{4734, 4734}));
        EXPECT_EQ(f.ui.messages(), Strings{"ERROR|Transmission failed.\n\nHave you removed a battery?"});
        EXPECT_EQ(f.meter.model().welcomeCount(), 0);
        EXPECT_EQ(f.ui.outcomes, Strings{"The main firmware update on COM1 failed after 9468 of " +
                                         std::to_string(c.size) +
                                         " bytes; the meter has an incomplete image: run the update again."});
        f.expectCleanEnd();
        continue;
      }
      EXPECT_TRUE(report.ok) << report.problem;
      EXPECT_TRUE(f.meter.model().loaderStartSeen());
      EXPECT_EQ(f.imageWrites(), c.writes);
      EXPECT_EQ(std::string(f.meter.model().image().begin(), f.meter.model().image().end()), f.image);
      Strings expected = {"Select file to program...", "Connect or reconnect charger to Velmora Quill..."};
      expected.insert(expected.end(), c.progress.begin(), c.progress.end());
      expected.insert(expected.end(), {"Flashing the new firmware...", ""});
      EXPECT_EQ(f.ui.statuses, expected);
      EXPECT_TRUE(f.ui.messages().empty());
      EXPECT_EQ(f.ui.outcomes, Strings{"Main firmware sent to the meter on COM1 (" + std::to_string(c.size) +
                                       " bytes); the meter runs the new firmware."});
      f.expectCleanEnd();
    }
  }
}

TEST(MainFirmware, DialogConfirmationAndWindowStateAreAsTheUserSeesThem) {
  Flash f;
  ASSERT_TRUE(f.run().ok);
  const Strings& calls = f.ui.calls;
  // A call that was not made gives calls.size(). The comparisons below end with enabled <
  // calls.size(), so they fail for an absent call as well as for a wrong order.
  auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
  const auto choose = at("choose .|Open main firmware.|*.bin|Main Firmware (*.bin)|*.BIN");
  // The instructions, then which image goes where.
  const auto ask = at(kConfirm + std::string("\n\nImage: ") + f.file("main.bin") + " (100 bytes), on COM1 (" +
                      portDevicePath("COM1") + ").");
  const auto disabled = at("enabled 0");
  const auto enabled = at("enabled 1");
  EXPECT_LT(choose, ask);
  EXPECT_LT(ask, disabled);
  EXPECT_LT(disabled, enabled);
  EXPECT_LT(enabled, static_cast<long>(calls.size()));
  // The start byte first, alone.
  ASSERT_FALSE(f.meter.written.empty());
  EXPECT_EQ(f.meter.written[0], meter::kLoaderStartByte);
}

TEST(MainFirmware, CancelBeforeTheWindowIsDisabledClosesThePort) {
  struct Case {
    const char* name;
    bool chooseFile;
    bool ok;
  };
  for (const Case& c : {Case{"file dialog cancelled", false, true}, Case{"confirmation cancelled", true, false}}) {
    SCOPED_TRACE(c.name);
    Flash f;
    if (!c.chooseFile) f.ui.fileToChoose.reset();
    f.ui.answerOk = c.ok;
    EXPECT_FALSE(f.run().ok);
    EXPECT_FALSE(f.link.isOpen());
    EXPECT_EQ(f.ui.statuses, (Strings{"Select file to program...", ""}));
    // The window was not yet disabled, so there is nothing to enable again, and not even the start
    // byte may have gone out.
    EXPECT_TRUE(f.ui.callsStartingWith("enabled").empty());
    EXPECT_TRUE(f.meter.written.empty());
  }
}

TEST(MainFirmware, NoPortClearsTheStatusAndEnablesTheWindow) {
  Flash f;
  f.meter.present = false;
  EXPECT_FALSE(f.run().ok);
  EXPECT_EQ(f.ui.callsStartingWith("choose").size(), 0u);
  EXPECT_EQ(f.ui.statuses, Strings{""});
  // On this way out the window is enabled although nothing disabled it before, unlike after a
  // cancelled dialog.
  EXPECT_EQ(f.ui.callsStartingWith("enabled "), Strings{"1"});
}

// Refused before anything goes to the meter, without waiting on a FIFO or
// streaming a device for ever.
TEST(MainFirmware, AnImageThatIsNoFlashableFileIsRefusedBeforeTheMeterIsTouched) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    std::string says;
  };
  const Case cases[] = {
      {"missing", [](const std::string&) {}, "No such file or directory."},
      {"empty", [](const std::string& p) { writeFile(p, ""); }, "is empty. Nothing was sent to the instrument."},
      {"FIFO", [](const std::string& p) { mkfifo(p.c_str(), 0644); }, "Not a regular file: it is a FIFO (named pipe)."},
      {"zero device", [](const std::string& p) { mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 5)); },
       "Not a regular file: it is a character device."},
      {"larger than any image",
       [](const std::string& p) {
         writeFile(p, "");
         // Extends the empty file to 67108865 bytes, one more than 64 MiB, without writing that
         // much data.
         ASSERT_EQ(truncate(p.c_str(), (64 << 20) + 1), 0);
       },
       "The file is larger than 64 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Flash f;
    f.ui.fileToChoose = f.file("typed name.bin");
    c.make(*f.ui.fileToChoose);
    FirmwareReport report = f.run();
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.fileProblem);
    const std::string path = f.file("typed name.bin");
    // An empty file can be read, so its problem has its own wording; the other cases start with
    // "cannot read" and the path.
    const std::string problem = std::string(c.name) == "empty" ? path + " is empty" : "cannot read " + path + ": ";
    EXPECT_EQ(report.problem.rfind(problem, 0), 0u) << report.problem;
    Strings messages = f.ui.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("'" + f.file("typed name.bin") + "'"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(c.says), std::string::npos) << messages[0];
    EXPECT_TRUE(f.meter.written.empty());
    f.expectCleanEnd();
    std::remove(f.ui.fileToChoose->c_str());
  }
}

TEST(MainFirmware, LatePromptIsWaitedForInTenSecondTries) {
  sim::MeterOptions options = Loader();
  // 95 seconds outlast several ten-second tries but stay well inside the ten-minute limit.
  options.startMs = 95000;
  Flash f(options, 5000);
  EXPECT_TRUE(f.run().ok);
  EXPECT_EQ(f.meter.model().image().size(), 5000u);
}

TEST(MainFirmware, LoaderThatNeverAnswersIsGivenUpAfterTenMinutes) {
  sim::MeterOptions options;  // a meter in its plain console: no "Flash?"
  Flash f(options);
  const int64_t start = f.host.nowMs();
  FirmwareReport report = f.run();
  EXPECT_FALSE(report.ok);
  EXPECT_GE(f.host.nowMs() - start, kMeterWaitLimitMs);
  // The extra 11 seconds leave room for a ten-second try that is still running when the limit
  // passes.
  EXPECT_LT(f.host.nowMs() - start, kMeterWaitLimitMs + 11000);
  EXPECT_EQ(f.ui.messages(), Strings{"ERROR|The instrument's loader did not answer within 10 minutes."});
  EXPECT_TRUE(f.meter.written.empty());
  f.expectCleanEnd();
}

TEST(MainFirmware, MeterThatNeverGreetsAfterTheImageIsWaitedForTwelveMinutes) {
  sim::MeterOptions options = Loader();
  // One minute longer than the update waits, so the greeting cannot arrive in time.
  options.flashingMs = 13 * 60 * 1000;
  Flash f(options, 5000);
  int64_t imageEnd = -1;
  f.ui.onCall = [&](const std::string& line) {
    if (line == "status Flashing the new firmware...") imageEnd = f.host.nowMs();
  };
  FirmwareReport report = f.run();
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(report.problem, "the instrument did not greet within 12 minutes after the image");
  EXPECT_EQ(f.host.nowMs() - imageEnd, 12 * 60 * 1000);
  // The whole image arrived; only the greeting is missing, and that alone makes the update fail.
  EXPECT_EQ(f.meter.model().image().size(), 5000u);
  f.expectCleanEnd();
}

TEST(MainFirmware, CancelEndsTheWaitOrTheStreamPromptly) {
  struct Case {
    const char* name;
    std::string cueCall;  // the UI call after which the user presses Cancel
    size_t bytesWritten;  // start byte and image bytes sent in all
    std::string outcome;
  };
  // In the streaming case one of three chunks is out when 9468 of 14202 bytes are left, so the
  // meter has received the start byte and 4734 image bytes, 4735 in all.
  const Case cases[] = {
      {"waiting for the loader", "progress 0|Connect or reconnect charger to Velmora Quill...", 0,
       "Cancelled before the image was sent; nothing was sent to the meter."},
      {"streaming", "status Sending master firmware. 9468 bytes left.", 1 + 4734,
       "Cancelled after 4734 of 14202 bytes; the meter has an incomplete image: run the update again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::MeterOptions options = Loader();
    // The loader stays quiet for a minute, so a cancel that waited for its prompt would miss the
    // 200 ms limit below.
    options.startMs = 60000;
    Flash f(options, 3 * 4734);
    int64_t cancelledAt = -1;
    f.ui.onCall = [&](const std::string& line) {
      if (line == c.cueCall) {
        f.ui.cancel = true;
        cancelledAt = f.host.nowMs();
      }
    };
    FirmwareReport report = f.run();
    EXPECT_EQ(report.problem, "cancelled");
    EXPECT_EQ(f.meter.written.size(), c.bytesWritten);
    EXPECT_LE(f.host.nowMs() - cancelledAt, 200);
    EXPECT_TRUE(f.ui.messages().empty());
    EXPECT_EQ(f.ui.outcomes, Strings{c.outcome});
    f.expectCleanEnd();
  }
}

TEST(MainFirmware, EveryEndLetsGoOfTheImage) {
  for (int plusEvery : {1024, 0}) {
    SCOPED_TRACE(plusEvery ? "flashed" : "transmission failed");
    Flash f(Loader(plusEvery), 3 * 4734);
    // Counted before the port and the image are opened. A descriptor the listing itself needs is
    // in both counts and cancels out.
    const size_t before = listFolder("/proc/self/fd").size();
    EXPECT_EQ(f.run().ok, plusEvery != 0);
    EXPECT_EQ(listFolder("/proc/self/fd").size(), before);
  }
}

TEST(MainFirmware, LostPortEndsTheStreamAtOnce) {
  Flash f(Loader(), 3 * 4734);
  f.ui.onCall = [&](const std::string& line) {
    // The port breaks after the first chunk, so the second must not appear among the writes.
    if (line == "status Sending master firmware. 9468 bytes left.") f.meter.broken = true;
  };
  FirmwareReport report = f.run();
  EXPECT_EQ(report.problem, "the port was lost");
  EXPECT_EQ(f.imageWrites(), std::vector<size_t>{4734});
  Strings messages = f.ui.messages();
  ASSERT_EQ(messages.size(), 1u);  // the link's, nothing more
  EXPECT_EQ(messages[0].rfind("|ERROR, ", 0), 0u);
  f.expectCleanEnd();
}

}  // namespace
}  // namespace quilltest
