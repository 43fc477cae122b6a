#include "form1_window.h"

#include "accessibility.h"
#include "byte_menu.h"
#include "form_widgets.h"
#include "value_descriptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace bitconv {
namespace {

// The family the layout is designed in; Linux does not have it.
constexpr std::string_view kLayoutFamily = "MS Sans Serif";

QWidget* CreateWidget(const ControlLayout& c, QWidget* parent)
{
    switch (c.kind) {
    case ControlKind::Label: return new QLabel(ToQString(c.text), parent);
    case ControlKind::GroupBox: return new CaptionOnFrameGroupBox(ToQString(c.text), parent);
    case ControlKind::CheckBox: return new WholeAreaCheckBox(ToQString(c.text), parent);
    case ControlKind::Edit: {
        // Empty: a text given to the constructor is laid out in the desktop's
        // default font before the edit has its own. The binding shows the
        // form's text and sets the typing limit.
        auto* edit = new QLineEdit(parent);
        edit->setValidator(new OneLineValidator(edit));
        return edit;
    }
    case ControlKind::Button: {
        auto* button = new FocusRingButton(ToQString(c.text), parent);
        // Enter on the focused button presses it, as Space does.
        button->setAutoDefault(true);
        return button;
    }
    }
    return nullptr;
}

// Labels take the size of their text; a right-aligned one keeps its right edge.
void SizeLabelToText(QLabel* label, const ControlLayout& c)
{
    label->adjustSize();
    if (c.rightAligned) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->move(c.left + c.width - label->width(), c.top);
    }
}

// The Qt font for a stored font (a negative height is a pixel height).
QFont FontFromLayout(const FontLayout& font)
{
    // Named directly rather than through QFont::insertSubstitution, which
    // costs a failed font lookup for every font the window uses.
    QFont f(font.family == kLayoutFamily ? QString(TForm1Window::kSubstituteFamily) : ToQString(font.family));
    f.setPixelSize(std::abs(font.height));
    f.setBold(font.bold);
    return f;
}

} // namespace

TForm1Window::TForm1Window(TForm1& form, QWidget* parent)
    : QMainWindow(parent), form_(form), scrollArea_(new FocusScrollArea(this)), content_(new QWidget)
{
    // Before any control's accessible interface is made.
    InstallAccessibleInterfaces();
    announcer_ = new ResultAnnouncer(this);
    const FormLayout& layout = Form1Layout();

    setObjectName(ToQString(layout.name));
    setWindowTitle(ToQString(layout.caption));
    setFont(FontFromLayout(layout.font));
    setBackgroundRole(QPalette::Button); // the colour of button faces

    // The controls keep their places; a window smaller than them scrolls.
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setBackgroundRole(QPalette::Button);
    content_->setBackgroundRole(QPalette::Button);
    scrollArea_->setWidget(content_);
    setCentralWidget(scrollArea_); // a main window: screen readers announce it as one

    BuildControls();
    BindControls();
    SetTabOrder();
    DescribeBits();
    DescribeValue();
    updates_.OnSettled = [this] { DescribeValue(); };
    AnnounceResults();
    OfferByteMenu();

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowFocusWhole(now); });

    // The stored place is a place on the screen, in the screen's own pixels at
    // any density; the toolkit takes positions in scaled ones. Only whole
    // scaled pixels can be asked for, so the frame lands within a pixel (on
    // X11 the application then puts it on the very pixel).
    const qreal scale = screen()->devicePixelRatio();
    move(qRound(layout.left / scale), qRound(layout.top / scale));
    resize(layout.width, layout.height); // shrunk by the frame once it is known
}

void TForm1Window::BuildControls()
{
    QRect needed;
    for (const ControlLayout& c : Form1Layout().controls) {
        QWidget* parent = c.parent.empty() ? content_ : widgets_.value(ToQString(c.parent));
        QWidget* widget = CreateWidget(c, parent);
        widget->setObjectName(ToQString(c.name));
        widget->setGeometry(c.left, c.top, c.width, c.height);
        if (c.font) widget->setFont(FontFromLayout(*c.font));
        if (!c.accessibleName.empty()) widget->setAccessibleName(ToQString(c.accessibleName));
        if (auto* label = qobject_cast<QLabel*>(widget)) SizeLabelToText(label, c);
        widget->setVisible(c.visible);
        widgets_.insert(widget->objectName(), widget);
        if (c.visible && c.parent.empty()) needed |= widget->geometry();
    }
    content_->setMinimumSize(needed.right() + 1, needed.bottom() + 1);
}

void TForm1Window::BindControls()
{
    // In declaration order, which is also the order of settled updates.
    for (TControl* control : form_.Controls()) Bind(*control, Control(control->Name()), updates_);
}

// Each bit box tells its weight, on hover and to a screen reader.
void TForm1Window::DescribeBits()
{
    for (int bit = 0; bit < 8; ++bit) {
        QWidget* box = Control(form_.Bit(bit).Name());
        const QString text = ToQString(BitWeightText(bit));
        box->setToolTip(text);
        box->setAccessibleDescription(text);
    }
}

