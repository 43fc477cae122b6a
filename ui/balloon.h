// A short note beside the controls, such as why a paste was refused.
#pragma once

#include <QLabel>

class QTimer;

namespace bitconv {

// Shows a text for a few seconds or until the next key or click, or until
// the user turns to another program, in the tooltip's colours. It takes
// neither the focus nor a click: one where it lies goes to whatever is
// below, as if it were not there.
class Balloon : public QLabel {
public:
    static constexpr int kShowMs = 10000;
    // The name of its one timer, which hides it after kShowMs.
    static constexpr const char* kTimerName = "balloonTimer";

    explicit Balloon(QWidget* parent);

    // `at` is its top left on the screen: it has no frame of its own. It
    // takes the size of its text.
    void Show(const QString& text, QPoint at, const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* timer_;
};

} // namespace bitconv
