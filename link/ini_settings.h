// Setting one key of an INI-style settings file the way Windows profile
// functions do: sections and keys match without regard to case, every other
// line (comments, blank lines, other sections and keys) stays byte for byte.
#pragma once

#include <string>

#include "message.h"

namespace quill {

// The text with `key` of `section` set to `value`. The first matching key of
// the first matching section is replaced; a missing key is added after the
// section's last non-blank line, a missing section at the end of the text.
// New lines take the text's own line end (CR LF when the text has none yet).
std::string setIniValue(const std::string& text, const std::string& section,
                        const std::string& key, const std::string& value);

// Reads the first value of `key` in `section`, or nothing. For the stand-in
// programmer of the tests and for checks; values are trimmed.
bool getIniValue(const std::string& text, const std::string& section,
                 const std::string& key, std::string* value);

// Updates the file at `path` (created when missing), replacing it only once
// the new contents are completely on disk. false with a reason on failure;
// the old file then stays as it was.
bool writeIniValue(const std::string& path, const std::string& section,
                   const std::string& key, const std::string& value, Message* error);

}  // namespace quill
