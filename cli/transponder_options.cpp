/*
 * Turns the transponder options into choices and reads the list they apply to. transponderOptions
 * checks each option that was given and stops at the first bad one, leaving the values of earlier
 * options already stored. readSource then takes those choices and picks one of three readers by
 * the form of the source, and reports problems the same way for all three.
 */
#include "transponder_options.h"

#include <cstdio>
#include <cctype>

#include "channel_table.h"
#include "list_codes.h"
#include "orbital_position.h"

namespace quill::cli {

namespace {

bool sameWord(const std::string& a, const std::string& b) {
  // Equal lengths are needed first, since the loop indexes both strings by the size of one.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Returns the table's own entry, not the user's text, so "lnb" is stored in the spelling of the
// list; null when nothing matches.
template <size_t N>
const char* pick(const std::string& given, const std::array<const char*, N>& texts) {
  for (const char* t : texts)
    if (sameWord(given, t)) return t;
  return nullptr;
}

}  // namespace

std::string transponderOptions(const Args& args, TransponderChoices& choices, std::optional<int>& satellite) {
  if (const std::string* pos = args.value("--satellite")) {
    satellite = parsePosition(*pos);
    if (!satellite) return "--satellite " + *pos + ": no orbital position (such as 19.2E or 5.0W)";
  }
  if (const std::string* fec = args.value("--fec")) {
    const char* rate = pick(*fec, kFecTexts);
    if (!rate) return "--fec " + *fec + ": the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8";
    choices.fec = rate;
  }
  if (const std::string* lnb = args.value("--lnb")) {
    // An index has to be written as to_string writes it: "7" matches, "07" does not.
    for (int i = 0; i < kLnbTypeCount; ++i)
      if (sameWord(*lnb, kLnbTypeNames[i]) || *lnb == std::to_string(i)) choices.lnbType = i;
    // Nothing in the loop marks a miss, so this test relies on lnbType being negative on entry.
    if (choices.lnbType < 0)
      return "--lnb " + *lnb + ": no LNB type (a name such as Universal or \"5.15 C\", or 0 to 19)";
  }
  if (const std::string* diseqc = args.value("--diseqc")) {
    const char* input = pick(*diseqc, kDiseqcTexts);
    if (!input) return "--diseqc " + *diseqc + ": No or 1 to 4";
    choices.diseqc = input;
  }
  if (const std::string* tone = args.value("--tone")) {
    const char* setting = pick(*tone, kToneTexts);
    if (!setting) return "--tone " + *tone + ": LNB, Off or On";
    choices.tone = setting;
  }
  return "";
}

int readSource(const std::string& source, std::optional<int> satellite, const TransponderChoices& choices,
               TransponderSet& set) {
  if (isPositionSource(source)) {
    // The dereference relies on isPositionSource accepting only text that parsePosition can read.
    // The satellite option is not used here, as the source itself names the position.
    set = readInstalledPosition(*parsePosition(source), scanTablesFolder(), choices);
  } else if (source == kStandardStream) {
    std::string bytes;
    if (!readInput(source, bytes)) return kExitFile;
    set = readTransponderBytes(bytes, "standard input", satellite, choices);
  } else {
    set = readTransponderFile(source, satellite, choices);
  }
  // Problems are told even when the set as a whole is usable; only set.ok() decides the exit
  // status.
  for (const Message& p : set.problems) std::fprintf(stderr, "quill-list: %s\n", p.english().c_str());
  if (set.ok()) return kExitOk;
  std::fprintf(stderr, "quill-list: %s\n", set.error.english().c_str());
  return kExitFile;
}

}  // namespace quill::cli
