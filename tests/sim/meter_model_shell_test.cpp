// The meter's console and root shell, on a hand-driven clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "meter_model_driver.h"
#include "xmodem_blocks.h"

namespace quilltest {
namespace {

using namespace quill;
using namespace quill::sim;
using namespace xmodem;

// Of all this input only the complete escape is recorded as a command, and nothing before it is
// echoed or answered. The line +++TERM lacks the last letter and is ignored like the others.
TEST(MeterShell, ConsoleIgnoresEverythingButTheEscape) {
  Driver d;
  EXPECT_EQ(d.send("ls\rsync\r+++TERM\r"), "");
  EXPECT_EQ(d.model.mode(), MeterMode::Console);
  EXPECT_EQ(d.send("+++TE"), "");
  EXPECT_EQ(d.send("RMX\r"), kPrompt);  // an escape split over two reads
  EXPECT_EQ(d.model.mode(), MeterMode::Shell);
  EXPECT_EQ(d.model.commands(), std::vector<std::string>{"+++TERMX"});
}

TEST(MeterShell, AnswersCommands) {
  struct Case {
    const char* input;
    bool echo;
    std::string answer;
  };
  // With echo on, the answer begins with the typed characters and a CR LF. Each DEL is echoed as
  // backspace, space, backspace, which wipes one character from the screen, and takes one off the
  // line, so "sx" and two DELs leave just "sync". Successful commands say nothing of their own,
  // hence the bare prompt.
  const Case cases[] = {
      {"sync\r", true, "sync\r\n" + kPrompt},
      {"sync\r", false, kPrompt},
      {"\r", true, "\r\n" + kPrompt},
      {"sync\r\n", true, "sync\r\n" + kPrompt},  // CR LF is one line end
      {"  sync  \n", false, kPrompt},
      {"ls -l\r", true, "ls -l\r\nsh: ls: not found\r\n" + kPrompt},
      {"sx\x7f\x7fsync\r", true, "sx\b \b\b \bsync\r\n" + kPrompt},
      {"+++AUX\r", false, "sh: +++AUX: not found\r\n" + kPrompt},  // only the console knows it
      {"+++TERMX\r", false, kPrompt},
      {"rx\r", false, "rx: usage: rx FILE\r\n" + kPrompt},
      {"\x04\x18sync\r", false, kPrompt},  // stray control bytes are dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    MeterOptions o;
    o.echo = c.echo;
    Driver d(o);
    // This also takes the first prompt, so the next answer belongs to the command alone.
    ASSERT_EQ(d.enterShell(), kPrompt);
    EXPECT_EQ(d.send(c.input), c.answer);
    EXPECT_EQ(d.model.mode(), MeterMode::Shell);
  }
}

TEST(MeterShell, RefusesPathsOutsideFlash) {
  // Only a plain name directly under /flash/ is accepted. Refused here are other folders, an empty
  // name, a relative path, a subfolder and a folder that merely starts with the same letters. Two
  // dots are refused anywhere, even inside a name such as a..b, which would not leave the folder.
  for (const char* path : {"/etc/passwd", "/flash/../etc/passwd", "/flash/", "tuning.csv",
                           "/flash/sub/x", "/flash/..", "/flashy/x", "/flash/a..b"}) {
    SCOPED_TRACE(path);
    TempFolder dir{"quill-sim-test"};
    MeterOptions o;
    o.flashDir = dir.path();
    o.echo = false;
    Driver d(o);
    d.enterShell();
    // The refusal comes before any start byte, so the meter stays in the shell and no transfer
    // begins.
    EXPECT_EQ(d.send(std::string("rx ") + path + "\r"),
              std::string("rx: ") + path + ": Permission denied\r\n" + kPrompt);
    EXPECT_EQ(d.model.mode(), MeterMode::Shell);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  }
}

// The parameter chooses the XMODEM check: true for the one-byte checksum, which the receiver asks
// for with NAK, false for the CRC, which it asks for with 'C'.
class MeterRx : public ::testing::TestWithParam<bool> {};

// The editor's upload, as the meter sees it: rx, blocks, EOT, CR, sync, reboot.
TEST_P(MeterRx, StoresTheFileInTheFlashFolder) {
  const bool checksum = GetParam();
  TempFolder dir{"quill-sim-test"};
  MeterOptions o;
  o.flashDir = dir.path();
  o.receiver.checksumMode = checksum;
  Driver d(o);
  d.enterShell();
  const std::string command = meter::kReceiveListCommand;
  // The echo comes first; the sender skips it before looking for the start byte.
  EXPECT_EQ(d.send(command), "rx /flash/tuning.csv\r\n" + std::string(1, checksum ? kNak : 'C'));
  EXPECT_EQ(d.model.mode(), MeterMode::XmodemReceive);
  const std::vector<uint8_t> data = Pattern(1000);
  // Block numbers start at 1, and each block must be acknowledged before the next is sent. The
  // 1000 bytes make seven full blocks of 128 (896 bytes) and one with the last 104, eight in all.
  uint8_t n = 1;
  for (const auto& p : Payloads(data)) {
    d.now += 10;
    ASSERT_EQ(d.send(Block(n++, p, checksum)), std::string(1, kAck));
  }
  // The ACK for EOT and the shell prompt arrive together, because rx ends there and the shell
  // takes over at once.
  EXPECT_EQ(d.send(std::vector<uint8_t>{kEot}), std::string(1, kAck) + kPrompt);
  EXPECT_EQ(d.model.mode(), MeterMode::Shell);
  EXPECT_EQ(d.send("\r"), "\r\n" + kPrompt);

  // XMODEM carries no file length, so the stored file keeps the padding: 8 * 128 = 1024 bytes for
  // the 1000 sent.
  EXPECT_EQ(d.model.files().at("/flash/tuning.csv"), Padded(data));
  EXPECT_EQ(readFileBytes(dir.file("tuning.csv")), Padded(data));
  ASSERT_EQ(d.model.transfers().size(), 1u);
  EXPECT_EQ(d.model.transfers()[0].outcome, XmodemReceiver::State::Complete);
  EXPECT_EQ(d.model.transfers()[0].blocks, 8);
  EXPECT_EQ(d.model.commands(),
            (std::vector<std::string>{"+++TERMX", "rx /flash/tuning.csv"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, MeterRx, ::testing::Values(false, true));

// Links planted in the flash folder (the old aside name, the file's own name)
// must not lead a received file anywhere else.
TEST(MeterShell, PlantedLinksDoNotLeadWritesOutOfTheFlashFolder) {
  TempFolder dir{"quill-sim-test"};
  const std::filesystem::path flash = dir.file("flash"), outside = dir.file("outside");
  std::filesystem::create_directories(flash);
  std::filesystem::create_directories(outside);
  for (const char* name : {"victim", "victim2"}) std::ofstream(outside / name) << "keep";
  // One link sits on a name beside the target, the other on the target name itself, so both places
  // where a write could follow a link are covered.
  std::filesystem::create_symlink(outside / "victim", flash / "tuning.csv.part");
  std::filesystem::create_symlink(outside / "victim2", flash / "favourites.csv");
  MeterOptions o;
  o.flashDir = flash.string();
  Driver d(o);
  d.enterShell();
  const std::vector<uint8_t> data = Pattern(200);
  for (const char* command : {meter::kReceiveListCommand, meter::kReceiveFavouritesCommand}) {
    d.send(command);
    // Numbering begins again at 1 for each file; 200 bytes make two blocks.
    uint8_t n = 1;
    for (const auto& p : Payloads(data)) ASSERT_EQ(d.send(Block(n++, p, false)), std::string(1, kAck));
    d.send(std::vector<uint8_t>{kEot});
  }
  // The files the links point to must keep their old content.
  EXPECT_EQ(readFileBytes(outside / "victim"), Bytes("keep"));
  EXPECT_EQ(readFileBytes(outside / "victim2"), Bytes("keep"));
  for (const char* name : {"tuning.csv", "favourites.csv"}) {
    // symlink_status() does not follow links, so a link still standing under the name would fail
    // here even if it led to a regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(flash / name))) << name;
    EXPECT_EQ(readFileBytes(flash / name), Padded(data)) << name;
  }
  size_t entries = 0;
  for (auto it = std::filesystem::directory_iterator(flash); it != std::filesystem::directory_iterator(); ++it)
    ++entries;
  EXPECT_EQ(entries, 3u);  // the two files and the planted link, no aside file left
}

// One block is already acknowledged when the sender cancels, so this also shows that a part of a
// file is not kept in the model or in the folder.
TEST(MeterShell, CancelledTransferLeavesNoFileAndReturnsToTheShell) {
  TempFolder dir{"quill-sim-test"};
  MeterOptions o;
  o.flashDir = dir.path();
  o.echo = false;
  Driver d(o);
  d.enterShell();
  EXPECT_EQ(d.send("rx /flash/x.csv\r"), "C");
  EXPECT_EQ(d.send(Block(1, Pattern(128), false)), std::string(1, kAck));
  // The sender's three CANs: two end rx, the third is a stray byte for the shell.
  EXPECT_EQ(d.send(std::vector<uint8_t>{kCan, kCan, kCan}), kPrompt);
  // The stray CAN must not become part of the next command line, or sync would not be recognised.
  EXPECT_EQ(d.send("sync\r"), kPrompt);
  EXPECT_TRUE(d.model.files().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_EQ(d.model.transfers().at(0).outcome, XmodemReceiver::State::CancelledBySender);
}

TEST(MeterShell, RxWithoutASenderGivesUpAfterTenStartBytes) {
  MeterOptions o;
  o.echo = false;
  Driver d(o);
  d.enterShell();
  EXPECT_EQ(d.send("rx /flash/x.csv\r"), "C");
  // The first start byte came at time 0 and nine more follow every 3000 ms, the last at 27000.
  // After one more wait, at 30000, rx gives up and the shell prompt returns.
  for (int i = 1; i < 10; ++i) {
    ASSERT_EQ(d.model.nextEventMs(), 3000 * i);
    ASSERT_EQ(d.at(3000 * i), "C");
  }
  EXPECT_EQ(d.at(30000), kPrompt);
  EXPECT_EQ(d.model.mode(), MeterMode::Shell);
  EXPECT_EQ(d.model.transfers().at(0).outcome, XmodemReceiver::State::NoSender);
}

TEST(MeterShell, RebootGreetsAfterTheDelayAndDropsInputMeanwhile) {
  MeterOptions o;
  o.rebootMs = 2000;
  Driver d(o);
  d.enterShell();
  d.now = 100;
  const std::string said = d.send("reboot\r");
  // Only the beginning is compared, so the meter may say more after the echo.
  EXPECT_EQ(said.rfind("reboot\r\n", 0), 0u);
  EXPECT_EQ(d.model.mode(), MeterMode::Rebooting);
  EXPECT_EQ(d.model.nextEventMs(), 2100);
  d.now = 1000;
  // This escape arrives during the restart and is lost: at 2100 (100 + 2000) the meter is in the
  // console, not the shell.
  EXPECT_EQ(d.send("+++TERMX\r"), "");
  EXPECT_EQ(d.at(2099), "");
  const std::string boot = d.at(2100);
  EXPECT_NE(boot.find("Welcome"), std::string::npos);
  EXPECT_EQ(d.model.mode(), MeterMode::Console);
  EXPECT_EQ(d.model.welcomeCount(), 1);
  // With the greeting out, no timer is left running in the console.
  EXPECT_EQ(d.model.nextEventMs(), std::nullopt);
  EXPECT_EQ(d.enterShell(), kPrompt);  // the escape works again after the restart
}

// The pass-through command is known only to the console, so the shell must be left first. From
// then on input is neither interpreted nor recorded as commands, and even the shell escape goes
// through as plain data.
TEST(MeterShell, ExitThenAuxPassesTheLineThrough) {
  Driver d;
  d.enterShell();
  EXPECT_EQ(d.send("exit\r"), "exit\r\n");
  EXPECT_EQ(d.model.mode(), MeterMode::Console);
  EXPECT_EQ(d.send(meter::kSlavePassThrough), "");
  EXPECT_EQ(d.model.mode(), MeterMode::PassThrough);
  // The length is given because the data holds a zero byte, at which a string built from the
  // pointer alone would end: 2 bytes, the 8 of the escape text and a CR make 11.
  const std::string toSlave("\xc1\x00+++TERMX\r", 11);
  EXPECT_EQ(d.send(toSlave), "");  // nothing is answered any more
  EXPECT_EQ(d.model.passThroughBytes(), Bytes(toSlave));
  EXPECT_EQ(d.model.commands(), (std::vector<std::string>{"+++TERMX", "exit", "+++AUX"}));
}

TEST(MeterShell, SyncAnswersAfterItsDelay) {
  MeterOptions o;
  o.syncMs = 700;
  o.echo = false;
  Driver d(o);
  d.enterShell();
  // The prompt is what tells the sender that sync has finished, so it must not appear before the
  // 700 ms are over.
  EXPECT_EQ(d.send("sync\r"), "");
  EXPECT_EQ(d.model.nextEventMs(), 700);
  EXPECT_EQ(d.at(700), kPrompt);
}

}  // namespace
}  // namespace quilltest
