// The window manager frames a top-level window only after it is shown, and
// says how wide the frame is some time later.
#pragma once

#include <QMargins>
#include <QSize>

#include <functional>

class QWidget;

namespace bitconv {

// Runs `then` once, with the frame's widths, as soon as the window manager
// has framed `window`: at once if it has, else on the first report of the
// window's showing, place, size or request to be painted after that. Nothing runs on a platform
// that never frames the window.
void WhenFramed(QWidget* window, std::function<void(QMargins frame)> then);

// The client area of a window of the stored `outer` size in a frame whose
// shown part is `seen`: the outer size less that frame, but never so small
// that a control would touch the window's edge. There the client area
// keeps the room right of and below the controls (which need `needed`) that
// the stored size leaves in the frame it was made for, 4 px right of
// "Zakończ", and the window grows beyond the stored size by as much as a
// wider frame or a taller title bar takes.
QSize ClientSizeInFrame(QSize outer, QMargins seen, QSize needed);

} // namespace bitconv
