/*
 * Fixes the Polish texts that describe a byte: the weight of a bit, the value in other notations,
 * its signed reading and its ASCII character. Expected texts are written out in full, so spacing,
 * padding and letter case count as part of the result. Values sit on both sides of each change of
 * behaviour, such as 127 and 128 for the sign.
 */
#include "value_descriptions.h"

#include <gtest/gtest.h>

#include <string>

using namespace bitconv;

TEST(BitWeightText, EveryBit)
{
    // The index is the bit number, so entry n holds the weight 2 to the power n.
    const std::string expected[] = {"waga 1 (0x01)",  "waga 2 (0x02)",  "waga 4 (0x04)",  "waga 8 (0x08)",
                                    "waga 16 (0x10)", "waga 32 (0x20)", "waga 64 (0x40)", "waga 128 (0x80)"};
    for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(BitWeightText(bit), expected[bit]);
}

TEST(OtherFormsText, BinaryInGroupsOfFourAndTheSignedValue)
{
    // From 128 up, the signed value is the byte minus 256: 129 gives -127 and 255 gives -1.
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
    EXPECT_EQ(ValueText(10), "Wartość 10, szesnastkowo 0A");
    EXPECT_EQ(ValueText(200), "Wartość 200, szesnastkowo C8");
    EXPECT_EQ(ValueText(255), "Wartość 255, szesnastkowo FF");
}

TEST(TooLongText, CountsInPolish)
{
    // The noun follows the Polish plural: 1 takes "znak", endings 2 to 4 take "znaki", and the
    // rest take "znaków". The 12 row guards the exception for the teens, which 22 doesn't share.
    const struct {
        int limit;
        std::string text;
    } cases[] = {
        {1, "Za długie: najwyżej 1 znak"},    {2, "Za długie: najwyżej 2 znaki"},
        {3, "Za długie: najwyżej 3 znaki"},   {4, "Za długie: najwyżej 4 znaki"},
        {5, "Za długie: najwyżej 5 znaków"},  {12, "Za długie: najwyżej 12 znaków"},
        {22, "Za długie: najwyżej 22 znaki"}, {25, "Za długie: najwyżej 25 znaków"},
    };
    for (const auto& c : cases) EXPECT_EQ(TooLongText(c.limit), c.text) << c.limit;
}

// The signed reading and the character of a value, as the byte menu copies them.
TEST(SignedAndCharacter, OnTheValuesThatMatter)
{
    // Characters exist for 32 to 126 only. The blank at 32 counts as one, whereas 31 and 127 give
    // an empty optional.
    const struct {
        int value;
        std::string signedText;
        std::optional<char> character;
    } cases[] = {
        {0, "0", std::nullopt},
        {31, "31", std::nullopt},
        {32, "32", ' '},
        {65, "65", 'A'},
        {126, "126", '~'},
        {127, "127", std::nullopt},
        {128, "-128", std::nullopt},
        {177, "-79", std::nullopt},
        {255, "-1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SignedText(c.value), c.signedText) << c.value;
        EXPECT_EQ(PrintableCharacter(c.value), c.character) << c.value;
    }
    EXPECT_EQ(NoCharacterText(200), "200 (0xC8) nie jest drukowalnym znakiem ASCII (0x20–0x7E)");
    EXPECT_EQ(RecentValueText(177), "177 (0xB1)");
    EXPECT_EQ(RecentValueText(5), "5 (0x05)");
}
