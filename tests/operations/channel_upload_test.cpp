#include "channel_upload.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "channel_table.h"
#include "favourites_file.h"
#include "list_writer.h"
#include "operation_rig.h"
#include "test_files.h"
#include "xmodem_padding.h"

namespace quilltest {
namespace {

using namespace quill;
using Strings = std::vector<std::string>;

// What another program that locks the port before it opens it would find.
bool OtherProgramCanLock(const std::string& lockFile) {
  const int fd = open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool locked = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return locked;
}

ChannelTable TableWithEntries(int count) {
  ChannelTable table;
  table.setDescription("test list");
  for (int m = 0; m < count; ++m) {
    table.setText(m, ColName, "Channel " + std::to_string(m));
    table.setText(m, ColFreq, std::to_string(10701 + m));
    table.setText(m, ColSR, "27500");
  }
  return table;
}

struct Upload : OperationRig {
  explicit Upload(const sim::MeterOptions& options = {}, int entries = 3)
      : OperationRig(options), table(TableWithEntries(entries)), workingFile(file("tuning.tmp")) {
    writeFile(workingFile, serializeList(table));
  }
  UploadReport run(const std::string& port = "COM1") {
    link.OpenPort(port);
    return SendChannelList(link, ui, workingFile);
  }
  ChannelTable table;
  std::string workingFile;
};

const Strings kAllStatuses = {"Contacting Instrument.", "Sending channel list.", "Update favourites.",
                              "Restarting instrument.", ""};

TEST(ChannelUpload, FullListAndFavouritesReachTheFlashFolderByteForByte) {
  Upload u({}, 300);
  UploadReport report = u.run();
  EXPECT_TRUE(report.ok) << report.problem;

  const std::string favourites = favouritesText(300);
  EXPECT_EQ(readFile("favourites.lst"), favourites);
  auto& files = u.meter.model().files();
  ASSERT_EQ(files.count("/flash/tuning.csv"), 1u);
  ASSERT_EQ(files.count("/flash/favourites.csv"), 1u);
  EXPECT_EQ(files.at("/flash/tuning.csv"), xmodemStored(readFile(u.workingFile)));
  EXPECT_EQ(files.at("/flash/favourites.csv"), xmodemStored(favourites));
  EXPECT_EQ(u.commands(), (Strings{"+++TERMX", "rx /flash/tuning.csv", "rx /flash/favourites.csv", "sync", "reboot"}));
  EXPECT_EQ(u.meter.model().welcomeCount(), 1);

  EXPECT_EQ(u.ui.statuses, kAllStatuses);
  EXPECT_TRUE(u.ui.messages().empty());
  EXPECT_FALSE(u.link.isOpen());
  EXPECT_EQ(u.ui.outcomes, Strings{"Channel list sent to the meter on COM1 (300 entries); the meter restarts."});
}

// The list is read once when the upload starts: a working file written or
// removed while it runs changes neither the list sent nor the favourites
// count that goes with it.
TEST(ChannelUpload, ListAndFavouritesComeFromTheFileAsItWasAtTheStart) {
  struct Case {
    const char* cue;  // the call on which another list replaces the file
    bool removed;     // the file is removed instead
  };
  const Case cases[] = {
      {"progress 0|Contacting Instrument.", false},
      {"status Sending channel list.", false},
      {"status Sending channel list.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cue) + (c.removed ? " (removed)" : ""));
    Upload u({}, 3);
    const std::string atStart = readFile(u.workingFile);
    bool changed = false;
    u.ui.onCall = [&](const std::string& line) {
      if (changed || line != c.cue) return;
      changed = true;
      if (c.removed)
        std::remove(u.workingFile.c_str());
      else
        writeFile(u.workingFile, serializeList(TableWithEntries(7)));
    };
    UploadReport report = u.run();
    ASSERT_TRUE(changed);
    EXPECT_TRUE(report.ok) << report.problem;
    const auto& files = u.meter.model().files();
    ASSERT_EQ(files.count("/flash/tuning.csv"), 1u);
    ASSERT_EQ(files.count("/flash/favourites.csv"), 1u);
    EXPECT_EQ(files.at("/flash/tuning.csv"), xmodemStored(atStart));
    EXPECT_EQ(files.at("/flash/favourites.csv"), xmodemStored(favouritesText(3)));
    EXPECT_EQ(u.ui.outcomes, Strings{"Channel list sent to the meter on COM1 (3 entries); the meter restarts."});
  }
}

TEST(ChannelUpload, ProgressWindowShowsTheStepAndTheBytesOfTheCurrentFile) {
  Upload u;
  ASSERT_TRUE(u.run().ok);
  const std::string listSize = std::to_string(readFile(u.workingFile).size());
  const Strings begins = u.ui.callsStartingWith("progressBegin ");
  EXPECT_EQ(begins, (Strings{"Send channel list|0", "Send channel list|" + listSize, "Send channel list|14",
                             "Send channel list|0"}));
  const Strings progress = u.ui.callsStartingWith("progress ");
  EXPECT_EQ(progress.front(), "0|Contacting Instrument.");
  EXPECT_NE(std::find(progress.begin(), progress.end(),
                      listSize + "|Sending channel list. " + listSize + " of " + listSize + " bytes (100%)"),
            progress.end());
  EXPECT_NE(std::find(progress.begin(), progress.end(), "14|Update favourites. 14 of 14 bytes (100%)"),
            progress.end());
  EXPECT_EQ(progress.back(), "0|Restarting instrument.");
  // The status line is cleared as ever; the outcome is told after it.
  ASSERT_GE(u.ui.calls.size(), 2u);
  EXPECT_EQ(u.ui.calls[u.ui.calls.size() - 2], "status ");
  EXPECT_EQ(u.ui.calls.back(), "outcome Channel list sent to the meter on COM1 (3 entries); the meter restarts.");
  EXPECT_FALSE(u.ui.progressOpen);
  EXPECT_TRUE(u.ui.enabled);  // the upload never disables the main window
}

// Cancel (the window's button, Ctrl-C in quill-list) ends the upload at the
// step it is in: the port is closed, nothing more is sent, and the user is
// told what the meter was left with.
TEST(ChannelUpload, CancelEndsTheUploadAtTheStepItIsIn) {
  struct Case {
    const char* cue;  // the call on which the user cancels
    Strings commands;
    std::string outcome;
  };
  const std::string beforeList =
      "Cancelled before the channel list was stored; the meter keeps its old list and was not restarted.";
  const Case cases[] = {
      {"progress 0|Contacting Instrument.", {"+++TERMX"}, beforeList},
      {"status Sending channel list.", {"+++TERMX"}, beforeList},
      {"progress 1280|Sending channel list.", {"+++TERMX", "rx /flash/tuning.csv"}, beforeList},
      {"status Update favourites.",
       {"+++TERMX", "rx /flash/tuning.csv"},
       "Cancelled after the channel list was stored; the favourites list and the restart were not sent."},
      {"status Restarting instrument.",
       {"+++TERMX", "rx /flash/tuning.csv", "rx /flash/favourites.csv", "sync"},
       "Cancelled after the channel list and the favourites list were stored; the restart was not sent."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cue);
    Upload u({}, 300);
    int64_t cancelledAt = -1;
    u.ui.onCall = [&](const std::string& line) {
      if (cancelledAt < 0 && line.rfind(c.cue, 0) == 0) {
        u.ui.cancel = true;
        cancelledAt = u.host.nowMs();
      }
    };
    UploadReport report = u.run();
    ASSERT_GE(cancelledAt, 0);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.problem, "cancelled");
    EXPECT_EQ(u.commands(), c.commands);
    EXPECT_EQ(u.meter.model().welcomeCount(), 0);
    EXPECT_TRUE(u.ui.messages().empty());
    EXPECT_FALSE(u.link.isOpen());
    EXPECT_LT(u.host.nowMs() - cancelledAt, 200);
    EXPECT_FALSE(u.ui.progressOpen);
    EXPECT_EQ(u.ui.status, "");
    EXPECT_EQ(u.ui.outcomes, Strings{c.outcome});
  }
}

// The cancelled run leaves the shell's prompt on its way back; by the time
// the user sends again it waits in the input. Taken as the answer to the
// escape, it would start the receiver before the shell has echoed the
// escape, and the transfer would drown in that late echo.
TEST(ChannelUpload, ResendAtOnceAfterACancelIsNotAnsweredByTheLeftOverPrompt) {
  sim::MeterOptions options;
  options.delayMs = 300;  // the meter's answers come late, as on a busy line
  Upload u(options, 300);
  u.ui.onCall = [&](const std::string& line) {
    if (line.rfind("progress 1280|Sending channel list.", 0) == 0) u.ui.cancel = true;
  };
  ASSERT_EQ(u.run().problem, "cancelled");
  u.ui.onCall = nullptr;
  u.host.advanceTo(u.host.nowMs() + 500);  // the user's second click

  const UploadReport report = u.run();
  EXPECT_TRUE(report.ok) << report.problem;
  EXPECT_EQ(u.meter.model().files().count("/flash/tuning.csv"), 1u);
  EXPECT_EQ(u.meter.model().welcomeCount(), 1);
}

TEST(ChannelUpload, NoPortTellsTheUserAndWritesNothing) {
  Upload u;
  u.meter.present = false;
  UploadReport report = u.run("COM7");
  EXPECT_FALSE(report.ok);
  Strings messages = u.ui.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].rfind("|ERROR, Can't use comport 'COM7'.", 0), 0u);
  EXPECT_EQ(messages[1], "ERROR|Select the comport that the\r\nInstrument is connected to...");
  EXPECT_EQ(u.ui.calls.back(), "focusGrid");
  EXPECT_FALSE(fileExists("favourites.lst"));
}

