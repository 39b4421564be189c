// For the start-up benchmark only: once the first window has been exposed and
// drawn, a line "<mark> <steady clock in ns>" on standard error, then the end.
// Header-only, so the benchmark's bare yardstick window marks itself with the
// very same code and links nothing of the editor.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace quill::app {

inline constexpr const char* kFirstShownWindowMarkVariable = "QUILL_STARTUP_MARK";
inline constexpr const char* kFirstShownWindowMark = "quill-startup-shown";

class FirstShownWindowMark final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
      QCoreApplication::instance()->removeEventFilter(this);
      // Queued behind the expose, which paints the window.
      QMetaObject::invokeMethod(
          this,
          [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::fprintf(stderr, "%s %lld\n", kFirstShownWindowMark,
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stderr);
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

// Marks the first drawn window when the benchmark set the variable.
inline void markFirstShownWindowWhenAsked(QCoreApplication& app) {
  if (qEnvironmentVariableIsSet(kFirstShownWindowMarkVariable)) app.installEventFilter(new FirstShownWindowMark(&app));
}

}  // namespace quill::app
