// The texts that explain a bit and a value to eyes and to screen readers
// (tooltips and accessible descriptions). Polish, like every text of the
// window.
#pragma once

#include <string>

namespace bitconv {

// What bit `bit` (0 to 7) is worth: "Bit 7: waga 128 (0x80)".
std::string BitWeightText(int bit);

// The other forms of an 8-bit value (only its low eight bits count): the
// binary digits in two groups of four and the signed (two's complement)
// value, "Dwójkowo: 1000 0001, ze znakiem: -127".
std::string OtherFormsText(int value);

} // namespace bitconv
