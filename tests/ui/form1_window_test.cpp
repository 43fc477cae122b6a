// The Qt window against its stored layout, and the user's keyboard and mouse
// paths through it. Runs offscreen.
#include "number_field.h"
#include "widget_input.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <functional>

using namespace bitconv;
using bitconv::testing::IndicatorCentre;
using bitconv::testing::Type;
using bitconv::testing::WindowFixture;

// Opens the window anew for each test, drives it by key, mouse and accessibility interface, and
// compares the widgets with the stored layout and with the form behind them. Some tests act on the
// widgets and read the form, others set the form and look at the widgets, so both directions are
// covered. The fixture f_ is the state the tests share, and init and cleanup renew it around each
// of them. Slots ending in _data supply the rows for the slot of the same name. The metatype
// declared here lets such a row carry a pointer to a layout entry.
Q_DECLARE_METATYPE(const ControlLayout*)

class Form1WindowTest : public QObject {
    Q_OBJECT

    WindowFixture f_;

private slots:
    // Qt Test calls init and cleanup around every data row as well, not just around every
    // function, so no row inherits ticks, texts or focus from the one before.
    void init() { f_.Open(); }
    void cleanup() { f_.Close(); }

    void windowProperties()
    {
        QCOMPARE(f_.window->objectName(), "Form1");
        QCOMPARE(f_.window->windowTitle(), "Przeliczanie bitów");
        // The stored place and size are the outer ones, frame included.
        QCOMPARE(f_.window->frameGeometry(), QRect(106, 177, 303, 193));
        // QFontInfo tells which font was really found, not which was asked for, so this fails on a
        // machine that substitutes another family.
        QCOMPARE(QFontInfo(f_.window->font()).family(), "Liberation Sans");
        // pixelSize() is -1 for a font set in points, so this also checks that the size was given
        // in pixels.
        QCOMPARE(f_.window->font().pixelSize(), 11);
        QVERIFY(f_.window->windowFlags() & Qt::WindowMinMaxButtonsHint);
    }

    // One row per stored control. A row keeps the address of the entry and not a copy, so the
    // layout table has to outlive the run of the rows.
    void storedLayout_data()
    {
        QTest::addColumn<const ControlLayout*>("stored");
        // clang-format off
        for (const ControlLayout& c : Form1Layout().controls)
            QTest::newRow(std::string(c.name).c_str()) << &c;
        // clang-format on
    }

