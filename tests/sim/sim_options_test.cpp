/*
 * Checks how parseSimArgs turns an argument list into options or a refusal. Accepted lists are
 * compared field by field, including the nested meter and receiver settings. Refused lists must
 * give no result and leave a text in the error string.
 */
#include "sim_options.h"

#include <gtest/gtest.h>

namespace quilltest {
namespace {

using namespace quill;
using namespace quill::sim;

TEST(SimOptions, ReadsEveryKindOfArgument) {
  std::string error;
  const auto o = parseSimArgs({"--link", "/tmp/q", "--flash", "dir", "--loader", "--delay", "250",
                               "--nak-mode", "--no-echo", "--no-plus", "--cancel-after-blocks", "0",
                               "--noise", "5", "--seed", "42", "--image-size", "4734",
                               "--exit-after-welcome"},
                              &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->linkPath, "/tmp/q");
  EXPECT_EQ(o->meter.flashDir, "dir");
  EXPECT_TRUE(o->meter.startInLoader);
  EXPECT_EQ(o->meter.delayMs, 250);
  EXPECT_TRUE(o->meter.receiver.checksumMode);
  EXPECT_FALSE(o->meter.echo);
  EXPECT_EQ(o->meter.plusEvery, 0);
  // Zero is a real value here and must be stored, while --rx-retry-ms refuses it in the next test.
  EXPECT_EQ(o->meter.receiver.cancelAfterBlocks, 0);
  EXPECT_EQ(o->meter.noiseBytes, 5);
  EXPECT_EQ(o->meter.seed, 42u);
  EXPECT_EQ(o->meter.imageSize, 4734u);
  EXPECT_TRUE(o->exitAfterWelcome);
  EXPECT_EQ(o->meter.flashPromptRepeatMs, 1000);  // repeated by default
  const auto once = parseSimArgs({"--loader", "--flash-repeat-ms", "0"}, &error);
  ASSERT_TRUE(once) << error;
  EXPECT_EQ(once->meter.flashPromptRepeatMs, 0);
}

TEST(SimOptions, RefusesWhatMakesNoSense) {
  // Covers a missing value, a negative one, trailing letters, an empty folder, an unknown option
  // and numbers out of range; 4294967296 is 2^32, one more than 32 unsigned bits hold.
  const std::vector<std::vector<std::string>> bad = {
      {"--delay"},        {"--delay", "-1"},  {"--delay", "5x"}, {"--rx-retry-ms", "0"},
      {"--link"},         {"--flash", ""},    {"--bogus"},       {"--noise", "999999999999"},
      {"--seed", "4294967296"},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(parseSimArgs(args, &error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace quilltest
