// A LinkUi for tests: records every call in order as one line of text and
// keeps what the user would see now; answers the dialogs as the test says
// and can press Cancel on cue.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link_ui.h"

namespace quilltest {

class RecordingUi : public quill::LinkUi {
 public:
  struct Box {
    std::string caption;
    std::string text;
  };

  // Answers. OK/Cancel questions take okCancelAnswers in turn, then answerOk.
  std::optional<std::string> fileToChoose;
  std::deque<bool> okCancelAnswers;
  bool answerOk = true;
  bool cancel = false;  // Cancel pressed in the progress window
  // Called after each recorded line; may set `cancel`.
  std::function<void(const std::string& line)> onCall;
  std::function<void(uint64_t done)> onProgress;

  // "message CAPTION|TEXT", "ask CAPTION|TEXT", "status TEXT", "enabled 0|1",
  // "focusGrid", "choose DIR|TITLE|NAME|FILTER", "progressBegin TITLE|TOTAL",
  // "progress DONE|TEXT", "progressEnd", "outcome TEXT".
  std::vector<std::string> calls;

  std::vector<Box> boxes;      // messages shown, in order
  std::vector<Box> questions;  // OK/Cancel questions, in order
  std::vector<std::string> foregroundCaptions;  // boxes brought in front, in order
  std::vector<std::string> statuses;
  std::string status;
  std::vector<bool> enabledStates;
  bool enabled = true;
  int gridFocusCount = 0;
  std::vector<quill::OpenFileRequest> fileRequests;
  std::string progressTitle;
  uint64_t progressTotal = 0;
  bool progressOpen = false;
  std::vector<std::pair<uint64_t, std::string>> progressUpdates;  // done, label
  std::vector<std::string> outcomes;  // how the runs ended, in order

  void showMessage(const quill::Message& captionText, const quill::Message& boxText) override {
    const std::string caption = captionText.english(), text = boxText.english();
    boxes.push_back({caption, text});
    record("message " + caption + "|" + text);
  }
  void showForegroundMessage(const quill::Message& caption, const quill::Message& text) override {
    foregroundCaptions.push_back(caption.english());
    showMessage(caption, text);
  }
  bool askOkCancel(const quill::Message& captionText, const quill::Message& questionText) override {
    const std::string caption = captionText.english(), text = questionText.english();
    questions.push_back({caption, text});
    record("ask " + caption + "|" + text);
    if (okCancelAnswers.empty()) return answerOk;
    const bool answer = okCancelAnswers.front();
    okCancelAnswers.pop_front();
    return answer;
  }
  void setStatus(const quill::Message& statusText) override {
    const std::string text = statusText.english();
    status = text;
    statuses.push_back(text);
    record("status " + text);
  }
  void setMainWindowEnabled(bool on) override {
    enabled = on;
    enabledStates.push_back(on);
    record(std::string("enabled ") + (on ? "1" : "0"));
  }
  void focusGrid() override {
    ++gridFocusCount;
    record("focusGrid");
  }
  std::optional<std::string> chooseOpenFile(const quill::OpenFileRequest& r) override {
    fileRequests.push_back(r);
    record("choose " + r.initialDir + "|" + r.title.english() + "|" + r.fileName + "|" + r.filter.english());
    return fileToChoose;
  }
  void progressBegin(const quill::Message& titleText, uint64_t total) override {
    const std::string title = titleText.english();
    cancel = false;
    progressOpen = true;
    progressTitle = title;
    progressTotal = total;
    record("progressBegin " + title + "|" + std::to_string(total));
  }
  void progressUpdate(const quill::Progress& progress) override {
    const std::string label = quill::progressLabel(progress).english();
    progressUpdates.push_back({progress.done, label});
    record("progress " + std::to_string(progress.done) + "|" + label);
    if (onProgress) onProgress(progress.done);
  }
  void progressEnd() override {
    progressOpen = false;
    record("progressEnd");
  }
  bool cancelRequested() const override { return cancel; }
  void showOutcome(const quill::Message& text) override {
    outcomes.push_back(text.english());
    record("outcome " + text.english());
  }

  // The calls whose line starts with `prefix`, the prefix taken off.
  std::vector<std::string> callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c.substr(prefix.size()));
    return out;
  }
  // The messages as "CAPTION|TEXT".
  std::vector<std::string> messages() const { return callsStartingWith("message "); }

 private:
  void record(std::string line) {
    calls.push_back(std::move(line));
    if (onCall) onCall(calls.back());
  }
};

}  // namespace quilltest
