// The window in the hand: the fields edit as every text field does, the
// focused control is always in view, and a box ticks wherever it is clicked.
// Runs offscreen.
#include "balloon.h"
#include "byte_menu.h"
#include "number_field.h"
#include "result_announcer.h"
#include "widget_input.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <map>

using namespace bitconv;
using bitconv::testing::ShownText;
using bitconv::testing::WindowFixture;

namespace {

// Stops a balloon's own time, so that only the step a test judges can end it.
void StopTimeOf(const QWidget* balloon)
{
    auto* timer = balloon->findChild<QTimer*>(Balloon::kTimerName);
    QVERIFY(timer);
    timer->stop();
}

// The rectangle of `widget` in the scroll area's viewport.
QRect InViewport(QWidget* widget, QScrollArea* area)
{
    return QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
}

// What a field has told a screen reader: its announcer's last text, or
// nothing where it has made none.
QString Announced(const QWidget* field)
{
    const auto* announcer = field->findChild<QWidget*>(ResultAnnouncer::kObjectName);
    return announcer ? announcer->accessibleName() : QString();
}

QString ToString(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Whether `control` lies wholly in `view`; a control wider than the view is
// shown from its left edge, where its text starts, and one taller from its top.
bool ShownWhole(const QRect& control, const QRect& view)
{
    const bool across = control.width() > view.width()
                            ? control.left() == view.left()
                            : control.left() >= view.left() && control.right() <= view.right();
    const bool down = control.height() > view.height()
                          ? control.top() == view.top()
                          : control.top() >= view.top() && control.bottom() <= view.bottom();
    return across && down;
}

// Keys as a user types them: 'quoted' text is typed character by character,
// anything else is one key with its modifiers ("Home", "Shift+Left").
QTestEventList KeyList(const QString& keys)
{
    QTestEventList list;
    for (const QString& token : keys.split(' ', Qt::SkipEmptyParts)) {
        if (token.startsWith('\'')) {
            list.addKeyClicks(token.mid(1, token.size() - 2));
            continue;
        }
        const QKeyCombination key = QKeySequence::fromString(token)[0];
        if (key.key() == Qt::Key_unknown) qFatal("unknown key %s", qPrintable(token));
        list.addKeyClick(key.key(), key.keyboardModifiers());
    }
    return list;
}

} // namespace

class Form1WindowHandlingTest : public QObject {
    Q_OBJECT

    WindowFixture f_;

private slots:
    void init() { f_.Open(); }

    void cleanup() { f_.Close(); }

