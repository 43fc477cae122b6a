#include "byte_menu.h"

#include "qt_text.h"
#include "value_descriptions.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include <array>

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

// An item's text with its accelerator: the first `letter` in it, in either
// case, is underlined. An "&" of the text itself is shown as it stands.
QString ItemText(QString text, QChar letter)
{
    text.replace(u'&', QStringLiteral("&&"));
    const qsizetype at = text.indexOf(letter, 0, Qt::CaseInsensitive);
    Q_ASSERT(at >= 0);
    return text.insert(at, u'&');
}

// Undo and redo in the toolkit's own words, as in the fields' menu; the
// Polish ones where its translation is not installed.
QString ToolkitText(const char* source, const char* polish)
{
    const QString translated = QCoreApplication::translate("QLineEdit", source);
    return translated == QLatin1String(source) ? QString::fromUtf8(polish) : translated;
}

// The accelerator letters of the operations; no two items of the menu share one.
QChar OperationLetter(ByteOperation operation)
{
    switch (operation) {
    case ByteOperation::Invert: return u'o';
    case ByteOperation::ShiftLeft: return u'l';
    case ByteOperation::ShiftRight: return u'r';
    case ByteOperation::RotateLeft: return u'e';
    case ByteOperation::RotateRight: return u'a';
    case ByteOperation::SwapNibbles: return u'z';
    case ByteOperation::ReverseBits: return u'd';
    }
    return {};
}

// The key an item's action also has elsewhere, shown beside it; the menu
// takes no key of its own from the window.
void ShowKey(QAction* action, const QList<QKeySequence>& keys)
{
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
}

} // namespace

QMenu* NewByteMenu(const ByteMenuState& state, ByteMenuActions actions, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(parent->window()->font()); // a menu is a window of its own: it would take the toolkit's
    menu->setToolTipsVisible(true);

    // Accelerators: C P, K X B M N, O L R E A Z D, W T, S.
    QAction* undo = menu->addAction(ToolkitText("&Undo", "&Cofnij"), menu, actions.undo);
    undo->setEnabled(state.canUndo);
    ShowKey(undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = menu->addAction(ToolkitText("&Redo", "&Przywróć"), menu, actions.redo);
    redo->setEnabled(state.canRedo);
    ShowKey(redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menu->addSeparator();

    // Decimal, hexadecimal, binary: "Kopiuj 177", "Kopiuj 0xB1", "Kopiuj 0b…".
    const std::array<QChar, 3> copyLetters = {u'k', u'x', u'b'};
    for (std::size_t i = 0; const std::string& form : CopyTexts(state.value)) {
        const QString text = ToQString(form);
        menu->addAction(ItemText(QStringLiteral("Kopiuj ") + text, copyLetters.at(i++)), menu, [text] { Copy(text); });
    }
    const QString signedText = ToQString(SignedText(state.value));
    menu->addAction(ItemText(QStringLiteral("Kopiuj ze znakiem ") + signedText, u'm'), menu,
                    [signedText] { Copy(signedText); });
    if (const std::optional<char> character = PrintableCharacter(state.value)) {
        const QString text(QChar::fromLatin1(*character));
        menu->addAction(ItemText(QStringLiteral("Kopiuj znak '%1'").arg(text), u'n'), menu, [text] { Copy(text); });
    } else {
        // Qt gives a menu item no description of its own: the name says it too.
        QAction* none = menu->addAction(ItemText(QStringLiteral("Kopiuj znak (brak drukowalnego)"), u'n'));
        none->setEnabled(false);
        none->setToolTip(ToQString(NoCharacterText(state.value)));
    }
    menu->addSeparator();

    for (const ByteOperation operation : kByteOperations)
        menu->addAction(ItemText(ToQString(OperationName(operation)), OperationLetter(operation)), menu,
                        [apply = actions.apply, operation] { apply(operation); });
    menu->addSeparator();

    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    QAction* paste = menu->addAction(ItemText(QStringLiteral("Wklej liczbę"), u'w'), menu,
                                     [paste = actions.paste] { paste(QGuiApplication::clipboard()->text()); });
    paste->setEnabled(clipboard && clipboard->hasText() && !clipboard->text().trimmed().isEmpty());
    QMenu* recent = menu->addMenu(ItemText(QStringLiteral("Ostatnie wartości"), u't'));
    recent->setFont(menu->font());
    for (const int value : state.recent)
        recent->addAction(ToQString(RecentValueText(value)), menu, [choose = actions.choose, value] { choose(value); });
    recent->setEnabled(!state.recent.empty());
    menu->addSeparator();

    QAction* onTop = menu->addAction(ItemText(QStringLiteral("Zawsze na wierzchu"), u's'), menu, actions.stayOnTop);
    onTop->setCheckable(true);
    onTop->setChecked(state.onTop);
    if (!state.onTopUnavailable.isEmpty()) {
        onTop->setEnabled(false);
        onTop->setToolTip(state.onTopUnavailable);
    }

    // Closed by any item, also one pressed through a screen reader's action,
    // which Qt would leave open.
    QObject::connect(menu, &QMenu::triggered, menu, &QMenu::close);
    return menu;
}

} // namespace bitconv
