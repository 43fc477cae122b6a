// The main window's widgets, made from the stored layout (form1_layout.h):
// each visible control as the widget of its kind, at its place, with its
// text and font, and the chain that Tab follows through them.
#pragma once

#include "form1_layout.h"
#include "form_widgets.h"
#include "number_field.h"
#include "qt_text.h"

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QSize>
#include <QString>

namespace bitconv {

// The widget class that shows a control of each kind.
template <ControlKind Kind>
struct WidgetOfKind;
template <>
struct WidgetOfKind<ControlKind::Label> {
    using type = QLabel;
};
template <>
struct WidgetOfKind<ControlKind::GroupBox> {
    using type = CaptionOnFrameGroupBox;
};
template <>
struct WidgetOfKind<ControlKind::CheckBox> {
    using type = WholeAreaCheckBox;
};
template <>
struct WidgetOfKind<ControlKind::Edit> {
    using type = NumberField;
};
template <>
struct WidgetOfKind<ControlKind::Button> {
    using type = FocusRingButton;
};

// The Qt font of a stored font (a negative height is a pixel height), in the
// family this system draws the layout's "MS Sans Serif" with.
QFont FontFromLayout(const FontLayout& font);

// A widget for each control that shows, made inside `content` and named by
// the control; Label3 and Button3 never show, so they have none.
struct LayoutWidgets {
    QHash<QString, QWidget*> byName;
    QSize needed; // what the controls need of `content` to show whole

    // The widget of a control of the form, of its kind's class (each was
    // made as one); nullptr for a control that never shows.
    template <typename Control>
    typename WidgetOfKind<Control::kKind>::type* Of(const Control& control) const
    {
        return static_cast<typename WidgetOfKind<Control::kKind>::type*>(byName.value(ToQString(control.Name())));
    }
};
LayoutWidgets WidgetsFromLayout(const FormLayout& layout, QWidget* content);

// The widgets in the order Tab goes through them (the layout's TabChain).
QList<QWidget*> TabChain(const FormLayout& layout, const QHash<QString, QWidget*>& widgets);

} // namespace bitconv
