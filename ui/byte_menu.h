// The menu of the byte, on every bit box and group box: undo and redo of the
// value, copy the value in each form, apply an operation to it, paste a
// number over it or go back to a recent one, and keep the window on top.
#pragma once

#include "bit_names.h"
#include "byte_operations.h"
#include "code_pages.h"

#include <QMenu>

#include <functional>
#include <vector>

namespace bitconv {

// What the byte menu shows.
struct ByteMenuState {
    int value = 0;
    bool canUndo = false, canRedo = false;
    CodePage codePage = CodePage::Ascii; // the value's character is read in it
    BitNames names;                      // the bits' names, where they have some
    std::vector<int> recent;             // newest first
    bool onTop = false;
    QString onTopUnavailable; // why the window cannot stay on top; empty where it can
};

// What its items do.
struct ByteMenuActions {
    std::function<void()> undo, redo;
    std::function<void(ByteOperation)> apply;
    std::function<void(const QString& text)> paste; // the clipboard's text
    std::function<void(int value)> choose;          // a recent value
    std::function<void(CodePage page)> choosePage;
    std::function<void()> nameBits;
    std::function<void(bool on)> stayOnTop;
};

// The menu, which deletes itself once closed. Its items, in their groups:
// - "Cofnij", "Przywróć";
// - "Kopiuj 177", "Kopiuj 0xB1", "Kopiuj 0b10110001", "Kopiuj ze znakiem
//   -79", the character ("Kopiuj znak 'A'", or what the value is instead),
//   "Kopiuj BCD 59", "Kopiuj wszystko", and with names "Kopiuj jako C";
// - with names, each name's value ("MODE = 5"), which it copies;
// - the operations;
// - "Wklej liczbę" (off while the clipboard holds no text, or blanks only),
//   "Ostatnie wartości";
// - "Znaki według tablicy" (the character table), "Nazwy bitów…",
//   "Zawsze na wierzchu".
// An item with nothing to do is off, and says why in its text. Each has its
// own accelerator letter, but the names' values. A plain QMenu, not a class
// of its own: each class derived from a Qt widget costs the program's start
// a few hundred symbol lookups, for its table of virtual functions.
QMenu* NewByteMenu(const ByteMenuState& state, ByteMenuActions actions, QWidget* parent);

} // namespace bitconv
