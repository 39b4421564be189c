// satellites.xml through pugixml, which neither fetches nor expands anything
// a file refers to.
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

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
constexpr std::array<const char*, 2> kSystems = {"DVB-S", "DVB-S2"};

// An attribute the reader takes, and what is told when it is wrong: its value
// is no whole number (%1: the value quoted), or no code (%1: the number).
struct Attribute {
  const char* name;
  const char* noNumber;
  const char* noCode = nullptr;
};
constexpr Attribute kFrequency = {"frequency", QUILL_TRANSLATE_NOOP("TransponderImport", "frequency %1 is no whole number")};
constexpr Attribute kSymbolRate = {"symbol_rate",
                                   QUILL_TRANSLATE_NOOP("TransponderImport", "symbol_rate %1 is no whole number")};
constexpr Attribute kPolarisation = {
    "polarization", QUILL_TRANSLATE_NOOP("TransponderImport", "polarization %1 is no whole number"),
    QUILL_TRANSLATE_NOOP("TransponderImport", "polarization %1 is no polarisation code (0 H, 1 V, 2 L, 3 R)")};
constexpr Attribute kFec = {
    "fec_inner", QUILL_TRANSLATE_NOOP("TransponderImport", "fec_inner %1 is no whole number"),
    QUILL_TRANSLATE_NOOP("TransponderImport", "fec_inner %1 is no FEC code (0 to 10, or 15 for none)")};
constexpr Attribute kSystem = {
    "system", QUILL_TRANSLATE_NOOP("TransponderImport", "system %1 is no whole number"),
    QUILL_TRANSLATE_NOOP("TransponderImport", "system %1 is no system code (0 DVB-S, 1 DVB-S2)")};
constexpr Attribute kTsid = {"tsid", QUILL_TRANSLATE_NOOP("TransponderImport", "tsid %1 is no whole number")};
constexpr Attribute kOnid = {"onid", QUILL_TRANSLATE_NOOP("TransponderImport", "onid %1 is no whole number")};

constexpr int64_t kNoFecCode = 15;

std::string quoted(const char* text) { return quotedText(text); }

// Attribute text with the XML references resolved (&amp;, &#233;), for the
// names. Numbers are read as written: a reference in one makes it no number,
// so that "19&#0;2" cannot pass for 19. At most `most` bytes are made.
std::string resolvedText(std::string_view raw, size_t most) {
  // Past `most` bytes the name is cut anyway.
  static constexpr std::array<std::pair<const char*, char>, 5> kNamed = {
      {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};
  std::string out;
  size_t i = 0;
  while (i < raw.size() && out.size() <= most) {
    // No reference is longer than "&#x10FFFF;".
    size_t semi = raw[i] == '&' ? raw.substr(i, 11).find(';') : std::string_view::npos;
    if (semi != std::string_view::npos) semi += i;
    else {
      out += raw[i++];
      continue;
    }
    const std::string_view name = raw.substr(i + 1, semi - i - 1);
    bool done = false;
    for (const auto& [entity, c] : kNamed)
      if (name == entity) out += c, done = true;
    if (!done && name.size() > 1 && name[0] == '#') {
      uint32_t code = 0;
      const bool hex = name[1] == 'x' || name[1] == 'X';
      bool digits = name.size() > (hex ? 2u : 1u);
      for (size_t k = hex ? 2 : 1; k < name.size() && digits; ++k) {
        const char d = name[k];
        const int v = d >= '0' && d <= '9' ? d - '0'
                      : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                      : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                    : -1;
        digits = v >= 0;
        code = code * (hex ? 16 : 10) + static_cast<uint32_t>(std::max(v, 0));
      }
      if (digits) {
        // No character XML forbids (NUL, surrogates) gets into a name.
        const bool fine = code >= 0x20 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (fine) appendUtf8(out, code);
        else out += '?';
        done = true;
      }
    }
    if (done) i = semi + 1;
    else out += raw[i++];
  }
  return out;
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
    // LF, CR LF and a lone CR each end a line.
    for (; pos_ < to; ++pos_)
      if (bytes_[pos_] == '\n' || (bytes_[pos_] == '\r' && (pos_ + 1 >= bytes_.size() || bytes_[pos_ + 1] != '\n')))
        ++line_;
    return line_;
  }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
  int line_ = 1;
};

// An attribute that must hold a whole number; the problem when it does not.
std::optional<int64_t> numberAttribute(const pugi::xml_node& node, const Attribute& attribute, Message& problem) {
  const pugi::xml_attribute a = node.attribute(attribute.name);
  if (!a) return std::nullopt;
  int64_t value = 0;
  if (!parseWholeNumber(a.value(), value) && problem.empty())
    problem = transponderText(attribute.noNumber).arg(quoted(a.value()));
  return value;
}

