/*
 * Checks the operations on one byte, the texts a value is copied as, and the reading of pasted
 * text back into a value. The operations are tested twice: against a short table worked out by
 * hand, and on all 256 values against ByDigits, which moves characters about instead of shifting
 * bits, so that a slip in the arithmetic is unlikely to be repeated in it. Pasted text is tested
 * by tables of accepted and refused input, first as numbers, then as a single character whose
 * value depends on the code page.
 */
#include "byte_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <string>

using namespace bitconv;

namespace {

// The same operations computed another way: on the eight binary digits as text.
int ByDigits(ByteOperation operation, int value)
{
    // The text's index runs against the bit number: d[0] is bit 7 and d[7] is bit 0. Shifting left
    // therefore drops the first character and appends a "0".
    std::string d = std::bitset<8>(static_cast<unsigned>(value)).to_string(); // bit 7 first
    switch (operation) {
    case ByteOperation::Invert:
        for (char& c : d) c = c == '0' ? '1' : '0';
        break;
    case ByteOperation::ShiftLeft: d = d.substr(1) + "0"; break;
    case ByteOperation::ShiftRight: d = "0" + d.substr(0, 7); break;
    // The right side is built in full before d is assigned, so d[0] is still the old bit 7. 0xB1,
    // 10110001, becomes 01100011, 0x63.
    case ByteOperation::RotateLeft: d = d.substr(1) + d[0]; break;
    case ByteOperation::RotateRight: d = d[7] + d.substr(0, 7); break;
    case ByteOperation::SwapNibbles: d = d.substr(4) + d.substr(0, 4); break;
    case ByteOperation::ReverseBits: std::reverse(d.begin(), d.end()); break;
    }
    // Each case leaves exactly eight digits, so the result stays within 0 to 255.
    return static_cast<int>(std::bitset<8>(d).to_ulong());
}

} // namespace

