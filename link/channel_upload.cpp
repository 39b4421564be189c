#include "channel_upload.h"

#include <algorithm>

#include "channel_table.h"
#include "favourites_file.h"
#include "file_io.h"
#include "link_ui.h"
#include "list_reader.h"
#include "meter_console.h"
#include "serial_link.h"
#include "xmodem_sender.h"

namespace quill {
namespace {

using namespace quill::meter;

constexpr const char* kStoppedAnsweringProblem = "the instrument stopped answering";

// EndUnacknowledged: every block was acknowledged but the end was not, so
// the meter may well have stored the file.
enum class FileSent { Accepted, NotAccepted, EndUnacknowledged, NotRead, Stop };

// One exchange with the meter's shell: a pause that lets the meter finish
// what it prints, the step's text where it has one, a line, and the wait for
// its answer.
struct ShellStep {
  uint32_t pauseMs;  // 0: none
  const char* line;
  const char* awaited;
  uint32_t waitMs;
  const char* stepText = nullptr;  // nullptr: the status line stays
};

constexpr ShellStep kPromptAfterTransfer{0, kLineEnd, kShellPrompt, kShellPromptWaitMs};
constexpr ShellStep kPromptAfterList{500, kLineEnd, kShellPrompt, kShellPromptWaitMs};
constexpr ShellStep kPromptAfterFavourites{1000, kLineEnd, kShellPrompt, kShellPromptWaitMs};
constexpr ShellStep kSync{1000, kSyncCommand, kShellPrompt, kSyncWaitMs};
constexpr ShellStep kRestart{1000, kRebootCommand, kGreeting, kRebootWaitMs,
                            QUILL_TRANSLATE_NOOP("MeterOperations", "Restarting instrument.")};

enum class Answer { Seen, Missed, Stop };

// A file as read once: what is sent is what was read, however the file
// changes while the upload runs.
struct FileSnapshot {
  std::string path;
  FileResult read;
  std::string bytes;
};

FileSnapshot takeSnapshot(const std::string& path) {
  FileSnapshot snapshot{path, {}, {}};
  // Read whole and only if it is a regular file of sane size: a FIFO or a
  // device in its place must neither hang the upload nor fill the memory.
  snapshot.read = readWholeFile(path, snapshot.bytes);
  if (!snapshot.read.ok) snapshot.bytes.clear();
  return snapshot;
}

int entriesInUse(const FileSnapshot& list) {
  if (!list.read.ok) return 0;
  ChannelTable table;
  loadListFromBytes(list.bytes, table);
  return table.entriesInUseCount();
}

class Upload : MeterOperation {
 public:
  using MeterOperation::MeterOperation;

  UploadReport run(const std::string& workingFile, const std::string& favouritesFile);

 private:
  // Stop: the upload ends here (see endEarly). `stored` is set as soon as
  // the meter has taken the file, `maybe` as soon as it has taken every block
  // but not acknowledged the end, even when the run stops right after.
  FileSent sendFile(const FileSnapshot& file, const char* command, const char* step, bool& stored,
                    bool& maybe);
  // Stop: the upload is to end. `sent` is set once the line went out.
  Answer exchange(const ShellStep& s, bool* sent = nullptr);
  // An exchange answered by the prompt; false when the upload is to end.
  bool shellLine(const ShellStep& s, bool* sent = nullptr) {
    const Answer answer = exchange(s, sent);
    return answer != Answer::Stop && answered(answer == Answer::Seen);
  }
  // The step in the status line and in the progress window; false when the
  // upload is to stop instead (a new window state would hide a Cancel).
  bool step(const char* text, uint64_t total = 0);
  // A lost port or Cancel ends the upload at once; the link has already said
  // why it lost the port.
  bool stopped() const { return !interruption().empty(); }
  // A wait that ran out is a failure of its own; the first one after an
  // earlier failure means the meter has stopped answering, and waiting out
  // every later step would only keep the user for minutes.
  bool answered(bool seen) {
    if (seen) return true;
    if (failed_) return false;
    failed_ = true;
    return true;
  }
  // The end after the restart step.
  UploadReport end(bool greeted);
  // The end of a run that stopped before the restart was through.
  UploadReport endEarly();
  // A meter that may hold the new list is synced and restarted even when it
  // has stopped answering: the lines go out without waiting for answers.
  void restartUnanswered();
  // Where the list and the favourites stand, for an early end.
  Message meterState() const;
  void note(std::string problem, bool fileProblem = false) {
    if (problem_.empty()) problem_ = std::move(problem);
    fileProblem_ = fileProblem_ || fileProblem;
  }

