// A real pseudo-terminal for tests and benchmarks. The link opens its device;
// the far end can play a shell that echoes one command line and then runs a
// program (lrzsz's rx) on the line. The program sits behind a socketpair and
// a relay thread, because rx run straight on a pty flushes its own last ACK.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "serial_link.h"

namespace quilltest {

class PtyPeer {
 public:
  PtyPeer();
  ~PtyPeer();
  PtyPeer(const PtyPeer&) = delete;
  PtyPeer& operator=(const PtyPeer&) = delete;

  const std::string& devicePath() const { return devicePath_; }
  int masterFd() const { return master_; }
  // Closes our ends of the line, as an unplugged adapter would.
  void hangUp();

  // Echoes what arrives up to and including the first CR (the shell's echo of
  // the command), then runs `argv` with the line as its input and output.
  void runAfterCommand(std::vector<std::string> argv) { startRelay(std::move(argv), true); }
  // Runs `argv` on the line at once.
  void runNow(std::vector<std::string> argv) { startRelay(std::move(argv), false); }

  // Waits up to `timeoutMs` for the program behind the relay (or `pid`) to
  // end: its exit status, or -1 after the time-out (then it is killed).
  int waitProgram(int timeoutMs) {
    pid_t pid = relayChild_.exchange(-1);
    return quilltest::waitProgram(pid, timeoutMs);
  }

 private:
  void startRelay(std::vector<std::string> argv, bool echoCommand);
  void relay(bool echoCommand);
  void spawnRelayed();

  int master_ = -1;
  int slave_ = -1;
  int stop_[2] = {-1, -1};
  int socket_ = -1;
  std::string devicePath_;
  std::vector<std::string> argv_;
  std::atomic<pid_t> relayChild_{-1};
  std::thread thread_;
};

// Three rounds of: the link's poll tick restarted a whole interval away, one
// byte sent, and a wait for the ACK the far end sends as soon as it reads the
// byte. What the link saw, in order: "send", "ack", and "tick" whenever the
// tick came before the ACK was read.
std::vector<std::string> ackRoundsOnPty(quill::SerialLink& link, PtyPeer& peer);

}  // namespace quilltest
