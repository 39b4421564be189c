// The build without an XML library: the file is refused in plain words.
#include "satellites_xml.h"

namespace quill {

const bool kSatellitesXmlSupported = false;

SatellitesXml readSatellitesXml(std::string_view, const std::string& fileName, std::optional<int>) {
  SatellitesXml xml;
  xml.refused = namedProblem(fileName, transponderText(QUILL_TRANSLATE_NOOP(
                                          "TransponderImport",
                                          "satellites.xml files are not supported in this build (it has no XML "
                                          "library); dvbv5 and legacy scan tables are")));
  return xml;
}

}  // namespace quill
