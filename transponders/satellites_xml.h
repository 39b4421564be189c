// Enigma2's satellites.xml: <sat name flags position> elements holding
// <transponder frequency symbol_rate polarization fec_inner system ...>.
#pragma once

#include <cstdint>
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
  Message refused;                         // why the file cannot be read at all
  std::vector<XmlSatellite> satellites;    // every <sat>, in file order
  std::vector<SourceTransponder> transponders;  // those of the satellites asked for
};

// Bytes that look like XML rather than a scan table, in UTF-8 or UTF-16.
bool looksLikeXml(std::string_view bytes);

// Text in UTF-16 (a byte order mark, or a first character '<' with a zero
// byte beside it) as UTF-8 in `utf8`. False for other bytes; false with a
// `problem` when the UTF-16 is broken.
bool utf16AsUtf8(std::string_view bytes, std::string& utf8, Message& problem);

// One character (at most U+10FFFF) appended in UTF-8.
void appendUtf8(std::string& out, uint32_t codePoint);

// The transponders of every <sat>, or only of those at `onlyPosition`.
// A name longer than kMaxSatelliteNameBytes is cut.
SatellitesXml readSatellitesXml(std::string_view bytes, const std::string& fileName,
                                std::optional<int> onlyPosition);

}  // namespace quill
