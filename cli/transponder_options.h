// What the transponder commands share: their options and the reading of SOURCE.
#pragma once

#include <optional>
#include <string>

#include "commands.h"
#include "transponder.h"
#include "transponder_source.h"

namespace quill::cli {

// The choices and --satellite from the options; "" or the usage problem.
std::string transponderOptions(const Args& args, TransponderChoices& choices, std::optional<int>& satellite);

// Reads SOURCE: a position (the installed scan tables), '-' or a file.
// kExitOk, or kExitFile once it has said why nothing could be read. Files
// among several that could not be read are told on standard error.
int readSource(const std::string& source, std::optional<int> satellite, const TransponderChoices& choices,
               TransponderSet& set);

}  // namespace quill::cli
