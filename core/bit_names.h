// Names of the byte's bits after a register's datasheet: a bit named alone
// (EN), or a field of bits (MODE, bits 6 to 4, whose bits are MODE2 to
// MODE0). Standard library only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bitconv {

// One name: a bit alone (high == low), or a field of bits.
struct NamedBits {
    std::string name;
    int high = 0, low = 0;
    bool field = false;

    bool operator==(const NamedBits&) const = default;
};

class BitNames {
public:
    BitNames() = default;
    explicit BitNames(std::vector<NamedBits> runs); // disjoint, as ReadBitNames makes them

    // Highest first; empty where no bit has a name.
    const std::vector<NamedBits>& Runs() const { return runs_; }
    bool Empty() const { return runs_.empty(); }

    // The run that bit n (0 to 7) is in, or nullptr.
    const NamedBits* RunOf(int bit) const;
    // Bit n's own name: "EN", a field's bit "MODE2"; empty where it has none.
    std::string NameOfBit(int bit) const;

    // The text that reads back as these names: "7=EN 6..4=MODE 0=IRQ";
    // empty for none. The setting keeps it.
    std::string Text() const;

    bool operator==(const BitNames&) const = default;

private:
    std::vector<NamedBits> runs_;
};

// Names as the user types them, in either form:
// - eight names, bit 7 first, "-" for a bit without one:
//   "EN - - MODE2 MODE1 MODE0 - IRQ"; neighbouring bits whose names end in
//   their place in a field, down to 0 (MODE2 MODE1 MODE0), are that field;
// - assignments of a bit or of a field's bits, highest first: "7=EN 6..4=MODE 0=IRQ".
// A name is a C name: a letter or "_", then letters, digits and "_". An
// empty text is no names at all. Where the text is not names, nothing, and
// `error` says why, in Polish.
struct BitNamesReading {
    std::optional<BitNames> names;
    std::string error;
};
BitNamesReading ReadBitNames(std::string_view text);

// A run's value in the byte: MODE = 5 for bits 6 to 4 of 0xD9.
int RunValue(const NamedBits& run, int value);

// The value as C writes it with the names: "(1 << EN) | (5 << MODE0) |
// (1 << IRQ)", a field shifted by its lowest bit's name; a set bit with no
// name by its number, "(1 << 3)"; "0" for no bit set.
std::string CExpression(const BitNames& names, int value);

} // namespace bitconv
