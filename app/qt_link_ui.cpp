#include "qt_link_ui.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <climits>

#include "core_text.h"
#include "file_dialogs.h"
#include "message_box.h"
#include "window_text.h"

namespace quill::app {

QtLinkUi::QtLinkUi(Parts parts) : parts_(std::move(parts)) {}

QtLinkUi::~QtLinkUi() = default;

void QtLinkUi::showMessage(const quill::Message& caption, const quill::Message& text) {
  showMessageBox(shown(caption), shown(text), BoxButtons::Ok);
}

void QtLinkUi::showForegroundMessage(const quill::Message& caption, const quill::Message& text) {
  const QString title = shown(caption);
  // Runs inside the box's own loop, once it is on the screen; a box that is
  // not ours (or no box, when a test answers it) is left alone.
  QTimer::singleShot(0, [title] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || box->objectName() != QLatin1String(kMessageBoxName) || box->windowTitle() != title) return;
    box->raise();
    box->activateWindow();
  });
  showMessageBox(title, shown(text), BoxButtons::Ok);
}

bool QtLinkUi::askOkCancel(const quill::Message& caption, const quill::Message& text) {
  return showMessageBox(shown(caption), shown(text), BoxButtons::OkCancel);
}

void QtLinkUi::setStatus(const quill::Message& text) {
  // A new run's status must not stay hidden under the last run's outcome.
  if (!text.empty())
    if (QStatusBar* bar = statusBar()) bar->clearMessage();
  if (parts_.setStatus) parts_.setStatus(shown(text));
}

QStatusBar* QtLinkUi::statusBar() const {
  auto* window = qobject_cast<QMainWindow*>(parts_.mainWindow);
  return window ? window->statusBar() : nullptr;
}

void QtLinkUi::showOutcome(const quill::Message& text) {
  // Covers the status line for a while without taking it over: the status
  // line's own text is back once the message goes.
  if (QStatusBar* bar = statusBar()) bar->showMessage(shown(text), kOutcomeShownMs);
}

void QtLinkUi::showEnding(const quill::Message& caption, const quill::Message& box, const quill::Message& outcome) {
  const QString boxText = shown(box);
  const QString text = box.empty()       ? shown(outcome)
                       : outcome.empty() ? boxText
                                         : boxText + QStringLiteral("\n\n") + shown(outcome);
  showMessageBox(shown(caption), text, BoxButtons::Ok);
}

void QtLinkUi::setMainWindowEnabled(bool enabled) {
  if (parts_.mainWindow) parts_.mainWindow->setEnabled(enabled);
}

void QtLinkUi::focusGrid() {
  if (parts_.grid) parts_.grid->setFocus(Qt::OtherFocusReason);
}

std::optional<std::string> QtLinkUi::chooseOpenFile(const quill::OpenFileRequest& request) {
  QFileDialog* const chooser = parts_.openDialog ? parts_.openDialog() : nullptr;
  if (!chooser) return std::nullopt;
  QFileDialog& dialog = *chooser;
  // Each image keeps the folder of its last choice; initialDir is where it starts.
  applySettings(dialog, {shown(request.title), messageText(request.fileName), shown(request.filter)},
                fromLocalPath(request.initialDir));
  const auto chosen = runFileDialog(dialog);
  if (!chosen) return std::nullopt;
  return toLocalPath(*chosen);
}

void QtLinkUi::progressBegin(const quill::Message& title, uint64_t total) {
  cancelled_ = false;
  progressTotal_ = total;
  // An operation that goes from file to file keeps its one window.
  const bool reuse = progress_ && !progress_->wasCanceled();
  // No owner: it must stay usable while a firmware update disables the main window.
  if (!reuse) progress_ = std::make_unique<QProgressDialog>();
  progress_->setObjectName("ProgressWindow");
  progress_->setWindowTitle(shown(title));
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  progress_->setMinimumDuration(0);
  progress_->setRange(0, total == 0 ? 0 : static_cast<int>(std::min<uint64_t>(total, INT_MAX)));
  progress_->setValue(0);
  if (reuse) return;
  QObject::connect(progress_.get(), &QProgressDialog::canceled, [this] { cancelled_ = true; });
  progress_->show();
}

void QtLinkUi::progressUpdate(const quill::Progress& progress) {
  if (!progress_) return;
  progress_->setLabelText(shown(quill::progressLabel(progress)));
  if (progressTotal_ == 0) return;
  const uint64_t clamped = std::min(progress.done, progressTotal_);
  const uint64_t value = progressTotal_ > INT_MAX ? clamped * INT_MAX / progressTotal_ : clamped;
  progress_->setValue(static_cast<int>(value));
}

void QtLinkUi::progressEnd() { progress_.reset(); }

bool QtLinkUi::cancelRequested() const {
  return cancelled_ || (progress_ && progress_->wasCanceled());
}

QProgressDialog* QtLinkUi::progressWindow() const { return progress_.get(); }

}  // namespace quill::app
