#include "form1.h"

#include "number_text.h"

#include <type_traits>
#include <utility>

namespace bitconv {

// A control made from the layout row of its own name; a member with no row,
// or of another kind than its row, does not compile.
#define FROM_LAYOUT(member) member(LayoutRow<decltype(member)::kKind>(#member))

// Every row of the layout is a member.
static_assert(layout::kForm1Controls.size() ==
              std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<TForm1&>().Controls())>>);

TForm1::TForm1(TApplicationServices& application)
    : FROM_LAYOUT(GroupBox1), FROM_LAYOUT(c7), FROM_LAYOUT(GroupBox2), FROM_LAYOUT(c6), FROM_LAYOUT(GroupBox3),
      FROM_LAYOUT(c5), FROM_LAYOUT(GroupBox4), FROM_LAYOUT(c4), FROM_LAYOUT(GroupBox5), FROM_LAYOUT(c3),
      FROM_LAYOUT(GroupBox6), FROM_LAYOUT(c2), FROM_LAYOUT(GroupBox7), FROM_LAYOUT(c1), FROM_LAYOUT(GroupBox8),
      FROM_LAYOUT(c0), FROM_LAYOUT(Label1), FROM_LAYOUT(Label2), FROM_LAYOUT(Button1), FROM_LAYOUT(Button2),
      FROM_LAYOUT(Button3), FROM_LAYOUT(Edit1), FROM_LAYOUT(Label3), FROM_LAYOUT(Button4), FROM_LAYOUT(Edit2),
      FROM_LAYOUT(Label4), FROM_LAYOUT(Button5),
      application_(application), controls_{&GroupBox1, &c7,      &GroupBox2, &c6,    &GroupBox3, &c5,
                                           &GroupBox4, &c4,      &GroupBox5, &c3,    &GroupBox6, &c2,
                                           &GroupBox7, &c1,      &GroupBox8, &c0,    &Label1,    &Label2,
                                           &Button1,   &Button2, &Button3,   &Edit1, &Label3,    &Button4,
                                           &Edit2,     &Label4,  &Button5},
      bits_{&c0, &c1, &c2, &c3, &c4, &c5, &c6, &c7}
#undef FROM_LAYOUT
{
    using Handler = void (TForm1::*)(TObject*);
    constexpr std::array<Handler, 8> bitHandlers = {&TForm1::c0Click, &TForm1::c1Click, &TForm1::c2Click,
                                                    &TForm1::c3Click, &TForm1::c4Click, &TForm1::c5Click,
                                                    &TForm1::c6Click, &TForm1::c7Click};
    for (int bit = 0; bit < 8; ++bit)
        Bit(bit).OnClick = [this, handler = bitHandlers[static_cast<std::size_t>(bit)]](TObject* s) {
            (this->*handler)(s);
        };
    Button1.OnClick = [this](TObject* s) { Button1Click(s); };
    Button2.OnClick = [this](TObject* s) { Button2Click(s); };
    Button3.OnClick = [this](TObject* s) { Button3Click(s); };
    Button4.OnClick = [this](TObject* s) { Button4Click(s); };
    Button5.OnClick = [this](TObject* s) { Button5Click(s); };
}

int TForm1::Value() const
{
    int value = 0;
    for (int bit = 7; bit >= 0; --bit)
        if (Bit(bit).Checked()) value += 1 << bit;
    return value;
}

void TForm1::Button3Click(TObject*)
{
    Edit1.SetText("");
    const int sum = Value();
    const std::string digits = IntegerToDecimal(sum);
    // Pads to three digits: 7 gives "007", 42 gives "042", and 200 stays as it is.
    if (sum < 10) Edit1.SetText("00" + digits);
    if (sum > 9 && sum < 100) Edit1.SetText("0" + digits);
    if (sum >= 100) Edit1.SetText(digits);
    Edit2.SetText(IntegerToHex(sum, 2));
}

void TForm1::c0Click(TObject* Sender) { Button3Click(Sender); }
void TForm1::c1Click(TObject* Sender) { Button3Click(Sender); }
void TForm1::c2Click(TObject* Sender) { Button3Click(Sender); }
void TForm1::c3Click(TObject* Sender) { Button3Click(Sender); }
void TForm1::c4Click(TObject* Sender) { Button3Click(Sender); }
void TForm1::c5Click(TObject* Sender) { Button3Click(Sender); }
void TForm1::c6Click(TObject* Sender) { Button3Click(Sender); }
void TForm1::c7Click(TObject* Sender) { Button3Click(Sender); }

void TForm1::Button1Click(TObject*)
{
    // Each box that really changes runs the recompute; with none ticked
    // nothing runs and any typed text stays.
    for (int bit = 0; bit <= 7; ++bit) Bit(bit).SetChecked(false);
}

void TForm1::Button2Click(TObject*) { application_.Terminate(); }

void TForm1::Button4Click(TObject*)
{
    try {
        const std::int32_t value = TextToInteger(Edit1.Text());
        // The eight low bits as digits, bit 7 first. Every change of a box
        // recomputes both texts at once, so the bits are read from Label3,
        // which the recompute leaves alone: each box set once, bit 7 first.
        Label3.SetCaption(BinaryDigits(value, 7));
        for (int bit = 7; bit >= 0; --bit)
            Bit(bit).SetChecked(Label3.Caption()[static_cast<std::size_t>(7 - bit)] == '1');
    } catch (...) {
        ShowNumberFormatMessage();
    }
}

void TForm1::SetBits(int value)
{
    for (int bit = 7; bit >= 0; --bit) Bit(bit).SetChecked((value >> bit) & 1);
}

void TForm1::ApplyOperation(ByteOperation operation) { SetBits(Apply(operation, Value())); }

void TForm1::PasteNumber(std::string_view text)
{
    if (const auto value = ReadPastedNumber(text))
        SetBits(*value);
    else
        ShowNumberFormatMessage();
}

void TForm1::ShowNumberFormatMessage()
{
    ++messagesShown_;
    application_.ShowMessage(kNumberFormatMessage);
}

void TForm1::Button5Click(TObject* Sender)
{
    try {
        // The "$" makes the field's text read as hexadecimal digits only.
        const std::int32_t value = TextToInteger("$" + Edit2.Text());
        Edit1.SetText(IntegerToDecimal(value));
        Button4Click(Sender);
    } catch (...) {
        ShowNumberFormatMessage();
    }
}

} // namespace bitconv
