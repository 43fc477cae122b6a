/*
 * Checks how names for the eight bits of a byte are read from typed text, kept as text, and then
 * used to look up bits, take field values and write C expressions. ReadBitNames comes first in
 * nearly every test: it yields either names or an error, and the later tests dereference the names
 * at once, so they rely on their input being accepted. Neighbouring bits numbered down to 0 are
 * kept as one run, which the lookups and expressions then treat as a single field.
 */
#include "bit_names.h"

#include <gtest/gtest.h>

#include <string>

using namespace bitconv;

namespace {

// Names as the setting keeps them, or the reason they were refused.
std::string Read(const std::string& text)
{
    // The prefix keeps a refusal apart from accepted text, which may be empty: blank input is
    // accepted and kept as "".
    const BitNamesReading reading = ReadBitNames(text);
    return reading.names ? reading.names->Text() : "refused: " + reading.error;
}

} // namespace

TEST(BitNames, BothFormsAndWhatIsKept)
{
    // The kept form runs from the highest bit down, whatever the typed order. Names fold into a
    // field only if their numbers fall by one to 0 at the lowest bit: MODE2 MODE1 MODE0 on bits 4,
    // 3 and 2 become 4..2=MODE, while a lone X0 stays X0.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"EN - - MODE2 MODE1 MODE0 - IRQ", "7=EN 4..2=MODE 0=IRQ"},
        {"7=EN 6..4=MODE 0=IRQ", "7=EN 6..4=MODE 0=IRQ"},
        {"0=IRQ 7=EN 6..4=MODE", "7=EN 6..4=MODE 0=IRQ"}, // any order
        {"D7 D6 D5 D4 D3 D2 D1 D0", "7..0=D"},
        {"- - - - - - - -", ""},
        {"TXEN RXEN - - RS1 RS0 X0 _b", "7=TXEN 6=RXEN 3..2=RS 1=X0 0=_b"},
        {"MODE2 MODE1 - - - - - -", "7=MODE2 6=MODE1"}, // no MODE0: two bits of their own
        {"A1 A0 B1 B0 C D E F", "7..6=A 5..4=B 3=C 2=D 1=E 0=F"},
        {"\tEN  -\t- - - - - IRQ ", "7=EN 0=IRQ"},
        {"3..3=X", "3=X"},
        // Letters and digits at the ends of their ranges; a name of 32 characters.
        {"Za z9 a0 - - - - -", "7=Za 6=z9 5=a0"},
        {"_23456789_123456789_123456789_12 - - - - - - -", "7=_23456789_123456789_123456789_12"},
        // A number of two digits names no field's bit; nor does one higher than the bits below it.
        {"A12 A1 A0 - - - - -", "7=A12 6..5=A"},
        {"- - - - X5 X4 X3 X2", "3=X5 2=X4 1=X3 0=X2"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.typed), c.kept) << c.typed;
}

TEST(BitNames, RefusedWithWhy)
{
    // Messages are compared whole, so a change of wording must be made here too. One "=" anywhere
    // makes the text a list of assignments, so a bare IRQ after 7=EN is refused as an assignment,
    // not counted as a name. Clashes are found on the names of single bits: 7..6=M gives bit 6 the
    // name M0, which 0=M0 then repeats.
    const struct {
        const char* typed;
        const char* why;
    } cases[] = {
        {"EN - IRQ", "Nazw jest 3, a potrzeba ośmiu, od bitu 7 do bitu 0 („-” dla bitu bez nazwy), albo przypisań jak "
                     "7=EN 6..4=MODE."},
        {"A B C D E F G H I", "Nazw jest 9, a potrzeba ośmiu, od bitu 7 do bitu 0 („-” dla bitu bez nazwy), albo "
                              "przypisań jak 7=EN 6..4=MODE."},
        {"3x - - - - - - -", "„3x” nie jest nazwą: nazwa zaczyna się literą albo „_”, dalej ma litery, cyfry i „_”."},
        {"EN - - - - - - IR-Q", "„IR-Q” nie jest nazwą: nazwa zaczyna się literą albo „_”, dalej ma litery, cyfry i "
                                "„_”."},
        {"7=3x", "„3x” nie jest nazwą: nazwa zaczyna się literą albo „_”, dalej ma litery, cyfry i „_”."},
        {"7=", "„” nie jest nazwą: nazwa zaczyna się literą albo „_”, dalej ma litery, cyfry i „_”."},
        {"8=EN", "„8=EN” nie jest przypisaniem: numer bitu od 0 do 7 albo bity jak 6..4, „=” i nazwa, jak 7=EN albo "
                 "6..4=MODE."},
        {"_23456789_123456789_123456789_123 - - - - - - -",
         "„_23456789_123456789_123456789_123” nie jest nazwą: nazwa zaczyna się literą albo „_”, dalej ma litery, "
         "cyfry i „_”."},
        {"7=EN 3", "„3” nie jest przypisaniem: numer bitu od 0 do 7 albo bity jak 6..4, „=” i nazwa, jak 7=EN albo "
                   "6..4=MODE."},
        {"9..3=A", "„9..3=A” nie jest przypisaniem: numer bitu od 0 do 7 albo bity jak 6..4, „=” i nazwa, jak 7=EN "
                   "albo 6..4=MODE."},
        {"7=EN IRQ", "„IRQ” nie jest przypisaniem: numer bitu od 0 do 7 albo bity jak 6..4, „=” i nazwa, jak 7=EN "
                     "albo 6..4=MODE."},
        {"4..6=MODE", "„4..6=MODE”: najpierw wyższy bit, jak 6..4."},
        {"7=EN 6..4=MODE 5=X", "Bit 5 ma dwie nazwy: MODE i X."},
        {"7=EN 7=EX", "Bit 7 ma dwie nazwy: EN i EX."},
        {"EN EN - - - - - -", "Nazwa EN jest dwa razy: bitu 7 i bitu 6."},
        {"7..6=M 0=M0", "Nazwa M0 jest dwa razy: bitu 6 i bitu 0."},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.typed), std::string("refused: ") + c.why) << c.typed;
}

