// What a user's keys and pastes put in the window's fields, whatever the
// toolkit: the line a paste puts in, and the field a number typed on a bit
// box or a button starts in. Standard library only.
#pragma once

#include <string>
#include <string_view>

namespace bitconv {

// A character that ends a line: LF, CR, VT, FF, and Unicode's line and
// paragraph separators.
bool IsLineBreak(char32_t c);
// A control character (Unicode's Cc: U+0000 to U+001F, U+007F to U+009F).
bool IsControlCharacter(char32_t c);

// The line a paste puts into a field, of a UTF-8 text: up to its first line
// break, without its other control characters (a tab). "2\t5\t5" gives
// "255", "42\r\n7" gives "42".
std::string PastedLine(std::string_view text);

// The field a character typed on a bit box or a button starts a number in:
// a digit the decimal field ("Edit1"), a letter A to F, in either case, the
// hexadecimal one ("Edit2"); empty for any other character, which keeps its
// meaning where it was typed.
std::string_view FieldStartedBy(char32_t typed);

// Where the keys along the bits take the focus from the box of bit `bit`:
// Left towards bit 7 and Right towards bit 0, stopping at the ends; Home
// to bit 7, End to bit 0.
enum class BitKey { Left, Right, Home, End };
int BitReached(int bit, BitKey key);

} // namespace bitconv
