// LinkUi on a terminal for quill-list: messages and status lines on standard
// error, a progress bar (bytes, percent, rate, time left), confirmations
// answered with Enter (or at once with --yes), Ctrl-C as Cancel.
#pragma once

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link_ui.h"

namespace quill::cli {

class TerminalUi : public LinkUi {
 public:
  // `chosenFile` is what the open-file dialog "returns": the command line's path.
  TerminalUi(std::optional<std::string> chosenFile, bool assumeYes, std::FILE* out = stderr,
             std::FILE* in = stdin);
  ~TerminalUi() override;

  // What the confirmation says on a terminal, instead of the window's text.
  void setConfirmationText(std::string text) { confirmation_ = std::move(text); }
  // While quiet, messages are held for the caller, which words a failed open
  // itself; heldMessages() hands them over and forgets them.
  void setQuiet(bool quiet) { quiet_ = quiet; }
  std::vector<std::string> heldMessages() { return std::exchange(held_, {}); }
  TerminalUi(const TerminalUi&) = delete;
  TerminalUi& operator=(const TerminalUi&) = delete;

  void showMessage(const Message& caption, const Message& text) override;
  bool askOkCancel(const Message& caption, const Message& text) override;
  void setStatus(const Message& text) override;
  void setMainWindowEnabled(bool) override {}
  void focusGrid() override {}
  std::optional<std::string> chooseOpenFile(const OpenFileRequest& request) override;

  void progressBegin(const Message& title, uint64_t total) override;
  void progressUpdate(const Progress& progress) override;
  void progressEnd() override;
  // True once Ctrl-C was pressed (a second Ctrl-C ends the program).
  bool cancelRequested() const override;
  void showOutcome(const Message& text) override;

  // The bar's text without the terminal's carriage return, for tests. The
  // rate and time left wait for a second of data: a first sample misleads.
  static std::string progressLine(uint64_t done, uint64_t total, double seconds);

 private:
  void endBarLine();
  void print(const std::string& text);

  std::optional<std::string> chosenFile_;
  // Until the file is "chosen", status lines only ask for it: not for us.
  bool choicePending_;
  std::string confirmation_;
  bool quiet_ = false;
  std::vector<std::string> held_;
  bool assumeYes_;
  std::FILE* out_;
  std::FILE* in_;
  bool isTerminal_;
  bool barShown_ = false;
  uint64_t total_ = 0;
  int lastTenth_ = -1;
  std::string lastTitle_;
  std::string lastStatusShape_;  // off a terminal, a line per tenth of the way
  std::chrono::steady_clock::time_point started_;
};

}  // namespace quill::cli