TEST(ByteOperation, OnAFewValues)
{
    using O = ByteOperation;
    // 0xB1 reads differently when shifted, rotated, swapped or reversed, so mixed-up operations
    // show. 0x80 tells a shift from a rotation: to the left, the shift loses the bit and gives
    // 0x00, the rotation brings it round to 0x01.
    const struct {
        O operation;
        int value, result;
    } cases[] = {
        // clang-format off
        {O::Invert, 0x00, 0xFF},      {O::Invert, 0xB1, 0x4E},      {O::Invert, 0xFF, 0x00},
        {O::ShiftLeft, 0x01, 0x02},   {O::ShiftLeft, 0x80, 0x00},   {O::ShiftLeft, 0xB1, 0x62},
        {O::ShiftRight, 0x01, 0x00},  {O::ShiftRight, 0x80, 0x40},  {O::ShiftRight, 0xFF, 0x7F},
        {O::RotateLeft, 0x80, 0x01},  {O::RotateLeft, 0xB1, 0x63},  {O::RotateLeft, 0x00, 0x00},
        {O::RotateRight, 0x01, 0x80}, {O::RotateRight, 0xB1, 0xD8}, {O::RotateRight, 0xFF, 0xFF},
        {O::SwapNibbles, 0xB1, 0x1B}, {O::SwapNibbles, 0x5A, 0xA5}, {O::SwapNibbles, 0x01, 0x10},
        {O::ReverseBits, 0x01, 0x80}, {O::ReverseBits, 0xB1, 0x8D}, {O::ReverseBits, 0x5A, 0x5A},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(Apply(c.operation, c.value), c.result) << OperationName(c.operation) << " on " << c.value;
}

TEST(ByteOperation, AgreesWithTheDigitsOnEveryValue)
{
    // ASSERT stops the test at the first mismatch, where EXPECT could print hundreds of lines for
    // one broken operation.
    for (const ByteOperation operation : kByteOperations)
        for (int value = 0; value < 256; ++value)
            ASSERT_EQ(Apply(operation, value), ByDigits(operation, value))
                << OperationName(operation) << " on " << value;
}

TEST(ByteOperation, NamesInMenuOrder)
{
    std::string names;
    // The bar after each name makes the one comparison cover the order, the number and the
    // spelling of the names.
    for (const ByteOperation operation : kByteOperations) names += std::string(OperationName(operation)) + "|";
    EXPECT_EQ(names, "Odwróć bity|Przesuń w lewo|Przesuń w prawo|Obróć w lewo|Obróć w prawo|Zamień półbajty|"
                     "Odwróć kolejność bitów|");
}

TEST(CopyTexts, DecimalHexAndBinary)
{
    // Hexadecimal is padded to two digits and binary to eight, while decimal has no padding, as 0
    // shows.
    EXPECT_EQ(CopyTexts(177), (std::array<std::string, 3>{"177", "0xB1", "0b10110001"}));
    EXPECT_EQ(CopyTexts(0), (std::array<std::string, 3>{"0", "0x00", "0b00000000"}));
    EXPECT_EQ(CopyTexts(255), (std::array<std::string, 3>{"255", "0xFF", "0b11111111"}));
}

TEST(ReadPasted, NumbersAcceptedAndRefused)
{
    // -1 can mark a refusal because accepted values lie within 0 to 255. The limit is on the
    // value, not the number of digits: 0x00FF passes, 0x100 does not. A trailing h wins over a 0b
    // prefix, so 0B1h is hexadecimal B1, 177. Single separators may group digits in hexadecimal
    // and binary but not in decimal, so 1_000 is refused. One line end after the text is allowed,
    // two are not.
    const struct {
        const char* text;
        int value; // -1: refused
    } cases[] = {
        // clang-format off
        {"200", 200}, {"0", 0}, {"007", 7}, {"255", 255}, {"0x3C", 60}, {"0X3c", 60}, {"$3c", 60}, {"$FF", 255},
        {"0b101", 5}, {"0B101", 5}, {"0b11111111", 255}, {"0B0", 0}, {"  42  ", 42}, {"\t42", 42}, {"42\n", 42}, {"42\r\n", 42},
        {" 0x10 \n", 16}, {"0x00FF", 255},
        // As the decimal field reads them: a sign, and "x" for hexadecimal.
        {"+5", 5}, {"+255", 255}, {"-0", 0}, {"+$FF", 255}, {"-0x0", 0}, {"x1F", 31}, {"X1f", 31}, {" +7 \n", 7},
        {"", -1}, {"  ", -1}, {"\n", -1}, {"256", -1}, {"-1", -1}, {"+256", -1}, {"0x", -1}, {"$", -1},
        {"0b", -1}, {"0x100", -1}, {"0b100000000", -1}, {"0b102", -1}, {"12a", -1}, {"1 2", -1},
        {"42\n\n", -1}, {"4\n2", -1}, {"1.0", -1}, {"99999999999", -1}, {"0xG", -1},
        {"+", -1}, {"+-1", -1}, {"--0", -1}, {"+ 1", -1}, {"$+1", -1}, {"x", -1}, {"-$10", -1},
        // What people copy from code and datasheets: digits in groups, a
        // trailing h, C's \x, Verilog's sized numbers.
        {"0b1011_0001", 177}, {"0b1011 0001", 177}, {"0b1_0_1", 5}, {"0xB_1", 177}, {"0xB 1", 177}, {"$B_1", 177},
        {"B1h", 177}, {"b1h", 177}, {"0B1h", 177}, {"0B1H", 177}, {"FFh", 255}, {"B_1h", 177}, {"0h", 0},
        {"\\xB1", 177}, {"\\xb1", 177}, {"\\x0", 0}, {"\\XFF", 255},
        {"8'hB1", 177}, {"8'HB1", 177}, {"8'b10110001", 177}, {"8'b1011_0001", 177}, {"8'd177", 177},
        {"'hB1", 177}, {"4'hF", 15}, {"16'h00FF", 255}, {"1'b1", 1}, {" 8'hff\n", 255},
        {"0b1011__0001", -1}, {"0b1011  0001", -1}, {"0b_1011", -1}, {"0b1011_", -1}, {"0x B1", -1},
        {"1_000", -1}, {"17 7", -1}, {"B1 h", -1}, {"100h", -1}, {"Gh", -1},
        {"\\x", -1}, {"\\x100", -1}, {"\\xG", -1}, {"+\\x1", -1},
        {"8'h1FF", -1}, {"4'h1F", -1}, {"8'hB 1", -1}, {"8'x1", -1}, {"0'h1", -1}, {"8'h", -1}, {"8'", -1},
        // A width is the bits the digits may fill, and no more: 4 bits hold
        // 15, not 16; 8 bits 255; a decimal too.
        {"4'h10", -1}, {"4'b1111", 15}, {"4'b10000", -1}, {"3'd7", 7}, {"3'd8", -1}, {"8'hFF", 255},
        {"7'h7F", 127}, {"7'h80", -1}, {"8'd255", 255}, {"8'd256", -1}, {"1'b10", -1},
        {"8'hzz", -1}, {"-8'h1", -1}, {"99'h1", -1}, {"0'h0", -1},
        // Widths of two digits, up to 32 bits.
        {"9'hFF", 255}, {"10'hFF", 255}, {"31'hFF", 255}, {"32'hFF", 255}, {"33'hFF", -1},
        // clang-format on
    };
    for (const auto& c : cases) {
        const auto read = ReadPasted(c.text, CodePage::Ascii);
        // A refusal is an empty optional, not -1; value_or only supplies something to print when a
        // text was wrongly accepted.
        if (c.value < 0)
            EXPECT_FALSE(read.has_value()) << "'" << c.text << "' read as " << read.value_or(-1);
        else
            EXPECT_EQ(read, c.value) << "'" << c.text << "'";
    }
}

TEST(ReadPasted, OneCharacterInThePage)
{
    using P = CodePage;
    // The same letter gives a different byte in each page: "ą" is 0xB9, 0xB1 or 0xA5, and is
    // refused where the page lacks it. Only the outer pair of quotes is taken off, so ''' is the
    // apostrophe, 39. Unquoted A is refused, since it could be a hexadecimal digit, while g and h
    // are taken as characters. Malformed UTF-8 is refused too: a sequence cut short, a stray
    // continuation byte, or the overlong C0 80.
    const struct {
        const char* text;
        P page;
        int value; // -1: refused
    } cases[] = {
        // clang-format off
        {"ą", P::Windows1250, 0xB9}, {"'ą'", P::Windows1250, 0xB9}, {"\"ą\"", P::Windows1250, 0xB9},
        {"ą", P::Iso8859_2, 0xB1}, {"ą", P::Cp852, 0xA5}, {" 'ą' \n", P::Cp852, 0xA5},
        {"ą", P::Ascii, -1}, {"ą", P::Iso8859_1, -1}, {"€", P::Windows1250, 0x80},
        {"é", P::Iso8859_1, 0xE9}, {"é", P::Cp437, 0x82}, {"░", P::Cp437, 0xB0},
        {"z", P::Ascii, 122}, {"'z'", P::Ascii, 122}, {"@", P::Ascii, 64},
        {"'''", P::Ascii, 39}, {"'\"'", P::Ascii, 34}, {"' '", P::Ascii, 32},
        // Alone, what could be read as a number is a character only when quoted.
        {"'5'", P::Ascii, 53}, {"'A'", P::Ascii, 65}, {"'b'", P::Ascii, 98},
        {"'x'", P::Ascii, 120}, {"'$'", P::Ascii, 36}, {"'-'", P::Ascii, 45},
        {"'h'", P::Ascii, 104}, {"'d'", P::Ascii, 100}, {"h", P::Ascii, 104}, {"g", P::Ascii, 103},
        {"A", P::Ascii, -1}, {"a", P::Ascii, -1}, {"f", P::Ascii, -1}, {"b", P::Ascii, -1}, {"F", P::Ascii, -1}, {"X", P::Ascii, -1}, {"-", P::Ascii, -1},
        // One character, no more, no less, and the quotes a pair.
        {"ab", P::Ascii, -1}, {"'ab'", P::Ascii, -1}, {"''", P::Ascii, -1},
        {"'a\"", P::Ascii, -1}, {"'z", P::Ascii, -1}, {"ą\n\n", P::Windows1250, -1},
        {"\xC4", P::Windows1250, -1}, {"\xC4\x85\x85", P::Windows1250, -1}, {"\xC0\x80", P::Ascii, -1},
        {"\xF0\x9F\x98\x80", P::Windows1250, -1}, // an emoji no page has
        {"\x01", P::Ascii, 1}, {"\xC2\x80", P::Iso8859_1, 0x80}, // controls are characters too
        {"\x80", P::Ascii, -1}, {"\x80", P::Iso8859_1, -1}, {"\xBF", P::Iso8859_1, -1}, // a byte alone is no UTF-8
        // clang-format on
    };
    for (const auto& c : cases) {
        const auto read = ReadPasted(c.text, c.page);
        if (c.value < 0)
            EXPECT_FALSE(read.has_value())
                << "'" << c.text << "' in " << CodePageName(c.page) << " read as " << read.value_or(-1);
        else
            EXPECT_EQ(read, c.value) << "'" << c.text << "' in " << CodePageName(c.page);
    }
    // Kept out of the table because a const char* ends at the first NUL and would arrive as empty
    // text, which is refused. The explicit length of 1 passes the character itself.
    EXPECT_EQ(ReadPasted(std::string_view("\0", 1), P::Ascii), 0); // NUL
}
