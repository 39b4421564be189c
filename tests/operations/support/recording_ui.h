// A LinkUi for tests: records every call in order as one line of text,
// answers the dialogs as the test says, and can press Cancel on cue.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link_ui.h"

namespace quill {

class RecordingUi : public LinkUi {
 public:
  // Answers.
  std::optional<std::string> fileToChoose;
  bool answerOk = true;
  // Called after each recorded line; may set `cancel`.
  std::function<void(const std::string& line)> onCall;
  bool cancel = false;

  // "message CAPTION|TEXT", "ask CAPTION|TEXT", "status TEXT", "enabled 0|1",
  // "focusGrid", "choose DIR|TITLE|NAME|FILTER", "progressBegin TITLE|TOTAL",
  // "progress DONE|TEXT", "progressEnd".
  std::vector<std::string> calls;

  void showMessage(const std::string& caption, const std::string& text) override {
    record("message " + caption + "|" + text);
  }
  void showForegroundMessage(const std::string& caption, const std::string& text) override {
    foregroundCaptions.push_back(caption);
    showMessage(caption, text);
  }
  bool askOkCancel(const std::string& caption, const std::string& text) override {
    record("ask " + caption + "|" + text);
    return answerOk;
  }
  void setStatus(const std::string& text) override {
    status = text;
    record("status " + text);
  }
  void setMainWindowEnabled(bool on) override {
    enabled = on;
    record(std::string("enabled ") + (on ? "1" : "0"));
  }
  void focusGrid() override { record("focusGrid"); }
  std::optional<std::string> chooseOpenFile(const OpenFileRequest& r) override {
    record("choose " + r.initialDir + "|" + r.title + "|" + r.fileName + "|" + r.filter);
    return fileToChoose;
  }
  void progressBegin(const std::string& title, uint64_t total) override {
    cancel = false;
    progressOpen = true;
    record("progressBegin " + title + "|" + std::to_string(total));
  }
  void progressUpdate(const Progress& progress) override {
    record("progress " + std::to_string(progress.done) + "|" + ProgressLabel(progress));
  }
  void progressEnd() override {
    progressOpen = false;
    record("progressEnd");
  }
  bool cancelRequested() const override { return cancel; }

  // The calls whose line starts with `prefix`, the prefix taken off.
  std::vector<std::string> callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c.substr(prefix.size()));
    return out;
  }
  std::vector<std::string> messages() const { return callsStartingWith("message "); }
  std::vector<std::string> statuses() const { return callsStartingWith("status "); }

  std::string status;
  std::vector<std::string> foregroundCaptions;  // boxes brought in front, in order
  bool enabled = true;
  bool progressOpen = false;

 private:
  void record(std::string line) {
    calls.push_back(line);
    if (onCall) onCall(calls.back());
  }
};

}  // namespace quill
