/*
 * Turns the usage strings of the command table into help text and into the rules for a command
 * line. parseArguments reads Command::arguments word by word to learn which operands and options
 * exist, so the string a user sees is also the grammar that is applied. printCommandHelp searches
 * the same string for IN, FILE and PORT to choose its closing notes. usageError is where a problem
 * text ends up: it goes to standard error with the usage line, and the status is kExitUsage.
 */
#include "help.h"

#include <map>
#include <sstream>

namespace quill::cli {

namespace {

constexpr const char* kPortText =
    "PORT is COM1 to COM8 (com1 works too), which opens the device named by the\n"
    "environment variable QUILL_COMn, or else /dev/ttyS0 to /dev/ttyS7; or a\n"
    "device path such as /dev/ttyUSB0. It must be a serial (terminal) device.\n";
constexpr const char* kStreamText =
    "IN or FILE '-' reads standard input, OUT '-' writes to standard output.\n"
    "Files are read up to 64 MiB.\n";
constexpr const char* kExitText =
    "Exit status: 0 done; 1 the list has findings, or the operation on the meter\n"
    "failed; 2 a file could not be read or written; 64 wrong arguments.\n";
// For a command that reads no list (flash): no findings to be had.
constexpr const char* kMeterExitText =
    "Exit status: 0 done; 1 the operation on the meter failed; 2 a file could not\n"
    "be read or written; 64 wrong arguments.\n";

std::vector<std::string> words(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A lone '-' is too short to be an option, so it stays an operand and can stand for a standard
// stream.
bool isOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

// Compares whole words, bare or in brackets, so a longer word that merely contains IN does not
// count.
bool mentions(const Command& command, const char* word) {
  for (const std::string& w : words(command.arguments))
    if (w == word || w == std::string("[") + word + "]") return true;
  return false;
}

}  // namespace

std::string usageLine(const Command& command) {
  std::string line = std::string("  quill-list ") + command.name;
  if (*command.arguments) line += std::string(" ") + command.arguments;
  return line;
}

void printCommonNotes(std::FILE* out) {
  std::fprintf(out, "\n%s\n%s\n%s", kStreamText, kPortText, kExitText);
}

void printCommandHelp(std::FILE* out, const Command& command) {
  std::fprintf(out, "usage:\n%s\n\n%s", usageLine(command).c_str(), command.details);
  const bool files = mentions(command, "IN") || mentions(command, "FILE");
  if (files) std::fprintf(out, "\n%s", kStreamText);
  if (mentions(command, "PORT")) std::fprintf(out, "\n%s", kPortText);
  // flash names PORT but neither IN nor FILE, so it gets the text without findings. A command with
  // none of the three, such as ports, gets no status note here.
  if (files || mentions(command, "PORT")) std::fprintf(out, "\n%s", files ? kExitText : kMeterExitText);
}

std::string parseArguments(const Command& command, const std::vector<std::string>& given, Args& args) {
  std::vector<std::string> required, optional;
  std::set<std::string> known;
  std::map<std::string, std::string> valued;  // "--satellite" -> "POS"
  const std::vector<std::string> usage = words(command.arguments);
  for (size_t i = 0; i < usage.size(); ++i) {
    const std::string& w = usage[i];
    // "[--satellite POS]": an option with a value, two words of the usage line.
    if (w.size() > 3 && w[0] == '[' && isOption(w.substr(1)) && w.back() != ']' && i + 1 < usage.size()) {
      // The value's word still carries the closing bracket: "POS]" is stored as "POS", which the
      // "needs a value" message shows.
      valued[w.substr(1)] = usage[i + 1].substr(0, usage[i + 1].size() - 1);
      ++i;
      continue;
    }
    const bool bracketed = w.size() > 2 && w.front() == '[' && w.back() == ']';
    const std::string inner = bracketed ? w.substr(1, w.size() - 2) : w;
    if (isOption(inner)) known.insert(inner);
    else (bracketed ? optional : required).push_back(inner);
  }
  bool optionsEnded = false;
  for (size_t i = 0; i < given.size(); ++i) {
    const std::string& a = given[i];
    // Only options with a value accept the '=' form: "--satellite=19.2E" splits here, while
    // "--force=1" is later looked up whole and is unknown.
    const size_t eq = a.find('=');
    const std::string name = eq == std::string::npos ? a : a.substr(0, eq);
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && isOption(a) && valued.count(name)) {
      // Only a valued option may not be repeated; a plain one given twice just enters the set
      // again.
      if (args.values.count(name)) return "option '" + name + "' given twice";
      if (eq == std::string::npos && i + 1 >= given.size())
        return "option '" + name + "' needs a value (" + valued[name] + ")";
      // The next word is taken as the value whatever it looks like, even when it begins with '-';
      // ++i keeps it from being read again as an operand.
      args.values[name] = eq == std::string::npos ? given[++i] : a.substr(eq + 1);
      args.options.insert(name);
    } else if (!optionsEnded && isOption(a)) {
      if (!known.count(a)) return "unknown option '" + a + "'";
      args.options.insert(a);
    } else {
      args.operands.push_back(a);
    }
  }
  // The count of operands is also the index of the first one lacking: upload needs PORT and FILE,
  // so one operand gives "missing FILE".
  if (args.operands.size() < required.size()) return "missing " + required[args.operands.size()];
  if (args.operands.size() > required.size() + optional.size())
    return "unexpected argument '" + args.operands[required.size() + optional.size()] + "'";
  return "";
}

int usageError(const std::string& command, const std::string& problem) {
  std::fprintf(stderr, "quill-list: %s: %s\n", command.c_str(), problem.c_str());
  // The name may be no command, as with "--trace" from run(); then the problem stands without a
  // usage line.
  if (const Command* c = findCommand(command))
    std::fprintf(stderr, "usage:\n%s\n'quill-list help %s' tells more.\n", usageLine(*c).c_str(), c->name);
  return kExitUsage;
}

}  // namespace quill::cli