// Only the first prompt decides: a meter that does not answer in 1000 ms is
// "no contact", and nothing follows the escape code. The port is let go, so
// another program (here one that takes the port's lock) can have it at once.
TEST(ChannelUpload, SilentOrLateMeterIsNoContact) {
  struct Case {
    const char* name;
    bool silent;
    int64_t delayMs;
    bool contact;
  };
  const Case cases[] = {{"silent", true, 0, false}, {"prompt after 1100 ms", false, 1100, false},
                        {"prompt after 700 ms", false, 700, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::MeterOptions options;
    options.silent = c.silent;
    options.delayMs = c.delayMs;
    Upload u(options);
    u.meter.lockFile = u.file("port.lock");
    const int64_t start = u.host.nowMs();
    UploadReport report = u.run();
    if (c.contact) {
      EXPECT_EQ(u.commands().at(1), "rx /flash/tuning.csv");
      continue;
    }
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(std::string(u.meter.written.begin(), u.meter.written.end()), "+++TERMX\r");
    EXPECT_EQ(u.ui.messages(), Strings{"ERROR|No contact with instrument."});
    EXPECT_EQ(u.ui.statuses, (Strings{"Contacting Instrument.", ""}));
    EXPECT_FALSE(u.link.isOpen());
    EXPECT_FALSE(u.link.timer1().isActive());
    EXPECT_TRUE(OtherProgramCanLock(u.meter.lockFile));
    EXPECT_EQ(u.ui.outcomes, Strings{"No answer from the meter on COM1; nothing was sent, and it keeps its old "
                                     "list. " + likelyCausesText("COM1")});
    EXPECT_TRUE(fileExists("favourites.lst"));
    EXPECT_LT(u.host.nowMs() - start, 1100);
  }
}

const Strings kStatusesWithoutFavourites = {"Contacting Instrument.", "Sending channel list.",
                                            "Restarting instrument.", ""};

// The meter keeps its old list: favourites made for the new one would point
// at the wrong entries, so none are sent; sync and restart bring the meter
// back to its normal state.
TEST(ChannelUpload, RefusedListIsFollowedBySyncAndRestartButNoFavourites) {
  sim::MeterOptions options;
  options.receiver.cancelAfterBlocks = 20;
  Upload u(options, 300);
  UploadReport report = u.run();
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(report.problem, "the instrument did not accept the channel list");
  EXPECT_EQ(u.commands(), (Strings{"+++TERMX", "rx /flash/tuning.csv", "sync", "reboot"}));
  ASSERT_EQ(u.meter.model().transfers().size(), 1u);
  EXPECT_EQ(u.meter.model().transfers()[0].blocks, 20);
  EXPECT_TRUE(u.meter.model().files().empty());
  EXPECT_EQ(u.meter.model().welcomeCount(), 1);
  EXPECT_EQ(u.ui.statuses, kStatusesWithoutFavourites);
  EXPECT_TRUE(u.ui.messages().empty());
  EXPECT_EQ(u.ui.outcomes, Strings{"The meter on COM1 refused the channel list and keeps its old list; "
                                   "no favourites were sent, and the meter restarts."});
  EXPECT_FALSE(u.link.isOpen());
}

// A list that could not be read was not sent either: no favourites follow.
TEST(ChannelUpload, MissingWorkingFileSendsNoFavourites) {
  Upload u;
  std::remove(u.workingFile.c_str());
  UploadReport report = u.run();
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(report.problem, "cannot read " + u.workingFile + ": No such file or directory");
  EXPECT_TRUE(report.fileProblem);
  EXPECT_EQ(u.commands(), (Strings{"+++TERMX", "sync", "reboot"}));
  EXPECT_TRUE(u.meter.model().files().empty());
  EXPECT_EQ(u.ui.statuses, kStatusesWithoutFavourites);
  EXPECT_EQ(u.ui.outcomes, Strings{"The channel list was not sent (" + report.problem +
                                   "); the meter on COM1 keeps its old list; no favourites were sent, and "
                                   "the meter restarts."});
}

// A meter that hangs halfway is given up at the first wait that runs out
// after a failure, not after every later step has waited out its own time.
// Once it may hold the new list, sync and reboot still go out, unanswered:
// a new list left unsynced and not taken up is worse than two lost lines.
TEST(ChannelUpload, FrozenMeterEndsAtTheFirstUnansweredStepAfterAFailure) {
  struct Case {
    std::string cue;  // the meter hangs on this call
    Strings commands;
    int64_t limitMs;  // the transfer's own retries take most of it (a meter that froze
                      // took 108 s when every step waited out its time)
    bool restartSent;
    std::string outcome;
    std::string problem = "the instrument stopped answering";
  };
  const std::string listSize = std::to_string(serializeList(TableWithEntries(300)).size());
  ASSERT_NE(std::stoi(listSize) % 128, 0);  // the last data block is the last block
  const Case cases[] = {
      {"progress 1280|Sending channel list.", {"+++TERMX", "rx /flash/tuning.csv"}, 29000, false,
       "The meter on COM1 stopped answering before the channel list was stored; the meter keeps its old list "
       "and was not restarted."},
      {"status Update favourites.", {"+++TERMX", "rx /flash/tuning.csv"}, 38000, true,
       "The meter on COM1 stopped answering after the channel list was stored, without the favourites list; "
       "sync and the restart were sent without waiting for answers."},
      // Every block acknowledged, the end not: the list may be on the meter.
      {"progress " + listSize + "|Sending channel list.", {"+++TERMX", "rx /flash/tuning.csv"}, 29000,
       true,
       "The meter on COM1 stopped answering after the channel list was sent (the end of its transfer was not "
       "acknowledged, so the meter may have stored it); sync and the restart were sent without waiting for "
       "answers.",
       "the instrument did not acknowledge the end of the channel list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cue);
    Upload u({}, 300);
    int64_t frozenAt = -1;
    u.ui.onCall = [&](const std::string& line) {
      if (frozenAt >= 0 || line.rfind(c.cue, 0) != 0) return;
      frozenAt = u.host.nowMs();
      u.meter.frozen = true;
    };
    UploadReport report = u.run();
    ASSERT_GE(frozenAt, 0);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.problem, c.problem);
    EXPECT_EQ(u.commands(), c.commands);
    EXPECT_LT(u.host.nowMs() - frozenAt, c.limitMs);
    const std::string written(u.meter.written.begin(), u.meter.written.end());
    EXPECT_EQ(written.find("sync\rreboot\r") != std::string::npos, c.restartSent);
    if (!c.restartSent) {
      EXPECT_EQ(written.find("sync"), std::string::npos);
    }
    EXPECT_EQ(u.ui.outcomes, Strings{c.outcome});
    EXPECT_EQ(u.ui.status, "");
    EXPECT_FALSE(u.link.isOpen());
  }
}

TEST(ChannelUpload, AFifoAsTheWorkingFileIsSkippedWithoutWaiting) {
  Upload u;
  std::remove(u.workingFile.c_str());
  ASSERT_EQ(mkfifo(u.workingFile.c_str(), 0644), 0);
  UploadReport report = u.run();
  EXPECT_EQ(report.problem, "cannot read " + u.workingFile + ": Not a regular file: it is a FIFO (named pipe).");
  EXPECT_EQ(u.commands(), (Strings{"+++TERMX", "sync", "reboot"}));
}

TEST(ChannelUpload, LostPortEndsTheUploadAtOnce) {
  Upload u({}, 300);
  // Pulled out while the channel list is on its way.
  u.ui.onCall = [&](const std::string& line) {
    if (line == "status Sending channel list.") u.host.scheduleAfter(500, [&] { u.meter.broken = true; });
  };
  const int64_t start = u.host.nowMs();
  UploadReport report = u.run();
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(report.problem, "the port was lost");
  EXPECT_EQ(u.commands(), (Strings{"+++TERMX", "rx /flash/tuning.csv"}));
  EXPECT_EQ(u.ui.statuses, (Strings{"Contacting Instrument.", "Sending channel list.", ""}));
  Strings messages = u.ui.messages();
  ASSERT_EQ(messages.size(), 1u);  // the link's own
  EXPECT_EQ(messages[0].rfind("|ERROR, ", 0), 0u);
  EXPECT_FALSE(u.link.isOpen());
  EXPECT_LT(u.host.nowMs() - start, 5000);
  EXPECT_EQ(u.ui.outcomes, Strings{"Lost the connection to the meter on COM1 before the channel list was stored; "
                                   "the meter keeps its old list and was not restarted."});
}

// The link stops itself on a flood; the ending names that, not a lost port.
TEST(ChannelUpload, AFloodIsToldAsTheCauseOfTheEnd) {
  sim::MeterOptions options;
  options.floodBytes = 50000;
  Upload u(options);
  UploadReport report = u.run();
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(report.problem, "too much data arrived at once");
  const Strings messages = u.ui.messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("|ERROR, Too much data arrived at once on 'COM1'", 0), 0u) << messages[0];
  EXPECT_EQ(u.ui.outcomes, Strings{"Too much data came at once from the meter on COM1 before the channel list was "
                                   "stored; the meter keeps its old list and was not restarted."});
  EXPECT_FALSE(u.link.isOpen());
}

TEST(ChannelUpload, UnwritableFavouritesFileStopsBeforeAnythingIsSent) {
  Upload u;
  std::string folder = u.file("favourites.lst");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);  // a folder where the file should go
  UploadReport report = u.run();
  EXPECT_FALSE(report.ok);
  EXPECT_TRUE(report.fileProblem);
  EXPECT_TRUE(u.meter.written.empty());
  EXPECT_TRUE(u.ui.messages().empty());
  EXPECT_FALSE(u.link.isOpen());
  EXPECT_EQ(u.ui.outcomes, Strings{"Cannot write favourites.lst: " + report.problem.substr(report.problem.find(": ") + 2) +
                                   "; nothing was sent to the meter on COM1."});
}

}  // namespace
}  // namespace quilltest
