#include "application.h"

#include "application_title.h"
#include "message_box.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <string_view>
#include <utility>

#include "icons/bitconv-16.xpm"
#include "icons/bitconv-32.xpm"
#include "icons/bitconv-48.xpm"
#include "icons/bitconv-64.xpm"

namespace bitconv {
namespace {

#if QT_CONFIG(xcb)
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
#endif

// ICCCM's WM_ICON_NAME, which older taskbars read; Qt sets only the EWMH
// _NET_WM_ICON_NAME. Latin-1 as ICCCM asks, UTF-8 where that cannot hold it.
void SetX11IconName(QWidget* window, const QString& name)
{
#if QT_CONFIG(xcb)
    // The offscreen platform answers for X11 too, without a connection.
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    const bool latin1 = QString::fromLatin1(name.toLatin1()) == name;
    const QByteArray text = latin1 ? name.toLatin1() : name.toUtf8();
    const xcb_atom_t type = latin1 ? xcb_atom_t{XCB_ATOM_STRING} : Atom(connection, "UTF8_STRING");
    if (type == XCB_ATOM_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_ICON_NAME, type, 8, static_cast<uint32_t>(text.size()), text.constData());
#else
    Q_UNUSED(window);
    Q_UNUSED(name);
#endif
}

#if QT_CONFIG(xcb)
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
#endif

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(ApplicationTitle(QString::fromLocal8Bit(argv[0])))
{
    setApplicationName(title_);
    // The X11 class hint is read when the first window is made: its instance
    // name is the title, and its class the application name.
    qputenv("RESOURCE_NAME", title_.toLocal8Bit());
    // Read from the built-in XPM data: a picture file would make Qt load
    // every image format plugin to find one that reads it. One image for
    // each size a title bar or taskbar asks for at the usual scales.
    QIcon icon;
    for (const char* const* image : {bitconv_16_xpm, bitconv_32_xpm, bitconv_48_xpm, bitconv_64_xpm})
        icon.addPixmap(QPixmap::fromImage(QImage(image)));
    setWindowIcon(icon);
    // Ties the windows to the installed desktop entry (the Wayland app id).
    setDesktopFileName(QStringLiteral(BITCONV_APP_ID));
    LoadToolkitTexts();
}

void TApplication::LoadToolkitTexts()
{
    // Qt's own texts (a field's context menu) in Polish like every other text
    // of the window, whatever the locale. Without the catalogue they stay
    // English, which is no error.
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    else
        delete translator;
}

void TApplication::SetMainWindow(QWidget* window)
{
    mainWindow_ = window;
    window->setWindowIconText(title_);
    SetX11IconName(window, title_);
}

void TApplication::PlaceMainWindowFrame(QPoint place)
{
#if QT_CONFIG(xcb)
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!mainWindow_ || QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    // The toolkit asks for static gravity, so the place asked for is the
    // client area's, inside the frame; the frame's width is known in scaled
    // pixels, each a whole number of the screen's own.
    const auto id = static_cast<xcb_window_t>(mainWindow_->winId());
    const auto [left, top] = FrameExtents(connection, id);
    const uint32_t where[] = {static_cast<uint32_t>(place.x() + left), static_cast<uint32_t>(place.y() + top)};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, where);
    xcb_flush(connection);
#else
    Q_UNUSED(place);
#endif
}

#if QT_CONFIG(xcb)
namespace {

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
        if (change->atom != state_ || change->state != XCB_PROPERTY_NEW_VALUE || state_ == XCB_ATOM_NONE ||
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
#endif

void TApplication::WatchStaysOnTop(std::function<void(bool above)> follow)
{
#if QT_CONFIG(xcb)
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!mainWindow_ || QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()) return;
    stateWatcher_ = std::make_unique<StaysOnTopWatcher>(x11->connection(), mainWindow_, std::move(follow));
    installNativeEventFilter(stateWatcher_.get());
#else
    Q_UNUSED(follow);
#endif
}

void TApplication::ShowMessage(const std::string& text)
{
    ShowMessageBox(mainWindow_, title_, QString::fromStdString(text), QMessageBox::NoIcon);
}

void TApplication::Terminate() { quit(); }

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        ShowFailure(QStringLiteral("Nieoczekiwany błąd programu"));
    }
    return false;
}

QString TApplication::FailureText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

void TApplication::ShowFailure(const QString& message)
{
    ShowMessageBox(mainWindow_, title_, FailureText(message), QMessageBox::Critical);
}

} // namespace bitconv
