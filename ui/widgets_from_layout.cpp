#include "widgets_from_layout.h"

#include "qt_text.h"

#include <QRect>

#include <cstdlib>

namespace bitconv {
namespace {

// The family the layout is designed in; Linux does not have it.
constexpr std::string_view kLayoutFamily = "MS Sans Serif";
// The family that draws it here, chosen for each system by the build
// (cmake/platform-*.cmake): within a few pixels of the stored text widths.
constexpr const char* kSubstituteFamily = BITCONV_WINDOW_FONT_FAMILY;

// Each kind's widget is of the class WidgetOfKind names.
template <ControlKind Kind>
using Widget = typename WidgetOfKind<Kind>::type;

QWidget* CreateWidget(const ControlLayout& c, QWidget* parent, QStyle*& fieldStyle)
{
    using K = ControlKind;
    switch (c.kind) {
    case K::Label: return new Widget<K::Label>(ToQString(c.text), parent);
    case K::GroupBox: return new Widget<K::GroupBox>(ToQString(c.text), parent);
    case K::CheckBox: return new Widget<K::CheckBox>(ToQString(c.text), parent);
    case K::Edit: {
        // Empty: a text given to the constructor is laid out in the desktop's
        // default font before the edit has its own. The window shows the
        // form's text once the controls are made.
        auto* field = new Widget<K::Edit>(c.maxLength, parent);
        if (!fieldStyle) fieldStyle = NumberField::NewStyle(parent);
        field->setStyle(fieldStyle);
        return field;
    }
    case K::Button: {
        auto* button = new Widget<K::Button>(ToQString(c.text), parent);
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

} // namespace

QFont FontFromLayout(const FontLayout& font)
{
    // Named directly rather than through QFont::insertSubstitution, which
    // costs a failed font lookup for every font the window uses.
    QFont f(font.family == kLayoutFamily ? QString(kSubstituteFamily) : ToQString(font.family));
    f.setPixelSize(std::abs(font.height));
    f.setBold(font.bold);
    return f;
}

LayoutWidgets WidgetsFromLayout(const FormLayout& layout, QWidget* content)
{
    QHash<QString, QWidget*> widgets;
    QRect needed;
    QStyle* fieldStyle = nullptr; // made with the first field
    for (const ControlLayout& c : layout.controls) {
        if (!c.visible) continue;
        QWidget* parent = c.parent.empty() ? content : widgets.value(ToQString(c.parent));
        QWidget* widget = CreateWidget(c, parent, fieldStyle);
        widget->setObjectName(ToQString(c.name));
        widget->setGeometry(c.left, c.top, c.width, c.height);
        if (c.font) widget->setFont(FontFromLayout(*c.font));
        if (!c.accessibleName.empty()) widget->setAccessibleName(ToQString(c.accessibleName));
        if (auto* label = qobject_cast<QLabel*>(widget)) SizeLabelToText(label, c);
        widgets.insert(widget->objectName(), widget);
        if (c.parent.empty()) needed |= widget->geometry();
    }
    return {widgets, QSize(needed.right() + 1, needed.bottom() + 1)};
}

QList<QWidget*> TabChain(const FormLayout& layout, const QHash<QString, QWidget*>& widgets)
{
    QList<QWidget*> chain;
    for (const ControlLayout* c : bitconv::TabChain(layout)) chain << widgets.value(ToQString(c->name));
    return chain;
}

} // namespace bitconv
