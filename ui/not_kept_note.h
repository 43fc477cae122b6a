// Where a choice of the user's cannot be kept for the next start (a settings
// file that cannot be written, no home), the window says so, besides the
// line on stderr: once a run, whatever the choice.
#pragma once

#include "result_announcer.h"

#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace bitconv {

class NotKeptNote {
public:
    static constexpr const char* kObjectName = "settingNotKept";

    // Its balloon stands at `place()`, on the screen, in `window`; a screen
    // reader hears it through `announcer`.
    NotKeptNote(QWidget* window, ResultAnnouncer* announcer, std::function<QPoint()> place);

    // `choice` as the menu names it: "Nie można zapamiętać „Zawsze na
    // wierzchu” na następne uruchomienie." The first time only.
    void Tell(const QString& choice);

private:
    QWidget* window_;
    ResultAnnouncer* announcer_;
    std::function<QPoint()> place_;
    bool told_ = false;
};

} // namespace bitconv
