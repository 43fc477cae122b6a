// The texts that explain a bit and a value to eyes and to screen readers
// (tooltips and accessible descriptions). Polish, like every text of the
// window.
#pragma once

#include <optional>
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

// The value as a signed (two's complement) 8-bit number, -128 to 127: "-79"
// for 177 (only its low eight bits count).
std::string SignedText(int value);

// The value's character where it is printable ASCII, 0x20 to 0x7E ("A" for
// 65, " " for 32); nothing for any other value.
std::optional<char> PrintableCharacter(int value);

// Why a value has no character to copy: "200 (0xC8) nie jest drukowalnym
// znakiem ASCII (0x20–0x7E)".
std::string NoCharacterText(int value);

// A value as the byte menu lists it among recent ones: "177 (0xB1)".
std::string RecentValueText(int value);

// Why a paste was refused: "Za długie: najwyżej 3 znaki" for a field of
// `limit` characters.
std::string TooLongText(int limit);

} // namespace bitconv
