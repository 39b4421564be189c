// satellites.xml through pugixml, which neither fetches nor expands anything
// a file refers to.
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstring>

#include "orbital_position.h"
#include "satellites_xml.h"

namespace quill {

const bool kSatellitesXmlSupported = true;

namespace {

// Four for each transponder the reader takes, with room for comments.
constexpr size_t kMaxXmlTags = 4 * kMaxTransponders;

constexpr std::array<const char*, 4> kPolarisations = {"H", "V", "L", "R"};
constexpr std::array<const char*, 11> kFecCodes = {"AUTO", "1/2", "2/3", "3/4", "5/6", "7/8",
                                                   "8/9",  "3/5", "4/5", "9/10", "6/7"};

constexpr long long kNoFecCode = 15;

std::string quoted(const char* text) {
  std::string s(text);
  if (s.size() > 40) s = s.substr(0, 40) + "...";
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return "'" + s + "'";
}

// Line numbers of offsets met in increasing order, without counting from the
// start each time.
class LineCounter {
 public:
  explicit LineCounter(std::string_view bytes) : bytes_(bytes) {}
  int lineOf(ptrdiff_t offset) {
    if (offset < 0) return 0;
    const size_t to = std::min(static_cast<size_t>(offset), bytes_.size());
    if (to < pos_) pos_ = 0, line_ = 1;
    for (; pos_ < to; ++pos_)
      if (bytes_[pos_] == '\n') ++line_;
    return line_;
  }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
  int line_ = 1;
};

// An attribute that must hold a whole number; the problem when it does not.
std::optional<int64_t> numberAttribute(const pugi::xml_node& node, const char* name, std::string& problem) {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) return std::nullopt;
  int64_t value = 0;
  if (!parseWholeNumber(a.value(), value) && problem.empty())
    problem = std::string(name) + " " + quoted(a.value()) + " is no whole number";
  return value;
}

// A code attribute: its value's text in `texts`, or the problem.
std::string codeAttribute(const pugi::xml_node& node, const char* name, const char* const* texts,
                          size_t count, std::string& problem) {
  std::optional<int64_t> code = numberAttribute(node, name, problem);
  if (!code || !problem.empty()) return "";
  if (*code < 0 || static_cast<size_t>(*code) >= count) {
    problem = std::string(name) + " " + std::to_string(*code) + " is no code of it (0 to " +
              std::to_string(count - 1) + ")";
    return "";
  }
  return texts[*code];
}

SourceTransponder transponderOf(const pugi::xml_node& node, const XmlSatellite& sat, std::string where) {
  SourceTransponder s;
  s.where = std::move(where);
  s.satellite = sat.name;
  s.positionTenths = sat.positionTenths.value_or(0);
  std::string& problem = s.problem;
  if (!sat.positionTenths) problem = "the position of its <sat> (" + sat.where + ") is no position";
  for (const char* required : {"frequency", "symbol_rate", "polarization"})
    if (problem.empty() && !node.attribute(required)) problem = std::string("no ") + required;
  s.frequencyKHz = numberAttribute(node, "frequency", problem).value_or(0);
  s.symbolRate = numberAttribute(node, "symbol_rate", problem).value_or(0);
  const std::string pol = codeAttribute(node, "polarization", kPolarisations.data(), kPolarisations.size(), problem);
  if (!pol.empty()) s.polarisation = pol[0];
  // 15 is how the format writes "no FEC"; it is taken as no FEC given.
  if (node.attribute("fec_inner").as_llong(-1) != kNoFecCode)
    s.fec = codeAttribute(node, "fec_inner", kFecCodes.data(), kFecCodes.size(), problem);
  const char* systems[] = {"DVB-S", "DVB-S2"};
  // Without the attribute the format means DVB-S.
  s.dvbS2 = codeAttribute(node, "system", systems, 2, problem) == "DVB-S2";
  s.tsid = numberAttribute(node, "tsid", problem);
  s.onid = numberAttribute(node, "onid", problem);
  return s;
}

}  // namespace

SatellitesXml readSatellitesXml(std::string_view bytes, const std::string& fileName,
                                std::optional<int> onlyPosition) {
  SatellitesXml xml;
  LineCounter lines(bytes);
  auto where = [&](ptrdiff_t offset) { return fileName + ":" + std::to_string(lines.lineOf(offset)); };
  // The document's tree costs some 60 bytes an element: a file of nothing
  // but tags would take gigabytes, so one with far more than any
  // satellites.xml holds is refused before it is parsed.
  size_t tags = 0;
  for (const char* p = bytes.data(), *end = p + bytes.size();
       (p = static_cast<const char*>(std::memchr(p, '<', end - p))) != nullptr; ++p)
    if (++tags > kMaxXmlTags) {
      xml.refused = where(p - bytes.data()) + ": more than " + std::to_string(kMaxXmlTags) +
                    " XML tags, far more than any satellites.xml holds";
      return xml;
    }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default);
  if (!parsed) {
    xml.refused = where(parsed.offset) + ": broken XML: " + parsed.description();
    return xml;
  }
  const pugi::xml_node root = doc.document_element();
  if (std::strcmp(root.name(), "satellites") != 0) {
    xml.refused = fileName + ": no <satellites> element";
    return xml;
  }
  for (const pugi::xml_node sat : root.children("sat")) {
    XmlSatellite s;
    s.name = sat.attribute("name").value();
    s.where = where(sat.offset_debug());
    int64_t tenths = 0;
    if (parseWholeNumber(sat.attribute("position").value(), tenths) && tenths >= -kMaxPositionTenths &&
        tenths <= kMaxPositionTenths)
      s.positionTenths = static_cast<int>(tenths);
    xml.satellites.push_back(s);
    if (onlyPosition && s.positionTenths != onlyPosition) continue;
    for (const pugi::xml_node t : sat.children("transponder")) {
      xml.transponders.push_back(transponderOf(t, s, where(t.offset_debug())));
      if (xml.transponders.size() == kMaxTransponders) {
        xml.transponders.back().problem = tooManyTranspondersText();
        return xml;
      }
    }
  }
  return xml;
}

}  // namespace quill
