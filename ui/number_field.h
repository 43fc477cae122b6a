// The window's two text fields.
#pragma once

#include "result_announcer.h"

#include <QLineEdit>
#include <QValidator>

#include <functional>
#include <optional>

namespace bitconv {

class Balloon;

// A one-line field for a number, at most `limit` characters long.
//
// Typing stops at the limit, as in any field. Whatever else puts text in
// (a paste by Ctrl+V, Shift+Insert, the context menu or the middle button,
// a drop, an input method, a screen reader's insertion) goes in as one line:
// up to its first line break, without its other control characters (a tab);
// only then does the limit count. What still does not fit is refused whole,
// not cut into another number: the field keeps what it held, its undo
// history included, and says why in a balloon by the field and to a screen
// reader, once.
//
// Its edge stands out from the window by a line in the palette's line colour,
// and its focus by a ring, as the buttons' do.
class NumberField : public QLineEdit {
public:
    NumberField(int limit, QWidget* parent);

    int Limit() const { return limit_; }

    // The style the fields of one window share: the user's, but for the room
    // of their text, which keeps to the field less its own margins in every
    // style. Owned by `owner`.
    static QStyle* NewStyle(QObject* owner);

    // Puts `text` in over the selection, as a paste does.
    void InsertAsPaste(const QString& text);
    // Pastes the clipboard's text over the selection (Ctrl+V, Shift+Insert,
    // the context menu's item).
    void Paste();

    // What the field says of a refused paste: "Za długie: najwyżej 3 znaki".
    QString TooLongText() const;

    // Where the hint that says so stands, its top left on the screen; by
    // default just below the field. The window puts it where it covers no
    // control.
    void SetHintPlace(std::function<QPoint()> place) { hintPlace_ = std::move(place); }
    // The hint, while it shows; else nullptr.
    const QWidget* VisibleHint() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Validator;

    // The field's judgement of its text after an edit that ends at `caret`.
    QValidator::State Judge(const QString& text, int caret);
    // After each edit: a text that needed cleaning goes in clean; a refusal
    // is told, unless it stopped a typed key.
    void Settle(bool typed);
    // Whether `line` fits beside the text the field keeps (all of it, or all
    // but the selection); if not, the field tells why. Asked before a paste
    // changes anything: a screen reader would hear the change undone.
    bool Fits(const QString& line, bool overSelection);
    void TellTooLong();

    int limit_;
    Balloon* hint_ = nullptr; // made with the announcer when first needed
    ResultAnnouncer* announcer_ = nullptr;
    std::function<QPoint()> hintPlace_;
    bool refused_ = false;
    struct Cleaned {
        QString text;
        int caret;
    };
    std::optional<Cleaned> cleaned_; // what a refused edit keeps once clean
};

// What a one-line field keeps of `text` after an insertion that ends at
// `caret`: up to the first line break that the insertion brought, and no
// other control character. The field held one line before, so every line
// break and control character came with the insertion. `caret` follows.
QString KeepOneLine(QString text, int& caret);

} // namespace bitconv
