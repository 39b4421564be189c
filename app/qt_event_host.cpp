/*
 * Puts timers, input watches and waiting on Qt's event loop. Timeouts and input arrive through
 * fire(), which runs while events are processed, for instance inside pumpOnce() or
 * pumpUntilEvent().
 */
#include "qt_event_host.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace quill::app {

QtTimer::QtTimer(QObject* parent) : timer_(new QTimer(parent)) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.data(), &QTimer::timeout, [this] { fire(); });
}

// A parent may have deleted the QTimer first; the QPointer is then null and the delete does
// nothing. Otherwise it also ends the connection whose lambda holds `this`.
QtTimer::~QtTimer() { delete timer_.data(); }

void QtTimer::start(int intervalMs) {
  if (timer_) timer_->start(intervalMs);
}

void QtTimer::stop() {
  if (timer_) timer_->stop();
}

bool QtTimer::isActive() const { return timer_ && timer_->isActive(); }

int QtTimer::intervalMs() const { return timer_ ? timer_->interval() : 0; }

void QtTimer::setName(const std::string& name) {
  if (timer_) timer_->setObjectName(QString::fromStdString(name));
}

QtInputWatch::~QtInputWatch() { delete notifier_.data(); }

void QtInputWatch::watch(int descriptor) {
  if (notifier_ && notifier_->socket() == descriptor) {
    notifier_->setEnabled(true);
    return;
  }
  if (notifier_) {
    // Possibly inside its own signal: off now, gone later.
    notifier_->setEnabled(false);
    notifier_->deleteLater();
  }
  // From here the destructor reaches just the new notifier; the old one is left to deleteLater().
  notifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, parent_);
  QObject::connect(notifier_.data(), &QSocketNotifier::activated, [this] { fire(); });
}

// Keeps the notifier, so watch() on the same descriptor merely enables it again.
void QtInputWatch::stop() {
  if (notifier_) notifier_->setEnabled(false);
}

bool QtInputWatch::isActive() const { return notifier_ && notifier_->isEnabled(); }

QtEventHost::QtEventHost(QObject* timerParent) : timerParent_(timerParent) { clock_.start(); }

std::unique_ptr<quill::Timer> QtEventHost::createTimer() {
  return std::make_unique<QtTimer>(timerParent_);
}

std::unique_ptr<quill::InputWatch> QtEventHost::createInputWatch() {
  return std::make_unique<QtInputWatch>(timerParent_);
}

void QtEventHost::pumpOnce() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// With nothing pending this blocks until an event comes, where pumpOnce() returns at once.
void QtEventHost::pumpUntilEvent() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Counts from this host's construction, so only differences carry meaning.
int64_t QtEventHost::nowMs() const { return clock_.elapsed(); }

}  // namespace quill::app
