/*
 * Each announcement renames one hidden widget, then reports it as shown.
 */
#include "result_announcer.h"

#include <QAccessible>

namespace bitconv {

ResultAnnouncer::ResultAnnouncer(QWidget* window) : QWidget(window)
{
    setObjectName(kObjectName);
    hide();
}

void ResultAnnouncer::Announce(const QString& text)
{
    // Set before the event, which carries the object and not the text.
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace bitconv
