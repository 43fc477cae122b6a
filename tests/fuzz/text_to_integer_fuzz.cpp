// libFuzzer target: no input crashes TextToInteger, and every text it accepts
// names a value that reads back the same through decimal and hexadecimal.
#include "number_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::int32_t value;
    try {
        value = bitconv::TextToInteger(text);
    } catch (const bitconv::EConvertError&) {
        return 0;
    }
    if (bitconv::TextToInteger(bitconv::IntegerToDecimal(value)) != value) std::abort();
    if (bitconv::TextToInteger("$" + bitconv::IntegerToHex(value, 8)) != value) std::abort();
    return 0;
}
