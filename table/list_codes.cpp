/*
 * Defines the shared code tables as constant arrays. A text's place in its array is its number in
 * the file, so reordering one would change how stored lists read.
 */
#include "list_codes.h"

namespace quill {

const std::array<const char*, 8> kPolarisationTexts = {"V",   "H",   "R",   "L",
                                                       "V21", "H21", "R21", "L21"};
const std::array<const char*, 6> kFecTexts = {"1/2", "2/3", "3/4", "5/6", "6/7", "7/8"};
const std::array<const char*, 3> kToneTexts = {"Off", "On", "LNB"};
const std::array<const char*, 5> kDiseqcTexts = {"No", "1", "2", "3", "4"};
const std::array<const char*, 2> kSystemTexts = {"DVB", "DSS"};
const std::array<const char*, 2> kEastWestTexts = {"E", "W"};

}  // namespace quill
