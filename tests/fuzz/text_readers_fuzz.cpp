// libFuzzer target for every reader of the user's text: no input crashes
// TextToInteger, ReadPasted or ReadBitNames; every text TextToInteger
// accepts names a value that reads back the same through decimal and
// hexadecimal, every byte ReadPasted gives is 0 to 255, and names that
// ReadBitNames takes read back as themselves.
#include "bit_names.h"
#include "byte_operations.h"
#include "number_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bitconv::CodePage page : bitconv::kCodePages)
        if (const auto byte = bitconv::ReadPasted(text, page); byte && (*byte < 0 || *byte > 255)) std::abort();
    if (const auto reading = bitconv::ReadBitNames(text); reading.names) {
        if (bitconv::ReadBitNames(reading.names->Text()).names != reading.names) std::abort();
    } else if (reading.error.empty()) {
        std::abort(); // refused without a word why
    }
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
