/*
 * Turns the bytes of a scan table into transponder entries in the order of the text; a faulty
 * entry stays in the result with its problem filled in. readDvbv5Table cuts the bytes into
 * numbered lines and feeds them to a TableReader, which takes one-line legacy entries and
 * [section] blocks of KEY = VALUE lines. A legacy line is complete at once, while a section
 * gathers values until another header, a legacy line or finish() closes it. So finish() has to
 * come last, or the final section is lost. A limit can end the reading early, which the caller
 * learns through cut.
 */
#include "dvbv5_table.h"

#include <array>
#include <map>
#include <utility>
#include <string>

namespace quill {

namespace {

// The keys of a DVB-S or DVB-S2 entry; the list uses the first five.
constexpr std::array<const char*, 12> kKnownKeys = {
    "DELIVERY_SYSTEM", "FREQUENCY", "POLARIZATION", "SYMBOL_RATE", "INNER_FEC", "MODULATION",
    "ROLLOFF",         "STREAM_ID", "INVERSION",    "PLS_CODE",    "PLS_MODE",  "PILOT"};

// The result is a view into the same bytes and lasts no longer than they do; blank input gives an
// empty view.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string quoted(std::string_view s) { return quotedText(s); }

Message sentence(const char* format) { return transponderText(format); }

// The legacy line's words have a context of their own: its "frequency" is a
// word, where satellites.xml's same sentence names an attribute.
Message legacyText(const char* format) { return Message("LegacyScanTable", format); }

// "line 12: " and what is wrong there.
Message atLine(int number, const char* format) { return sentence(format).arg(std::to_string(number)); }

// Case counts, so "frequency" is unknown. Keys the list does not use are still accepted, so a
// table with ROLLOFF or PILOT is not refused for it.
bool known(std::string_view key) {
  for (const char* k : kKnownKeys)
    if (key == k) return true;
  return false;
}

// Runs of spaces and tabs count as one gap, so no word is empty: "S  11778000 V" gives three.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Takes the long word or its letter, in capitals; 0 means neither, and callers turn that into a
// problem.
char polarisationOf(std::string_view word) {
  if (word == "HORIZONTAL" || word == "H") return 'H';
  if (word == "VERTICAL" || word == "V") return 'V';
  if (word == "LEFT" || word == "L") return 'L';
  if (word == "RIGHT" || word == "R") return 'R';
  return 0;
}

// Both forms write "no FEC" as NONE.
std::string fecOf(std::string_view word) { return word == "NONE" ? "" : std::string(word); }

// Between lines it remembers whether a section is open, where it began, its values and its first
// problem. finishSection() turns these into one entry and resets them.
class TableReader {
 public:
  TableReader(const std::string& fileName, const std::string& satellite, int positionTenths, size_t limit)
      : fileName_(fileName), satellite_(satellite), position_(positionTenths), limit_(limit) {}

  // True once the table has given all it may.
  bool full() const { return out_.size() >= limit_; }

  void line(int number, std::string_view text) {
    text = trim(text);
    // Past this point text has at least one character, which text[0], back() and words[0] below
    // rely on. A '#' further along a line is not treated as a comment.
    if (text.empty() || text[0] == '#') return;
    if (text[0] == '[') {
      finishSection();
      open_ = true;
      sectionLine_ = number;
      // A broken header still opens a section, so the keys below it join one faulty entry instead
      // of being reported line by line as strays. The name in the brackets is not kept.
      if (text.back() != ']')
        problem_ = atLine(number, QUILL_TRANSLATE_NOOP("TransponderImport", "line %1: %2 is no section header ([NAME])"))
                       .arg(quoted(text));
      return;
    }
    const std::vector<std::string_view> words = fields(text);
    // Compares the whole first word, so SYMBOL_RATE is not mistaken for a legacy line.
    if (words[0] == "S" || words[0] == "S1" || words[0] == "S2") {
      finishSection();
      legacyLine(number, words);
      return;
    }
    const size_t eq = text.find('=');
    // With no section to carry the problem, every stray line becomes an entry of its own and
    // counts towards the limit.
    if (!open_) {
      out_.push_back(lineProblem(
          number, sentence(eq == std::string_view::npos
                                  ? QUILL_TRANSLATE_NOOP("TransponderImport", "%1 is no transponder")
                                  : QUILL_TRANSLATE_NOOP("TransponderImport", "%1 stands outside a [section]"))
                      .arg(quoted(text))));
      return;
    }
    if (!problem_.empty()) return;  // the first problem of a section is its reason
    if (eq == std::string_view::npos) {
      problem_ = atLine(number, QUILL_TRANSLATE_NOOP("TransponderImport", "line %1: %2 is no KEY = VALUE line"))
                     .arg(quoted(text));
      return;
    }
    // Splits at the first '=', so later ones belong to the value: "A = B = C" has the value "B =
    // C".
    const std::string_view key = trim(text.substr(0, eq)), value = trim(text.substr(eq + 1));
    // A value is stored once the key is known and the value is not empty. emplace keeps the first
    // of two equal keys and reports the second, which becomes the section's problem.
    if (!known(key))
      problem_ = atLine(number, QUILL_TRANSLATE_NOOP("TransponderImport", "line %1: unknown key %2")).arg(quoted(key));
    else if (value.empty())
      problem_ = atLine(number, QUILL_TRANSLATE_NOOP("TransponderImport", "line %1: %2 has no value")).arg(std::string(key));
    else if (!values_.emplace(std::string(key), std::string(value)).second)
      problem_ = atLine(number, QUILL_TRANSLATE_NOOP("TransponderImport", "line %1: %2 is given twice")).arg(std::string(key));
  }

