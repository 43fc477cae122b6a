// The main window's state and event handlers, without a window toolkit.
//
// The eight check boxes are the bits of one 8-bit value; Edit1 shows it in
// decimal and Edit2 in hexadecimal. A click on a box or a button arrives as
// that control's OnClick, and the handlers below keep the three forms in
// step; typing only changes a field's text, which a conversion reads.
#pragma once

#include "application_services.h"
#include "byte_operations.h"
#include "controls.h"

#include <array>

namespace bitconv {

class TForm1 {
public:
    static constexpr const char* kNumberFormatMessage = "Błąd formatu liczby!";

    explicit TForm1(TApplicationServices& application);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The controls, in the order the window class declares them.
    TGroupBox GroupBox1;
    TCheckBox c7;
    TGroupBox GroupBox2;
    TCheckBox c6;
    TGroupBox GroupBox3;
    TCheckBox c5;
    TGroupBox GroupBox4;
    TCheckBox c4;
    TGroupBox GroupBox5;
    TCheckBox c3;
    TGroupBox GroupBox6;
    TCheckBox c2;
    TGroupBox GroupBox7;
    TCheckBox c1;
    TGroupBox GroupBox8;
    TCheckBox c0;
    TLabel Label1;
    TLabel Label2;
    TButton Button1;
    TButton Button2;
    TButton Button3;
    TEdit Edit1;
    TLabel Label3;
    TButton Button4;
    TEdit Edit2;
    TLabel Label4;
    TButton Button5;

    // Every control above, in declaration order.
    const std::array<TControl*, 27>& Controls() const { return controls_; }

    // The check box of bit n (0 to 7), weight 2 to the power n.
    TCheckBox& Bit(int n) { return *bits_.at(static_cast<std::size_t>(n)); }
    const TCheckBox& Bit(int n) const { return *bits_.at(static_cast<std::size_t>(n)); }

    // The value the boxes stand for, 0 to 255: the sum of the ticked boxes' weights.
    int Value() const;

    // How many number format messages the conversions have asked for.
    int MessagesShown() const { return messagesShown_; }

    // Recompute: writes both texts from the boxes as they stand.
    void Button3Click(TObject* Sender);

    // Each bit's box runs the recompute; the box of bit n is bound to the nth.
    void c0Click(TObject* Sender);
    void c1Click(TObject* Sender);
    void c2Click(TObject* Sender);
    void c3Click(TObject* Sender);
    void c4Click(TObject* Sender);
    void c5Click(TObject* Sender);
    void c6Click(TObject* Sender);
    void c7Click(TObject* Sender);

    // "Wyczyść": clears the bits, bit 0 first.
    void Button1Click(TObject* Sender);
    // "Zakończ": asks the application to terminate.
    void Button2Click(TObject* Sender);
    // "Przelicz z dziesiętnych": sets the bits from Edit1.
    void Button4Click(TObject* Sender);
    // "Przelicz z hex'ów": sets Edit1 and then the bits from Edit2.
    void Button5Click(TObject* Sender);

    // The byte menu. Each sets the boxes as the decimal conversion does: each
    // box that changes is set once, bit 7 first, and the recompute writes
    // both texts. A pasted text that is not a number of 0 to 255 shows the
    // number format message and changes nothing.
    void ApplyOperation(ByteOperation operation);
    void PasteNumber(std::string_view text);

private:
    void SetBits(int value);

    TApplicationServices& application_;
    std::array<TControl*, 27> controls_;
    std::array<TCheckBox*, 8> bits_; // index = bit number
    int messagesShown_ = 0;

    void ShowNumberFormatMessage();
};

} // namespace bitconv
