/*
 * Updates the slave's firmware by way of an external programmer that needs the serial port for
 * itself. run() has the image chosen, switches the meter to pass-through, closes the port, names
 * it in the programmer's settings file and starts the programmer. waitForPort() then tries to
 * reopen the port, and success there is taken as the programmer being done; whether the write
 * worked is left to the user to read off. Failures after the window is disabled leave through
 * end(), whose wording depends on whether pass-through was sent.
 */
#include "slave_firmware_update.h"

#include "deadline.h"
#include "duration_text.h"
#include "firmware_image_choice.h"
#include "ini_settings.h"
#include "event_host.h"
#include "link_ui.h"
#include "meter_console.h"
#include "port_names.h"
#include "programmer_process.h"
#include "serial_link.h"

namespace quill {
namespace {

using namespace quill::meter;

// %2 is the chosen image's line.
Message confirmText() {
  // Fills %1 and leaves %2 in the message, which run() hands to chooseFirmwareImage().
  return operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                            "1. Remove one battery from velmora quill.\n"
                                            "2. Connect the charger.\n"
                                            "3. Wait until the instrument has started.\n"
                                            "4. Then press OK.\n\n"
                                            "This operation will take less then %1. \n"
                                            "Please don't use the computer when this is in progress.\n\n%2"))
      .arg(minutesMessage(kSlaveFirmwareMostMs));
}
constexpr const char* kCheckText = QUILL_TRANSLATE_NOOP("MeterOperations",
    "Please check the result.\r\n"
    "Disregard the warnings.\r\n"
    "Check the last row, it should state:\r\n"
    "WRITE OK  at XX:XX,   time:X.XXX sec");
constexpr const char* kRestartText = QUILL_TRANSLATE_NOOP("MeterOperations",
    "Please remove power from instrument, wait a few seconds\r\n"
    "and then insert it again to restart.");
constexpr const char* kWaitingText =
    QUILL_TRANSLATE_NOOP("MeterOperations", "Waiting for the programmer to release the port...");
// Status for both a command not found, before the meter is touched, and a process that fails to
// start after pass-through.
constexpr const char* kFailedStartingText =
    QUILL_TRANSLATE_NOOP("MeterOperations", "Failed starting external programmer.");

// Serves a single run: passedThrough_ is set and not cleared again. programmer_ is a reference, so
// the caller's settings must outlive the run.
class SlaveUpdate : MeterOperation {
 public:
  SlaveUpdate(SerialLink& link, LinkUi& ui, const SlaveProgrammer& programmer)
      : MeterOperation(link, ui), programmer_(programmer) {}
  FirmwareReport run();

 private:
  // Every run that disabled the main window ends here.
  // `status` is a marked text, or null for an empty status line.
  FirmwareReport end(bool ok, std::string problem, const char* status = nullptr) {
    quiet();
    // Some runs end before process_ was started, and a good one has already terminated it, so
    // terminate() has to accept both.
    process_.terminate();
    // Built before the next line moves problem away.
    const Message told = outcome(ok, problem);
    return finish({ok, std::move(problem)}, status ? operationText(status) : Message(), true, told);
  }
  Message outcome(bool ok, const std::string& problem) const;
  bool waitForPort(std::string* problem);

  const SlaveProgrammer& programmer_;
  ProgrammerProcess process_;
  bool passedThrough_ = false;  // the meter's line goes to the slave's bootloader
};

// Chooses by how far the run came, not by the kind of problem: a settings file that can't be
// written gives the restart advice, since pass-through was sent before it, while a failed
// contactMeter() says the meter was not changed.
Message SlaveUpdate::outcome(bool ok, const std::string& problem) const {
  const auto text = operationText;
  const std::string port = link_.deviceName();
  if (ok)
    return text(QUILL_TRANSLATE_NOOP("MeterOperations",
                                     "Slave firmware update on %1 finished; the meter restarts once its power is "
                                     "restored."))
        .arg(port);
  const Message how = failedEndingLead(
      problem, port, text(QUILL_TRANSLATE_NOOP("MeterOperations", "The slave firmware update on %1 failed")).arg(port));
  if (!passedThrough_) return text(QUILL_TRANSLATE_NOOP("MeterOperations", "%1; the meter was not changed.")).arg(how);
  return text(QUILL_TRANSLATE_NOOP("MeterOperations",
                                   "%1 after the meter's line was passed through to the slave's bootloader; restart "
                                   "the meter by removing its power."))
      .arg(how);
}

