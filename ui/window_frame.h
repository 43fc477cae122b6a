// The window manager frames a top-level window only after it is shown, and
// says how wide the frame is some time later.
#pragma once

#include <QMargins>

#include <functional>

class QWidget;

namespace bitconv {

// Runs `then` once, with the frame's widths, as soon as the window manager
// has framed `window`: at once if it has, else on the first report of the
// window's showing, place or size after that. Nothing runs on a platform
// that never frames the window.
void WhenFramed(QWidget* window, std::function<void(QMargins frame)> then);

} // namespace bitconv