// The fields tell the value's other forms, from the boxes as they stand once
// settled; a description that did not change is not announced again.
void TForm1Window::DescribeValue()
{
    const QString text = ToQString(OtherFormsText(form_.Value()));
    for (const TEdit* edit : {&form_.Edit1, &form_.Edit2}) {
        QWidget* field = Control(edit->Name());
        if (field->accessibleDescription() == text) continue;
        field->setToolTip(text);
        field->setAccessibleDescription(text);
    }
}

void TForm1Window::SetTabOrder()
{
    // Each parent orders its children by TabOrder; a container's place in
    // the chain is taken by its children.
    const auto children = [](std::string_view parent) {
        std::vector<const ControlLayout*> list;
        for (const ControlLayout& c : Form1Layout().controls)
            if (c.parent == parent && c.tabOrder >= 0) list.push_back(&c);
        std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
        return list;
    };
    QList<QWidget*> chain;
    for (const ControlLayout* c : children("")) {
        if (c->kind == ControlKind::GroupBox) {
            for (const ControlLayout* inner : children(c->name)) chain << widgets_.value(ToQString(inner->name));
        } else {
            chain << widgets_.value(ToQString(c->name));
        }
    }
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    chain.constFirst()->setFocus(); // at start the focus is on the first stop
}

// After each tick, clearing, conversion and byte menu operation, a screen
// reader hears the value once; after a failure only the message box.
// Connected after the bindings, so the form has handled the action and the
// widgets show its result.
void TForm1Window::AnnounceResults()
{
    for (int bit = 0; bit < 8; ++bit)
        connect(static_cast<QCheckBox*>(Control(form_.Bit(bit).Name())), &QCheckBox::toggled, this,
                &TForm1Window::AnnounceValueUnlessRefused);
    for (const TButton* button : {&form_.Button1, &form_.Button4, &form_.Button5}) {
        auto* widget = static_cast<QPushButton*>(Control(button->Name()));
        connect(widget, &QPushButton::pressed, this, [this] { messagesBefore_ = form_.MessagesShown(); });
        connect(widget, &QPushButton::clicked, this, &TForm1Window::AnnounceValueUnlessRefused);
    }
}

void TForm1Window::AnnounceValueUnlessRefused()
{
    if (form_.MessagesShown() != messagesBefore_) return;
    announcer_->Announce(ToQString(ValueText(form_.Value())));
}

// The byte menu on every bit box and group box: a right click, the Menu key,
// or Shift+F10 on a bit box.
void TForm1Window::OfferByteMenu()
{
    for (int bit = 0; bit < 8; ++bit) {
        QWidget* box = Control(form_.Bit(bit).Name());
        for (QWidget* widget : {box, box->parentWidget()}) {
            widget->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(widget, &QWidget::customContextMenuRequested, this,
                    [this, widget](QPoint at) { ShowByteMenu(widget->mapToGlobal(at)); });
        }
        box->installEventFilter(this);
    }
}

bool TForm1Window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            auto* box = static_cast<QWidget*>(watched);
            ShowByteMenu(box->mapToGlobal(box->rect().center()));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1Window::ShowByteMenu(QPoint where)
{
    ByteMenu::Actions actions;
    actions.apply = [this](ByteOperation operation) { ChangeAndAnnounce([&] { form_.ApplyOperation(operation); }); };
    actions.paste = [this](const QString& text) { ChangeAndAnnounce([&] { form_.PasteNumber(text.toStdString()); }); };
    (new ByteMenu(form_.Value(), actions, this))->popup(where);
}

// One user action on the form from the menu: shown settled, then heard once.
void TForm1Window::ChangeAndAnnounce(const std::function<void()>& change)
{
    messagesBefore_ = form_.MessagesShown();
    updates_.UserAction(change);
    AnnounceValueUnlessRefused();
}

// A control that takes the focus, by any means, is scrolled wholly into view;
// a bit box with the group box around it, whose caption is the bit's number,
// where that fits.
void TForm1Window::ShowFocusWhole(QWidget* focus)
{
    if (!focus) return;
    auto* group = qobject_cast<QGroupBox*>(focus->parentWidget());
    const QSize view = scrollArea_->viewport()->size();
    if (group && group->width() <= view.width() && group->height() <= view.height()) scrollArea_->ShowWhole(group);
    scrollArea_->ShowWhole(focus);
}

QWidget* TForm1Window::Control(std::string_view name) const { return widgets_.value(ToQString(name)); }

bool TForm1Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize: FitOuterSizeToFrame(); break;
    default: break;
    }
    return QMainWindow::event(event);
}

// The stored size is the outer one, frame included. Once the window manager
// has framed the window, shrink the client area by the frame, but never below
// what the controls need.
void TForm1Window::FitOuterSizeToFrame()
{
    if (frameFitted_ || !isVisible() || !windowHandle()) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) return;
    frameFitted_ = true;
    const FormLayout& layout = Form1Layout();
    const QSize needed = content_->minimumSize();
    resize(std::max(layout.width - frame.left() - frame.right(), needed.width()),
           std::max(layout.height - frame.top() - frame.bottom(), needed.height()));
}

} // namespace bitconv
