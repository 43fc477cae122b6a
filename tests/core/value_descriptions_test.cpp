#include "value_descriptions.h"

#include <gtest/gtest.h>

#include <string>

using namespace bitconv;

TEST(BitWeightText, EveryBit)
{
    const std::string expected[] = {"Bit 0: waga 1 (0x01)",  "Bit 1: waga 2 (0x02)",  "Bit 2: waga 4 (0x04)",
                                    "Bit 3: waga 8 (0x08)",  "Bit 4: waga 16 (0x10)", "Bit 5: waga 32 (0x20)",
                                    "Bit 6: waga 64 (0x40)", "Bit 7: waga 128 (0x80)"};
    for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(BitWeightText(bit), expected[bit]);
}

TEST(OtherFormsText, BinaryInGroupsOfFourAndTheSignedValue)
{
    const struct {
        int value;
        std::string text;
    } cases[] = {
        {0, "Dwójkowo: 0000 0000, ze znakiem: 0"},      {1, "Dwójkowo: 0000 0001, ze znakiem: 1"},
        {5, "Dwójkowo: 0000 0101, ze znakiem: 5"},      {127, "Dwójkowo: 0111 1111, ze znakiem: 127"},
        {128, "Dwójkowo: 1000 0000, ze znakiem: -128"}, {129, "Dwójkowo: 1000 0001, ze znakiem: -127"},
        {255, "Dwójkowo: 1111 1111, ze znakiem: -1"},
    };
    for (const auto& c : cases) EXPECT_EQ(OtherFormsText(c.value), c.text) << c.value;
}
