#include "message_box.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace bitconv {
namespace {

// Centred on its screen, frame included, rather than over its owner. The
// window manager adds the frame only after the box is shown: the box is
// centred first with the frame its owner has, then again on each report of
// its place while it is new, before a user could have moved it, once its own
// frame is known.
class ScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // sizes the box
        shown_.start();
        const QWidget* owner = parentWidget();
        CentreFrame(owner && owner->windowHandle() ? owner->windowHandle()->frameMargins() : QMargins(), false);
    }

    bool event(QEvent* event) override
    {
        const bool result = QMessageBox::event(event);
        // A report of the box's place, or its activation once the window
        // manager has framed it around the place it had.
        const bool placed =
            event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::WindowActivate;
        if (placed && shown_.isValid() && shown_.elapsed() < kSettleMs && windowHandle() &&
            !windowHandle()->frameMargins().isNull())
            CentreFrame(windowHandle()->frameMargins(), true);
        return result;
    }

private:
    static constexpr int kSettleMs = 1000;

    void CentreFrame(const QMargins& frame, bool framed)
    {
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
        QRect outer = QRect(QPoint(0, 0), size()).marginsAdded(frame);
        outer.moveCenter(screen->availableGeometry().center());
        if (!framed) {
            move(outer.topLeft()); // where the frame will begin
            return;
        }
        // Placed by its client area, which the window manager keeps where it
        // is asked to be: a move of the frame can be dropped while what Qt
        // believes of the box's place is still its own last request.
        windowHandle()->setGeometry(outer.marginsRemoved(frame));
    }

    QElapsedTimer shown_;
};

// A title bar centres the title between its icon and buttons: Qt's own on
// Wayland, openbox's and most others. Each side of the title keeps room for
// three buttons of about 18 pixels, their spacing and the frame's margins
// (80 pixels in Qt's Wayland title bar), and a title drawn at least 14
// pixels high.
constexpr int kTitleBarSideRoom = 80;
constexpr int kTitlePixelSize = 14;

// The box made wide enough for its whole title, as the Windows message box
// is: a narrow box cuts its title short ("bitco").
void FitTitle(QMessageBox& box)
{
    QFont titleFont = box.font();
    if (QFontInfo(titleFont).pixelSize() < kTitlePixelSize) titleFont.setPixelSize(kTitlePixelSize);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 2 * kTitleBarSideRoom;
    // The box sizes itself from its layout whenever shown: a spacer row of
    // that width is a floor it keeps.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid) grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    ScreenCentredMessageBox box(icon, caption, text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    // A message to read, not text to select: a selectable label takes the
    // focus, and Orca (from 51 on) reads no focusable label of an alert.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    // A title bar with a close box only: nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    FitTitle(box);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace bitconv