  // Closes a section still open at the end of the input. The entries are moved out, so the reader
  // is done after this.
  std::vector<SourceTransponder> finish() {
    finishSection();
    return std::move(out_);
  }

 private:
  SourceTransponder blank(int number) const {
    SourceTransponder s;
    s.where = fileName_ + ":" + std::to_string(number);
    s.satellite = satellite_;
    s.positionTenths = position_;
    return s;
  }

  SourceTransponder lineProblem(int number, Message why) const {
    SourceTransponder s = blank(number);
    s.problem = std::move(why);
    return s;
  }

  // A number the list needs; sets the problem when it is garbage, told in
  // `problem` ("FREQUENCY %1 is no whole number").
  int64_t number(SourceTransponder& s, Message problem, std::string_view text) {
    // An earlier problem is kept and the caller carries on, so the reason shown is the first one
    // found.
    int64_t value = 0;
    if (!parseWholeNumber(text, value) && s.problem.empty()) s.problem = problem.arg(quoted(text));
    return value;
  }

  void legacyLine(int number, const std::vector<std::string_view>& words) {
    SourceTransponder s = blank(number);
    // S: frequency, polarisation, symbol rate, FEC, then rolloff and
    // modulation at most; S2 may add a stream id.
    const size_t most = words[0] == "S2" ? 8 : 7;
    // The count includes the leading S, S1 or S2, so 5 words are four values; "S 11778000 V
    // 27500000" has 4 and is refused. The messages subtract that word: most of 8 is told as "at
    // most 7".
    if (words.size() < 5)
      s.problem = legacyText(QUILL_TRANSLATE_NOOP("LegacyScanTable",
                                              "a line %1 needs a frequency, a polarisation, a symbol rate and a FEC"))
                      .arg(std::string(words[0]));
    else if (words.size() > most)
      s.problem = legacyText(QUILL_TRANSLATE_NOOP("LegacyScanTable", "a line %1 has %2 values, at most %3"))
                      .arg(std::string(words[0]))
                      .arg(std::to_string(words.size() - 1))
                      .arg(std::to_string(most - 1));
    // "S2 11778000 V 27500000 3/4" gives DVB-S2, 11778000, 'V', 27500000 and "3/4", with no change
    // of unit. Values after the FEC are counted above but not stored.
    if (s.problem.empty()) {
      s.dvbS2 = words[0] == "S2";
      s.frequencyKHz =
          this->number(s, legacyText(QUILL_TRANSLATE_NOOP("LegacyScanTable", "frequency %1 is no whole number")),
                       words[1]);
      s.polarisation = polarisationOf(words[2]);
      if (!s.polarisation && s.problem.empty())
        s.problem = legacyText(QUILL_TRANSLATE_NOOP("LegacyScanTable", "polarisation %1 is none of H, V, L, R"))
                        .arg(quoted(words[2]));
      s.symbolRate =
          this->number(s, legacyText(QUILL_TRANSLATE_NOOP("LegacyScanTable", "symbol rate %1 is no whole number")),
                       words[3]);
      s.fec = fecOf(words[4]);
    }
    out_.push_back(std::move(s));
  }

