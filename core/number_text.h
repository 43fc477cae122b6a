// Conversions between 32-bit integers and their text forms.
//
// Texts are byte strings; only ASCII characters carry meaning. Every other
// byte, an embedded NUL included, is an invalid character wherever a digit
// is expected.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bitconv {

// The value of a hexadecimal digit in either case ("7" 7, "b" and "B" 11),
// or -1 for any other character. Every reader of digits here uses it.
int HexDigitValue(char c);

// Raised by TextToInteger for a text that is not an integer.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a signed 32-bit integer: optional leading blanks (code 32 only), one
// optional sign, then decimal digits or a hexadecimal number after "$", "x",
// "X", "0x" or "0X". A hexadecimal text is a 32-bit pattern ("$FFFFFFFF" is
// -1). Throws EConvertError("'<text>' is not a valid integer value").
std::int32_t TextToInteger(std::string_view text);

// Signed decimal digits, no padding: -16 gives "-16".
std::string IntegerToDecimal(std::int32_t value);

// The 32-bit pattern in upper-case hexadecimal, left-padded with "0" to at
// least `digits` characters; a count outside 0..32 means no padding.
std::string IntegerToHex(std::int32_t value, std::int32_t digits);

// "1" or "0" for each bit from `high` down to 0, most significant first; the
// bit index is taken modulo 32. Empty for `high` below 0.
std::string BinaryDigits(std::int32_t value, std::int32_t high);

} // namespace bitconv
