/*
 * Pins down how text becomes a signed 32-bit integer and how such an integer becomes decimal,
 * hexadecimal or binary text. The reading tests are tables of TextCase passed to ExpectConversion,
 * which demands either an exact value or an EConvertError. The writing tests cover padding and odd
 * digit counts, and a last test sends values out through the writers and back through the reader.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

using namespace bitconv;
using namespace std::string_literals;

namespace {

// One text and its expected reading. An empty optional stands for failure, so all 32-bit values,
// negative ones included, stay usable as results.
struct TextCase {
    std::string text;
    std::optional<std::int32_t> value; // empty: the text must fail
};

// The trace adds the text to any failure message, which is needed because the tables run in a loop
// and the failing line alone doesn't tell the row.
void ExpectConversion(const TextCase& c)
{
    SCOPED_TRACE("text \"" + c.text + "\"");
    if (c.value) {
        EXPECT_EQ(TextToInteger(c.text), *c.value);
    } else {
        EXPECT_THROW(TextToInteger(c.text), EConvertError);
    }
}

constexpr std::nullopt_t kFails = std::nullopt;

} // namespace

TEST(TextToInteger, DecimalForm)
{
    // Blanks are skipped only in front of the sign or digits; a trailing blank, a tab or a blank
    // after the sign fails. A leading zero doesn't mean octal: "017" is 17.
    const TextCase cases[] = {
        {"255", 255},    {"0", 0},        {"-0", 0},       {"007", 7},      {"017", 17},      {"-1", -1},
        {"+5", 5},       {"  7", 7},      {"7 ", kFails},  {"", kFails},    {"   ", kFails},  {"-", kFails},
        {"+", kFails},   {"- 5", kFails}, {"--5", kFails}, {"+-5", kFails}, {" - 5", kFails}, {"\t7", kFails},
        {"abc", kFails}, {"12a", kFails}, {"1.0", kFails}, {"1 2", kFails}, {"1e3", kFails},
    };
    for (const auto& c : cases) ExpectConversion(c);
}

TEST(TextToInteger, DecimalRangeLimits)
{
    // The negative side reaches one further than the positive: 2147483648 is valid only with a
    // minus sign. Overflow must be an error, never a wrapped value.
    const TextCase cases[] = {
        {"2147483647", 2147483647},
        {"2147483648", kFails},
        {"2147483649", kFails},
        {"-2147483648", INT32_MIN},
        {"-2147483649", kFails},
        {"+2147483647", 2147483647},
        {"00000000002147483647", 2147483647}, // leading zeros do not count
        {"21474836470", kFails},              // 214748364 is still allowed before the last digit
        {"99999999999", kFails},
        {"-21474836480", kFails},
    };
    for (const auto& c : cases) ExpectConversion(c);
}

TEST(TextToInteger, HexadecimalForm)
{
    // The sign comes before the prefix, so "-$10" is -16 and "$-1" fails. The 0x prefix takes
    // exactly one zero, hence "00x1" fails, and a prefix without digits is no number.
    const TextCase cases[] = {
        {"$ff", 255},    {"$FF", 255},    {"$fF", 255},     {"x1F", 31},     {"X1f", 31},      {"0x1", 1},
        {"0X1", 1},      {"0x5", 5},      {" $10", 16},     {"-$10", -16},   {"+$10", 16},     {"-x10", -16},
        {"-0x10", -16},  {"$0", 0},       {"-$0", 0},       {"X", kFails},   {"x", kFails},    {"$", kFails},
        {"0x", kFails},  {"-$", kFails},  {"00x1", kFails}, {"$FG", kFails}, {"$-1", kFails},  {"$ 1", kFails},
        {"$1 ", kFails}, {"$+1", kFails}, {"0x$1", kFails}, {"$$1", kFails}, {"- $1", kFails},
    };
    for (const auto& c : cases) ExpectConversion(c);
}

TEST(TextToInteger, HexadecimalIsA32BitPattern)
{
    // Hexadecimal digits fill 32 bits, which are then read as signed: $FFFFFFFF is -1, and with a
    // minus in front it becomes 1. The limit is on significant digits, not on length, so leading
    // zeros are free while a 33rd bit fails.
    const TextCase cases[] = {
        {"$7FFFFFFF", INT32_MAX},  {"$80000000", INT32_MIN}, {"$FFFFFFFF", -1}, {"-$FFFFFFFF", 1},
        {"-$80000000", INT32_MIN}, // negation wraps
        {"$100000000", kFails},    {"$FFFFFFFF0", kFails},   {"$000000001", 1}, {"$0000000000FFFFFFFF", -1},
    };
    for (const auto& c : cases) ExpectConversion(c);
}

TEST(TextToInteger, OnlyAsciiHasMeaning)
{
    // The s suffix keeps the zero bytes in the string; a plain literal would be cut at the first
    // one. The literals are split because an escape would otherwise swallow the digit behind it,
    // as "\02" is a single character.
    const TextCase cases[] = {
        {"1\0"s
         "2",
         kFails},
        {"\0"s, kFails},
        {"12\0"s, kFails},
        {"$1\0"s, kFails},
        {"\xA0"
         "1",
         kFails},                 // no-break space is not a blank
        {"1\xB9", kFails},        // a non-ASCII byte after a digit
        {"\xEF\xBC\x91", kFails}, // a full-width digit in UTF-8
        {"\xD9\xA1", kFails},     // an Arabic-Indic digit in UTF-8
    };
    for (const auto& c : cases) ExpectConversion(c);
}

// The reader sees only the text it is given, never the bytes after it.
TEST(TextToInteger, ReadsNoFurtherThanTheGivenText)
{
    // The views point into one longer buffer without a terminator at their end, so a reader that
    // looked one character too far would find a plausible continuation and give a different
    // result.
    const std::string_view buffer = "0x5 7$FF -1";
    EXPECT_EQ(TextToInteger(buffer.substr(0, 1)), 0);                // "0", not "0x5"
    EXPECT_THROW(TextToInteger(buffer.substr(0, 2)), EConvertError); // "0x" has no digit
    EXPECT_EQ(TextToInteger(buffer.substr(4, 1)), 7);                // "7", not "7$FF"
    EXPECT_THROW(TextToInteger(buffer.substr(5, 1)), EConvertError); // "$" has no digit
    EXPECT_EQ(TextToInteger(buffer.substr(5, 2)), 15);               // "$F"
    EXPECT_THROW(TextToInteger(buffer.substr(8, 2)), EConvertError); // " -" is a sign alone
}

TEST(TextToInteger, FailureNamesTheText)
{
    try {
        TextToInteger("12a");
        FAIL() << "no failure";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
}

TEST(IntegerToDecimal, SignedDigitsWithoutPadding)
{
    // INT32_MIN is the delicate row, since its magnitude has no positive 32-bit counterpart and
    // can't be got by plain negation.
    const std::pair<std::int32_t, std::string> cases[] = {
        {0, "0"}, {7, "7"}, {255, "255"}, {-16, "-16"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(IntegerToDecimal(value), text) << value;
}

TEST(IntegerToHex, PatternPaddedToDigitCount)
{
    // The digit count is a minimum: 4096 at two digits stays "1000", and -1 shows its full 32-bit
    // pattern. Counts below one or above 32 add no padding, so 255 gives "FF" for both -1 and 33.
    struct Case {
        std::int32_t value, digits;
        std::string text;
    };
    const Case cases[] = {
        {0, 2, "00"},
        {10, 2, "0A"},
        {255, 2, "FF"},
        {4096, 2, "1000"},
        {-1, 2, "FFFFFFFF"},
        {255, 40, "FF"},
        {255, 33, "FF"},
        {255, -1, "FF"},
        {0, 0, "0"},
        {0, -5, "0"},
        {1, 8, "00000001"},
        {INT32_MIN, 2, "80000000"},
        {255, 32, "000000000000000000000000000000FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntegerToHex(c.value, c.digits), c.text) << c.value << ", " << c.digits;
}

TEST(BinaryDigits, BitsFromHighDownToZero)
{
    // The text has high + 1 digits, and a negative high gives an empty text. Bits above high are
    // dropped, so 256 at high 7 is all zeros.
    struct Case {
        std::int32_t value, high;
        std::string text;
    };
    const Case cases[] = {
        {0, 7, "00000000"},
        {5, 7, "00000101"},
        {128, 7, "10000000"},
        {255, 7, "11111111"},
        {256, 7, "00000000"},
        {511, 7, "11111111"},
        {-1, 7, "11111111"},
        {5, -1, ""},
        {5, INT32_MIN, ""},
        {5, 0, "1"},
        {4, 2, "100"},
        {INT32_MIN, 31, "1" + std::string(31, '0')},
        // Index 32 tests bit 0 again, 33 bit 1: the index is taken modulo 32.
        {1, 33, "01" + std::string(31, '0') + "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(BinaryDigits(c.value, c.high), c.text) << c.value << ", " << c.high;
}

TEST(Conversions, EveryValueRoundTrips)
{
    // Decimal and "$"-prefixed hexadecimal texts read back to the value, over
    // a spread of values that crosses every digit-count boundary.
    for (std::int64_t v = INT32_MIN; v <= INT32_MAX; v += 65537 * 7 + 1) {
        // The loop counts in 64 bits because the last step passes INT32_MAX, which would overflow
        // a 32-bit counter. Each value taken here is in range, so the narrowing loses nothing.
        const auto value = static_cast<std::int32_t>(v);
        ASSERT_EQ(TextToInteger(IntegerToDecimal(value)), value);
        ASSERT_EQ(TextToInteger("$" + IntegerToHex(value, 8)), value);
    }
}
