// The Unix desktops: the standard streams and termination signals of a
// Unix process, and on X11 the window manager's properties, through the
// display connection Qt uses. On Wayland and offscreen the window manager's
// part does nothing: the compositor keeps it.
#include "platform.h"

#include "session_bus.h"
#include "startup_guard.h"
#include "termination_signals.h"
#include "wayland_decoration.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace bitconv::platform {
namespace {

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed, before anything else opens a descriptor: otherwise the display
// connection could become descriptor 2, and the first warning would be
// written into it. Called first thing.
void OpenClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor: this one, as the lower ones are open.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened > 2) ::close(opened);
    }
}

// Whether this process can start a thread. With the process limit reached
// (RLIMIT_NPROC, a pids cgroup) it cannot, and the toolkit's accessibility
// bridge would then wait for good on the D-Bus thread it cannot start: the
// program says so in one line instead.
bool CanStartThread()
{
    pthread_t thread;
    const int error = ::pthread_create(
        &thread, nullptr, [](void*) -> void* { return nullptr; }, nullptr);
    if (error == 0) {
        ::pthread_join(thread, nullptr);
        return true;
    }
    std::fprintf(stderr, "bitconv: nie można uruchomić wątku (%s); bez niego okno się nie otworzy\n",
                 std::strerror(error));
    return false;
}

// The display connection, where the program runs on X11; the offscreen
// platform answers for X11 too, without one.
xcb_connection_t* X11Connection()
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11) return nullptr;
    return x11->connection();
}

// The atom of `name` on the display, or XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name)
{
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The frame's left and top width in the screen's pixels, as the window
// manager states them (_NET_FRAME_EXTENTS: left, right, top, bottom).
std::pair<int, int> FrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t name = Atom(connection, "_NET_FRAME_EXTENTS");
    if (name == XCB_ATOM_NONE) return {0, 0};
    auto* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::pair<int, int> extents{0, 0};
    if (reply && xcb_get_property_value_length(reply) == 16) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        extents = {static_cast<int>(values[0]), static_cast<int>(values[2])};
    }
    std::free(reply);
    return extents;
}

// Whether the window manager's state of `window` has it above the others.
bool IsAbove(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state, xcb_atom_t above)
{
    auto* reply = xcb_get_property_reply(connection,
                                         xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 64), nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count; ++i) found = found || atoms[i] == above;
    }
    std::free(reply);
    return found;
}

// Each new value of the window's _NET_WM_STATE, as the window manager
// writes it, told as above or not. Its removal, when the window is
// withdrawn on the way out, says nothing of what the user chose.
class StaysOnTopWatcher final : public QAbstractNativeEventFilter {
public:
    StaysOnTopWatcher(xcb_connection_t* connection, QWidget* window, std::function<void(bool)> follow)
        : connection_(connection), window_(window), follow_(std::move(follow)),
          state_(Atom(connection, "_NET_WM_STATE")), above_(Atom(connection, "_NET_WM_STATE_ABOVE"))
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !window_ || !window_->isVisible()) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->atom != state_ || change->state != XCB_PROPERTY_NEW_VALUE ||
            change->window != static_cast<xcb_window_t>(window_->winId()))
            return false;
        follow_(IsAbove(connection_, change->window, state_, above_));
        return false; // the toolkit reads the state too
    }

private:
    xcb_connection_t* connection_;
    QPointer<QWidget> window_;
    std::function<void(bool)> follow_;
    xcb_atom_t state_, above_;
};

} // namespace

bool PrepareStart()
{
    OpenClosedStandardStreams();
    InstallTerminationSignals();
    if (!CanStartThread()) return false;
    DropInvalidScaleFactor();
    SkipSessionBusThatDoesNotAnswer(1000);
    return true;
}

void EndLoopOnRequest(QCoreApplication& application) { QuitOnTerminationSignals(application); }

// ICCCM's WM_ICON_NAME, which older taskbars read; Qt sets only the EWMH
// _NET_WM_ICON_NAME. Latin-1 as ICCCM asks, UTF-8 where that cannot hold it.
void SetIconName(QWidget* window, const QString& name)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    const bool latin1 = QString::fromLatin1(name.toLatin1()) == name;
    const QByteArray text = latin1 ? name.toLatin1() : name.toUtf8();
    const xcb_atom_t type = latin1 ? xcb_atom_t{XCB_ATOM_STRING} : Atom(connection, "UTF8_STRING");
    if (type == XCB_ATOM_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_ICON_NAME, type, 8, static_cast<uint32_t>(text.size()), text.constData());
}

void PlaceFrame(QWidget* window, QPoint outerTopLeft)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    // The toolkit asks for static gravity, so the place asked for is the
    // client area's, inside the frame. Here, unlike in Qt's own move(), both
    // the stored place and the frame's widths (_NET_FRAME_EXTENTS) are in the
    // screen's own pixels, so no scale factor can round the result.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto [left, top] = FrameExtents(connection, id);
    const uint32_t where[] = {static_cast<uint32_t>(outerTopLeft.x() + left),
                              static_cast<uint32_t>(outerTopLeft.y() + top)};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, where);
    xcb_flush(connection);
}

// On Wayland, where the compositor leaves the frame to the program, Qt
// draws it (wayland_decoration.h); the window managers' frames on X11
// show whole.
QMargins SeenFrame(QMargins frame)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return frame;
    return FrameShown(frame, LoadedWaylandDecoration());
}

void WatchStaysOnTop(QWidget* window, std::function<void(bool above)> follow)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    // Watches as long as the window lives.
    auto* watcher = new StaysOnTopWatcher(connection, window, std::move(follow));
    qApp->installNativeEventFilter(watcher);
    QObject::connect(window, &QObject::destroyed, qApp, [watcher] { delete watcher; });
}

} // namespace bitconv::platform
