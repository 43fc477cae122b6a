// The dialog that names the bits after a register ("Nazwy bitów…" in the
// byte menu).
#pragma once

#include "bit_names.h"

#include <optional>

class QWidget;

namespace bitconv {

// Asks for the bits' names, `current` filled in, and returns those the user
// gave (none to remove them), or nothing where the user cancelled. A text
// that is not names is refused in the dialog with why, shown below the field
// and told to a screen reader; the dialog stays open with the text as it
// was typed, and nothing changes until the user gives names or cancels.
std::optional<BitNames> AskBitNames(QWidget* parent, const BitNames& current);

} // namespace bitconv
