/*
 * Carries a run on the meter from its first contact to its end. A run starts the Cancel watch,
 * then contactMeter() sends the shell escape and waits for the prompt. When a wait ends early,
 * interruption() turns the state of the link and the watch into one of the problem texts, which
 * travels in the report to finish(). Failure boxes are held rather than shown at once, so
 * finish(), or failing that the destructor, can show them after the run has stopped.
 */
#include "meter_operation.h"

#include <utility>

#include "event_host.h"
#include "link_ui.h"
#include "meter_console.h"
#include "port_names.h"
#include "serial_link.h"

namespace quill {

CancelWatch::CancelWatch(SerialLink& link, LinkUi& ui)
    : link_(link), ui_(ui), timer_(link.host().createTimer()) {
  timer_->setName(kCancelWatchTimerName);
  timer_->setHandler([this] {
    if (!ui_.cancelRequested()) return;
    link_.cancelWait();
  });
  // Ticks go on calling cancelWait() while the request stands, so a wait begun after the click is
  // ended as well.
  timer_->start(100);
}

CancelWatch::~CancelWatch() { timer_->stop(); }

bool CancelWatch::cancelled() const { return ui_.cancelRequested(); }

MeterOperation::MeterOperation(SerialLink& link, LinkUi& ui) : link_(link), ui_(ui) {
  // The link keeps a callback that captures this object, which is why the class is not copyable
  // and the destructor clears the callback first.
  link_.setFailureReporter([this](const Message& caption, const Message& text) { holdBox(caption, text); });
}

MeterOperation::~MeterOperation() {
  link_.setFailureReporter({});
  // A run that ended without its ending still owes the user the box.
  if (boxHeld_) ui_.showMessage(heldCaption_, heldBox_);
}

Message MeterOperation::errorCaption() { return operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "ERROR")); }

void MeterOperation::holdBox(const Message& caption, const Message& text) {
  // A later failure is often a consequence of the first one, so it must not replace it.
  if (boxHeld_) return;
  boxHeld_ = true;
  heldCaption_ = caption;
  heldBox_ = text;
}

std::string MeterOperation::interruption() const {
  // Port loss is tested before Cancel, so it wins when both hold; a flood counts only once the
  // port is marked lost. After quiet() there is no watch and a cancel goes unseen, so ask before
  // calling it.
  if (link_.portLost()) return link_.flooded() ? kTooMuchDataProblem : kPortLostProblem;
  if (watch_ && watch_->cancelled()) return kCancelledProblem;
  return "";
}

void MeterOperation::watchCancel() { watch_ = std::make_unique<CancelWatch>(link_, ui_); }

void MeterOperation::showProgress(const char* title, uint64_t total) {
  ui_.progressBegin(operationText(title), total);
  progressShown_ = true;
}

void MeterOperation::quiet() {
  // Calling this twice is harmless: contactMeter() does it on failure and finish() again, and
  // progressShown_ keeps progressEnd() from running a second time.
  watch_.reset();
  if (progressShown_) ui_.progressEnd();
  progressShown_ = false;
}

bool MeterOperation::contactMeter(std::string* problem) {
  // A prompt left over from a cancelled run would pass for the answer to
  // this escape, and the shell's real echo would then meet the transfer.
  link_.discardInput();
  if (link_.portLost()) {
    *problem = interruption();
    return false;
  }
  link_.SendText(meter::kShellEscape);
  if (link_.WaitForText(meter::kShellPrompt, meter::kShellPromptWaitMs)) return true;
  *problem = interruption();
  // An empty reason means that the wait simply ran out: neither a lost port nor Cancel cut it
  // short.
  if (!problem->empty()) return false;
  quiet();
  holdBox(errorCaption(), operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "No contact with instrument.")));
  *problem = kNoContactProblem;
  return false;
}

Message likelyCausesMessage(const std::string& port) {
  const std::string device = portDevicePath(port);
  return operationText(device == port ? QUILL_TRANSLATE_NOOP("MeterOperations",
                                                             "Likely causes: the meter is switched off, it is "
                                                             "connected to another port than %1, or its cable is "
                                                             "loose or broken.")
                                      : QUILL_TRANSLATE_NOOP("MeterOperations",
                                                             "Likely causes: the meter is switched off, it is "
                                                             "connected to another port than %1 (%2), or its "
                                                             "cable is loose or broken."))
      .arg(port)
      .arg(device);
}

void tellNoPort(SerialLink& link, LinkUi& ui, const Message& moreCaption, const Message& more) {
  const Message failure = link.takeOpenFailure();
  if (failure.empty()) {
    if (!more.empty()) ui.showMessage(moreCaption, more);
    return;
  }
  // Places are filled in order: with `more`, it takes %2 and the likely causes %3; without it, the
  // causes move up to %2.
  Message text = more.empty() ? operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "%1\n\n%2"))
                              : operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "%1\n\n%2\n\n%3"));
  text.arg(failure);
  if (!more.empty()) text.arg(more);
  ui.showMessage("", text.arg(likelyCausesMessage(link.deviceName())));
}

std::string likelyCausesText(const std::string& port) { return likelyCausesMessage(port).english(); }

Message failedEndingLead(const std::string& problem, const std::string& port, Message failed) {
  // Problems are matched by their whole text, so a run must pass the constants on unchanged.
  // Others, kNoContactProblem included, get `failed`.
  if (problem == kCancelledProblem) return operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Cancelled"));
  if (problem == kPortLostProblem)
    return operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Lost the connection to the meter on %1")).arg(port);
  if (problem == kTooMuchDataProblem)
    return operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Too much data came at once from the meter on %1"))
        .arg(port);
  return failed;
}

Message entryCountMessage(int count) {
  return operationText(count == 1 ? QUILL_TRANSLATE_NOOP("MeterOperations", "%1 entry")
                                  : QUILL_TRANSLATE_NOOP("MeterOperations", "%1 entries"))
      .arg(std::to_string(count));
}

OperationReport MeterOperation::finish(OperationReport report, const Message& status,
                                       bool enableWindow, const Message& outcome) {
  quiet();
  ui_.setStatus(status);
  if (enableWindow) ui_.setMainWindowEnabled(true);
  link_.ClosePort();
  // A successful run leaves a held box untouched here, and the destructor then shows it.
  if (report.ok) {
    if (!outcome.empty()) ui_.showOutcome(outcome);
    return report;
  }
  Message ending = outcome;
  if (report.problem == kNoContactProblem)
    ending = ending.empty() ? likelyCausesMessage(link_.deviceName())
                            : operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "%1 %2"))
                                  .arg(outcome)
                                  .arg(likelyCausesMessage(link_.deviceName()));
  // A held box brings its own caption, even for a cancelled run; INFO is used only for a cancel
  // with nothing held.
  const Message caption = boxHeld_                               ? heldCaption_
                          : report.problem == kCancelledProblem ? operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "INFO"))
                                                                : errorCaption();
  // Emptying the box and clearing the flag keeps the destructor from showing the same words again.
  const Message box = std::exchange(heldBox_, {});
  boxHeld_ = false;
  if (!box.empty() || !ending.empty()) ui_.showEnding(caption, box, ending);
  return report;
}

}  // namespace quill
