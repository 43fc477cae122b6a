/*
 * Pins the exact Polish wording that describes a byte: bit weights, binary and signed forms,
 * characters in a code page, BCD digits and named bits. The tests share no state. Most pair an
 * input with its full text, so a changed letter, space or dash fails here. Where a rule covers a
 * whole range, a loop over the 256 values or the 8 bits checks it beside the hand-picked rows.
 */
#include "value_descriptions.h"

#include <gtest/gtest.h>

#include <string>

using namespace bitconv;

TEST(BitWeightText, EveryBit)
{
    // The index is the bit number, so the order matters: entry 5 is the weight 1 << 5 = 32, or
    // 0x20.
    const std::string expected[] = {"waga 1 (0x01)",  "waga 2 (0x02)",  "waga 4 (0x04)",  "waga 8 (0x08)",
                                    "waga 16 (0x10)", "waga 32 (0x20)", "waga 64 (0x40)", "waga 128 (0x80)"};
    for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(BitWeightText(bit), expected[bit]);
}

TEST(OtherFormsText, BinaryInGroupsOfFourAndTheSignedValue)
{
    // The rows sit around the sign change: 127 reads the same either way, 128 becomes 128 - 256 =
    // -128, and 255 becomes -1.
    const struct {
        int value;
        std::string text;
    } cases[] = {
        {0, "Zaznaczone bity: 0000 0000, ze znakiem: 0"},      {1, "Zaznaczone bity: 0000 0001, ze znakiem: 1"},
        {5, "Zaznaczone bity: 0000 0101, ze znakiem: 5"},      {127, "Zaznaczone bity: 0111 1111, ze znakiem: 127"},
        {128, "Zaznaczone bity: 1000 0000, ze znakiem: -128"}, {129, "Zaznaczone bity: 1000 0001, ze znakiem: -127"},
        {255, "Zaznaczone bity: 1111 1111, ze znakiem: -1"},
    };
    for (const auto& c : cases) EXPECT_EQ(OtherFormsText(c.value), c.text) << c.value;
}

TEST(ValueText, DecimalAndTwoHexDigits)
{
    EXPECT_EQ(ValueText(0), "Wartość 0, szesnastkowo 00");
    // The decimal is not padded, but the hexadecimal keeps two upper-case digits, so 10 gives 0A.
    EXPECT_EQ(ValueText(10), "Wartość 10, szesnastkowo 0A");
    EXPECT_EQ(ValueText(200), "Wartość 200, szesnastkowo C8");
    EXPECT_EQ(ValueText(255), "Wartość 255, szesnastkowo FF");
}

TEST(TooLongText, CountsInPolish)
{
    // The noun follows the Polish plural rule. 1 takes "znak"; a last digit of 2 to 4 takes
    // "znaki", unless the last two digits are 12 to 14; the other rows take "znaków". So 22 and
    // 102 give "znaki", while 12, 14 and 112 give "znaków": testing the last digit alone would get
    // these wrong.
    const struct {
        int limit;
        std::string text;
    } cases[] = {
        {1, "Za długie: najwyżej 1 znak"},       {2, "Za długie: najwyżej 2 znaki"},
        {3, "Za długie: najwyżej 3 znaki"},      {4, "Za długie: najwyżej 4 znaki"},
        {5, "Za długie: najwyżej 5 znaków"},     {12, "Za długie: najwyżej 12 znaków"},
        {22, "Za długie: najwyżej 22 znaki"},    {25, "Za długie: najwyżej 25 znaków"},
        {14, "Za długie: najwyżej 14 znaków"},   {24, "Za długie: najwyżej 24 znaki"},
        {112, "Za długie: najwyżej 112 znaków"}, {102, "Za długie: najwyżej 102 znaki"},
    };
    for (const auto& c : cases) EXPECT_EQ(TooLongText(c.limit), c.text) << c.limit;
}

TEST(SignedText, TwosComplementOfTheLowEightBits)
{
    // Bit 7 weighs -128, so 177 gives 177 - 256 = -79. 256 has no bits left in its low eight and
    // gives 0.
    const struct {
        int value;
        std::string text;
    } cases[] = {{0, "0"}, {31, "31"}, {127, "127"}, {128, "-128"}, {177, "-79"}, {255, "-1"}, {256, "0"}};
    for (const auto& c : cases) EXPECT_EQ(SignedText(c.value), c.text) << c.value;
    EXPECT_EQ(RecentValueText(177), "177 (0xB1)");
    EXPECT_EQ(RecentValueText(5), "5 (0x05)");
}

