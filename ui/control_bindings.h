// One-way bindings between the form's controls and their Qt widgets.
//
// A user's change goes from the widget to the form. The form's changes go
// back to the widgets under a QSignalBlocker, so nothing echoes; and they go
// back settled: while a user action runs, the form's handlers may change a
// control several times (a blank, then each intermediate sum), but the
// widget, and a screen reader with it, gets one update with the final value
// once the action has returned.
#pragma once

#include "controls.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QWidget;

namespace bitconv {

// The form's texts are UTF-8.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class ControlBinding;

// Collects the form's changes while a user action runs and shows them when
// it returns, or earlier when a modal box is about to open over the window.
class SettledUpdates : public QObject {
public:
    SettledUpdates();
    ~SettledUpdates() override;

    // Runs `action`, a user's action on the form; the widgets show its result
    // once it has returned (also when it throws).
    template <typename Action>
    void UserAction(Action&& action)
    {
        const Depth depth(*this);
        action();
    }

    // Takes ownership of a binding; the widgets are updated in this order.
    ControlBinding& Add(std::unique_ptr<ControlBinding> binding);

    // The binding's control changed: show it now, or once the action returns.
    void Changed(ControlBinding& binding);

    // Shows every pending change.
    void Flush();

    // Runs once the widgets show a settled state that changed.
    std::function<void()> OnSettled;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Depth {
        explicit Depth(SettledUpdates& updates) : updates_(updates) { ++updates_.depth_; }
        ~Depth()
        {
            if (--updates_.depth_ == 0) updates_.Flush();
        }
        SettledUpdates& updates_;
    };

    int depth_ = 0;
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
};

class ControlBinding {
public:
    virtual ~ControlBinding() = default;

    // Writes the control's state to the widget where it differs.
    virtual void Show() = 0;

    bool pending = false;
};

// Binds `control` to `widget`, a widget made from the control's own layout
// row, by the kind that row gives.
ControlBinding& Bind(TControl& control, QWidget* widget, SettledUpdates& updates);

} // namespace bitconv
