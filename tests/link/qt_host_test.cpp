// The editor's event host on a real pseudo-terminal: input wakes the link at
// once, and a link without a port leaves nothing that could wake the editor.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "pty_peer.h"
#include "qt_event_host.h"
#include "recording_link_ui.h"
#include "serial_link.h"

namespace quill {
namespace {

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
  testing::RecordingLinkUi ui;
  SerialLink link(host, ui);
  EXPECT_FALSE(anythingCouldWake(owner)) << "no port, no wake-ups";

  testing::PtyPeer peer;
  link.OpenPort(peer.devicePath());
  ASSERT_TRUE(link.isOpen());
  std::vector<std::string> events;
  link.timer1().setHandler([&] {
    events.push_back("tick");
    link.Timer1Timer();
  });
  std::thread answerer([&] {
    pollfd p{peer.masterFd(), POLLIN, 0};
    char c;
    while (::poll(&p, 1, 5000) == 1 && ::read(peer.masterFd(), &c, 1) == 1 && c != 'q')
      (void)!::write(peer.masterFd(), "\x06", 1);
  });
  for (int round = 0; round < 3; ++round) {
    link.timer1().start(SerialLink::kPollIntervalMs);
    events.push_back("send");
    const uint8_t block = 'b';
    link.SendBytes(&block, 1);
    if (link.WaitForText("\x06", 1000)) events.push_back("ack");
  }
  const uint8_t quit = 'q';
  link.SendBytes(&quit, 1);
  answerer.join();
  EXPECT_EQ(events, (std::vector<std::string>{"send", "ack", "send", "ack", "send", "ack"}));

  link.ClosePort();
  EXPECT_FALSE(anythingCouldWake(owner)) << "closed again, no wake-ups";
}

}  // namespace
}  // namespace quill
