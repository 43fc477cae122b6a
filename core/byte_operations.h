// What the byte menu does to the value: its operations, the texts it copies,
// and the reading of a pasted number. Standard library only.
#pragma once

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

// A number pasted from the clipboard, 0 to 255, read as the decimal field
// reads it wherever the two overlap: decimal ("200"), hexadecimal after
// "0x", "$" or "x" ("0x3C", "$3c", "x3C"), or binary after "0b" ("0b101"),
// with a sign before it ("+5", "-0"), blanks (spaces, tabs) around it and at
// most one line break at its end. Anything else, or a number outside 0 to
// 255, gives nothing.
std::optional<int> ReadPastedNumber(std::string_view text);

} // namespace bitconv