    // Keys typed into a field (after Tab, so over its selected text) against
    // the same keys typed into a plain line edit with the same limit: text,
    // caret and what the form holds agree.
    void fieldsEditLikeEveryTextField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const char* field, const char* keys, const char* expected) {
            // clang-format off
            QTest::newRow(name) << QString(field) << KeyList(keys) << QString(expected);
            // clang-format on
        };
        row("type at the start", "Edit1", "'1' Home '23'", "231");
        row("type in the middle", "Edit1", "'13' Left '2'", "123");
        row("Delete at the caret", "Edit1", "'987' Left Left Del Del", "9");
        row("Backspace at the caret", "Edit1", "'987' Left Backspace", "97");
        row("Backspace on a selection", "Edit1", "'123' Home Shift+Right Backspace", "23");
        row("Delete on a selection", "Edit1", "'123' End Shift+Left Shift+Left Del", "1");
        row("typing replaces a selection", "Edit1", "'123' Home Right Shift+Right '7'", "173");
        row("limit holds in the middle", "Edit1", "'12' Home '98'", "912");
        row("Home then End", "Edit1", "'12' Home End '3'", "123");
        row("undo", "Edit1", "'123' Left Backspace Ctrl+Z", "123");
        row("redo", "Edit1", "'123' Left Backspace Ctrl+Z Ctrl+Shift+Z", "13");
        row("hex: type at the start", "Edit2", "'a' Home 'f'", "fa");
        row("hex: limit holds", "Edit2", "'ab' Home 'c'", "ab");
        row("hex: undo", "Edit2", "'ab' Left Backspace Ctrl+Z", "ab");
    }

    void fieldsEditLikeEveryTextField()
    {
        QFETCH(QString, field);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, expected);

        auto* edit = f_.Control<QLineEdit>(field);
        edit->setFocus(Qt::TabFocusReason);
        keys.simulate(edit);

        QLineEdit plain;
        plain.setMaxLength(field == "Edit1" ? 3 : 2);
        plain.setText(field == "Edit1" ? "000" : "00");
        plain.selectAll();
        keys.simulate(&plain);

        QCOMPARE(plain.text(), expected); // the rows are right about Qt's own field
        QCOMPARE(edit->text(), expected);
        QCOMPARE(edit->cursorPosition(), plain.cursorPosition());
        const TEdit& held = field == "Edit1" ? f_.form->Edit1 : f_.form->Edit2;
        QCOMPARE(QString::fromStdString(held.Text()), expected);
    }

    void undoFromTheContextMenu()
    {
        auto* edit = f_.TypeOver("Edit1", "12");
        QTest::keyClick(edit, Qt::Key_Backspace);
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        QAction* undo = menu->actions().value(0);
        QVERIFY(undo && undo->isEnabled());
        undo->trigger();
        QCOMPARE(edit->text(), "12");
        QCOMPARE(f_.form->Edit1.Text(), "12");
    }

    // A paste, by every way there is, goes in as one line, without control
    // characters, whole or not at all. "before" and "after" are the field's
    // text with '|' for the caret and [..] around the selection; the field
    // gets "before" by typing, then the caret moves there (which ends an
    // undo step, as in any field). "undone" is the text after Ctrl+Z: a
    // drop or a middle-button paste into a field just emptied joins the
    // emptying in one step, as Qt's own do.
    void pastes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("undone");
        QTest::addColumn<bool>("told"); // "Za długie: …" by the field and to a screen reader
        QTest::addColumn<QString>("how");
        struct Row {
            const char *name, *field, *before, *pasted, *after, *undone;
            bool told;
        };
        const Row rows[] = {
            {"tabs dropped before the limit counts", "Edit1", "|", "2\t5\t5", "255|", "", false},
            {"a tab in the middle", "Edit1", "|", "1\t23", "123|", "", false},
            {"hex, a tab first", "Edit2", "|", "\tab", "ab|", "", false},
            {"a decimal field refuses 0xC8", "Edit1", "|", "0xC8", "|", "000", true},
            {"a hexadecimal field refuses 0x7F", "Edit2", "|", "0x7F", "|", "00", true},
            {"1234 refused, not cut", "Edit1", "|", "1234", "|", "000", true},
            {"a refusal keeps the text and its undo", "Edit1", "1|2", "34", "1|2", "000", true},
            {"42 and a line break", "Edit1", "|", "42\n", "42|", "", false},
            {"two lines", "Edit1", "|", "1\n2", "1|", "", false},
            {"a lone CR ends the line", "Edit1", "|", "1\r2", "1|", "", false},
            {"a Windows line end", "Edit1", "|", "7\r\n", "7|", "", false},
            {"into the middle", "Edit1", "1|5", "4\n9", "14|5", "15", false},
            {"a tab first, in front of a digit", "Edit1", "|9", "\t5", "5|9", "9", false},
            {"beyond the limit after the line break is cut", "Edit1", "12|", "34\n", "12|", "000", true},
            {"hex, a line break", "Edit2", "|", "ff\n", "ff|", "", false},
            {"exactly the room there is", "Edit1", "|", "123", "123|", "", false},
            {"over a selection", "Edit1", "[1]23", "4", "4|23", "123", false},
            {"over a selection, too long", "Edit1", "[1]23", "45", "[1]23", "000", true},
            {"an empty first line puts nothing in", "Edit1", "1|5", "\n9", "1|5", "000", false},
        };
        for (const char* how : {"Ctrl+V", "Shift+Insert", "context menu", "middle button", "drop"})
            for (const Row& r : rows) {
                // The middle button and a drop put the text where the pointer is, not over a selection.
                if (QString(r.before).contains('[') && QString(how) != "Ctrl+V" && QString(how) != "Shift+Insert" &&
                    QString(how) != "context menu")
                    continue;
                // clang-format off
                QTest::newRow(qPrintable(QString("%1, %2").arg(r.name, how)))
                    << QString(r.field) << QString(r.before) << QString(r.pasted) << QString(r.after)
                    << QString(r.undone) << r.told << QString(how);
                // clang-format on
            }
    }

    void pastes()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(QString, undone);
        QFETCH(bool, told);
        QFETCH(QString, how);
        auto* edit = dynamic_cast<NumberField*>(f_.window->Control(field.toStdString()));
        QVERIFY(edit);
        QClipboard* clipboard = QApplication::clipboard();
        if (how == "middle button" && !clipboard->supportsSelection()) QSKIP("no selection to paste on this platform");

        // The text typed over the field's own, then the caret or selection put in place.
        const QString typed = QString(before).remove('|').remove('[').remove(']');
        f_.TypeOver(field, typed);
        if (typed.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
        edit->home(false); // a move of the caret ends the typing's undo step
        edit->end(false);
        if (before.contains('['))
            edit->setSelection(int(before.indexOf('[')), int(before.indexOf(']') - before.indexOf('[') - 1));
        else
            edit->setCursorPosition(int(before.indexOf('|')));

        if (how == "Ctrl+V" || how == "Shift+Insert") {
            clipboard->setText(pasted);
            QTest::keyClick(edit, how == "Ctrl+V" ? Qt::Key_V : Qt::Key_Insert,
                            how == "Ctrl+V" ? Qt::ControlModifier : Qt::ShiftModifier);
        } else if (how == "context menu") {
            clipboard->setText(pasted);
            QContextMenuEvent event(QContextMenuEvent::Keyboard,
                                    edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center(),
                                    edit->mapToGlobal(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
            QApplication::sendEvent(edit, &event);
            QMenu* menu = nullptr;
            QVERIFY(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
            QCOMPARE(menu->font(), f_.window->font()); // the window's font, not the toolkit's
            QAction* paste = nullptr;
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
            QVERIFY(paste);
            menu->close(); // as a click on the item does, before the item's work
            paste->trigger();
        } else if (how == "middle button") {
            clipboard->setText(pasted, QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton, {},
                              edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        } else { // a drop from another program, where the caret is
            QMimeData data;
            data.setText(pasted);
            const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &drop);
        }

        const auto shown = [edit] {
            QString text = edit->text();
            if (edit->hasSelectedText())
                return text.insert(edit->selectionEnd(), ']').insert(edit->selectionStart(), '[');
            return text.insert(edit->cursorPosition(), '|');
        };
        QCOMPARE(shown(), after);
        const TEdit& held = field == "Edit1" ? f_.form->Edit1 : f_.form->Edit2;
        QCOMPARE(QString::fromStdString(held.Text()), edit->text());
        const QString why = field == "Edit1" ? "Za długie: najwyżej 3 znaki" : "Za długie: najwyżej 2 znaki";
        QCOMPARE(Announced(edit), told ? why : QString());
        const auto* hint = qobject_cast<const QLabel*>(edit->VisibleHint());
        QCOMPARE(hint && hint->text() == why, told);
        if (hint) const_cast<QLabel*>(hint)->hide();

        edit->undo();
        if ((how == "drop" || how == "middle button") && typed.isEmpty() && !told)
            undone = field == "Edit1" ? "000" : "00";
        QCOMPARE(edit->text(), undone);
        QCOMPARE(QString::fromStdString(held.Text()), undone);
    }

    // The hint of a refused paste covers no control, the field's own
    // included: a click aimed at one goes to it. It stands by the field (below
    // both number rows, from the field's left edge), takes neither the focus
    // nor a click, and goes with the next key.
    void tooLongHintCoversNoControl_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        // clang-format off
        QTest::newRow("decimal") << "Edit1" << "1234";
        QTest::newRow("hexadecimal") << "Edit2" << "abc";
        // clang-format on
    }

    void tooLongHintCoversNoControl()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        auto* edit = dynamic_cast<NumberField*>(f_.window->Control(field.toStdString()));
        QVERIFY(edit);
        edit->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        const auto* hint = qobject_cast<const QLabel*>(edit->VisibleHint());
        QVERIFY(hint);
        // The first refusal of the field's shows whole.
        QCOMPARE(hint->size(), hint->sizeHint());
        QVERIFY(hint->contentsRect().width() >= hint->fontMetrics().horizontalAdvance(hint->text()));
        // A tooltip window has no frame of the window manager's: its place is its geometry.
        const QRect place = hint->geometry();
        const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        for (const ControlLayout& c : Form1Layout().controls) {
            const QWidget* control = f_.window->Control(c.name);
            if (!control) continue; // never shown
            QVERIFY2(!place.intersects(global(control)),
                     qPrintable(QString("the hint %1 covers %2")
                                    .arg(ToString(place), QString::fromUtf8(c.name.data(), int(c.name.size())))));
        }
        QVERIFY(place.top() > global(edit).bottom());
        QCOMPARE(place.left(), global(edit).left());
        QVERIFY(hint->windowFlags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(hint->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Right);
        QVERIFY(!edit->VisibleHint());
    }

    // On a real X server, with a window manager: while the hint shows, a
    // click goes where it is aimed, and the window keeps the focus.
    void clicksGoWhereAimedWhileTheHintShows_data()
    {
        QTest::addColumn<QString>("aimed");
        QTest::newRow("the hexadecimal field") << "Edit2";
        QTest::newRow("its button") << "Button5";
        QTest::newRow("Zakończ's neighbour, Wyczyść") << "Button1";
    }

    void clicksGoWhereAimedWhileTheHintShows()
    {
        QFETCH(QString, aimed);
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs a real X server");
        auto* edit = dynamic_cast<NumberField*>(f_.window->Control("Edit1"));
        edit->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText("1234");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(edit->VisibleHint() && edit->VisibleHint()->windowHandle()->isExposed());
        StopTimeOf(edit->VisibleHint()); // only the click may end it
        QWidget* target = f_.window->Control(aimed.toStdString());
        // As the X server routes a click: to whatever window is on top there.
        const QPoint at = target->mapToGlobal(target->rect().center());
        QCOMPARE(QProcess::execute("xdotool",
                                   {"mousemove", QString::number(at.x()), QString::number(at.y()), "mousedown", "1"}),
                 0);
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QCOMPARE(QProcess::execute("xdotool", {"mouseup", "1"}), 0);
        QVERIFY(!edit->VisibleHint()); // the press that moved the focus ended it
        QCOMPARE(QApplication::activeWindow(), f_.window.get());
    }

    // On a real X server, with a window manager: the hint goes when the
    // user turns to another program, where it would stand over that one.
    void hintGoesWhenAnotherProgramIsActivated()
    {
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs a real X server");
        auto* edit = dynamic_cast<NumberField*>(f_.window->Control("Edit1"));
        edit->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText("1234");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(edit->VisibleHint() && edit->VisibleHint()->windowHandle()->isExposed());
        StopTimeOf(edit->VisibleHint()); // only the other program may end it
        QProcess other;
        other.start("xmessage", {"-name", "bitconv-test-other", "another program"});
        QVERIFY(other.waitForStarted());
        QCOMPARE(QProcess::execute("xdotool", {"search", "--sync", "--onlyvisible", "--classname", "bitconv-test-other",
                                               "windowactivate", "--sync"}),
                 0);
        QTRY_VERIFY(!QApplication::activeWindow());
        QVERIFY(!edit->VisibleHint());
        other.kill();
        other.waitForFinished();
    }

    // Typing stops at the limit, silently, as in any field.
    void typingStopsAtTheLimit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // clang-format off
        QTest::newRow("decimal") << "Edit1" << "12345" << "123";
        QTest::newRow("hexadecimal") << "Edit2" << "abc" << "ab";
        QTest::newRow("decimal, non-ASCII") << "Edit1" << "ąęźż" << "ąęź";
        // clang-format on
    }

    void typingStopsAtTheLimit()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        auto* edit = dynamic_cast<NumberField*>(f_.window->Control(field.toStdString()));
        edit->setFocus();
        edit->selectAll();
        testing::Type(edit, typed);
        QCOMPARE(edit->text(), kept);
        QCOMPARE(QString::fromStdString((field == "Edit1" ? f_.form->Edit1 : f_.form->Edit2).Text()), kept);
        QVERIFY(!edit->VisibleHint());
        QCOMPARE(Announced(edit), QString());
        edit->undo();
        QCOMPARE(edit->text(), field == "Edit1" ? "000" : "00");
    }

    // After every focus change the focused control lies wholly in view.
    void focusIsAlwaysInView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("backwards");
        // 100 pixels across is narrower than the conversion buttons; a window
        // too small on one side only scrolls on that side.
        for (const QSize size :
             {QSize(100, 90), QSize(150, 90), QSize(200, 120), QSize(250, 100), QSize(200, 300), QSize(400, 100)})
            // clang-format off
            for (const bool backwards : {false, true})
                QTest::newRow(qPrintable(QString("%1x%2 %3").arg(size.width()).arg(size.height())
                                             // clang-format on
                                             .arg(backwards ? "Shift+Tab" : "Tab")))
                    << size << backwards;
    }

    void focusIsAlwaysInView()
    {
        QFETCH(QSize, size);
        QFETCH(bool, backwards);
        f_.window->resize(size);
        QScrollArea* area = nullptr;
        QTRY_VERIFY((area = f_.window->findChild<QScrollArea*>()) != nullptr);
        // The controls need 291 across and 153 down (the stored layout): a
        // side too small scrolls, a side with room to spare does not.
        if (size.width() < 291) QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        if (size.height() < 153) QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        if (size.width() >= 400) QVERIFY(!area->horizontalScrollBar()->isVisible());
        if (size.height() >= 300) QVERIFY(!area->verticalScrollBar()->isVisible());

        QStringList visited;
        for (int stop = 0; stop < 15; ++stop) {
            QWidget* focus = QApplication::focusWidget();
            visited << focus->objectName();
            const QRect where = InViewport(focus, area);
            const QString state = QString("%1 at %2,%3 %4x%5 in %6x%7, after %8")
                                      .arg(focus->objectName())
                                      .arg(where.x())
                                      .arg(where.y())
                                      .arg(where.width())
                                      .arg(where.height())
                                      .arg(area->viewport()->width())
                                      .arg(area->viewport()->height())
                                      .arg(visited.join(' '));
            QVERIFY2(ShownWhole(where, area->viewport()->rect()), qPrintable(state));
            // A bit box with its group box, whose caption is the bit's number.
            if (auto* group = qobject_cast<QGroupBox*>(focus->parentWidget())) {
                const QRect groupWhere = InViewport(group, area);
                if (group->width() <= area->viewport()->width() && group->height() <= area->viewport()->height())
                    QVERIFY2(area->viewport()->rect().contains(groupWhere), qPrintable("group of " + state));
            }
            QTest::keyClick(focus, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QCOMPARE(visited.size(), 15);
    }

    void focusFromAScreenReaderOrAClickIsInView_data()
    {
        QTest::addColumn<QString>("control");
        // clang-format off
        for (const char* name : {"Edit2", "Button5", "c7", "Edit1", "Button2", "c0", "Button1", "c3", "Button4"})
            QTest::newRow(name) << QString(name);
        // clang-format on
    }

    void focusFromAScreenReaderOrAClickIsInView()
    {
        QFETCH(QString, control);
        f_.window->resize(150, 90);
        auto* area = f_.window->findChild<QScrollArea*>();
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QWidget* widget = f_.window->Control(control.toStdString());

        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(widget);
        a11y->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(QApplication::focusWidget(), widget);
        QVERIFY(area->viewport()->rect().contains(InViewport(widget, area)));

        // The focus elsewhere, scrolled until only a sliver of it shows, then
        // a click on the sliver.
        f_.Control<QCheckBox>(control == "c3" ? "c4" : "c3")->setFocus();
        const QPoint at = widget->mapTo(area->widget(), QPoint(0, 0));
        const auto sliver = [](QScrollBar* bar, int start, int length, int view) {
            const int fromLeft = start + length - 5; // its far end at the view's near edge
            bar->setValue(fromLeft <= bar->maximum() ? fromLeft : start - view + 5);
        };
        sliver(area->horizontalScrollBar(), at.x(), widget->width(), area->viewport()->width());
        sliver(area->verticalScrollBar(), at.y(), widget->height(), area->viewport()->height());
        const QRect shown = InViewport(widget, area) & area->viewport()->rect();
        QVERIFY(!shown.isEmpty());
        QVERIFY(!area->viewport()->rect().contains(InViewport(widget, area)));
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->mapFrom(area->viewport(), shown.center()));
        QCOMPARE(QApplication::focusWidget(), widget);
        QVERIFY(area->viewport()->rect().contains(InViewport(widget, area)));
    }

    // The byte menu: opened on a box or its group box, by mouse or keyboard.
    void byteMenuOpensOnEveryBitAndGroup_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("right click on c5") << "c5" << "right click";
        QTest::newRow("right click on GroupBox3") << "GroupBox3" << "right click";
        QTest::newRow("Menu key on c0") << "c0" << "Menu";
        QTest::newRow("Shift+F10 on c7") << "c7" << "Shift+F10";
        // clang-format on
    }

    void byteMenuOpensOnEveryBitAndGroup()
    {
        QFETCH(QString, on);
        QFETCH(QString, how);
        f_.TypeOver("Edit1", "177");
        f_.Control<QPushButton>("Button4")->click();
        QWidget* widget = f_.window->Control(on.toStdString());
        QApplication::clipboard()->setText("42");
        QMenu* menu = f_.OpenMenu(widget, how);
        QVERIFY(menu);
        QCOMPARE(menu->font(), f_.window->font());
        QStringList items;
        for (QAction* action : menu->actions())
            items << (action->isSeparator() ? "-" : ShownText(action) + (action->isEnabled() ? "" : " (off)"));
        QCOMPARE(items.join('|'), "Cofnij|Przywróć (off)|-|Kopiuj 177|Kopiuj 0xB1|Kopiuj 0b10110001|"
                                  "Kopiuj ze znakiem -79|Kopiuj znak (brak w ASCII) (off)|"
                                  "Kopiuj BCD (półbajt ponad 9) (off)|Kopiuj wszystko|-|"
                                  "Odwróć bity|Przesuń w lewo|Przesuń w prawo|Obróć w lewo|Obróć w prawo|"
                                  "Zamień półbajty|Odwróć kolejność bitów|-|Wklej liczbę|Ostatnie wartości|-|"
                                  "Znaki według tablicy|Nazwy bitów…|Zawsze na wierzchu");
        menu->close();
    }

    // Every item has an accelerator letter of its own, whatever the value
    // (its character "&" included), and the letter chooses the item.
    void byteMenuAccelerators_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("characterItem"); // as shown
        // clang-format off
        QTest::newRow("177, hexadecimal") << 177 << QChar('x') << "0xB1" << "Kopiuj znak (brak w ASCII)";
        QTest::newRow("65, its character") << 65 << QChar('n') << "A" << "Kopiuj znak 'A'";
        QTest::newRow("38, the character '&'") << 38 << QChar('n') << "&" << "Kopiuj znak '&'";
        QTest::newRow("200, signed") << 200 << QChar('m') << "-56" << "Kopiuj znak (brak w ASCII)";
        QTest::newRow("27, a control code") << 27 << QChar('k') << "27" << "Znak sterujący ESC";
        QTest::newRow("89, BCD") << 89 << QChar('i') << "59" << "Kopiuj znak 'Y'";
        QTest::newRow("177, everything") << 177 << QChar('u') << "177 0xB1 0b10110001 -79"
                                         << "Kopiuj znak (brak w ASCII)";
        // clang-format on
    }

    void byteMenuAccelerators()
    {
        QFETCH(int, value);
        QFETCH(QChar, letter);
        QFETCH(QString, copied);
        QFETCH(QString, characterItem);
        f_.TypeOver("Edit1", QString::number(value));
        f_.Control<QPushButton>("Button4")->click();
        f_.Control<QCheckBox>("c0")->click(); // something to undo
        f_.Control<QCheckBox>("c0")->click();
        QApplication::clipboard()->setText("42");
        QMenu* menu = f_.OpenMenu(f_.window->Control("c0"), "Shift+F10");
        QVERIFY(menu);
        QStringList without;
        QMap<QKeySequence, QString> owners;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (key.isEmpty()) without << ShownText(action);
            QVERIFY2(!owners.contains(key) || key.isEmpty(),
                     qPrintable(ShownText(action) + " and " + owners.value(key) + " share " + key.toString()));
            owners.insert(key, ShownText(action));
        }
        QCOMPARE(without, QStringList());
        QVERIFY2(owners.values().contains(characterItem), qPrintable(owners.values().join('|')));
        QTest::keyClick(menu, letter.toLatin1());
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Each item does what it says, and shows the fields in their settled,
    // canonical form.
    void byteMenuItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("clipboard"); // before the item
        QTest::addColumn<QString>("edit1");
        QTest::addColumn<QString>("edit2");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<int>("messages");
        // clang-format off
        QTest::newRow("copy decimal") << "Kopiuj 177" << "" << "177" << "B1" << "177" << 0;
        QTest::newRow("copy hex") << "Kopiuj 0xB1" << "" << "177" << "B1" << "0xB1" << 0;
        QTest::newRow("copy binary") << "Kopiuj 0b10110001" << "" << "177" << "B1" << "0b10110001" << 0;
        QTest::newRow("copy signed") << "Kopiuj ze znakiem -79" << "" << "177" << "B1" << "-79" << 0;
        QTest::newRow("NOT") << "Odwróć bity" << "x" << "078" << "4E" << "x" << 0;
        QTest::newRow("shift left") << "Przesuń w lewo" << "x" << "098" << "62" << "x" << 0;
        QTest::newRow("shift right") << "Przesuń w prawo" << "x" << "088" << "58" << "x" << 0;
        QTest::newRow("rotate left") << "Obróć w lewo" << "x" << "099" << "63" << "x" << 0;
        QTest::newRow("rotate right") << "Obróć w prawo" << "x" << "216" << "D8" << "x" << 0;
        QTest::newRow("swap nibbles") << "Zamień półbajty" << "x" << "027" << "1B" << "x" << 0;
        QTest::newRow("reverse") << "Odwróć kolejność bitów" << "x" << "141" << "8D" << "x" << 0;
        QTest::newRow("paste hex") << "Wklej liczbę" << "0x3C\n" << "060" << "3C" << "0x3C\n" << 0;
        QTest::newRow("paste binary") << "Wklej liczbę" << " 0b101 " << "005" << "05" << " 0b101 " << 0;
        QTest::newRow("paste refused") << "Wklej liczbę" << "300" << "177" << "B1" << "300" << 1;
        QTest::newRow("paste grouped binary") << "Wklej liczbę" << "0b0101_1010" << "090" << "5A" << "0b0101_1010" << 0;
        QTest::newRow("paste trailing h") << "Wklej liczbę" << "3Ch" << "060" << "3C" << "3Ch" << 0;
        QTest::newRow("paste Verilog") << "Wklej liczbę" << "8'h7F\n" << "127" << "7F" << "8'h7F\n" << 0;
        QTest::newRow("paste a character") << "Wklej liczbę" << "'~'" << "126" << "7E" << "'~'" << 0;
        QTest::newRow("paste a character ASCII lacks") << "Wklej liczbę" << "ą" << "177" << "B1" << "ą" << 1;
        QTest::newRow("paste an ambiguous letter") << "Wklej liczbę" << "B" << "177" << "B1" << "B" << 1;
        QTest::newRow("copy everything") << "Kopiuj wszystko" << "" << "177" << "B1" << "177 0xB1 0b10110001 -79" << 0;
        // clang-format on
    }

    void byteMenuItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, clipboard);
        QFETCH(QString, edit1);
        QFETCH(QString, edit2);
        QFETCH(QString, copied);
        QFETCH(int, messages);
        f_.TypeOver("Edit1", "177");
        f_.Control<QPushButton>("Button4")->click();
        QApplication::clipboard()->setText(clipboard);
        QMenu* menu = f_.OpenMenu(f_.window->Control("c3"), "right click");
        QVERIFY(menu);
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (ShownText(a) == item) action = a;
        QVERIFY(action && action->isEnabled());
        action->trigger();
        QCOMPARE(f_.Control<QLineEdit>("Edit1")->text(), edit1);
        QCOMPARE(f_.Control<QLineEdit>("Edit2")->text(), edit2);
        QCOMPARE(QString::fromStdString(f_.form->Edit1.Text()), edit1);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(int(f_.app->messages.size()), messages);
    }

    // "Kopiuj znak" copies the printable ASCII character, and is off, saying
    // why, for any other value.
    void copyCharacter_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("item");   // as shown
        QTest::addColumn<QString>("copied"); // empty: the item is off
        QTest::addColumn<QString>("why");
        // clang-format off
        QTest::newRow("A") << "65" << "Kopiuj znak 'A'" << "A" << "";
        QTest::newRow("a blank") << "32" << "Kopiuj znak ' '" << " " << "";
        QTest::newRow("an ampersand, not a shortcut mark") << "38" << "Kopiuj znak '&'" << "&" << "";
        QTest::newRow("tilde") << "126" << "Kopiuj znak '~'" << "~" << "";
        QTest::newRow("DEL") << "127" << "Znak sterujący DEL" << ""
                             << "127 (0x7F) w ASCII to znak sterujący DEL, którego nie kopiuje się jako tekstu";
        QTest::newRow("a control character") << "31" << "Znak sterujący US" << ""
                                             << "31 (0x1F) w ASCII to znak sterujący US, którego nie kopiuje się "
                                                "jako tekstu";
        QTest::newRow("above ASCII") << "200" << "Kopiuj znak (brak w ASCII)" << ""
                                     << "200 (0xC8) nie ma znaku w ASCII (0x00–0x7F)";
        // clang-format on
    }

    void copyCharacter()
    {
        QFETCH(QString, value);
        QFETCH(QString, item);
        QFETCH(QString, copied);
        QFETCH(QString, why);
        f_.TypeOver("Edit1", value);
        f_.Control<QPushButton>("Button4")->click();
        QApplication::clipboard()->setText("before");
        QMenu* menu = f_.OpenMenu(f_.window->Control("c3"), "right click");
        QVERIFY(menu);
        QAction* action = menu->actions().value(7);
        // As drawn and as said: an unescaped "&" would mark a shortcut letter and vanish.
        QCOMPARE(ShownText(action), item);
        QCOMPARE(QAccessible::queryAccessibleInterface(menu)->child(7)->text(QAccessible::Name), item);
        QCOMPARE(action->isEnabled(), !copied.isEmpty());
        QCOMPARE(action->toolTip() == why, !why.isEmpty()); // Qt makes a tooltip of the text when none is set
        QVERIFY(menu->toolTipsVisible() || why.isEmpty());
        action->trigger();
        QCOMPARE(QApplication::clipboard()->text(), copied.isEmpty() ? "before" : copied);
        menu->close();
    }

    // Undo, redo and the recent values from the menu: each item on only when
    // it has something to do, and each sets the value as a conversion does.
    void menuUndoRedoAndRecent()
    {
        const auto menuItems = [this] {
            QMenu* menu = f_.OpenMenu(f_.window->Control("c0"), "Shift+F10");
            QMap<QString, QAction*> items;
            if (!menu) return items;
            for (QAction* action : menu->actions()) items.insert(ShownText(action), action);
            return items;
        };
        auto items = menuItems();
        QVERIFY(!items["Cofnij"]->isEnabled() && !items["Przywróć"]->isEnabled());
        QVERIFY(!items["Ostatnie wartości"]->isEnabled());
        QCOMPARE(items["Cofnij"]->shortcut(), QKeySequence("Ctrl+Z"));
        qobject_cast<QMenu*>(items["Cofnij"]->parent())->close();

        QTest::keyClick(f_.Control<QCheckBox>("c0"), Qt::Key_Space); // 1
        QTest::keyClick(f_.Control<QCheckBox>("c1"), Qt::Key_Space); // 3
        items = menuItems();
        QVERIFY(items["Cofnij"]->isEnabled() && !items["Przywróć"]->isEnabled());
        QStringList recent;
        for (QAction* value : items["Ostatnie wartości"]->menu()->actions()) recent << value->text();
        QCOMPARE(recent.join('|'), "1 (0x01)|0 (0x00)");
        QCOMPARE(items["Ostatnie wartości"]->menu()->font(), f_.window->font());
        items["Cofnij"]->trigger();
        QCOMPARE(f_.form->Value(), 1);
        QCOMPARE(f_.Control<QLineEdit>("Edit1")->text(), "001");
        QCOMPARE(f_.Control<QLineEdit>("Edit2")->text(), "01");
        QVERIFY(!f_.Control<QCheckBox>("c1")->isChecked());

        items = menuItems();
        QVERIFY(items["Cofnij"]->isEnabled() && items["Przywróć"]->isEnabled());
        items["Przywróć"]->trigger();
        QCOMPARE(f_.form->Value(), 3);

        items = menuItems();
        items["Ostatnie wartości"]->menu()->actions().value(1)->trigger(); // "0 (0x00)"
        QCOMPARE(f_.form->Value(), 0);
        QCOMPARE(f_.Control<QLineEdit>("Edit1")->text(), "000");
        items = menuItems();
        QVERIFY(!items["Przywróć"]->isEnabled());
        items["Cofnij"]->trigger();
        QCOMPARE(f_.form->Value(), 3);
    }

    // "Zawsze na wierzchu" keeps the window on top where the platform lets a
    // program do so, and is off, saying why, where it does not.
    void stayOnTop()
    {
        QCOMPARE(StaysOnTop::Unavailable("xcb"), QString());
        QCOMPARE(StaysOnTop::Unavailable("offscreen"), QString());
        const QString why = "Wayland nie pozwala programowi trzymać okna na wierzchu";
        QCOMPARE(StaysOnTop::Unavailable("wayland"), why);
        QCOMPARE(StaysOnTop::Unavailable("wayland-egl"), why);

        const auto item = [](QMenu* menu) {
            QAction* found = nullptr;
            for (QAction* action : menu->actions())
                if (ShownText(action).startsWith("Zawsze na wierzchu")) found = action;
            return found;
        };
        QMenu* menu = f_.OpenMenu(f_.window->Control("c0"), "Shift+F10");
        QVERIFY(menu && item(menu) && item(menu)->isCheckable() && item(menu)->isEnabled());
        QVERIFY(!item(menu)->isChecked());
        item(menu)->trigger();
        QVERIFY(f_.window->OnTop().On());
        menu = f_.OpenMenu(f_.window->Control("c0"), "Shift+F10");
        QVERIFY(item(menu)->isChecked());
        QVERIFY(f_.window->isVisible()); // the window was not hidden to change it
        menu->close();

        ByteMenuState state;
        state.onTopUnavailable = why.toStdString();
        std::unique_ptr<QMenu> off(NewByteMenu(ByteMenuItems(state), {}, f_.window.get()));
        QVERIFY(!item(off.get())->isEnabled());
        QCOMPARE(item(off.get())->toolTip(), why);
        // Off, it says so in its text too, which a screen reader reads.
        QCOMPARE(ShownText(item(off.get())), "Zawsze na wierzchu (niedostępne)");
    }

    // The arrow keys stop on an item that is off, as Windows' menus do, so
    // that a screen reader says why it is off; Enter on it does nothing.
    void arrowsReachItemsThatAreOff()
    {
        f_.TypeOver("Edit1", "200"); // no character in ASCII, no BCD
        f_.Control<QPushButton>("Button4")->click();
        QMenu* menu = f_.OpenMenu(f_.window->Control("c0"), "Shift+F10");
        QVERIFY(menu);
        QStringList visited;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction()) visited << ShownText(menu->activeAction());
        }
        QVERIFY2(visited.contains("Kopiuj znak (brak w ASCII)"), qPrintable(visited.join('|')));
        QVERIFY2(visited.contains("Kopiuj BCD (półbajt ponad 9)"), qPrintable(visited.join('|')));
        while (ShownText(menu->activeAction()) != "Kopiuj znak (brak w ASCII)") QTest::keyClick(menu, Qt::Key_Up);
        QApplication::clipboard()->setText("before");
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(QApplication::clipboard()->text(), "before");
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    }

    // With a bit box focused: Left and Right go along the bits (Left towards
    // bit 7) and stop at the ends, Home and End go to bit 7 and bit 0;
    // Ctrl+Z undoes a value, Ctrl+Shift+Z and Ctrl+Y redo it. In a field,
    // Ctrl+Z stays the field's own.
    void keysAlongTheBits_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("to");
        const auto row = [](const char* name, const char* from, const char* keys, const char* to) {
            // clang-format off
            QTest::newRow(name) << QString(from) << KeyList(keys) << QString(to);
            // clang-format on
        };
        row("Left towards bit 7", "c3", "Left", "c4");
        row("Right towards bit 0", "c3", "Right", "c2");
        row("Left stops at bit 7", "c7", "Left Left", "c7");
        row("Right stops at bit 0", "c0", "Right", "c0");
        row("Home", "c2", "Home", "c7");
        row("End", "c6", "End", "c0");
        row("all the way", "c7", "Right Right Right Right Right Right Right Right", "c0");
        row("End, then Right beyond bit 0", "c7", "End Right Right", "c0");
        row("Home, then Left beyond bit 7", "c0", "Home Left Left", "c7");
        // The keypad's keys with Num Lock off, as the same keys.
        row("keypad Left", "c3", "Num+Left", "c4");
        row("keypad Right", "c3", "Num+Right", "c2");
        row("keypad Home", "c2", "Num+Home", "c7");
        row("keypad End", "c6", "Num+End", "c0");
        row("Tab still goes on", "c0", "Tab", "Button1");
    }

    void keysAlongTheBits()
    {
        QFETCH(QString, from);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, to);
        f_.Control<QCheckBox>(from)->setFocus(Qt::TabFocusReason);
        for (const QTestEvent* key : keys) {
            QTestEventList one;
            one.append(key->clone());
            one.simulate(QApplication::focusWidget());
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QCOMPARE(f_.form->Value(), 0); // no box ticked on the way
    }

    void undoKeysOnABitBox_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<int>("value");
        const auto row = [](const char* name, const char* keys, int value) {
            // clang-format off
            QTest::newRow(name) << KeyList(keys) << value;
            // clang-format on
        };
        row("Ctrl+Z", "Ctrl+Z", 1);
        row("Ctrl+Z twice", "Ctrl+Z Ctrl+Z", 0);
        row("Ctrl+Z with nothing left", "Ctrl+Z Ctrl+Z Ctrl+Z", 0);
        row("Ctrl+Shift+Z", "Ctrl+Z Ctrl+Z Ctrl+Shift+Z", 1);
        row("Ctrl+Y", "Ctrl+Z Ctrl+Y", 129);
        row("nothing to redo", "Ctrl+Y", 129);
    }

    void undoKeysOnABitBox()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(int, value);
        auto* c0 = f_.Control<QCheckBox>("c0");
        QTest::keyClick(c0, Qt::Key_Space);                          // 1
        QTest::keyClick(f_.Control<QCheckBox>("c7"), Qt::Key_Space); // 129
        keys.simulate(c0);
        QCOMPARE(f_.form->Value(), value);
        QCOMPARE(c0->isChecked(), bool(value & 1));
        QCOMPARE(f_.Control<QLineEdit>("Edit1")->text(), QString("%1").arg(value, 3, 10, QChar('0')));

        // In a field the keys are the field's own.
        auto* edit = f_.TypeOver("Edit2", "a");
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f_.form->Value(), value);
        QCOMPARE(edit->text(), QString("%1").arg(value, 2, 16, QChar('0')).toUpper());
    }

    // Right after a press that changed the value, the focus is on the button
    // just pressed: Ctrl+Z there undoes the value, Ctrl+Y redoes it.
    void undoRightAfterAPress_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("pressed");
        // clang-format off
        QTest::newRow("Wyczyść") << "" << "" << "Button1" << 0;
        QTest::newRow("Przelicz z dziesiętnych") << "Edit1" << "200" << "Button4" << 200;
        QTest::newRow("Przelicz z hex'ów") << "Edit2" << "ff" << "Button5" << 255;
        // clang-format on
    }

    void undoRightAfterAPress()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(int, pressed);
        QTest::keyClick(f_.Control<QCheckBox>("c0"), Qt::Key_Space); // 1
        QTest::keyClick(f_.Control<QCheckBox>("c7"), Qt::Key_Space); // 129
        if (!field.isEmpty()) f_.TypeOver(field, typed);
        auto* pushButton = f_.Control<QPushButton>(button);
        pushButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pushButton, Qt::Key_Space);
        QCOMPARE(f_.form->Value(), pressed);
        QVERIFY(pushButton->hasFocus());
        QTest::keyClick(pushButton, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f_.form->Value(), 129);
        QCOMPARE(f_.Control<QLineEdit>("Edit1")->text(), "129");
        QTest::keyClick(pushButton, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f_.form->Value(), pressed);
    }

    // "Wklej liczbę" is on only while the clipboard holds text.
    void pasteIsOnOnlyWithTextOnTheClipboard_data()
    {
        QTest::addColumn<QString>("clipboard"); // "cleared", "image" (data, but no text) or a text
        QTest::addColumn<bool>("on");
        // clang-format off
        QTest::newRow("cleared") << "cleared" << false;
        QTest::newRow("an image, no text") << "image" << false;
        QTest::newRow("a number") << "42" << true;
        QTest::newRow("a text that is no number") << "abc" << true;
        QTest::newRow("blanks only") << " \t \n" << false;
        QTest::newRow("an empty text") << "" << false;
        // clang-format on
    }

    void pasteIsOnOnlyWithTextOnTheClipboard()
    {
        QFETCH(QString, clipboard);
        QFETCH(bool, on);
        if (clipboard == "cleared") {
            QApplication::clipboard()->clear();
        } else if (clipboard == "image") {
            auto* data = new QMimeData;
            data->setImageData(QImage(4, 4, QImage::Format_RGB32));
            QApplication::clipboard()->setMimeData(data);
        } else {
            QApplication::clipboard()->setText(clipboard);
        }
        QMenu* menu = f_.OpenMenu(f_.window->Control("c3"), "right click");
        QVERIFY(menu);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (ShownText(action) == "Wklej liczbę") paste = action;
        QVERIFY(paste);
        QCOMPARE(paste->isEnabled(), on);
        menu->close();
    }

    // A click anywhere in a box's rectangle ticks it.
    void clickAtEachCornerOfABoxTicksIt_data()
    {
        QTest::addColumn<QPoint>("corner");
        // clang-format off
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("top right") << QPoint(16, 0);
        QTest::newRow("bottom left") << QPoint(0, 16);
        QTest::newRow("bottom right") << QPoint(16, 16);
        // clang-format on
    }

    void clickAtEachCornerOfABoxTicksIt()
    {
        QFETCH(QPoint, corner);
        auto* c6 = f_.Control<QCheckBox>("c6");
        QCOMPARE(c6->size(), QSize(17, 17));
        QTest::mouseClick(c6, Qt::LeftButton, {}, corner);
        QCOMPARE(f_.form->Value(), 64);
        QCOMPARE(QApplication::focusWidget(), c6);
        QTest::mouseClick(c6, Qt::LeftButton, {}, corner);
        QCOMPARE(f_.form->Value(), 0);
        QCOMPARE(f_.form->Edit1.Text(), "000");
    }

private:
    // The far end of a scroll bar from where it stands.
    static int backwards(QScrollBar* bar) { return bar->value() > bar->minimum() ? bar->minimum() : bar->maximum(); }
};

QTEST_MAIN(Form1WindowHandlingTest)
#include "form1_window_handling_test.moc"
