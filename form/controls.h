// A small control layer with the semantics the form's handlers rely on,
// independent of any window toolkit. The controls hold the form's state; the
// window shows it once each user action has returned.
#pragma once

#include "form1_layout.h"

#include <functional>
#include <string>
#include <vector>

namespace bitconv {

// The sender of an event.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

class TControl;
// The controls of one form, in the order they were made.
using TControlList = std::vector<TControl*>;

class TControl : public TObject {
public:
    // Made from its layout row; it joins its form's list.
    TControl(TControlList& list, const ControlLayout& layout) : layout_(layout) { list.push_back(this); }

    const ControlLayout& Layout() const { return layout_; }
    std::string_view Name() const { return layout_.name; }

    // Runs after every change of the control's state, as it happens, nested
    // inside the handlers: lets a test follow each step of an action.
    std::function<void()> OnChange;

protected:
    void Changed() const
    {
        if (OnChange) OnChange();
    }

private:
    const ControlLayout& layout_;
};

class TCheckBox : public TControl {
public:
    static constexpr ControlKind kKind = ControlKind::CheckBox;
    using TControl::TControl;

    bool Checked() const { return checked_; }

    // Setting the state it already has does nothing. A real change is stored
    // and raises OnClick before this returns, so handlers nest.
    void SetChecked(bool checked);

    // The user's click, or Space on the focused box.
    void Toggle() { SetChecked(!checked_); }

    TNotifyEvent OnClick;

private:
    bool checked_ = false;
};

class TEdit : public TControl {
public:
    static constexpr ControlKind kKind = ControlKind::Edit;
    TEdit(TControlList& list, const ControlLayout& layout) : TControl(list, layout), text_(layout.text) {}

    const std::string& Text() const { return text_; }

    // The whole text, never cut: the length limit belongs to the window's
    // field, and limits only what the user types or pastes.
    void SetText(std::string text);

private:
    std::string text_;
};

class TLabel : public TControl {
public:
    static constexpr ControlKind kKind = ControlKind::Label;
    TLabel(TControlList& list, const ControlLayout& layout) : TControl(list, layout), caption_(layout.text) {}

    // Readable and writable also while the label is hidden.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

private:
    std::string caption_;
};

class TButton : public TControl {
public:
    static constexpr ControlKind kKind = ControlKind::Button;
    using TControl::TControl;

    // A press by the user (click, Space or Enter) or by code.
    void Click()
    {
        if (OnClick) OnClick(this);
    }

    TNotifyEvent OnClick;
};

class TGroupBox : public TControl {
public:
    static constexpr ControlKind kKind = ControlKind::GroupBox;
    using TControl::TControl;
};

} // namespace bitconv
