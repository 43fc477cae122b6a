#include "result_announcer.h"

#include <QAccessible>
#include <QWidget>

namespace bitconv {

ResultAnnouncer::ResultAnnouncer(QWidget* window) : widget_(new QWidget(window))
{
    widget_->setObjectName(kObjectName);
    widget_->hide();
}

void ResultAnnouncer::Announce(const QString& text) const
{
    widget_->setAccessibleName(text);
    QAccessibleEvent shown(widget_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace bitconv
