// An independent model of what the window must show after each user action,
// and a generator of random user actions, for the soak tests. The model does
// not call the form's handlers or the program's conversions.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace bitconv::testing {

struct SoakAction {
    enum Kind { Tick, TypeDecimal, TypeHex, Clear, ConvertDecimal, ConvertHex } kind;
    int bit = 0;                    // Tick
    std::vector<std::string> chars; // TypeDecimal / TypeHex: one UTF-8 character each
    std::string Text() const
    {
        std::string text;
        for (const auto& c : chars) text += c;
        return text;
    }
};

class SoakModel {
public:
    int bits = 0;
    std::string decimal = "000", hex = "00";
    int messages = 0;

    void Apply(const SoakAction& a)
    {
        switch (a.kind) {
        case SoakAction::Tick: Show(bits ^ (1 << a.bit)); break;
        case SoakAction::TypeDecimal: decimal = a.Text(); break;
        case SoakAction::TypeHex: hex = a.Text(); break;
        case SoakAction::Clear:
            if (bits != 0) Show(0);
            break;
        case SoakAction::ConvertDecimal: ConvertFromDecimal(); break;
        case SoakAction::ConvertHex:
            if (const auto value = Read("$" + hex)) {
                decimal = std::to_string(*value);
                ConvertFromDecimal();
            } else {
                ++messages;
            }
            break;
        }
    }

    // The integer a text names, by the rules stated as one pattern.
    static std::optional<std::int32_t> Read(const std::string& text)
    {
        static const std::regex pattern(R"(^ *([+-]?)(?:(?:\$|[xX]|0[xX])([0-9A-Fa-f]+)|([0-9]+))$)");
        std::smatch m;
        if (!std::regex_match(text, m, pattern)) return std::nullopt;
        const bool negative = m[1] == "-";
        const bool isHex = m[2].matched;
        std::string digits = isHex ? m[2].str() : m[3].str();
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        if (digits.size() > (isHex ? 8u : 10u)) return std::nullopt;
        const auto magnitude = std::stoull(digits, nullptr, isHex ? 16 : 10);
        if (isHex) {
            auto pattern32 = static_cast<std::uint32_t>(magnitude);
            return static_cast<std::int32_t>(negative ? 0u - pattern32 : pattern32);
        }
        if (magnitude > (negative ? 2147483648ull : 2147483647ull)) return std::nullopt;
        return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                                  : static_cast<std::int64_t>(magnitude));
    }

private:
    void Show(int value)
    {
        bits = value;
        char text[8];
        std::snprintf(text, sizeof text, "%03d", value);
        decimal = text;
        std::snprintf(text, sizeof text, "%02X", value);
        hex = text;
    }

    void ConvertFromDecimal()
    {
        const auto value = Read(decimal);
        if (!value) {
            ++messages;
            return;
        }
        // Only a real change of the bits rewrites the texts.
        if ((*value & 0xFF) != bits) Show(*value & 0xFF);
    }
};

// Random user actions; typed texts are made of characters that matter to
// the rules, with some that do not, and never exceed the field's length.
class SoakActions {
public:
    // Without `anyBytes`, only characters that can be typed into a field.
    explicit SoakActions(std::uint32_t seed, bool anyBytes) : random_(seed)
    {
        alphabet_ = {"0", "1", "2", "5", "7", "9", "a", "f", "A", "F", "g",
                     "x", "X", "$", "-", "+", " ", ".", "ą", "ł", "é", "０"};
        if (anyBytes) alphabet_.insert(alphabet_.end(), {"\t", std::string(1, '\0'), "\xFF", "\x80"});
    }

    SoakAction Next()
    {
        const int roll = Uniform(0, 99);
        SoakAction a{SoakAction::Tick, 0, {}};
        if (roll < 35) {
            a.bit = Uniform(0, 7);
        } else if (roll < 55) {
            a.kind = SoakAction::TypeDecimal;
            a.chars = Typed(3);
        } else if (roll < 70) {
            a.kind = SoakAction::TypeHex;
            a.chars = Typed(2);
        } else if (roll < 78) {
            a.kind = SoakAction::Clear;
        } else if (roll < 90) {
            a.kind = SoakAction::ConvertDecimal;
        } else {
            a.kind = SoakAction::ConvertHex;
        }
        return a;
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::vector<std::string> Typed(int maxLength)
    {
        std::vector<std::string> chars(static_cast<std::size_t>(Uniform(0, maxLength)));
        const bool mostlyDigits = Uniform(0, 1) == 0; // so that conversions often succeed
        for (auto& c : chars)
            c = mostlyDigits && Uniform(0, 9) > 0
                    ? std::string(1, char('0' + Uniform(0, 9)))
                    : alphabet_[static_cast<std::size_t>(Uniform(0, int(alphabet_.size()) - 1))];
        return chars;
    }

    std::mt19937 random_;
    std::vector<std::string> alphabet_;
};

// The seed: SEED from the environment to explore, else the fixed one of CI.
inline std::uint32_t SoakSeed()
{
    const char* seed = std::getenv("SEED");
    return seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 20261215u;
}

} // namespace bitconv::testing
