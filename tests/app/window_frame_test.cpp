// The window's frame as a user sees it, and the client area inside it: the
// part of a Wayland decoration that shows, and the room the controls keep
// under any frame, as functions of the frame each desktop reports.
#include "wayland_decoration.h"
#include "window_frame.h"

#include <QTest>

namespace {

// What the stored layout's controls need: "Zakończ" ends at 291 across and
// 153 down.
constexpr QSize kNeeded(291, 153);
constexpr QSize kStoredOuter(303, 193);

class WindowFrameTest : public QObject {
    Q_OBJECT
private slots:
    void frameShown_data()
    {
        QTest::addColumn<QString>("decoration");
        QTest::addColumn<QMargins>("reported");
        QTest::addColumn<QMargins>("shown");
        // GNOME 48's Wayland with Qt 6.8: a 1 px border, a 38 px title bar,
        // 10 px of room on every side.
        QTest::newRow("Adwaita") << "adwaita" << QMargins(11, 49, 11, 11) << QMargins(1, 39, 1, 1);
        QTest::newRow("Adwaita, a wider shadow") << "adwaita" << QMargins(17, 55, 17, 17) << QMargins(1, 39, 1, 1);
        QTest::newRow("Adwaita maximised: no room") << "adwaita" << QMargins(0, 38, 0, 0) << QMargins(0, 38, 0, 0);
        QTest::newRow("Adwaita, sides unlike") << "adwaita" << QMargins(11, 49, 11, 5) << QMargins(11, 49, 11, 5);
        // Qt's own frame shows whole (GNOME 43, Qt 6.4).
        QTest::newRow("bradient") << "bradient" << QMargins(3, 30, 3, 3) << QMargins(3, 30, 3, 3);
        QTest::newRow("no decoration of Qt's") << "" << QMargins(11, 49, 11, 11) << QMargins(11, 49, 11, 11);
    }
    void frameShown()
    {
        QFETCH(QString, decoration);
        QFETCH(QMargins, reported);
        QFETCH(QMargins, shown);
        QCOMPARE(bitconv::FrameShown(reported, decoration), shown);
    }

    // The client area under each desktop's frame, as the stored outer size
    // leaves it, but with at least 4 px right of and below the controls.
    void clientSize_data()
    {
        QTest::addColumn<QMargins>("seen");
        QTest::addColumn<QSize>("client");
        QTest::newRow("openbox") << QMargins(1, 24, 1, 1) << QSize(301, 168);
        QTest::newRow("KWin on X11") << QMargins(1, 28, 1, 1) << QSize(301, 164);
        QTest::newRow("GNOME on X11: 1 px taller") << QMargins(0, 37, 0, 0) << QSize(303, 157);
        QTest::newRow("Adwaita on Wayland: 4 px taller") << QMargins(1, 39, 1, 1) << QSize(301, 157);
        QTest::newRow("a 40 px title bar") << QMargins(0, 40, 0, 0) << QSize(303, 157);
        QTest::newRow("wide borders") << QMargins(8, 24, 8, 8) << QSize(295, 161);
        QTest::newRow("no frame") << QMargins() << QSize(303, 193);
    }
    void clientSize()
    {
        QFETCH(QMargins, seen);
        QFETCH(QSize, client);
        QCOMPARE(bitconv::ClientSizeInFrame(kStoredOuter, seen, kNeeded), client);
    }
};

} // namespace

QTEST_APPLESS_MAIN(WindowFrameTest)
#include "window_frame_test.moc"
