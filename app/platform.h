// What differs between the systems bitconv runs on, behind one small seam.
// Each system has one source of its own, chosen by the build
// (cmake/platform-*.cmake): platform_unix.cpp for Linux and the other Unix
// desktops, on X11 and Wayland, and platform_windows.cpp.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QString>

#include <functional>

class QCoreApplication;
class QWidget;

namespace bitconv::platform {

// Before the application object exists: whatever could keep the program
// from starting, or leave it hanging, is dealt with. False when it cannot
// start; it has said why on stderr.
bool PrepareStart();

// Once the application object exists: the system's requests to end the
// program end its message loop with 0 (on Unix the termination signals; on
// Windows a close or the end of the session, which Qt delivers as such).
void EndLoopOnRequest(QCoreApplication& application);

// Once the application object exists, before the window shows: the
// window's colours follow the desktop's preference for dark, there and
// then and whenever it changes, where the toolkit leaves them light.
void FollowDesktopColours();

// The shown main window's part in the desktop, where the desktop has one
// (X11); elsewhere these do nothing.
// The name a taskbar shows for the window.
void SetIconName(QWidget* window, const QString& name);
// Puts the outer frame of the framed window at `outerTopLeft`, in the
// screen's own pixels: the toolkit takes positions in scaled pixels, which
// at a fractional scale land a pixel off.
void PlaceFrame(QWidget* window, QPoint outerTopLeft);
// The part of the window's frame that a user sees, of the `frame` the
// toolkit reports: less the room a frame keeps round the window for a
// shadow and for resizing, where the toolkit counts that in.
QMargins SeenFrame(QMargins frame);
// Calls `follow` whenever the desktop puts the window above the others or
// takes that away, whoever asked (a pager, the window manager's menu).
void WatchStaysOnTop(QWidget* window, std::function<void(bool above)> follow);

} // namespace bitconv::platform
