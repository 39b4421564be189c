// What the link and the meter operations show the user, on Qt widgets.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "link_ui.h"

class QFileDialog;
class QProgressDialog;
class QStatusBar;
class QWidget;

namespace quill::app {

class QtLinkUi final : public quill::LinkUi {
 public:
  struct Parts {
    QWidget* mainWindow = nullptr;
    QWidget* grid = nullptr;
    // The dialog for choosing a file, made when first asked for; may be empty.
    std::function<QFileDialog*()> openDialog;
    std::function<void(const QString&)> setStatus;
  };

  explicit QtLinkUi(Parts parts);
  ~QtLinkUi() override;

  void showMessage(const quill::Message& caption, const quill::Message& text) override;
  void showForegroundMessage(const quill::Message& caption, const quill::Message& text) override;
  bool askOkCancel(const quill::Message& caption, const quill::Message& text) override;
  void setStatus(const quill::Message& text) override;
  void setMainWindowEnabled(bool enabled) override;
  void focusGrid() override;
  std::optional<std::string> chooseOpenFile(const quill::OpenFileRequest& request) override;

  void progressBegin(const quill::Message& title, uint64_t total) override;
  void progressUpdate(const quill::Progress& progress) override;
  void progressEnd() override;
  bool cancelRequested() const override;
  // In the status bar's temporary area, for kOutcomeShownMs.
  void showOutcome(const quill::Message& text) override;
  // A failure or a cancel stays until the user has read it: one box with
  // the run's last words and the outcome below them.
  void showEnding(const quill::Message& caption, const quill::Message& box, const quill::Message& outcome) override;

  static constexpr int kOutcomeShownMs = 10000;

  // The progress window while one is open (for tests).
  QProgressDialog* progressWindow() const;

 private:
  // The main window's status bar, or null.
  QStatusBar* statusBar() const;

  Parts parts_;
  std::unique_ptr<QProgressDialog> progress_;
  uint64_t progressTotal_ = 0;
  bool cancelled_ = false;
};

}  // namespace quill::app
