// The byte menu as every view draws it: its items, which are off and why,
// their accelerators, and what each one does.
#include "byte_menu_items.h"
#include "value_descriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace bitconv;

namespace {

// The items as a menu lists them: "-" for a separator, " (off)" after an
// item that is off, "[x]" before one checked.
std::string Listed(const std::vector<MenuItem>& items)
{
    std::string listed;
    for (const MenuItem& item : items) {
        // The bar goes before each entry except the first, so the listing has none at its end.
        if (!listed.empty()) listed += '|';
        if (item.kind == MenuItem::Kind::Separator) {
            listed += '-';
            continue;
        }
        if (item.checked) listed += "[x]";
        listed += ShownText(item.text);
        if (!item.enabled) listed += " (off)";
    }
    return listed;
}

// Returns the first item whose shown text starts with the given prefix, as a reference into the
// vector. The vector must outlive that reference; a temporary one may be used only within a single
// expression, as in OffAndWhy.
const MenuItem& Item(const std::vector<MenuItem>& items, const std::string& shown)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const MenuItem& item) { return ShownText(item.text).starts_with(shown); });
    // The exception fails the test with the missing item's name, rather than letting it read past
    // the end of the list.
    if (found == items.end()) throw std::runtime_error("no item " + shown);
    return *found;
}

