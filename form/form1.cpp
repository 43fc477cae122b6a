/*
 * Connects the controls' events to the form's handlers and runs the user's actions on the bits.
 * The check boxes hold the number, and Value reads it back from them. Actions pass through Act,
 * which compares the value before and after and records at most one history step, however many
 * boxes changed in between. Handlers report anything other than success through outcome_, which
 * Act reads once the action returns.
 */
#include "form1.h"

#include "number_text.h"

namespace bitconv {

TForm1::TForm1(TApplicationServices& application)
    : application_(application), bits_{&c0, &c1, &c2, &c3, &c4, &c5, &c6, &c7}
{
    for (int bit = 0; bit < 8; ++bit) Bind(Bit(bit).OnClick, kBitClicks.at(static_cast<std::size_t>(bit)));
    Bind(Button1.OnClick, &TForm1::Button1Click);
    Bind(Button2.OnClick, &TForm1::Button2Click);
    Bind(Button3.OnClick, &TForm1::Button3Click);
    Bind(Button4.OnClick, &TForm1::Button4Click);
    Bind(Button5.OnClick, &TForm1::Button5Click);
}

void TForm1::Bind(TNotifyEvent& event, Handler handler)
{
    // The stored function keeps a plain pointer to this form, so the form must outlive any use of
    // the event.
    event = [this, handler](TObject* sender) { (this->*handler)(sender); };
}

int TForm1::Value() const
{
    // The sum stays within 0 to 255: bits 7 and 0 ticked give 128 + 1 = 129.
    int value = 0;
    for (int bit = 7; bit >= 0; --bit)
        if (Bit(bit).Checked()) value += 1 << bit;
    return value;
}

template <typename Action>
ActionResult TForm1::Act(Action&& action, bool step)
{
    const int before = Value();
    // Preset to success, since handlers write outcome_ only when they refuse or do nothing;
    // without this the previous action's outcome would linger.
    outcome_ = ActionResult::Outcome::Set;
    action();
    const ActionResult result{outcome_, before, Value()};
    if (step && result.Changed()) history_.Record(result.before, result.after);
    return result;
}

ActionResult TForm1::ToggleBit(int n)
{
    return Act([&] { Bit(n).Toggle(); });
}

ActionResult TForm1::Press(TButton& button)
{
    return Act([&] { button.Click(); });
}

ActionResult TForm1::ApplyOperation(ByteOperation operation)
{
    // The result is worked out in full before the first box changes, so the operation never sees a
    // half-set value.
    return Act([&] { SetBoxesFrom(BinaryDigits(Apply(operation, Value()), 7)); });
}

ActionResult TForm1::PasteNumber(std::string_view text, CodePage page)
{
    return Act([&] {
        if (const auto value = ReadPasted(text, page))
            SetBoxesFrom(BinaryDigits(*value, 7));
        else
            ShowNumberFormatMessage();
    });
}

ActionResult TForm1::ChooseRecent(int value)
{
    return Act([&] { SetBoxesFrom(BinaryDigits(value, 7)); });
}

ActionResult TForm1::Undo() { return Restore(history_.Undo()); }

ActionResult TForm1::Redo() { return Restore(history_.Redo()); }

ActionResult TForm1::Restore(std::optional<int> value)
{
    // With nothing to restore, Act is skipped and the boxes stay untouched.
    if (!value) return {ActionResult::Outcome::Nothing, Value(), Value()};
    // Recording is off here, or the restored value would enter the history as a new step.
    return Act([&] { SetBoxesFrom(BinaryDigits(*value, 7)); }, /*step=*/false);
}

void TForm1::Button3Click(TObject*)
{
    // Emptying the field first makes the write below a real change even when the digits are the
    // same, so OnChange runs again. Exactly one of the three conditions then holds, padding to
    // three digits: 7 gives "007", 42 gives "042".
    Edit1.SetText("");
    const int sum = Value();
    const std::string digits = IntegerToDecimal(sum);
    if (sum < 10) Edit1.SetText("00" + digits);
    if (sum > 9 && sum < 100) Edit1.SetText("0" + digits);
    if (sum >= 100) Edit1.SetText(digits);
    Edit2.SetText(IntegerToHex(sum, 2));
}

void TForm1::Button1Click(TObject*)
{
    // Each box that really changes runs the recompute; with none ticked
    // nothing runs and any typed text stays.
    for (int bit = 0; bit <= 7; ++bit) Bit(bit).SetChecked(false);
}

void TForm1::Button2Click(TObject*)
{
    outcome_ = ActionResult::Outcome::Nothing;
    application_.Terminate();
}

void TForm1::Button4Click(TObject*)
{
    std::int32_t value = 0;
    try {
        // Read before any box is touched, so a refused text leaves the bits as they were. Larger
        // numbers are accepted and cut to eight bits: 300 is 0x12C, which sets the boxes to 0x2C,
        // or 44.
        value = TextToInteger(Edit1.Text());
    } catch (const EConvertError&) {
        ShowNumberFormatMessage();
        return;
    }
    // The eight low bits as digits, bit 7 first, kept in Label3 while the
    // boxes are set from them; the recompute that each change runs leaves
    // Label3 alone.
    Label3.SetCaption(BinaryDigits(value, 7));
    // The caption is passed by reference, so a handler that changed Label3 during the loop would
    // alter the digits still to be read.
    SetBoxesFrom(Label3.Caption());
}

void TForm1::SetBoxesFrom(const std::string& digits)
{
    // Needs at least eight digits, as at() throws on fewer; the first belongs to bit 7. Boxes
    // already in the right state raise no event.
    for (int bit = 7; bit >= 0; --bit) Bit(bit).SetChecked(digits.at(static_cast<std::size_t>(7 - bit)) == '1');
}

void TForm1::ShowNumberFormatMessage()
{
    outcome_ = ActionResult::Outcome::Refused;
    application_.ShowMessage(kNumberFormatMessage);
}

void TForm1::Button5Click(TObject* Sender)
{
    std::int32_t value = 0;
    try {
        // The "$" makes the field's text read as hexadecimal digits only.
        value = TextToInteger("$" + Edit2.Text());
    } catch (const EConvertError&) {
        ShowNumberFormatMessage();
        return;
    }
    // Button4Click reads Edit1, so the decimal text must be there first. "FFFFFFFF" passes through
    // as "-1" and ticks all eight boxes.
    Edit1.SetText(IntegerToDecimal(value));
    Button4Click(Sender);
}

} // namespace bitconv
