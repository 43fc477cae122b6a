#include "byte_menu_items.h"

#include "form1.h"
#include "value_descriptions.h"

#include <array>
#include <cassert>
#include <utility>

namespace bitconv {
namespace {

// A text of its own as an item shows it: its "&" shown, not taken for the
// mark of an accelerator.
std::string Plain(std::string_view text)
{
    std::string plain;
    for (const char c : text) {
        if (c == '&') plain += '&';
        plain += c;
    }
    return plain;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with its accelerator: the first `letter` in it, in either case,
// is underlined. The letters are ASCII, which no byte of a longer UTF-8
// character is.
std::string Marked(std::string_view text, char letter)
{
    std::string marked = Plain(text);
    for (std::size_t at = 0; at < marked.size(); ++at) {
        if (marked[at] == '&') {
            ++at; // an "&" of its own
            continue;
        }
        if (Lower(marked[at]) == letter) return marked.insert(at, 1, '&');
    }
    assert(!"an accelerator letter the text lacks");
    return marked;
}

// The character tables' accelerator letters, within their submenu.
char CodePageLetter(CodePage page)
{
    switch (page) {
    case CodePage::Ascii: return 'a';
    case CodePage::Windows1250: return 'w';
    case CodePage::Iso8859_2: return 'i';
    case CodePage::Cp852: return 'c';
    case CodePage::Iso8859_1: return 's';
    case CodePage::Cp437: return 'p';
    }
    return 0;
}

// The operations' letters; no two items of the menu share one.
char OperationLetter(ByteOperation operation)
{
    switch (operation) {
    case ByteOperation::Invert: return 'o';
    case ByteOperation::ShiftLeft: return 'l';
    case ByteOperation::ShiftRight: return 'r';
    case ByteOperation::RotateLeft: return 'e';
    case ByteOperation::RotateRight: return 'a';
    case ByteOperation::SwapNibbles: return 'z';
    case ByteOperation::ReverseBits: return 'd';
    }
    return 0;
}

MenuItem Separator()
{
    MenuItem item;
    item.kind = MenuItem::Kind::Separator;
    return item;
}

MenuItem Command(std::string text, MenuCommand command, bool enabled = true)
{
    MenuItem item;
    item.text = std::move(text);
    item.command = command;
    item.enabled = enabled;
    return item;
}

// An item that copies `copied`; one with nothing to copy is off, and says
// why in its text and `about`.
MenuItem CopyItem(std::string_view text, char letter, std::string copied, std::string about = {})
{
    MenuItem item = Command(Marked(text, letter), MenuCommand::Copy, !copied.empty());
    item.copied = std::move(copied);
    item.about = std::move(about);
    return item;
}

} // namespace

ByteMenuState ByteMenuStateOf(const TForm1& form)
{
    ByteMenuState state;
    state.value = form.Value();
    state.canUndo = form.History().CanUndo();
    state.canRedo = form.History().CanRedo();
    state.recent = form.History().Recent(state.value);
    return state;
}

std::vector<MenuItem> ByteMenuItems(const ByteMenuState& state)
{
    // Accelerators: C P, K X B M N I U J, O L R E A Z D, W T, G Y S.
    std::vector<MenuItem> menu;
    MenuItem undo = Command("&Cofnij", MenuCommand::Undo, state.canUndo);
    undo.keys = {"Ctrl+Z"};
    menu.push_back(std::move(undo));
    MenuItem redo = Command("&Przywróć", MenuCommand::Redo, state.canRedo);
    redo.keys = {"Ctrl+Shift+Z", "Ctrl+Y"};
    menu.push_back(std::move(redo));
    menu.push_back(Separator());

    // Decimal, hexadecimal, binary: "Kopiuj 177", "Kopiuj 0xB1", "Kopiuj 0b…".
    const std::array<char, 3> copyLetters = {'k', 'x', 'b'};
    for (std::size_t i = 0; const std::string& form : CopyTexts(state.value))
        menu.push_back(CopyItem("Kopiuj " + form, copyLetters.at(i++), form));
    const std::string signedText = SignedText(state.value);
    menu.push_back(CopyItem("Kopiuj ze znakiem " + signedText, 'm', signedText));
    CharacterOfValue character = CharacterText(state.value, state.codePage);
    menu.push_back(CopyItem(character.item, 'n', std::move(character.text), std::move(character.about)));
    if (const std::optional<std::string> bcd = BcdDigits(state.value))
        menu.push_back(CopyItem("Kopiuj BCD " + *bcd, 'i', *bcd));
    else
        menu.push_back(CopyItem("Kopiuj BCD (półbajt ponad 9)", 'i', {}, NotBcdText(state.value)));
    menu.push_back(CopyItem("Kopiuj wszystko", 'u', AllFormsText(state.value, state.codePage)));
    if (!state.names.Empty()) {
        menu.push_back(CopyItem("Kopiuj jako C", 'j', CExpression(state.names, state.value)));
        // Each name's value, which its item copies.
        menu.push_back(Separator());
        for (const NamedBits& run : state.names.Runs()) {
            MenuItem item = Command(Plain(RunValueText(run, state.value)), MenuCommand::Copy);
            item.copied = std::to_string(RunValue(run, state.value));
            menu.push_back(std::move(item));
        }
    }
    menu.push_back(Separator());

    for (const ByteOperation operation : kByteOperations) {
        MenuItem item = Command(Marked(OperationName(operation), OperationLetter(operation)), MenuCommand::Apply);
        item.operation = operation;
        menu.push_back(std::move(item));
    }
    menu.push_back(Separator());

    menu.push_back(Command(Marked("Wklej liczbę", 'w'), MenuCommand::Paste, state.clipboardHasText));
    MenuItem recent;
    recent.kind = MenuItem::Kind::Submenu;
    recent.text = Marked("Ostatnie wartości", 't');
    recent.enabled = !state.recent.empty();
    for (const int value : state.recent) {
        MenuItem item = Command(Plain(RecentValueText(value)), MenuCommand::ChooseRecent);
        item.value = value;
        recent.items.push_back(std::move(item));
    }
    menu.push_back(std::move(recent));
    menu.push_back(Separator());

    // The character table, one of them chosen.
    MenuItem pages;
    pages.kind = MenuItem::Kind::Submenu;
    pages.text = Marked("Znaki według tablicy", 'g');
    pages.exclusive = true;
    for (const CodePage page : kCodePages) {
        const std::string text = std::string(CodePageName(page)) + " (" + std::string(CodePageDescription(page)) + ")";
        MenuItem item = Command(Marked(text, CodePageLetter(page)), MenuCommand::ChoosePage);
        item.page = page;
        item.checkable = true;
        item.checked = page == state.codePage;
        pages.items.push_back(std::move(item));
    }
    menu.push_back(std::move(pages));
    menu.push_back(Command(Marked("Nazwy bitów…", 'y'), MenuCommand::NameBits));
    // Where the window cannot be kept on top, the item says so in its text too.
    const bool onTopAvailable = state.onTopUnavailable.empty();
    MenuItem onTop = Command(Marked(onTopAvailable ? "Zawsze na wierzchu" : "Zawsze na wierzchu (niedostępne)", 's'),
                             MenuCommand::StayOnTop, onTopAvailable);
    onTop.checkable = true;
    onTop.checked = state.onTop;
    onTop.about = state.onTopUnavailable;
    menu.push_back(std::move(onTop));
    return menu;
}

std::string ShownText(std::string_view marked)
{
    std::string shown;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] == '&' && i + 1 < marked.size()) ++i;
        shown += marked[i];
    }
    return shown;
}

} // namespace bitconv