  std::string port_;
  int entries_ = 0;
  std::string problem_;
  bool fileProblem_ = false;
  bool failed_ = false;
  Message readProblem_;      // why the last file could not be read
  Message listUnread_;       // why the channel list could not be read
  bool listStored_ = false;
  bool listMaybeStored_ = false;
  bool favouritesStored_ = false;
  bool favouritesMaybeStored_ = false;
  bool syncSent_ = false;
  bool restartSent_ = false;
  bool unanswered_ = false;  // sync and restart went out without waiting
};

bool Upload::step(const char* text, uint64_t total) {
  ui_.setStatus(operationText(text));
  if (watch_ && stopped()) return false;
  showProgress(kUploadProgressTitle, total);
  ui_.progressUpdate({operationText(text), 0, total});
  return true;
}

Answer Upload::exchange(const ShellStep& s, bool* sent) {
  if (s.pauseMs) link_.Pause(s.pauseMs);
  if (s.stepText ? !step(s.stepText) : stopped()) return Answer::Stop;
  link_.SendText(s.line);
  if (sent) *sent = true;
  const bool seen = link_.WaitForText(s.awaited, s.waitMs);
  if (stopped()) return Answer::Stop;
  return seen ? Answer::Seen : Answer::Missed;
}

Message Upload::meterState() const {
  if (unanswered_) {
    if (!listStored_)
      return operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                "after the channel list was sent (the end of its transfer was not "
                                                "acknowledged, so the meter may have stored it); sync and the restart "
                                                "were sent without waiting for answers."));
    if (!favouritesStored_)
      return operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                "after the channel list was stored, without the favourites list; sync "
                                                "and the restart were sent without waiting for answers."));
    return operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                              "after the channel list and the favourites list were stored; sync and "
                                              "the restart were sent without waiting for answers."));
  }
  if (restartSent_) {
    if (listStored_)
      return operationText(
          QUILL_TRANSLATE_NOOP("MeterOperations", "after the restart was sent; the channel list was stored."));
    if (listMaybeStored_)
      return operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                "after the restart was sent; the meter may have stored the channel "
                                                "list."));
    return operationText(
        QUILL_TRANSLATE_NOOP("MeterOperations", "after the restart was sent; the meter keeps its old list."));
  }
  if (listMaybeStored_ && !listStored_)
    return operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                              "after the channel list was sent; the end of its transfer was not "
                                              "acknowledged, so the meter may have stored it, and it was not "
                                              "restarted."));
  if (!listStored_)
    return operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                              "before the channel list was stored; the meter keeps its old list and "
                                              "was not restarted."));
  if (!favouritesStored_)
    return operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                              "after the channel list was stored; the favourites list and the restart "
                                              "were not sent."));
  return operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                            "after the channel list and the favourites list were stored; the restart "
                                            "was not sent."));
}

void Upload::restartUnanswered() {
  if (!listStored_ && !listMaybeStored_) return;
  if (!syncSent_) {
    link_.Pause(kSync.pauseMs);
    if (stopped()) return;
    link_.SendText(kSync.line);
    syncSent_ = true;
  }
  link_.Pause(kRestart.pauseMs);
  if (!step(kRestart.stepText)) return;
  link_.SendText(kRestart.line);
  restartSent_ = true;
  unanswered_ = true;
}

UploadReport Upload::endEarly() {
  std::string problem = interruption();
  if (problem.empty()) {
    problem = kStoppedAnsweringProblem;
    restartUnanswered();
  }
  note(problem);
  const Message how = failedEndingLead(
      problem, port_,
      operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "The meter on %1 stopped answering")).arg(port_));
  return finish({false, problem_, fileProblem_}, "", false,
                operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "%1 %2")).arg(how).arg(meterState()));
}

UploadReport Upload::end(bool greeted) {
  if (!greeted) note("the instrument did not greet after its restart");
  const Message restart =
      greeted ? operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "the meter restarts."))
              : operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "the meter did not greet after its restart."));
  Message outcome;
  if (listStored_) {
    const char* format =
        favouritesMaybeStored_
            ? QUILL_TRANSLATE_NOOP("MeterOperations",
                                   "Channel list sent to the meter on %1 (%2), but the meter did not acknowledge the "
                                   "end of the favourites list (it may have stored it); %3")
        : !favouritesStored_ ? QUILL_TRANSLATE_NOOP("MeterOperations",
                                                    "Channel list sent to the meter on %1 (%2), but the meter did "
                                                    "not take the favourites list; %3")
                             : QUILL_TRANSLATE_NOOP("MeterOperations", "Channel list sent to the meter on %1 (%2); %3");
    outcome = operationText(format).arg(port_).arg(entryCountMessage(entries_)).arg(restart);
  } else if (listMaybeStored_) {
    outcome = operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                 "The meter on %1 did not acknowledge the end of the channel list, so "
                                                 "it may have stored it; no favourites were sent, and %2"))
                  .arg(port_)
                  .arg(restart);
  } else if (listUnread_.empty()) {
    outcome = operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                 "The meter on %1 refused the channel list and keeps its old list; no "
                                                 "favourites were sent, and %2"))
                  .arg(port_)
                  .arg(restart);
  } else {
    outcome = operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                 "The channel list was not sent (%1); the meter on %2 keeps its old "
                                                 "list; no favourites were sent, and %3"))
                  .arg(listUnread_)
                  .arg(port_)
                  .arg(restart);
  }
  return finish({problem_.empty(), problem_, fileProblem_}, "", false, outcome);
}

