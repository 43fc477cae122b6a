// What the eye gets: contrast measured on grabbed images of the real widgets
// in the default, a dark and two high-contrast palettes; captions that fit
// their controls at the scale factor the test runs with (QT_SCALE_FACTOR);
// and the tooltips and descriptions that explain the bits and the value.
// Runs offscreen.
#include "form_widgets.h"
#include "window_fixture.h"

#include <QStyleOptionButton>

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

using namespace bitconv;
using bitconv::testing::WindowFixture;

namespace {

// The strongest contrast of any pixel of `area` in `image` against `background`.
double StrongestContrast(const QImage& image, QRect area, QColor background)
{
    double best = 1;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, Contrast(image.pixelColor(x, y), background));
    return best;
}

// A widget as it is drawn on the window, at the device's own pixels scaled
// back to the widget's size.
QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().scaled(widget->size()).convertToFormat(QImage::Format_RGB32);
}

QPalette Palette(QColor window, QColor text, QColor base, QColor light, QColor dark, QColor highlight = "#308cc6")
{
    QPalette p;
    for (const auto role : {QPalette::Window, QPalette::Button}) p.setColor(role, window);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Light, light);
    p.setColor(QPalette::Midlight, light);
    p.setColor(QPalette::Dark, dark);
    p.setColor(QPalette::Mid, dark);
    p.setColor(QPalette::Shadow, dark);
    p.setColor(QPalette::Highlight, highlight);
    return p;
}

// The palettes the window is looked at in. "platform" is the one the
// platform gives: under Qt's gtk3 theme with GTK_THEME=Adwaita:dark, say.
QList<QPair<QString, QPalette>> Palettes()
{
    return {
        {"platform", QApplication::palette()},
        {"default", QApplication::style()->standardPalette()},
        {"dark", Palette(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x23, 0x23, 0x23), QColor(0x4a, 0x4a, 0x4a),
                         QColor(0x23, 0x23, 0x23))},
        // As Qt's gtk3 theme gives it for Adwaita:dark.
        {"Adwaita dark", Palette(QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0), QColor(0x24, 0x24, 0x24),
                                 QColor(0x4b, 0x4b, 0x4b), QColor(0x21, 0x21, 0x21))},
        {"black on white", Palette(Qt::white, Qt::black, Qt::white, Qt::white, Qt::black)},
        {"white on black", Palette(Qt::black, Qt::white, Qt::black, Qt::black, Qt::white)},
        // A dark grey text: halfway to the window would stand out only 2.88:1.
        {"grey text on white",
         Palette(Qt::white, QColor(0x32, 0x32, 0x32), Qt::white, Qt::white, QColor(0xa0, 0xa0, 0xa0))},
        // A highlight too faint to ring the focus with.
        {"faint highlight", Palette(QColor(0xef, 0xef, 0xef), Qt::black, Qt::white, Qt::white, QColor(0xa0, 0xa0, 0xa0),
                                    QColor(0xdd, 0xdd, 0xee))},
        // High-contrast palettes whose highlight stands out enough to ring with.
        {"high contrast white",
         Palette(Qt::white, Qt::black, Qt::white, Qt::white, Qt::black, QColor(0x37, 0x00, 0x6e))},
        {"high contrast black",
         Palette(Qt::black, Qt::white, Qt::black, Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff))},
    };
}

// The outer band of `widget`, one pixel wide at its own scale, in device
// pixels: the weakest, along all four edges, of the strongest contrast
// across the band against `window`. At least kBoundaryContrast where the
// edge is one line that the eye can follow all round.
double WeakestEdge(QWidget* widget, const QColor& window)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int band = qCeil(widget->devicePixelRatioF());
    const int w = image.width(), h = image.height();
    double weakest = 21;
    const auto across = [&](QPoint start, QPoint step) { // the strongest of `band` pixels inward
        double best = 1;
        for (int i = 0; i < band; ++i) best = std::max(best, Contrast(image.pixelColor(start + i * step), window));
        return best;
    };
    for (int x = 0; x < w; ++x) weakest = std::min({weakest, across({x, 0}, {0, 1}), across({x, h - 1}, {0, -1})});
    for (int y = 0; y < h; ++y) weakest = std::min({weakest, across({0, y}, {1, 0}), across({w - 1, y}, {-1, 0})});
    return weakest;
}

} // namespace

class Form1WindowLookTest : public QObject {
    Q_OBJECT

