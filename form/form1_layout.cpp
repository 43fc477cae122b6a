// The compiler's checks of the stored layout, and the order of its tab stops.
#include "form1_layout.h"

#include <algorithm>

namespace bitconv::layout {
namespace {

constexpr const auto& kRows = kForm1Controls;

consteval bool NamesAreUnique()
{
    for (std::size_t i = 0; i < kRows.size(); ++i)
        for (std::size_t j = i + 1; j < kRows.size(); ++j)
            if (kRows[i].name == kRows[j].name) return false;
    return true;
}

// A parent stands earlier in the table (it is created first) and is a group box.
consteval bool ParentsAreEarlierGroupBoxes()
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].parent.empty()) continue;
        bool found = false;
        for (std::size_t j = 0; j < i; ++j)
            if (kRows[j].name == kRows[i].parent) found = kRows[j].kind == ControlKind::GroupBox;
        if (!found) return false;
    }
    return true;
}

consteval bool TabOrdersAreUniqueWithinAParent()
{
    for (std::size_t i = 0; i < kRows.size(); ++i)
        for (std::size_t j = i + 1; j < kRows.size(); ++j)
            if (kRows[i].tabOrder >= 0 && kRows[i].parent == kRows[j].parent && kRows[i].tabOrder == kRows[j].tabOrder)
                return false;
    return true;
}

// No caption has a keyboard accelerator.
consteval bool NoCaptionHasAnAmpersand()
{
    for (const ControlLayout& c : kRows)
        if (c.text.find('&') != std::string_view::npos || c.accessibleName.find('&') != std::string_view::npos)
            return false;
    return true;
}

static_assert(NamesAreUnique(), "two controls share a name");
static_assert(ParentsAreEarlierGroupBoxes(), "a parent is missing, stands later, or is not a group box");
static_assert(TabOrdersAreUniqueWithinAParent(), "two controls of one parent share a tab order");
static_assert(NoCaptionHasAnAmpersand(), "a caption has an '&'");

} // namespace
} // namespace bitconv::layout

namespace bitconv {

std::vector<const ControlLayout*> TabChain(const FormLayout& layout)
{
    int last = 0;
    for (const ControlLayout& c : layout.controls) last = std::max(last, c.tabOrder);
    // A parent's children by their tab order, which no two of them share
    // (checked above, when compiled).
    const auto children = [&](std::string_view parent) {
        std::vector<const ControlLayout*> list;
        for (int order = 0; order <= last; ++order)
            for (const ControlLayout& c : layout.controls)
                if (c.parent == parent && c.tabOrder == order && c.visible) list.push_back(&c);
        return list;
    };
    std::vector<const ControlLayout*> chain;
    for (const ControlLayout* c : children("")) {
        if (c->kind == ControlKind::GroupBox) {
            for (const ControlLayout* inner : children(c->name)) chain.push_back(inner);
        } else {
            chain.push_back(c);
        }
    }
    return chain;
}

} // namespace bitconv
