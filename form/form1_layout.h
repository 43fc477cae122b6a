// The stored layout of the main window: the one place that gives every
// control's kind, parent, geometry, text, font and tab order. Both the
// toolkit-free form state and the Qt window are built from it.
//
// Units are pixels at 96 dpi. Left/Top are relative to the parent's client
// area; the window's Width/Height are its outer size, frame included. A font
// height is stored as the negative character height in pixels.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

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
    std::span<const ControlLayout> controls; // in creation order
};

// The room right of and below the controls that the stored size leaves in
// the frame it was made for (4 px right of "Zakończ"): the least the
// window's client area keeps in every view, whatever frames it.
inline constexpr int kLeastRoom = 4;

// The rows of the stored layout. The compiler checks them (form1_layout.cpp),
// and each of the form's members against its own row (LayoutRow below, as
// form1.h declares the members).
namespace layout {
using K = ControlKind;

inline constexpr FontLayout kWindowFont{"MS Sans Serif", -11, false};
inline constexpr FontLayout kEditFont{"MS Sans Serif", -13, true};
inline constexpr FontLayout kBitFont{"MS Sans Serif", -19, false};

inline constexpr int kNoTab = -1;
inline constexpr bool kShown = true;
inline constexpr bool kHidden = false;

// clang-format off
inline constexpr std::array kForm1Controls = std::to_array<ControlLayout>({
//   name         kind         parent       left top  w    h   text                        font        tab   max visible  right  accessible name (empty: the text)
    {"Label1",    K::Label,    "",          8,   64,  57,  13, "Dziesiętnie :",            {},         kNoTab, 0, kShown,  false, ""                },
    {"Label2",    K::Label,    "",          8,   88,  90,  13, "Heksadecymalnie :",        {},         kNoTab, 0, kShown,  false, ""                },
    {"Label3",    K::Label,    "",          8,   48,  23,  13, "0x00",                     {},         kNoTab, 0, kHidden, true, ""                },
    {"Label4",    K::Label,    "",          108, 84,  16,  16, "0x",                       kEditFont,  kNoTab, 0, kShown,  false, ""                },
    {"Button3",   K::Button,   "",          216, 16,  75,  25, "Button3",                  {},         10,     0, kHidden, false, ""                },
    {"GroupBox1", K::GroupBox, "",          8,   8,   25,  41, "7",                        {},         0,      0, kShown,  false, ""                },
    {"c7",        K::CheckBox, "GroupBox1", 4,   15,  17,  17, "",                         kBitFont,   0,      0, kShown,  false, "Bit 7"           },
    {"GroupBox2", K::GroupBox, "",          32,  8,   25,  41, "6",                        {},         1,      0, kShown,  false, ""                },
    {"c6",        K::CheckBox, "GroupBox2", 4,   15,  17,  17, "",                         kBitFont,   0,      0, kShown,  false, "Bit 6"           },
    {"GroupBox3", K::GroupBox, "",          56,  8,   25,  41, "5",                        {},         2,      0, kShown,  false, ""                },
    {"c5",        K::CheckBox, "GroupBox3", 4,   15,  17,  17, "",                         kBitFont,   0,      0, kShown,  false, "Bit 5"           },
    {"GroupBox4", K::GroupBox, "",          80,  8,   25,  41, "4",                        {},         3,      0, kShown,  false, ""                },
    {"c4",        K::CheckBox, "GroupBox4", 4,   15,  17,  17, "",                         kBitFont,   0,      0, kShown,  false, "Bit 4"           },
    {"GroupBox5", K::GroupBox, "",          104, 8,   25,  41, "3",                        {},         4,      0, kShown,  false, ""                },
    {"c3",        K::CheckBox, "GroupBox5", 4,   15,  17,  17, "",                         kBitFont,   0,      0, kShown,  false, "Bit 3"           },
    {"GroupBox6", K::GroupBox, "",          128, 8,   25,  41, "2",                        {},         5,      0, kShown,  false, ""                },
    {"c2",        K::CheckBox, "GroupBox6", 4,   15,  17,  17, "",                         kBitFont,   0,      0, kShown,  false, "Bit 2"           },
    {"GroupBox7", K::GroupBox, "",          152, 8,   25,  41, "1",                        {},         6,      0, kShown,  false, ""                },
    {"c1",        K::CheckBox, "GroupBox7", 4,   15,  17,  17, "",                         kBitFont,   0,      0, kShown,  false, "Bit 1"           },
    {"GroupBox8", K::GroupBox, "",          176, 8,   25,  41, "0",                        {},         7,      0, kShown,  false, ""                },
    {"c0",        K::CheckBox, "GroupBox8", 4,   15,  17,  17, "",                         kBitFont,   0,      0, kShown,  false, "Bit 0"           },
    {"Button1",   K::Button,   "",          8,   128, 75,  25, "Wyczyść",                  {},         8,      0, kShown,  false, ""                },
    {"Button2",   K::Button,   "",          216, 128, 75,  25, "Zakończ",                  {},         9,      0, kShown,  false, ""                },
    {"Edit1",     K::Edit,     "",          120, 56,  33,  24, "000",                      kEditFont,  11,     3, kShown,  false, "Dziesiętnie"     },
    {"Button4",   K::Button,   "",          160, 56,  129, 25, "Przelicz z dziesiętnych",  {},         12,     0, kShown,  false, ""                },
    {"Edit2",     K::Edit,     "",          128, 80,  25,  24, "00",                       kEditFont,  13,     2, kShown,  false, "Heksadecymalnie" },
    {"Button5",   K::Button,   "",          160, 80,  129, 25, "Przelicz z hex'ów",        {},         14,     0, kShown,  false, ""                },
});
// clang-format on

inline constexpr FormLayout kForm1{
    "Form1", "Przeliczanie bitów", 106, 177, 303, 193, kWindowFont, kForm1Controls,
};
} // namespace layout

// The main window, Form1.
constexpr const FormLayout& Form1Layout() { return layout::kForm1; }

// The controls in the order Tab goes through them: each parent orders its
// children by TabOrder, and a group box's place in the chain is taken by
// the controls inside it. A control that never shows is no stop.
std::vector<const ControlLayout*> TabChain(const FormLayout& layout);

// The row of the named control, found when compiled: an unknown name, or a
// row of another kind than `Kind`, does not compile.
template <ControlKind Kind>
consteval const ControlLayout& LayoutRow(std::string_view name)
{
    for (const ControlLayout& c : layout::kForm1Controls) {
        if (c.name != name) continue;
        if (c.kind != Kind) throw "the layout row of this name is of another kind";
        return c;
    }
    throw "no layout row of this name";
}

} // namespace bitconv
