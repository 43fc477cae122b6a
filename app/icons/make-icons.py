#!/usr/bin/env python3
"""Draws the bitconv icon: a byte as eight bit boxes above its hex digits.

The design is a 32 x 32 pixel picture in the 16 VGA colours, with a variant
fitted to 16 x 16. This script writes the hicolor sizes from 16 to 256 as
PNG, the 32-pixel picture as SVG, and as XPM for the program's own window
icon; for the web page, 192 and 512 pixels and a maskable 512 (the picture
within the circle a launcher may cut it to, on the tile's colour to the
edges). Run it after changing the design and commit what it writes.
"""
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32
# The 16 VGA colours; the icon uses a few of them.
PALETTE = {
    "k": (0, 0, 0), "n": (0, 0, 128), "g": (0, 128, 0), "t": (0, 128, 128),
    "m": (128, 0, 0), "p": (128, 0, 128), "o": (128, 128, 0), "s": (192, 192, 192),
    "d": (128, 128, 128), "b": (0, 0, 255), "l": (0, 255, 0), "a": (0, 255, 255),
    "r": (255, 0, 0), "f": (255, 0, 255), "y": (255, 255, 0), "w": (255, 255, 255),
}
VALUE = 0xA5  # the byte the icon shows: 1010 0101
SMALL_GLYPHS = {  # 3 x 5 digits for the 16-pixel picture
    "A": ["010", "101", "111", "101", "101"],
    "5": ["111", "100", "111", "001", "110"],
}
GLYPHS = {  # 5 x 7 digits
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
}


def canvas(size):
    px = [["." for _ in range(size)] for _ in range(size)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px[y][x] = colour

    return px, rect


def small_design():
    """The same picture fitted to 16 x 16 pixels: bits as plain 2 x 2 cells."""
    px, rect = canvas(16)
    rect(0, 0, 15, 15, "k")
    rect(1, 1, 14, 14, "s")
    for x, y in [(0, 0), (15, 0), (0, 15), (15, 15)]:
        px[y][x] = "."
    for bit in range(8):
        row, col = divmod(7 - bit, 4)
        x, y = 2 + col * 3, 2 + row * 3
        rect(x, y, x + 1, y + 1, "n" if VALUE >> bit & 1 else "w")
    rect(2, 8, 13, 13, "n")
    for i, ch in enumerate(f"{VALUE:02X}"):
        for gy, line in enumerate(SMALL_GLYPHS[ch]):
            for gx, on in enumerate(line):
                if on == "1":
                    px[8 + gy][4 + i * 5 + gx] = "y"
    return px


def design():
    """The picture as a list of rows of palette keys ('.' is transparent)."""
    px, rect = canvas(SIZE)

    # A light tile with a dark outline and clipped corners.
    rect(1, 1, 30, 30, "k")
    rect(2, 2, 29, 29, "s")
    for x, y in [(1, 1), (30, 1), (1, 30), (30, 30)]:
        px[y][x] = "."
    # Eight bit boxes, bit 7 first, in two rows of four.
    for bit in range(8):
        row, col = divmod(7 - bit, 4)
        x, y = 4 + col * 6, 4 + row * 6
        rect(x, y, x + 4, y + 4, "k")
        rect(x + 1, y + 1, x + 3, y + 3, "n" if VALUE >> bit & 1 else "w")
    # The hex digits on a dark band.
    rect(4, 17, 26, 27, "n")
    for i, ch in enumerate(f"{VALUE:02X}"):
        for gy, line in enumerate(GLYPHS[ch]):
            for gx, on in enumerate(line):
                if on == "1":
                    px[19 + gy][9 + i * 8 + gx] = "y"
    return px


def png(px, scale, indexed=False):
    """A PNG of the picture, each pixel a scale x scale block: RGBA, or
    `indexed`, in the picture's own colours (half the bytes at the web
    app's sizes, which a first visit fetches)."""
    keys = sorted({c for line in px for c in line})
    rows = []
    for line in px:
        if indexed:
            row = bytes(keys.index(c) for c in line for _ in range(scale))
        else:
            row = b"".join(
                (bytes(PALETTE[c]) + b"\xff" if c != "." else b"\0\0\0\0") * scale for c in line)
        rows.extend([b"\0" + row] * scale)
    side = len(px) * scale

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", side, side, 8, 3 if indexed else 6, 0, 0, 0)
    colours = b""
    if indexed:
        colours = (chunk(b"PLTE", b"".join(bytes(PALETTE.get(k, (0, 0, 0))) for k in keys))
                   + chunk(b"tRNS", bytes(0 if k == "." else 255 for k in keys)))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + colours
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def maskable(px, side, scale):
    """The picture on its tile's colour to the edges of a `side` square, each
    pixel a scale x scale block, centred: within the central circle of 40 %
    of the side's radius that any launcher's mask keeps."""
    assert len(px) * scale * 2 ** 0.5 / 2 <= side * 0.4
    margin = (side - len(px) * scale) // (2 * scale) * scale
    cells = side // scale
    offset = margin // scale
    tile = [["s"] * cells for _ in range(cells)]
    for y, line in enumerate(px):
        for x, c in enumerate(line):
            if c != ".":
                tile[offset + y][offset + x] = c
    return tile


def svg(px):
    """The same picture as a scalable SVG, one rectangle per run of a colour."""
    parts = []
    for y, line in enumerate(px):
        x = 0
        while x < SIZE:
            c = line[x]
            run = 1
            while x + run < SIZE and line[x + run] == c:
                run += 1
            if c != ".":
                r, g, b = PALETTE[c]
                parts.append(f'<rect x="{x}" y="{y}" width="{run}" height="1" '
                             f'fill="#{r:02x}{g:02x}{b:02x}"/>')
            x += run
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges">\n'
            + "\n".join(parts) + "\n</svg>\n")


def xpm(px, name):
    """The picture as XPM source, an array the compiler can read, which the
    program reads as Qt reads any XPM."""
    keys = sorted({c for line in px for c in line})
    colours = [f'"{k} c {"None" if k == "." else "#%02X%02X%02X" % PALETTE[k]}",' for k in keys]
    rows = [f'"{"".join(line)}",' for line in px]
    rows[-1] = rows[-1].rstrip(",")
    return ("/* XPM */\n" f"inline constexpr const char* {name}[] = {{\n"
            f'"{len(px)} {len(px)} {len(keys)} 1",\n' + "\n".join(colours + rows) + "\n};\n")


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent
    px, small = design(), small_design()
    # Whole-number scales keep the pixels crisp: 48 is the small picture x 3.
    for size, picture, scale in [(16, small, 1), (32, px, 1), (48, small, 3), (64, px, 2),
                                 (128, px, 4), (256, px, 8)]:
        (out / f"bitconv-{size}.png").write_bytes(png(picture, scale))
    # The web app's launcher icons.
    for size, picture, scale in [(192, px, 6), (512, px, 16)]:
        (out / f"bitconv-{size}.png").write_bytes(png(picture, scale, indexed=True))
    (out / "bitconv-maskable-512.png").write_bytes(png(maskable(px, 512, 8), 8, indexed=True))
    (out / "bitconv.svg").write_text(svg(px))
    # Built into the program for the window and taskbar icon, one image per
    # size a desktop asks for, so that none is scaled blurry.
    for size, picture, scale in [(16, small, 1), (32, px, 1), (48, small, 3), (64, px, 2)]:
        scaled = [''.join(c * scale for c in line) for line in picture for _ in range(scale)]
        (out / f"bitconv-{size}.xpm").write_text(xpm(scaled, f"bitconv_{size}_xpm"))


if __name__ == "__main__":
    main()
