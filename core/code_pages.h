// The character tables a byte can be read in: the byte menu shows and
// copies the value's character in the one chosen, and a pasted character
// gives its byte there. Standard library only.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace bitconv {

enum class CodePage {
    Ascii,       // 0x00 to 0x7F only, as before there was a choice
    Windows1250, // Polish Windows
    Iso8859_2,   // Latin-2
    Cp852,       // Polish DOS
    Iso8859_1,   // Latin-1
    Cp437,       // the original PC's
};

// Every page, in the menu's order.
inline constexpr std::array<CodePage, 6> kCodePages = {CodePage::Ascii, CodePage::Windows1250, CodePage::Iso8859_2,
                                                       CodePage::Cp852, CodePage::Iso8859_1,   CodePage::Cp437};

// "ASCII", "Windows-1250", "ISO-8859-2", "CP852", "ISO-8859-1", "CP437": what
// the menu shows and the setting keeps.
std::string_view CodePageName(CodePage page);
// Where it is used, in Polish: "Windows, Europa Środkowa".
std::string_view CodePageDescription(CodePage page);
// The page of that name, or nothing.
std::optional<CodePage> CodePageNamed(std::string_view name);

// The character the byte (its low eight bits) stands for in the page, as a
// Unicode code point; nothing where the page leaves it undefined (ASCII
// above 0x7F, five bytes of Windows-1250). A control code is a character
// too.
std::optional<char32_t> CharacterOf(CodePage page, int byte);
// The byte of the character in the page, or nothing where it has none.
std::optional<int> ByteOf(CodePage page, char32_t character);

// The name of a control character, as the standards give it: "NUL" to
// "US" (0x00 to 0x1F), "DEL" (0x7F), "PAD" to "APC" (0x80 to 0x9F); empty
// for any other character.
std::string_view ControlName(char32_t character);

} // namespace bitconv
