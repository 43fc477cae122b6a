// The stored layout of the main window: the one place that gives every
// control's kind, parent, geometry, text, font and tab order. Both the
// toolkit-free form state and the Qt window are built from it.
//
// Units are pixels at 96 dpi. Left/Top are relative to the parent's client
// area; the window's Width/Height are its outer size, frame included. A font
// height is stored as the negative character height in pixels.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace bitconv {

enum class ControlKind { Label, Button, GroupBox, CheckBox, Edit };

struct FontLayout {
    std::string_view family;
    int height; // negative: character height in pixels
    bool bold;
};

struct ControlLayout {
    std::string_view name;
    ControlKind kind;
    std::string_view parent; // empty: the window itself
    int left, top, width, height;
    std::string_view text;
    std::optional<FontLayout> font; // empty: the window's font
    int tabOrder;                   // -1: not a tab stop
    int maxLength;                  // 0: unlimited
    bool visible;
    bool rightAligned;
    std::string_view accessibleName; // what a screen reader announces; empty: the text
};

struct FormLayout {
    std::string_view name;
    std::string_view caption;
    int left, top, width, height;
    FontLayout font;
    int textHeight; // height of the window font's text at design time
    std::span<const ControlLayout> controls; // in creation order
};

// The main window, Form1.
const FormLayout& Form1Layout();

// The row of the named control; throws std::out_of_range for an unknown name.
const ControlLayout& ControlLayoutOf(std::string_view name);

} // namespace bitconv
