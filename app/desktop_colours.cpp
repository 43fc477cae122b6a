#include "desktop_colours.h"

#include "platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>

namespace bitconv {

QPalette DarkPalette()
{
    const QColor window(0x24, 0x24, 0x24);
    const QColor button(0x30, 0x30, 0x30); // the title bar's, which the buttons take after
    const QColor text(Qt::white);
    const QColor dimmed(0x91, 0x91, 0x91);
    const QColor accent(0x35, 0x84, 0xe4);

    // The shades that edges are drawn in (Light to Shadow) follow the
    // button's colour, as in any palette made from one.
    QPalette palette(button, window);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText,
                            QPalette::BrightText, QPalette::HighlightedText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::ToolTipBase, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::Link, QColor(0x78, 0xae, 0xed));
    palette.setColor(QPalette::LinkVisited, QColor(0xc0, 0x61, 0xcb));
    palette.setColor(QPalette::PlaceholderText, dimmed);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x4a, 0x4a, 0x4a));
    return palette;
}

void FollowColourScheme(bool desktopPrefersDark)
{
    static bool ours = false; // the palette now is DarkPalette, set here
    const QPalette palette = QApplication::palette();
    const bool light = palette.color(QPalette::Window).lightness() > palette.color(QPalette::WindowText).lightness();
    if (desktopPrefersDark && !ours && light) {
        QApplication::setPalette(DarkPalette());
        ours = true;
    } else if (!desktopPrefersDark && ours) {
        QApplication::setPalette(QPalette()); // the platform theme's own again
        ours = false;
    }
}

// Qt 6.4 reads no preference: there the palette is the theme's alone.
void platform::FollowDesktopColours()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const auto follow = [] {
        FollowColourScheme(QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark);
    };
    follow();
    // Queued: while the signal is being sent, Qt is still putting the theme's
    // own palette in place, over one set now.
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp, follow,
                     Qt::QueuedConnection);
#endif
}

} // namespace bitconv
