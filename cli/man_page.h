// The quill-list man page made from its template and the command table, so
// that its synopsis and the headings of its command entries are the usage
// lines `help` prints, and no command goes without its entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands.h"

namespace quill::cli {

// In the template the line `.\" @synopsis` becomes a synopsis line per
// command, and each line `.\" @command NAME` the heading of NAME's entry,
// whose text follows by hand. The entries must be the commands, each once,
// in the table's order; otherwise `problem` says what differs and the page
// is empty.
std::string manPage(std::string_view pageTemplate, const std::vector<const Command*>& commands,
                    std::string& problem);

}  // namespace quill::cli
