#include "application.h"

#include "application_title.h"
#include "message_box.h"
#include "platform.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include "icons/bitconv-16.xpm"
#include "icons/bitconv-32.xpm"
#include "icons/bitconv-48.xpm"
#include "icons/bitconv-64.xpm"

namespace bitconv {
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
