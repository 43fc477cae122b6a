#include "control_bindings.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace bitconv {
namespace {

// A binding of one control of class C to one widget of class W.
template <typename C, typename W>
class Binding : public ControlBinding {
public:
    Binding(C& control, W* widget, SettledUpdates& updates) : control_(control), widget_(widget), updates_(updates)
    {
        control_.OnChange = [this] { updates_.Changed(*this); };
    }
    ~Binding() override { control_.OnChange = nullptr; }

protected:
    C& control_;
    W* widget_;
    SettledUpdates& updates_;
};

class CheckBoxBinding final : public Binding<TCheckBox, QCheckBox> {
public:
    CheckBoxBinding(TCheckBox& box, QCheckBox* widget, SettledUpdates& updates) : Binding(box, widget, updates)
    {
        // toggled covers every change: a click, Space, a screen reader's action.
        QObject::connect(widget, &QCheckBox::toggled, &updates,
                         [this](bool on) { updates_.UserAction([&] { control_.SetChecked(on); }); });
    }

    void Show() override
    {
        if (widget_->isChecked() == control_.Checked()) return;
        const QSignalBlocker blocker(widget_);
        widget_->setChecked(control_.Checked());
    }
};

class EditBinding final : public Binding<TEdit, QLineEdit> {
public:
    EditBinding(TEdit& edit, QLineEdit* widget, SettledUpdates& updates) : Binding(edit, widget, updates)
    {
        if (edit.MaxLength() > 0) widget->setMaxLength(edit.MaxLength());
        QObject::connect(widget, &QLineEdit::textChanged, &updates, [this](const QString& text) {
            updates_.UserAction([&] { control_.SetText(text.toStdString()); });
        });
    }

    void Show() override
    {
        const QString text = ToQString(control_.Text());
        const QSignalBlocker blocker(widget_);
        // The limit is for typing: a longer text from a handler is shown whole,
        // and typing may not lengthen it. Setting the limit re-sets the text
        // (caret to the end, undo history gone), so only on a real change.
        const int typingLimit = control_.MaxLength();
        if (typingLimit > 0) {
            if (text.size() > widget_->maxLength())
                widget_->setMaxLength(int(text.size()));
            else if (text.size() <= typingLimit && widget_->maxLength() != typingLimit)
                widget_->setMaxLength(typingLimit);
        }
        if (widget_->text() != text) widget_->setText(text);
    }
};

class LabelBinding final : public Binding<TLabel, QLabel> {
public:
    using Binding::Binding;

    void Show() override
    {
        const QString caption = ToQString(control_.Caption());
        if (widget_->text() != caption) widget_->setText(caption);
    }
};

class ButtonBinding final : public Binding<TButton, QPushButton> {
public:
    ButtonBinding(TButton& button, QPushButton* widget, SettledUpdates& updates) : Binding(button, widget, updates)
    {
        QObject::connect(widget, &QPushButton::clicked, &updates,
                         [this] { updates_.UserAction([&] { control_.Click(); }); });
    }

    void Show() override {}
};

class GroupBoxBinding final : public Binding<TGroupBox, QGroupBox> {
public:
    using Binding::Binding;

    void Show() override {} // nothing changes in a group box
};

// The control's class matches its layout row's kind: each member of the form
// is made from its own row, checked when the form compiles. The widget is made
// from the same row by the window.
template <typename B, typename C, typename W>
std::unique_ptr<ControlBinding> Make(TControl& control, QWidget* widget, SettledUpdates& updates)
{
    Q_ASSERT(qobject_cast<W*>(widget));
    return std::make_unique<B>(static_cast<C&>(control), static_cast<W*>(widget), updates);
}

std::unique_ptr<ControlBinding> MakeBinding(TControl& control, QWidget* widget, SettledUpdates& updates)
{
    switch (control.Layout().kind) {
    case ControlKind::CheckBox: return Make<CheckBoxBinding, TCheckBox, QCheckBox>(control, widget, updates);
    case ControlKind::Edit: return Make<EditBinding, TEdit, QLineEdit>(control, widget, updates);
    case ControlKind::Label: return Make<LabelBinding, TLabel, QLabel>(control, widget, updates);
    case ControlKind::Button: return Make<ButtonBinding, TButton, QPushButton>(control, widget, updates);
    case ControlKind::GroupBox: return Make<GroupBoxBinding, TGroupBox, QGroupBox>(control, widget, updates);
    }
    return nullptr;
}

} // namespace

SettledUpdates::SettledUpdates()
{
    // A modal box runs a loop of its own: show the settled state before it.
    qApp->installEventFilter(this);
}

SettledUpdates::~SettledUpdates() = default;

ControlBinding& SettledUpdates::Add(std::unique_ptr<ControlBinding> binding)
{
    bindings_.push_back(std::move(binding));
    return *bindings_.back();
}

void SettledUpdates::Changed(ControlBinding& binding)
{
    binding.pending = true;
    if (depth_ == 0) Flush();
}

void SettledUpdates::Flush()
{
    bool shown = false;
    for (const auto& binding : bindings_) {
        if (!binding->pending) continue;
        binding->pending = false;
        binding->Show();
        shown = true;
    }
    if (shown && OnSettled) OnSettled();
}

bool SettledUpdates::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && depth_ > 0 && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isModal())
        Flush();
    return false;
}

ControlBinding& Bind(TControl& control, QWidget* widget, SettledUpdates& updates)
{
    ControlBinding& binding = updates.Add(MakeBinding(control, widget, updates));
    binding.Show();
    return binding;
}

} // namespace bitconv
