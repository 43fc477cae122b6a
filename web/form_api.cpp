// The form for the web page: a small C API over the same form the desktop
// window shows, compiled to WebAssembly. The page, made from the stored
// layout as the site is built, sends each of the user's actions here, and
// shows what the action returns: the settled state, what a screen reader is to hear, and
// the message box or the end where the form asked for them. Every text is
// UTF-8; a returned text lasts until the next call.
#include "bit_names.h"
#include "byte_menu_items.h"
#include "code_pages.h"
#include "field_input.h"
#include "form1.h"
#include "json_text.h"
#include "value_descriptions.h"
#include "window_texts.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define BITCONV_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define BITCONV_EXPORT extern "C"
#endif

namespace bitconv::web {
namespace {

// What the form asked of the page during one action; the page shows the
// message box once the action has returned, as nothing changed before it.
class PageServices final : public TApplicationServices {
public:
    void ShowMessage(const std::string& text) override { message = text; }
    void Terminate() override { terminate = true; }

    std::optional<std::string> message;
    bool terminate = false;
};

PageServices& Services()
{
    static PageServices services;
    return services;
}

TForm1& Form()
{
    static TForm1 form(Services());
    return form;
}

// The returned text, kept until the next call.
const char* Returned(std::string text)
{
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

std::string_view KindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return "label";
    case ControlKind::Button: return "button";
    case ControlKind::GroupBox: return "groupbox";
    case ControlKind::CheckBox: return "checkbox";
    case ControlKind::Edit: return "edit";
    }
    return "";
}

void WriteFont(JsonText& json, const FontLayout& font)
{
    json.BeginObject().Key("family").String(font.family).Key("height").Number(font.height);
    json.Key("bold").Bool(font.bold).EndObject();
}

void WriteState(JsonText& json)
{
    const TForm1& form = Form();
    json.BeginObject().Key("value").Number(form.Value()).Key("bits").BeginArray();
    for (int bit = 0; bit < 8; ++bit) json.Bool(form.Bit(bit).Checked());
    json.EndArray();
    json.Key("Edit1").String(form.Edit1.Text()).Key("Edit2").String(form.Edit2.Text());
    // What the fields tell a screen reader of the bits.
    json.Key("otherForms").String(OtherFormsText(form.Value()));
    json.Key("canUndo").Bool(form.History().CanUndo()).Key("canRedo").Bool(form.History().CanRedo());
    json.EndObject();
}

// What an action did, and the form as it settled.
const char* Result(const ActionResult& result)
{
    PageServices& services = Services();
    JsonText json;
    const char* outcome = result.outcome == ActionResult::Outcome::Set       ? "set"
                          : result.outcome == ActionResult::Outcome::Refused ? "refused"
                                                                             : "nothing";
    json.BeginObject().Key("outcome").String(outcome);
    json.Key("before").Number(result.before).Key("after").Number(result.after);
    // The value is heard once after each action that sets the bits; after a
    // refusal only its message box.
    if (result.outcome == ActionResult::Outcome::Set) json.Key("announce").String(ValueText(result.after));
    if (services.message) json.Key("message").String(*services.message);
    json.Key("terminate").Bool(services.terminate);
    json.Key("state");
    WriteState(json);
    json.EndObject();
    services.message.reset();
    services.terminate = false;
    return Returned(json.Text());
}

CodePage PageNamed(const char* name) { return CodePageNamed(name).value_or(CodePage::Ascii); }

BitNames NamesOf(const char* text) { return ReadBitNames(text).names.value_or(BitNames()); }

std::string_view CommandName(MenuCommand command)
{
    switch (command) {
    case MenuCommand::None: return "none";
    case MenuCommand::Undo: return "undo";
    case MenuCommand::Redo: return "redo";
    case MenuCommand::Copy: return "copy";
    case MenuCommand::Apply: return "apply";
    case MenuCommand::Paste: return "paste";
    case MenuCommand::ChooseRecent: return "recent";
    case MenuCommand::ChoosePage: return "page";
    case MenuCommand::NameBits: return "names";
    case MenuCommand::StayOnTop: return "onTop";
    }
    return "";
}

int OperationIndex(ByteOperation operation)
{
    return static_cast<int>(std::find(kByteOperations.begin(), kByteOperations.end(), operation) -
                            kByteOperations.begin());
}

void WriteItems(JsonText& json, const std::vector<MenuItem>& items)
{
    json.BeginArray();
    for (const MenuItem& item : items) {
        json.BeginObject();
        const char* kind = item.kind == MenuItem::Kind::Separator ? "separator"
                           : item.kind == MenuItem::Kind::Submenu ? "submenu"
                                                                  : "command";
        json.Key("kind").String(kind).Key("text").String(item.text).Key("enabled").Bool(item.enabled);
        json.Key("about").String(item.about).Key("keys").BeginArray();
        for (const std::string& key : item.keys) json.String(key);
        json.EndArray();
        json.Key("checkable").Bool(item.checkable).Key("checked").Bool(item.checked);
        json.Key("command").String(CommandName(item.command)).Key("copied").String(item.copied);
        json.Key("operation").Number(OperationIndex(item.operation)).Key("value").Number(item.value);
        json.Key("page").String(CodePageName(item.page)).Key("exclusive").Bool(item.exclusive);
        json.Key("items");
        WriteItems(json, item.items);
        json.EndObject();
    }
    json.EndArray();
}

} // namespace

