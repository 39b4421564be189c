#include "transponder_source.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <system_error>

#include "dvbv5_table.h"
#include "file_io.h"
#include "orbital_position.h"

namespace quill {

namespace {

std::string baseName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The vector grows as vectors do: reserving each file's exact share made
// many small tables cost the square of their number.
void convertInto(const std::vector<SourceTransponder>& sources, const TransponderChoices& choices,
                 std::vector<Transponder>& out) {
  for (const SourceTransponder& s : sources) out.push_back(convertTransponder(s, choices));
}

// One file under several names (symbolic or hard links) is read once: the
// name it was first met under, or "" the first time. Links of one file
// agree in size, time and link count, so a hard link is compared only with
// the files that share those.
class SameFiles {
 public:
  std::string firstName(const std::string& path, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file = fs::u8path(path);
    const fs::path canonical = fs::canonical(file, ec);
    const std::string key = ec ? path : canonical.u8string();
    if (const auto found = byPath_.find(key); found != byPath_.end()) return found->second;
    byPath_.emplace(key, name);
    const uintmax_t links = fs::hard_link_count(file, ec);
    if (ec || links < 2) return "";
    const auto size = fs::file_size(file, ec);
    const auto time = fs::last_write_time(file, ec);
    if (ec) return "";
    std::vector<std::pair<fs::path, std::string>>& alike =
        linked_[{static_cast<uintmax_t>(size), static_cast<int64_t>(time.time_since_epoch().count()), links}];
    for (const auto& [other, otherName] : alike)
      if (fs::equivalent(other, file, ec)) return byPath_[key] = otherName;
    alike.emplace_back(file, name);
    return "";
  }

 private:
  std::map<std::string, std::string> byPath_;
  std::map<std::tuple<uintmax_t, int64_t, uintmax_t>, std::vector<std::pair<std::filesystem::path, std::string>>>
      linked_;
};

Message sameFileText(const std::string& name, const std::string& first) {
  return transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "%1: the same file as %2; read once"))
      .arg(name)
      .arg(first);
}

struct TableFile {
  std::string name;
  int positionTenths;
};

// The files of the folder that end in a position, in file-name order.
std::vector<TableFile> tableFiles(const std::string& folder, Message& error) {
  std::vector<TableFile> files;
  std::error_code ec;
  // Names are UTF-8 here as everywhere in the program, also on Windows.
  std::filesystem::directory_iterator it(std::filesystem::u8path(folder), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().u8string();
    if (const std::optional<int> p = positionOfFileName(name)) files.push_back({name, *p});
  }
  if (ec) {
    error = scanTablesMissingText(folder, ec.message());
    return {};
  }
  std::sort(files.begin(), files.end(), [](const TableFile& a, const TableFile& b) { return a.name < b.name; });
  return files;
}

}  // namespace

std::string scanTablesFolder() {
  const char* named = std::getenv(kScanTablesVariable);
  return named && *named ? named : kScanTablesFolder;
}

Message scanTablesMissingText(const std::string& folder, const std::string& reason) {
  return transponderText(QUILL_TRANSLATE_NOOP("TransponderImport",
                                              "the scan tables in %1 cannot be read (%2); the Debian package %3 "
                                              "installs them"))
      .arg(folder)
      .arg(reason)
      .arg(kScanTablesPackage);
}

bool isPositionSource(std::string_view source) {
  return source.find('/') == std::string_view::npos && parsePosition(source).has_value();
}

TransponderSet readTransponderBytes(std::string_view bytes, const std::string& fileName,
                                    std::optional<int> satellite, const TransponderChoices& choices) {
  TransponderSet set;
  std::string utf8;
  if (utf16AsUtf8(bytes, utf8, set.error)) bytes = utf8;
  if (!set.ok()) {
    set.error = namedProblem(fileName, std::move(set.error));
    return set;
  }
  if (looksLikeXml(bytes)) {
    SatellitesXml xml = readSatellitesXml(bytes, fileName, satellite);
    set.error = std::move(xml.refused);
    set.xmlSatellites = std::move(xml.satellites);
    if (set.ok() && satellite && xml.transponders.empty()) {
      bool there = false;
      for (const XmlSatellite& s : set.xmlSatellites) there = there || s.positionTenths == satellite;
      if (!there)
        set.error = namedProblem(fileName, transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "no <sat> at %1"))
                                               .arg(positionText(*satellite)));
    }
    convertInto(xml.transponders, choices, set.transponders);
    return set;
  }
  const std::optional<int> named = positionOfFileName(baseName(fileName));
  if (satellite && named && *satellite != *named) {
    set.error = namedProblem(fileName, transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "a table for %1, not %2"))
                                           .arg(positionText(*named))
                                           .arg(positionText(*satellite)));
    return set;
  }
  const std::optional<int> position = satellite ? satellite : named;
  if (!position) {
    set.error = namedProblem(fileName, transponderText(QUILL_TRANSLATE_NOOP(
                                           "TransponderImport",
                                           "its name ends in no orbital position (such as 19.2E); name the position")));
    return set;
  }
  convertInto(readDvbv5Table(bytes, fileName, satelliteOfFileName(baseName(fileName)), *position),
              choices, set.transponders);
  return set;
}

