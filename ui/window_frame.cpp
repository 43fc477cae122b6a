/*
 * Waits until a window's frame margins are known, hands them over once, and works out the client
 * size that fits a given outer size.
 */
#include "window_frame.h"

#include "form1_layout.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace bitconv {
namespace {

class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* window, std::function<void(QMargins)> then)
        : QObject(window), window_(window), then_(std::move(then))
    {
        window->installEventFilter(this);
        Check();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Qt 6.11's Wayland frame is known only once the window has
        // shown, by its first request to be painted.
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize || type == QEvent::UpdateRequest)
            Check();
        return false;
    }

private:
    void Check()
    {
        const QWindow* handle = window_->windowHandle();
        // Null margins count as not known yet: for a window that never gets a frame, the watcher
        // waits until the window deletes it.
        if (!then_ || !window_->isVisible() || !handle || handle->frameMargins().isNull()) return;
        const auto then = std::move(then_);
        then_ = nullptr;
        // Detached before the call, as `then` may resize the window and so raise the events
        // watched here.
        window_->removeEventFilter(this);
        deleteLater();
        then(handle->frameMargins());
    }

    QWidget* window_;
    std::function<void(QMargins)> then_;
};

} // namespace

void WhenFramed(QWidget* window, std::function<void(QMargins)> then) { new FrameWatcher(window, std::move(then)); }

QSize ClientSizeInFrame(QSize outer, QMargins seen, QSize needed)
{
    // Outer 400x300 with margins 4, 30, 4, 4 leaves 392x266; if 280 is needed in height, the
    // result is 280 plus kLeastRoom.
    const QSize framed = outer.shrunkBy(seen);
    return framed.expandedTo(needed + QSize(kLeastRoom, kLeastRoom));
}

} // namespace bitconv
