// What a screen reader hears: each user action gives each control it changes
// one announcement, carrying the final value, and none to the others. Runs
// on a real X server (the offscreen platform has no accessibility to spy on).
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>

using namespace bitconv;
using bitconv::testing::ShownText;
using bitconv::testing::UnwritableSettings;
using bitconv::testing::WindowFixture;

namespace {

// Every accessibility event that announces a new value of a control: a text
// change of a field, a checked-state change of a box, a new description
// (recorded as "NAME:described"), and the result told to a screen reader
// ("said=TEXT").
struct ValueAnnouncement {
    QString control;
    QString value; // as the widget shows it when announced
};
std::vector<ValueAnnouncement>* announcements = nullptr;

void RecordAnnouncement(QAccessibleEvent* event)
{
    if (!announcements) return;
    QObject* object = event->object();
    QString value;
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            value = edit->text();
        else
            return;
        break;
    case QAccessible::StateChanged:
        if (!static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked) return;
        if (auto* box = qobject_cast<QCheckBox*>(object))
            value = box->isChecked() ? "on" : "off";
        else
            return;
        break;
    case QAccessible::ObjectShow: // the result, spoken as a notification
        if (object->objectName() != "resultAnnouncer") return;
        announcements->push_back({"said", static_cast<QWidget*>(object)->accessibleName()});
        return;
    case QAccessible::DescriptionChanged: announcements->push_back({object->objectName() + ":described", {}}); return;
    default: return;
    }
    announcements->push_back({object->objectName(), value});
}

QString Describe(const std::vector<ValueAnnouncement>& list)
{
    QStringList parts;
    for (const auto& a : list) parts << (a.value.isNull() ? a.control : a.control + "=" + a.value);
    return parts.join(' ');
}

} // namespace

class Form1WindowAnnouncementsTest : public QObject {
    Q_OBJECT

