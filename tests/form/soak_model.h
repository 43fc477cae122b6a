// An independent model of what the window must show after each user action,
// and a generator of random user actions, for the soak tests. The model does
// not call the form's handlers or the program's conversions.
#pragma once

#include "field_texts.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace bitconv::testing {

struct SoakAction {
    enum Kind { Tick, TypeDecimal, TypeHex, Clear, ConvertDecimal, ConvertHex, Undo, Redo, Operation, Paste } kind;
    int bit = 0;                    // Tick; Operation: which, in the menu's order (0 to 6)
    std::vector<std::string> chars; // TypeDecimal / TypeHex / Paste: one UTF-8 character each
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
        const int before = bits;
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
        case SoakAction::Undo: Step(undo_, redo_, &Change::before); break;
        case SoakAction::Redo: Step(redo_, undo_, &Change::after); break;
        case SoakAction::Operation: Set(Operate(a.bit, bits)); break;
        case SoakAction::Paste:
            if (const auto value = ReadPasted(a.Text()))
                Set(*value);
            else
                ++messages;
            break;
        }
        if (bits != before && a.kind != SoakAction::Undo && a.kind != SoakAction::Redo) {
            undo_.push_back({before, bits});
            if (undo_.size() > 100) undo_.erase(undo_.begin());
            redo_.clear();
        }
    }

    // The byte a pasted text names in ASCII, by the rules stated as patterns:
    // a number (decimal, hexadecimal after 0x, $ or x or before h, after \x,
    // binary after 0b, Verilog's 8'hB1), or one character alone or quoted.
    static std::optional<int> ReadPasted(const std::string& pasted)
    {
        std::smatch m;
        if (!std::regex_match(pasted, m, std::regex(R"(^[ \t]*([^\r\n]*?)[ \t]*(?:\r\n|\n|\r)?$)")))
            return std::nullopt;
        const std::string text = m[1];
        // Hexadecimal and binary digits, a "_" or one space between two.
        const std::string hex = "[0-9A-Fa-f](?:[_ ]?[0-9A-Fa-f])*", binary = "[01](?:[_ ]?[01])*";
        const auto value = [](std::string digits, int base) -> std::optional<int> {
            digits.erase(std::remove_if(digits.begin(), digits.end(), [](char c) { return c == '_' || c == ' '; }),
                         digits.end());
            digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
            if (digits.size() > 8) return std::nullopt;
            const auto v = std::stoul(digits, nullptr, base);
            return v <= 255 ? std::optional<int>(int(v)) : std::nullopt;
        };
        const auto signedValue = [](const std::string& sign, std::optional<int> v) -> std::optional<int> {
            return v && (sign != "-" || *v == 0) ? v : std::nullopt;
        };
        if (std::regex_match(text, m, std::regex(R"(^([+-]?)(?:0[xX]|\$|[xX])(.*)$)")))
            return std::regex_match(m[2].str(), std::regex(hex)) ? signedValue(m[1], value(m[2], 16)) : std::nullopt;
        if (std::regex_match(text, m, std::regex("^([+-]?)(" + hex + ")[hH]$")))
            return signedValue(m[1], value(m[2], 16));
        if (std::regex_match(text, m, std::regex(R"(^([+-]?)0[bB](.*)$)")))
            return std::regex_match(m[2].str(), std::regex(binary)) ? signedValue(m[1], value(m[2], 2)) : std::nullopt;
        if (std::regex_match(text, m, std::regex(R"(^([+-]?)([0-9]+)$)"))) return signedValue(m[1], value(m[2], 10));
        if (std::regex_match(text, m, std::regex(R"(^\\[xX](.*)$)")))
            return std::regex_match(m[1].str(), std::regex(hex)) ? value(m[1], 16) : std::nullopt;
        if (std::regex_match(text, m, std::regex(R"(^([0-9]*)'([hHbBdD])(.*)$)"))) {
            const char letter = char(std::tolower(m[2].str()[0]));
            const int base = letter == 'h' ? 16 : letter == 'b' ? 2 : 10;
            const std::string digits = base == 16  ? "[0-9A-Fa-f](?:_?[0-9A-Fa-f])*"
                                       : base == 2 ? "[01](?:_?[01])*"
                                                   : "[0-9](?:_?[0-9])*";
            // Where its digits are no digits, it is no Verilog: "'d'" is the letter d, quoted.
            if (std::regex_match(m[3].str(), std::regex(digits))) {
                const auto v = value(m[3], base);
                if (!m[1].length()) return v;
                const int width = m[1].length() > 2 ? 99 : std::stoi(m[1]);
                return width >= 1 && width <= 32 && v && (width >= 8 || *v < (1 << width)) ? v : std::nullopt;
            }
        }
        // One character: quoted, or alone where it cannot be a number. In
        // ASCII, only an ASCII one has a byte.
        if (std::regex_match(text, m, std::regex(R"(^(['"])([\x20-\x7E])\1$)"))) return int(m[2].str()[0]);
        if (std::regex_match(text, std::regex(R"(^[\x20-\x7E]$)")) &&
            !std::regex_match(text, std::regex(R"(^[0-9a-fA-FxX$+-]$)")))
            return int(text[0]);
        return std::nullopt;
    }

    // The byte menu's operations, in its order, each worked out bit by bit.
    static int Operate(int which, int v)
    {
        int result = 0;
        for (int n = 0; n < 8; ++n) {
            const int from[] = {n, n - 1, n + 1, (n + 7) % 8, (n + 1) % 8, (n + 4) % 8, 7 - n};
            const int source = from[which];
            const bool set = source >= 0 && source <= 7 && ((v >> source) & 1);
            result |= (which == 0 ? !((v >> n) & 1) : set) << n;
        }
        return result;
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
    struct Change {
        int before, after;
    };

    // Undo or redo: the value the step leaves or reaches, set as a conversion sets it.
    void Step(std::vector<Change>& from, std::vector<Change>& to, int Change::*value)
    {
        if (from.empty()) return;
        const Change change = from.back();
        from.pop_back();
        to.push_back(change);
        Set(change.*value);
    }

    // As the decimal conversion sets the bits: the texts change only with them.
    void Set(int value)
    {
        if (value != bits) Show(value);
    }

    void Show(int value)
    {
        bits = value;
        const FieldTexts shown = FieldTextsOf(value);
        decimal = shown.decimal;
        hex = shown.hex;
    }

    void ConvertFromDecimal()
    {
        const auto value = Read(decimal);
        if (!value) {
            ++messages;
            return;
        }
        // Only a real change of the bits rewrites the texts.
        Set(*value & 0xFF);
    }

    std::vector<Change> undo_, redo_; // the next to take last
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
        if (roll < 20) {
            a.bit = Uniform(0, 7);
        } else if (roll < 25) {
            a.kind = SoakAction::Undo;
        } else if (roll < 28) {
            a.kind = SoakAction::Redo;
        } else if (roll < 32) {
            a.kind = SoakAction::Operation;
            a.bit = Uniform(0, 6);
        } else if (roll < 35) {
            a.kind = SoakAction::Paste;
            a.chars = Pasted();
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

    // A pasted text: a number in one of its forms or not, blanks and line
    // breaks around it or not, now and then a character that spoils it.
    std::vector<std::string> Pasted()
    {
        static const std::vector<std::string> prefixes = {"",  "",    "0x",  "0X",  "$",   "x",  "0b",  "0B", "+",
                                                          "-", "+0x", "\\x", "8'h", "8'b", "'d", "4'h", "'",  "\""};
        static const std::vector<std::string> around = {"", "", " ", "\t", "\n", "\r\n", "\r", " \n"};
        static const std::vector<std::string> digits = {"0", "1", "2", "5", "9", "a", "F", "g",  "-",
                                                        "+", " ", "_", "h", "H", "z", "'", "\"", "ą"};
        std::vector<std::string> chars;
        const auto add = [&](const std::string& text) {
            for (char c : text) chars.emplace_back(1, c);
        };
        add(around[static_cast<std::size_t>(Uniform(0, 3))]);
        add(prefixes[static_cast<std::size_t>(Uniform(0, int(prefixes.size()) - 1))]);
        for (int i = Uniform(0, 4); i > 0; --i)
            add(Uniform(0, 3) > 0 ? std::string(1, char('0' + Uniform(0, 9)))
                                  : digits[static_cast<std::size_t>(Uniform(0, int(digits.size()) - 1))]);
        add(around[static_cast<std::size_t>(Uniform(0, int(around.size()) - 1))]);
        // Nothing but blanks is nothing to paste: the menu's item is off.
        if (std::all_of(chars.begin(), chars.end(),
                        [](const std::string& c) { return c.find_first_not_of(" \t\r\n") == std::string::npos; }))
            add("0");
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
