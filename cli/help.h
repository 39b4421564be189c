// What quill-list says about itself: the usage lines, one command's help,
// and the problems with a command line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"

namespace quill::cli {

// "  quill-list NAME ARGUMENTS", padded for a summary beside it.
std::string usageLine(const Command& command);

// The usage line, what the command does, and PORT, '-' and exit status notes
// where they apply.
void printCommandHelp(std::FILE* out, const Command& command);

// What PORT can be, '-' as a file, and the exit statuses: the overview's end.
void printCommonNotes(std::FILE* out);

// Sorts `given` into args by the command's usage line; the usage problem
// ("missing FILE", "unknown option '--fast'") or "" when they fit.
std::string parseArguments(const Command& command, const std::vector<std::string>& given, Args& args);

}  // namespace quill::cli
