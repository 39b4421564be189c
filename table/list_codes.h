// The code tables that the list file, the grid and the entry dialog share.
// Index = the code written in the file, value = the cell text.
#pragma once

#include <array>

namespace quill {

extern const std::array<const char*, 8> kPolarisationTexts;  // "V" ... "L21"
extern const std::array<const char*, 6> kFecTexts;           // "1/2" ... "7/8"
extern const std::array<const char*, 3> kToneTexts;          // "Off", "On", "LNB"
// DiSEqC input: "No" for none, then the inputs the dialog offers. The file
// can hold inputs 5 to 7 as well; the reader writes those as bare numbers.
extern const std::array<const char*, 5> kDiseqcTexts;  // "No", "1" ... "4"
extern const std::array<const char*, 2> kSystemTexts;  // "DVB", "DSS"
extern const std::array<const char*, 2> kEastWestTexts;  // "E", "W"

}  // namespace quill