// The programmer is done once the port can be had again.
bool SlaveUpdate::waitForPort(std::string* problem) {
  showProgress(QUILL_TRANSLATE_NOOP("MeterOperations", "Update slave firmware"), 0);
  ui_.progressUpdate({operationText(kWaitingText)});
  watchCancel();
  const Deadline limit(link_.host(), kMeterWaitLimitMs);
  while (!link_.isOpen()) {
    // Tested once a round, so the wait can overrun the limit by about one pause and one attempt.
    if (limit.expired()) {
      const std::string limitText = minutesText(kMeterWaitLimitMs);
      holdBox(errorCaption(), operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                                 "The programmer did not release the port '%1' "
                                                                 "within %2."))
                                  .arg(Message::verbatim(link_.deviceName()))
                                  .arg(minutesMessage(kMeterWaitLimitMs)));
      *problem = "the programmer did not release the port within " + limitText;
      return false;
    }
    // The pause comes before the attempt. With the second that run() waits after the start, the
    // programmer has about 2 s to take the port; an earlier attempt could find it still free and
    // be mistaken for the end.
    link_.Pause(1000);
    if (watch_->cancelled()) {
      *problem = kCancelledProblem;
      return false;
    }
    // The loop condition judges the attempt: while isOpen() stays false, another round follows.
    link_.ConfigurePort(link_.deviceName());
  }
  quiet();
  return true;
}

FirmwareReport SlaveUpdate::run() {
  // Found missing only after the meter was switched to pass-through, it would
  // leave the meter waiting for a programmer that never comes.
  if (link_.isOpen() && !findProgram(programmer_.command)) {
    holdBox(errorCaption(), programmerNotFoundText(programmer_.command));
    return end(false, programmer_.command + " was not found", kFailedStartingText);
  }
  FirmwareReport stopped;
  const OpenFileRequest request{".", operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Open slave firmware.")),
                                "*.hex",
                                operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Main Firmware (*.hex)|*.HEX"))};
  const std::optional<std::string> chosen = chooseFirmwareImage(link_, ui_, request, confirmText(), &stopped);
  // The window is still enabled here, so this return need not go through end().
  if (!chosen) return stopped;
  const std::string& path = *chosen;
  ui_.setMainWindowEnabled(false);

  // The programmer reads the image; here it only has to be there. Saying so
  // beats a run that silently ends.
  if (const FirmwareImage image = openFirmwareImage(path, "open"); !image.ok()) {
    holdBox(errorCaption(), image.box);
    FirmwareReport report = end(false, image.problem);
    report.fileProblem = true;
    return report;
  }

  ui_.setStatus(operationText(kContactingText));
  if (std::string problem; !contactMeter(&problem)) return end(false, problem);
  link_.SendText(kExitCommand);
  link_.Pause(500);
  link_.SendText(kSlavePassThrough);
  // Set before portLost() is asked: the command may have reached the meter even when the port then
  // went, and the user must be told to restart it.
  passedThrough_ = true;
  if (link_.portLost()) return end(false, interruption());
  // The programmer has to open the port itself, so the link lets go of it first.
  link_.ClosePort();

  link_.pumpOnce();
  // Three pauses here and one before the start put about 4 s between closing the port and running
  // the programmer.
  for (int i = 0; i < 3; ++i) {
    link_.Pause(1000);
    link_.pumpOnce();
  }

  // Both keys must be in place before the programmer starts. The second write is skipped when the
  // first fails, so why holds the reason of the one that failed.
  Message why;
  // COMport is what the Windows programmer reads; COMdevice is for a native
  // programmer or a wrapper that has to open the device itself.
  if (!writeIniValue(programmer_.settingsFile, "PIC", "COMport", link_.deviceName(), &why) ||
      !writeIniValue(programmer_.settingsFile, "PIC", "COMdevice", portDevicePath(link_.deviceName()), &why)) {
    holdBox(errorCaption(),
            operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Can't write the settings file '%1': %2."))
                .arg(Message::verbatim(programmer_.settingsFile))
                .arg(why));
    return end(false, "cannot write " + programmer_.settingsFile + ": " + why.english());
  }
  link_.Pause(1000);

  std::string startError;
  if (!process_.start(programmer_.command, {path}, &startError))
    return end(false, "cannot start " + programmer_.command + ": " + startError,
               kFailedStartingText);
  ui_.setStatus(operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Starting external programmer.")));
  link_.Pause(1000);

  std::string problem;
  if (!waitForPort(&problem)) return end(false, problem);
  link_.startPoller();
  link_.resetReceiveBuffer();

  // Shown before terminate(), so the programmer's last row is still there to be read.
  ui_.showForegroundMessage(operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Check")), operationText(kCheckText));
  ui_.setStatus(operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Restarting instrument.")));
  process_.terminate();
  link_.Pause(2000);
  ui_.showForegroundMessage(operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Restart")),
                            operationText(kRestartText));
  return end(true, "");
}

}  // namespace

FirmwareReport UpdateSlaveFirmware(SerialLink& link, LinkUi& ui, const SlaveProgrammer& programmer) {
  return SlaveUpdate(link, ui, programmer).run();
}

}  // namespace quill
