#include "form_widgets.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <qdrawutil.h>

namespace bitconv {

void CaptionOnFrameGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title()), metrics.height());

    // An etched frame in the palette's shades, broken where the caption stands.
    painter.save();
    painter.setClipRegion(QRegion(rect()) - caption.adjusted(-2, 0, 2, 0));
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
    painter.restore();
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

namespace {

// The scroll value that shows [start, start + length) within a view of
// `view` pixels now scrolled to `value`.
int ValueShowing(int value, int view, int start, int length)
{
    if (length > view || start < value) return start;
    if (start + length > value + view) return start + length - view;
    return value;
}

} // namespace

void FocusScrollArea::ShowWhole(QWidget* child)
{
    if (!widget() || !widget()->isAncestorOf(child)) return;
    const QRect area(child->mapTo(widget(), QPoint(0, 0)), child->size());
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    across->setValue(ValueShowing(across->value(), viewport()->width(), area.x(), area.width()));
    down->setValue(ValueShowing(down->value(), viewport()->height(), area.y(), area.height()));
}

} // namespace bitconv
