/*
 * Builds the man page by copying a template line by line and replacing its mark lines with roff
 * text made from the command table. manPage drives this: synopsisOf supplies the text for the
 * synopsis mark and headingOf the heading for a command mark, both reading the usage string
 * through usageItems. Entries are compared with the table as they are met, so a template that
 * differs from it gives a problem text and an empty page.
 */
#include "man_page.h"

#include <sstream>

namespace quill::cli {

namespace {

// Both marks are roff comments, so a mark left in a page would print nothing.
constexpr std::string_view kSynopsisMark = ".\\\" @synopsis";
// The space at the end belongs to the mark, so the command's name starts right behind it.
constexpr std::string_view kCommandMark = ".\\\" @command ";
// A heading longer than this names its options as "[options]"; the entry's
// text and the synopsis tell them.
constexpr std::size_t kHeadingChars = 50;

// One word of a usage line, or an option with its value.
struct UsageItem {
  enum Kind { Operand, OptionalOperand, Option, ValuedOption } kind;
  std::string name;
  std::string value;  // of a ValuedOption: "POS", "No|1-4"
};

std::vector<UsageItem> usageItems(const char* arguments) {
  std::istringstream in(arguments);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  std::vector<UsageItem> items;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // front() and back() are allowed because >> never yields an empty word.
    const bool opens = w.front() == '[', closes = w.back() == ']';
    const std::string inner = w.substr(opens ? 1 : 0, w.size() - (opens ? 1 : 0) - (closes ? 1 : 0));
    const bool option = inner.size() > 1 && inner[0] == '-';
    if (opens && !closes && i + 1 < words.size()) {  // "[--satellite POS]"
      const std::string& v = words[++i];
      // The last character of the second word is the closing bracket: "No|1-4]" is kept as
      // "No|1-4".
      items.push_back({UsageItem::ValuedOption, inner, v.substr(0, v.size() - 1)});
    } else if (opens) {
      items.push_back({option ? UsageItem::Option : UsageItem::OptionalOperand, inner, {}});
    } else {
      items.push_back({UsageItem::Operand, inner, {}});
    }
  }
  return items;
}

// Text as roff prints it: minus signs, not hyphens, and no escapes.
std::string roff(std::string_view text) {
  // Meant for raw names and values only; on finished roff it would turn the backslash of "\fI"
  // into "\e" and break the font change.
  std::string out;
  for (char c : text) {
    if (c == '-') out += "\\-";
    else if (c == '\\') out += "\\e";
    else out += c;
  }
  return out;
}

// "No|1-4" as alternatives in italics: the parts, then what follows in roman.
std::string alternatives(const std::string& value, const char* between, const char* italic,
                         const char* roman) {
  // Serves two styles. With font escapes and nothing between, "No|1-4" becomes
  // "\fINo\fR|\fI1\-4\fR". With blanks between and no escapes it becomes "No | 1\-4", separate
  // arguments for a macro that switches fonts by itself.
  std::string out;
  std::size_t from = 0;
  for (std::size_t bar; (bar = value.find('|', from)) != std::string::npos; from = bar + 1)
    out += italic + roff(value.substr(from, bar - from)) + roman + between + "|" + between;
  return out + italic + roff(value.substr(from)) + roman;
}

// For upload this gives ".B quill\-list upload", ".RB [ \-\-force ]", ".I PORT FILE" and ".br",
// one below the other.
std::string synopsisOf(const Command& command) {
  std::string out = ".B quill\\-list " + roff(command.name) + "\n";
  std::string operands;
  // Neighbouring operands share one .I line; each was added with a blank in front, which also
  // parts the first from the macro.
  const auto flush = [&] {
    if (!operands.empty()) out += ".I" + operands + "\n";
    operands.clear();
  };
  for (const UsageItem& item : usageItems(command.arguments)) {
    if (item.kind == UsageItem::Operand) {
      operands += " " + roff(item.name);
      continue;
    }
    // Operands gathered so far must come out before the option, or the synopsis would lose the
    // order of the usage line.
    flush();
    if (item.kind == UsageItem::OptionalOperand) out += ".RI [ " + roff(item.name) + " ]\n";
    if (item.kind == UsageItem::Option) out += ".RB [ " + roff(item.name) + " ]\n";
    // .IR alternates italic and roman, so values are italic while the bars and the closing bracket
    // are roman.
    if (item.kind == UsageItem::ValuedOption)
      out += ".RB [ " + roff(item.name) + "\n.IR " + alternatives(item.value, " ", "", "") + " ]\n";
  }
  flush();
  return out + ".br\n";
}

std::string headingOf(const Command& command) {
  // Counts the plain usage text, not the escapes: transponders has 12 + 1 + 24 = 37 and is shown
  // in full, while add-transponders goes past 50 and is shortened.
  const std::size_t chars = std::string_view(command.name).size() + 1 +
                            std::string_view(command.arguments).size();
  const bool brief = chars > kHeadingChars;
  std::string out = std::string("\\fB") + roff(command.name) + "\\fR";
  bool optionsNamed = false;
  for (const UsageItem& item : usageItems(command.arguments)) {
    const bool option = item.kind == UsageItem::Option || item.kind == UsageItem::ValuedOption;
    if (option && brief) {
      // The first option leaves the "[options]" and later ones add nothing, while operands are
      // still named in their places.
      if (!optionsNamed) out += " [\\fIoptions\\fR]";
      optionsNamed = true;
      continue;
    }
    out += " ";
    switch (item.kind) {
      case UsageItem::Operand: out += "\\fI" + roff(item.name) + "\\fR"; break;
      case UsageItem::OptionalOperand: out += "[\\fI" + roff(item.name) + "\\fR]"; break;
      case UsageItem::Option: out += "[\\fB" + roff(item.name) + "\\fR]"; break;
      case UsageItem::ValuedOption:
        out += "[\\fB" + roff(item.name) + "\\fR " + alternatives(item.value, "", "\\fI", "\\fR") +
               "]";
        break;
    }
  }
  // .TP takes the single line after it as the heading, which is why fonts are switched by escapes
  // inside the line instead of by macros.
  return ".TP\n" + out + "\n";
}

}  // namespace

