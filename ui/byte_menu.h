// The byte menu in Qt, on every bit box and group box: the items the form's
// menu has (byte_menu_items.h), drawn as a QMenu.
#pragma once

#include "byte_menu_items.h"

#include <QMenu>

#include <functional>
#include <vector>

namespace bitconv {

// The menu of `items`, which deletes itself once closed; `chosen` runs with
// the item chosen. Undo and redo say the toolkit's own words, as the
// fields' menu beside it does.
QMenu* NewByteMenu(const std::vector<MenuItem>& items, std::function<void(const MenuItem&)> chosen, QWidget* parent);

} // namespace bitconv
