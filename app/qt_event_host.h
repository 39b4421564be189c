// The link's timers, input watch and message pump on Qt's event loop.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QSocketNotifier>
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
  void setName(const std::string& name) override;

 private:
  QPointer<QTimer> timer_;
};

// A socket notifier on the port's descriptor: the event loop wakes as soon
// as input arrives, and the handler runs inside the pump that sees it.
class QtInputWatch final : public quill::InputWatch {
 public:
  explicit QtInputWatch(QObject* parent = nullptr) : parent_(parent) {}
  ~QtInputWatch() override;
  void watch(int descriptor) override;
  void stop() override;
  bool isActive() const override;

 private:
  QObject* parent_;
  QPointer<QSocketNotifier> notifier_;
};

class QtEventHost final : public quill::EventHost {
 public:
  explicit QtEventHost(QObject* timerParent = nullptr);
  std::unique_ptr<quill::Timer> createTimer() override;
  std::unique_ptr<quill::InputWatch> createInputWatch() override;
  void pumpOnce() override;
  void pumpUntilEvent() override;
  int64_t nowMs() const override;

 private:
  QObject* timerParent_;
  QElapsedTimer clock_;
};

}  // namespace quill::app
