// The bindings between the form's controls and Qt widgets: changes made while
// a user action runs are shown before a modal box opens over the window.
// Runs offscreen.
#include "control_bindings.h"
#include "form1.h"
#include "recording_application.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

using namespace bitconv;

class ControlBindingsTest : public QObject {
    Q_OBJECT

private slots:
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