// The stored layout: the window and every control that shows, in the
// order they are made, each with its place in the tab chain (-1: none),
// and the texts of the window beyond its controls'.
std::string LayoutJson()
{
    const FormLayout& layout = Form1Layout();
    const std::vector<const ControlLayout*> chain = TabChain(layout);
    JsonText json;
    json.BeginObject().Key("name").String(layout.name).Key("caption").String(layout.caption);
    json.Key("left").Number(layout.left).Key("top").Number(layout.top);
    json.Key("width").Number(layout.width).Key("height").Number(layout.height);
    json.Key("room").Number(kLeastRoom).Key("font");
    WriteFont(json, layout.font);
    // The texts beyond the controls': the dialogs', and what the page says
    // where a browser allows less than a desktop.
    json.Key("title").String(BITCONV_APPLICATION_TITLE).Key("texts").BeginObject();
    json.Key("numberFormat").String(TForm1::kNumberFormatMessage);
    json.Key("namesTitle").String(kBitNamesTitle).Key("namesPrompt").String(kBitNamesPrompt);
    json.Key("ok").String(kOk).Key("cancel").String(kCancel);
    json.Key("codePageChoice").String(kCodePageChoice).Key("namesChoice").String(kBitNamesChoice);
    json.Key("notKeptCodePage").String(NotKeptText(kCodePageChoice));
    json.Key("notKeptNames").String(NotKeptText(kBitNamesChoice));
    json.Key("onTopUnavailable").String("Przeglądarka nie pozwala stronie trzymać okna na wierzchu");
    json.Key("cannotClose")
        .String("Przeglądarka nie pozwala stronie zamknąć swojej karty. Zamknij kartę, "
                "aby zakończyć.");
    json.Key("cannotCopy").String("Przeglądarka nie pozwoliła skopiować do schowka.");
    json.Key("cannotPaste")
        .String("Przeglądarka nie pozwoliła odczytać schowka. Wklej liczbę w pole "
                "klawiszami Ctrl+V.");
    json.EndObject();
    json.Key("controls").BeginArray();
    for (const ControlLayout& c : layout.controls) {
        if (!c.visible) continue;
        const auto stop = std::find(chain.begin(), chain.end(), &c);
        json.BeginObject().Key("name").String(c.name).Key("kind").String(KindName(c.kind));
        json.Key("parent").String(c.parent).Key("left").Number(c.left).Key("top").Number(c.top);
        json.Key("width").Number(c.width).Key("height").Number(c.height).Key("text").String(c.text);
        json.Key("font");
        if (c.font)
            WriteFont(json, *c.font);
        else
            json.Null();
        json.Key("tab").Number(stop == chain.end() ? -1 : stop - chain.begin());
        json.Key("maxLength").Number(c.maxLength).Key("rightAligned").Bool(c.rightAligned);
        json.Key("accessibleName").String(c.accessibleName.empty() ? c.text : c.accessibleName);
        json.EndObject();
    }
    json.EndArray().EndObject();
    return json.Text();
}

} // namespace bitconv::web

