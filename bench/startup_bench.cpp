// Start-up time of the editor on a full 300-entry working file against a bare
// Qt window with a 300x13 table view: each started as a real process from the
// same folder, timed from just before it is started to the moment it marks
// its first drawn window; runs interleaved, medians compared. With strace on
// PATH, one more start of each counts the file look-up calls it makes.
// Usage: bench_startup [RUNS]   (9 by default)
// The Qt platform is QT_QPA_PLATFORM's (offscreen when unset); under
// xvfb-run with QT_QPA_PLATFORM=xcb it measures an X display.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "channel_table.h"
#include "child_process.h"
#include "first_shown_window_mark.h"
#include "full_table.h"
#include "list_writer.h"
#include "temp_folder.h"
#include "test_files.h"

namespace {

struct Program {
  const char* label;
  std::string path;
  std::vector<double> ms;
};

std::vector<std::string> childEnvironment() {
  std::vector<std::string> env = {std::string(quill::app::kFirstShownWindowMarkVariable) + "=1"};
  if (!std::getenv("QT_QPA_PLATFORM")) env.push_back("QT_QPA_PLATFORM=offscreen");
  return env;
}

// Milliseconds from the start to the mark, or a negative value after writing
// what went wrong.
double timeOneStart(const std::vector<std::string>& argv, const std::string& errorsPath) {
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = quilltest::spawnProgram(argv,
                                      {quilltest::ChildFd::open(0, "/dev/null", O_RDONLY),
                                       quilltest::ChildFd::open(1, "/dev/null", O_WRONLY),
                                       quilltest::ChildFd::open(2, errorsPath, O_WRONLY | O_CREAT | O_TRUNC)},
                                      childEnvironment());
  const int status = quilltest::waitProgram(pid, 60000);
  const std::string errors = quilltest::readFile(errorsPath);
  const std::string mark = std::string(quill::app::kFirstShownWindowMark) + " ";
  const std::size_t at = errors.find(mark);
  if (status != 0 || at == std::string::npos) {
    std::fprintf(stderr, "%s: exit status %d, no mark of a shown window:\n%s\n", argv[0].c_str(), status,
                 errors.c_str());
    return -1;
  }
  const long long shownNs = std::atoll(errors.c_str() + at + mark.size());
  const long long startNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  return static_cast<double>(shownNs - startNs) / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Calls by name from one start under strace -f -c.
std::map<std::string, long> countCalls(const std::string& strace, const std::string& program,
                                       const std::string& folder) {
  const std::string summary = folder + "/strace-summary.txt";
  const std::string errors = folder + "/strace-errors.txt";
  pid_t pid = quilltest::spawnProgram({strace, "-f", "-c", "-o", summary, program},
                                      {quilltest::ChildFd::open(0, "/dev/null", O_RDONLY),
                                       quilltest::ChildFd::open(1, "/dev/null", O_WRONLY),
                                       quilltest::ChildFd::open(2, errors, O_WRONLY | O_CREAT | O_TRUNC)},
                                      childEnvironment());
  quilltest::waitProgram(pid, 120000);
  std::map<std::string, long> calls;
  std::stringstream lines(quilltest::readFile(summary));
  for (std::string line; std::getline(lines, line);) {
    std::stringstream fields(line);
    std::vector<std::string> f;
    for (std::string word; fields >> word;) f.push_back(word);
    // "% time  seconds  usecs/call  calls  [errors]  syscall"
    if (f.size() < 5 || f[0].find_first_not_of("0123456789.") != std::string::npos) continue;
    calls[f.back()] = std::atol(f[3].c_str());
  }
  return calls;
}

long sumOf(const std::map<std::string, long>& calls, const std::vector<const char*>& names) {
  long sum = 0;
  for (const char* name : names)
    if (auto it = calls.find(name); it != calls.end()) sum += it->second;
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  quilltest::TempFolder folder("quill-bench-startup");
  // The editor works on the current folder; the children inherit it.
  quilltest::InFolder in(folder.path());
  const std::string workingFile = folder.file("tuning.tmp");
  const std::string list = quill::serializeList(quillbench::fullTable());
  const std::string errors = folder.file("errors.txt");

  Program editor{"editor, full list", QUILL_EDITOR_PROGRAM, {}};
  Program bare{"bare window 300x13", QUILL_BARE_WINDOW_PROGRAM, {}};
  for (int run = 0; run < runs; ++run) {
    for (Program* p : {&editor, &bare}) {
      quilltest::writeFile(workingFile, list);
      const double ms = timeOneStart({p->path}, errors);
      if (ms < 0) return 1;
      p->ms.push_back(ms);
    }
  }

  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("start to first drawn window, %d runs each, interleaved, platform %s\n", runs,
              platform ? platform : "offscreen");
  for (const Program* p : {&editor, &bare}) {
    std::printf("  %-20s median %7.1f ms  (min %7.1f, max %7.1f)\n", p->label, median(p->ms),
                *std::min_element(p->ms.begin(), p->ms.end()), *std::max_element(p->ms.begin(), p->ms.end()));
  }
  std::printf("  ratio                %.2f\n", median(editor.ms) / median(bare.ms));

  if (const std::string strace = onPath("strace"); !strace.empty()) {
    std::printf("file look-ups of one start (strace -f -c)\n");
    for (const Program* p : {&editor, &bare}) {
      quilltest::writeFile(workingFile, list);
      const auto calls = countCalls(strace, p->path, folder.path());
      std::printf("  %-20s access %6ld  stat %6ld  open %6ld  all calls %7ld\n", p->label,
                  sumOf(calls, {"access", "faccessat", "faccessat2"}),
                  sumOf(calls, {"stat", "lstat", "fstat", "newfstatat", "statx"}),
                  sumOf(calls, {"open", "openat"}), sumOf(calls, {"total"}));
    }
  }
  return 0;
}
