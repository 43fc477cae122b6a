// What keys and pastes put in the fields, and where the keys along the bits
// and Tab go: the rules each view of the form follows.
#include "field_input.h"
#include "form1_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bitconv;

namespace {

TEST(PastedLine, UpToTheFirstBreakWithoutControlCharacters)
{
    struct Case {
        const char* pasted;
        const char* line;
    };
    for (const Case& c : {
             Case{"255", "255"},
             Case{"2\t5\t5", "255"},                 // tabs
             Case{"42\n", "42"},                     // the line break at the end
             Case{"42\r\n7", "42"},                  // a Windows line end
             Case{"4\r2", "4"},                      // a lone CR ends the line too
             Case{"1\v2", "1"},                      // VT
             Case{"1\f2", "1"},                      // FF
             Case{"12\u20283", "12"},                // Unicode's line separator
             Case{"12\u20293", "12"},                // its paragraph separator
             Case{"\n42", ""},                       // an empty first line
             Case{"0x\u0085B1", "0xB1"},             // NEL, a C1 control
             Case{"7\x7f", "7"},                     // DEL
             Case{"\x1b[1m5", "[1m5"},               // ESC
             Case{"1\u001f2", "12"},                 // US, the last of C0
             Case{"1\u00802\u009f", "12"},           // PAD and APC, C1's first and last
             Case{"1 2", "1 2"},                     // a space is no control
             Case{"\u20a85", "\u20a85"},             // E2 82 A8, no separator
             Case{"ą\u00a0ż", "ą\u00a0ż"},           // letters and a no-break space stay
             Case{"\u2027x\u202a", "\u2027x\u202a"}, // their neighbours of E2 80 stay
             Case{"😀1", "😀1"},
             Case{"", ""},
         }) {
        EXPECT_EQ(PastedLine(c.pasted), c.line) << c.pasted;
    }
}

TEST(FieldStartedBy, DigitsTheDecimalFieldHexLettersTheOther)
{
    for (const char32_t c : U"0123456789") EXPECT_EQ(FieldStartedBy(c), c ? "Edit1" : "");
    for (const char32_t c : U"abcdefABCDEF") EXPECT_EQ(FieldStartedBy(c), c ? "Edit2" : "");
    for (const char32_t c : {U'g', U'G', U'x', U'$', U'-', U' ', U'/', U':', U'@', U'`', U'ą', U'٣'})
        EXPECT_EQ(FieldStartedBy(c), "") << static_cast<int>(c);
}

TEST(BitReached, AlongTheBitsStoppingAtTheEnds)
{
    EXPECT_EQ(BitReached(3, BitKey::Left), 4);
    EXPECT_EQ(BitReached(3, BitKey::Right), 2);
    EXPECT_EQ(BitReached(7, BitKey::Left), 7);
    EXPECT_EQ(BitReached(0, BitKey::Right), 0);
    EXPECT_EQ(BitReached(0, BitKey::Left), 1);
    EXPECT_EQ(BitReached(7, BitKey::Right), 6);
    for (int bit = 0; bit < 8; ++bit) {
        EXPECT_EQ(BitReached(bit, BitKey::Home), 7);
        EXPECT_EQ(BitReached(bit, BitKey::End), 0);
    }
}

TEST(TabChain, TheBitsThenTheButtonsAndFieldsByTabOrder)
{
    std::string chain;
    for (const ControlLayout* c : TabChain(Form1Layout())) chain += std::string(c->name) + ' ';
    EXPECT_EQ(chain, "c7 c6 c5 c4 c3 c2 c1 c0 Button1 Button2 Edit1 Button4 Edit2 Button5 ");
}

} // namespace
