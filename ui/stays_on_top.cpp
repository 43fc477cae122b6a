#include "stays_on_top.h"

#include "balloon.h"
#include "stored_settings.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace bitconv {

StaysOnTop::StaysOnTop(QWidget* window, ResultAnnouncer announcer, std::function<QPoint()> notePlace)
    : QObject(window), window_(window), announcer_(announcer), notePlace_(std::move(notePlace))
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
    if (StoreStaysOnTop(on) || std::exchange(toldNotKept_, true)) return;
    // One line: the gap it stands in is one line high. It may reach beyond
    // the window's right edge, as a tooltip may.
    const QString text = QStringLiteral("Nie można zapamiętać „Zawsze na wierzchu” na następne uruchomienie.");
    auto* note = new Balloon(window_); // once a run at most
    note->setObjectName(QString::fromLatin1(kNoteObjectName));
    note->Show(text, notePlace_(), window_->font());
    announcer_.Announce(text);
}

} // namespace bitconv
