// The Qt widgets the main window is made of, where a plain Qt widget does
// not behave as the window's controls must.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace bitconv {

// A group box whose frame runs through the middle of its caption, as the
// stored geometry expects: styles that put the frame below the caption would
// cut through the check box that sits at the top of each narrow box.
class CaptionOnFrameGroupBox : public QGroupBox {
public:
    static constexpr int kCaptionIndent = 8;

    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A check box that ticks on a click anywhere in its rectangle, not only on
// its indicator, whose indicator has a border that stands out, and whose
// focus shows as a ring around it. A style's indicator too large for the box
// is drawn whole, scaled to fit.
class WholeAreaCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

    // Where the indicator is drawn, a pixel clear of the box's edge for the
    // focus ring: the style's own place where that leaves the pixel; else
    // centred in the box less a pixel all round, at its own size where it
    // fits there, else scaled down to it.
    QRect IndicatorRect() const;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;
};

// A push button whose edge stands out from the window by a line in the
// palette's line colour, and whose focus shows as a ring along its edge:
// styles draw both in shades that can all but vanish. The line is its one
// frame: the style draws the face and the caption.
class FocusRingButton : public QPushButton {
public:
    // How far the style's face is drawn beyond the button's edge, its
    // frame with it.
    static constexpr int kFaceOverhang = 8;

    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A field's or a button's edge: a two-pixel ring in the focus colour where
// it has the focus, else a one-pixel line in the line colour.
void DrawEdge(QPainter& painter, const QWidget& widget);

// The least contrast a line or a ring must have against the window around
// it, so that the eye finds where a control begins (WCAG's 3:1).
inline constexpr double kBoundaryContrast = 3;

// The contrast ratio of two colours, 1 to 21 (WCAG).
double Contrast(const QColor& a, const QColor& b);

// The colour of a line that must stand out from the window's face (a frame,
// a box's border, a field's or a button's edge): the shade nearest to the
// face, on the way to the window's text, that stands out by
// kBoundaryContrast; where the text itself does not, on the way to black or
// white, whichever stands out more (always above 4.5:1). Nearest, so that a
// focus ring can stand out from the line as well.
QColor LineColour(const QPalette& palette);

// The colour of a focus ring: the first of the palette's highlight, the
// window's text, black and white that stands out by kBoundaryContrast from
// both the face and the line colour, so that taking the focus changes the
// edge it is drawn over visibly.
QColor FocusColour(const QPalette& palette);

// A scroll area that keeps the focused control wholly in view.
class FocusScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // Scrolls the least that shows `child` (a descendant of the scrolled
    // widget) whole; one larger than the view shows from its top left.
    void ShowWhole(QWidget* child);

protected:
    // Moves the focus as any widget does; QScrollArea's own version then
    // scrolls again with 50-pixel margins, which can push the focus out.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

} // namespace bitconv
