// Reading the installed DVB-S scan tables (dtv-scan-tables) the way the
// editor's satellite picker does: every file once, counted by position.
// Then the tables of one position read and added to an empty list.
// Usage: bench_transponders [RUNS] [POSITION]   (9 runs, 19.2E by default)
// The folder is /usr/share/dvb/dvb-s, or the one QUILL_SCAN_TABLES names.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const std::optional<int> position = quill::parsePosition(argc > 2 ? argv[2] : "19.2E");
  if (!position) {
    std::fprintf(stderr, "usage: bench_transponders [RUNS] [POSITION]\n");
    return 64;
  }
  const std::string folder = quill::scanTablesFolder();
  quill::InstalledSatellites list = quill::listInstalledSatellites(folder);
  if (!list.error.empty()) {
    std::printf("SKIPPED: %s\n", list.error.c_str());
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