    // Three ways through: a hidden control is checked for absence and returns, a label is checked
    // by its text size and alignment and returns, and the rest reach the comparison of the full
    // geometry at the end.
    void storedLayout()
    {
        QFETCH(const ControlLayout*, stored);
        const auto name = QString::fromUtf8(stored->name.data(), stored->name.size());
        QWidget* widget = f_.window->Control(stored->name);
        if (!stored->visible) { // Label3 and Button3: the form's state, no widget
            QVERIFY(!widget);
            QVERIFY(!f_.window->findChild<QWidget*>(name));
            return;
        }
        QVERIFY(widget);
        QCOMPARE(widget->objectName(), name);

        const QString parent = stored->parent.empty() ? QString() : QString::fromUtf8(stored->parent.data());
        if (!parent.isEmpty())
            QCOMPARE(widget->parentWidget()->objectName(), parent.left(stored->parent.size()));
        else // the window's content, which scrolls only once the window is smaller than it
            QCOMPARE(widget->parentWidget(), f_.window->centralWidget());

        QVERIFY(widget->isVisible());
        const QString text = QString::fromUtf8(stored->text.data(), stored->text.size());
        // A control without a font of its own takes the form's.
        const FontLayout font = stored->font.value_or(Form1Layout().font);
        QCOMPARE(QFontInfo(widget->font()).family(), "Liberation Sans");
        // The stored height is negative for a size in pixels: -11 stands for a font of 11 pixels.
        QCOMPARE(widget->font().pixelSize(), -font.height);
        QCOMPARE(widget->font().bold(), font.bold);

        switch (stored->kind) {
        case ControlKind::Label: {
            auto* label = qobject_cast<QLabel*>(widget);
            QVERIFY(label);
            QCOMPARE(label->text(), text);
            // Labels take the size of their text, which must fit where it was designed to.
            QCOMPARE(label->width(), label->sizeHint().width());
            // Up to 4 pixels more than the stored width is allowed; whether a wider label still
            // clears its neighbours is for labelsDoNotOverlapTheirNeighbours to show.
            QVERIFY2(label->width() <= stored->width + 4, qPrintable(QString::number(label->width())));
            // A right-aligned label is held at its right edge and may grow to the left.
            // QRect::right() is the last pixel inside, hence the -1: left 10 and width 20 end at
            // 29.
            if (stored->rightAligned)
                QCOMPARE(label->geometry().right(), stored->left + stored->width - 1);
            else
                QCOMPARE(label->pos(), QPoint(stored->left, stored->top));
            return;
        }
        case ControlKind::Button:
            QVERIFY(qobject_cast<QPushButton*>(widget));
            QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
            // Leaves more than 8 pixels for frame and margins: on a button 75 wide the text may
            // take 66 at most.
            QVERIFY(widget->fontMetrics().horizontalAdvance(text) < stored->width - 8); // not clipped
            break;
        case ControlKind::GroupBox: QCOMPARE(qobject_cast<QGroupBox*>(widget)->title(), text); break;
        case ControlKind::CheckBox:
            QCOMPARE(qobject_cast<QCheckBox*>(widget)->text(), text);
            QVERIFY(!qobject_cast<QCheckBox*>(widget)->isChecked());
            break;
        case ControlKind::Edit: {
            auto* field = dynamic_cast<NumberField*>(widget);
            QVERIFY(field);
            QCOMPARE(field->text(), text);
            QCOMPARE(field->Limit(), stored->maxLength);
            // Any one line that fits may be typed; the conversions judge it.
            QString typed = QString("x$ -7").left(stored->maxLength);
            // validate() takes text and caret by reference, so both must be variables. With a
            // limit of 3 the text tried is "x$ ", which shows that neither letters, signs nor
            // blanks are turned down.
            int caret = int(typed.size());
            QVERIFY(field->validator());
            QCOMPARE(field->validator()->validate(typed, caret), QValidator::Acceptable);
            // One character past the limit has to be Invalid, not Intermediate, because a line
            // edit would let an Intermediate text be typed.
            typed += "9";
            caret += 1;
            QCOMPARE(field->validator()->validate(typed, caret), QValidator::Invalid);
            break;
        }
        }
        // Both sides are relative to the parent, so a control in a group box is measured from that
        // box and not from the window.
        QCOMPARE(widget->geometry(), QRect(stored->left, stored->top, stored->width, stored->height));
    }

