// The texts that explain a bit and a value to eyes and to screen readers
// (tooltips and accessible descriptions). Polish, like every text of the
// window.
#pragma once

#include "bit_names.h"
#include "code_pages.h"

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

// The value's character in a character table, as the byte menu shows it
// (only its low eight bits count).
struct CharacterOfValue {
    enum class Kind {
        Printable, // a character to copy
        Control,   // a control code, named
        Undefined, // the table has none for the value
    } kind;
    std::string text;  // Printable: the character, in UTF-8
    std::string item;  // the menu item: "Kopiuj znak 'ą'", "Znak sterujący ESC", "Kopiuj znak (brak w ASCII)"
    std::string about; // the item's tooltip, where the item alone does not say it all; else empty
};
CharacterOfValue CharacterText(int value, CodePage page);

// The value as two BCD digits, "59" for 0x59; nothing where a nibble is
// above 9.
std::optional<std::string> BcdDigits(int value);
// Why a value is no BCD: "0xB1: półbajt B nie jest cyfrą 0–9".
std::string NotBcdText(int value);

// Every form of the value on one line, as "Kopiuj wszystko" copies it:
// "177 0xB1 0b10110001 -79", and the value's character in `page` where it
// has one to copy: "185 0xB9 0b10111001 -71 'ą'".
std::string AllFormsText(int value, CodePage page);

// What bit `bit` is, with its name where it has one: "EN, waga 128 (0x80)",
// a field's bit "MODE2, bit pola MODE (6..4), waga 64 (0x40)"; without a
// name as BitWeightText.
std::string BitText(int bit, const BitNames& names);
// A named run's value in the byte menu: "EN = 1", "MODE = 5".
std::string RunValueText(const NamedBits& run, int value);

// A value as the byte menu lists it among recent ones: "177 (0xB1)".
std::string RecentValueText(int value);

// Why a paste was refused: "Za długie: najwyżej 3 znaki" for a field of
// `limit` characters.
std::string TooLongText(int limit);

} // namespace bitconv
