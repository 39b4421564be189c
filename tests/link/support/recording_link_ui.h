// A LinkUi that records what the user would have seen and answers from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link_ui.h"

namespace quill::testing {

// The overrides write what they are told into public fields, which a test reads afterwards.
// Answers and hooks are fields as well, and a test sets them before the code under test asks.
class RecordingLinkUi : public LinkUi {
 public:
  struct Message {
    std::string caption;
    std::string text;
  };

  void showMessage(const std::string& caption, const std::string& text) override {
    messages.push_back({caption, text});
    // The message is stored before the hook runs, so the hook already finds it in `messages`.
    // Calling an empty std::function would throw, hence the check.
    if (onMessage) onMessage(caption, text);
  }
  bool askOkCancel(const std::string& caption, const std::string& text) override {
    questions.push_back({caption, text});
    if (okCancelAnswers.empty()) return true;
    // Answers are used up from the front: with {false, true} the first question is refused, the
    // second accepted, and a third falls back to OK.
    const bool answer = okCancelAnswers.front();
    okCancelAnswers.pop_front();
    return answer;
  }
  void setStatus(const std::string& text) override { statuses.push_back(text); }
  void setMainWindowEnabled(bool enabled) override { enabledStates.push_back(enabled); }
  void focusGrid() override { ++gridFocusCount; }
  std::optional<std::string> chooseOpenFile(const OpenFileRequest& request) override {
    fileRequests.push_back(request);
    // Unlike the OK/Cancel answers this one is not used up: it stays for later requests until the
    // test changes it.
    return fileAnswer;
  }
  void progressBegin(const std::string& title, uint64_t total) override {
    progressTitle = title;
    progressTotal = total;
    progressActive = true;
    // A cancel set before the transfer begins is lost here. To cancel one, set the flag later, for
    // example from onProgress.
    cancelled = false;
  }
  void progressUpdate(const Progress& progress) override {
    progressUpdates.push_back({progress.done, ProgressLabel(progress)});
    if (onProgress) onProgress(progress.done);
  }
  void progressEnd() override { progressActive = false; }
  bool cancelRequested() const override { return cancelled; }

  std::string status() const { return statuses.empty() ? std::string() : statuses.back(); }
  // With no call recorded yet, the window counts as enabled.
  bool mainWindowEnabled() const { return enabledStates.empty() || enabledStates.back(); }

  std::vector<Message> messages;
  std::vector<Message> questions;
  std::deque<bool> okCancelAnswers;  // empty: OK
  std::vector<std::string> statuses;
  std::vector<bool> enabledStates;
  int gridFocusCount = 0;
  std::vector<OpenFileRequest> fileRequests;
  std::optional<std::string> fileAnswer;
  std::string progressTitle;
  uint64_t progressTotal = 0;
  bool progressActive = false;
  std::vector<std::pair<uint64_t, std::string>> progressUpdates;
  bool cancelled = false;
  std::function<void(const std::string&, const std::string&)> onMessage;
  std::function<void(uint64_t)> onProgress;
};

}  // namespace quill::testing
