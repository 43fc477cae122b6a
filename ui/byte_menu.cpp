#include "byte_menu.h"

#include "qt_text.h"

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

} // namespace

ByteMenu::ByteMenu(int value, Actions actions, QWidget* parent) : QMenu(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(parent->window()->font()); // a menu is a window of its own: it would take the toolkit's
    for (const std::string& form : CopyTexts(value)) {
        const QString text = ToQString(form);
        addAction(QStringLiteral("Kopiuj ") + text, this, [text] { Copy(text); });
    }
    addSeparator();
    for (const ByteOperation operation : kByteOperations)
        addAction(ToQString(OperationName(operation)), this, [apply = actions.apply, operation] { apply(operation); });
    addSeparator();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    QAction* paste = addAction(QStringLiteral("Wklej liczbę"), this,
                               [paste = actions.paste] { paste(QGuiApplication::clipboard()->text()); });
    paste->setEnabled(clipboard && clipboard->hasText());
    // Closed by any item, also one pressed through a screen reader's action,
    // which Qt would leave open.
    connect(this, &QMenu::triggered, this, &QMenu::close);
}

} // namespace bitconv
