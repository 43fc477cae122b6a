#include "byte_operations.h"

#include "number_text.h"

namespace bitconv {

std::string_view OperationName(ByteOperation operation)
{
    switch (operation) {
    case ByteOperation::Invert: return "Odwróć bity";
    case ByteOperation::ShiftLeft: return "Przesuń w lewo";
    case ByteOperation::ShiftRight: return "Przesuń w prawo";
    case ByteOperation::RotateLeft: return "Obróć w lewo";
    case ByteOperation::RotateRight: return "Obróć w prawo";
    case ByteOperation::SwapNibbles: return "Zamień półbajty";
    case ByteOperation::ReverseBits: return "Odwróć kolejność bitów";
    }
    return {};
}

int Apply(ByteOperation operation, int value)
{
    const unsigned v = static_cast<unsigned>(value) & 0xFFu;
    unsigned result = v;
    switch (operation) {
    case ByteOperation::Invert: result = ~v; break;
    case ByteOperation::ShiftLeft: result = v << 1; break;
    case ByteOperation::ShiftRight: result = v >> 1; break;
    case ByteOperation::RotateLeft: result = (v << 1) | (v >> 7); break;
    case ByteOperation::RotateRight: result = (v >> 1) | (v << 7); break;
    case ByteOperation::SwapNibbles: result = (v << 4) | (v >> 4); break;
    case ByteOperation::ReverseBits:
        result = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (v & (1u << bit)) result |= 1u << (7 - bit);
        break;
    }
    return static_cast<int>(result & 0xFFu);
}

std::array<std::string, 3> CopyTexts(int value)
{
    const int v = value & 0xFF;
    return {IntegerToDecimal(v), "0x" + IntegerToHex(v, 2), "0b" + BinaryDigits(v, 7)};
}

std::optional<int> ReadPastedNumber(std::string_view text)
{
    // One line break at the end, then blanks on both sides.
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r'))
        text.remove_suffix(1);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);

    // A sign as the decimal field takes it, nothing between it and the number.
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0b") || text.starts_with("0B")) {
        base = 2;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || digit >= base) return std::nullopt;
        value = value * base + digit;
        if (value > 255) return std::nullopt;
    }
    if (negative && value != 0) return std::nullopt; // below 0
    return value;
}

} // namespace bitconv
