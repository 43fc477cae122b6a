#include "application.h"

#include "application_title.h"
#include "message_box.h"
#include "platform.h"
#include "window_icon.h"

#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWindow>

#include <functional>
#include <utility>

namespace bitconv {
namespace {

// Runs `then` once, after the window's first paint has reached the screen:
// Qt paints and flushes a window while it handles the window's first
// exposure, and `then` is queued behind that.
class AfterFirstExposure : public QObject {
public:
    AfterFirstExposure(QWindow* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    then_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

void AfterFirstPaint(QWidget* window, std::function<void()> then)
{
    window->winId(); // its native window, which is exposed
    new AfterFirstExposure(window->windowHandle(), std::move(then));
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(ApplicationTitle(QString::fromLocal8Bit(argv[0])))
{
    setApplicationName(title_);
    // The X11 class hint is read when the first window is made: its instance
    // name is the title, and its class the application name.
    qputenv("RESOURCE_NAME", title_.toLocal8Bit());
    // Ties the windows to the installed desktop entry (the Wayland app id).
    setDesktopFileName(QStringLiteral(BITCONV_APP_ID));
    LoadToolkitTexts();
}

void TApplication::LoadToolkitTexts()
{
    // Qt's own texts (a field's context menu) in Polish like every other text
    // of the window, whatever the locale: the system's catalogue, or the one
    // built into the program where the system has none (Windows). Without
    // either they stay English, which is no error.
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        translator->load(QStringLiteral(":/translations/qtbase_pl.qm")))
        installTranslator(translator);
    else
        delete translator;
}

void TApplication::SetMainWindow(QWidget* window)
{
    mainWindow_ = window;
    window->setWindowIconText(title_);
    platform::SetIconName(window, title_);
    // The icon is for the taskbar and the title bar, not for the window's
    // content: it comes once the window has first been drawn, which it then
    // does not hold up. Its pixels are built into the program: a picture
    // file would make Qt load every image format plugin to find one that
    // reads it.
    AfterFirstPaint(window, [] { QGuiApplication::setWindowIcon(WindowIcon()); });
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
