// The window whole in every widget style this machine has (Qt's Fusion and
// Windows, and those Debian packages: Breeze, Oxygen, Adwaita, Kvantum…), in
// the style's own palette and a dark one, at the scale this run has: each
// bit box shows the style's whole indicator, inside the box; each button
// and field is framed once; and their text keeps clear of their edges.
// Runs offscreen.
#include "form_widgets.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

using namespace bitconv;
using bitconv::testing::WindowFixture;

namespace {

QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// Where a pixel of `image` stands out from `face`: part of a line, a frame, a glyph.
bool Ink(const QImage& image, QPoint at, const QColor& face, double threshold)
{
    return Contrast(image.pixelColor(at), face) >= threshold;
}

// The lines crossed going in from `from` by `step`, `length` pixels, from
// the window's `face` outside: runs of at most `thin` pixels of one colour
// that stand out from what lies on both sides of them. One for a single
// frame, two where a second one is drawn inside it; a face's gradient, or
// the step from the window to a button's face or a field's base, is none.
int LinesCrossed(const QImage& image, QPoint from, QPoint step, int length, int thin, const QColor& face)
{
    const auto at = [&](int i) { return image.pixelColor(from + i * step); };
    const auto differ = [](const QColor& a, const QColor& b) { return Contrast(a, b) >= 1.3; };
    int lines = 0;
    for (int i = 0; i < length;) {
        const QColor before = i == 0 ? face : at(i - 1);
        if (!differ(at(i), before)) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < length && !differ(at(end), at(i))) ++end;
        if (end - i <= thin && end < length) ++lines; // unlike what lies before and after it
        i = end;
    }
    return lines;
}

QPalette Dark()
{
    QPalette p;
    for (const auto role : {QPalette::Window, QPalette::Button}) p.setColor(role, QColor(0x35, 0x35, 0x35));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, Qt::white);
    p.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    p.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
    p.setColor(QPalette::Midlight, QColor(0x4a, 0x4a, 0x4a));
    p.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
    p.setColor(QPalette::Mid, QColor(0x23, 0x23, 0x23));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor("#308cc6"));
    return p;
}

} // namespace

class Form1WindowStylesTest : public QObject {
    Q_OBJECT

    WindowFixture f_;

private slots:
    // Run with Plasma's platform theme asked for: where it is not there to
    // load (Debian 12 has it for Qt 5 only), the run would repeat the plain
    // one and pass for it, so it says so and counts as skipped. Loaded, it
    // gives its Breeze style.
    void initTestCase()
    {
        if (qgetenv("QT_QPA_PLATFORMTHEME") == "kde" && QApplication::style()->name() != QLatin1String("breeze"))
            QSKIP("no Plasma platform theme here to draw the window with");
    }

    void cleanup() { f_.Close(); }

