// What the link and the meter operations need of the user: message boxes,
// the status line, the main window's enabled state, the open-file dialog and
// a progress window with Cancel. The editor binds it to Qt widgets, the
// command-line tool to the terminal, tests record the calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "message.h"

namespace quill {

// The context of the meter operations' texts in the translation template.
inline constexpr const char* kMeterOperationTexts = "MeterOperations";
inline Message operationText(const char* format) { return Message(kMeterOperationTexts, format); }

// Where a long step stands. The user interface puts it in words (see
// progressLabel) or draws it; the operations only count.
struct Progress {
  Message step;            // what runs, e.g. "Sending channel list."; may be empty
  uint64_t done = 0;       // bytes done
  uint64_t total = 0;      // bytes in all; 0 when the step has no byte count to show
  int64_t elapsedMs = -1;  // since the bytes began; below 0 when no time left is to be told
};

// "Sending channel list. 128 of 512 bytes (25%)", "9468 of 10000 bytes (94%),
// about 0:02 left", or the step alone when there is no byte count.
Message progressLabel(const Progress& progress);

struct OpenFileRequest {
  std::string initialDir;  // empty: the dialog's own choice (it keeps the last one set)
  Message title;
  std::string fileName;    // e.g. "*.bin"
  Message filter;          // "Description (*.bin)|*.BIN"
};

class LinkUi {
 public:
  virtual ~LinkUi() = default;
  // A modal box with an OK button and no owner window; events go on being pumped.
  virtual void showMessage(const Message& caption, const Message& text) = 0;
  // The same, brought in front of other programs' windows (the outside
  // programmer's window is active when its result is to be checked).
  virtual void showForegroundMessage(const Message& caption, const Message& text) {
    showMessage(caption, text);
  }
  // OK and Cancel; true for OK.
  virtual bool askOkCancel(const Message& caption, const Message& text) = 0;
  virtual void setStatus(const Message& text) = 0;
  virtual void setMainWindowEnabled(bool enabled) = 0;
  virtual void focusGrid() = 0;
  // The path chosen, or nothing when the user cancelled.
  virtual std::optional<std::string> chooseOpenFile(const OpenFileRequest& request) = 0;

  // A progress window with a bar and a Cancel button for long runs.
  // total 0 means unknown (a bar that only shows activity).
  virtual void progressBegin(const Message& title, uint64_t total) = 0;
  virtual void progressUpdate(const Progress& progress) = 0;
  virtual void progressEnd() = 0;
  // True once the user pressed Cancel since the last progressBegin.
  virtual bool cancelRequested() const = 0;

  // How a run on the meter ended and what state it left the meter in, said
  // once at its end without asking anything of the user (the status bar for
  // some seconds, a line on the terminal). A user interface with no place for
  // it shows nothing.
  virtual void showOutcome(const Message& /*text*/) {}

  // How a run that failed or was cancelled ended: the box the run had to show
  // at its end (caption and text; the text may be empty), and the outcome
  // with what the meter now holds. Here the box, then the outcome as above;
  // a window may put both into one box, so that the ending does not fade.
  virtual void showEnding(const Message& caption, const Message& box, const Message& outcome) {
    if (!box.empty()) showMessage(caption, box);
    if (!outcome.empty()) showOutcome(outcome);
  }
};

}  // namespace quill
