// What a screen reader is told of a result, once.
#pragma once

#include <QWidget>

namespace bitconv {

// Makes a screen reader speak a text once, and shows nothing on the screen:
// a hidden child of its window that a screen reader is told has appeared,
// in the role of a notification (accessibility.cpp), named by the text. (A
// changed name or description alone is not spoken: Qt sends the object,
// not the text, with those events.)
class ResultAnnouncer : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "resultAnnouncer";

    explicit ResultAnnouncer(QWidget* window);

    void Announce(const QString& text);
};

} // namespace bitconv
