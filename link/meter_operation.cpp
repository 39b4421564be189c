#include "meter_operation.h"

#include "event_host.h"
#include "link_ui.h"
#include "meter_console.h"
#include "serial_link.h"

namespace quill {

CancelWatch::CancelWatch(SerialLink& link, LinkUi& ui)
    : link_(link), ui_(ui), timer_(link.host().createTimer()) {
  timer_->setName(kCancelWatchTimerName);
  timer_->setHandler([this] {
    if (!ui_.cancelRequested()) return;
    link_.cancelWait();
  });
  timer_->start(100);
}

CancelWatch::~CancelWatch() { timer_->stop(); }

bool CancelWatch::cancelled() const { return ui_.cancelRequested(); }

MeterOperation::MeterOperation(SerialLink& link, LinkUi& ui) : link_(link), ui_(ui) {}

MeterOperation::~MeterOperation() = default;

std::string MeterOperation::interruption() const {
  if (link_.portLost()) return kPortLostProblem;
  if (watch_ && watch_->cancelled()) return kCancelledProblem;
  return "";
}

void MeterOperation::watchCancel() { watch_ = std::make_unique<CancelWatch>(link_, ui_); }

void MeterOperation::showProgress(const std::string& title, uint64_t total) {
  ui_.progressBegin(title, total);
  progressShown_ = true;
}

void MeterOperation::quiet() {
  watch_.reset();
  if (progressShown_) ui_.progressEnd();
  progressShown_ = false;
}

bool MeterOperation::contactMeter(std::string* problem) {
  link_.SendText(meter::kShellEscape);
  if (link_.WaitForText(meter::kShellPrompt, meter::kShellPromptWaitMs)) return true;
  *problem = interruption();
  if (!problem->empty()) return false;
  quiet();
  ui_.showMessage("ERROR", "No contact with instrument.");
  *problem = kNoContactProblem;
  return false;
}

std::string failedEndingLead(const std::string& problem, const std::string& port, std::string failed) {
  if (problem == kCancelledProblem) return "Cancelled";
  if (problem == kPortLostProblem) return "Lost the connection to the meter on " + port;
  return failed;
}

std::string entryCountText(int count) {
  return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

OperationReport MeterOperation::finish(OperationReport report, const std::string& status,
                                       bool enableWindow, const std::string& outcome) {
  quiet();
  ui_.setStatus(status);
  if (enableWindow) ui_.setMainWindowEnabled(true);
  link_.ClosePort();
  if (!outcome.empty()) ui_.showOutcome(outcome);
  return report;
}

}  // namespace quill
