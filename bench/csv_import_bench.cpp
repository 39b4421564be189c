// The CSV import of the worst inputs the file reader lets through: as many
// bytes as a file may have, laid out to cost the most. Each input is built
// and imported in a child process of its own, so the peak resident memory
// (VmHWM) is that input's alone; it includes the input itself, as the
// command line tool and the editor hold it too.
// Usage: bench_csv_import [MiB]   (64 by default, the largest file read)
// A child is limited to 4 GiB of address space so that a runaway import
// ends as "out of memory" instead of taking the machine.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <string>

#include "csv_list.h"

namespace {

const char* const kHeader =
    "Memory,Name,Freq,SR,H/V,FEC,TSID,ONID,Pos,E/W,DiSEqC,22KHz,LNB Type,System\r\n";

std::string allNewlines(std::size_t size) { return std::string(size, '\n'); }

// Rows that each would be an entry, far more than the list holds.
std::string manyRows(std::size_t size) {
  std::string s = kHeader;
  for (long i = 0; s.size() < size; ++i)
    s += std::to_string(i % 300) + ",Channel " + std::to_string(i) +
         ",11778,27500,V,3/4,1051,1,19.2,E,2,On,0,DVB\r\n";
  return s;
}

// Rows without memory numbers, each left out for its frequency.
std::string manyBadRows(std::size_t size) {
  std::string s = kHeader;
  for (long i = 0; s.size() < size; ++i)
    s += ",Channel " + std::to_string(i) + ",500,27500,V,3/4,1051,1,19.2,E,2,On,0,DVB\r\n";
  return s;
}

// Rows that each are read whole before they are left out.
std::string manyWideCharacterRows(std::size_t size) {
  std::string s = kHeader;
  for (long i = 0; s.size() < size; ++i)
    s += ",\xe2\x82\xac " + std::to_string(i) + ",11778,27500,V,3/4,1051,1,19.2,E,2,On,0,DVB\r\n";
  return s;
}

// A quotation mark that is never closed on the second line.
std::string openQuote(std::size_t size) {
  std::string s = std::string(kHeader) + "0,\"Open,11778\r\n";
  while (s.size() < size) s += "1,Swallowed,11778,27500,V,3/4,1051,1,19.2,E,2,On,0,DVB\r\n";
  return s;
}

// One row of one field per comma.
std::string oneWideRow(std::size_t size) {
  std::string s = kHeader;
  s.resize(size, ',');
  return s;
}

long peakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// The wall time counts what other programs take of a shared machine; the
// CPU time of the import does not.
double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return s(usage.ru_utime) + s(usage.ru_stime);
}

void runChild(const char* what, std::size_t size, std::function<std::string(std::size_t)> make) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit limit{4ul << 30, 4ul << 30};
    setrlimit(RLIMIT_AS, &limit);
    try {
      const std::string bytes = make(size);
      const double cpuStart = cpuSeconds();
      const auto start = std::chrono::steady_clock::now();
      const quill::CsvImport import = quill::importCsv(bytes);
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("%-34s %6.2f MiB %7.3f s (%.3f s CPU) %7.1f MB peak  entries %d, details %zu\n",
                  what, static_cast<double>(bytes.size()) / (1 << 20), seconds, cpuSeconds() - cpuStart,
                  peakKiB() / 1024.0, import.entries,
                  import.rejected.size() + import.changed.size());
    } catch (const std::bad_alloc&) {
      std::printf("%-34s out of memory (over 4 GiB)\n", what);
    }
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) std::printf("%-34s ended by signal %d\n", what, WTERMSIG(status));
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 64;
  const std::size_t size = mib << 20;
  std::printf("CSV import of %zu MiB inputs (time of the import; peak includes the input)\n", mib);
  runChild("all newlines", size, allNewlines);
  runChild("rows, memory numbers 0-299 again", size, manyRows);
  runChild("rows left out for their frequency", size, manyBadRows);
  runChild("rows with a character over 8 bits", size, manyWideCharacterRows);
  runChild("open quote on line 2", size, openQuote);
  runChild("one row of commas", size, oneWideRow);
  return 0;
}
