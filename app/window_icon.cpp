#include "window_icon.h"

#include <QImage>
#include <QPixmap>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "icons/bitconv-16.xpm"
#include "icons/bitconv-32.xpm"
#include "icons/bitconv-48.xpm"
#include "icons/bitconv-64.xpm"

namespace bitconv {
namespace {

// The pictures are XPM source (app/icons/make-icons.py draws them), turned
// into pixels here when compiled: at start-up they are ready to show, with
// nothing to read or decode. Only what make-icons.py writes is read: one
// character a pixel, and each colour "#RRGGBB" or "None".
template <int Side>
struct Pixels {
    std::array<std::uint32_t, std::size_t{Side} * Side> argb; // 0xAARRGGBB, premultiplied, row by row
};

constexpr int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    throw "not a hexadecimal digit";
}

// The first number in `text` after `from`, and where it ends.
constexpr int Number(std::string_view text, std::size_t& from)
{
    while (from < text.size() && text[from] == ' ') ++from;
    int n = 0;
    for (; from < text.size() && text[from] >= '0' && text[from] <= '9'; ++from) n = n * 10 + (text[from] - '0');
    return n;
}

template <int Side, std::size_t Lines>
consteval Pixels<Side> FromXpm(const char* const (&xpm)[Lines])
{
    std::size_t at = 0;
    const std::string_view header = xpm[0];
    const int width = Number(header, at), height = Number(header, at), colours = Number(header, at),
              perPixel = Number(header, at);
    if (width != Side || height != Side || perPixel != 1 || Lines != std::size_t(1 + colours + Side))
        throw "not a picture as make-icons.py writes them";
    std::array<char, 256> keys{};
    std::array<std::uint32_t, 256> argb{};
    for (int i = 0; i < colours; ++i) {
        const std::string_view line = xpm[1 + i]; // "k c #000000" or ". c None"
        const auto key = static_cast<unsigned char>(line[0]);
        keys[key] = 1;
        if (line.substr(4) == "None") continue; // transparent: 0
        std::uint32_t rgb = 0;
        for (const char c : line.substr(5, 6)) rgb = rgb << 4 | std::uint32_t(HexDigit(c));
        argb[key] = 0xFF000000u | rgb;
    }
    Pixels<Side> pixels{};
    for (int y = 0; y < Side; ++y) {
        const std::string_view row = xpm[1 + colours + y];
        if (row.size() != std::size_t(Side)) throw "a row of another width";
        for (int x = 0; x < Side; ++x) {
            const auto key = static_cast<unsigned char>(row[std::size_t(x)]);
            if (!keys[key]) throw "a pixel of no colour";
            pixels.argb[std::size_t(y) * Side + std::size_t(x)] = argb[key];
        }
    }
    return pixels;
}

constexpr Pixels<16> kIcon16 = FromXpm<16>(bitconv_16_xpm);
constexpr Pixels<32> kIcon32 = FromXpm<32>(bitconv_32_xpm);
constexpr Pixels<48> kIcon48 = FromXpm<48>(bitconv_48_xpm);
constexpr Pixels<64> kIcon64 = FromXpm<64>(bitconv_64_xpm);

template <int Side>
QPixmap ToPixmap(const Pixels<Side>& pixels)
{
    // The image only points at the pixels; the pixmap takes its copy.
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.argb.data()), Side, Side, Side * 4,
                                     QImage::Format_ARGB32_Premultiplied));
}

} // namespace

QIcon WindowIcon()
{
    QIcon icon;
    icon.addPixmap(ToPixmap(kIcon16));
    icon.addPixmap(ToPixmap(kIcon32));
    icon.addPixmap(ToPixmap(kIcon48));
    icon.addPixmap(ToPixmap(kIcon64));
    return icon;
}

} // namespace bitconv
