// One transponder of a public table, as its source gives it and as the
// channel list would hold it, with the reason when the list cannot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "entry_review.h"
#include "message.h"

namespace quill {

// The context of every text the transponder readers and the import build,
// in the translation template.
inline constexpr const char* kTransponderImportTexts = "TransponderImport";

// One of those texts: `format` is marked QUILL_TRANSLATE_NOOP("TransponderImport", ...).
inline Message transponderText(const char* format) { return Message(kTransponderImportTexts, format); }

// "NAME: what is wrong with it", for a file or a satellite.
Message namedProblem(std::string name, Message problem);

// What the user chose for a batch of transponders.
struct TransponderChoices {
  std::string fec = "3/4";  // for a transponder whose FEC is AUTO or not given
  int lnbType = -1;         // index into kLnbTypeNames; -1: by band (Universal or "5.15 C")
  std::string diseqc = "No";
  std::string tone = "LNB";
  std::string system = "DVB";
};

// The values as a table gives them, in its units.
struct SourceTransponder {
  std::string where;      // "Astra-19.2E:12": file and line of the transponder
  std::string satellite;  // "Astra-1KR", or the name of an XML <sat>
  int positionTenths = 0;
  // Set by the reader for what it could not read: the transponder is
  // refused with it, whatever else it holds.
  Message problem;
  bool dvbS2 = false;
  int64_t frequencyKHz = 0;
  int64_t symbolRate = 0;  // symbols/s
  char polarisation = 0;   // 'H', 'V', 'L', 'R'
  std::string fec;         // "1/2" ... "9/10", "AUTO", or "" when not given
  std::optional<int64_t> tsid;
  std::optional<int64_t> onid;
};

// A candidate entry of the list.
struct Transponder {
  std::string where;
  std::string satellite;
  int positionTenths = 0;
  bool refused = false;
  Message reason;  // why it is refused
  Message note;    // what was taken on the user's word: "FEC AUTO, taken as 3/4"
  EntryCells cells;    // the entry as the list holds it (grid column order); empty when refused
  int frequencyMHz = 0;
  char polarisation = 0;
};

// The text a DVB-S2 transponder is refused with.
extern const char* const kDvbS2Refusal;

// The lowest frequency the list holds (MHz) and the highest symbol rate (ksymbols/s).
constexpr int64_t kLowestFrequencyMHz = 800;
constexpr int64_t kHighestSymbolRate = 30000;
// Above any satellite band; keeps the name within its 16 characters.
constexpr int64_t kHighestFrequencyMHz = 99999;
// The bands an LNB type is taken for without the user's choice (MHz).
constexpr int64_t kCBandLow = 3400, kCBandHigh = 4200;
constexpr int64_t kKuBandLow = 10700, kKuBandHigh = 12750;

// No table comes near this many transponders (the largest installed one
// holds about 550, a full satellites.xml some thousands); a file with more
// is read that far, so that no input can take the machine's memory.
constexpr size_t kMaxTransponders = 50000;
// "the file holds more than 50000 transponders; the rest is not read"
Message tooManyTranspondersText();
// The same bound holds for all the tables read at once, so that links or
// copies of one big table cannot multiply it.
Message tooManyInTablesText();

// A satellite's name is a label: longer ones are cut to this many bytes
// (at a character's end, with "..."), so that a name copied into each of its
// transponders cannot cost the file's size each time.
constexpr size_t kMaxSatelliteNameBytes = 80;
std::string cappedName(std::string_view name);

// A piece of a table quoted in a problem: '...', at most 40 bytes, with
// control bytes and bytes that are no UTF-8 shown as '?'.
std::string quotedText(std::string_view text);

// kHz to MHz, symbols/s to ksymbols/s: the nearest integer, halves up.
int64_t thousandthsRounded(int64_t value);

// Applies the list's rules to one transponder.
Transponder convertTransponder(const SourceTransponder& source, const TransponderChoices& choices);

// A refused candidate for something of a table that is no transponder.
Transponder refusedTransponder(std::string where, std::string satellite, int positionTenths,
                               Message reason);

// Reads a whole decimal number, optionally signed, with blanks around it;
// nothing else may stand in the text. False for garbage or more than 15 digits.
bool parseWholeNumber(std::string_view text, int64_t& value);

}  // namespace quill
