#include "form_widgets.h"

#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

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

namespace {

// A ring of `width` pixels along the inside of `area`, filled, so that it
// stays whole at any scale.
void DrawRing(QPainter& painter, QRect area, int width, const QColor& colour)
{
    const QRect inner = area.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), colour);
    painter.fillRect(QRect(area.left(), inner.bottom() + 1, area.width(), width), colour);
    painter.fillRect(QRect(area.left(), inner.top(), width, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

// The relative luminance of a colour, as WCAG defines it.
double Luminance(const QColor& c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

} // namespace

QRect WholeAreaCheckBox::IndicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect natural = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // A pixel clear of the box's edge, for the focus ring round it: where the
    // style puts it if that leaves the pixel, else in the middle, at its own
    // size if it fits, else scaled to fit.
    const QRect room = rect().adjusted(1, 1, -1, -1);
    if (room.contains(natural)) return natural;
    QRect fitted(QPoint(0, 0), natural.size().boundedTo(room.size()) == natural.size()
                                   ? natural.size()
                                   : natural.size().scaled(room.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(room.center());
    return fitted;
}

void WholeAreaCheckBox::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect natural = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const QRect indicator = IndicatorRect();
    // The focus is the ring below: the style's own mark of it would be a second.
    option.state &= ~QStyle::State_HasFocus;
    QStylePainter painter(this);
    if (indicator == natural) {
        painter.drawControl(QStyle::CE_CheckBox, option);
    } else {
        // The style's indicator is larger than the layout's box (Breeze's,
        // say): drawn whole at its own size, and scaled to fit.
        const qreal scale = devicePixelRatioF();
        QPixmap drawn(natural.size() * scale);
        drawn.setDevicePixelRatio(scale);
        drawn.fill(Qt::transparent);
        QStyleOptionButton whole = option;
        whole.rect = QRect(QPoint(0, 0), natural.size());
        QPainter onDrawn(&drawn);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &whole, &onDrawn, this);
        onDrawn.end();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(indicator, drawn);
    }
    // Styles draw the indicator's border in a shade of the window, which can
    // all but vanish (in a dark or a high-contrast palette): drawn again.
    DrawRing(painter, indicator, 1, LineColour(palette()));
    // The focus: a ring around the indicator, where the style's own faint
    // frame would be.
    if (hasFocus()) DrawRing(painter, indicator.adjusted(-2, -2, 2, 2) & rect(), 2, FocusColour(palette()));
}

void FocusRingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style's face, drawn larger than the button so that the style's own
    // frame and focus mark fall outside it (Breeze's, say, a few pixels in
    // from the edge, would show as a second frame inside the edge line).
    QStyleOptionButton face = option;
    face.rect = rect().adjusted(-kFaceOverhang, -kFaceOverhang, kFaceOverhang, kFaceOverhang);
    face.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButtonBevel, face);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    DrawEdge(painter, *this);
}

void DrawEdge(QPainter& painter, const QWidget& widget)
{
    if (widget.hasFocus())
        DrawRing(painter, widget.rect(), 2, FocusColour(widget.palette()));
    else
        DrawRing(painter, widget.rect(), 1, LineColour(widget.palette()));
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The window's text colour where it stands out from the face by
// kBoundaryContrast, else black or white, whichever stands out more.
QColor TextOrExtreme(const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Button);
    const QColor text = palette.color(QPalette::WindowText);
    if (Contrast(text, face) >= kBoundaryContrast) return text;
    return Contrast(Qt::black, face) >= Contrast(Qt::white, face) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

QColor LineColour(const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Button);
    const QColor text = TextOrExtreme(palette);
    // From the face towards the text, in twentieths.
    for (int step = 1; step < 20; ++step) {
        const auto mix = [&](int from, int to) { return from + (to - from) * step / 20; };
        const QColor line(mix(face.red(), text.red()), mix(face.green(), text.green()), mix(face.blue(), text.blue()));
        if (Contrast(line, face) >= kBoundaryContrast) return line;
    }
    return text;
}

QColor FocusColour(const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Button);
    const QColor line = LineColour(palette);
    const auto weakest = [&](const QColor& c) { return std::min(Contrast(c, face), Contrast(c, line)); };
    const QColor candidates[] = {palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
                                 QColor(Qt::black), QColor(Qt::white)};
    for (const QColor& c : candidates)
        if (weakest(c) >= kBoundaryContrast) return c;
    return *std::max_element(std::begin(candidates), std::end(candidates),
                             [&](const QColor& a, const QColor& b) { return weakest(a) < weakest(b); });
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
