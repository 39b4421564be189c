#include "transponder_source.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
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

void convertInto(const std::vector<SourceTransponder>& sources, const TransponderChoices& choices,
                 std::vector<Transponder>& out) {
  out.reserve(out.size() + sources.size());
  for (const SourceTransponder& s : sources) out.push_back(convertTransponder(s, choices));
}

struct TableFile {
  std::string name;
  int positionTenths;
};

// The files of the folder that end in a position, in file-name order.
std::vector<TableFile> tableFiles(const std::string& folder, std::string& error) {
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

std::string scanTablesMissingText(const std::string& folder, const std::string& reason) {
  return "the scan tables in " + folder + " cannot be read (" + reason + "); the Debian package " +
         kScanTablesPackage + " installs them";
}

bool isPositionSource(std::string_view source) {
  return source.find('/') == std::string_view::npos && parsePosition(source).has_value();
}

TransponderSet readTransponderBytes(std::string_view bytes, const std::string& fileName,
                                    std::optional<int> satellite, const TransponderChoices& choices) {
  TransponderSet set;
  if (looksLikeXml(bytes)) {
    SatellitesXml xml = readSatellitesXml(bytes, fileName, satellite);
    set.error = std::move(xml.refused);
    set.xmlSatellites = std::move(xml.satellites);
    if (set.ok() && satellite && xml.transponders.empty()) {
      bool there = false;
      for (const XmlSatellite& s : set.xmlSatellites) there = there || s.positionTenths == satellite;
      if (!there) set.error = fileName + ": no <sat> at " + positionText(*satellite);
    }
    convertInto(xml.transponders, choices, set.transponders);
    return set;
  }
  const std::optional<int> named = positionOfFileName(baseName(fileName));
  if (satellite && named && *satellite != *named) {
    set.error = fileName + ": a table for " + positionText(*named) + ", not " + positionText(*satellite);
    return set;
  }
  const std::optional<int> position = satellite ? satellite : named;
  if (!position) {
    set.error = fileName + ": its name ends in no orbital position (such as 19.2E); name the position";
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
    set.error = path + ": " + read.reason;
    return set;
  }
  return readTransponderBytes(bytes, path, satellite, choices);
}

TransponderSet readInstalledPosition(int positionTenths, const std::string& folder,
                                     const TransponderChoices& choices) {
  TransponderSet set;
  const std::vector<TableFile> files = tableFiles(folder, set.error);
  if (!set.ok()) return set;
  bool any = false;
  std::string bytes;
  for (const TableFile& f : files) {
    if (f.positionTenths != positionTenths) continue;
    any = true;
    const FileResult read = readWholeFile(folder + "/" + f.name, bytes);
    if (!read.ok) {
      set.problems.push_back(f.name + ": " + read.reason);
      continue;
    }
    convertInto(readDvbv5Table(bytes, f.name, satelliteOfFileName(f.name), positionTenths), choices,
                set.transponders);
  }
  if (!any) set.error = "no scan table for " + positionText(positionTenths) + " in " + folder;
  else if (set.transponders.empty() && !set.problems.empty()) set.error = set.problems.front();
  return set;
}

InstalledSatellites listInstalledSatellites(const std::string& folder) {
  InstalledSatellites list;
  const std::vector<TableFile> files = tableFiles(folder, list.error);
  std::map<int, InstalledSatellite> byPosition;
  const TransponderChoices defaults;
  std::string bytes;
  for (const TableFile& f : files) {
    const FileResult read = readWholeFile(folder + "/" + f.name, bytes);
    if (!read.ok) {
      list.problems.push_back(f.name + ": " + read.reason);
      continue;
    }
    InstalledSatellite& sat = byPosition[f.positionTenths];
    sat.positionTenths = f.positionTenths;
    sat.names.push_back(satelliteOfFileName(f.name));
    sat.files.push_back(f.name);
    for (const SourceTransponder& s : readDvbv5Table(bytes, f.name, sat.names.back(), f.positionTenths)) {
      ++sat.transponders;
      if (!convertTransponder(s, defaults).refused) ++sat.usable;
    }
  }
  for (auto& [position, sat] : byPosition) list.satellites.push_back(std::move(sat));
  return list;
}

}  // namespace quill
