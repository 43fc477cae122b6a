#include "value_descriptions.h"

#include "number_text.h"

#include <cstdint>

namespace bitconv {

std::string BitWeightText(int bit)
{
    const std::int32_t weight = std::int32_t{1} << bit;
    return "waga " + IntegerToDecimal(weight) + " (0x" + IntegerToHex(weight, 2) + ")";
}

std::string OtherFormsText(int value)
{
    const std::string digits = BinaryDigits(value, 7);
    const auto signedValue = static_cast<std::int8_t>(static_cast<std::uint8_t>(value & 0xFF));
    return "Zaznaczone bity: " + digits.substr(0, 4) + " " + digits.substr(4) +
           ", ze znakiem: " + IntegerToDecimal(signedValue);
}

std::string ValueText(int value)
{
    const std::int32_t low = value & 0xFF;
    return "Wartość " + IntegerToDecimal(low) + ", szesnastkowo " + IntegerToHex(low, 2);
}

std::string TooLongText(int limit)
{
    // Polish counts 1 znak, 2 to 4 znaki (but 12 to 14 znaków), else znaków.
    const int tens = limit % 100, ones = limit % 10;
    const char* noun = limit == 1 ? "znak" : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? "znaki" : "znaków";
    return "Za długie: najwyżej " + IntegerToDecimal(limit) + " " + noun;
}

} // namespace bitconv
