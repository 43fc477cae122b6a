#include "byte_menu.h"

#include "qt_text.h"
#include "value_descriptions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace bitconv {
namespace {

// To the clipboard and, where there is one (X11), to the primary selection,
// which a middle click pastes.
void Copy(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

// An item's text as shown: an "&" would mark a shortcut letter.
QString ItemText(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

// The key an item's action also has elsewhere, shown beside it; the menu
// takes no key of its own from the window.
void ShowKey(QAction* action, const QList<QKeySequence>& keys)
{
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
}

} // namespace

ByteMenu::ByteMenu(const State& state, Actions actions, QWidget* parent) : QMenu(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(parent->window()->font()); // a menu is a window of its own: it would take the toolkit's
    setToolTipsVisible(true);

    QAction* undo = addAction(QStringLiteral("Cofnij"), this, actions.undo);
    undo->setEnabled(state.canUndo);
    ShowKey(undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = addAction(QStringLiteral("Ponów"), this, actions.redo);
    redo->setEnabled(state.canRedo);
    ShowKey(redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addSeparator();

    for (const std::string& form : CopyTexts(state.value)) {
        const QString text = ToQString(form);
        addAction(QStringLiteral("Kopiuj ") + text, this, [text] { Copy(text); });
    }
    const QString signedText = ToQString(SignedText(state.value));
    addAction(QStringLiteral("Kopiuj ze znakiem ") + signedText, this, [signedText] { Copy(signedText); });
    if (const std::optional<char> character = PrintableCharacter(state.value)) {
        const QString text(QChar::fromLatin1(*character));
        addAction(ItemText(QStringLiteral("Kopiuj znak '%1'").arg(text)), this, [text] { Copy(text); });
    } else {
        // Qt gives a menu item no description of its own: the name says it too.
        QAction* none = addAction(QStringLiteral("Kopiuj znak (brak drukowalnego)"));
        none->setEnabled(false);
        none->setToolTip(ToQString(NoCharacterText(state.value)));
    }
    addSeparator();

    for (const ByteOperation operation : kByteOperations)
        addAction(ToQString(OperationName(operation)), this, [apply = actions.apply, operation] { apply(operation); });
    addSeparator();

    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    QAction* paste = addAction(QStringLiteral("Wklej liczbę"), this,
                               [paste = actions.paste] { paste(QGuiApplication::clipboard()->text()); });
    paste->setEnabled(clipboard && clipboard->hasText() && !clipboard->text().trimmed().isEmpty());
    QMenu* recent = addMenu(QStringLiteral("Ostatnie wartości"));
    recent->setFont(font());
    for (const int value : state.recent)
        recent->addAction(ToQString(RecentValueText(value)), this, [choose = actions.choose, value] { choose(value); });
    recent->setEnabled(!state.recent.empty());
    addSeparator();

    QAction* onTop = addAction(QStringLiteral("Zawsze na wierzchu"), this, actions.stayOnTop);
    onTop->setCheckable(true);
    onTop->setChecked(state.onTop);
    if (!state.onTopUnavailable.isEmpty()) {
        onTop->setEnabled(false);
        onTop->setToolTip(state.onTopUnavailable);
    }

    // Closed by any item, also one pressed through a screen reader's action,
    // which Qt would leave open.
    connect(this, &QMenu::triggered, this, &QMenu::close);
}

} // namespace bitconv
