/*
 * Compares duration wording with the millisecond limits it is made from, so a changed wait limit
 * fails here before the user reads a different number of minutes. The firmware range is tried with
 * both separators, a dash and a word.
 */
#include "duration_text.h"

#include <gtest/gtest.h>

#include "meter_console.h"
#include "meter_operation.h"

namespace quilltest {
namespace {

using namespace quill;

TEST(DurationText, MinutesAndTheMainFirmwareRange) {
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {minutesText(60 * 1000), "1 minute"},
      {minutesText(kMeterWaitLimitMs), "10 minutes"},
      {minutesText(meter::kFlashGreetingWaitMs), "12 minutes"},
      {minutesText(meter::kSlaveFirmwareMostMs), "1 minute"},
      {mainFirmwareDurationText("-"), "7-10 minutes"},
      {mainFirmwareDurationText(" to "), "7 to 10 minutes"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace quilltest