UploadReport Upload::run(const std::string& workingFile, const std::string& favouritesFile) {
  if (!link_.isOpen()) {
    tellNoPort(link_, ui_, operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "ERROR")),
               operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                  "Select the comport that the\r\nInstrument is connected to...")));
    ui_.focusGrid();
    return {false, kNoPortProblem};
  }
  port_ = link_.deviceName();
  // The favourites count and the list sent come from one reading: an edit
  // saved meanwhile must not pair one list with another list's count.
  const FileSnapshot list = takeSnapshot(workingFile);
  entries_ = entriesInUse(list);

  // Every early end closes the port: one left open keeps other programs out
  // and reports its loss later, in the middle of other work.
  Message why;
  if (!writeFavouritesFile(favouritesFile, entries_, &why))
    return finish({false, "cannot write " + favouritesFile + ": " + why.english(), true}, "", false,
                  operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                     "Cannot write %1: %2; nothing was sent to the meter on %3."))
                      .arg(favouritesFile)
                      .arg(why)
                      .arg(port_));

  step(kContactingText);
  watchCancel();
  if (std::string problem; !contactMeter(&problem)) {
    if (problem == kNoContactProblem)
      return finish({false, problem}, "", false,
                    operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                       "No answer from the meter on %1; nothing was sent, and it keeps "
                                                       "its old list."))
                        .arg(port_));
    return endEarly();
  }

  const FileSent sent =
      sendFile(list, kReceiveListCommand, QUILL_TRANSLATE_NOOP("MeterOperations", "Sending channel list."),
               listStored_, listMaybeStored_);
  // Said first: the end of the transfer went wrong before anything after it.
  if (listMaybeStored_) note("the instrument did not acknowledge the end of the channel list");
  if (sent == FileSent::Stop) return endEarly();
  if (sent == FileSent::NotRead) listUnread_ = readProblem_;
  if (sent == FileSent::NotAccepted) note("the instrument did not accept the channel list");
  if (!shellLine(kPromptAfterList)) return endEarly();

  // Favourites made for a list the meter does not have would point at the
  // wrong entries of the list it kept.
  if (listStored_) {
    const FileSent favourites = sendFile(takeSnapshot(favouritesFile), kReceiveFavouritesCommand,
                                         QUILL_TRANSLATE_NOOP("MeterOperations", "Update favourites."),
                                         favouritesStored_, favouritesMaybeStored_);
    if (favouritesMaybeStored_) note("the instrument did not acknowledge the end of the favourites");
    if (favourites == FileSent::Stop) return endEarly();
    if (favourites == FileSent::NotAccepted) note("the instrument did not accept the favourites");
    if (!shellLine(kPromptAfterFavourites)) return endEarly();
  }

  if (!shellLine(kSync, &syncSent_)) return endEarly();

  const Answer greeting = exchange(kRestart, &restartSent_);
  if (greeting == Answer::Stop) return endEarly();
  return end(greeting == Answer::Seen);
}

FileSent Upload::sendFile(const FileSnapshot& file, const char* command, const char* stepText,
                          bool& stored, bool& maybe) {
  const std::string& data = file.bytes;
  if (stopped()) return FileSent::Stop;
  if (!file.read.ok) {
    ui_.setStatus(operationText(stepText));
    readProblem_ = operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "cannot read %1: %2"))
                       .arg(file.path)
                       .arg(file.read.message);
    note(readProblem_.english(), true);
    failed_ = true;
    return FileSent::NotRead;
  }
  const uint64_t total = data.size();
  if (!step(stepText, total)) return FileSent::Stop;

  link_.SendText(command);
  auto onBlock = [this, &stepText, total](uint32_t acknowledged) {
    const uint64_t done = std::min<uint64_t>(acknowledged, total);
    ui_.progressUpdate({operationText(stepText), done, total});
  };
  const int32_t result = XmodemSend(link_, reinterpret_cast<const uint8_t*>(data.data()),
                                    static_cast<int32_t>(data.size()), onBlock,
                                    [this] { return watch_->cancelled(); });
  stored = result >= 0;
  maybe = result == kXmodemEndRefused;
  if (stopped()) return FileSent::Stop;
  // A receiver that cancels has answered; one that never answered is a
  // wait that ran out.
  if (result == kXmodemCancelled) failed_ = true;
  else if (!answered(result >= 0)) return FileSent::Stop;
  if (!shellLine(kPromptAfterTransfer)) return FileSent::Stop;
  if (maybe) return FileSent::EndUnacknowledged;
  return result >= 0 ? FileSent::Accepted : FileSent::NotAccepted;
}

}  // namespace

UploadReport SendChannelList(SerialLink& link, LinkUi& ui, const std::string& workingFilePath,
                             const std::string& favouritesPath) {
  return Upload(link, ui).run(workingFilePath, favouritesPath);
}

}  // namespace quill
