// The code tables that the list file and the grid share.
// Index = the code written in the file, value = the cell text.
#pragma once

#include <array>

namespace quill {

extern const std::array<const char*, 8> kPolarisationTexts;  // "V" ... "L21"
extern const std::array<const char*, 6> kFecTexts;           // "1/2" ... "7/8"
extern const std::array<const char*, 3> kToneTexts;          // "Off", "On", "LNB"

}  // namespace quill
