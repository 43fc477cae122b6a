// What the byte menu shows and what each of its items does, without a
// toolkit: every view of the form draws these items (the Qt window's menu,
// the web page's), and does what the chosen one says.
#pragma once

#include "bit_names.h"
#include "byte_operations.h"
#include "code_pages.h"

#include <string>
#include <string_view>
#include <vector>

namespace bitconv {

class TForm1;

// What the menu is made from.
struct ByteMenuState {
    int value = 0;
    bool canUndo = false, canRedo = false;
    std::vector<int> recent;             // the values before, newest first
    CodePage codePage = CodePage::Ascii; // the value's character is read in it
    BitNames names;                      // the bits' names, where they have some
    bool clipboardHasText = true;        // "Wklej liczbę" is off while it holds no text, or blanks only
    bool onTop = false;
    std::string onTopUnavailable; // why the window cannot stay on top; empty where it can
};

// What the menu is made from as the form stands: its value and its history.
// The view adds what it keeps itself: the table, the names, the clipboard,
// the window on top.
ByteMenuState ByteMenuStateOf(const TForm1& form);

// What choosing an item does.
enum class MenuCommand {
    None,         // a separator, a submenu, an item that is off
    Undo,         // the form's Undo
    Redo,         // the form's Redo
    Copy,         // `copied` to the clipboard
    Apply,        // the form's ApplyOperation(`operation`)
    Paste,        // the form's PasteNumber of the clipboard's text
    ChooseRecent, // the form's ChooseRecent(`value`)
    ChoosePage,   // `page` for the value's character, kept for the next start
    NameBits,     // the names dialog
    StayOnTop,    // the window kept on top, or no longer
};

struct MenuItem {
    enum class Kind { Command, Separator, Submenu };
    Kind kind = Kind::Command;
    // The text with its accelerator as menus mark it: an "&" before the
    // letter that chooses the item, "&&" for an "&" of its own.
    std::string text;
    bool enabled = true;
    // Its tooltip: what the text alone does not say (why it is off); empty
    // where the text says it all.
    std::string about;
    // The keys that do the same elsewhere, shown beside it ("Ctrl+Z").
    std::vector<std::string> keys;
    bool checkable = false, checked = false;
    MenuCommand command = MenuCommand::None;
    std::string copied;        // Copy: in UTF-8
    ByteOperation operation{}; // Apply
    int value = 0;             // ChooseRecent
    CodePage page{};           // ChoosePage
    // A submenu's items; `exclusive`: one of them checked, as a choice.
    std::vector<MenuItem> items;
    bool exclusive = false;
};

// The menu's items, in their groups:
// - "Cofnij", "Przywróć";
// - "Kopiuj 177", "Kopiuj 0xB1", "Kopiuj 0b10110001", "Kopiuj ze znakiem
//   -79", the character ("Kopiuj znak 'A'", or what the value is instead),
//   "Kopiuj BCD 59", "Kopiuj wszystko", and with names "Kopiuj jako C";
// - with names, each name's value ("MODE = 5"), which it copies;
// - the operations;
// - "Wklej liczbę", "Ostatnie wartości";
// - "Znaki według tablicy" (the character table), "Nazwy bitów…",
//   "Zawsze na wierzchu".
// An item with nothing to do is off, and says why in its text. Each has an
// accelerator of its own, but the names' values, which are information.
std::vector<MenuItem> ByteMenuItems(const ByteMenuState& state);

// The text as a menu shows it: without the accelerator's mark, "&&" as "&".
std::string ShownText(std::string_view marked);

} // namespace bitconv
