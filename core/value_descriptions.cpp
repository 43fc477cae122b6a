/*
 * Builds each text from small formatters and keeps no state between calls. SignedText, ValueText
 * and RecentValueText cut their number to its low eight bits first, so -1 is treated as 255.
 * CharacterText sorts a value into undefined, control or printable, and AllFormsText relies on
 * that kind to decide whether a character ends its line.
 */
#include "value_descriptions.h"

#include "byte_operations.h"
#include "number_text.h"

#include <cstdint>

namespace bitconv {

std::string BitWeightText(int bit)
{
    // At least two hexadecimal digits keep the small weights aligned with the large: bit 0 gives
    // "waga 1 (0x01)".
    const std::int32_t weight = std::int32_t{1} << bit;
    return "waga " + IntegerToDecimal(weight) + " (0x" + IntegerToHex(weight, 2) + ")";
}

std::string OtherFormsText(int value)
{
    // Counting from bit 7 always yields eight characters, so both substr calls are in range: 129
    // gives "10000001", split into "1000" and "0001".
    const std::string digits = BinaryDigits(value, 7);
    return "Zaznaczone bity: " + digits.substr(0, 4) + " " + digits.substr(4) + ", ze znakiem: " + SignedText(value);
}

std::string SignedText(int value)
{
    // The mask keeps one byte and the signed cast then reads its top bit as -128: 177 is 0xB1,
    // which becomes 177 - 256 = -79.
    return IntegerToDecimal(static_cast<std::int8_t>(static_cast<std::uint8_t>(value & 0xFF)));
}

namespace {

std::string Utf8(char32_t c)
{
    // Covers code points up to U+FFFF in one to three bytes; the shifts bind tighter than the "|".
    // For U+0105, 0x105 >> 6 is 4 and the low six bits are 5, giving the bytes C4 85.
    std::string text;
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | c >> 6);
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xE0 | c >> 12);
        text += char(0x80 | (c >> 6 & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
    return text;
}

// Characters that show as nothing, or as another: named instead.
std::string_view InvisibleName(char32_t c)
{
    switch (c) {
    case 0xA0: return "NBSP (twarda spacja)";
    case 0xAD: return "SHY (miękki dywiz)";
    default: return {};
    }
}

} // namespace

CharacterOfValue CharacterText(int value, CodePage page)
{
    const std::string pageName(CodePageName(page));
    const std::string where = RecentValueText(value) + " w " + pageName;
    const std::optional<char32_t> c = CharacterOf(page, value);
    if (!c) {
        // Only ASCII gets its range added to the explanation.
        const std::string range = page == CodePage::Ascii ? " (0x00–0x7F)" : "";
        return {CharacterOfValue::Kind::Undefined,
                {},
                "Kopiuj znak (brak w " + pageName + ")",
                RecentValueText(value) + " nie ma znaku w " + pageName + range};
    }
    if (const std::string_view control = ControlName(*c); !control.empty())
        return {CharacterOfValue::Kind::Control,
                {},
                "Znak sterujący " + std::string(control),
                where + " to znak sterujący " + std::string(control) + ", którego nie kopiuje się jako tekstu"};
    if (const std::string_view name = InvisibleName(*c); !name.empty())
        return {CharacterOfValue::Kind::Printable, Utf8(*c), "Kopiuj znak " + std::string(name),
                where + " to " + std::string(name)};
    // The tooltip stays empty, because the item already shows the character itself.
    return {CharacterOfValue::Kind::Printable, Utf8(*c), "Kopiuj znak '" + Utf8(*c) + "'", {}};
}

std::optional<std::string> BcdDigits(int value)
{
    const int high = (value >> 4) & 0xF, low = value & 0xF;
    if (high > 9 || low > 9) return std::nullopt;
    return std::string{char('0' + high), char('0' + low)};
}

std::string NotBcdText(int value)
{
    const std::string digits = IntegerToHex(value & 0xFF, 2);
    // The hexadecimal letters are upper case and follow "9" in ASCII, so this comparison finds
    // every nibble above 9.
    const bool high = digits[0] > '9', low = digits[1] > '9';
    // With one bad nibble, a high that passes means the low is at fault. Call this only where
    // BcdDigits gave nothing: for 0x59 it would blame the 9.
    const std::string which = high && low ? std::string("półbajty ") + digits[0] + " i " + digits[1] + " nie są cyframi"
                                          : std::string("półbajt ") + digits[high ? 0 : 1] + " nie jest cyfrą";
    return "0x" + digits + ": " + which + " 0–9";
}

std::string AllFormsText(int value, CodePage page)
{
    std::string text;
    for (const std::string& form : CopyTexts(value)) text += form + " ";
    text += SignedText(value);
    const CharacterOfValue character = CharacterText(value, page);
    // Each copied form brings its own trailing space, and the quoted character its leading one.
    if (character.kind == CharacterOfValue::Kind::Printable) text += " '" + character.text + "'";
    return text;
}

std::string BitText(int bit, const BitNames& names)
{
    // A null run means the bit has no name, so only its weight is told.
    const NamedBits* run = names.RunOf(bit);
    if (!run) return BitWeightText(bit);
    std::string text = names.NameOfBit(bit) + ", ";
    if (run->field)
        text +=
            "bit pola " + run->name + " (" + IntegerToDecimal(run->high) + ".." + IntegerToDecimal(run->low) + "), ";
    return text + BitWeightText(bit);
}

std::string RunValueText(const NamedBits& run, int value)
{
    return run.name + " = " + IntegerToDecimal(RunValue(run, value));
}

std::string RecentValueText(int value)
{
    const std::int32_t low = value & 0xFF;
    return IntegerToDecimal(low) + " (0x" + IntegerToHex(low, 2) + ")";
}

std::string ValueText(int value)
{
    const std::int32_t low = value & 0xFF;
    return "Wartość " + IntegerToDecimal(low) + ", szesnastkowo " + IntegerToHex(low, 2);
}

std::string TooLongText(int limit)
{
    // Polish counts 1 znak, 2 to 4 znaki (but 12 to 14 znaków), else znaków.
    const int tens = limit % 100, ones = limit % 10;
    // The singular is for exactly 1: 21 gives "znaków", while 22 gives "znaki" and 12 "znaków".
    const char* noun = limit == 1 ? "znak" : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? "znaki" : "znaków";
    return "Za długie: najwyżej " + IntegerToDecimal(limit) + " " + noun;
}

} // namespace bitconv
