// What a screen reader gets from the window beyond what Qt gives: the fields'
// text whole, group boxes that carry no name of their own, and each action's
// result spoken once.
#pragma once

namespace bitconv {

// Installs, once per process, the accessible interfaces of the window's
// widgets that Qt's own do not serve well:
// - a one-line field (QLineEdit) reports its text as one run of attributes.
//   Qt 6.4 reports an empty run at each offset, and a screen reader that
//   builds the line from the runs reads it without its last character;
// - a group box has no name: the box inside names the bit, so a screen
//   reader does not announce the caption as a panel of its own;
// - a ResultAnnouncer is a notification.
void InstallAccessibleInterfaces();

} // namespace bitconv
