/*
 * Keeps windows within their screen's available area. An event filter on the window reacts to each
 * show and calls fitToAvailableGeometry, which works out the new frame with fittedFrame and then
 * resizes and moves the window.
 */
#include "screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quill::app {

namespace {

class ShowFitter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow()) fitToAvailableGeometry(*window);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

QRect fittedFrame(const QRect& frame, const QRect& available) {
  if (!available.isValid()) return frame;
  // Shrinking comes first: std::clamp needs its upper limit no lower than its lower one.
  QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
  // QRect::right() is left + width - 1, hence the + 1: 1920 pixels from 0 and a width of 400 allow
  // a left of at most 1520.
  fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() + 1 - fitted.width()));
  fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() + 1 - fitted.height()));
  return fitted;
}

void fitToAvailableGeometry(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // The frame the window system adds, known once the window has been shown.
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
  const QRect fitted = fittedFrame(frame, screen->availableGeometry());
  if (fitted == frame) return;
  const QRect client = fitted.marginsRemoved(margins);
  // resize takes the size without the frame, move the position with it. The minimum size wins over
  // the fit.
  if (client.size() != inner.size()) window.resize(client.size().expandedTo(window.minimumSize()));
  window.move(fitted.topLeft());
}

// The window owns the filter as its child, so both go together.
void keepOnScreen(QWidget& window) { window.installEventFilter(new ShowFitter(&window)); }

}  // namespace quill::app
