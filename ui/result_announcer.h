// What a screen reader is told of a result, once.
#pragma once

#include <QString>

class QWidget;

namespace bitconv {

// Makes a screen reader speak a text once, and shows nothing on the screen:
// a hidden child of the window that a screen reader is told has appeared,
// in the role of a notification, named by the text. (A changed name or
// description alone is not spoken: Qt sends the object, not the text, with
// those events.) The child is a plain QWidget, which its parent owns, and
// this a handle to it, to be copied freely: each class of its own derived
// from a Qt widget costs the program's start a few hundred symbol lookups,
// for its table of virtual functions.
class ResultAnnouncer {
public:
    static constexpr const char* kObjectName = "resultAnnouncer";

    explicit ResultAnnouncer(QWidget* window);

    void Announce(const QString& text) const;

private:
    QWidget* widget_;
};

} // namespace bitconv