using namespace bitconv;
using bitconv::web::Form;
using bitconv::web::JsonText;
using bitconv::web::Result;
using bitconv::web::Returned;

// No export of the page's module: the site is made from the layout as it is
// built (layout_json.cpp), the texts the page's script shows with it.
extern "C" const char* bitconv_layout() { return Returned(web::LayoutJson()); }

BITCONV_EXPORT const char* bitconv_state()
{
    JsonText json;
    web::WriteState(json);
    return Returned(json.Text());
}

// The user's actions, each returning what it did.
BITCONV_EXPORT const char* bitconv_toggle(int bit) { return Result(Form().ToggleBit(bit)); }

BITCONV_EXPORT const char* bitconv_press(const char* button)
{
    for (TControl* control : Form().Controls())
        if (auto* pressed = dynamic_cast<TButton*>(control); pressed && control->Name() == button)
            return Result(Form().Press(*pressed));
    return Result({ActionResult::Outcome::Nothing, Form().Value(), Form().Value()});
}

// Typing changes only a field's text, which a conversion reads.
BITCONV_EXPORT void bitconv_type(const char* field, const char* text)
{
    TForm1& form = Form();
    (std::string_view(field) == form.Edit1.Name() ? form.Edit1 : form.Edit2).SetText(text);
}

BITCONV_EXPORT const char* bitconv_undo() { return Result(Form().Undo()); }
BITCONV_EXPORT const char* bitconv_redo() { return Result(Form().Redo()); }

BITCONV_EXPORT const char* bitconv_apply(int operation)
{
    return Result(Form().ApplyOperation(kByteOperations.at(static_cast<std::size_t>(operation))));
}

BITCONV_EXPORT const char* bitconv_paste(const char* text, const char* page)
{
    return Result(Form().PasteNumber(text, web::PageNamed(page)));
}

BITCONV_EXPORT const char* bitconv_recent(int value) { return Result(Form().ChooseRecent(value)); }

// The byte menu's items, for the character table and the bits' names the
// page keeps, and why the page cannot keep its window on top.
BITCONV_EXPORT const char* bitconv_menu(const char* page, const char* names, int clipboardHasText,
                                        const char* onTopUnavailable)
{
    ByteMenuState state = ByteMenuStateOf(Form());
    state.codePage = web::PageNamed(page);
    state.names = web::NamesOf(names);
    state.clipboardHasText = clipboardHasText != 0;
    state.onTopUnavailable = onTopUnavailable;
    JsonText json;
    web::WriteItems(json, ByteMenuItems(state));
    return Returned(json.Text());
}

// The bits' names as typed: as kept ("7=EN 6..4=MODE"), or why not.
BITCONV_EXPORT const char* bitconv_read_names(const char* text)
{
    const BitNamesReading reading = ReadBitNames(text);
    JsonText json;
    json.BeginObject().Key("names");
    if (reading.names)
        json.String(reading.names->Text());
    else
        json.Null();
    json.Key("error").String(reading.error).EndObject();
    return Returned(json.Text());
}

// What each bit is, bit 0 first, with the names kept: "EN, waga 128 (0x80)".
BITCONV_EXPORT const char* bitconv_bit_texts(const char* names)
{
    const BitNames read = web::NamesOf(names);
    JsonText json;
    json.BeginArray();
    for (int bit = 0; bit < 8; ++bit) json.String(BitText(bit, read));
    json.EndArray();
    return Returned(json.Text());
}

BITCONV_EXPORT const char* bitconv_pasted_line(const char* text) { return Returned(PastedLine(text)); }

BITCONV_EXPORT const char* bitconv_too_long(int limit) { return Returned(TooLongText(limit)); }

BITCONV_EXPORT const char* bitconv_field_started_by(int typed)
{
    return Returned(std::string(FieldStartedBy(static_cast<char32_t>(typed))));
}

// Left, Right, Home, End: 0 to 3.
BITCONV_EXPORT int bitconv_bit_reached(int bit, int key) { return BitReached(bit, static_cast<BitKey>(key)); }
