#include "accessibility.h"

#include "number_field.h"
#include "result_announcer.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace bitconv {
namespace {

// A one-line field as a screen reader reads it: its text, caret and
// selection, editable through the field's own editing (its typing limit and
// undo history included).
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
        replaceText(0, characterCount(), text);
    }

    // Selection: a field has at most one.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index != 0 || !Edit()->hasSelectedText()) return;
        *start = Edit()->selectionStart();
        *end = Edit()->selectionEnd();
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0) Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0) Edit()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

    QString text(int start, int end) const override { return Edit()->text().mid(start, end - start); }

    // By character, by word (runs between blanks) or whole: a field holds one
    // line. (Qt's own word lookup can loop for good at the end of the text.)
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return Piece(boundary, Clamp(offset), 0, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return Piece(boundary, Clamp(offset), -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return Piece(boundary, Clamp(offset), +1, start, end);
    }
    int characterCount() const override { return int(Edit()->text().size()); }

    // Where a character stands on the screen: the text starts at the left of
    // the field's contents, and these fields never scroll their short text.
    QRect characterRect(int offset) const override
    {
        const QString text = Edit()->text();
        if (offset < 0 || offset >= text.size()) return {};
        const QFontMetrics metrics = Edit()->fontMetrics();
        const QRect contents = Contents();
        const int x = contents.left() + metrics.horizontalAdvance(text.left(offset));
        const int top = contents.top() + (contents.height() - metrics.height()) / 2;
        const QRect local(x, top, metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}

    // The whole text is one run with no attributes of its own.
    QString attributes(int offset, int* start, int* end) const override
    {
        const int count = characterCount();
        *start = offset < 0 || offset > count ? -1 : 0;
        *end = offset < 0 || offset > count ? -1 : count;
        return {};
    }

    // Editing as the user edits: the field's limit and undo history hold.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (Edit()->isReadOnly()) return;
        Edit()->setSelection(start, end - start);
        if (auto* field = dynamic_cast<NumberField*>(Edit()))
            field->InsertAsPaste(text);
        else
            Edit()->insert(text);
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    // -1 (as screen readers send for "the caret") and anything past the end
    // mean the end.
    int Clamp(int offset) const { return offset < 0 || offset > characterCount() ? characterCount() : offset; }

    // The piece of the text at `offset` by `boundary`, or the one before
    // (step -1) or after it (step +1).
    QString Piece(QAccessible::TextBoundaryType boundary, int offset, int step, int* start, int* end) const
    {
        const QString text = Edit()->text();
        const int n = int(text.size());
        *start = *end = offset;
        if (boundary == QAccessible::CharBoundary) {
            const int at = offset + step;
            if (at < 0 || at >= n) return {};
            *start = at;
            *end = at + 1;
        } else if (boundary == QAccessible::WordBoundary) {
            const auto blank = [&](int i) { return text.at(i).isSpace(); };
            // The word at `offset`: the run of non-blanks it stands in or
            // just after; then step over blanks to a neighbour.
            int from = offset, to = offset;
            while (from > 0 && !blank(from - 1)) --from;
            while (to < n && !blank(to)) ++to;
            if (step < 0) {
                to = from;
                while (to > 0 && blank(to - 1)) --to;
                from = to;
                while (from > 0 && !blank(from - 1)) --from;
            } else if (step > 0) {
                from = to;
                while (from < n && blank(from)) ++from;
                to = from;
                while (to < n && !blank(to)) ++to;
            }
            *start = from;
            *end = to;
        } else if (step == 0) { // a sentence, a line, a paragraph, the whole: all of it
            *start = 0;
            *end = n;
        } else {
            return {};
        }
        return text.mid(*start, *end - *start);
    }

    QRect Contents() const
    {
        QStyleOptionFrame option;
        option.initFrom(Edit());
        option.lineWidth = Edit()->hasFrame() ? Edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QMargins margins = Edit()->textMargins();
        // QLineEdit keeps a further two pixels between its frame and its text.
        return Edit()
            ->style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, Edit())
            .adjusted(margins.left() + 2, margins.top(), -margins.right() - 2, -margins.bottom());
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QLineEdit")) return new LineEditAccessible(static_cast<QLineEdit*>(widget));
    // A grouping with no name: its caption is the bit's number, which the box
    // inside says in its own name.
    if (className == QLatin1String("QGroupBox")) return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String(ResultAnnouncer::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(Factory); }

} // namespace bitconv
