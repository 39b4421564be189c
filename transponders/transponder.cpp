/*
 * Turns a transponder as a table gives it into one row of the meter's list, or into a refused
 * entry with its reason. The conversion rounds frequency and symbol rate first, has the rounded
 * values checked against the list's limits, picks an LNB type and only then fills the cells. The
 * helpers for names, quotes and numbers also serve the table reader; they bound what text and
 * digits from a file can bring in.
 */
#include "transponder.h"

#include <algorithm>
#include <array>
#include <optional>

#include "channel_table.h"
#include "list_codes.h"
#include "orbital_position.h"

namespace quill {

const char* const kDvbS2Refusal =
    QUILL_TRANSLATE_NOOP("TransponderImport", "DVB-S2: the meter's list holds DVB and DSS only");

namespace {

// Known FEC rates that the list has no code for. They are kept apart from unknown text so that the
// user reads a different reason for each.
constexpr std::array<const char*, 4> kRatesTheListCannotHold = {"3/5", "4/5", "8/9", "9/10"};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A problem text quotes at most this much of a table.
constexpr size_t kQuoteBytes = 40;

// The length of the UTF-8 character at text[i], or 0 when the bytes there are none.
size_t utf8Length(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  // The narrowed second byte shuts out overlong forms (after E0 and F0), surrogates (after ED) and
  // code points above U+10FFFF (after F4). Leads C0 and C1 could only start overlong forms and
  // count as no character.
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
  else return 0;
  // The length is checked first, so a character cut off by the end of the text gives 0 and is not
  // read past the end.
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

// The LNB type index of "Universal" and "5.15 C".
int lnbTypeIndex(const char* name) {
  for (int i = 0; i < kLnbTypeCount; ++i)
    if (std::string(kLnbTypeNames[i]) == name) return i;
  // A name missing from kLnbTypeNames falls back to index 0, so the names passed in must match
  // that table's spelling exactly.
  return 0;
}

// A number of the table or of the list's rules, as digits in any language.
Message number(int64_t value) { return Message::verbatim(std::to_string(value)); }

// Why the list cannot hold the transponder, or nothing.
Message refusal(const SourceTransponder& s, int64_t mhz, int64_t ksym) {
  // The reader's own problem comes first, because the fields of such an entry may hold only
  // defaults. After that the first failing check gives the reason.
  if (!s.problem.empty()) return s.problem;
  if (s.dvbS2) return transponderText(kDvbS2Refusal);
  for (const char* rate : kRatesTheListCannotHold)
    if (s.fec == rate)
      return transponderText(QUILL_TRANSLATE_NOOP("TransponderImport",
                                                  "FEC %1: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only"))
          .arg(s.fec);
  // No FEC and AUTO pass here; convertTransponder puts the user's chosen rate in their place.
  bool known = s.fec.empty() || s.fec == "AUTO";
  for (const char* rate : kFecTexts) known = known || s.fec == rate;
  if (!known) return transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "FEC '%1' is no FEC rate")).arg(s.fec);
  // The message shows both the rounded MHz and the table's kHz, so a wrong unit is easy to spot:
  // 10719 written for 10719000 reads as 11 MHz (10719 kHz).
  const auto frequency = [&](const char* format, int64_t bound) {
    return transponderText(format).arg(number(mhz)).arg(number(s.frequencyKHz)).arg(number(bound));
  };
  if (mhz < kLowestFrequencyMHz)
    return frequency(QUILL_TRANSLATE_NOOP("TransponderImport", "frequency %1 MHz (%2 kHz) is below %3 MHz"),
                     kLowestFrequencyMHz);
  if (mhz > kHighestFrequencyMHz)
    return frequency(QUILL_TRANSLATE_NOOP("TransponderImport", "frequency %1 MHz (%2 kHz) is above %3 MHz"),
                     kHighestFrequencyMHz);
  const auto rate = [&](const char* format) {
    return transponderText(format).arg(number(ksym)).arg(number(s.symbolRate));
  };
  if (ksym > kHighestSymbolRate)
    return rate(QUILL_TRANSLATE_NOOP("TransponderImport", "symbol rate %1 ksymbols/s (%2 symbols/s) is above %3"))
        .arg(number(kHighestSymbolRate));
  // Rounding comes before this check: 499 symbols/s becomes 0 and is refused, 500 becomes 1 and
  // passes. A rate left at 0 or below zero ends here too.
  if (ksym < 1)
    return rate(QUILL_TRANSLATE_NOOP("TransponderImport", "symbol rate %1 ksymbols/s (%2 symbols/s) is no rate"));
  if (s.polarisation != 'H' && s.polarisation != 'V' && s.polarisation != 'L' && s.polarisation != 'R')
    return transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "no polarisation"));
  // An absent id passes, since only a given one can be out of the 16-bit range.
  const auto outside = [](const std::optional<int64_t>& id) { return id && (*id < 0 || *id > 65535); };
  if (outside(s.tsid))
    return transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "TSID %1 is outside 0 to 65535")).arg(number(*s.tsid));
  if (outside(s.onid))
    return transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "ONID %1 is outside 0 to 65535")).arg(number(*s.onid));
  return {};
}

}  // namespace

