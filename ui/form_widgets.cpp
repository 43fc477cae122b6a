#include "form_widgets.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

namespace bitconv {

void CaptionOnFrameGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title()), metrics.height());

    // A frame broken where the caption stands.
    painter.save();
    painter.setClipRegion(QRegion(rect()) - caption.adjusted(-2, 0, 2, 0));
    painter.setPen(LineColour(palette()));
    painter.drawRect(rect().adjusted(0, metrics.height() / 2, -1, -1));
    painter.restore();
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

void WholeAreaCheckBox::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    // Styles draw the indicator's border in a shade of the window, which can
    // all but vanish (in a dark or a high-contrast palette): drawn again.
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setPen(LineColour(palette()));
    painter.drawRect(style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this).adjusted(0, 0, -1, -1));
}

QValidator::State OneLineValidator::validate(QString& input, int& pos) const
{
    // The field held one line before, and an insertion ends at the caret:
    // a line break before the caret was inserted, and the rest of what was
    // inserted with it goes.
    const auto isBreak = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    };
    for (int i = 0; i < pos && i < input.size(); ++i) {
        if (!isBreak(input[i])) continue;
        input.remove(i, pos - i);
        pos = i;
        break;
    }
    for (int i = int(input.size()) - 1; i >= 0; --i) {
        if (input[i].category() != QChar::Other_Control) continue;
        input.remove(i, 1);
        if (i < pos) --pos;
    }
    return Acceptable;
}

QColor LineColour(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    return QColor((text.red() + window.red()) / 2, (text.green() + window.green()) / 2,
                  (text.blue() + window.blue()) / 2);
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
