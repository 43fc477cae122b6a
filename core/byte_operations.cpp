#include "byte_operations.h"

#include "number_text.h"

namespace bitconv {

std::string_view OperationName(ByteOperation operation)
{
    switch (operation) {
    case ByteOperation::Invert: return "Odwróć bity";
    case ByteOperation::ShiftLeft: return "Przesuń w lewo";
    case ByteOperation::ShiftRight: return "Przesuń w prawo";
    case ByteOperation::RotateLeft: return "Obróć w lewo";
    case ByteOperation::RotateRight: return "Obróć w prawo";
    case ByteOperation::SwapNibbles: return "Zamień półbajty";
    case ByteOperation::ReverseBits: return "Odwróć kolejność bitów";
    }
    return {};
}

int Apply(ByteOperation operation, int value)
{
    const unsigned v = static_cast<unsigned>(value) & 0xFFu;
    unsigned result = v;
    switch (operation) {
    case ByteOperation::Invert: result = ~v; break;
    case ByteOperation::ShiftLeft: result = v << 1; break;
    case ByteOperation::ShiftRight: result = v >> 1; break;
    case ByteOperation::RotateLeft: result = (v << 1) | (v >> 7); break;
    case ByteOperation::RotateRight: result = (v >> 1) | (v << 7); break;
    case ByteOperation::SwapNibbles: result = (v << 4) | (v >> 4); break;
    case ByteOperation::ReverseBits:
        result = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (v & (1u << bit)) result |= 1u << (7 - bit);
        break;
    }
    return static_cast<int>(result & 0xFFu);
}

std::array<std::string, 3> CopyTexts(int value)
{
    const int v = value & 0xFF;
    return {IntegerToDecimal(v), "0x" + IntegerToHex(v, 2), "0b" + BinaryDigits(v, 7)};
}

namespace {

// The value of `digits` in `base`, 0 to 255; with `separated`, a "_" or a
// single space may stand between two digits. Nothing for anything else.
std::optional<int> DigitsValue(std::string_view digits, int base, bool separated)
{
    if (digits.empty()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        if (separated && (c == '_' || c == ' ')) {
            const bool between = i > 0 && i + 1 < digits.size() && HexDigitValue(digits[i - 1]) >= 0 &&
                                 HexDigitValue(digits[i + 1]) >= 0;
            if (!between) return std::nullopt;
            continue;
        }
        const int digit = HexDigitValue(c);
        if (digit < 0 || digit >= base) return std::nullopt;
        value = value * base + digit;
        if (value > 255) return std::nullopt;
    }
    return value;
}

// Verilog's "8'hB1": an optional width in decimal, "'", the base's letter,
// the digits, a "_" allowed between two of them; the value within the width.
std::optional<int> VerilogValue(std::string_view text)
{
    const std::size_t tick = text.find('\'');
    if (tick == std::string_view::npos || tick + 2 > text.size()) return std::nullopt;
    int width = 0;
    for (const char c : text.substr(0, tick)) {
        if (c < '0' || c > '9') return std::nullopt;
        width = width * 10 + (c - '0');
        if (width > 32) return std::nullopt;
    }
    if (tick > 0 && width == 0) return std::nullopt;
    int base = 0;
    switch (text[tick + 1]) {
    case 'h':
    case 'H': base = 16; break;
    case 'b':
    case 'B': base = 2; break;
    case 'd':
    case 'D': base = 10; break;
    default: return std::nullopt;
    }
    const std::string_view digits = text.substr(tick + 2);
    if (digits.find(' ') != std::string_view::npos) return std::nullopt;
    const std::optional<int> value = DigitsValue(digits, base, /*separated=*/true);
    if (!value || (tick > 0 && width < 31 && *value >= (1 << width))) return std::nullopt;
    return value;
}

// A number in one of the forms above, or nothing.
std::optional<int> NumberValue(std::string_view text)
{
    if (text.starts_with("\\x") || text.starts_with("\\X")) return DigitsValue(text.substr(2), 16, true);
    if (text.find('\'') != std::string_view::npos) return VerilogValue(text);
    // A sign as the decimal field takes it, nothing between it and the number.
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A trailing "h" before "0b": "0B1h" is hexadecimal, as assemblers write it.
    std::optional<int> value;
    if (text.starts_with("0x") || text.starts_with("0X"))
        value = DigitsValue(text.substr(2), 16, true);
    else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        value = DigitsValue(text.substr(1), 16, true);
    else if (text.ends_with('h') || text.ends_with('H'))
        value = DigitsValue(text.substr(0, text.size() - 1), 16, true);
    else if (text.starts_with("0b") || text.starts_with("0B"))
        value = DigitsValue(text.substr(2), 2, true);
    else
        value = DigitsValue(text, 10, false);
    if (value && negative && *value != 0) return std::nullopt; // below 0
    return value;
}

// The one code point of a UTF-8 text, or nothing.
std::optional<char32_t> OneCharacter(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || text.size() != length) return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt; // not UTF-8
    return c;
}

// Alone, a character that could also be read as a number or a part of one.
bool LooksNumeric(char32_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == 'x' || c == 'X' ||
           c == '$' || c == '+' || c == '-';
}

} // namespace

std::optional<int> ReadPasted(std::string_view text, CodePage page)
{
    // One line break at the end, then blanks on both sides.
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r'))
        text.remove_suffix(1);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;

    if (const std::optional<int> value = NumberValue(text)) return value;
    // A character: quoted, or alone where it cannot be a number.
    std::optional<char32_t> character;
    const bool quoted =
        text.size() >= 3 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front();
    if (quoted)
        character = OneCharacter(text.substr(1, text.size() - 2));
    else if ((character = OneCharacter(text)) && LooksNumeric(*character))
        character.reset();
    if (!character) return std::nullopt;
    return ByteOf(page, *character);
}

} // namespace bitconv