    void styles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        // The style the platform gives first (Plasma's gives Breeze), then
        // every other one present.
        QStringList styles{QApplication::style()->name()};
        for (const QString& key : QStyleFactory::keys())
            if (!styles.contains(key, Qt::CaseInsensitive)) styles << key;
        for (const QString& style : styles)
            for (const bool dark : {false, true})
                QTest::newRow(qPrintable(style + (dark ? ", dark" : ""))) << style << dark;
    }

    void styles()
    {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QStyle* chosen = QStyleFactory::create(style);
        QVERIFY(chosen);
        QApplication::setStyle(chosen);
        QApplication::setPalette(dark ? Dark() : chosen->standardPalette());
        f_.Open();
        const QColor face = QApplication::palette().color(QPalette::Button);
        const qreal scale = f_.window->devicePixelRatioF();

        // Each box shows the style's whole indicator, inside the box: drawn
        // where the style puts it if it fits, else scaled to fit, with room
        // for the focus ring round it; the ring, which each box has in turn,
        // lies over none of it.
        for (int bit = 0; bit < 8; ++bit) {
            auto* box = dynamic_cast<WholeAreaCheckBox*>(f_.window->Control("c" + std::to_string(bit)));
            QVERIFY(box);
            box->setFocus(Qt::TabFocusReason);
            if (bit == 3) box->setChecked(true);
            const QRect indicator = box->IndicatorRect();
            QVERIFY2(box->rect().contains(indicator),
                     qPrintable(QString("bit %1: indicator %2,%3 %4x%5 in a box of %6x%7")
                                    .arg(bit)
                                    .arg(indicator.x())
                                    .arg(indicator.y())
                                    .arg(indicator.width())
                                    .arg(indicator.height())
                                    .arg(box->width())
                                    .arg(box->height())));
            // What is inside the ring is the style's own indicator, whole.
            QStyleOptionButton option;
            option.initFrom(box);
            option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
            option.state &= ~QStyle::State_HasFocus;
            const QRect natural = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            QImage expected(box->size() * scale, QImage::Format_ARGB32);
            expected.setDevicePixelRatio(scale);
            expected.fill(Qt::transparent);
            {
                QPixmap whole(natural.size() * scale);
                whole.setDevicePixelRatio(scale);
                whole.fill(Qt::transparent);
                QPainter onWhole(&whole);
                option.rect = QRect(QPoint(0, 0), natural.size());
                box->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &onWhole, box);
                onWhole.end();
                QPainter onExpected(&expected);
                onExpected.setRenderHint(QPainter::SmoothPixmapTransform);
                onExpected.drawPixmap(indicator, whole);
            }
            const QImage shown = Grab(box);
            int differ = 0, inside = 0;
            // All of it but its edge, which the window draws again in a line
            // that stands out (in any palette).
            const int edge = qCeil(scale);
            const QRect interior =
                QRect(indicator.topLeft() * scale, indicator.size() * scale).adjusted(edge, edge, -edge, -edge);
            for (int y = interior.top(); y <= interior.bottom(); ++y)
                for (int x = interior.left(); x <= interior.right(); ++x) {
                    const QColor want = expected.pixelColor(x, y);
                    if (want.alpha() < 250) continue; // where the style draws nothing solid
                    ++inside;
                    differ += Contrast(want, shown.pixelColor(x, y)) > 1.15;
                }
            QVERIFY2(differ == 0, qPrintable(QString("bit %1: %2 of the indicator's %3 pixels not the style's")
                                                 .arg(bit)
                                                 .arg(differ)
                                                 .arg(inside)));
        }

        // Buttons and fields are framed once: going in from each corner, one
        // line, not a second one inside it. Their text keeps clear of their
        // edges, and of the focus ring, by a pixel.
        for (const char* name : {"Button1", "Button2", "Button4", "Button5", "Edit1", "Edit2"}) {
            QWidget* widget = f_.window->Control(name);
            for (const bool focused : {false, true}) {
                if (focused)
                    widget->setFocus(Qt::TabFocusReason);
                else
                    f_.Control<QCheckBox>("c0")->setFocus(Qt::TabFocusReason);
                const QImage image = Grab(widget);
                const int w = image.width(), h = image.height(), depth = qRound(6 * scale), thin = qCeil(2 * scale);
                const QString where = QString("%1%2").arg(name, focused ? " focused" : "");
                // (Focused, a field's selected text can reach the corner's way in.)
                for (const auto& [from, step] :
                     {std::pair{QPoint(0, 0), QPoint(1, 1)}, std::pair{QPoint(w - 1, 0), QPoint(-1, 1)},
                      std::pair{QPoint(0, h - 1), QPoint(1, -1)}, std::pair{QPoint(w - 1, h - 1), QPoint(-1, -1)}})
                    QVERIFY2((focused && qobject_cast<QLineEdit*>(widget)) ||
                                 LinesCrossed(image, from, step, depth, thin, face) <= 1,
                             qPrintable(where + QString(": %1 lines from the corner %2,%3")
                                                    .arg(LinesCrossed(image, from, step, depth, thin, face))
                                                    .arg(from.x())
                                                    .arg(from.y())));
                // The text: ink against the field's base or the button's face, in its middle rows.
                const QColor inner = image.pixelColor(w / 2, qRound(3 * scale));
                int left = w, right = -1;
                for (int y = h / 2 - qRound(3 * scale); y <= h / 2 + qRound(3 * scale); ++y)
                    for (int x = qRound(3 * scale); x < w - qRound(3 * scale); ++x)
                        if (Ink(image, {x, y}, inner, 3)) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                        }
                QVERIFY2(right >= 0, qPrintable(where + ": no text seen"));
                const int clear = qCeil(3 * scale); // the ring's two pixels and one more
                QVERIFY2(left >= clear && right <= w - 1 - clear,
                         qPrintable(where + QString(": text from %1 to %2 of %3").arg(left).arg(right).arg(w)));
            }
        }
    }
};

QTEST_MAIN(Form1WindowStylesTest)
#include "form1_window_styles_test.moc"
