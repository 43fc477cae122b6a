/*
 * Keeps the window's stay-on-top flag and the stored choice in step. A menu choice and a change
 * made by the desktop both set the flag first and then store it, and a failed store goes to the
 * note. The constructor sets the flag without storing it, as the value has just been read from
 * there.
 */
#include "stays_on_top.h"

#include "not_kept_note.h"
#include "stored_settings.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace bitconv {

StaysOnTop::StaysOnTop(QWidget* window, NotKeptNote& notKept) : window_(window), notKept_(notKept)
{
    if (Unavailable(QGuiApplication::platformName()).isEmpty() && StoredStaysOnTop()) SetWindowFlag(true);
}

QString StaysOnTop::Unavailable(const QString& platform)
{
    // A Wayland compositor, not the program, decides which window is above.
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("Wayland nie pozwala programowi trzymać okna na wierzchu");
    return {};
}

bool StaysOnTop::On() const
{
    // Once the native window exists, SetWindowFlag changes its flags alone, so the widget's own
    // flags may be out of date.
    const QWindow* handle = window_->windowHandle();
    return (handle ? handle->flags() : window_->windowFlags()).testFlag(Qt::WindowStaysOnTopHint);
}

void StaysOnTop::Choose(bool on)
{
    SetWindowFlag(on);
    Remember(on);
}

void StaysOnTop::FollowDesktop(bool above)
{
    if (On() == above) return;
    SetWindowFlag(above); // asks for the state the window already has
    Remember(above);
}

void StaysOnTop::SetWindowFlag(bool on)
{
    if (QWindow* handle = window_->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
    else
        window_->setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

void StaysOnTop::Remember(bool on)
{
    if (!StoreStaysOnTop(on)) notKept_.Tell(QStringLiteral("Zawsze na wierzchu"));
}

} // namespace bitconv
