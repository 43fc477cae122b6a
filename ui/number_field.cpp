#include "number_field.h"

#include "balloon.h"
#include "field_input.h"
#include "form_widgets.h"
#include "qt_text.h"
#include "result_announcer.h"
#include "value_descriptions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>
#include <QValidator>

#include <utility>

namespace bitconv {

// The field's rules, where every edit of the field passes through: Qt's own
// paste, drop, input method and typing alike.
class NumberField::Validator : public QValidator {
public:
    explicit Validator(NumberField* field) : QValidator(field), field_(field) {}

    State validate(QString& input, int& pos) const override { return field_->Judge(input, pos); }

private:
    NumberField* field_;
};

namespace {

// The user's style, but for where a field's text goes: all of the field,
// less the margins the field sets itself. Some styles (Kvantum's) keep a
// frame's padding and lines even for a field drawn without one, which would
// leave the narrow fields' digits too little room, and frame them twice.
class FieldStyle : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element == SE_LineEditContents) return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

} // namespace

QStyle* NumberField::NewStyle(QObject* owner)
{
    auto* style = new FieldStyle;
    style->setParent(owner);
    return style;
}

QString KeepOneLine(QString text, int& caret)
{
    for (int i = 0; i < caret && i < text.size(); ++i) {
        if (!IsLineBreak(text[i].unicode())) continue;
        text.remove(i, caret - i);
        caret = i;
        break;
    }
    for (int i = int(text.size()) - 1; i >= 0; --i) {
        if (!IsControlCharacter(text[i].unicode())) continue;
        text.remove(i, 1);
        if (i < caret) --caret;
    }
    return text;
}

NumberField::NumberField(int limit, QWidget* parent)
    : QLineEdit(parent), limit_(limit), hintPlace_([this] { return mapToGlobal(QPoint(0, height())); })
{
    // The limit is the validator's: Qt's own would cut a paste before it is
    // cleaned, and cut a long one into another number.
    setValidator(new Validator(this));
    // The edge line is its one frame (paintEvent): a style's own frame would
    // show as a second one, and its margins (Breeze's) leave the narrow
    // field's text no room, pushing it against the edge. A pixel of room
    // beside the focus ring.
    setFrame(false);
    setTextMargins(1, 0, 1, 0);
}

QValidator::State NumberField::Judge(const QString& text, int caret)
{
    const QString kept = KeepOneLine(text, caret);
    if (kept.size() > limit_) {
        refused_ = true;
        return QValidator::Invalid;
    }
    if (kept == text) return QValidator::Acceptable;
    // Qt would keep a text the validator changed, but as a text set anew,
    // with no undo history: the edit is undone, and the clean text put in
    // as an edit of its own once Qt has finished (its own paste, or an
    // input method's text).
    cleaned_ = Cleaned{kept, caret};
    return QValidator::Invalid;
}

void NumberField::Settle(bool typed)
{
    if (std::exchange(refused_, false) && !typed) TellTooLong();
    const std::optional<Cleaned> cleaned = std::exchange(cleaned_, std::nullopt);
    if (!cleaned) return;
    // The field holds its text from before the edit, selection included:
    // what differs is the part before the cleaned caret that the field does
    // not start with, over what lies between it and the unchanged end.
    const QString held = text();
    const QString end = cleaned->text.mid(cleaned->caret);
    int start = 0;
    while (start < cleaned->caret && start < held.size() - end.size() && held[start] == cleaned->text[start]) ++start;
    setSelection(start, int(held.size() - end.size()) - start);
    insert(cleaned->text.mid(start, cleaned->caret - start));
}

namespace {

// The line a paste puts in (field_input.h).
QString FirstLine(const QString& text) { return ToQString(PastedLine(text.toStdString())); }

} // namespace

void NumberField::TellTooLong()
{
    // The balloon and the announcer are made the first time they are needed,
    // which they are not at most starts.
    if (!hint_) {
        hint_ = new Balloon(this);
        hint_->setObjectName(QStringLiteral("tooLongHint"));
        announcer_ = new ResultAnnouncer(this);
    }
    const QString why = TooLongText();
    hint_->Show(why, hintPlace_(), window()->font());
    announcer_->Announce(why);
}

const QWidget* NumberField::VisibleHint() const { return hint_ && hint_->isVisible() ? hint_ : nullptr; }

bool NumberField::Fits(const QString& line, bool overSelection)
{
    const qsizetype kept = text().size() - (overSelection ? selectedText().size() : 0);
    if (kept + line.size() <= limit_) return true;
    TellTooLong();
    return false;
}

void NumberField::InsertAsPaste(const QString& text)
{
    const QString line = FirstLine(text);
    if (!Fits(line, true)) return;
    insert(line);
    Settle(false);
}

void NumberField::Paste()
{
    // Qt's own paste where the line fits: it makes the paste an undo step of
    // its own, and cleans (through the validator) what needs it.
    if (!Fits(FirstLine(QGuiApplication::clipboard()->text()), true)) return;
    QLineEdit::paste();
    Settle(false);
}

QString NumberField::TooLongText() const { return ToQString(bitconv::TooLongText(limit_)); }

void NumberField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        Paste();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    Settle(true);
}

void NumberField::inputMethodEvent(QInputMethodEvent* event)
{
    QLineEdit::inputMethodEvent(event);
    Settle(true);
}

// Qt's own drop and middle-button paste end no undo step before them, so a
// text cleaned afterwards would join the typing before it: these put the
// line in clean, as Qt would put in the text.
void NumberField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect(); // at the pointer, not over a selection
        InsertAsPaste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberField::dropEvent(QDropEvent* event)
{
    if (event->source() == this || !event->mimeData()->hasText()) return QLineEdit::dropEvent(event);
    QMimeData line;
    line.setText(FirstLine(event->mimeData()->text()));
    if (!Fits(line.text(), false)) { // a drop goes in at the pointer, beside any selection
        event->ignore();
        return;
    }
    QDropEvent clean(event->position(), event->possibleActions(), &line, event->buttons(), event->modifiers());
    clean.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&clean);
    event->setDropAction(clean.dropAction());
    event->setAccepted(clean.isAccepted());
    Settle(false);
}

void NumberField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(window()->font());
    // Its paste is the field's own; the other items are Qt's. The item is
    // known by the name Qt gives it (from Qt 6.5 on), whatever its text in
    // any language; Qt 6.4 names none, and there it is known by its text as
    // Qt translates it. Whatever Qt connected it to is cut, however it was
    // connected.
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        const bool named = !action->objectName().isEmpty();
        if (named ? action->objectName() != QLatin1String("edit-paste")
                  : action->text().section(u'\t', 0, 0) != pasteText)
            continue;
        disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this, &NumberField::Paste);
    }
    menu->popup(event->globalPos());
}

void NumberField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    DrawEdge(painter, *this);
}

} // namespace bitconv