Message namedProblem(std::string name, Message problem) {
  return transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "%1: %2")).arg(std::move(name)).arg(std::move(problem));
}

Message tooManyTranspondersText() {
  return transponderText(
             QUILL_TRANSLATE_NOOP("TransponderImport", "the file holds more than %1 transponders; the rest is not read"))
      .arg(std::to_string(kMaxTransponders));
}

Message tooManyInTablesText() {
  return transponderText(QUILL_TRANSLATE_NOOP("TransponderImport",
                                              "the tables hold more than %1 transponders together; the rest is not read"))
      .arg(std::to_string(kMaxTransponders));
}

std::string cappedName(std::string_view name) {
  if (name.size() <= kMaxSatelliteNameBytes) return std::string(name);
  // Cuts between characters, not inside one, and leaves three bytes for the dots, so the result
  // stays within kMaxSatelliteNameBytes. A byte that is no valid UTF-8 counts as a character of
  // length 1, which keeps the loop moving.
  size_t end = 0;
  for (size_t length; end < name.size(); end += length) {
    length = std::max<size_t>(1, utf8Length(name, end));
    if (end + length > kMaxSatelliteNameBytes - 3) break;
  }
  return std::string(name.substr(0, end)) + "...";
}

std::string quotedText(std::string_view text) {
  std::string q = "'";
  size_t i = 0;
  // The limit is tested where a character starts, so one that begins at byte 39 is still taken
  // whole.
  while (i < text.size() && i < kQuoteBytes) {
    const size_t length = utf8Length(text, i);
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Control characters and broken bytes become '?' one byte at a time, so the quote is valid
    // UTF-8 on a single line.
    if (length == 0 || c < 0x20 || c == 0x7f) {
      q += '?';
      ++i;
    } else {
      q.append(text.substr(i, length));
      i += length;
    }
  }
  return q + (i < text.size() ? "...'" : "'");
}

int64_t thousandthsRounded(int64_t value) {
  // Floor division, so that halves go up on both sides of zero.
  const int64_t shifted = value + 500;
  // C++ division cuts toward zero, so the negative side is rounded down by hand. 10719500 gives
  // 10720; -1500 gives -(1999 / 1000) = -1, and -1501 gives -2.
  return shifted >= 0 ? shifted / 1000 : -((-shifted + 999) / 1000);
}

