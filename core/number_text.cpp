/*
 * Converts between text and 32-bit integers in decimal and hexadecimal, and writes binary digits,
 * all without regard to the locale. TextToInteger strips spaces and a sign, picks the base by the
 * prefix and hands the digits to a reader that works unsigned; the sign is applied last. Text that
 * doesn't read as a number, or doesn't fit, ends in an EConvertError. The writers take negative
 * values as their two's complement pattern, except in decimal.
 */
#include "number_text.h"

#include <charconv>
#include <limits>

namespace bitconv {
namespace {

// The readers pass the whole original text along for this message, not just the digits left to
// read.
[[noreturn]] void Fail(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 32);
    message.append("'").append(text).append("' is not a valid integer value");
    throw EConvertError(message);
}

// Looks at the prefix alone: "0x" with nothing after it passes here and fails in ReadHex.
bool IsHexPrefix(std::string_view rest)
{
    if (rest.empty()) return false;
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') return true;
    return rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X');
}

// Digits after the prefix; at least one, and the whole rest of the text.
std::uint32_t ReadHex(std::string_view digits, std::string_view text)
{
    if (digits.empty()) Fail(text);
    std::uint32_t number = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        // The check before each digit keeps the number within 32 bits.
        if (digit < 0 || number > 0x0FFFFFFFu) Fail(text);
        number = number * 16 + static_cast<std::uint32_t>(digit);
    }
    return number;
}

// Magnitude of a decimal text; at most 2147483649 after the last digit.
std::uint32_t ReadDecimal(std::string_view digits, std::string_view text)
{
    if (digits.empty()) Fail(text);
    std::uint32_t number = 0;
    for (char c : digits) {
        // The check before each digit keeps the product within 32 bits; the exact limit depends on
        // the sign, so TextToInteger tests it.
        if (c < '0' || c > '9' || number > 214748364u) Fail(text);
        number = number * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return number;
}

} // namespace

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::int32_t TextToInteger(std::string_view text)
{
    // Spaces are skipped only in front; one after the sign or at the end is refused as a digit.
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    if (IsHexPrefix(rest)) {
        rest.remove_prefix(rest.front() == '0' ? 2 : 1);
        std::uint32_t pattern = ReadHex(rest, text);
        // Hexadecimal is a bit pattern, not a magnitude: "$FFFFFFFF" is -1, and "-$1" is -1 as
        // well.
        if (negative) pattern = 0u - pattern; // wraps in 32 bits
        return static_cast<std::int32_t>(pattern);
    }

    const std::uint32_t magnitude = ReadDecimal(rest, text);
    // The negative side reaches one further, so "-2147483648" is read and "2147483648" fails.
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    if (magnitude > limit) Fail(text);
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

std::string IntegerToDecimal(std::int32_t value)
{
    // The longest value, "-2147483648", has 11 characters, so to_chars can't run out of room. It
    // writes no ending zero, hence the end pointer.
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string IntegerToHex(std::int32_t value, std::int32_t digits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // A width out of range means no padding. The width never cuts digits: 0x123 with 2 stays
    // "123".
    if (digits < 0 || digits > 32) digits = 0;

    std::string hex;
    auto pattern = static_cast<std::uint32_t>(value);
    // The loop runs at least once, so 0 gives "0".
    do {
        hex.insert(hex.begin(), kDigits[pattern % 16]);
        pattern /= 16;
    } while (pattern != 0);
    if (hex.size() < static_cast<std::size_t>(digits))
        hex.insert(0, static_cast<std::size_t>(digits) - hex.size(), '0');
    return hex;
}

std::string BinaryDigits(std::int32_t value, std::int32_t high)
{
    std::string digits;
    if (high < 0) return digits;
    digits.reserve(static_cast<std::size_t>(high) + 1);
    const auto pattern = static_cast<std::uint32_t>(value);
    // A shift by 32 or more is undefined, so above bit 31 the pattern repeats: with high 32, the
    // first digit is bit 0 again.
    for (std::int32_t bit = high; bit >= 0; --bit) digits.push_back((pattern >> (bit % 32)) & 1u ? '1' : '0');
    return digits;
}

} // namespace bitconv
