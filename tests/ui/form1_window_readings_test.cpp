// The byte as its users read it, in the window: the character of the value
// in the chosen character table, the bits named after a register, and
// typing straight in from a bit box or a button. Runs offscreen.
#include "not_kept_note.h"
#include "number_field.h"
#include "result_announcer.h"
#include "stored_settings.h"
#include "widget_input.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

using namespace bitconv;
using bitconv::testing::ShownText;
using bitconv::testing::UnwritableSettings;
using bitconv::testing::WindowFixture;

namespace {

// The item of `menu` (or of one of its submenus) that reads `text`, or nullptr.
QAction* Item(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (ShownText(action) == text) return action;
        if (action->menu())
            if (QAction* inner = Item(action->menu(), text)) return inner;
    }
    return nullptr;
}

} // namespace

class Form1WindowReadingsTest : public QObject {
    Q_OBJECT

    WindowFixture f_;
    QString openedWith_; // what the names dialog's field held as it opened

    void SetValue(int value)
    {
        f_.TypeOver("Edit1", QString::number(value));
        f_.Control<QPushButton>("Button4")->click();
        QCOMPARE(f_.form->Value(), value);
    }

    // The byte menu on bit 0, by Shift+F10.
    QMenu* Menu() { return f_.OpenMenu(f_.window->Control("c0"), "Shift+F10"); }

    // Chooses the menu's item of that text; false where it has none or it is off.
    bool Choose(const QString& text)
    {
        QMenu* menu = Menu();
        QAction* item = menu ? Item(menu, text) : nullptr;
        const bool on = item && item->isEnabled();
        if (on) item->trigger();
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
        return on;
    }

    // Gives the names dialog, once it shows, `typed`, and presses its OK; then
    // `then` with the dialog, which may still be open. What its field held as
    // it opened is in openedWith_.
    void NameBits(const QString& typed, std::function<void(QDialog*)> then = {})
    {
        QTimer::singleShot(0, this, [=, this] {
            QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* field = dialog->findChild<QLineEdit*>("bitNames");
            QVERIFY(field);
            openedWith_ = field->text();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, typed);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            if (then) then(dialog);
            if (dialog->isVisible()) dialog->reject(); // never leave the test hanging
        });
        QVERIFY(Choose("Nazwy bitów…"));
    }

