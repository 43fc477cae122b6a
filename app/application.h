// The application object: the title, the message loop, the message boxes the
// form asks for, and the last line of defence against escaped failures.
#pragma once

#include "application_services.h"

#include <QApplication>
#include <QPointer>

namespace bitconv {

class TApplication final : public QApplication, public TApplicationServices {
public:
    // `argv[0]` names the executable, from which the title is derived. Pass
    // no other arguments: the toolkit would read its own options among them.
    TApplication(int& argc, char** argv);

    const QString& Title() const { return title_; }

    // The window that message boxes belong to; it shows the title as its
    // icon name (the taskbar text) and the application icon.
    void SetMainWindow(QWidget* window);

    void ShowMessage(const std::string& text) override;
    void Terminate() override;

    // Delivers every event; a failure that escapes a handler is shown in a
    // box with the stop icon, and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    // The text shown for an escaped failure: a "." is appended when the
    // message's last character sorts after ".".
    static QString FailureText(const QString& message);

private:
    void LoadToolkitTexts();
    void ShowFailure(const QString& message);

    QString title_;
    QPointer<QWidget> mainWindow_;
};

} // namespace bitconv
