// What the byte menu does to the value: its operations, the texts it copies,
// and the reading of a pasted number. Standard library only.
#pragma once

#include "code_pages.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bitconv {

// Each takes and gives a value of 0 to 255.
enum class ByteOperation {
    Invert,      // NOT: every bit flipped
    ShiftLeft,   // bit 7 is lost, bit 0 becomes 0
    ShiftRight,  // bit 0 is lost, bit 7 becomes 0
    RotateLeft,  // bit 7 comes round to bit 0
    RotateRight, // bit 0 comes round to bit 7
    SwapNibbles, // bits 7-4 and 3-0 change places
    ReverseBits, // bit n goes to bit 7 - n
};

// Every operation, in the menu's order.
inline constexpr std::array<ByteOperation, 7> kByteOperations = {
    ByteOperation::Invert,      ByteOperation::ShiftLeft,   ByteOperation::ShiftRight, ByteOperation::RotateLeft,
    ByteOperation::RotateRight, ByteOperation::SwapNibbles, ByteOperation::ReverseBits};

// The operation's name in the menu ("Odwróć bity", …).
std::string_view OperationName(ByteOperation operation);

// The operation applied to the low eight bits of `value`.
int Apply(ByteOperation operation, int value);

// The value's forms as the menu copies them: "177", "0xB1", "0b10110001".
std::array<std::string, 3> CopyTexts(int value);

// A text pasted from the clipboard as the byte it names, 0 to 255, with
// blanks (spaces, tabs) around it and at most one line break at its end:
// - a number as the decimal field reads it, wherever the two overlap:
//   decimal ("200"), hexadecimal after "0x", "$" or "x" ("0x3C", "$3c",
//   "x3C"), with a sign before it ("+5", "-0");
// - binary after "0b" ("0b101");
// - hexadecimal with a trailing "h" ("B1h", "0B1h") or after "\x" ("\xB1");
// - Verilog's sized numbers, hexadecimal, binary or decimal ("8'hB1",
//   "8'b1011_0001", "'d177"), their digits within their width;
// - in binary and hexadecimal digits, a "_" or a single space between two
//   digits ("0b1011_0001", "0xB 1");
// - one character, alone or quoted ('ą', "A"), as the byte of that
//   character in `page`. A character alone that could be read as a number
//   or a part of one (a digit, the letters a to f, "x", "$", a sign) is a
//   character only when quoted.
// Anything else, a number outside 0 to 255, or a character `page` does not
// have, gives nothing.
std::optional<int> ReadPasted(std::string_view text, CodePage page);

} // namespace bitconv
