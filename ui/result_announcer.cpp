#include "result_announcer.h"

#include <QAccessible>
#include <QWidget>

namespace bitconv {

ResultAnnouncer::ResultAnnouncer(QWidget* window) : widget_(new QWidget)
{
    // Named before it joins the window: Qt may make its accessible
    // interface as soon as it is a child (Qt 6.11 does), and the interface
    // takes its role, a notification, from the name it has then.
    widget_->setObjectName(kObjectName);
    widget_->hide();
    widget_->setParent(window);
}

void ResultAnnouncer::Announce(const QString& text) const
{
    widget_->setAccessibleName(text);
    QAccessibleEvent shown(widget_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace bitconv