    WindowFixture f_;

private slots:
    void cleanup()
    {
        f_.Close();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // The contrast formula against WCAG's own figures.
    void contrastRatio()
    {
        const auto near = [](double a, double b) { return std::abs(a - b) < 0.005; };
        QVERIFY(near(Contrast(Qt::black, Qt::white), 21));
        QVERIFY(near(Contrast(Qt::white, Qt::white), 1));
        QVERIFY(near(Contrast(QColor("#767676"), Qt::white), 4.54));
        QVERIFY(near(Contrast(QColor("#959595"), Qt::white), 3.00));
        QVERIFY(near(Contrast(QColor("#308cc6"), QColor("#353535")), 3.32));
        for (int v = 0; v < 256; v += 5) { // against the formula itself
            const double c = v / 255.0;
            const double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            QVERIFY2(near(Contrast(QColor(v, v, v), Qt::black), (linear + 0.05) / 0.05),
                     qPrintable(QString::number(v)));
        }
    }

    void contrast_data()
    {
        QTest::addColumn<QPalette>("palette");
        for (const auto& [name, palette] : Palettes()) QTest::newRow(qPrintable(name)) << palette;
    }

    void contrast()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        f_.Open();
        const QColor window = palette.color(QPalette::Button);
        double weakestText = 21;

        // Captions and field text: at least 4.5:1 against what they stand on.
        for (const char* name : {"Label1", "Label2", "Label4"}) {
            const double ratio = StrongestContrast(Grab(f_.window->Control(name)), QRect(0, 0, 999, 999), window);
            QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2").arg(name).arg(ratio)));
            weakestText = std::min(weakestText, ratio);
        }
        for (const char* name : {"Edit1", "Edit2"}) {
            auto* edit = f_.Control<QLineEdit>(name);
            const QImage image = Grab(edit);
            const QColor base = image.pixelColor(edit->width() / 2, 3); // inside the frame, above the text
            const double ratio = StrongestContrast(image, edit->rect().adjusted(3, 3, -3, -3), base);
            QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2").arg(name).arg(ratio)));
            weakestText = std::min(weakestText, ratio);
        }
        for (const char* name : {"Button1", "Button2", "Button4", "Button5"}) {
            auto* button = f_.Control<QPushButton>(name);
            const QImage image = Grab(button);
            const QRect caption = button->rect().adjusted(6, 6, -6, -6);
            const QColor face = image.pixelColor(caption.left(), caption.center().y());
            const double ratio = StrongestContrast(image, caption, face);
            QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2").arg(name).arg(ratio)));
            weakestText = std::min(weakestText, ratio);
        }

        // The group frame and a box's border: at least 3:1, so that the eye
        // finds where a bit can be clicked.
        auto* group = f_.Control<QGroupBox>("GroupBox5");
        const QImage frame = Grab(group);
        const double frameRatio = StrongestContrast(frame, QRect(0, group->height() / 2 + 4, 1, 8), window);
        QVERIFY2(frameRatio >= 3, qPrintable(QString("group frame: %1").arg(frameRatio)));
        // Drawn in the line colour of the palette, not the style's own shade
        // (which in some palettes is black, in others all but the window's).
        const QColor line = LineColour(palette);
        QCOMPARE(frame.pixelColor(0, group->height() / 2 + 4), line);
        auto* box = dynamic_cast<WholeAreaCheckBox*>(f_.Control<QCheckBox>("c3"));
        QVERIFY(box);
        const QImage boxImage = Grab(box);
        double borderRatio = 1;
        for (int x = 0; x < box->width(); ++x) // the strongest edge along the middle row
            borderRatio = std::max(borderRatio, Contrast(boxImage.pixelColor(x, box->height() / 2), window));
        QVERIFY2(borderRatio >= 3, qPrintable(QString("box border: %1").arg(borderRatio)));
        // Where the box draws its indicator.
        const QRect indicator = box->IndicatorRect();
        QCOMPARE(boxImage.pixelColor(indicator.left(), indicator.center().y()), line);
        qInfo("contrast: weakest text %.2f, group frame %.2f, box border %.2f", weakestText, frameRatio, borderRatio);
    }

