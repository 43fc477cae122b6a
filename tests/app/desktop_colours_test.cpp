// The window's colours as the desktop's preference for dark comes and goes:
// dark colours of the program's own where the palette is light, the theme's
// palette back once the desktop is light again, and a theme's own dark
// palette left alone.
#include "desktop_colours.h"

#include <QApplication>
#include <QTest>

namespace {

QColor Window() { return QApplication::palette().color(QPalette::Window); }

class DesktopColoursTest : public QObject {
    Q_OBJECT
private slots:
    void darkComesAndGoes()
    {
        const QColor light = Window();
        QVERIFY(light.lightness() > 128);
        bitconv::FollowColourScheme(true);
        QCOMPARE(Window(), bitconv::DarkPalette().color(QPalette::Window));
        QCOMPARE(QApplication::palette().color(QPalette::WindowText), QColor(Qt::white));
        bitconv::FollowColourScheme(true); // told again, nothing changes
        QCOMPARE(Window(), bitconv::DarkPalette().color(QPalette::Window));
        bitconv::FollowColourScheme(false);
        QCOMPARE(Window(), light);
        bitconv::FollowColourScheme(false);
        QCOMPARE(Window(), light);
    }

    // Plasma's platform theme gives dark colours itself: they stay, the
    // desktop dark or light.
    void aThemesDarkPaletteStays()
    {
        const QPalette themes(QColor(0x31, 0x36, 0x3b), QColor(0x20, 0x23, 0x26));
        QApplication::setPalette(themes);
        bitconv::FollowColourScheme(true);
        QCOMPARE(Window(), themes.color(QPalette::Window));
        bitconv::FollowColourScheme(false);
        QCOMPARE(Window(), themes.color(QPalette::Window));
        QApplication::setPalette(QPalette());
    }
};

} // namespace

QTEST_MAIN(DesktopColoursTest)
#include "desktop_colours_test.moc"
