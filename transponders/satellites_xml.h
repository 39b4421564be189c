// Enigma2's satellites.xml: <sat name flags position> elements holding
// <transponder frequency symbol_rate polarization fec_inner system ...>.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transponder.h"

namespace quill {

// False in a build without an XML library (the Windows one).
extern const bool kSatellitesXmlSupported;

struct XmlSatellite {
  std::string name;
  std::optional<int> positionTenths;  // none when the position attribute is no position
  std::string where;                  // file and line of the <sat>
};

struct SatellitesXml {
  std::string refused;                     // why the file cannot be read at all
  std::vector<XmlSatellite> satellites;    // every <sat>, in file order
  std::vector<SourceTransponder> transponders;  // those of the satellites asked for
};

// Bytes that look like XML rather than a scan table.
bool looksLikeXml(std::string_view bytes);

// The transponders of every <sat>, or only of those at `onlyPosition`.
SatellitesXml readSatellitesXml(std::string_view bytes, const std::string& fileName,
                                std::optional<int> onlyPosition);

}  // namespace quill
