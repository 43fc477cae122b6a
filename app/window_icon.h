// The program's icon for its windows and the taskbar, at 16, 32, 48 and 64
// pixels: one picture for each size a desktop asks for at the usual scales,
// so that none is scaled blurry.
#pragma once

#include <QIcon>

namespace bitconv {

QIcon WindowIcon();

} // namespace bitconv