  // Does nothing without an open section, so callers need not check first. A header with no keys
  // still yields an entry, with the problem "no DELIVERY_SYSTEM".
  void finishSection() {
    if (!open_) return;
    open_ = false;
    SourceTransponder s = blank(sectionLine_);
    s.problem = problem_;
    static constexpr std::array<std::pair<const char*, const char*>, 4> kRequired = {{
        {"DELIVERY_SYSTEM", QUILL_TRANSLATE_NOOP("TransponderImport", "no DELIVERY_SYSTEM")},
        {"FREQUENCY", QUILL_TRANSLATE_NOOP("TransponderImport", "no FREQUENCY")},
        {"POLARIZATION", QUILL_TRANSLATE_NOOP("TransponderImport", "no POLARIZATION")},
        {"SYMBOL_RATE", QUILL_TRANSLATE_NOOP("TransponderImport", "no SYMBOL_RATE")},
    }};
    // The order of kRequired decides which missing key is named when several are.
    for (const auto& [key, missing] : kRequired)
      if (s.problem.empty() && !values_.count(key)) s.problem = sentence(missing);
    // Here the required keys are known to exist, so values_[...] finds them and inserts nothing.
    // Later steps set a problem only where there is none, so a wrong system outranks a bad
    // frequency.
    if (s.problem.empty()) {
      const std::string& system = values_["DELIVERY_SYSTEM"];
      s.dvbS2 = system == "DVBS2";
      if (system != "DVBS" && system != "DVBS2")
        s.problem = sentence(QUILL_TRANSLATE_NOOP("TransponderImport", "DELIVERY_SYSTEM %1 is neither DVBS nor DVBS2"))
                        .arg(quoted(system));
      s.frequencyKHz = number(s, sentence(QUILL_TRANSLATE_NOOP("TransponderImport", "FREQUENCY %1 is no whole number")),
                              values_["FREQUENCY"]);
      s.symbolRate = number(s, sentence(QUILL_TRANSLATE_NOOP("TransponderImport", "SYMBOL_RATE %1 is no whole number")),
                            values_["SYMBOL_RATE"]);
      s.polarisation = polarisationOf(values_["POLARIZATION"]);
      if (!s.polarisation && s.problem.empty())
        s.problem = sentence(QUILL_TRANSLATE_NOOP("TransponderImport",
                                              "POLARIZATION %1 is none of HORIZONTAL, VERTICAL, LEFT, RIGHT"))
                        .arg(quoted(values_["POLARIZATION"]));
      // INNER_FEC is optional: without it fec stays as blank() left it.
      if (values_.count("INNER_FEC")) s.fec = fecOf(values_["INNER_FEC"]);
    }
    out_.push_back(std::move(s));
    // Both must be reset for the next section: an old problem would be blamed on it, and old
    // values would make its keys look given twice.
    problem_ = {};
    values_.clear();
  }

  // This and satellite_ refer to the caller's strings, which must outlive the reader.
  const std::string& fileName_;
  const std::string& satellite_;
  const int position_;
  const size_t limit_;
  std::vector<SourceTransponder> out_;
  bool open_ = false;
  // An entry is built when its section ends, lines after the header, so the header's number is
  // kept for it.
  int sectionLine_ = 0;
  Message problem_;
  std::map<std::string, std::string> values_;
};

}  // namespace

std::vector<SourceTransponder> readDvbv5Table(std::string_view bytes, const std::string& fileName,
                                              const std::string& satellite, int positionTenths, size_t limit,
                                              bool& cut) {
  cut = false;
  TableReader reader(fileName, satellite, positionTenths, limit);
  int number = 0;
  size_t start = 0;
  while (start < bytes.size()) {
    // A line ends in LF, CR LF or a lone CR (old Mac editors).
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    // Blank and comment lines are counted too, so the numbers match those in an editor.
    reader.line(++number, bytes.substr(start, end - start));
    // CR LF is passed in one step; taken as two ends it would double the line numbers. A last line
    // without an end puts start past the size, which stops the loop.
    start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    if (reader.full()) {
      std::vector<SourceTransponder> out = reader.finish();
      // finish() can add one entry beyond the limit. With a limit of 2, a third header closes the
      // second section, which makes the reader full, and finish() closes the third: 3 entries, cut
      // is set and one is dropped. With exactly 2, cut depends on text remaining that is not
      // blank, comments included.
      cut = out.size() > limit ||
            (start < bytes.size() && bytes.find_first_not_of(" \t\r\n", start) != std::string_view::npos);
      if (out.size() > limit) out.resize(limit);
      return out;
    }
  }
  // The reader was not full after the last line, so the one section finish() may close cannot pass
  // the limit, and cut stays false.
  return reader.finish();
}

std::vector<SourceTransponder> readDvbv5Table(std::string_view bytes, const std::string& fileName,
                                              const std::string& satellite, int positionTenths) {
  bool cut = false;
  std::vector<SourceTransponder> out =
      readDvbv5Table(bytes, fileName, satellite, positionTenths, kMaxTransponders, cut);
  // The last entry kept gives up its own problem to tell of the cut. back() needs an entry to
  // exist, so kMaxTransponders must be above zero.
  if (cut) out.back().problem = tooManyTranspondersText();
  return out;
}

}  // namespace quill
