// Windows: the system ends a program by closing its window (a close, the
// end of the session), which Qt turns into the window's close and the end
// of the message loop with 0, as "Zakończ" does; the window manager's part
// is the system's own. Nothing of Unix's is needed.
#include "platform.h"

#include "startup_guard.h"

namespace bitconv::platform {

bool PrepareStart()
{
    DropInvalidScaleFactor();
    return true;
}

void EndLoopOnRequest(QCoreApplication&) {}

// Windows' own style paints in the system's colours.
void FollowDesktopColours() {}

void SetIconName(QWidget*, const QString&) {}

void PlaceFrame(QWidget*, QPoint) {}

// Windows counts its frame whole in a window's outer size, the borders that
// resize it included, as the stored size does.
QMargins SeenFrame(QMargins frame) { return frame; }

void WatchStaysOnTop(QWidget*, std::function<void(bool)>) {}

} // namespace bitconv::platform