    WindowFixture f_;
    std::vector<ValueAnnouncement> heard_;

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(RecordAnnouncement);
        QAccessible::setActive(true);
        QTRY_VERIFY(QAccessible::isActive());
    }

    void init()
    {
        f_.Open();
        heard_.clear();
    }

    void cleanup()
    {
        announcements = nullptr;
        f_.Close();
    }

    // Each user action gives each control it changes one announcement, with
    // the final value, and none to the others.
    void oneSettledUpdatePerChangedControl_data()
    {
        QTest::addColumn<QString>("before"); // typed first: "dec TEXT" or "hex TEXT" or ""
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("heard");
        // Qt announces the box the user ticked itself, once its toggled signal has run.
        // clang-format off
        QTest::newRow("tick") << "" << "c5"
                              << "Edit1=032 Edit2=20 Edit1:described Edit2:described "
                                 "said=Wartość 32, szesnastkowo 20 c5=on";
        QTest::newRow("decimal conversion") << "dec 255" << "Button4"
                                            << "c7=on c6=on c5=on c4=on c3=on c2=on c1=on c0=on Edit2=FF "
                                               "Edit1:described Edit2:described said=Wartość 255, szesnastkowo FF";
        QTest::newRow("decimal conversion, padded") << "dec 5" << "Button4"
                                                    << "c2=on c0=on Edit1=005 Edit2=05 Edit1:described Edit2:described "
                                                       "said=Wartość 5, szesnastkowo 05";
        QTest::newRow("hexadecimal conversion") << "hex a" << "Button5"
                                                << "c3=on c1=on Edit1=010 Edit2=0A Edit1:described Edit2:described "
                                                   "said=Wartość 10, szesnastkowo 0A";
        QTest::newRow("Wyczyść") << "dec 195" << "Button1"
                                 << "c7=off c6=off c1=off c0=off Edit1=000 Edit2=00 Edit1:described Edit2:described "
                                    "said=Wartość 0, szesnastkowo 00";
        QTest::newRow("no change") << "dec 0" << "Button4" << "said=Wartość 0, szesnastkowo 00";
        QTest::newRow("failure") << "dec 1x" << "Button4" << "";
        // clang-format on
    }

    void oneSettledUpdatePerChangedControl()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QString, heard);
        if (action == "Button1") { // something to clear
            f_.TypeOver("Edit1", before.mid(4));
            f_.Control<QPushButton>("Button4")->click();
        } else if (!before.isEmpty()) {
            f_.TypeOver(before.startsWith("dec") ? "Edit1" : "Edit2", before.mid(4));
        }

        announcements = &heard_;
        if (auto* box = qobject_cast<QCheckBox*>(f_.window->Control(action.toStdString())))
            QTest::keyClick(box, Qt::Key_Space);
        else
            QTest::mouseClick(f_.Control<QPushButton>(action), Qt::LeftButton);
        announcements = nullptr;

        QCOMPARE(Describe(heard_), heard);
    }

    // Sequences of actions against what a screen reader is told after each
    // step: "-" for nothing, else each result said, joined by " | ". Steps:
    // "type dec|hex TEXT", "space cN" (the key), "click cN" (the mouse),
    // "action cN" (a screen reader's toggle), "press ButtonN" (the mouse),
    // "menu ITEM" (the byte menu on bit 3), "paste TEXT" (the clipboard,
    // then the menu's "Wklej liczbę").
    void whatAScreenReaderIsTold_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("told");
        const auto row = [](const char* name, QStringList steps, QStringList told) {
            // clang-format off
            QTest::newRow(name) << steps << told;
            // clang-format on
        };
        row("a refused conversion, then a tick", {"type dec x", "press Button4", "space c0"},
            {"-", "-", "Wartość 1, szesnastkowo 01"});
        row("a refused conversion, then a click on a box", {"type hex g", "press Button5", "click c6"},
            {"-", "-", "Wartość 64, szesnastkowo 40"});
        row("a refused conversion, then a menu operation", {"type hex g", "press Button5", "menu Odwróć bity"},
            {"-", "-", "Wartość 255, szesnastkowo FF"});
        row("a refused paste, then Wyczyść", {"space c3", "paste 300", "press Button1"},
            {"Wartość 8, szesnastkowo 08", "-", "Wartość 0, szesnastkowo 00"});
        row("two refusals, then a tick by a screen reader's action",
            {"type dec x", "press Button4", "type hex g", "press Button5", "action c7"},
            {"-", "-", "-", "-", "Wartość 128, szesnastkowo 80"});
        row("a conversion that changes no box", {"type dec 0", "press Button4"}, {"-", "Wartość 0, szesnastkowo 00"});
        row("a hexadecimal conversion that changes no box", {"type hex 0", "press Button5"},
            {"-", "Wartość 0, szesnastkowo 00"});
        row("undo and redo on a bit box, each heard once",
            {"space c0", "space c1", "key c1 Ctrl+Z", "key c1 Ctrl+Shift+Z", "key c1 Ctrl+Z", "key c1 Ctrl+Y",
             "key c1 Ctrl+Y"},
            {"Wartość 1, szesnastkowo 01", "Wartość 3, szesnastkowo 03", "Wartość 1, szesnastkowo 01",
             "Wartość 3, szesnastkowo 03", "Wartość 1, szesnastkowo 01", "Wartość 3, szesnastkowo 03", "-"});
        row("nothing to undo says nothing", {"key c0 Ctrl+Z"}, {"-"});
        row("undo, redo and a recent value from the menu",
            {"space c0", "menu Cofnij", "menu Przywróć", "recent 0 (0x00)", "menu Cofnij"},
            {"Wartość 1, szesnastkowo 01", "Wartość 0, szesnastkowo 00", "Wartość 1, szesnastkowo 01",
             "Wartość 0, szesnastkowo 00", "Wartość 1, szesnastkowo 01"});
        row("a paste too long for a field: why, once", {"type dec 1", "paste-into Edit1 0xC8"},
            {"-", "Za długie: najwyżej 3 znaki"});
        row("a paste, then a refused conversion, then a tick",
            {"paste 0x3C", "type dec 1.5", "press Button4", "space c0"},
            {"Wartość 60, szesnastkowo 3C", "-", "-", "Wartość 61, szesnastkowo 3D"});
    }

    void whatAScreenReaderIsTold()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, told);
        QStringList heard;
        for (const QString& step : steps) {
            const QString verb = step.section(' ', 0, 0), what = step.section(' ', 1);
            std::vector<ValueAnnouncement> said;
            announcements = &said;
            if (verb == "type") {
                announcements = nullptr;
                f_.TypeOver(what.startsWith("dec") ? "Edit1" : "Edit2", what.mid(4));
            } else if (verb == "space") {
                QTest::keyClick(f_.window->Control(what.toStdString()), Qt::Key_Space);
            } else if (verb == "click") {
                QTest::mouseClick(f_.window->Control(what.toStdString()), Qt::LeftButton);
            } else if (verb == "action") {
                QAccessible::queryAccessibleInterface(f_.window->Control(what.toStdString()))
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::toggleAction());
            } else if (verb == "press") {
                QTest::mouseClick(f_.Control<QPushButton>(what), Qt::LeftButton);
            } else if (verb == "key") { // "key cN KEYS"
                QWidget* widget = f_.window->Control(what.section(' ', 0, 0).toStdString());
                const QKeyCombination key = QKeySequence::fromString(what.section(' ', 1))[0];
                QTest::keyClick(widget, key.key(), key.keyboardModifiers());
            } else if (verb == "paste-into") { // "paste-into FIELD TEXT": Ctrl+V in the field
                QApplication::clipboard()->setText(what.section(' ', 1));
                QTest::keyClick(f_.window->Control(what.section(' ', 0, 0).toStdString()), Qt::Key_V,
                                Qt::ControlModifier);
            } else if (verb == "menu" || verb == "paste" || verb == "recent") {
                if (verb == "paste") QApplication::clipboard()->setText(what);
                announcements = nullptr;
                QMenu* menu = f_.OpenMenu(f_.window->Control("c3"), "right click");
                QVERIFY(menu);
                if (verb == "recent")
                    for (QAction* action : menu->actions())
                        if (ShownText(action) == "Ostatnie wartości") menu = action->menu();
                QAction* item = nullptr;
                for (QAction* action : menu->actions())
                    if (ShownText(action) == (verb == "paste" ? "Wklej liczbę" : what)) item = action;
                QVERIFY2(item, qPrintable(step));
                announcements = &said;
                item->trigger();
            } else {
                QFAIL(qPrintable("unknown step " + step));
            }
            announcements = nullptr;
            QStringList results;
            for (const auto& a : said)
                if (a.control == "said") results << a.value;
            heard << (results.isEmpty() ? "-" : results.join(" | "));
        }
        QCOMPARE(heard, told);
    }

    // An operation from the byte menu: each changed control once, then the
    // value said once.
    void byteMenuOperationSettlesOnce()
    {
        f_.TypeOver("Edit1", "1");
        f_.Control<QPushButton>("Button4")->click();
        QMenu* menu = f_.OpenMenu(f_.window->Control("c3"), "right click");
        QVERIFY(menu);
        QAction* rotate = nullptr;
        for (QAction* action : menu->actions())
            if (ShownText(action) == "Obróć w prawo") rotate = action;
        QVERIFY(rotate);
        announcements = &heard_;
        rotate->trigger();
        announcements = nullptr;
        QCOMPARE(Describe(heard_), "c7=on c0=off Edit1=128 Edit2=80 Edit1:described Edit2:described "
                                   "said=Wartość 128, szesnastkowo 80");
    }

    // "Zawsze na wierzchu" where it cannot be kept for the next start: the
    // window says so once a run, on the screen below the number rows and to
    // a screen reader, and still stays on top for this run.
    void settingNotKeptIsToldOnce()
    {
        const UnwritableSettings unwritable;
        QVERIFY(unwritable.Made());
        const auto choose = [this] {
            QMenu* menu = f_.OpenMenu(f_.window->Control("c0"), "Shift+F10");
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                if (ShownText(action) == "Zawsze na wierzchu") action->trigger();
        };
        const QString told = "Nie można zapamiętać „Zawsze na wierzchu” na następne uruchomienie.";
        announcements = &heard_;
        choose();
        QCOMPARE(Describe(heard_), "said=" + told);
        QVERIFY(f_.window->OnTop().On());
        auto* note = f_.window->findChild<QLabel*>(NotKeptNote::kObjectName);
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), told);
        QCOMPARE(note->size(), note->sizeHint()); // whole
        QVERIFY(note->contentsRect().width() >= note->fontMetrics().horizontalAdvance(told));
        // Below the number rows: it covers no control.
        const QRect shown(note->pos(), note->size());
        for (QWidget* control : f_.window->findChildren<QWidget*>())
            if (control->isVisible() && (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)))
                QVERIFY2(!shown.intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())),
                         qPrintable(control->objectName()));
        note->hide();
        heard_.clear();
        choose(); // and again, off
        choose();
        announcements = nullptr;
        QCOMPARE(Describe(heard_), "");
        QVERIFY(!note->isVisible());
    }

    // Typing changes only the field's text: its description follows the
    // bits, which typing does not change.
    void typingChangesNoDescription()
    {
        auto* edit = f_.TypeOver("Edit1", "1");
        announcements = &heard_;
        QTest::keyClicks(edit, "29");
        QTest::keyClick(edit, Qt::Key_Backspace);
        announcements = nullptr;
        QVERIFY(!heard_.empty());
        QVERIFY2(!Describe(heard_).contains(":described"), qPrintable(Describe(heard_)));
    }
};

QTEST_MAIN(Form1WindowAnnouncementsTest)
#include "form1_window_announcements_test.moc"