// The character item of the byte menu: a character to copy, a control code
// by its name, or none in the chosen table, each saying why.
TEST(CharacterText, PrintableControlAndUndefined)
{
    using K = CharacterOfValue::Kind;
    using P = CodePage;
    // text is the character to copy, item the menu's wording and about the explanation. A visible
    // character needs no explanation; NBSP and SHY are printable too, but get one because they
    // cannot be told by eye. The page decides the result: 0xB1 is "ą" in ISO-8859-2, "±" in
    // ISO-8859-1 and "▒" in CP437.
    const struct {
        int value;
        P page;
        K kind;
        std::string text, item, about;
    } cases[] = {
        {65, P::Ascii, K::Printable, "A", "Kopiuj znak 'A'", ""},
        {32, P::Ascii, K::Printable, " ", "Kopiuj znak ' '", ""},
        {38, P::Ascii, K::Printable, "&", "Kopiuj znak '&'", ""},
        {126, P::Ascii, K::Printable, "~", "Kopiuj znak '~'", ""},
        {0, P::Ascii, K::Control, "", "Znak sterujący NUL",
         "0 (0x00) w ASCII to znak sterujący NUL, którego nie kopiuje się jako tekstu"},
        {27, P::Windows1250, K::Control, "", "Znak sterujący ESC",
         "27 (0x1B) w Windows-1250 to znak sterujący ESC, którego nie kopiuje się jako tekstu"},
        {127, P::Ascii, K::Control, "", "Znak sterujący DEL",
         "127 (0x7F) w ASCII to znak sterujący DEL, którego nie kopiuje się jako tekstu"},
        {0x85, P::Iso8859_2, K::Control, "", "Znak sterujący NEL",
         "133 (0x85) w ISO-8859-2 to znak sterujący NEL, którego nie kopiuje się jako tekstu"},
        {200, P::Ascii, K::Undefined, "", "Kopiuj znak (brak w ASCII)", "200 (0xC8) nie ma znaku w ASCII (0x00–0x7F)"},
        {0x81, P::Windows1250, K::Undefined, "", "Kopiuj znak (brak w Windows-1250)",
         "129 (0x81) nie ma znaku w Windows-1250"},
        {0xB9, P::Windows1250, K::Printable, "ą", "Kopiuj znak 'ą'", ""},
        {0xB1, P::Iso8859_2, K::Printable, "ą", "Kopiuj znak 'ą'", ""},
        {0xA5, P::Cp852, K::Printable, "ą", "Kopiuj znak 'ą'", ""},
        {0xB1, P::Iso8859_1, K::Printable, "±", "Kopiuj znak '±'", ""},
        {0xB1, P::Cp437, K::Printable, "▒", "Kopiuj znak '▒'", ""},
        {0x80, P::Windows1250, K::Printable, "€", "Kopiuj znak '€'", ""},
        {0xA0, P::Iso8859_2, K::Printable, "\u00A0", "Kopiuj znak NBSP (twarda spacja)",
         "160 (0xA0) w ISO-8859-2 to NBSP (twarda spacja)"},
        {0xAD, P::Windows1250, K::Printable, "\u00AD", "Kopiuj znak SHY (miękki dywiz)",
         "173 (0xAD) w Windows-1250 to SHY (miękki dywiz)"},
        {0x1B + 256, P::Ascii, K::Control, "", "Znak sterujący ESC",
         "27 (0x1B) w ASCII to znak sterujący ESC, którego nie kopiuje się jako tekstu"}, // the low eight bits
    };
    for (const auto& c : cases) {
        const CharacterOfValue got = CharacterText(c.value, c.page);
        EXPECT_EQ(got.kind, c.kind) << c.value << " in " << CodePageName(c.page);
        EXPECT_EQ(got.text, c.text) << c.value << " in " << CodePageName(c.page);
        EXPECT_EQ(got.item, c.item) << c.value << " in " << CodePageName(c.page);
        EXPECT_EQ(got.about, c.about) << c.value << " in " << CodePageName(c.page);
    }
}

TEST(CharacterText, EveryValueInEveryPageIsOneOfTheThree)
{
    // The explanation is required one way: a value with no character must say why, while a
    // printable one may have an explanation as well, as NBSP does. The text, in contrast, is
    // filled exactly when the value is printable.
    for (const CodePage page : kCodePages)
        for (int value = 0; value < 256; ++value) {
            const CharacterOfValue got = CharacterText(value, page);
            EXPECT_FALSE(got.item.empty());
            EXPECT_EQ(got.kind == CharacterOfValue::Kind::Printable, !got.text.empty()) << value;
            EXPECT_TRUE(got.kind == CharacterOfValue::Kind::Printable || !got.about.empty()) << value;
        }
}

