// The soak through the Qt window: random user actions as clicks, keys and
// typing on the real widgets offscreen, compared after every step with the
// independent model, on the widgets and on the form behind them.
#include "form1_window.h"
#include "recording_application.h"
#include "soak_model.h"
#include "widget_input.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace bitconv;
using namespace bitconv::testing;

// Takes a seeded stream of actions and gives each one first to the model and then to the widgets,
// so after every step both should have reached the same state. Odd steps act by mouse and even
// steps by keyboard, apart from typing, undo, redo and the menu, which have their own ways in.
// Window, form and model live through the whole run. A mismatch can therefore depend on everything
// before it, and replaying it takes the same seed from step 1.
class Form1WindowSoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomActionsMatchTheModel()
    {
        constexpr int kSteps = 30000;
        const std::uint32_t seed = SoakSeed();
        // The texts pass through QString::fromStdString, which reads UTF-8; bytes that are not
        // valid UTF-8 would come back changed and no longer equal the model's.
        SoakActions actions(seed, /*anyBytes=*/false);
        SoakModel model;
        // The order matters: the form refers to the application and the window to the form, and
        // destruction runs the other way, window first.
        RecordingApplication app;
        TForm1 form(app);
        TForm1Window window(form);
        window.show();
        window.activateWindow();
        // Focus and key presses reach the widgets as a user's would only in an active window, so
        // nothing starts before this.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QCheckBox* boxes[8];
        for (int n = 0; n < 8; ++n) boxes[n] = window.findChild<QCheckBox*>("c" + QString::number(n));
        auto* edit1 = window.findChild<QLineEdit*>("Edit1");
        auto* edit2 = window.findChild<QLineEdit*>("Edit2");
        const auto button = [&](const char* name) { return window.findChild<QPushButton*>(name); };
        // The byte menu by Shift+F10 on a bit box, and its item of that name.
        const auto chooseFromMenu = [&](const QString& item) {
            QMenu* menu = WindowFixture::OpenMenu(boxes[0], "Shift+F10");
            QVERIFY2(menu, "no byte menu");
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions())
                if (ShownText(action) == item) chosen = action;
            QVERIFY2(chosen && chosen->isEnabled(), qPrintable(item));
            menu->close(); // as a click on the item does, before the item's work
            chosen->trigger();
        };

        for (int step = 1; step <= kSteps; ++step) {
            const SoakAction action = actions.Next();
            model.Apply(action);
            const bool byKeyboard = step % 2 == 0;
            // Step 1 clicks, step 2 presses Space, step 3 clicks, step 4 presses Return, and so on
            // round.
            const auto press = [&](QPushButton* b) {
                if (byKeyboard) {
                    b->setFocus();
                    QTest::keyClick(b, step % 4 == 0 ? Qt::Key_Return : Qt::Key_Space);
                } else {
                    QTest::mouseClick(b, Qt::LeftButton);
                }
            };
            // Selecting all and pressing Backspace empties the field by key even when the action's
            // text is empty. The selection is made explicitly, as setFocus() without a reason does
            // not select a line edit's text.
            const auto type = [&](QLineEdit* edit) {
                edit->setFocus();
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Backspace);
                Type(edit, QString::fromStdString(action.Text()));
            };
            switch (action.kind) {
            case SoakAction::Tick:
                if (byKeyboard)
                    QTest::keyClick(boxes[action.bit], Qt::Key_Space);
                else
                    QTest::mouseClick(boxes[action.bit], Qt::LeftButton, {}, IndicatorCentre(boxes[action.bit]));
                break;
            case SoakAction::TypeDecimal: type(edit1); break;
            case SoakAction::TypeHex: type(edit2); break;
            case SoakAction::Clear: press(button("Button1")); break;
            case SoakAction::ConvertDecimal: press(button("Button4")); break;
            case SoakAction::ConvertHex: press(button("Button5")); break;
            case SoakAction::Undo:
            case SoakAction::Redo: {
                // On a bit box, where the value's undo keys are.
                QCheckBox* box = boxes[step % 8];
                box->setFocus();
                // Redo has two shortcuts and both get their turn: step 10 presses Ctrl+Y on c2,
                // step 13 Ctrl+Shift+Z on c5.
                if (action.kind == SoakAction::Undo)
                    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
                else
                    QTest::keyClick(box, byKeyboard ? Qt::Key_Y : Qt::Key_Z,
                                    byKeyboard ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
                break;
            }
            // Here action.bit is an index into kByteOperations, not a bit; at() throws if it is
            // out of range.
            case SoakAction::Operation:
                chooseFromMenu(
                    QString::fromUtf8(OperationName(kByteOperations.at(static_cast<std::size_t>(action.bit))).data()));
                break;
            case SoakAction::Paste:
                QApplication::clipboard()->setText(QString::fromStdString(action.Text()));
                chooseFromMenu("Wklej liczbę");
                break;
            }

            int shown = 0; // what the widgets show, bit n in place n
            // With c0 and c7 ticked this gives 1 | 128 = 129.
            for (int n = 0; n < 8; ++n) shown |= boxes[n]->isChecked() << n;
            const int held = form.Value();
            const QString where = QString("seed %1, step %2").arg(seed).arg(step);
            QVERIFY2(shown == model.bits && held == model.bits, qPrintable(where + " bits"));
            QVERIFY2(edit1->text() == QString::fromStdString(model.decimal) && form.Edit1.Text() == model.decimal,
                     qPrintable(where + " Edit1 '" + edit1->text() + "'"));
            QVERIFY2(edit2->text() == QString::fromStdString(model.hex) && form.Edit2.Text() == model.hex,
                     qPrintable(where + " Edit2 '" + edit2->text() + "'"));
            // The messages are never cleared during the run, so this compares running totals; a
            // missing or extra one fails at the step that caused it.
            QVERIFY2(int(app.messages.size()) == model.messages, qPrintable(where + " messages"));
        }
        // The loop presses Button1, Button4 and Button5 but never Button2, so nothing may have
        // asked to quit.
        QCOMPARE(app.terminateRequests, 0);
        std::printf("soak through the window: %d steps, seed %u\n", kSteps, seed);
    }
};

QTEST_MAIN(Form1WindowSoakTest)
#include "form1_window_soak_test.moc"
