// A user's input to the Qt window in tests.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace bitconv::testing {

// Types each character as a key press carrying that text, so that
// characters without a key code of their own can be typed too.
inline void Type(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
    }
}

// Where a user clicks a check box: its indicator.
inline QPoint IndicatorCentre(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
}

} // namespace bitconv::testing
