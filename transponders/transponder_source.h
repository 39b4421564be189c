// Where transponders come from: a scan table or satellites.xml file, or the
// installed scan tables of one orbital position ("19.2E").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "satellites_xml.h"
#include "transponder.h"

namespace quill {

// The folder of the installed DVB-S scan tables, and the variable that names another.
constexpr const char* kScanTablesFolder = "/usr/share/dvb/dvb-s";
constexpr const char* kScanTablesVariable = "QUILL_SCAN_TABLES";
// Debian's package of the tables, for the texts that say how to get them.
constexpr const char* kScanTablesPackage = "dtv-scan-tables";

// QUILL_SCAN_TABLES when set and not empty, else kScanTablesFolder.
std::string scanTablesFolder();

struct TransponderSet {
  Message error;                   // why nothing could be read; empty otherwise
  std::vector<Message> problems;  // files among several that could not be read
  std::vector<XmlSatellite> xmlSatellites;  // every <sat> of a satellites.xml
  std::vector<Transponder> transponders;    // in source order
  bool ok() const { return error.empty(); }
};

// A source that names a position ("19.2E", "5W") rather than a file: to read
// a file of such a name, write it as ./19.2E.
bool isPositionSource(std::string_view source);

// The transponders of a file's bytes: satellites.xml, or a scan table whose
// position comes from `satellite` or else from the end of `fileName`. For a
// satellites.xml, `satellite` picks the <sat> elements at that position.
TransponderSet readTransponderBytes(std::string_view bytes, const std::string& fileName,
                                    std::optional<int> satellite, const TransponderChoices& choices);

// The same for a file, read with the program's regular-file rules.
TransponderSet readTransponderFile(const std::string& path, std::optional<int> satellite,
                                   const TransponderChoices& choices);

// Every installed scan table whose file name ends in the position, in file-name order.
TransponderSet readInstalledPosition(int positionTenths, const std::string& folder,
                                     const TransponderChoices& choices);

// The tables of several positions, position by position in the order given.
// A file met before under another name (a link) is not read again, and the
// whole set holds at most kMaxTransponders. A position without a table is a
// problem, or the error when no position has one.
TransponderSet readInstalledPositions(const std::vector<int>& positions, const std::string& folder,
                                      const TransponderChoices& choices);

// One position of the installed tables: the satellites' names (the file
// names without the position) and how many transponders the files hold.
struct InstalledSatellite {
  int positionTenths = 0;
  std::vector<std::string> names;
  std::vector<std::string> files;
  int transponders = 0;  // all of them
  int usable = 0;        // those the list can hold, with the default choices
};

struct InstalledSatellites {
  Message error;                   // the folder cannot be read (not installed)
  std::vector<Message> problems;  // files that could not be read
  std::vector<InstalledSatellite> satellites;  // west to east
};

// Reads every installed table once, whatever links name it.
InstalledSatellites listInstalledSatellites(const std::string& folder);

// "the scan tables in /usr/share/dvb/dvb-s cannot be read (REASON); the
// Debian package dtv-scan-tables installs them", REASON in the system's words.
Message scanTablesMissingText(const std::string& folder, const std::string& reason);

}  // namespace quill
