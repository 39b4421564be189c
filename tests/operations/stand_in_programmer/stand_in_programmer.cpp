// Stands in for the outside slave programmer in tests. Like the real tool it
// reads the port from key COMport (or the device from COMdevice) of section PIC in tinybld.ini in its
// current folder, takes that port for itself while it "programs", and shows
// its result; here the result is a text file the test reads:
//   args=N, image=PATH, image-bytes=N, port=COMn, device=PATH, held, released,
//   terminated (on SIGTERM while it stays).
// Environment: QUILL_STAND_IN_RESULT (result file, default stand-in-result.txt),
// QUILL_STAND_IN_HOLD_MS (how long it holds the port, default 300),
// QUILL_STAND_IN_STAY=1 (wait to be ended instead of exiting),
// QUILL_STAND_IN_LOCK: "flock" (default) locks the device it holds; "none"
// holds it open without any lock; "uucp" writes LCK..<device> with its
// process id into QUILL_STAND_IN_LOCK_DIR, writes to the device and closes
// it at once, and keeps only the lock file for the hold time.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "file_io.h"
#include "ini_settings.h"
#include "port_holders.h"
#include "port_names.h"

namespace {

volatile sig_atomic_t terminated = 0;

const char* env(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

std::string readAll(const std::string& path, bool* ok) {
  std::string bytes;
  *ok = quill::readWholeFile(path, bytes).ok;
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  struct sigaction sa {};
  sa.sa_handler = [](int) { terminated = 1; };
  sigaction(SIGTERM, &sa, nullptr);
  FILE* result = std::fopen(env("QUILL_STAND_IN_RESULT", "stand-in-result.txt"), "w");
  if (!result) return 2;
  auto say = [result](const std::string& line) {
    std::fprintf(result, "%s\n", line.c_str());
    std::fflush(result);
  };
  say("args=" + std::to_string(argc - 1));
  for (int i = 1; i < argc; ++i) {
    bool ok = false;
    std::string image = readAll(argv[i], &ok);
    say(std::string("image=") + argv[i]);
    say("image-bytes=" + (ok ? std::to_string(image.size()) : std::string("unreadable")));
  }

  bool ok = false;
  std::string ini = readAll("tinybld.ini", &ok);
  std::string port;
  if (!ok || !quill::getIniValue(ini, "PIC", "COMport", &port)) {
    say("no-port-setting");
    return 3;
  }
  // Like a native programmer: the device path when the editor gave one.
  std::string device;
  if (!quill::getIniValue(ini, "PIC", "COMdevice", &device)) device = quill::portDevicePath(port);
  say("port=" + port);
  say("device=" + device);

  const std::string lockMode = env("QUILL_STAND_IN_LOCK", "flock");
  std::string lockFile;
  if (lockMode == "uucp") {
    lockFile = std::string(env("QUILL_STAND_IN_LOCK_DIR", ".")) + "/" + quill::lockFileName(device);
    char pid[16];
    std::snprintf(pid, sizeof pid, "%10d\n", static_cast<int>(getpid()));
    std::ofstream(lockFile) << pid;
  }
  int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 || (lockMode == "flock" && flock(fd, LOCK_EX | LOCK_NB) != 0)) {
    say("port-busy");
    return 4;
  }
  say("held");
  const char hello[] = "stand-in programmer\r";
  ssize_t wrote = write(fd, hello, sizeof hello - 1);
  (void)wrote;
  if (lockMode == "uucp") close(fd);
  usleep(static_cast<useconds_t>(std::atoi(env("QUILL_STAND_IN_HOLD_MS", "300"))) * 1000);
  if (lockMode != "uucp") close(fd);
  if (!lockFile.empty()) unlink(lockFile.c_str());
  say("released");

  if (std::string(env("QUILL_STAND_IN_STAY", "0")) == "1")
    while (!terminated) usleep(10000);
  if (terminated) say("terminated");
  std::fclose(result);
  return 0;
}
