// Streams a firmware image to quill-sim's loader over a pseudo-terminal with
// UpdateMainFirmware and prints how fast it went and what it cost the sender.
// A pty moves bytes at memory speed, so the figure is the sender's own
// ceiling (a real line carries about 11.25 KiB/s).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "link_ui.h"
#include "main_firmware_update.h"
#include "real_time_event_host.h"
#include "serial_link.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Answers every question with OK, notes when the stream starts and ends.
class BenchUi : public quill::LinkUi {
 public:
  std::string image;
  Clock::time_point streamStart, streamEnd;
  double cpuAtStart = 0, cpuAtEnd = 0;

  void showMessage(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
  bool askOkCancel(const std::string&, const std::string&) override { return true; }
  void setStatus(const std::string& text) override {
    if (text == "Flashing the new firmware...") {
      streamEnd = Clock::now();
      cpuAtEnd = cpuSeconds();
    }
  }
  void setMainWindowEnabled(bool) override {}
  void focusGrid() override {}
  std::optional<std::string> chooseOpenFile(const quill::OpenFileRequest&) override { return image; }
  void progressBegin(const std::string&, uint64_t) override {}
  void progressUpdate(uint64_t done, const std::string& text) override {
    if (done == 0 && text.find("bytes") != std::string::npos) {  // after the start byte's pause
      streamStart = Clock::now();
      cpuAtStart = cpuSeconds();
    }
  }
  void progressEnd() override {}
  bool cancelRequested() const override { return false; }
};

bool run(const std::string& dir, size_t size) {
  const std::string tty = dir + "/tty", image = dir + "/image.bin";
  {
    std::ofstream out(image, std::ios::binary);
    for (size_t i = 0; i < size; ++i) out.put(static_cast<char>(i * 131 + 17));
  }
  std::vector<std::string> args = {std::string(QUILL_BINARY_DIR) + "/sim/quill-sim", "--link", tty, "--loader",
                                   "--image-size", std::to_string(size), "--flashing-ms", "0"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t sim = -1;
  int rc = posix_spawn(&sim, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) return false;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') {
  }  // the device path: the pty is ready

  setenv("QUILL_COM1", tty.c_str(), 1);
  quill::RealTimeEventHost host;
  BenchUi ui;
  ui.image = image;
  quill::SerialLink link(host, ui);
  link.OpenPort("COM1");
  quill::FirmwareReport report = quill::UpdateMainFirmware(link, ui);
  kill(sim, SIGTERM);
  waitpid(sim, nullptr, 0);
  close(out[0]);
  if (!report.ok) {
    std::fprintf(stderr, "update failed: %s\n", report.problem.c_str());
    return false;
  }
  const double seconds = std::chrono::duration<double>(ui.streamEnd - ui.streamStart).count();
  const double cpu = ui.cpuAtEnd - ui.cpuAtStart;
  std::printf("firmware stream over a pty: %zu bytes  %.3f s  %.1f KiB/s  sender CPU %.3f s (%.1f%% of the time)\n",
              size, seconds,
              static_cast<double>(size) / 1024 / seconds, cpu, 100 * cpu / seconds);
  return true;
}

}  // namespace

int main() {
  char pattern[] = "/tmp/quill-bench-ops-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::string dir = pattern;
  bool ok = run(dir, 1 << 20);
  unlink((dir + "/image.bin").c_str());
  rmdir(dir.c_str());
  return ok ? 0 : 1;
}
