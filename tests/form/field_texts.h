// What the two fields show for a value of the bits, spelled by printf rather
// than by the program's own conversions.
#pragma once

#include <cstdio>
#include <string>

namespace bitconv::testing {

struct FieldTexts {
    std::string decimal; // three digits, "000" to "255"
    std::string hex;     // two upper-case digits, "00" to "FF"
};

inline FieldTexts FieldTextsOf(int value)
{
    char decimal[8], hex[8];
    std::snprintf(decimal, sizeof decimal, "%03d", value);
    std::snprintf(hex, sizeof hex, "%02X", value);
    return {decimal, hex};
}

} // namespace bitconv::testing
