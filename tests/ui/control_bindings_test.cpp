// The bindings between the form's controls and Qt widgets: a widget of the
// wrong class is refused by name, and changes made while a user action runs
// are shown before a modal box opens over the window. Runs offscreen.
#include "control_bindings.h"
#include "form1.h"
#include "recording_application.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

using namespace bitconv;

class ControlBindingsTest : public QObject {
    Q_OBJECT

private slots:
    void widgetOfTheWrongClassIsRefusedByName_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("check box as a label") << "c7" << "control c7: its layout row says check box, but its widget is a QLabel";
        QTest::newRow("edit as a label") << "Edit1" << "control Edit1: its layout row says edit, but its widget is a QLabel";
        QTest::newRow("button as a label") << "Button4" << "control Button4: its layout row says button, but its widget is a QLabel";
        // clang-format on
    }

    void widgetOfTheWrongClassIsRefusedByName()
    {
        QFETCH(QString, control);
        QFETCH(QString, message);
        testing::RecordingApplication app;
        TForm1 form(app);
        TControl* target = nullptr;
        for (TControl* c : form.Controls())
            if (QString::fromUtf8(c->Name().data(), c->Name().size()) == control) target = c;
        QVERIFY(target);

        SettledUpdates updates;
        QLabel label;
        try {
            Bind(*target, &label, updates);
            QFAIL("bound to a widget of the wrong class");
        } catch (const std::logic_error& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()), message);
        }
        QVERIFY(!target->OnChange); // nothing is left half bound
    }

    void pendingChangesShowBeforeAModalBoxOpens()
    {
        testing::RecordingApplication app;
        TForm1 form(app);
        SettledUpdates updates;
        QLineEdit edit;
        Bind(form.Edit1, &edit, updates);

        QString shownWhileBoxOpen;
        updates.UserAction([&] {
            form.Edit1.SetText("7");
            QCOMPARE(edit.text(), "000"); // settled: not yet
            QMessageBox box;
            QTimer::singleShot(0, &box, [&] {
                shownWhileBoxOpen = edit.text();
                box.done(0);
            });
            box.exec();
            form.Edit1.SetText("8");
        });
        QCOMPARE(shownWhileBoxOpen, "7");
        QCOMPARE(edit.text(), "8");
    }
};

QTEST_MAIN(ControlBindingsTest)
#include "control_bindings_test.moc"
