// Figures for the serial link, printed as plain lines:
//  - our XMODEM sender pushing a full working file (~22 KB) to lrzsz rx over a
//    pseudo-terminal, beside lrzsz sx sending the same file to rx the same way;
//  - the CPU time of a 10-second WaitForText that is never answered.
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "meter_console.h"
#include "pty_peer.h"
#include "real_time_event_host.h"
#include "recording_link_ui.h"
#include "serial_link.h"
#include "xmodem_sender.h"

using quill::testing::PtyPeer;

namespace {

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double cpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A list of 300 entries in the working file's shape: one line per entry.
std::string workingFile() {
  std::string text = "\"Bench list\";3;\r\n";
  for (int i = 0; i < 300; ++i) {
    char line[128];
    std::snprintf(line, sizeof line, "\"Satellite channel %03d\";%d.%d;27500;H;3/4;%d;%d;19.2;E;%d;LNB;0;DVB;\r\n", i,
                  10700 + i * 7, i % 10, 1000 + i, 1, i % 4);
    text += line;
  }
  return text;
}

// Ours fills the last block with one 0x1A and zeros, sx with 0x1A throughout.
bool sameAsPadded(const std::string& path, const std::string& data, uint8_t filler) {
  std::vector<uint8_t> expected(data.begin(), data.end());
  expected.push_back(0x1A);
  while (expected.size() % 128) expected.push_back(filler);
  return readFile(path) == expected;
}

}  // namespace

int main() {
  char dirTemplate[] = "/tmp/quill-bench-XXXXXX";
  if (!::mkdtemp(dirTemplate)) return 1;
  const std::string dir = dirTemplate;
  const std::string data = workingFile();
  const std::string source = dir + "/tuning.tmp";
  std::ofstream(source, std::ios::binary) << data;
  std::printf("working file: %zu bytes (%zu blocks)\n", data.size(), data.size() / 128 + 1);

  // Our sender, as the upload runs it: command, echo, transfer.
  double ours = 0, oursToLastBlock = 0;
  bool oursOk = false;
  {
    PtyPeer peer;
    const std::string target = dir + "/ours.bin";
    peer.runAfterCommand({"rx", "-U", "-b", "-c", target});
    quill::RealTimeEventHost host;
    quill::testing::RecordingLinkUi ui;
    quill::SerialLink link(host, ui);
    link.OpenPort(peer.devicePath());
    if (!link.isOpen()) {
      std::fprintf(stderr, "cannot open %s\n", peer.devicePath().c_str());
      return 1;
    }
    link.SendText(quill::meter::kReceiveListCommand);
    const auto start = std::chrono::steady_clock::now();
    auto lastBlock = start;
    const int32_t result = quill::XmodemSend(link, reinterpret_cast<const uint8_t*>(data.data()),
                                             static_cast<int32_t>(data.size()),
                                             [&](uint32_t) { lastBlock = std::chrono::steady_clock::now(); });
    ours = seconds(std::chrono::steady_clock::now() - start);
    oursToLastBlock = seconds(lastBlock - start);
    link.ClosePort();
    oursOk = peer.waitProgram(10000) == 0 && result > 0 && sameAsPadded(target, data, 0);
  }

  // lrzsz sx on the same kind of line.
  double theirs = 0;
  bool theirsOk = false;
  {
    PtyPeer peer;
    const std::string target = dir + "/sx.bin";
    const auto start = std::chrono::steady_clock::now();
    peer.runNow({"rx", "-U", "-b", "-c", target});
    pid_t sx = peer.runOnDevice({"sx", "-b", source});
    const int sxStatus = PtyPeer::waitChild(sx, 60000);
    theirs = seconds(std::chrono::steady_clock::now() - start);
    const int rxStatus = peer.waitProgram(10000);
    theirsOk = sxStatus == 0 && rxStatus == 0 && sameAsPadded(target, data, 0x1A);
    if (!theirsOk)
      std::fprintf(stderr, "sx exit %d, rx exit %d, %zu bytes received\n", sxStatus, rxStatus, readFile(target).size());
  }

  std::printf("XmodemSend to rx -c over a pty: %.3f s in all (last block acknowledged after %.3f s; "
              "the rest is rx's pause before its last ACK and our 1.5 s drain)%s\n",
              ours, oursToLastBlock, oursOk ? "" : "  [FAILED]");
  std::printf("lrzsz sx to rx -c over a pty:   %.3f s%s\n", theirs, theirsOk ? "" : "  [FAILED]");
  std::printf("ratio ours / sx: %.2f\n", theirs > 0 ? ours / theirs : 0.0);

  // A 10-second wait that nobody answers.
  {
    PtyPeer peer;
    quill::RealTimeEventHost host;
    quill::testing::RecordingLinkUi ui;
    quill::SerialLink link(host, ui);
    link.OpenPort(peer.devicePath());
    const double cpuBefore = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const bool seen = link.WaitForText("never", 10000);
    const double wall = seconds(std::chrono::steady_clock::now() - start);
    std::printf("WaitForText never answered: %.3f s wall, %.4f s CPU (goal under 0.1 s)%s\n", wall,
                cpuSeconds() - cpuBefore, seen ? "  [unexpected match]" : "");
  }

  ::unlink(source.c_str());
  ::unlink((dir + "/ours.bin").c_str());
  ::unlink((dir + "/sx.bin").c_str());
  ::rmdir(dir.c_str());
  return oursOk && theirsOk ? 0 : 1;
}
