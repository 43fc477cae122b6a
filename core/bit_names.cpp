/*
 * Turns typed names of a byte's bits into runs of bits, and writes runs back as text and as C
 * expressions. ReadBitNames splits the text into words, lets one of two parsers build the runs,
 * then checks that no two bits share a name. Both parsers leave the runs disjoint and highest
 * first, and the lookups, the text form and the C expression rest on that. A failed reading
 * carries no names, only a message for the user.
 */
#include "bit_names.h"

#include "number_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace bitconv {
namespace {

// The words are views into `text`, so they are good only while its characters live. Blanks in a
// row, or at either end, give no empty words.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// Letters are compared as ASCII ranges, so the locale has no say and a Polish letter is refused.
// More than 32 characters is refused too.
bool IsName(std::string_view word)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (word.empty() || word.size() > 32 || !letter(word.front())) return false;
    return std::all_of(word.begin(), word.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

std::string Quoted(std::string_view word) { return "„" + std::string(word) + "”"; }

std::string NotAName(std::string_view word)
{
    return Quoted(word) + " nie jest nazwą: nazwa zaczyna się literą albo „_”, dalej ma litery, cyfry i „_”.";
}

// A bit number, "0" to "7", or -1.
int BitNumber(std::string_view text)
{
    return text.size() == 1 && text[0] >= '0' && text[0] <= '7' ? text[0] - '0' : -1;
}

// The name's trailing number, or -1, and the name before it.
std::pair<std::string_view, int> Numbered(std::string_view name)
{
    // One digit is enough for a place in a byte: "MODE2" gives "MODE" and 2, while "MODE12", "EN"
    // and an empty name come back whole with -1.
    std::size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    if (digits == name.size() || digits == 0 || name.size() - digits > 1) return {name, -1};
    return {name.substr(0, digits), name.back() - '0'};
}

// The eight names, bit 7 first, each field's bits gathered into the field.
BitNamesReading FromEightNames(const std::vector<std::string_view>& words)
{
    std::array<std::string_view, 8> names{}; // by bit number; empty: none
    // Word 0 names bit 7, so the index is turned round here; a "-" leaves its entry empty.
    for (int i = 0; i < 8; ++i) {
        const std::string_view word = words[std::size_t(i)];
        if (word == "-") continue;
        if (!IsName(word)) return {std::nullopt, NotAName(word)};
        names[std::size_t(7 - i)] = word;
    }
    std::vector<NamedBits> runs;
    for (int bit = 7; bit >= 0;) {
        const std::string_view name = names[std::size_t(bit)];
        if (name.empty()) {
            --bit;
            continue;
        }
        // A field: this bit and those below it, their names counting down to 0.
        const auto [prefix, number] = Numbered(name);
        int low = bit;
        // A name ending in 0 can't start a field, and one whose number exceeds its bit has no room
        // to count down; the second test also keeps b from going below 0. With MODE2 at bit 6,
        // bits 5 and 4 must be MODE1 and MODE0, which makes low 4.
        if (number > 0 && bit - number >= 0) {
            bool whole = true;
            for (int b = bit - 1; b >= bit - number && whole; --b)
                whole = Numbered(names[std::size_t(b)]) == std::pair{prefix, number - (bit - b)};
            if (whole) low = bit - number;
        }
        // Where the countdown breaks, the bit stands alone under its full name, digit included,
        // and the next bit down gets its own try at starting a field.
        if (low < bit)
            runs.push_back({std::string(prefix), bit, low, true});
        else
            runs.push_back({std::string(name), bit, bit, false});
        // Going on below the run keeps the runs disjoint and in falling order.
        bit = low - 1;
    }
    return {BitNames(std::move(runs)), {}};
}

// Assignments: "7=EN", "6..4=MODE".
BitNamesReading FromAssignments(const std::vector<std::string_view>& words)
{
    std::vector<NamedBits> runs;
    for (const std::string_view word : words) {
        // Without "=", find gives npos; the min then takes the whole word as bits, and the test
        // below refuses it. A second "=" stays in the name, where IsName refuses it.
        const std::size_t equals = word.find('=');
        const std::string_view bits = word.substr(0, std::min(equals, word.size()));
        const std::string_view name = equals == std::string_view::npos ? "" : word.substr(equals + 1);
        const std::size_t dots = bits.find("..");
        const int high = BitNumber(bits.substr(0, std::min(dots, bits.size())));
        // "6..4" gives 6 and 4, and "7" gives 7 twice. A missing end, as in "6..", is read from an
        // empty text and gives -1.
        const int low = dots == std::string_view::npos ? high : BitNumber(bits.substr(dots + 2));
        if (equals == std::string_view::npos || high < 0 || low < 0)
            return {std::nullopt, Quoted(word) + " nie jest przypisaniem: numer bitu od 0 do 7 albo bity jak 6..4, "
                                                 "„=” i nazwa, jak 7=EN albo 6..4=MODE."};
        if (low > high)
            return {std::nullopt, Quoted(word) + ": najpierw wyższy bit, jak " + std::to_string(low) + ".." +
                                      std::to_string(high) + "."};
        if (!IsName(name)) return {std::nullopt, NotAName(name)};
        // "5..5=EN" counts as a bit alone, so a field has at least two bits.
        runs.push_back({std::string(name), high, low, low < high});
    }
    // Assignments may be typed in any order. Once sorted by high bit, comparing neighbours finds
    // every overlap: 6..4 followed by 4 fails, since 4 >= 4.
    std::sort(runs.begin(), runs.end(), [](const NamedBits& a, const NamedBits& b) { return a.high > b.high; });
    for (std::size_t i = 1; i < runs.size(); ++i)
        if (runs[i].high >= runs[i - 1].low)
            return {std::nullopt, "Bit " + std::to_string(runs[i].high) + " ma dwie nazwy: " + runs[i - 1].name +
                                      " i " + runs[i].name + "."};
    return {BitNames(std::move(runs)), {}};
}

} // namespace

BitNames::BitNames(std::vector<NamedBits> runs) : runs_(std::move(runs)) {}

// The pointer leads into runs_, so it must not outlive this object or a new assignment to it.
const NamedBits* BitNames::RunOf(int bit) const
{
    for (const NamedBits& run : runs_)
        if (bit <= run.high && bit >= run.low) return &run;
    return nullptr;
}

std::string BitNames::NameOfBit(int bit) const
{
    const NamedBits* run = RunOf(bit);
    if (!run) return {};
    // A field's bits count from its lowest: bit 5 of MODE in 6..4 is MODE1.
    return run->field ? run->name + std::to_string(bit - run->low) : run->name;
}

// Names read in the eight-name form come out as assignments too, and read back to equal runs.
std::string BitNames::Text() const
{
    std::string text;
    for (const NamedBits& run : runs_) {
        if (!text.empty()) text += ' ';
        text += std::to_string(run.high);
        if (run.field) text += ".." + std::to_string(run.low);
        text += '=' + run.name;
    }
    return text;
}

BitNamesReading ReadBitNames(std::string_view text)
{
    const std::vector<std::string_view> words = Words(text);
    if (words.empty()) return {BitNames(), {}};
    // One "=" anywhere makes the whole text assignments, so the two forms can't be mixed.
    const bool assignments = text.find('=') != std::string_view::npos;
    if (!assignments && words.size() != 8)
        return {std::nullopt, "Nazw jest " + std::to_string(words.size()) +
                                  ", a potrzeba ośmiu, od bitu 7 do bitu 0 („-” dla bitu bez nazwy), albo "
                                  "przypisań jak 7=EN 6..4=MODE."};
    BitNamesReading reading = assignments ? FromAssignments(words) : FromEightNames(words);
    // The parsers can't see this clash: in "7=MODE0 6..5=MODE" the bits are disjoint, yet bits 7
    // and 5 would both be called MODE0.
    if (!reading.names) return reading;
    // Each bit's own name once: a field's MODE0 is a name too.
    for (int a = 7; a >= 0; --a)
        for (int b = a - 1; b >= 0; --b) {
            const std::string name = reading.names->NameOfBit(a);
            if (!name.empty() && name == reading.names->NameOfBit(b))
                return {std::nullopt, "Nazwa " + name + " jest dwa razy: bitu " + std::to_string(a) + " i bitu " +
                                          std::to_string(b) + "."};
        }
    return reading;
}

int RunValue(const NamedBits& run, int value)
{
    // The value is cut to eight bits before the shift, so a negative one works too. For bits 6 to
    // 4 of 0xD9, 0xD9 >> 4 is 13, and 13 & 7 is 5.
    return ((value & 0xFF) >> run.low) & ((1 << (run.high - run.low + 1)) - 1);
}

// With "7=EN 6..4=MODE 0=IRQ", 0xD9 gives "(1 << EN) | (5 << MODE0) | (1 << 3) | (1 << IRQ)". Runs
// whose value is 0 are left out.
std::string CExpression(const BitNames& names, int value)
{
    std::string expression;
    const auto add = [&](const std::string& part) { expression += (expression.empty() ? "" : " | ") + part; };
    for (int bit = 7; bit >= 0; --bit) {
        const NamedBits* run = names.RunOf(bit);
        if (!run) {
            if (value & (1 << bit)) add("(1 << " + std::to_string(bit) + ")");
            continue;
        }
        if (bit != run->high) continue; // the run is told once, at its highest bit
        const int v = RunValue(*run, value);
        if (v != 0) add("(" + IntegerToDecimal(v) + " << " + names.NameOfBit(run->low) + ")");
    }
    return expression.empty() ? "0" : expression;
}

} // namespace bitconv
