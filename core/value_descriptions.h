// The texts that explain a bit and a value to eyes and to screen readers
// (tooltips and accessible descriptions). Polish, like every text of the
// window.
#pragma once

#include <string>

namespace bitconv {

// What bit `bit` (0 to 7) is worth: "waga 128 (0x80)" for bit 7. The bit's
// name says its number.
std::string BitWeightText(int bit);

// The ticked bits, the value's other forms (only its low eight bits count):
// the binary digits in two groups of four and the signed (two's complement)
// value, "Zaznaczone bity: 1000 0001, ze znakiem: -127". It says it tells of
// the bits: a field's own text may be typed and not yet converted.
std::string OtherFormsText(int value);

// The value as a screen reader says it after an action: "Wartość 200,
// szesnastkowo C8" (only its low eight bits count).
std::string ValueText(int value);

// Why a paste was refused: "Za długie: najwyżej 3 znaki" for a field of
// `limit` characters.
std::string TooLongText(int limit);

} // namespace bitconv
