/*
 * Carries out one update of the meter's main firmware. run() goes through fixed stages: choose and
 * open the image, wait for the loader's prompt, send the start byte, stream the image in chunks
 * paced by a '+' flag, and wait for the meter's greeting. started_, sent_ and imageDone_ advance
 * with these stages, and outcome() reads them to tell what the meter now holds, so each must
 * change exactly where its stage is passed. Once the image is being opened, the exits go through
 * end() or fileEnd(), which close it before finish().
 */
#include "main_firmware_update.h"

#include <string>
#include <vector>

#include "deadline.h"
#include "duration_text.h"
#include "event_host.h"
#include "firmware_image_choice.h"
#include "link_ui.h"
#include "meter_console.h"
#include "serial_link.h"

namespace quill {

namespace {

using namespace quill::meter;

// %2 is the chosen image's line.
Message confirmText() {
  return operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                            "1. Remove one battery from velmora quill.\n"
                                            "2. Connect the charger when when you have closed this window.\n\n"
                                            "This operation will take %1. \n"
                                            "Please don't use the computer when this is in progress.\n\n%2"))
      .arg(mainFirmwareDurationMessage());
}
constexpr const char* kWaitingText =
    QUILL_TRANSLATE_NOOP("MeterOperations", "Connect or reconnect charger to Velmora Quill...");
constexpr const char* kFlashingText = QUILL_TRANSLATE_NOOP("MeterOperations", "Flashing the new firmware...");
constexpr const char* kProgressTitle = QUILL_TRANSLATE_NOOP("MeterOperations", "Update main firmware");
// A '+' may still be on its way when the driver reports a chunk sent (fast
// adapters, pseudo-terminals); this is how long the check gives it.
constexpr uint32_t kPlusGraceMs = 500;

// Holds the state of a single run. The counters and flags are not reset, so each update needs a
// new object.
class MainUpdate : MeterOperation {
 public:
  using MeterOperation::MeterOperation;
  FirmwareReport run();

 private:
  // Every run that disabled the main window ends here.
  FirmwareReport end(bool ok, std::string problem) {
    image_.close();
    // Must come before the next line, which moves `problem` away.
    const Message told = outcome(ok, problem);
    return finish({ok, std::move(problem)}, "", true, told);
  }
  // How the run ended and how far the image got.
  Message outcome(bool ok, const std::string& problem) const;
  FirmwareReport fileEnd(std::string problem) {
    // The report comes from end(), so the mark for a file problem is added afterwards. Callers
    // have already held the box for the user.
    FirmwareReport report = end(false, std::move(problem));
    report.fileProblem = true;
    return report;
  }
  // Why the current wait ended early, if it did.
  bool interrupted(std::string* problem) const {
    *problem = interruption();
    return !problem->empty();
  }
  bool waitForLoader(std::string* problem);
  bool readChunk(std::vector<uint8_t>& chunk, size_t count, const std::string& path);

  ReadOnlyFile image_;
  std::string port_;
  uint64_t length_ = 0;
  uint64_t sent_ = 0;
  bool started_ = false;    // the loader has had its start byte
  bool imageDone_ = false;  // every byte written and acknowledged as far as checked
};

// The tests follow the order of the run, earliest stage first; what passes them all failed while
// waiting for the greeting. Stopped after two chunks of 1024 bytes in an image of 5000, the text
// says "after 2048 of 5000 bytes".
Message MainUpdate::outcome(bool ok, const std::string& problem) const {
  const auto text = operationText;
  const std::string length = std::to_string(length_);
  if (ok)
    return text(QUILL_TRANSLATE_NOOP("MeterOperations",
                                     "Main firmware sent to the meter on %1 (%2 bytes); the meter runs the new "
                                     "firmware."))
        .arg(port_)
        .arg(length);
  const Message how = failedEndingLead(
      problem, port_, text(QUILL_TRANSLATE_NOOP("MeterOperations", "The main firmware update on %1 failed")).arg(port_));
  if (!started_)
    return text(QUILL_TRANSLATE_NOOP("MeterOperations", "%1 before the image was sent; nothing was sent to the meter."))
        .arg(how);
  if (!imageDone_)
    return text(QUILL_TRANSLATE_NOOP("MeterOperations",
                                     "%1 after %2 of %3 bytes; the meter has an incomplete image: run the update "
                                     "again."))
        .arg(how)
        .arg(std::to_string(sent_))
        .arg(length);
  return text(QUILL_TRANSLATE_NOOP("MeterOperations",
                                   "%1 after the whole image was sent; the meter did not say that it runs the new "
                                   "firmware."))
      .arg(how);
}

bool MainUpdate::waitForLoader(std::string* problem) {
  // The limit is checked only after a failed try, so the wait can run past it by about one try,
  // and a prompt found in that try still counts. An interruption is asked for first, so that a
  // cancel is not reported as a timeout.
  const Deadline limit(link_.host(), kMeterWaitLimitMs);
  // Each try arms the pattern afresh, so a prompt split over two tries is not taken.
  while (!link_.WaitForText(kLoaderPrompt, kLoaderPromptTryMs)) {
    if (interrupted(problem)) return false;
    if (limit.expired()) {
      // The report takes the English duration, the box the translatable one.
      const std::string limitText = minutesText(kMeterWaitLimitMs);
      holdBox(errorCaption(), operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                                 "The instrument's loader did not answer within %1."))
                                  .arg(minutesMessage(kMeterWaitLimitMs)));
      *problem = "the instrument's loader did not answer within " + limitText;
      return false;
    }
  }
  return true;
}

