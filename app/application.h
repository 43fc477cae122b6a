// The application object: the title, the message loop, the message boxes the
// form asks for, and the last line of defence against escaped failures.
#pragma once

#include "application_services.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>

#include <functional>
#include <memory>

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

    // Puts the outer frame of the framed main window at `place`, in the
    // screen's own pixels: the toolkit takes positions in scaled pixels, which
    // at a fractional scale land a pixel off. Only X11 lets a program place
    // its window; elsewhere the window keeps the place it was given.
    void PlaceMainWindowFrame(QPoint place);

    // Calls `follow` whenever the desktop puts the shown main window above
    // the others or takes that away, whoever asked (on X11, where the window
    // manager keeps that state; elsewhere nothing tells the program).
    void WatchStaysOnTop(std::function<void(bool above)> follow);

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
    std::unique_ptr<QAbstractNativeEventFilter> stateWatcher_;
};

} // namespace bitconv
