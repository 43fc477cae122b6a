// The main window's state and event handlers, without a window toolkit.
//
// The eight check boxes are the bits of one 8-bit value; Edit1 shows it in
// decimal and Edit2 in hexadecimal. Each user action enters through one call
// below (ToggleBit, Press, …), which raises the control's OnClick, lets the
// handlers keep the three forms in step, and returns what the action did.
// Typing only changes a field's text, which a conversion reads.
#pragma once

#include "application_services.h"
#include "byte_operations.h"
#include "controls.h"
#include "value_history.h"

#include <array>
#include <string_view>

namespace bitconv {

// What a user's action did: what the window shows and a screen reader hears.
struct ActionResult {
    enum class Outcome {
        Set,     // the bits were set, perhaps to the value they had
        Refused, // a text was not a number: the message was shown, nothing changed
        Nothing, // the bits were left alone: no step to undo, or "Zakończ"
    };
    Outcome outcome;
    int before, after; // the value the boxes stood for

    bool Changed() const { return before != after; }
};

class TForm1 {
public:
    static constexpr const char* kNumberFormatMessage = "Błąd formatu liczby!";

    explicit TForm1(TApplicationServices& application);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

private:
    TControlList controls_; // filled by the members below as they are made

public:
    // The controls, each made from the layout row of its own name (a name
    // with no row, or a row of another kind, does not compile).
#define BITCONV_CONTROL(Class, name)                                                                                   \
    Class name { controls_, LayoutRow<Class::kKind>(#name) }
    BITCONV_CONTROL(TGroupBox, GroupBox1);
    BITCONV_CONTROL(TCheckBox, c7);
    BITCONV_CONTROL(TGroupBox, GroupBox2);
    BITCONV_CONTROL(TCheckBox, c6);
    BITCONV_CONTROL(TGroupBox, GroupBox3);
    BITCONV_CONTROL(TCheckBox, c5);
    BITCONV_CONTROL(TGroupBox, GroupBox4);
    BITCONV_CONTROL(TCheckBox, c4);
    BITCONV_CONTROL(TGroupBox, GroupBox5);
    BITCONV_CONTROL(TCheckBox, c3);
    BITCONV_CONTROL(TGroupBox, GroupBox6);
    BITCONV_CONTROL(TCheckBox, c2);
    BITCONV_CONTROL(TGroupBox, GroupBox7);
    BITCONV_CONTROL(TCheckBox, c1);
    BITCONV_CONTROL(TGroupBox, GroupBox8);
    BITCONV_CONTROL(TCheckBox, c0);
    BITCONV_CONTROL(TLabel, Label1);
    BITCONV_CONTROL(TLabel, Label2);
    BITCONV_CONTROL(TButton, Button1);
    BITCONV_CONTROL(TButton, Button2);
    BITCONV_CONTROL(TButton, Button3);
    BITCONV_CONTROL(TEdit, Edit1);
    BITCONV_CONTROL(TLabel, Label3);
    BITCONV_CONTROL(TButton, Button4);
    BITCONV_CONTROL(TEdit, Edit2);
    BITCONV_CONTROL(TLabel, Label4);
    BITCONV_CONTROL(TButton, Button5);
#undef BITCONV_CONTROL

    // Every control above, in the order declared.
    const TControlList& Controls() const { return controls_; }

    // The check box of bit n (0 to 7), weight 2 to the power n.
    TCheckBox& Bit(int n) { return *bits_.at(static_cast<std::size_t>(n)); }
    const TCheckBox& Bit(int n) const { return *bits_.at(static_cast<std::size_t>(n)); }

    // The value the boxes stand for, 0 to 255: the sum of the ticked boxes' weights.
    int Value() const;

    // The user's actions. Each runs to its end, nested handlers and any
    // message box included, and returns what it did.

    // A click, or Space, on the box of bit n: it toggles and raises its OnClick.
    ActionResult ToggleBit(int n);
    // A click, Space or Enter on a button: raises its OnClick.
    ActionResult Press(TButton& button);
    // The byte menu. Each sets the boxes as the decimal conversion does: each
    // box that changes is set once, bit 7 first, and the recompute writes
    // both texts. A pasted text that names no byte (neither a number of 0
    // to 255 nor a character of `page`; ReadPasted says which it takes)
    // shows the number format message and changes nothing.
    ActionResult ApplyOperation(ByteOperation operation);
    ActionResult PasteNumber(std::string_view text, CodePage page);
    // Back to a value the byte held before, set like a paste.
    ActionResult ChooseRecent(int value);

    // Each action that changes the value is a step to undo. Undo and redo set
    // the boxes as the decimal conversion does, and are steps of no other.
    ActionResult Undo();
    ActionResult Redo();
    const ValueHistory& History() const { return history_; }

    // The handlers.

    // Recompute: writes both texts from the boxes as they stand.
    void Button3Click(TObject* Sender);

    // Each bit's box runs the recompute; the box of bit n is bound to the
    // nth of kBitClicks.
    void c0Click(TObject* Sender) { Button3Click(Sender); }
    void c1Click(TObject* Sender) { Button3Click(Sender); }
    void c2Click(TObject* Sender) { Button3Click(Sender); }
    void c3Click(TObject* Sender) { Button3Click(Sender); }
    void c4Click(TObject* Sender) { Button3Click(Sender); }
    void c5Click(TObject* Sender) { Button3Click(Sender); }
    void c6Click(TObject* Sender) { Button3Click(Sender); }
    void c7Click(TObject* Sender) { Button3Click(Sender); }
    using Handler = void (TForm1::*)(TObject* Sender);
    static constexpr std::array<Handler, 8> kBitClicks = {&TForm1::c0Click, &TForm1::c1Click, &TForm1::c2Click,
                                                          &TForm1::c3Click, &TForm1::c4Click, &TForm1::c5Click,
                                                          &TForm1::c6Click, &TForm1::c7Click};

    // "Wyczyść": clears the bits, bit 0 first.
    void Button1Click(TObject* Sender);
    // "Zakończ": asks the application to terminate.
    void Button2Click(TObject* Sender);
    // "Przelicz z dziesiętnych": sets the bits from Edit1.
    void Button4Click(TObject* Sender);
    // "Przelicz z hex'ów": sets Edit1 and then the bits from Edit2.
    void Button5Click(TObject* Sender);

private:
    // Runs one user action and says what it did; a change is a step to
    // undo unless the action is itself an undo or a redo.
    template <typename Action>
    ActionResult Act(Action&& action, bool step = true);
    ActionResult Restore(std::optional<int> value);
    // Makes `event` run `handler` on this form.
    void Bind(TNotifyEvent& event, Handler handler);

    // Sets each box from its digit, bit 7 first ("1" ticks it, "0" clears
    // it), reading each from `digits` as it stands then.
    void SetBoxesFrom(const std::string& digits);
    void ShowNumberFormatMessage();

    TApplicationServices& application_;
    std::array<TCheckBox*, 8> bits_;                             // index = bit number
    ActionResult::Outcome outcome_ = ActionResult::Outcome::Set; // of the action running
    ValueHistory history_;
};

} // namespace bitconv
