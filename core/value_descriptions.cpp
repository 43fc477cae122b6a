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
    return "Zaznaczone bity: " + digits.substr(0, 4) + " " + digits.substr(4) + ", ze znakiem: " + SignedText(value);
}

std::string SignedText(int value)
{
    return IntegerToDecimal(static_cast<std::int8_t>(static_cast<std::uint8_t>(value & 0xFF)));
}

std::optional<char> PrintableCharacter(int value)
{
    const int low = value & 0xFF;
    if (low < 0x20 || low > 0x7E) return std::nullopt;
    return static_cast<char>(low);
}

std::string NoCharacterText(int value)
{
    return RecentValueText(value) + " nie jest drukowalnym znakiem ASCII (0x20–0x7E)";
}

std::string RecentValueText(int value)
{
    const std::int32_t low = value & 0xFF;
    return IntegerToDecimal(low) + " (0x" + IntegerToHex(low, 2) + ")";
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
