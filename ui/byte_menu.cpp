#include "byte_menu.h"

#include "qt_text.h"
#include "value_descriptions.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QProxyStyle>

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

// An item's text as it stands: an "&" of its own is shown, not taken for
// the mark of an accelerator.
QString PlainItemText(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

// An item's text with its accelerator: the first `letter` in it, in either
// case, is underlined.
QString ItemText(const QString& text, QChar letter)
{
    QString item = PlainItemText(text);
    const qsizetype at = item.indexOf(letter, 0, Qt::CaseInsensitive);
    Q_ASSERT(at >= 0);
    return item.insert(at, u'&');
}

// The character tables' accelerator letters, within their submenu.
QChar CodePageLetter(CodePage page)
{
    switch (page) {
    case CodePage::Ascii: return u'a';
    case CodePage::Windows1250: return u'w';
    case CodePage::Iso8859_2: return u'i';
    case CodePage::Cp852: return u'c';
    case CodePage::Iso8859_1: return u's';
    case CodePage::Cp437: return u'p';
    }
    return {};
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

// The user's style, but that the arrow keys stop on the items that are off,
// as Windows' menus do: each of them says why it is off, and a screen reader
// says it only of an item the keys reach.
class ReachDisabledItems : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// A menu of the byte's, or one of its submenus.
QMenu* NewMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    auto* style = new ReachDisabledItems;
    style->setParent(menu);
    menu->setStyle(style);
    return menu;
}

} // namespace

QMenu* NewByteMenu(const ByteMenuState& state, ByteMenuActions actions, QWidget* parent)
{
    QMenu* menu = NewMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(parent->window()->font()); // a menu is a window of its own: it would take the toolkit's
    menu->setToolTipsVisible(true);

    // Accelerators: C P, K X B M N I U J, O L R E A Z D, W T, G Y S.
    QAction* undo = menu->addAction(ToolkitText("&Undo", "&Cofnij"), menu, actions.undo);
    undo->setEnabled(state.canUndo);
    ShowKey(undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = menu->addAction(ToolkitText("&Redo", "&Przywróć"), menu, actions.redo);
    redo->setEnabled(state.canRedo);
    ShowKey(redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menu->addSeparator();

    // An item that copies `copied`; one with nothing to copy is off, and
    // says why in its text and its tooltip.
    const auto copyItem = [menu](const QString& text, QChar letter, const QString& copied, const QString& about = {}) {
        QAction* item = copied.isEmpty() ? menu->addAction(ItemText(text, letter))
                                         : menu->addAction(ItemText(text, letter), menu, [copied] { Copy(copied); });
        item->setEnabled(!copied.isEmpty());
        // Qt gives a menu item no description of its own: the text says it all.
        if (!about.isEmpty()) item->setToolTip(about);
        return item;
    };
    // Decimal, hexadecimal, binary: "Kopiuj 177", "Kopiuj 0xB1", "Kopiuj 0b…".
    const std::array<QChar, 3> copyLetters = {u'k', u'x', u'b'};
    for (std::size_t i = 0; const std::string& form : CopyTexts(state.value))
        copyItem(QStringLiteral("Kopiuj ") + ToQString(form), copyLetters.at(i++), ToQString(form));
    const QString signedText = ToQString(SignedText(state.value));
    copyItem(QStringLiteral("Kopiuj ze znakiem ") + signedText, u'm', signedText);
    const CharacterOfValue character = CharacterText(state.value, state.codePage);
    copyItem(ToQString(character.item), u'n', ToQString(character.text), ToQString(character.about));
    const std::optional<std::string> bcd = BcdDigits(state.value);
    copyItem(bcd ? QStringLiteral("Kopiuj BCD ") + ToQString(*bcd) : QStringLiteral("Kopiuj BCD (półbajt ponad 9)"),
             u'i', bcd ? ToQString(*bcd) : QString(), bcd ? QString() : ToQString(NotBcdText(state.value)));
    copyItem(QStringLiteral("Kopiuj wszystko"), u'u', ToQString(AllFormsText(state.value, state.codePage)));
    if (!state.names.Empty()) {
        copyItem(QStringLiteral("Kopiuj jako C"), u'j', ToQString(CExpression(state.names, state.value)));
        // Each name's value, which its item copies.
        menu->addSeparator();
        for (const NamedBits& run : state.names.Runs()) {
            const QString value = QString::number(RunValue(run, state.value));
            menu->addAction(PlainItemText(ToQString(RunValueText(run, state.value))), menu, [value] { Copy(value); });
        }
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
    QMenu* recent = NewMenu(menu);
    recent->setTitle(ItemText(QStringLiteral("Ostatnie wartości"), u't'));
    menu->addMenu(recent);
    recent->setFont(menu->font());
    for (const int value : state.recent)
        recent->addAction(ToQString(RecentValueText(value)), menu, [choose = actions.choose, value] { choose(value); });
    recent->setEnabled(!state.recent.empty());
    menu->addSeparator();

    // The character table, one of them chosen.
    QMenu* pages = NewMenu(menu);
    pages->setTitle(ItemText(QStringLiteral("Znaki według tablicy"), u'g'));
    menu->addMenu(pages);
    pages->setFont(menu->font());
    auto* chosen = new QActionGroup(pages);
    for (const CodePage page : kCodePages) {
        const QString text = ToQString(CodePageName(page)) + " (" + ToQString(CodePageDescription(page)) + ")";
        QAction* item = pages->addAction(ItemText(text, CodePageLetter(page)), menu,
                                         [choose = actions.choosePage, page] { choose(page); });
        item->setCheckable(true);
        item->setChecked(page == state.codePage);
        chosen->addAction(item);
    }
    menu->addAction(ItemText(QStringLiteral("Nazwy bitów…"), u'y'), menu, actions.nameBits);
    // Where the window cannot be kept on top, the item says so in its text too.
    const QString onTopText = state.onTopUnavailable.isEmpty() ? QStringLiteral("Zawsze na wierzchu")
                                                               : QStringLiteral("Zawsze na wierzchu (niedostępne)");
    QAction* onTop = menu->addAction(ItemText(onTopText, u's'), menu, actions.stayOnTop);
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
