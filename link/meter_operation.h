// What the three operations on the meter (channel upload, main and slave
// firmware) have in common: their report, the Cancel watch, the limit on
// waiting for the meter, the shell contact, the clean end and the words for
// why a run stopped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "message.h"

namespace quill {

class LinkUi;
class SerialLink;
class Timer;

struct OperationReport {
  bool ok = false;           // the meter took everything and answered afterwards
  std::string problem;       // the first thing that went wrong, in plain words
  bool fileProblem = false;  // a file here could not be read or written
};
using UploadReport = OperationReport;
using FirmwareReport = OperationReport;

// How long the firmware updates wait for the meter (loader prompt, port
// released by the programmer) before they give up.
constexpr int64_t kMeterWaitLimitMs = 10 * 60 * 1000;

// Why a run stopped early, for the report.
constexpr const char* kPortLostProblem = "the port was lost";
constexpr const char* kTooMuchDataProblem = "too much data arrived at once";
constexpr const char* kCancelledProblem = "cancelled";
constexpr const char* kNoPortProblem = "no port is open";
constexpr const char* kNoContactProblem = "no contact with the instrument";

constexpr const char* kContactingText = QUILL_TRANSLATE_NOOP("MeterOperations", "Contacting Instrument.");

// What most often keeps the meter from answering on the menu's `port`, named
// with the device it opens: said at the end of a run that could not reach it.
Message likelyCausesMessage(const std::string& port);
std::string likelyCausesText(const std::string& port);  // in English

// The box for a port that did not open: the link's held words (see
// SerialLink::holdOpenFailure) with `more` and the likely causes in one box;
// when the link has shown its own, `more` alone (nothing if empty).
void tellNoPort(SerialLink& link, LinkUi& ui, const Message& moreCaption, const Message& more);

// "1 entry", "12 entries".
Message entryCountMessage(int count);

// The start of a failed update's ending: "Cancelled" or "Lost the connection
// to the meter on PORT" for those problems, otherwise `failed`.
Message failedEndingLead(const std::string& problem, const std::string& port, Message failed);

// While it lives, the progress window's Cancel ends the link's current wait
// (WaitForText, Pause) within about 100 ms.
inline constexpr const char* kCancelWatchTimerName = "CancelWatch";
class CancelWatch {
 public:
  CancelWatch(SerialLink& link, LinkUi& ui);
  ~CancelWatch();
  bool cancelled() const;

 private:
  SerialLink& link_;
  LinkUi& ui_;
  std::unique_ptr<Timer> timer_;
};

// The state every run keeps for its end: the watch and the progress window.
class MeterOperation {
 public:
  MeterOperation(SerialLink& link, LinkUi& ui);
  ~MeterOperation();
  MeterOperation(const MeterOperation&) = delete;
  MeterOperation& operator=(const MeterOperation&) = delete;

 protected:
  // Why the current wait ended early (the port was lost or flooded, Cancel),
  // or empty.
  std::string interruption() const;
  // The box that tells why the run is ending, shown with its ending rather
  // than on its own; the first one held is the one told.
  void holdBox(const Message& caption, const Message& text);
  // The caption of the box that tells why a run failed.
  static Message errorCaption();
  void watchCancel();
  void showProgress(const char* title, uint64_t total);  // title marked in MeterOperations
  // Stops the watch and closes the progress window.
  void quiet();
  // Drops what an earlier run left in the input, sends the shell escape and
  // gives the prompt a second. false with the reason when it did not come;
  // "No contact" is held for the ending only when the meter simply did not
  // answer.
  bool contactMeter(std::string* problem);
  // The clean end of a run: quiet, the status line set, the main window
  // enabled again where the run had disabled it, the port closed, and the
  // outcome told when there is one: a success as an outcome, a failure or a
  // cancel as an ending with the held box and, where the meter could not be
  // reached, the likely causes.
  OperationReport finish(OperationReport report, const Message& status, bool enableWindow,
                         const Message& outcome = {});

  SerialLink& link_;
  LinkUi& ui_;
  std::unique_ptr<CancelWatch> watch_;
  bool progressShown_ = false;

 private:
  bool boxHeld_ = false;
  Message heldCaption_;
  Message heldBox_;
};

}  // namespace quill
