// Reading the installed DVB-S scan tables (dtv-scan-tables) the way the
// editor's satellite picker does: every file once, counted by position.
// Then the tables of one position read and added to an empty list, and a
// folder of many one-line tables of one position, listed and read.
// Usage: bench_transponders [RUNS] [POSITION] [TABLES...]
//   (9 runs, 19.2E, folders of 2000 and 8000 tables by default)
// The folder is /usr/share/dvb/dvb-s, or the one QUILL_SCAN_TABLES names.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "channel_table.h"
#include "orbital_position.h"
#include "transponder_import.h"
#include "transponder_source.h"

namespace {

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Median and fastest wall time, and the median CPU time, in milliseconds.
void measure(const char* what, int runs, const std::function<void()>& work) {
  std::vector<double> wall, cpu;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    work();
    cpu.push_back((cpuSeconds() - cpuStart) * 1e3);
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  std::printf("%-44s median %7.1f ms, fastest %7.1f ms, CPU %7.1f ms (%d runs)\n", what, wall[runs / 2], wall[0],
              cpu[runs / 2], runs);
}

// A scratch folder of `count` one-line tables, all at 19.2E, as a folder of
// many small tables (or of links to one) would be.
class ManyTables {
 public:
  explicit ManyTables(int count)
      : path_(std::filesystem::temp_directory_path() /
              ("quill-bench-tables-" + std::to_string(count) + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
    for (int i = 0; i < count; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "T%05d-19.2E", i);
      std::ofstream(path_ / name) << "S " << 10700000 + 1000 * (i % 2000) << " H 27500000 3/4\n";
    }
  }
  ~ManyTables() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void manyTables(int count, int runs) {
  const ManyTables folder(count);
  size_t read = 0;
  const std::string what = std::to_string(count) + " one-line tables";
  measure((what + ": the picker's list").c_str(), runs,
          [&] { read = quill::listInstalledSatellites(folder.path()).satellites.size(); });
  measure((what + ": 19.2E read").c_str(), runs,
          [&] { read = quill::readInstalledPosition(192, folder.path(), {}).transponders.size(); });
  std::printf("%s: %zu transponders read\n", what.c_str(), read);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const std::optional<int> position = quill::parsePosition(argc > 2 ? argv[2] : "19.2E");
  if (!position) {
    std::fprintf(stderr, "usage: bench_transponders [RUNS] [POSITION]\n");
    return 64;
  }
  std::vector<int> counts;
  for (int i = 3; i < argc; ++i) counts.push_back(std::max(1, std::atoi(argv[i])));
  if (counts.empty()) counts = {2000, 8000};
  // The figures grow with the count, not its square.
  for (int count : counts) manyTables(count, std::min(runs, 3));

  const std::string folder = quill::scanTablesFolder();
  quill::InstalledSatellites list = quill::listInstalledSatellites(folder);
  if (!list.error.empty()) {
    std::printf("SKIPPED: %s\n", list.error.english().c_str());
    return 0;
  }
  size_t files = 0;
  int transponders = 0, usable = 0;
  for (const quill::InstalledSatellite& s : list.satellites) {
    files += s.files.size();
    transponders += s.transponders;
    usable += s.usable;
  }
  std::printf("%s: %zu files, %zu positions, %d transponders, %d the list can hold\n", folder.c_str(), files,
              list.satellites.size(), transponders, usable);

  measure("every installed table (the picker's list)", runs, [&] { list = quill::listInstalledSatellites(folder); });
  const std::string name = quill::positionText(*position);
  size_t added = 0;
  measure((name + " read and added to an empty list").c_str(), runs, [&] {
    const quill::TransponderSet set = quill::readInstalledPosition(*position, folder, {});
    quill::ChannelTable table;
    added = static_cast<size_t>(quill::summarize(quill::addTransponders(table, set.transponders)).added);
  });
  std::printf("%s: %zu entries added\n", name.c_str(), added);
  return 0;
}
