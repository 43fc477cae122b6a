// The menu of the byte, on every bit box and group box: copy the value in
// each form, apply an operation to it, paste a number over it.
#pragma once

#include "byte_operations.h"

#include <QMenu>

#include <functional>

namespace bitconv {

class ByteMenu : public QMenu {
public:
    struct Actions {
        std::function<void(ByteOperation)> apply;
        std::function<void(const QString& text)> paste; // the clipboard's text
    };

    // The items for `value`, in their groups: "Kopiuj 177", "Kopiuj 0xB1",
    // "Kopiuj 0b10110001"; the operations; "Wklej liczbę", disabled while
    // the clipboard holds no text.
    ByteMenu(int value, Actions actions, QWidget* parent);
};

} // namespace bitconv