private slots:
    void init() { f_.Open(); }
    void cleanup() { f_.Close(); }

    // The character item follows the table chosen, which is kept for the
    // next start; a pasted character gives its byte in that table.
    void characterTables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("copied"); // empty: the item is off
        // clang-format off
        QTest::newRow("Windows-1250, ą") << "Windows-1250 (Windows, Europa Środkowa)" << 0xB9 << "Kopiuj znak 'ą'" << "ą";
        QTest::newRow("ISO-8859-2, ą") << "ISO-8859-2 (Latin-2, Europa Środkowa)" << 0xB1 << "Kopiuj znak 'ą'" << "ą";
        QTest::newRow("CP852, ą") << "CP852 (DOS, Europa Środkowa)" << 0xA5 << "Kopiuj znak 'ą'" << "ą";
        QTest::newRow("ISO-8859-1, ±") << "ISO-8859-1 (Latin-1, Europa Zachodnia)" << 0xB1 << "Kopiuj znak '±'" << "±";
        QTest::newRow("CP437, ▒") << "CP437 (DOS, USA)" << 0xB1 << "Kopiuj znak '▒'" << "▒";
        QTest::newRow("Windows-1250, undefined") << "Windows-1250 (Windows, Europa Środkowa)" << 0x81
                                                 << "Kopiuj znak (brak w Windows-1250)" << "";
        QTest::newRow("ISO-8859-2, a control code") << "ISO-8859-2 (Latin-2, Europa Środkowa)" << 0x9B
                                                    << "Znak sterujący CSI" << "";
        QTest::newRow("back to ASCII") << "ASCII (0x00–0x7F)" << 0xB9 << "Kopiuj znak (brak w ASCII)" << "";
        // clang-format on
    }

    void characterTables()
    {
        QFETCH(QString, table);
        QFETCH(int, value);
        QFETCH(QString, item);
        QFETCH(QString, copied);
        QCOMPARE(StoredCodePage(), CodePage::Ascii); // none kept at the start
        QVERIFY(Choose(table));
        QMenu* menu = Menu();
        QVERIFY(Item(menu, table)->isChecked());
        menu->close();
        SetValue(value);
        menu = Menu();
        QAction* character = Item(menu, item);
        QVERIFY2(character, qPrintable(item));
        QCOMPARE(character->isEnabled(), !copied.isEmpty());
        if (!copied.isEmpty()) {
            character->trigger();
            QCOMPARE(QApplication::clipboard()->text(), copied);
        }
        if (menu->isVisible()) menu->close();
        QCOMPARE(CodePageName(StoredCodePage()), table.section(' ', 0, 0).toStdString());

        // The character pasted back: its byte in this table. One that only
        // CP437 has is no byte here, and refused.
        SetValue(0);
        QApplication::clipboard()->setText(copied.isEmpty() ? "▓" : copied);
        QVERIFY(Choose("Wklej liczbę"));
        QCOMPARE(f_.form->Value(), copied.isEmpty() ? 0 : value);
        QCOMPARE(int(f_.app->messages.size()), copied.isEmpty() ? 1 : 0);
    }

    // A table chosen where it cannot be kept for the next start (a settings
    // folder where nothing can be written, as on a read-only disk) is still
    // the table of this run, and the window says it is not kept.
    void aTableChosenThatCannotBeKept()
    {
        const UnwritableSettings unwritable;
        QVERIFY(unwritable.Made());
        QVERIFY(Choose("Windows-1250 (Windows, Europa Środkowa)"));
        auto* note = f_.window->findChild<QLabel*>(NotKeptNote::kObjectName);
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), "Nie można zapamiętać „Znaki według tablicy” na następne uruchomienie.");
        SetValue(0xB9);
        QMenu* menu = Menu();
        QVERIFY(Item(menu, "Kopiuj znak 'ą'"));
        QVERIFY(Item(menu, "Windows-1250 (Windows, Europa Środkowa)")->isChecked());
        menu->close();
    }

    // Names given in the dialog name the bits on hover and to a screen
    // reader, show their values in the menu, copy the value as C, and are
    // kept for the next start.
    void namedBits()
    {
        SetValue(0xD1); // 1101 0001
        NameBits("7=EN 6..4=MODE 0=IRQ", [](QDialog* dialog) { QVERIFY(!dialog->isVisible()); });
        QCOMPARE(StoredBitNames().Text(), "7=EN 6..4=MODE 0=IRQ");
        // Its tooltip, and its own description for a screen reader (which Qt
        // would otherwise make from the tooltip).
        const auto described = [this](const char* box) {
            auto* c = f_.Control<QCheckBox>(box);
            const QString tip = c->toolTip();
            return tip == c->accessibleDescription() ? tip : "differs: " + tip + " / " + c->accessibleDescription();
        };
        QCOMPARE(described("c7"), "EN, waga 128 (0x80)");
        QCOMPARE(described("c5"), "MODE1, bit pola MODE (6..4), waga 32 (0x20)");
        QCOMPARE(described("c3"), "waga 8 (0x08)");
        QCOMPARE(described("c0"), "IRQ, waga 1 (0x01)");

        QMenu* menu = Menu();
        QStringList values;
        for (const char* name : {"EN = 1", "MODE = 5", "IRQ = 1"}) QVERIFY2(Item(menu, name), name);
        Item(menu, "MODE = 5")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), "5");
        QVERIFY(Choose("Kopiuj jako C"));
        QCOMPARE(QApplication::clipboard()->text(), "(1 << EN) | (5 << MODE0) | (1 << IRQ)");

        // The next start names the bits as this one left them, and reads the table as it was chosen.
        QVERIFY(Choose("ISO-8859-2 (Latin-2, Europa Środkowa)"));
        {
            TForm1 form(*f_.app);
            TForm1Window next(form);
            next.show();
            QCOMPARE(next.Control("c7")->toolTip(), "EN, waga 128 (0x80)");
            QMenu* nextMenu = f_.OpenMenu(next.Control("c0"), "right click");
            QVERIFY(nextMenu && Item(nextMenu, "ISO-8859-2 (Latin-2, Europa Środkowa)")->isChecked());
            QVERIFY(Item(nextMenu, "EN = 0"));
            nextMenu->close();
        }

        // The dialog opens with the names kept: OK as it is keeps them.
        NameBits("7=EN 6..4=MODE 0=IRQ");
        QCOMPARE(openedWith_, "7=EN 6..4=MODE 0=IRQ");
        QCOMPARE(StoredBitNames().Text(), "7=EN 6..4=MODE 0=IRQ");

        // Names taken away: the texts as they were, and the field empty the next time.
        NameBits("");
        QCOMPARE(openedWith_, "7=EN 6..4=MODE 0=IRQ");
        QCOMPARE(described("c7"), "waga 128 (0x80)");
        menu = Menu();
        QVERIFY(!Item(menu, "Kopiuj jako C") && !Item(menu, "EN = 1"));
        menu->close();
        QCOMPARE(StoredBitNames().Text(), "");
        NameBits("");
        QCOMPARE(openedWith_, "");
    }

    // Names that are not names are refused in the dialog, which says why and
    // keeps what was typed; nothing changes.
    void namesRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");
        // clang-format off
        QTest::newRow("a bit twice") << "7=EN 7=X" << "Bit 7 ma dwie nazwy: EN i X.";
        QTest::newRow("a field over a bit") << "7=EN 6..4=MODE 5=X" << "Bit 5 ma dwie nazwy: MODE i X.";
        QTest::newRow("seven names") << "A B C D E F G" << "Nazw jest 7, a potrzeba ośmiu, od bitu 7 do bitu 0 "
                                                          "(„-” dla bitu bez nazwy), albo przypisań jak 7=EN 6..4=MODE.";
        QTest::newRow("not a name") << "7=1EN" << "„1EN” nie jest nazwą: nazwa zaczyna się literą albo „_”, dalej "
                                                  "ma litery, cyfry i „_”.";
        // clang-format on
    }

    void namesRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, why);
        NameBits("0=IRQ"); // names to keep
        NameBits(typed, [&](QDialog* dialog) {
            QVERIFY(dialog->isVisible());
            auto* said = dialog->findChild<QLabel*>("bitNamesRefused");
            QVERIFY(said && said->isVisible());
            QCOMPARE(said->text(), why);
            auto* field = dialog->findChild<QLineEdit*>("bitNames");
            QCOMPARE(field->text(), typed);
            QCOMPARE(field->accessibleDescription(), why);
            QCOMPARE(dialog->focusWidget(), field);
            // And told to a screen reader, once, as the refusal comes.
            auto* told = dialog->findChild<QWidget*>(ResultAnnouncer::kObjectName);
            QVERIFY(told);
            QCOMPARE(told->accessibleName(), why);
        });
        QCOMPARE(openedWith_, "0=IRQ");
        QCOMPARE(StoredBitNames().Text(), "0=IRQ");
        QCOMPARE(f_.Control<QCheckBox>("c0")->toolTip(), "IRQ, waga 1 (0x01)");
    }

    // A digit typed on a bit box or a button starts a number in the decimal
    // field, a letter A to F one in the hexadecimal field; other keys keep
    // their meaning.
    void typingStartsTheNumber_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("200 on bit 7") << "c7" << "200" << "Edit1" << "200";
        QTest::newRow("7 on bit 0") << "c0" << "7" << "Edit1" << "7";
        QTest::newRow("b9 on bit 3") << "c3" << "b9" << "Edit2" << "b9";
        QTest::newRow("F on Wyczyść") << "Button1" << "F" << "Edit2" << "F";
        QTest::newRow("42 on Zakończ") << "Button2" << "42" << "Edit1" << "42";
        QTest::newRow("1234 on a button: the field's limit") << "Button5" << "1234" << "Edit1" << "123";
        QTest::newRow("g on bit 7: no digit") << "c7" << "g" << "" << "";
        QTest::newRow("x on bit 7: no digit") << "c7" << "x" << "" << "";
        QTest::newRow("200 on bit 7, from the keypad") << "c7" << "keypad 200" << "Edit1" << "200";
        // clang-format on
    }

    void typingStartsTheNumber()
    {
        QFETCH(QString, on);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QWidget* from = f_.window->Control(on.toStdString());
        from->setFocus();
        // A keypad's digits come with the keypad's modifier.
        const bool keypad = typed.startsWith("keypad ");
        if (keypad) typed = typed.mid(7);
        for (const QChar c : typed) {
            QWidget* focus = QApplication::focusWidget();
            if (keypad)
                QTest::keyClick(focus, Qt::Key(Qt::Key_0 + c.digitValue()), Qt::KeypadModifier);
            else
                QTest::keyClick(focus, c.toLatin1());
        }
        if (field.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), from);
            QCOMPARE(f_.Control<QLineEdit>("Edit1")->text(), "000");
            QCOMPARE(f_.Control<QLineEdit>("Edit2")->text(), "00");
            return;
        }
        auto* edit = f_.Control<QLineEdit>(field);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), text);
        QCOMPARE(QString::fromStdString((field == "Edit1" ? f_.form->Edit1 : f_.form->Edit2).Text()), text);
        QCOMPARE(f_.form->Value(), 0); // typed, not yet converted
        edit->undo();                  // the field's own first edit
        QCOMPARE(edit->text(), field == "Edit1" ? "000" : "00");
    }

    // Keys with Ctrl or Alt stay where they are typed: Ctrl+1 is no digit.
    void keysWithModifiersStay()
    {
        auto* box = f_.Control<QCheckBox>("c7");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_1, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(f_.form->Value(), 128);
        QCOMPARE(QApplication::focusWidget(), box);
    }
};

QTEST_MAIN(Form1WindowReadingsTest)
#include "form1_window_readings_test.moc"
