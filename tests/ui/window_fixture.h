// A form and its Qt window, shown offscreen, for tests of the window.
#pragma once

#include "form1_window.h"
#include "recording_application.h"
#include "stays_on_top.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace bitconv::testing {

// A menu item's text as the menu draws it: without its accelerator's mark
// ("&&" stands for an "&" of its own) and the keys shown beside it. Not
// Qt's iconText(), whose rules for a trailing ellipsis change with Qt's
// version (6.11 drops "…").
inline QString ShownText(const QAction* action)
{
    const QString text = action->text().section(u'\t', 0, 0);
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// The settings' folder as one where nothing can be written, not even by
// root (as on a read-only disk): a link to /proc/self. Reading it finds no
// file, and only the write itself fails. Gone with this object, however
// the case ends; one an earlier run left goes first.
class UnwritableSettings {
public:
    UnwritableSettings()
    {
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        QFile::remove(folder_);
        QDir(folder_).removeRecursively();
        made_ = QFile::link("/proc/self", folder_);
    }
    ~UnwritableSettings() { QFile::remove(folder_); }
    UnwritableSettings(const UnwritableSettings&) = delete;
    UnwritableSettings& operator=(const UnwritableSettings&) = delete;
    bool Made() const { return made_; }

private:
    const QString folder_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/bitconv";
    bool made_ = false;
};

class WindowFixture {
public:
    void Open()
    {
        // The settings of a test of their own, none at the start: in a home
        // of this test program's own, as CTest runs several at once.
        static const QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      "/bitconv/bitconv.conf");
        app = std::make_unique<RecordingApplication>();
        form = std::make_unique<TForm1>(*app);
        window = std::make_unique<TForm1Window>(*form);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void Close()
    {
        window.reset();
        form.reset();
        app.reset();
    }

    // The named control's widget, of the expected class; a test cannot go on without it.
    template <typename W>
    W* Control(const QString& name) const
    {
        auto* w = qobject_cast<W*>(window->Control(name.toStdString()));
        if (!w) qFatal("no control %s", qPrintable(name));
        return w;
    }

    // Tabs into the named field, which selects its text, and types over it.
    QLineEdit* TypeOver(const QString& field, const QString& text) const
    {
        auto* edit = Control<QLineEdit>(field);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, text);
        return edit;
    }

    // Opens the byte menu on `widget` by a right click, the Menu key or
    // Shift+F10, and returns it once it shows.
    static QMenu* OpenMenu(QWidget* widget, const QString& how)
    {
        if (how == "right click") {
            // A right click sends the context menu event as the window system would.
            QContextMenuEvent event(QContextMenuEvent::Mouse, widget->rect().center(),
                                    widget->mapToGlobal(widget->rect().center()));
            QApplication::sendEvent(widget, &event);
        } else {
            widget->setFocus();
            if (how == "Menu") {
                QContextMenuEvent event(QContextMenuEvent::Keyboard, widget->rect().center(),
                                        widget->mapToGlobal(widget->rect().center()));
                QApplication::sendEvent(widget, &event);
            } else {
                QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
            }
        }
        QMenu* menu = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; });
        return shown ? menu : nullptr;
    }

    std::unique_ptr<RecordingApplication> app;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm1Window> window;
};

} // namespace bitconv::testing
