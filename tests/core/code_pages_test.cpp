// The character tables against glibc's iconv on this machine, a reference
// nobody here wrote: every byte of every page reads as iconv reads it, and
// a byte iconv refuses is undefined here too.
#include "code_pages.h"

#include <gtest/gtest.h>

#include <iconv.h>
#ifdef BITCONV_ICONV_REFERENCE
#include "iconv_reference.h"
#endif

#include <cerrno>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>

using namespace bitconv;

namespace {

#ifdef BITCONV_ICONV_REFERENCE
// Where the C library's iconv lacks a table (emscripten's has no CP852), the
// readings of the build machine's glibc, made when the build was
// configured (iconv_reference.py).
std::optional<char32_t> ByReference(const char* encoding, unsigned char byte)
{
    for (const IconvReference& reference : kIconvReference) {
        if (std::string_view(reference.encoding) != encoding) continue;
        static std::set<std::string_view> told;
        if (told.insert(reference.encoding).second)
            std::printf("note: this C library's iconv has no %s: compared with the readings of the build machine's "
                        "glibc\n",
                        encoding);
        const long code = reference.codes.at(byte);
        return code < 0 ? std::nullopt : std::optional<char32_t>(static_cast<char32_t>(code));
    }
    ADD_FAILURE() << "iconv has no " << encoding << ", nor the reference";
    return std::nullopt;
}
#endif

// The byte as iconv reads it in its encoding, or nothing where iconv refuses it.
std::optional<char32_t> ByIconv(const char* encoding, unsigned char byte)
{
    const iconv_t converter = iconv_open("UTF-32LE", encoding);
    if (converter == iconv_t(-1)) {
#ifdef BITCONV_ICONV_REFERENCE
        return ByReference(encoding, byte);
#else
        ADD_FAILURE() << "iconv has no " << encoding;
        return std::nullopt;
#endif
    }
    char in[1] = {char(byte)};
    unsigned char out[8] = {};
    char* from = in;
    char* to = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    const std::size_t done = iconv(converter, &from, &inLeft, &to, &outLeft);
    iconv_close(converter);
    if (done == std::size_t(-1) || inLeft != 0 || outLeft != 4) return std::nullopt;
    return char32_t(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

const char* IconvName(CodePage page)
{
    switch (page) {
    case CodePage::Ascii: return "ASCII";
    case CodePage::Windows1250: return "CP1250";
    case CodePage::Iso8859_2: return "ISO-8859-2";
    case CodePage::Cp852: return "CP852";
    case CodePage::Iso8859_1: return "ISO-8859-1";
    case CodePage::Cp437: return "CP437";
    }
    return "";
}

} // namespace

TEST(CodePages, EveryByteOfEveryPageAsIconvReadsIt)
{
    for (const CodePage page : kCodePages) {
        int undefined = 0;
        for (int byte = 0; byte < 256; ++byte) {
            const std::optional<char32_t> expected = ByIconv(IconvName(page), static_cast<unsigned char>(byte));
            EXPECT_EQ(CharacterOf(page, byte), expected) << CodePageName(page) << " byte " << byte;
            undefined += !expected;
        }
        // Each page as its standard has it: ASCII has no upper half, and
        // Windows-1250 leaves 0x81, 0x83, 0x88, 0x90 and 0x98 undefined.
        EXPECT_EQ(undefined, page == CodePage::Ascii         ? 128
                             : page == CodePage::Windows1250 ? 5
                                                             : 0)
            << CodePageName(page);
    }
}

TEST(CodePages, AByteOfEveryCharacterAndBack)
{
    for (const CodePage page : kCodePages) {
        for (int byte = 0; byte < 256; ++byte) {
            if (const auto c = CharacterOf(page, byte)) {
                EXPECT_EQ(ByteOf(page, *c), byte) << CodePageName(page) << " byte " << byte;
            }
        }
    }
    // "ą" in each of the Polish pages, and in none of the others.
    EXPECT_EQ(ByteOf(CodePage::Windows1250, U'ą'), 0xB9);
    EXPECT_EQ(ByteOf(CodePage::Iso8859_2, U'ą'), 0xB1);
    EXPECT_EQ(ByteOf(CodePage::Cp852, U'ą'), 0xA5);
    EXPECT_EQ(ByteOf(CodePage::Iso8859_1, U'ą'), std::nullopt);
    EXPECT_EQ(ByteOf(CodePage::Cp437, U'ą'), std::nullopt);
    EXPECT_EQ(ByteOf(CodePage::Ascii, U'ą'), std::nullopt);
    EXPECT_EQ(ByteOf(CodePage::Ascii, U'A'), 0x41);
}

TEST(CodePages, NamesAndTheirPages)
{
    for (const CodePage page : kCodePages) EXPECT_EQ(CodePageNamed(CodePageName(page)), page);
    EXPECT_EQ(CodePageNamed("CP1250"), std::nullopt);
    EXPECT_EQ(CodePageNamed(""), std::nullopt);
}

TEST(ControlName, EveryControlCharacterAndNoOther)
{
    // All 65, as ISO 6429 and Unicode name them, in order.
    const char* const c0 = "NUL SOH STX ETX EOT ENQ ACK BEL BS HT LF VT FF CR SO SI DLE DC1 DC2 DC3 DC4 NAK SYN ETB "
                           "CAN EM SUB ESC FS GS RS US";
    const char* const c1 = "PAD HOP BPH NBH IND NEL SSA ESA HTS HTJ VTS PLD PLU RI SS2 SS3 "
                           "DCS PU1 PU2 STS CCH MW SPA EPA SOS SGC SCI CSI ST OSC PM APC";
    const auto names = [](char32_t from, char32_t to) {
        std::string all;
        for (char32_t c = from; c <= to; ++c) all += std::string(all.empty() ? "" : " ") + std::string(ControlName(c));
        return all;
    };
    EXPECT_EQ(names(0x00, 0x1F), c0);
    EXPECT_EQ(names(0x80, 0x9F), c1);
    EXPECT_EQ(ControlName(0x00), "NUL");
    EXPECT_EQ(ControlName(0x09), "HT");
    EXPECT_EQ(ControlName(0x0A), "LF");
    EXPECT_EQ(ControlName(0x1B), "ESC");
    EXPECT_EQ(ControlName(0x1F), "US");
    EXPECT_EQ(ControlName(0x7F), "DEL");
    EXPECT_EQ(ControlName(0x80), "PAD");
    EXPECT_EQ(ControlName(0x85), "NEL");
    EXPECT_EQ(ControlName(0x9F), "APC");
    for (const char32_t c : {U' ', U'A', U'~', char32_t(0xA0), U'ą', U'€'}) EXPECT_EQ(ControlName(c), "") << int(c);
    for (char32_t c = 0; c < 0xA0; ++c) EXPECT_EQ(ControlName(c).empty(), c >= 0x20 && c < 0x7F) << int(c);
}
