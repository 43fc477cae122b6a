#include "application.h"

#include "application_title.h"
#include "message_box.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "icons/bitconv-32.xpm"

namespace bitconv {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(ApplicationTitle(QString::fromLocal8Bit(argv[0])))
{
    setApplicationName(title_);
    // The X11 class hint is read when the first window is made: its instance
    // name is the title, and its class the application name.
    qputenv("RESOURCE_NAME", title_.toLocal8Bit());
    // Read from the built-in XPM data: a picture file would make Qt load
    // every image format plugin to find one that reads it.
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(bitconv_32_xpm))));
    // Ties the windows to the installed desktop entry (the Wayland app id).
    setDesktopFileName(QStringLiteral(BITCONV_APP_ID));
}

void TApplication::SetMainWindow(QWidget* window)
{
    mainWindow_ = window;
    window->setWindowIconText(title_);
}

void TApplication::ShowMessage(const std::string& text)
{
    ShowMessageBox(mainWindow_, title_, QString::fromStdString(text), QMessageBox::NoIcon);
}

void TApplication::Terminate()
{
    quit();
}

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
