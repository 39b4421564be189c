// The options that make the meter misbehave for the editor's tests.
#include <gtest/gtest.h>

#include <filesystem>

#include "meter_model_driver.h"
#include "xmodem_blocks.h"

namespace quilltest {
namespace {

using namespace quill;
using namespace quill::sim;
using namespace xmodem;

// The meter still acts on its input: the commands are recorded, and the long wait to 100000 shows
// that even the greeting after the 10 ms reboot is kept back.
TEST(MeterMisbehaviour, SilentNeverAnswersButStillListens) {
  MeterOptions o;
  o.silent = true;
  o.rebootMs = 10;
  Driver d(o);
  EXPECT_EQ(d.enterShell(), "");
  EXPECT_EQ(d.send("sync\rreboot\r"), "");
  EXPECT_EQ(d.at(100000), "");
  EXPECT_EQ(d.model.commands(), (std::vector<std::string>{"+++TERMX", "sync", "reboot"}));
}

// Each answer is held for 1500 ms from its own input: the prompt for the escape at 100 is due at
// 1600, the answer to foo at 200 is due at 1700.
TEST(MeterMisbehaviour, DelayHoldsEveryAnswerBackInOrder) {
  MeterOptions o;
  o.delayMs = 1500;
  o.echo = false;
  Driver d(o);
  d.now = 100;
  EXPECT_EQ(d.enterShell(), "");
  EXPECT_EQ(d.model.nextEventMs(), 1600);
  d.now = 200;
  EXPECT_EQ(d.send("foo\r"), "");
  EXPECT_EQ(d.at(1599), "");
  EXPECT_EQ(d.at(1600), kPrompt);
  EXPECT_EQ(d.at(1700), "sh: foo: not found\r\n" + kPrompt);
}

TEST(MeterMisbehaviour, NoiseComesBeforeTextsAndIsRepeatable) {
  MeterOptions o;
  o.noiseBytes = 40;
  o.seed = 99;
  // Two meters with the same options must produce the same noise, so a failing test can be run
  // again with the same bytes; another seed must change them.
  Driver a(o), b(o);
  const std::string first = a.enterShell();
  EXPECT_EQ(first, b.enterShell());
  ASSERT_EQ(first.size(), 40 + kPrompt.size());
  EXPECT_EQ(first.substr(40), kPrompt);
  // Noise never fakes an acknowledgement or a start byte.
  for (char c : first.substr(0, 40))
    for (uint8_t control : {kSoh, kEot, kAck, kNak, kCan, kCrcStart, meter::kLoaderAck})
      EXPECT_NE(static_cast<uint8_t>(c), control);
  o.seed = 100;
  Driver c(o);
  EXPECT_NE(c.enterShell(), first);
}

TEST(MeterMisbehaviour, FloodComesAtOnceOnEnteringTheShell) {
  MeterOptions o;
  o.floodBytes = 20000;
  Driver d(o);
  const std::string said = d.enterShell();
  ASSERT_EQ(said.size(), 20000 + kPrompt.size());
  EXPECT_EQ(said.substr(20000), kPrompt);
  EXPECT_EQ(d.send("\r"), "\r\n" + kPrompt);  // flooded only once
}

// The limit holds for each transfer anew: block 1 is acknowledged, and block 2 gets two CANs and
// the prompt. Nothing of the broken file may remain, neither in the model nor in the folder.
TEST(MeterMisbehaviour, CancelAfterBlocksBreaksEveryTransfer) {
  TempFolder dir{"quill-sim-test"};
  MeterOptions o;
  o.flashDir = dir.path();
  o.echo = false;
  o.receiver.cancelAfterBlocks = 1;
  Driver d(o);
  d.enterShell();
  for (const char* command : {meter::kReceiveListCommand, meter::kReceiveFavouritesCommand}) {
    EXPECT_EQ(d.send(command), "C");
    EXPECT_EQ(d.send(Block(1, Pattern(128), false)), std::string(1, kAck));
    EXPECT_EQ(d.send(Block(2, Pattern(128), false)), (std::string{kCan, kCan} + kPrompt));
    // The editor answers a cancel with ACK, then a CR to get the prompt.
    EXPECT_EQ(d.send(std::string{kAck, '\r'}), (kPrompt));
  }
  EXPECT_TRUE(d.model.files().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  ASSERT_EQ(d.model.transfers().size(), 2u);
  // "Us" is the meter, the receiving side.
  EXPECT_EQ(d.model.transfers()[1].outcome, XmodemReceiver::State::CancelledByUs);
}

TEST(MeterMisbehaviour, LateAcksMakeTheSenderRepeatAndTheMeterDropsTheCopy) {
  MeterOptions o;
  o.echo = false;
  o.delayMs = 1200;  // later than the sender's 1000 ms wait for an answer
  Driver d(o);
  d.enterShell();
  d.send("rx /flash/x\r");
  // Takes the shell prompt and the answer to rx, both due at 1200, so that only block answers
  // follow.
  d.at(1200);
  const auto payload = Pattern(128);
  d.now = 1300;
  EXPECT_EQ(d.send(Block(1, payload, false)), "");
  d.now = 2300;
  EXPECT_EQ(d.send(Block(1, payload, false)), "");  // the sender gave up waiting
  // The block sent at 1300 is answered at 2500, its repeat at 2300 is answered at 3500. Both get
  // an ACK, though the payload is stored only once and the copy counted as a duplicate.
  EXPECT_EQ(d.at(2500), std::string(1, kAck));
  EXPECT_EQ(d.at(3500), std::string(1, kAck));
  d.send(std::vector<uint8_t>{kEot});
  d.at(10000);
  EXPECT_EQ(d.model.files().at("/flash/x"), payload);
  EXPECT_EQ(d.model.transfers().at(0).duplicates, 1);
}

}  // namespace
}  // namespace quilltest