    // A field's text reaches a screen reader whole: by character, word and
    // line at every offset, as one run of attributes, with caret and selection.
    void fieldTextReadWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("empty") << "Edit1" << "";
        QTest::newRow("0") << "Edit1" << "0";
        QTest::newRow("192") << "Edit1" << "192";
        QTest::newRow("FF") << "Edit2" << "FF";
        QTest::newRow("one hex digit") << "Edit2" << "a";
        // clang-format on
    }

    void fieldTextReadWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto* widget = f_.Control<QLineEdit>(field);
        widget->setText(text);
        widget->setFocus(Qt::TabFocusReason); // selects the whole text
        QAccessibleTextInterface* a11y = QAccessible::queryAccessibleInterface(widget)->textInterface();
        QVERIFY(a11y);
        const int n = int(text.size());
        QCOMPARE(a11y->characterCount(), n);
        QCOMPARE(a11y->text(0, n), text);
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Value), text);
        // Selecting the whole text leaves the caret behind its last character.
        QCOMPARE(a11y->cursorPosition(), n);
        // An empty field has nothing to select, so the selection is read only where there is text.
        int start = -1, end = -1;
        if (n > 0) {
            QCOMPARE(a11y->selectionCount(), 1);
            a11y->selection(0, &start, &end);
            QCOMPARE(QPoint(start, end), QPoint(0, n));
        }
        // Offset n, behind the last character, is included: a caret at the end must still get the
        // whole line, word and attribute run. Only the character check stops before it. For "192"
        // the run is 0..3 at offsets 0 to 3.
        for (int offset = 0; offset <= n; ++offset) {
            const QString at = QString("at %1").arg(offset);
            a11y->attributes(offset, &start, &end);
            QVERIFY2(start == 0 && end == n, qPrintable(at + QString(": run %1..%2").arg(start).arg(end)));
            QCOMPARE(a11y->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), text);
            QCOMPARE(a11y->textAtOffset(offset, QAccessible::WordBoundary, &start, &end), text);
            if (offset < n)
                QCOMPARE(a11y->textAtOffset(offset, QAccessible::CharBoundary, &start, &end), text.mid(offset, 1));
        }
    }

    // Words, characters and lines around a blank typed into a field.
    void fieldTextByPiece()
    {
        // The offsets are 0 for "1", 1 for the blank, 2 for "2" and 3 for the end of the text.
        f_.Control<QLineEdit>("Edit1")->setText("1 2");
        QAccessibleTextInterface* a11y =
            QAccessible::queryAccessibleInterface(f_.Control<QLineEdit>("Edit1"))->textInterface();
        int start = -1, end = -1;
        // Puts text and range into one string, such as "2 2..3", so a single comparison checks all
        // three and a failure shows them together.
        const auto piece = [&](const QString& text, int from, int to) {
            return text + QString(" %1..%2").arg(from).arg(to);
        };
        // start and end are captured by reference and read in the body, which runs after the
        // argument's call has filled them in.
        const auto got = [&](const QString& text) { return piece(text, start, end); };
        QCOMPARE(got(a11y->textAtOffset(0, QAccessible::WordBoundary, &start, &end)), piece("1", 0, 1));
        QCOMPARE(got(a11y->textAtOffset(3, QAccessible::WordBoundary, &start, &end)), piece("2", 2, 3));
        // An offset of -1 means the end of the text and must answer just as offset 3 does.
        QCOMPARE(got(a11y->textAtOffset(-1, QAccessible::WordBoundary, &start, &end)), piece("2", 2, 3));
        // The next word is found beyond the blank; the blank is no piece of its own here.
        QCOMPARE(got(a11y->textAfterOffset(0, QAccessible::WordBoundary, &start, &end)), piece("2", 2, 3));
        QCOMPARE(got(a11y->textBeforeOffset(2, QAccessible::WordBoundary, &start, &end)), piece("1", 0, 1));
        QCOMPARE(got(a11y->textBeforeOffset(1, QAccessible::CharBoundary, &start, &end)), piece("1", 0, 1));
        QCOMPARE(got(a11y->textAfterOffset(1, QAccessible::CharBoundary, &start, &end)), piece("2", 2, 3));
        // No character follows the last one, so the answer is an empty text; the same holds below
        // for a line after the only line.
        QCOMPARE(a11y->textAfterOffset(2, QAccessible::CharBoundary, &start, &end), QString());
        QCOMPARE(got(a11y->textAtOffset(1, QAccessible::LineBoundary, &start, &end)), piece("1 2", 0, 3));
        QCOMPARE(a11y->textAfterOffset(1, QAccessible::LineBoundary, &start, &end), QString());
    }

    // A screen reader edits a field through its editable text, as the user
    // would: by the field's own rules, into the form.
    void fieldEditedByAScreenReader_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("edit"); // "delete S E", "insert AT TEXT", "replace S E TEXT", "set TEXT"
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("delete the middle character") << "123" << "delete 1 2" << "13";
        // The end offset is exclusive: 1 to 3 takes the characters at 1 and 2 and leaves "1".
        QTest::newRow("delete the last two") << "123" << "delete 1 3" << "1";
        QTest::newRow("insert in the middle") << "12" << "insert 1 4" << "142";
        // The result would be "1452", four characters where the field takes three. The whole
        // insertion is refused, not cut to the part that fits.
        QTest::newRow("insert beyond the limit: refused") << "12" << "insert 1 45" << "12";
        // The tab is dropped and the digit kept, which makes "125" and just fits the limit.
        QTest::newRow("insert a tab and a digit") << "12" << "insert 2 \t5" << "125";
        QTest::newRow("replace the first") << "123" << "replace 0 1 9" << "923";
        QTest::newRow("replace all") << "123" << "replace 0 3 7" << "7";
        QTest::newRow("set the value") << "123" << "set 45" << "45";
        // clang-format on
    }

    void fieldEditedByAScreenReader()
    {
        QFETCH(QString, before);
        QFETCH(QString, edit);
        QFETCH(QString, after);
        auto* field = f_.TypeOver("Edit1", before);
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(field);
        QAccessibleEditableTextInterface* editable = a11y->editableTextInterface();
        QVERIFY(editable);
        // The words are split at blanks and the text is the last one, so a row's text cannot
        // itself contain a blank.
        const QStringList words = edit.split(' ');
        const QString text = QString(words.last()).replace("\\t", "\t");
        if (words[0] == "delete") editable->deleteText(words[1].toInt(), words[2].toInt());
        if (words[0] == "insert") editable->insertText(words[1].toInt(), text);
        if (words[0] == "replace") editable->replaceText(words[1].toInt(), words[2].toInt(), text);
        // Setting the value goes through the general interface, not the editable text, and so
        // tests a separate way in.
        if (words[0] == "set") a11y->setText(QAccessible::Value, text);
        // The edit must arrive in both places; a field changed without telling the form would pass
        // the first check and fail the second.
        QCOMPARE(field->text(), after);
        QCOMPARE(QString::fromStdString(f_.form->Edit1.Text()), after);
    }

    void accessibleNamesAndRoles_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        // clang-format off
        for (int n = 7; n >= 0; --n)
            QTest::newRow(qPrintable("c" + QString::number(n)))
                << "c" + QString::number(n) << QString("Bit %1").arg(n) << int(QAccessible::CheckBox);
        // The name has no colon, unlike the caption of the label beside the field, so it is not
        // simply the label's text.
        QTest::newRow("Edit1") << "Edit1" << "Dziesiętnie" << int(QAccessible::EditableText);
        QTest::newRow("Edit2") << "Edit2" << "Heksadecymalnie" << int(QAccessible::EditableText);
        QTest::newRow("Button1") << "Button1" << "Wyczyść" << int(QAccessible::Button);
        QTest::newRow("Button2") << "Button2" << "Zakończ" << int(QAccessible::Button);
        QTest::newRow("Button4") << "Button4" << "Przelicz z dziesiętnych" << int(QAccessible::Button);
        QTest::newRow("Button5") << "Button5" << "Przelicz z hex'ów" << int(QAccessible::Button);
        QTest::newRow("GroupBox1") << "GroupBox1" << "" << int(QAccessible::Grouping); // the box inside names the bit
        QTest::newRow("Label1") << "Label1" << "Dziesiętnie :" << int(QAccessible::StaticText);
        // clang-format on
    }

    void accessibleNamesAndRoles()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(f_.window->Control(control.toStdString()));
        QVERIFY(a11y);
        QCOMPARE(a11y->text(QAccessible::Name), name);
        QCOMPARE(int(a11y->role()), role);
    }

    void screenReaderToggleDrivesTheForm()
    {
        auto* c4 = f_.Control<QCheckBox>("c4");
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(c4);
        QVERIFY(a11y->actionInterface());
        // Toggles through the accessibility action, with no key or mouse event. Bit 4 is worth 16,
        // which the field shows padded to three digits.
        a11y->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(f_.form->Value(), 16);
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(f_.Control<QLineEdit>("Edit1"));
        QCOMPARE(edit->textInterface()->text(0, edit->textInterface()->characterCount()), "016");
    }

    // right() is the last pixel inside a widget, so the strict comparison allows two that touch,
    // such as one ending at 59 and the next starting at 60, but no shared pixel.
    void labelsDoNotOverlapTheirNeighbours()
    {
        // The tight spots of the layout.
        QVERIFY(f_.Control<QLabel>("Label2")->geometry().right() < f_.Control<QLabel>("Label4")->x());
        QVERIFY(f_.Control<QLabel>("Label4")->geometry().right() < f_.Control<QLineEdit>("Edit2")->x());
        QVERIFY(f_.Control<QLabel>("Label1")->geometry().right() < f_.Control<QLineEdit>("Edit1")->x());
    }

    void startsWithFocusOnBit7() { QCOMPARE(QApplication::focusWidget(), f_.Control<QCheckBox>("c7")); }

    void tabVisitsVisibleControlsInTabOrder_data()
    {
        QTest::addColumn<bool>("backwards");
        // clang-format off
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
        // clang-format on
    }

    void tabVisitsVisibleControlsInTabOrder()
    {
        QFETCH(bool, backwards);
        QStringList expected = {"c7", "c6",      "c5",      "c4",    "c3",      "c2",    "c1",
                                "c0", "Button1", "Button2", "Edit1", "Button4", "Edit2", "Button5"};
        // c7 stays first, as the focus starts there; only the rest is turned round, giving c7,
        // Button5, Edit2 and so on to c6.
        if (backwards) std::reverse(expected.begin() + 1, expected.end());
        expected << "c7"; // and round again

        // The list begins with the widget that has the focus before any key, so a wrong starting
        // place fails too.
        QStringList visited = {QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            // Each key goes to whatever has the focus at that moment, as on a real keyboard; a
            // widget that swallowed Tab would show up as a repeated name.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void tabbingIntoAnEditSelectsItsText()
    {
        // Button2 comes just before Edit1 in the tab order, so one Tab enters the field.
        f_.Control<QPushButton>("Button2")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* edit1 = f_.Control<QLineEdit>("Edit1");
        QCOMPARE(QApplication::focusWidget(), edit1);
        QCOMPARE(edit1->selectedText(), "000");
        QTest::keyClicks(edit1, "42"); // typing replaces the selection
        // The form holds the text as typed, not padded to "042"; padding comes with a conversion.
        QCOMPARE(f_.form->Edit1.Text(), "42");
    }

    void keysOnButtons_data()
    {
        QTest::addColumn<int>("key");
        // clang-format off
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
        // clang-format on
    }

    void keysOnButtons()
    {
        QFETCH(int, key);
        // The unpadded "5" shows that the key did press the button: the conversion rewrites it as
        // "005".
        f_.Control<QLineEdit>("Edit1")->setText("5");
        auto* button4 = f_.Control<QPushButton>("Button4");
        button4->setFocus();
        // A real keypad Enter carries the keypad modifier, so the simulated one does as well.
        QTest::keyClick(button4, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(f_.form->Value(), 5);
        QCOMPARE(f_.Control<QLineEdit>("Edit1")->text(), "005");
        QCOMPARE(f_.Control<QLineEdit>("Edit2")->text(), "05");
    }

    void spaceTogglesTheFocusedBit()
    {
        auto* c7 = f_.Control<QCheckBox>("c7");
        QTest::keyClick(c7, Qt::Key_Space);
        QCOMPARE(f_.form->Value(), 128);
        QCOMPARE(f_.Control<QLineEdit>("Edit1")->text(), "128");
        QCOMPARE(f_.Control<QLineEdit>("Edit2")->text(), "80");
    }

    // Return is tried only off the buttons, since on a button it presses it, as keysOnButtons
    // checks. Escape must do nothing on the buttons either.
    void enterAndEscapeElsewhereDoNothing_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        // clang-format off
        for (const char* name : {"c3", "Edit1", "Edit2"})
            QTest::newRow(qPrintable(QString(name) + " Return")) << QString(name) << int(Qt::Key_Return);
        // clang-format on
        // clang-format off
        for (const char* name : {"c3", "Edit1", "Edit2", "Button1", "Button2", "Button4", "Button5"})
            QTest::newRow(qPrintable(QString(name) + " Escape")) << QString(name) << int(Qt::Key_Escape);
        // clang-format on
    }

    void enterAndEscapeElsewhereDoNothing()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        // The bit is ticked first because that rewrites both fields. The texts set afterwards
        // disagree with the value 2 on purpose of the check: a conversion would change the value
        // to 7 or 9, and a refresh would replace the texts.
        f_.form->c1.SetChecked(true);
        f_.Control<QLineEdit>("Edit1")->setText("7");
        f_.Control<QLineEdit>("Edit2")->setText("9");
        QWidget* widget = f_.window->Control(focus.toStdString());
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key(key));
        QCOMPARE(f_.form->Value(), 2);
        QCOMPARE(f_.form->Edit1.Text(), "7");
        QCOMPARE(f_.form->Edit2.Text(), "9");
        // Escape closes a dialog in Qt by default; this window must stay open.
        QVERIFY(f_.window->isVisible());
        QCOMPARE(f_.app->terminateRequests, 0);
        QVERIFY(f_.app->messages.empty());
    }

    void noCaptionHasAnAccelerator()
    {
        // In a Qt caption a single '&' is not shown but makes the next letter an Alt shortcut, so
        // a stored text holding one would change both look and keys.
        for (const ControlLayout& c : Form1Layout().controls)
            QVERIFY2(c.text.find('&') == std::string_view::npos, c.name.data());
    }

    void clickOnIndicatorTicksTheBitAndTakesFocus()
    {
        auto* c5 = f_.Control<QCheckBox>("c5");
        QTest::mouseClick(c5, Qt::LeftButton, {}, IndicatorCentre(c5));
        QCOMPARE(f_.form->Value(), 32);
        QCOMPARE(f_.Control<QLineEdit>("Edit1")->text(), "032");
        QCOMPARE(f_.Control<QLineEdit>("Edit2")->text(), "20");
        QCOMPARE(QApplication::focusWidget(), c5);
        // The second click on the same spot must take the bit back, so the value returns to 0 and
        // the field to "000".
        QTest::mouseClick(c5, Qt::LeftButton, {}, IndicatorCentre(c5));
        QCOMPARE(f_.form->Value(), 0);
        QCOMPARE(f_.Control<QLineEdit>("Edit1")->text(), "000");
    }

    void clickOnButtonTakesFocus()
    {
        auto* button1 = f_.Control<QPushButton>("Button1");
        // With the value at 1 first, the 0 at the end proves that the click cleared it; from an
        // untouched form it would prove nothing.
        f_.form->c0.SetChecked(true);
        QTest::mouseClick(button1, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), button1);
        QCOMPARE(f_.form->Value(), 0);
    }

    // The widgets show the form once an action has returned: the boxes and
    // both fields, in their settled form.
    void actionsDriveTheWidgets()
    {
        f_.TypeOver("Edit2", "c3");
        // Before the button is pressed the form has the lower-case text as typed; only the
        // conversion settles it as "C3".
        QCOMPARE(f_.form->Edit2.Text(), "c3");
        f_.Control<QPushButton>("Button5")->click();
        QCOMPARE(f_.Control<QLineEdit>("Edit1")->text(), "195");
        QCOMPARE(f_.Control<QLineEdit>("Edit2")->text(), "C3");
        // The shift comes before the mask: for bit 6, 0xC3 >> 6 is 3 and & 1 gives 1, ticked; for
        // bit 5 it is 6 and gives 0.
        for (int n = 0; n < 8; ++n)
            QCOMPARE(f_.Control<QCheckBox>(qPrintable("c" + QString::number(n)))->isChecked(), bool(0xC3 >> n & 1));
        QCOMPARE(f_.form->Label3.Caption(), "11000011");
    }

    // Label3 and Button3 are the form's state alone: no widget, nothing a
    // screen reader could find or Tab could reach.
    void hiddenControlsAreNotInTheAccessibilityTree()
    {
        QStringList names;
        // The walk calls itself by name, which a lambda held in auto could not do here;
        // std::function gives it a name to capture.
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a11y) {
            names << a11y->text(QAccessible::Name);
            for (int i = 0; i < a11y->childCount(); ++i) walk(a11y->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(f_.window.get()));
        // Names that must be there are checked first, so a walk that found nothing cannot pass the
        // checks for absence.
        QVERIFY2(names.contains("Bit 7") && names.contains("Wyczyść"), qPrintable(names.join('|')));
        for (const char* hidden : {"Button3", "0x00", "11111111"})
            QVERIFY2(!names.contains(hidden), qPrintable(hidden));
        // Now the hidden label has a new caption. The second walk shows that a change in the
        // form's state does not bring it into the tree.
        f_.form->Edit1.SetText("255");
        f_.form->Press(f_.form->Button4); // Label3 holds "11111111"
        // The walk only appends, so the names of the first pass have to go.
        names.clear();
        walk(QAccessible::queryAccessibleInterface(f_.window.get()));
        QVERIFY2(!names.contains("11111111"), qPrintable(names.join('|')));
    }

    void smallWindowScrollsFocusIntoView()
    {
        QVERIFY(!f_.window->findChild<QScrollArea*>()); // nothing to scroll at the stored size
        // Much smaller than the content: Button2 alone reaches to x 291 and y 153. The scroll area
        // exists only from here on and takes the place of the central widget.
        f_.window->resize(120, 60);
        auto* area = f_.window->findChild<QScrollArea*>();
        QVERIFY(area);
        QCOMPARE(f_.window->centralWidget(), area);
        // Scroll bars appear once layout events have been handled, so this keeps the event loop
        // running until the first is visible or the time runs out.
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        auto* button2 = f_.Control<QPushButton>("Button2");
        QCOMPARE(button2->geometry(), QRect(216, 128, 75, 25)); // nothing moves or stretches

        button2->setFocus();
        const QRect shown = area->viewport()->rect();
        // The button's own geometry is relative to its parent and does not show scrolling; mapped
        // to the viewport, it tells where the user sees it. The whole button must be in view, not
        // just a corner.
        const QRect where(button2->mapTo(area->viewport(), QPoint(0, 0)), button2->size());
        QVERIFY2(shown.contains(where), qPrintable(QString("%1,%2").arg(where.x()).arg(where.y())));
    }
};

QTEST_MAIN(Form1WindowTest)
#include "form1_window_test.moc"
