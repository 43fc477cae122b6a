#!/usr/bin/env python3
"""Writes how this machine's glibc iconv reads every byte of each character
table, as a C++ header: the reference for a build whose C library lacks a
table (emscripten's has no CP852).
Usage: iconv_reference.py OUT.h ENCODING..."""
import ctypes
import sys

libc = ctypes.CDLL("libc.so.6", use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                       ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
libc.iconv_close.argtypes = [ctypes.c_void_p]


def reading(encoding, byte):
    """The code point glibc reads the byte as, or -1 where it refuses it."""
    converter = libc.iconv_open(b"UTF-32LE", encoding.encode())
    if converter in (None, ctypes.c_void_p(-1).value):
        sys.exit(f"glibc's iconv has no {encoding}")
    source = ctypes.create_string_buffer(bytes([byte]), 1)
    target = ctypes.create_string_buffer(8)
    source_at, target_at = ctypes.c_char_p(ctypes.addressof(source)), ctypes.c_char_p(ctypes.addressof(target))
    source_left, target_left = ctypes.c_size_t(1), ctypes.c_size_t(8)
    done = libc.iconv(converter, ctypes.byref(source_at), ctypes.byref(source_left), ctypes.byref(target_at),
                      ctypes.byref(target_left))
    libc.iconv_close(converter)
    if done == ctypes.c_size_t(-1).value or source_left.value != 0 or target_left.value != 4:
        return -1
    return int.from_bytes(target.raw[:4], "little")


def main():
    out, encodings = sys.argv[1], sys.argv[2:]
    rows = []
    for encoding in encodings:
        codes = ", ".join(str(reading(encoding, byte)) for byte in range(256))
        rows.append(f'    {{"{encoding}", {{{codes}}}}},')
    with open(out, "w", encoding="utf-8") as header:
        header.write("// Made by iconv_reference.py from this machine's glibc: each byte's code point, -1 where\n"
                     "// glibc refuses the byte.\n#pragma once\n\n#include <array>\n\n"
                     "struct IconvReference {\n    const char* encoding;\n    std::array<long, 256> codes;\n};\n\n"
                     "inline constexpr IconvReference kIconvReference[] = {\n" + "\n".join(rows) + "\n};\n")


if __name__ == "__main__":
    main()
