/*
 * Keeps a tooltip-styled label on screen until its timer runs out or an application-wide event
 * filter sees a key press, a click or the application losing activation. Show starts both the
 * timer and the filter, and hiding by any of these ways ends in hideEvent, which stops both.
 */
#include "balloon.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace bitconv {

Balloon::Balloon(QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      timer_(new QTimer(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(2);
    timer_->setObjectName(QString::fromLatin1(kTimerName));
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, this, &QWidget::hide);
}

void Balloon::Show(const QString& text, QPoint at, const QFont& font)
{
    setFont(font);
    setText(text);
    setGeometry(QRect(at, sizeHint()));
    show();
    // Starting a running timer restarts it, so a second text gets its full time.
    timer_->start(kShowMs);
    qApp->installEventFilter(this);
}

bool Balloon::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::ApplicationDeactivate) hide();
    // False lets the event go on to its receiver.
    return false;
}

void Balloon::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    timer_->stop();
    QLabel::hideEvent(event);
}

} // namespace bitconv