TransponderSet readTransponderFile(const std::string& path, std::optional<int> satellite,
                                   const TransponderChoices& choices) {
  std::string bytes;
  const FileResult read = readWholeFile(path, bytes);
  if (!read.ok) {
    TransponderSet set;
    set.error = namedProblem(path, read.message);
    return set;
  }
  return readTransponderBytes(bytes, path, satellite, choices);
}

TransponderSet readInstalledPositions(const std::vector<int>& positions, const std::string& folder,
                                      const TransponderChoices& choices) {
  TransponderSet set;
  const std::vector<TableFile> files = tableFiles(folder, set.error);
  if (!set.ok()) return set;
  SameFiles same;
  std::string bytes;
  bool cut = false;
  std::vector<int> missing;
  for (const int position : positions) {
    bool any = false;
    for (const TableFile& f : files) {
      if (f.positionTenths != position || cut) continue;
      any = true;
      const std::string path = folder + "/" + f.name;
      if (const std::string first = same.firstName(path, f.name); !first.empty()) {
        set.problems.push_back(sameFileText(f.name, first));
        continue;
      }
      // The bound holds for all the tables together.
      if (set.transponders.size() >= kMaxTransponders) {
        cut = true;
        break;
      }
      const FileResult read = readWholeFile(path, bytes);
      if (!read.ok) {
        set.problems.push_back(namedProblem(f.name, read.message));
        continue;
      }
      convertInto(readDvbv5Table(bytes, f.name, satelliteOfFileName(f.name), position,
                                 kMaxTransponders - set.transponders.size(), cut),
                  choices, set.transponders);
    }
    if (!any && !cut) missing.push_back(position);
  }
  if (cut) {
    Transponder& last = set.transponders.back();
    last = refusedTransponder(last.where, last.satellite, last.positionTenths, tooManyInTablesText());
  }
  for (const int position : missing) {
    const Message none = transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "no scan table for %1 in %2"))
                             .arg(positionText(position))
                             .arg(folder);
    if (missing.size() == positions.size()) {
      set.error = none;
      break;
    }
    set.problems.push_back(none);
  }
  if (set.ok() && set.transponders.empty() && !set.problems.empty()) set.error = set.problems.front();
  return set;
}

TransponderSet readInstalledPosition(int positionTenths, const std::string& folder,
                                     const TransponderChoices& choices) {
  return readInstalledPositions({positionTenths}, folder, choices);
}

InstalledSatellites listInstalledSatellites(const std::string& folder) {
  InstalledSatellites list;
  const std::vector<TableFile> files = tableFiles(folder, list.error);
  std::map<int, InstalledSatellite> byPosition;
  // Counts by the name a file was first read under: a link at another
  // position is counted there without reading the file again.
  struct Counts {
    int transponders = 0, usable = 0;
    std::set<int> positions;
  };
  std::map<std::string, Counts> counted;
  SameFiles same;
  const TransponderChoices defaults;
  std::string bytes;
  for (const TableFile& f : files) {
    const std::string path = folder + "/" + f.name;
    const std::string first = same.firstName(path, f.name);
    Counts* counts = nullptr;
    if (!first.empty()) {
      const auto found = counted.find(first);
      if (found == counted.end()) continue;  // it could not be read: told once
      counts = &found->second;
      // The position's tables read it once.
      if (!counts->positions.insert(f.positionTenths).second) {
        list.problems.push_back(sameFileText(f.name, first));
        continue;
      }
    } else {
      const FileResult read = readWholeFile(path, bytes);
      if (!read.ok) {
        list.problems.push_back(namedProblem(f.name, read.message));
        continue;
      }
      counts = &counted[f.name];
      counts->positions.insert(f.positionTenths);
      for (const SourceTransponder& s : readDvbv5Table(bytes, f.name, satelliteOfFileName(f.name), f.positionTenths)) {
        ++counts->transponders;
        if (!convertTransponder(s, defaults).refused) ++counts->usable;
      }
    }
    InstalledSatellite& sat = byPosition[f.positionTenths];
    sat.positionTenths = f.positionTenths;
    sat.names.push_back(satelliteOfFileName(f.name));
    sat.files.push_back(f.name);
    sat.transponders += counts->transponders;
    sat.usable += counts->usable;
  }
  for (auto& [position, sat] : byPosition) list.satellites.push_back(std::move(sat));
  return list;
}

}  // namespace quill