// A code attribute: its value's text in `texts`, or the problem.
template <size_t N>
std::string codeAttribute(const pugi::xml_node& node, const Attribute& attribute,
                          const std::array<const char*, N>& texts, Message& problem) {
  std::optional<int64_t> code = numberAttribute(node, attribute, problem);
  if (!code || !problem.empty()) return "";
  if (*code < 0 || static_cast<size_t>(*code) >= N) {
    problem = transponderText(attribute.noCode).arg(std::to_string(*code));
    return "";
  }
  return texts[*code];
}

SourceTransponder transponderOf(const pugi::xml_node& node, const XmlSatellite& sat, std::string where) {
  SourceTransponder s;
  s.where = std::move(where);
  s.satellite = sat.name;
  s.positionTenths = sat.positionTenths.value_or(0);
  Message& problem = s.problem;
  if (!sat.positionTenths)
    problem = transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "the position of its <sat> (%1) is no position"))
                  .arg(sat.where);
  static constexpr std::array<std::pair<const char*, const char*>, 3> kRequired = {{
      {kFrequency.name, QUILL_TRANSLATE_NOOP("TransponderImport", "no frequency")},
      {kSymbolRate.name, QUILL_TRANSLATE_NOOP("TransponderImport", "no symbol_rate")},
      {kPolarisation.name, QUILL_TRANSLATE_NOOP("TransponderImport", "no polarization")},
  }};
  for (const auto& [required, missing] : kRequired)
    if (problem.empty() && !node.attribute(required)) problem = transponderText(missing);
  s.frequencyKHz = numberAttribute(node, kFrequency, problem).value_or(0);
  s.symbolRate = numberAttribute(node, kSymbolRate, problem).value_or(0);
  const std::string pol = codeAttribute(node, kPolarisation, kPolarisations, problem);
  if (!pol.empty()) s.polarisation = pol[0];
  // 15 is how the format writes "no FEC"; it is taken as no FEC given.
  int64_t fec = -1;
  if (!parseWholeNumber(node.attribute(kFec.name).value(), fec) || fec != kNoFecCode)
    s.fec = codeAttribute(node, kFec, kFecCodes, problem);
  // Without the attribute the format means DVB-S.
  s.dvbS2 = codeAttribute(node, kSystem, kSystems, problem) == "DVB-S2";
  s.tsid = numberAttribute(node, kTsid, problem);
  s.onid = numberAttribute(node, kOnid, problem);
  return s;
}

}  // namespace

SatellitesXml readSatellitesXml(std::string_view bytes, const std::string& fileName,
                                std::optional<int> onlyPosition) {
  SatellitesXml xml;
  // UTF-16 is read as the same text in UTF-8, so that lines and offsets
  // are counted in the bytes pugixml sees.
  std::string utf8;
  if (utf16AsUtf8(bytes, utf8, xml.refused)) bytes = utf8;
  if (!xml.refused.empty()) {
    xml.refused = namedProblem(fileName, std::move(xml.refused));
    return xml;
  }
  LineCounter lines(bytes);
  auto where = [&](ptrdiff_t offset) { return fileName + ":" + std::to_string(lines.lineOf(offset)); };
  auto refuse = [&](ptrdiff_t offset, Message why) { xml.refused = namedProblem(where(offset), std::move(why)); };
  // The document's tree costs some 60 bytes an element: a file of nothing
  // but tags would take gigabytes, so one with far more than any
  // satellites.xml holds is refused before it is parsed.
  size_t tags = 0;
  for (const char* p = bytes.data(), *end = p + bytes.size();
       (p = static_cast<const char*>(std::memchr(p, '<', end - p))) != nullptr; ++p)
    if (++tags > kMaxXmlTags) {
      refuse(p - bytes.data(), transponderText(QUILL_TRANSLATE_NOOP(
                                   "TransponderImport", "more than %1 XML tags, far more than any satellites.xml holds"))
                                   .arg(std::to_string(kMaxXmlTags)));
      return xml;
    }
  // XML allows no NUL; pugixml would end a value there without a word.
  if (const void* nul = std::memchr(bytes.data(), 0, bytes.size())) {
    refuse(static_cast<const char*>(nul) - bytes.data(),
           transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "broken XML: a NUL byte")));
    return xml;
  }
  pugi::xml_document doc;
  // References stay as written; names resolve theirs (resolvedText).
  const pugi::xml_parse_result parsed =
      doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default & ~pugi::parse_escapes);
  if (!parsed) {
    // pugixml's own words.
    refuse(parsed.offset, transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "broken XML: %1"))
                              .arg(Message::verbatim(parsed.description())));
    return xml;
  }
  const pugi::xml_node root = doc.document_element();
  if (std::strcmp(root.name(), "satellites") != 0) {
    xml.refused = namedProblem(fileName, transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "no <satellites> element")));
    return xml;
  }
  for (const pugi::xml_node sat : root.children("sat")) {
    XmlSatellite s;
    s.name = cappedName(resolvedText(sat.attribute("name").value(), kMaxSatelliteNameBytes));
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
