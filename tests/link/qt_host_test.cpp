// The editor's event host on a real pseudo-terminal: input wakes the link at
// once, and a link without a port leaves nothing that could wake the editor.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pty_peer.h"
#include "qt_event_host.h"
#include "recording_ui.h"
#include "serial_link.h"

namespace quilltest {
namespace {

using namespace quill;

QCoreApplication& app() {
  static int argc = 1;
  static char name[] = "qt_host_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication instance(argc, argv);
  return instance;
}

bool anythingCouldWake(const QObject& owner) {
  for (const QTimer* t : owner.findChildren<QTimer*>())
    if (t->isActive()) return true;
  for (const QSocketNotifier* n : owner.findChildren<QSocketNotifier*>())
    if (n->isEnabled()) return true;
  return false;
}

TEST(QtEventHostOnPty, AnAckAnsweredAtOnceIsReadBeforeTheNextTick) {
  app();
  QObject owner;
  app::QtEventHost host(&owner);
  RecordingUi ui;
  SerialLink link(host, ui);
  EXPECT_FALSE(anythingCouldWake(owner)) << "no port, no wake-ups";

  PtyPeer peer;
  link.OpenPort(peer.devicePath());
  ASSERT_TRUE(link.isOpen());
  EXPECT_EQ(ackRoundsOnPty(link, peer), (std::vector<std::string>{"send", "ack", "send", "ack", "send", "ack"}));

  link.ClosePort();
  EXPECT_FALSE(anythingCouldWake(owner)) << "closed again, no wake-ups";
}

}  // namespace
}  // namespace quilltest
