// The link's timers and message pump on Qt's event loop.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "event_host.h"

namespace quill::app {

class QtTimer final : public quill::Timer {
 public:
  // The QTimer becomes a child of parent (so it can be found by name).
  explicit QtTimer(QObject* parent = nullptr);
  ~QtTimer() override;
  void start(int intervalMs) override;
  void stop() override;
  bool isActive() const override;
  int intervalMs() const override;
  QTimer* qtimer() const { return timer_.data(); }

 private:
  QPointer<QTimer> timer_;
};

class QtEventHost final : public quill::EventHost {
 public:
  explicit QtEventHost(QObject* timerParent = nullptr);
  std::unique_ptr<quill::Timer> createTimer() override;
  void pumpOnce() override;
  void pumpUntilEvent() override;
  int64_t nowMs() const override;

 private:
  QObject* timerParent_;
  QElapsedTimer clock_;
};

}  // namespace quill::app