TEST(Bcd, TwoDigitsOrWhyNot)
{
    // Each nibble is one decimal digit, the high one first: 0x59 gives "59", not its decimal value
    // 89. Leading zeros stay.
    EXPECT_EQ(BcdDigits(0x59), "59");
    EXPECT_EQ(BcdDigits(0x00), "00");
    EXPECT_EQ(BcdDigits(0x99), "99");
    EXPECT_EQ(BcdDigits(0x09), "09");
    // Covers a bad low nibble (0x0A, 0x9F), a bad high one (0xA0, 0xB1, 0xF9) and both (0xFF).
    for (const int value : {0x0A, 0xA0, 0xB1, 0xFF, 0x9F, 0xF9}) EXPECT_EQ(BcdDigits(value), std::nullopt) << value;
    EXPECT_EQ(NotBcdText(0xB1), "0xB1: półbajt B nie jest cyfrą 0–9");
    EXPECT_EQ(NotBcdText(0x5C), "0x5C: półbajt C nie jest cyfrą 0–9");
    // Two bad nibbles switch the sentence to the plural and are named high one first.
    EXPECT_EQ(NotBcdText(0xAB), "0xAB: półbajty A i B nie są cyframi 0–9");
    // A 9 is a digit, an A is not, in either nibble.
    EXPECT_EQ(NotBcdText(0x9C), "0x9C: półbajt C nie jest cyfrą 0–9");
    EXPECT_EQ(NotBcdText(0xA9), "0xA9: półbajt A nie jest cyfrą 0–9");
    EXPECT_EQ(NotBcdText(0x9A), "0x9A: półbajt A nie jest cyfrą 0–9");
    EXPECT_EQ(NotBcdText(0xAA), "0xAA: półbajty A i A nie są cyframi 0–9");
    // Ten digits in each nibble leave 100 of the 256 values that have BCD digits.
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(BcdDigits(value).has_value(), (value >> 4) <= 9 && (value & 15) <= 9) << value;
}

TEST(AllFormsText, EveryFormOnOneLine)
{
    // The order is decimal, hexadecimal, binary, signed, then the quoted character. 177 has no
    // character in ASCII, so its line ends at -79.
    EXPECT_EQ(AllFormsText(177, CodePage::Ascii), "177 0xB1 0b10110001 -79");
    EXPECT_EQ(AllFormsText(65, CodePage::Ascii), "65 0x41 0b01000001 65 'A'");
    EXPECT_EQ(AllFormsText(0xB9, CodePage::Windows1250), "185 0xB9 0b10111001 -71 'ą'");
    EXPECT_EQ(AllFormsText(27, CodePage::Windows1250), "27 0x1B 0b00011011 27"); // a control code is no text
    EXPECT_EQ(AllFormsText(0, CodePage::Ascii), "0 0x00 0b00000000 0");
}

TEST(BitText, NamedAndNot)
{
    // names is dereferenced unchecked, so the text here has to be one that the reader accepts.
    const BitNames names = *ReadBitNames("7=EN 6..4=MODE 0=IRQ").names;
    EXPECT_EQ(BitText(7, names), "EN, waga 128 (0x80)");
    // The number after a field's name counts from the field's lowest bit: bit 6 of 6..4 is 6 - 4 =
    // 2, hence MODE2.
    EXPECT_EQ(BitText(6, names), "MODE2, bit pola MODE (6..4), waga 64 (0x40)");
    EXPECT_EQ(BitText(4, names), "MODE0, bit pola MODE (6..4), waga 16 (0x10)");
    EXPECT_EQ(BitText(3, names), "waga 8 (0x08)");
    EXPECT_EQ(BitText(0, names), "IRQ, waga 1 (0x01)");
    for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(BitText(bit, BitNames()), BitWeightText(bit));
    // Runs go from the highest bit down and leave out unnamed bits, so index 1 is MODE. 0xD1 is
    // 1101 0001, whose bits 6..4 are 101, or 5.
    EXPECT_EQ(RunValueText(names.Runs()[1], 0xD1), "MODE = 5");
    EXPECT_EQ(RunValueText(names.Runs()[0], 0xD1), "EN = 1");
    EXPECT_EQ(RunValueText(names.Runs()[2], 0xD0), "IRQ = 0");
}
