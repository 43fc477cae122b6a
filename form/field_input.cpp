#include "field_input.h"

#include <algorithm>

namespace bitconv {

bool IsLineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u2028' || c == U'\u2029';
}

bool IsControlCharacter(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

std::string PastedLine(std::string_view text)
{
    std::string line;
    for (std::size_t at = 0; at < text.size();) {
        // One character: an ASCII byte, or a lead byte and its continuations.
        std::size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
        const std::string_view character = text.substr(at, length);
        at += length;
        // The characters that matter here are ASCII, or two or three bytes
        // long: C1 controls (C2 80 to C2 9F), the separators (E2 80 A8, A9).
        char32_t c = 0xFFFD;
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
        if (length == 1 && byte(0) < 0x80) c = byte(0);
        if (length == 2 && byte(0) == 0xC2) c = (byte(1) & 0x3F) | 0x80;
        if (length == 3 && byte(0) == 0xE2 && byte(1) == 0x80) c = 0x2000 | (byte(2) & 0x3F);
        if (IsLineBreak(c)) break;
        if (!IsControlCharacter(c)) line += character;
    }
    return line;
}

std::string_view FieldStartedBy(char32_t typed)
{
    if (typed >= U'0' && typed <= U'9') return "Edit1";
    if ((typed >= U'a' && typed <= U'f') || (typed >= U'A' && typed <= U'F')) return "Edit2";
    return {};
}

int BitReached(int bit, BitKey key)
{
    switch (key) {
    case BitKey::Left: return std::min(bit + 1, 7);
    case BitKey::Right: return std::max(bit - 1, 0);
    case BitKey::Home: return 7;
    case BitKey::End: return 0;
    }
    return bit;
}

} // namespace bitconv
