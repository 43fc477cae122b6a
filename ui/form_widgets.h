// The Qt widgets the main window is made of, where a plain Qt widget does
// not behave as the window's controls must.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QValidator>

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
// focus shows as a ring around it.
class WholeAreaCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;
};

// Keeps a one-line field to one line of text, as a single-line edit does on
// other desktops: a pasted or dropped text goes in up to its first line
// break, and its other control characters (a tab) are dropped. Everything
// else is left to the field and to the conversions, which report what is not
// a number.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// A push button whose focus shows as a ring along its edge: some styles
// show it by a change too faint to see.
class FocusRingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The least contrast a line or a ring must have against the window around
// it, so that the eye finds where a control begins (WCAG's 3:1).
inline constexpr double kBoundaryContrast = 3;

// The contrast ratio of two colours, 1 to 21 (WCAG).
double Contrast(const QColor& a, const QColor& b);

// The colour of a focus ring: the palette's highlight where it stands out
// from the window's face by kBoundaryContrast, otherwise the window's text
// colour (or black or white, as for a line).
QColor FocusColour(const QPalette& palette);

// The colour of a line that must stand out from the window's face (a frame,
// a box's border, a field's or a button's edge): the shade nearest to
// halfway between the window's text and its face that stands out by
// kBoundaryContrast. Where the text itself does not, black or white,
// whichever stands out more (always above 4.5:1).
QColor LineColour(const QPalette& palette);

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