FirmwareReport MainUpdate::run() {
  FirmwareReport stopped;
  const OpenFileRequest request{".", operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Open main firmware.")),
                                "*.bin",
                                operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Main Firmware (*.bin)|*.BIN"))};
  const std::optional<std::string> chosen = chooseFirmwareImage(link_, ui_, request, confirmText(), &stopped);
  // The report is already filled in and this run has not disabled the window, so end() is not
  // needed.
  if (!chosen) return stopped;
  const std::string& path = *chosen;
  ui_.setMainWindowEnabled(false);
  port_ = link_.deviceName();

  FirmwareImage opened = openFirmwareImage(path, "read");
  if (!opened.ok()) {
    holdBox(errorCaption(), opened.box);
    return fileEnd(opened.problem);
  }
  image_ = std::move(opened.file);
  // At least 1, since openFirmwareImage refuses an empty file.
  const uint64_t length = image_.size();
  length_ = length;

  ui_.setStatus(operationText(kWaitingText));
  link_.resetReceiveBuffer();
  showProgress(kProgressTitle, length);
  ui_.progressUpdate({operationText(kWaitingText)});
  watchCancel();

  std::string problem;
  if (!waitForLoader(&problem)) return end(false, problem);

  link_.SendBytes(&kLoaderStartByte, 1);
  // Set before the pause: a run stopped from here on is told as leaving an incomplete image, even
  // with no image byte sent.
  started_ = true;
  link_.pumpOnce();
  link_.Pause(kLoaderStartPauseMs);
  if (interrupted(&problem)) return end(false, problem);

  // Raised before the stream; each check that passes lowers it, so a chunk after the first needs
  // it raised anew.
  link_.setPlusFlag(true);
  // With no bytes done the label shows no time left; the updates in the loop bring the elapsed
  // time for it.
  ui_.progressUpdate({"", 0, length, 0});
  const int64_t streamStart = link_.host().nowMs();
  std::vector<uint8_t> chunk(kFirmwareChunkSize);
  // Another name for the member, so outcome() sees the count wherever the run stops.
  uint64_t& sent = sent_;
  // Whole chunks only. sent never passes length, so the unsigned difference cannot wrap. With
  // chunks of 1024 bytes, an image of 2500 takes two rounds and leaves 452 for the block after the
  // loop.
  while (length - sent >= static_cast<uint64_t>(kFirmwareChunkSize)) {
    if (!readChunk(chunk, chunk.size(), path)) return fileEnd("cannot read " + path);
    // Lets a waiting cancel take effect before the chunk goes out.
    link_.pumpOnce();
    if (interrupted(&problem)) return end(false, problem);
    link_.sendBytesAndDrain(chunk.data(), chunk.size());
    // A chunk during which the port was lost is not added to sent.
    if (link_.portLost()) return end(false, interruption());
    sent += chunk.size();
    const uint64_t left = length - sent;
    ui_.setStatus(operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Sending master firmware. %1 bytes left."))
                      .arg(std::to_string(left)));
    ui_.progressUpdate({"", sent, length, link_.host().nowMs() - streamStart});
    link_.pumpOnce();
    if (interrupted(&problem)) return end(false, problem);
    // The flag, not the result of this wait, decides below; if it is already up, no time is spent
    // here.
    if (!link_.plusFlag()) link_.WaitForText(std::string(1, static_cast<char>(kLoaderAck)), kPlusGraceMs);
    // A cancel or a lost port can also leave the flag down, so it is ruled out before the loader
    // is blamed.
    if (interrupted(&problem)) return end(false, problem);
    if (!link_.plusFlag()) {
      holdBox(errorCaption(), operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                                 "Transmission failed.\n\nHave you "
                                                                 "removed a battery?")));
      return end(false, "transmission failed: the loader stopped answering");
    }
    link_.setPlusFlag(false);
  }
  // The remainder goes out at its own length, with no '+' check after it. An image that is an
  // exact multiple of the chunk size skips this block.
  if (sent < length) {
    const size_t rest = static_cast<size_t>(length - sent);
    if (!readChunk(chunk, rest, path)) return fileEnd("cannot read " + path);
    link_.sendBytesAndDrain(chunk.data(), rest);
    sent = length;
    if (link_.portLost()) return end(false, interruption());
  }

  // Set before the wait for the greeting, so that a failure there is told as one after the whole
  // image.
  imageDone_ = true;
  ui_.setStatus(operationText(kFlashingText));
  // Without a total, progressLabel gives the step's text alone.
  ui_.progressUpdate({operationText(kFlashingText), sent});
  link_.resetReceiveBuffer();
  if (!link_.WaitForText(kGreeting, kFlashGreetingWaitMs)) {
    // No greeting can mean an interruption as well as silence, and the two are reported
    // differently.
    if (interrupted(&problem)) return end(false, problem);
    return end(false, "the instrument did not greet within " + minutesText(kFlashGreetingWaitMs) +
                          " after the image");
  }
  return end(true, "");
}

// count must not exceed the size of chunk; the remainder stays below it because the loop has taken
// all whole chunks.
bool MainUpdate::readChunk(std::vector<uint8_t>& chunk, size_t count, const std::string& path) {
  if (image_.readExactly(chunk.data(), count)) return true;
  // The file shrank or failed under us: stop rather than send what is not the image.
  holdBox(errorCaption(), operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Can't read the firmware file '%1'."))
                              .arg(Message::verbatim(path)));
  return false;
}

}  // namespace

FirmwareReport UpdateMainFirmware(SerialLink& link, LinkUi& ui) {
  return MainUpdate(link, ui).run();
}

}  // namespace quill