bool parseWholeNumber(std::string_view text, int64_t& value) {
  size_t i = 0, end = text.size();
  while (i < end && isBlank(text[i])) ++i;
  while (end > i && isBlank(text[end - 1])) --end;
  bool negative = false;
  if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // At most 15 digits, leading zeros included and the sign not counted, so `v` cannot overflow.
  // Empty text and a bare sign are no number.
  if (i == end || end - i > 15) return false;
  int64_t v = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  // Written only on success; on false the caller's value stays as it was.
  value = negative ? -v : v;
  return true;
}

Transponder refusedTransponder(std::string where, std::string satellite, int positionTenths,
                               Message reason) {
  // The other fields keep their defaults, so a caller must look at `refused` before using the
  // cells.
  Transponder t;
  t.where = std::move(where);
  t.satellite = std::move(satellite);
  t.positionTenths = positionTenths;
  t.refused = true;
  t.reason = std::move(reason);
  return t;
}

Transponder convertTransponder(const SourceTransponder& s, const TransponderChoices& choices) {
  const int64_t mhz = thousandthsRounded(s.frequencyKHz);
  const int64_t ksym = thousandthsRounded(s.symbolRate);
  Message why = refusal(s, mhz, ksym);
  int lnb = choices.lnbType;
  // A negative lnbType asks for a choice by band. A type the user picked is taken for any
  // frequency that passed refusal(). The message below spells the band limits out, so it must
  // change together with the band constants.
  if (why.empty() && lnb < 0) {
    if (mhz >= kCBandLow && mhz <= kCBandHigh) lnb = lnbTypeIndex("5.15 C");
    else if (mhz >= kKuBandLow && mhz <= kKuBandHigh) lnb = lnbTypeIndex("Universal");
    else
      why = transponderText(QUILL_TRANSLATE_NOOP("TransponderImport",
                                                 "%1 MHz is in neither C band (3400 to 4200 MHz) nor Ku band "
                                                 "(10700 to 12750 MHz): no LNB type is taken for it unless one "
                                                 "is chosen"))
                .arg(number(mhz));
  }
  if (!why.empty()) return refusedTransponder(s.where, s.satellite, s.positionTenths, why);

  Transponder t;
  t.where = s.where;
  t.satellite = s.satellite;
  t.positionTenths = s.positionTenths;
  // refusal() has already bounded the frequency, so the narrower type loses nothing.
  t.frequencyMHz = static_cast<int>(mhz);
  t.polarisation = s.polarisation;
  std::string fec = s.fec;
  if (fec.empty() || fec == "AUTO") {
    // The note tells the user that the rate was assumed and not read from the table; a rate the
    // table gives leaves no note.
    t.note = transponderText(fec.empty() ? QUILL_TRANSLATE_NOOP("TransponderImport", "no FEC given, taken as %1")
                                         : QUILL_TRANSLATE_NOOP("TransponderImport", "FEC AUTO, taken as %1"))
                 .arg(choices.fec);
    fec = choices.fec;
  }
  EntryCells& c = t.cells;
  const std::string pol(1, s.polarisation);
  // A transponder at 10719 MHz, V, position 130 is named "10719 V 13.0E".
  c[ColName] = std::to_string(mhz) + " " + pol + " " + positionText(s.positionTenths);
  c[ColFreq] = std::to_string(mhz);
  c[ColSR] = std::to_string(ksym);
  c[ColHV] = pol;
  c[ColFEC] = fec;
  // A missing TSID or ONID is written as 0, so in the list it looks the same as a given 0.
  c[ColTSID] = std::to_string(s.tsid.value_or(0));
  c[ColONID] = std::to_string(s.onid.value_or(0));
  // The position is split in two: this cell has no sign, and the E/W cell carries the side. -50
  // gives "5.0" and "W".
  c[ColPos] = positionCell(s.positionTenths);
  c[ColEW] = eastWestCell(s.positionTenths);
  c[ColDiSEqC] = choices.diseqc;
  c[Col22KHz] = choices.tone;
  c[ColLnbType] = std::to_string(lnb);
  c[ColSystem] = choices.system;
  return t;
}

}  // namespace quill
