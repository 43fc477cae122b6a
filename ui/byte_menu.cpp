#include "byte_menu.h"

#include "qt_text.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QProxyStyle>

#include <memory>

namespace bitconv {
namespace {

// Undo and redo in the toolkit's own words, as in the fields' menu; the
// form's Polish ones where its translation is not installed.
QString ToolkitText(const char* source, const std::string& polish)
{
    const QString translated = QCoreApplication::translate("QLineEdit", source);
    return translated == QLatin1String(source) ? ToQString(polish) : translated;
}

QString ItemText(const MenuItem& item)
{
    if (item.command == MenuCommand::Undo) return ToolkitText("&Undo", item.text);
    if (item.command == MenuCommand::Redo) return ToolkitText("&Redo", item.text);
    return ToQString(item.text);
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

// The byte's menu, or one of its submenus, in the window's font: a menu is
// a window of its own, and would take the toolkit's.
QMenu* NewMenu(QWidget* parent, const QFont& font)
{
    auto* menu = new QMenu(parent);
    auto* style = new ReachDisabledItems;
    style->setParent(menu);
    menu->setStyle(style);
    menu->setFont(font);
    menu->setToolTipsVisible(true);
    return menu;
}

void AddItems(QMenu* menu, const std::vector<MenuItem>& items, bool exclusive,
              const std::shared_ptr<std::function<void(const MenuItem&)>>& chosen)
{
    QActionGroup* group = exclusive ? new QActionGroup(menu) : nullptr;
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator: menu->addSeparator(); break;
        case MenuItem::Kind::Submenu: {
            QMenu* submenu = NewMenu(menu, menu->font());
            submenu->setTitle(ToQString(item.text));
            AddItems(submenu, item.items, item.exclusive, chosen);
            submenu->setEnabled(item.enabled);
            menu->addMenu(submenu);
            break;
        }
        case MenuItem::Kind::Command: {
            QAction* action = menu->addAction(ItemText(item), menu, [chosen, item] { (*chosen)(item); });
            action->setEnabled(item.enabled);
            action->setCheckable(item.checkable);
            action->setChecked(item.checked);
            // Qt gives a menu item no description of its own: the text says
            // it all, and the tooltip what it cannot.
            if (!item.about.empty()) action->setToolTip(ToQString(item.about));
            // The keys its action also has elsewhere, shown beside it; the
            // menu takes no key of its own from the window.
            QList<QKeySequence> keys;
            for (const std::string& key : item.keys)
                keys << QKeySequence::fromString(ToQString(key), QKeySequence::PortableText);
            action->setShortcuts(keys);
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setShortcutVisibleInContextMenu(true);
            if (group) group->addAction(action);
            break;
        }
        }
    }
}

} // namespace

QMenu* NewByteMenu(const std::vector<MenuItem>& items, std::function<void(const MenuItem&)> chosen, QWidget* parent)
{
    QMenu* menu = NewMenu(parent, parent->window()->font());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddItems(menu, items, false, std::make_shared<std::function<void(const MenuItem&)>>(std::move(chosen)));
    // Closed by any item, also one pressed through a screen reader's action,
    // which Qt would leave open.
    QObject::connect(menu, &QMenu::triggered, menu, &QMenu::close);
    return menu;
}

} // namespace bitconv