std::string manPage(std::string_view pageTemplate, const std::vector<const Command*>& commands,
                    std::string& problem) {
  std::string page;
  // Counts the entries met and is thereby also the index of the command whose entry must come
  // next.
  std::size_t entries = 0;
  bool synopsis = false;
  for (std::size_t at = 0; at < pageTemplate.size();) {
    std::size_t end = pageTemplate.find('\n', at);
    end = end == std::string_view::npos ? pageTemplate.size() : end + 1;
    const std::string_view line = pageTemplate.substr(at, end - at);
    // The line end is cut off for comparing only, so marks also match with CR LF; copied lines
    // keep theirs. For a blank line npos + 1 wraps to 0 and the text is empty.
    const std::string_view text = line.substr(0, line.find_last_not_of("\r\n") + 1);
    at = end;
    if (text == kSynopsisMark) {
      for (const Command* c : commands) page += synopsisOf(*c);
      synopsis = true;
    } else if (text.substr(0, kCommandMark.size()) == kCommandMark) {
      const std::string name(text.substr(kCommandMark.size()));
      // The count is tested first, so commands[entries] is never read past the end.
      if (entries == commands.size() || name != commands[entries]->name) {
        problem = "the entry for '" + name + "' stands where " +
                  (entries == commands.size() ? std::string("no command is left")
                                              : "the one for '" + std::string(commands[entries]->name) +
                                                    "' belongs");
        return {};
      }
      page += headingOf(*commands[entries++]);
    } else {
      page += line;
    }
  }
  // Wrong or surplus entries have returned already; what is left to find is a missing mark or a
  // template that ended too early.
  if (!synopsis) problem = "no synopsis mark";
  else if (entries < commands.size())
    problem = "no entry for '" + std::string(commands[entries]->name) + "'";
  return problem.empty() ? page : std::string();
}

}  // namespace quill::cli