// The letter an item's "&" underlines, lower case; 0 for none.
char Accelerator(const std::string& text)
{
    // Stopping one short keeps text[i + 1] in range, so an "&" at the very end marks nothing and
    // an empty text gives 0.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        // The cast matters because tolower is undefined for negative values, which a byte of a
        // UTF-8 letter can be where char is signed.
        if (text[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        // "&&" stands for a literal ampersand. Stepping over both keeps the second from being
        // taken for a mark on whatever follows it.
        ++i;
    }
    return 0;
}

// Sets the value alone. The tests lean on the remaining defaults: the ASCII table, nothing to undo
// or redo, no recent values, and a clipboard that lets the paste item be on.
ByteMenuState At(int value)
{
    ByteMenuState state;
    state.value = value;
    return state;
}

TEST(ByteMenuItems, EveryGroupInOrder)
{
    // 177 is 0xB1: it has no ASCII character and its high nibble is 11, so both of those copy
    // items are off in one listing. Undo is on and redo is left off to tell the two apart.
    ByteMenuState state = At(177);
    state.canUndo = true;
    state.recent = {200, 5};
    EXPECT_EQ(Listed(ByteMenuItems(state)),
              "Cofnij|Przywróć (off)|-|Kopiuj 177|Kopiuj 0xB1|Kopiuj 0b10110001|Kopiuj ze znakiem -79|"
              "Kopiuj znak (brak w ASCII) (off)|Kopiuj BCD (półbajt ponad 9) (off)|Kopiuj wszystko|-|"
              "Odwróć bity|Przesuń w lewo|Przesuń w prawo|Obróć w lewo|Obróć w prawo|Zamień półbajty|"
              "Odwróć kolejność bitów|-|Wklej liczbę|Ostatnie wartości|-|Znaki według tablicy|Nazwy bitów…|"
              "Zawsze na wierzchu");
    const std::vector<MenuItem> items = ByteMenuItems(state);
    EXPECT_EQ(Listed(Item(items, "Ostatnie wartości").items), "200 (0xC8)|5 (0x05)");
    // The item carries the number itself, so a choice does not depend on reading it back from the
    // text.
    EXPECT_EQ(Item(items, "Ostatnie wartości").items.at(1).value, 5);
    EXPECT_EQ(Item(items, "Ostatnie wartości").items.at(1).command, MenuCommand::ChooseRecent);
    EXPECT_EQ(Listed(Item(items, "Znaki według tablicy").items),
              "[x]ASCII (0x00–0x7F)|Windows-1250 (Windows, Europa Środkowa)|"
              "ISO-8859-2 (Latin-2, Europa Środkowa)|CP852 (DOS, Europa Środkowa)|"
              "ISO-8859-1 (Latin-1, Europa Zachodnia)|CP437 (DOS, USA)");
    EXPECT_TRUE(Item(items, "Znaki według tablicy").exclusive);
}

// What each item does, and with what.
TEST(ByteMenuItems, WhatEachDoes)
{
    // 0x59 is 89: it has BCD digits, it is the letter Y, and there is a step each way, so each
    // item in the table below can be on.
    ByteMenuState state = At(0x59);
    state.canUndo = state.canRedo = true;
    state.codePage = CodePage::Windows1250;
    const std::vector<MenuItem> items = ByteMenuItems(state);
    struct Case {
        const char* shown;
        MenuCommand command;
        const char* copied;
    };
    // copied is what goes to the clipboard, without the label; items that copy nothing leave it
    // empty.
    for (const Case& c : {
             Case{"Cofnij", MenuCommand::Undo, ""},
             Case{"Przywróć", MenuCommand::Redo, ""},
             Case{"Kopiuj 89", MenuCommand::Copy, "89"},
             Case{"Kopiuj 0x59", MenuCommand::Copy, "0x59"},
             Case{"Kopiuj 0b01011001", MenuCommand::Copy, "0b01011001"},
             Case{"Kopiuj ze znakiem 89", MenuCommand::Copy, "89"},
             Case{"Kopiuj znak 'Y'", MenuCommand::Copy, "Y"},
             Case{"Kopiuj BCD 59", MenuCommand::Copy, "59"},
             Case{"Kopiuj wszystko", MenuCommand::Copy, "89 0x59 0b01011001 89 'Y'"},
             Case{"Wklej liczbę", MenuCommand::Paste, ""},
             Case{"Nazwy bitów…", MenuCommand::NameBits, ""},
             Case{"Zawsze na wierzchu", MenuCommand::StayOnTop, ""},
         }) {
        const MenuItem& item = Item(items, c.shown);
        EXPECT_EQ(item.command, c.command) << c.shown;
        EXPECT_EQ(item.copied, c.copied) << c.shown;
        EXPECT_TRUE(item.enabled) << c.shown;
    }
    // The operations share one command, and the operation field tells them apart.
    EXPECT_EQ(Item(items, "Zamień półbajty").command, MenuCommand::Apply);
    EXPECT_EQ(Item(items, "Zamień półbajty").operation, ByteOperation::SwapNibbles);
    EXPECT_EQ(Item(items, "Odwróć bity").operation, ByteOperation::Invert);
    const MenuItem& page = Item(Item(items, "Znaki według tablicy").items, "CP852");
    EXPECT_EQ(page.command, MenuCommand::ChoosePage);
    EXPECT_EQ(page.page, CodePage::Cp852);
    EXPECT_FALSE(page.checked);
    EXPECT_TRUE(Item(Item(items, "Znaki według tablicy").items, "Windows-1250").checked);
    EXPECT_EQ(Item(items, "Cofnij").keys, std::vector<std::string>{"Ctrl+Z"});
    // Every form on one line, the character in the chosen table.
    ByteMenuState polish = At(185);
    polish.codePage = CodePage::Windows1250;
    const std::vector<MenuItem> polishItems = ByteMenuItems(polish);
    EXPECT_EQ(Item(polishItems, "Kopiuj wszystko").copied, "185 0xB9 0b10111001 -71 'ą'");
    EXPECT_EQ(Item(polishItems, "Kopiuj znak").copied, "ą");
    // Redo has two shortcuts, and their order is part of the comparison.
    EXPECT_EQ(Item(items, "Przywróć").keys, (std::vector<std::string>{"Ctrl+Shift+Z", "Ctrl+Y"}));
}

// Every item has a letter of its own, in each menu, but the names' values;
// an "&" of a text's own is shown, not taken for a mark.
TEST(ByteMenuItems, AcceleratorsOfTheirOwn)
{
    // The values change the wording of the copy items: 0x00 is a control code, 0x26 is the
    // ampersand itself, 0x41 is a letter, and the rest lie outside ASCII.
    for (const int value : {0x00, 0x26, 0x41, 0x80, 0xB1, 0xFF}) {
        for (const CodePage page : kCodePages) {
            ByteMenuState state = At(value);
            state.codePage = page;
            state.recent = {1};
            state.names = *ReadBitNames("7=EN 6..4=MODE 0=IRQ").names;
            // A lambda cannot name itself, so it receives itself as a parameter to go down into
            // submenus. Each call has its own set of letters: a letter may come back in a submenu,
            // but not twice in one menu.
            const auto check = [&](const std::vector<MenuItem>& items, const auto& self) -> void {
                std::set<char> letters;
                for (const MenuItem& item : items) {
                    if (item.kind == MenuItem::Kind::Separator) continue;
                    const char letter = Accelerator(item.text);
                    // Named values are recognised by their wording, such as "EN = 1", since they
                    // share the Copy command with ordinary items.
                    const bool namesValue = ShownText(item.text).find(" = ") != std::string::npos;
                    const bool recentValue = item.command == MenuCommand::ChooseRecent;
                    // Works both ways: an ordinary item without a letter fails, and so does a
                    // value item that has one.
                    EXPECT_EQ(letter == 0, namesValue || recentValue) << item.text;
                    if (letter) {
                        // insert reports false in second when the letter is already taken in this
                        // menu.
                        EXPECT_TRUE(letters.insert(letter).second) << item.text << " at " << value;
                    }
                    self(item.items, self);
                }
            };
            check(ByteMenuItems(state), check);
        }
    }
    // 0x26 is "&". The menu text must double it to show it, yet the accelerator has to come from
    // the real mark, and the copied text holds a single one.
    const std::vector<MenuItem> items = ByteMenuItems(At(0x26));
    const MenuItem& character = Item(items, "Kopiuj znak");
    EXPECT_EQ(ShownText(character.text), "Kopiuj znak '&'");
    EXPECT_EQ(Accelerator(character.text), 'n');
    EXPECT_EQ(character.copied, "&");
}

// An item with nothing to do is off, and says why: in its text, and in its
// tooltip where the text cannot say all.
TEST(ByteMenuItems, OffAndWhy)
{
    ByteMenuState state = At(0x9C); // 0x9C: its low nibble is no digit
    state.clipboardHasText = false;
    state.onTopUnavailable = "Na Waylandzie o tym decyduje kompozytor.";
    const std::vector<MenuItem> items = ByteMenuItems(state);
    EXPECT_FALSE(Item(items, "Cofnij").enabled);
    EXPECT_FALSE(Item(items, "Przywróć").enabled);
    EXPECT_FALSE(Item(items, "Wklej liczbę").enabled);
    EXPECT_FALSE(Item(items, "Ostatnie wartości").enabled);
    const MenuItem& bcd = Item(items, "Kopiuj BCD");
    EXPECT_FALSE(bcd.enabled);
    // The tooltip must be the core's own sentence, so the two wordings cannot drift apart.
    EXPECT_EQ(bcd.about, NotBcdText(0x9C));
    EXPECT_EQ(bcd.copied, "");
    const MenuItem& onTop = Item(items, "Zawsze na wierzchu");
    // A non-empty reason does three things: it turns the item off, adds the suffix to its text and
    // becomes its tooltip.
    EXPECT_EQ(ShownText(onTop.text), "Zawsze na wierzchu (niedostępne)");
    EXPECT_FALSE(onTop.enabled);
    EXPECT_EQ(onTop.about, state.onTopUnavailable);
    // A control code is named, and is nothing to copy.
    const std::vector<MenuItem> escape = ByteMenuItems(At(0x1B));
    const MenuItem& control = Item(escape, "Znak sterujący");
    EXPECT_EQ(ShownText(control.text), "Znak sterujący ESC");
    EXPECT_FALSE(control.enabled);
    // Kept on top: checked.
    state.onTopUnavailable.clear();
    state.onTop = true;
    // The list is built anew because an existing one does not follow later changes to state.
    EXPECT_TRUE(Item(ByteMenuItems(state), "Zawsze na wierzchu").checked);
    EXPECT_TRUE(Item(ByteMenuItems(state), "Zawsze na wierzchu").enabled);
    // Each table and "Zawsze na wierzchu" show whether they are chosen, chosen or not.
    EXPECT_TRUE(onTop.checkable);
    // items dates from before state was changed, so this looks at the list in which staying on top
    // was unavailable.
    for (const MenuItem& page : Item(items, "Znaki według tablicy").items) EXPECT_TRUE(page.checkable) << page.text;
}

// With names: the value as C, and each name's value, which its item copies.
TEST(ByteMenuItems, NamedBits)
{
    // 0xD9 is 1101 1001: EN is 1, MODE is 101 or 5, the unnamed bit 3 is set, and IRQ is 1.
    ByteMenuState state = At(0xD9);
    state.names = *ReadBitNames("7=EN 6..4=MODE 0=IRQ").names;
    const std::vector<MenuItem> items = ByteMenuItems(state);
    // A field is shifted by the name of its lowest bit, MODE0. The set bit without a name appears
    // by its number, and the clear bits 2 and 1 are left out.
    EXPECT_EQ(Item(items, "Kopiuj jako C").copied, "(1 << EN) | (5 << MODE0) | (1 << 3) | (1 << IRQ)");
    // Searching for the neighbours too pins the place of the names' group, between the copy items
    // and the operations. The whole listing is printed on failure.
    EXPECT_EQ(Listed(items).find("Kopiuj wszystko|Kopiuj jako C|-|EN = 1|MODE = 5|IRQ = 1|-|Odwróć bity") !=
                  std::string::npos,
              true)
        << Listed(items);
    EXPECT_EQ(Item(items, "MODE = 5").copied, "5");
    EXPECT_EQ(Item(items, "MODE = 5").command, MenuCommand::Copy);
    EXPECT_EQ(Listed(ByteMenuItems(At(0xD9))).find("Kopiuj jako C"), std::string::npos);
}

TEST(ShownText, WithoutTheMarks)
{
    EXPECT_EQ(ShownText("&Cofnij"), "Cofnij");
    EXPECT_EQ(ShownText("Kopiuj &znak '&&'"), "Kopiuj znak '&'");
    // With no letter after it, the "&" is text and stays.
    EXPECT_EQ(ShownText("a&"), "a&");
    EXPECT_EQ(ShownText("Ko&t"), "Kot");
    EXPECT_EQ(ShownText(""), "");
}

} // namespace
