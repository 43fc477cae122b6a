#include "form1_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>
#include <qdrawutil.h>

#include <algorithm>

namespace bitconv {
namespace {

// The family the layout is designed in; Linux does not have it.
constexpr std::string_view kLayoutFamily = "MS Sans Serif";

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A group box whose frame runs through the middle of its caption, as the
// stored geometry expects: styles that put the frame below the caption would
// cut through the check box that sits at the top of each narrow box.
class CaptionOnFrameGroupBox : public QGroupBox {
public:
    static constexpr int kCaptionIndent = 8;

    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title()), metrics.height());

        // An etched frame in the palette's shades, broken where the caption stands.
        painter.save();
        painter.setClipRegion(QRegion(rect()) - caption.adjusted(-2, 0, 2, 0));
        qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
        painter.restore();
        style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                              title(), QPalette::WindowText);
    }
};

QWidget* CreateWidget(const ControlLayout& c, QWidget* parent)
{
    switch (c.kind) {
    case ControlKind::Label: return new QLabel(ToQString(c.text), parent);
    case ControlKind::GroupBox: return new CaptionOnFrameGroupBox(ToQString(c.text), parent);
    case ControlKind::CheckBox: return new QCheckBox(ToQString(c.text), parent);
    case ControlKind::Edit: {
        // Empty: a text given to the constructor is laid out in the desktop's
        // default font before the edit has its own. The form's text is shown
        // when the edit is bound to it.
        auto* edit = new QLineEdit(parent);
        if (c.maxLength > 0) edit->setMaxLength(c.maxLength);
        return edit;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(ToQString(c.text), parent);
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
    : QMainWindow(parent), form_(form), scrollArea_(new QScrollArea(this)), content_(new QWidget)
{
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

    // A control that takes the focus, by any means, is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && content_->isAncestorOf(now)) scrollArea_->ensureWidgetVisible(now, 0, 0);
    });

    move(layout.left, layout.top);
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
    for (TControl* control : form_.Controls()) {
        QWidget* widget = widgets_.value(ToQString(control->Name()));
        if (auto* box = dynamic_cast<TCheckBox*>(control)) {
            auto* check = static_cast<QCheckBox*>(widget);
            // toggled covers every change: click, Space, a screen reader's action.
            connect(check, &QCheckBox::toggled, this, [box](bool on) { box->SetChecked(on); });
            box->OnChange = [check, box] { check->setChecked(box->Checked()); };
        } else if (auto* edit = dynamic_cast<TEdit*>(control)) {
            auto* line = static_cast<QLineEdit*>(widget);
            connect(line, &QLineEdit::textChanged, this, [edit, line](const QString& text) {
                if (text.size() <= edit->MaxLength()) line->setMaxLength(edit->MaxLength());
                edit->SetText(text.toStdString());
            });
            edit->OnChange = [line, edit] {
                const QString text = QString::fromStdString(edit->Text());
                // The limit is for typing: a longer text from a handler is shown
                // whole, and typing may not lengthen it further.
                if (edit->MaxLength() > 0) line->setMaxLength(std::max<int>(edit->MaxLength(), text.size()));
                if (line->text() != text) line->setText(text);
            };
            edit->OnChange();
        } else if (auto* label = dynamic_cast<TLabel*>(control)) {
            auto* qlabel = static_cast<QLabel*>(widget);
            label->OnChange = [qlabel, label] { qlabel->setText(QString::fromStdString(label->Caption())); };
        } else if (auto* button = dynamic_cast<TButton*>(control)) {
            connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                    [button] { button->Click(); });
        }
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
        std::stable_sort(list.begin(), list.end(),
                         [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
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

QWidget* TForm1Window::Control(std::string_view name) const
{
    return widgets_.value(ToQString(name));
}

bool TForm1Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        FitOuterSizeToFrame();
        break;
    default:
        break;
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