TEST(BitNames, KeptTextReadsBackAsTheSameNames)
{
    for (const char* typed : {"EN - - MODE2 MODE1 MODE0 - IRQ", "D7 D6 D5 D4 D3 D2 D1 D0", "7=A 5..3=F 1..0=G"}) {
        const BitNames names = *ReadBitNames(typed).names;
        // Compares the names themselves, not their text; a refusal of the kept text would hold no
        // names and so fail here as well.
        EXPECT_EQ(ReadBitNames(names.Text()).names, names) << typed;
    }
}

TEST(BitNames, EachBitsName)
{
    const BitNames names = *ReadBitNames("7=EN 6..4=MODE 0=IRQ").names;
    // Indexed by bit number, so it reads in the opposite order to the typed text. A field's bits
    // are numbered from its lowest: bit 4 is MODE0 and bit 6 is MODE2.
    const char* expected[] = {"IRQ", "", "", "", "MODE0", "MODE1", "MODE2", "EN"};
    for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(names.NameOfBit(bit), expected[bit]) << bit;
    EXPECT_EQ(names.RunOf(5)->name, "MODE");
    // A bit without a name belongs to no run, and callers get a null pointer for it.
    EXPECT_EQ(names.RunOf(2), nullptr);
}

TEST(BitNames, RunValues)
{
    const BitNames names = *ReadBitNames("7=EN 6..4=MODE 0=IRQ").names;
    // Runs come highest first: EN, MODE, IRQ. In 0xD9 bits 6..4 are 101, so MODE is 5.
    const auto& runs = names.Runs();
    EXPECT_EQ(RunValue(runs[0], 0xD9), 1); // 1101 1001
    EXPECT_EQ(RunValue(runs[1], 0xD9), 5);
    EXPECT_EQ(RunValue(runs[2], 0xD9), 1);
    // Here the bits around the field are set and its own are clear, so a neighbour leaking in
    // would show.
    EXPECT_EQ(RunValue(runs[1], 0x8F), 0);
    EXPECT_EQ(RunValue(runs[1], 0x70), 7);
}

TEST(CExpression, NamesFieldsAndBitsWithout)
{
    const BitNames names = *ReadBitNames("7=EN 6..4=MODE 0=IRQ").names;
    // A field is shifted by the name of its lowest bit, so MODE with 101 in bits 6..4 is 5 <<
    // MODE0. Fields and bits that are zero are left out, and a byte of zero is written as plain
    // "0".
    EXPECT_EQ(CExpression(names, 0xD1), "(1 << EN) | (5 << MODE0) | (1 << IRQ)"); // 1101 0001
    EXPECT_EQ(CExpression(names, 0x00), "0");
    EXPECT_EQ(CExpression(names, 0x80), "(1 << EN)");
    EXPECT_EQ(CExpression(names, 0x10), "(1 << MODE0)");
    EXPECT_EQ(CExpression(names, 0x0E), "(1 << 3) | (1 << 2) | (1 << 1)"); // bits with no name
    EXPECT_EQ(CExpression(names, 0xFF), "(1 << EN) | (7 << MODE0) | (1 << 3) | (1 << 2) | (1 << 1) | (1 << IRQ)");
    // With no names at all, each set bit stands by its number: 0xB1 is 1011 0001, bits 7, 5, 4 and
    // 0.
    EXPECT_EQ(CExpression(BitNames(), 0xB1), "(1 << 7) | (1 << 5) | (1 << 4) | (1 << 0)");
}
