// Numbers read from the start of a text, the way every cell and field is read:
// optional blanks, an optional sign, then digits up to the first other character.
// No number reads as 0. Results never depend on the process locale.
#pragma once

#include <cstdint>
#include <string_view>

namespace quill {

// Saturates at the limits of int32_t instead of overflowing.
int32_t leadingInt(std::string_view text);

// The low 32 bits of the exact number, however many digits it has; a negative
// number gives its two's complement. For fields that keep only some low bits.
uint32_t leadingIntLowBits(std::string_view text);

// Like leadingInt, plus an optional decimal point, fraction and exponent.
// Held in single precision; out-of-range values become +-infinity.
float leadingFloat(std::string_view text);

// A Pos cell in whole tenths, digits after the first decimal dropped toward
// zero; saturates at the int32_t limits, no number gives 0.
int32_t positionTenths(std::string_view posCell);

}  // namespace quill