    // Under a platform theme that should give a dark palette, it does: the
    // "platform" rows are then the platform's dark palette.
    void platformPaletteIsDarkWhereAsked()
    {
        if (qEnvironmentVariableIsEmpty("BITCONV_EXPECT_DARK")) QSKIP("no dark palette asked for");
        QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 100,
                 qPrintable(QApplication::palette().color(QPalette::Window).name()));
    }

    // Every field and button shows where it begins: a line all round its
    // edge that stands out 3:1 from the window beside it, in every palette,
    // focused or not, at the scale this run has.
    void boundaries_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("focused");
        for (const auto& [name, palette] : Palettes())
            for (const char* control : {"Edit1", "Edit2", "Button1", "Button2", "Button4", "Button5"})
                for (const bool focused : {false, true})
                    QTest::newRow(qPrintable(QString("%1 %2%3").arg(name, control, focused ? " focused" : "")))
                        << palette << QString(control) << focused;
    }

    void boundaries()
    {
        QFETCH(QPalette, palette);
        QFETCH(QString, control);
        QFETCH(bool, focused);
        QApplication::setPalette(palette);
        f_.Open();
        QWidget* widget = f_.window->Control(control.toStdString());
        widget->setFocus(Qt::TabFocusReason);
        if (!focused) f_.Control<QCheckBox>("c0")->setFocus(Qt::TabFocusReason);
        QCOMPARE(widget->hasFocus(), focused);
        // The window beside the control, as drawn.
        const QImage around = Grab(f_.window->centralWidget());
        const QColor window = around.pixelColor(widget->x() - 2, widget->y() + widget->height() / 2);
        QCOMPARE(window, palette.color(QPalette::Button));
        const double edge = WeakestEdge(widget, window);
        qInfo("edge %.2f", edge);
        QVERIFY2(edge >= kBoundaryContrast, qPrintable(QString("edge %1:1").arg(edge)));
    }

    // Every Tab stop shows its focus by a change of at least 3:1 over at least
    // a one-pixel ring: around the box's indicator, along a button's edge.
    void focusShowsAsARing_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("control");
        for (const auto& [name, palette] : Palettes())
            for (const char* control : {"c3", "Button1", "Button4", "Edit1"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(name, control))) << palette << QString(control);
    }

    void focusShowsAsARing()
    {
        QFETCH(QPalette, palette);
        QFETCH(QString, control);
        QApplication::setPalette(palette);
        f_.Open();
        QWidget* widget = f_.window->Control(control.toStdString());
        // In the device's own pixels: scaled back, a thin ring would blur.
        const auto grab = [widget] { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        f_.Control<QCheckBox>(control == "c0" ? "c1" : "c0")->setFocus(Qt::TabFocusReason);
        const QImage before = grab();
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        const QImage after = grab();
        const qreal scale = widget->devicePixelRatioF();

        // The ring it must at least make: around the indicator, or just inside
        // the edge (where the style draws its outline).
        QRect ring = widget->rect().adjusted(1, 1, -1, -1);
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(box);
            ring = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).adjusted(-1, -1, 1, 1) &
                   box->rect();
        }
        const int needed = qFloor(2 * (ring.width() + ring.height()) * scale) - 4;
        int changed = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (Contrast(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3) ++changed;
        QVERIFY2(changed >= needed,
                 qPrintable(QString("%1 pixels changed by 3:1, a ring is %2").arg(changed).arg(needed)));

        // The ring is drawn in the focus colour, which stands out from the
        // window and from the line it is drawn over.
        const QColor focus = FocusColour(palette);
        const QPoint onRing =
            (qobject_cast<QCheckBox*>(widget) ? ring.topLeft() : QPoint(0, widget->height() / 2)) * scale;
        QCOMPARE(after.pixelColor(onRing).name(), focus.name());
        QVERIFY(Contrast(focus, palette.color(QPalette::Button)) >= kBoundaryContrast);
        QVERIFY(Contrast(focus, LineColour(palette)) >= kBoundaryContrast);
    }

    // The line along a field's or a button's edge, and the ring that shows
    // its focus two pixels wide, in the colours each palette calls for: the
    // nearest grey to the face that stands out 3:1; the highlight where it
    // stands out 3:1 from the face and the line, else the text, else black
    // or white.
    void edgeAndRingColours_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("ring");
        const auto palette = [](const char* name) {
            for (const auto& [n, p] : Palettes())
                if (n == name) return p;
            qFatal("no palette %s", name);
        };
        // Text that does not stand out from the face (an illegible palette,
        // but its lines and rings must still show): they must not take its colour.
        const QPalette faintText =
            Palette(QColor(0xcc, 0xcc, 0xcc), QColor(0xbb, 0xbb, 0xbb), Qt::white, Qt::white, QColor(0xa0, 0xa0, 0xa0));
        // clang-format off
        QTest::newRow("black on white: the text") << palette("black on white") << "#8d8d8d" << "#000000";
        QTest::newRow("faint text: black, not the text") << faintText << "#717171" << "#000000";
        QTest::newRow("faint highlight: the text") << palette("faint highlight") << "#848484" << "#000000";
        QTest::newRow("high contrast white: the highlight") << palette("high contrast white") << "#8d8d8d" << "#37006e";
        QTest::newRow("high contrast black: the highlight") << palette("high contrast black") << "#666666" << "#1aebff";
        // clang-format on
    }

    void edgeAndRingColours()
    {
        QFETCH(QPalette, palette);
        QFETCH(QString, line);
        QFETCH(QString, ring);
        QApplication::setPalette(palette);
        f_.Open();
        for (const char* name : {"Edit1", "Button4"}) {
            QWidget* focused = f_.window->Control(name);
            focused->setFocus(Qt::TabFocusReason);
            QVERIFY(focused->hasFocus());
            // In device pixels: the ring is two of the window's pixels wide at any scale.
            const QImage image = focused->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const qreal scale = focused->devicePixelRatioF();
            const int middle = image.height() / 2, width = qFloor(2 * scale), beyond = qCeil(2 * scale);
            for (int x = 0; x < width; ++x)
                QVERIFY2(image.pixelColor(x, middle).name() == ring,
                         qPrintable(QString("%1 at %2: %3").arg(name).arg(x).arg(image.pixelColor(x, middle).name())));
            QVERIFY2(image.pixelColor(beyond, middle).name() != ring, qPrintable(QString("%1: wider ring").arg(name)));
        }
        // Without the focus, a one-pixel line.
        for (const char* name : {"Edit2", "Button5"}) {
            QWidget* widget = f_.window->Control(name);
            QVERIFY(!widget->hasFocus());
            const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(image.pixelColor(0, image.height() / 2).name(), line);
        }
    }

    // Every caption fits its control, and the window opens without scroll
    // bars, at the scale factor this run has.
    void captionsFitAndNothingScrolls()
    {
        f_.Open();
        qInfo("scale factor %.2f", f_.window->devicePixelRatioF());
        for (const ControlLayout& c : Form1Layout().controls) {
            if (!c.visible || c.text.empty()) continue;
            QWidget* widget = f_.window->Control(c.name);
            const QString text = QString::fromUtf8(c.text.data(), qsizetype(c.text.size()));
            const int room = c.kind == ControlKind::Button ? widget->width() - 8 : widget->width();
            const int needs = widget->fontMetrics().horizontalAdvance(text);
            if (c.kind == ControlKind::Edit || c.kind == ControlKind::GroupBox) continue; // text of their own
            QVERIFY2(needs <= room,
                     qPrintable(QString("%1: needs %2 of %3").arg(widget->objectName()).arg(needs).arg(room)));
        }
        // Nothing scrolls: the window has not been smaller than its controls.
        QVERIFY(!f_.window->findChild<QScrollArea*>());
    }

    void bitsTellTheirWeight_data()
    {
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("bit 7") << 7 << "waga 128 (0x80)";
        QTest::newRow("bit 4") << 4 << "waga 16 (0x10)";
        QTest::newRow("bit 0") << 0 << "waga 1 (0x01)";
        // clang-format on
    }

    void bitsTellTheirWeight()
    {
        QFETCH(int, bit);
        QFETCH(QString, text);
        f_.Open();
        auto* box = f_.Control<QCheckBox>("c" + QString::number(bit));
        QCOMPARE(box->toolTip(), text);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), text);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QString("Bit %1").arg(bit));
    }

    void fieldsTellTheOtherForms()
    {
        f_.Open();
        const auto described = [this](const QString& text) {
            for (const char* name : {"Edit1", "Edit2"}) {
                QWidget* field = f_.window->Control(name);
                QCOMPARE(field->toolTip(), text);
                QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), text);
            }
        };
        described("Zaznaczone bity: 0000 0000, ze znakiem: 0");
        QTest::keyClick(f_.Control<QCheckBox>("c7"), Qt::Key_Space);
        QTest::keyClick(f_.Control<QCheckBox>("c0"), Qt::Key_Space);
        described("Zaznaczone bity: 1000 0001, ze znakiem: -127");

        f_.TypeOver("Edit1", "5"); // typed, not converted: the bits have not changed
        described("Zaznaczone bity: 1000 0001, ze znakiem: -127");
        QTest::mouseClick(f_.Control<QPushButton>("Button4"), Qt::LeftButton);
        described("Zaznaczone bity: 0000 0101, ze znakiem: 5");

        f_.TypeOver("Edit2", "80");
        QTest::mouseClick(f_.Control<QPushButton>("Button5"), Qt::LeftButton);
        described("Zaznaczone bity: 1000 0000, ze znakiem: -128");
        QTest::mouseClick(f_.Control<QPushButton>("Button1"), Qt::LeftButton);
        described("Zaznaczone bity: 0000 0000, ze znakiem: 0");
    }
};

QTEST_MAIN(Form1WindowLookTest)
#include "form1_window_look_test.moc"
