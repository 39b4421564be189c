// Streams a firmware image to quill-sim's loader with UpdateMainFirmware and
// prints how fast it went and what it cost the sender, twice:
//  - on a bare pseudo-terminal, which moves bytes at memory speed and whose
//    drain returns at once: the figure is the ceiling of the sender and the
//    simulator, not of any line;
//  - through a line paced at 115200 baud (11520 bytes/s each way) whose drain
//    waits until the chunk has crossed, as a UART driver's does: the figure
//    shows the line, and the share of it the update uses.
// Usage: bench_operations [KiB]   (1024 KiB by default; the paced run takes
// the image's size over 11520 bytes/s, about 91 s for 1 MiB)
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "line_relay.h"
#include "link_ui.h"
#include "main_firmware_update.h"
#include "real_time_event_host.h"
#include "serial_link.h"
#include "serial_port_posix.h"
#include "temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using quill::bench::LineRelay;

constexpr double kLineBytesPerSecond = 11520;

// The system port whose drain also waits for the paced line.
class PacedPort : public quill::PosixSerialPort {
 public:
  explicit PacedPort(LineRelay& line) : line_(line) {}
  bool write(const uint8_t* bytes, size_t count) override {
    if (!PosixSerialPort::write(bytes, count)) return false;
    written_ += count;
    return true;
  }
  bool drain() override {
    if (!PosixSerialPort::drain()) return false;
    line_.waitSent(written_);
    return true;
  }

 private:
  LineRelay& line_;
  uint64_t written_ = 0;
};

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Answers every question with OK, notes when the stream starts and ends.
class BenchUi : public quill::LinkUi {
 public:
  std::string image;
  Clock::time_point streamStart, streamEnd;
  double cpuAtStart = 0, cpuAtEnd = 0;

  void showMessage(const quill::Message& caption, const quill::Message& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.english().c_str(), text.english().c_str());
  }
  bool askOkCancel(const quill::Message&, const quill::Message&) override { return true; }
  void setStatus(const quill::Message& text) override {
    if (text.english() == "Flashing the new firmware...") {
      streamEnd = Clock::now();
      cpuAtEnd = cpuSeconds();
    }
  }
  void setMainWindowEnabled(bool) override {}
  void focusGrid() override {}
  std::optional<std::string> chooseOpenFile(const quill::OpenFileRequest&) override { return image; }
  void progressBegin(const quill::Message&, uint64_t) override {}
  void progressUpdate(const quill::Progress& progress) override {
    if (progress.done == 0 && progress.total > 0) {  // after the start byte's pause
      streamStart = Clock::now();
      cpuAtStart = cpuSeconds();
    }
  }
  void progressEnd() override {}
  bool cancelRequested() const override { return false; }
};

bool run(const std::string& dir, size_t size, bool paced) {
  const std::string tty = dir + "/tty", image = dir + "/image.bin";
  {
    std::ofstream out(image, std::ios::binary);
    for (size_t i = 0; i < size; ++i) out.put(static_cast<char>(i * 131 + 17));
  }
  std::vector<std::string> args = {std::string(QUILL_BINARY_DIR) + "/sim/quill-sim", "--link", tty, "--loader",
                                   "--image-size", std::to_string(size), "--flashing-ms", "0"};
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return false;
  pid_t sim = -1;
  try {
    sim = quilltest::spawnProgram(args, {quilltest::ChildFd::copyOf(1, out[1])});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    close(out[0]);
    close(out[1]);
    return false;
  }
  close(out[1]);
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') {
  }  // the device path: the pty is ready

  std::unique_ptr<LineRelay> line;
  quill::SerialLink::PortFactory factory;
  if (paced) {
    line = std::make_unique<LineRelay>(kLineBytesPerSecond, false);
    if (!line->connectDevice(tty)) {
      kill(sim, SIGTERM);
      waitpid(sim, nullptr, 0);
      return false;
    }
    factory = [&line] { return std::make_unique<PacedPort>(*line); };
  }
  setenv("QUILL_COM1", paced ? line->devicePath().c_str() : tty.c_str(), 1);
  quill::RealTimeEventHost host;
  BenchUi ui;
  ui.image = image;
  quill::SerialLink link(host, ui, factory);
  link.OpenPort("COM1");
  quill::FirmwareReport report = quill::UpdateMainFirmware(link, ui);
  line.reset();
  kill(sim, SIGTERM);
  waitpid(sim, nullptr, 0);
  close(out[0]);
  if (!report.ok) {
    std::fprintf(stderr, "update failed: %s\n", report.problem.c_str());
    return false;
  }
  const double seconds = std::chrono::duration<double>(ui.streamEnd - ui.streamStart).count();
  const double cpu = ui.cpuAtEnd - ui.cpuAtStart;
  if (paced) {
    const double limit = static_cast<double>(size) / kLineBytesPerSecond;
    std::printf("firmware stream through the paced line: %zu bytes  %.3f s  %.2f KiB/s  %.1f %% of the line "
                "(limit %.3f s; goal >= 97 %%)  sender CPU %.3f s (%.1f%% of the time)  [shows: the line]\n",
                size, seconds, static_cast<double>(size) / 1024 / seconds, 100 * limit / seconds, limit, cpu,
                100 * cpu / seconds);
  } else {
    std::printf("firmware stream over a bare pty: %zu bytes  %.3f s  %.1f KiB/s  sender CPU %.3f s (%.1f%% of the "
                "time)  [shows: the sender and the simulator; a pty has no line rate]\n",
                size, seconds, static_cast<double>(size) / 1024 / seconds, cpu, 100 * cpu / seconds);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const size_t kib = argc > 1 ? static_cast<size_t>(std::max(1, std::atoi(argv[1]))) : 1024;
  const quilltest::TempFolder folder("quill-bench-ops");
  const std::string& dir = folder.path();
  bool ok = run(dir, kib * 1024, false);
  ok = run(dir, kib * 1024, true) && ok;
  return ok ? 0 : 1;
}
