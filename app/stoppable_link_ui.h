// A LinkUi that passes everything on to another one and adds a stop request
// of its own: the program's end can cancel a run even in a moment when no
// progress window is there to take the Cancel.
#pragma once

#include "link_ui.h"

namespace quill::app {

class StoppableLinkUi final : public quill::LinkUi {
 public:
  explicit StoppableLinkUi(quill::LinkUi& inner) : inner_(inner) {}

  // Holds until clearStop(), across the run's progress windows.
  void requestStop() { stop_ = true; }
  void clearStop() { stop_ = false; }

  void showMessage(const quill::Message& caption, const quill::Message& text) override {
    inner_.showMessage(caption, text);
  }
  void showForegroundMessage(const quill::Message& caption, const quill::Message& text) override {
    inner_.showForegroundMessage(caption, text);
  }
  bool askOkCancel(const quill::Message& caption, const quill::Message& text) override {
    return !stop_ && inner_.askOkCancel(caption, text);
  }
  void setStatus(const quill::Message& text) override { inner_.setStatus(text); }
  void setMainWindowEnabled(bool enabled) override { inner_.setMainWindowEnabled(enabled); }
  void focusGrid() override { inner_.focusGrid(); }
  std::optional<std::string> chooseOpenFile(const quill::OpenFileRequest& request) override {
    if (stop_) return std::nullopt;
    return inner_.chooseOpenFile(request);
  }
  void progressBegin(const quill::Message& title, uint64_t total) override { inner_.progressBegin(title, total); }
  void progressUpdate(const quill::Progress& progress) override { inner_.progressUpdate(progress); }
  void progressEnd() override { inner_.progressEnd(); }
  bool cancelRequested() const override { return stop_ || inner_.cancelRequested(); }
  void showOutcome(const quill::Message& text) override { inner_.showOutcome(text); }
  void showEnding(const quill::Message& caption, const quill::Message& box, const quill::Message& outcome) override {
    inner_.showEnding(caption, box, outcome);
  }

 private:
  quill::LinkUi& inner_;
  bool stop_ = false;
};

}  // namespace quill::app
