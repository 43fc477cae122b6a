// Long random sequences of user actions on the form, compared after every
// step with an independent model of what the handlers must produce.
#include "form1.h"
#include "recording_application.h"
#include "soak_model.h"

#include <gtest/gtest.h>

using namespace bitconv;
using namespace bitconv::testing;

TEST(SoakModel, ReadsTextsByTheRules)
{
    // The model's own reader against a few boundaries, so that a fault in it
    // cannot hide a fault in the program.
    EXPECT_EQ(SoakModel::Read("-2147483648"), INT32_MIN);
    // One above the largest 32-bit integer, so it is refused rather than wrapped.
    EXPECT_EQ(SoakModel::Read("2147483648"), std::nullopt);
    EXPECT_EQ(SoakModel::Read("$000000001"), 1);
    // The eight digits fill 32 bits and read as -1, which the minus turns into 1.
    EXPECT_EQ(SoakModel::Read("-$FFFFFFFF"), 1);
    // Nine digits, like the accepted $000000001: the value decides, not the length.
    EXPECT_EQ(SoakModel::Read("$100000000"), std::nullopt);
    EXPECT_EQ(SoakModel::Read(" 0x1f"), 31);
    EXPECT_EQ(SoakModel::Read("00x1"), std::nullopt);
    // A space may lead, as in " 0x1f", but may not trail.
    EXPECT_EQ(SoakModel::Read("7 "), std::nullopt);
    EXPECT_EQ(SoakModel::Read("000"), 0);
    EXPECT_EQ(SoakModel::ReadPasted(" 0x3C\r\n"), 60);
    EXPECT_EQ(SoakModel::ReadPasted("0b101"), 5);
    EXPECT_EQ(SoakModel::ReadPasted("$00ff"), 255);
    // A paste must fit the byte, whereas Read takes the full 32-bit range.
    EXPECT_EQ(SoakModel::ReadPasted("256"), std::nullopt);
    // One line end after the number is accepted, but not a space behind it.
    EXPECT_EQ(SoakModel::ReadPasted("12\n "), std::nullopt);
    EXPECT_EQ(SoakModel::ReadPasted("0b"), std::nullopt);
    EXPECT_EQ(SoakModel::ReadPasted("+5"), 5);
    EXPECT_EQ(SoakModel::ReadPasted("-0"), 0);
    EXPECT_EQ(SoakModel::ReadPasted("-1"), std::nullopt);
    EXPECT_EQ(SoakModel::ReadPasted("x1F"), 31);
    EXPECT_EQ(SoakModel::ReadPasted("0b1011_0001"), 177);
    // The closing h makes this hexadecimal B1, although it starts like a binary prefix.
    EXPECT_EQ(SoakModel::ReadPasted("0B1h"), 177);
    EXPECT_EQ(SoakModel::ReadPasted("\\xB1"), 177);
    EXPECT_EQ(SoakModel::ReadPasted("8'hB1"), 177);
    EXPECT_EQ(SoakModel::ReadPasted("8'h1FF"), std::nullopt);
    // 0x1F would fit a byte, but not the four bits the literal declares.
    EXPECT_EQ(SoakModel::ReadPasted("4'h1F"), std::nullopt);
    // A lone g is no hexadecimal digit and is read as a character, code 103; a lone a could be
    // either and is refused.
    EXPECT_EQ(SoakModel::ReadPasted("g"), 103);
    EXPECT_EQ(SoakModel::ReadPasted("'5'"), 53);
    EXPECT_EQ(SoakModel::ReadPasted("a"), std::nullopt);
    EXPECT_EQ(SoakModel::ReadPasted("ą"), std::nullopt);
    EXPECT_EQ(SoakModel::ReadPasted("1 2"), std::nullopt);
    // NOT, shift left and right, rotate left and right, swap nibbles, reverse.
    const int expected[] = {0x4E, 0x62, 0x58, 0x63, 0xD8, 0x1B, 0x8D};
    // 0xB1 is 1011 0001. Shifting left drops the top bit and gives 0x62; rotating brings it back
    // in at bit 0 and gives 0x63.
    for (int which = 0; which < 7; ++which) EXPECT_EQ(SoakModel::Operate(which, 0xB1), expected[which]) << which;
}

TEST(FormSoak, RandomActionsMatchTheModel)
{
    constexpr int kSteps = 200000;
    // The seed is recorded and also printed on a mismatch, since it is needed to repeat the same
    // sequence.
    const std::uint32_t seed = SoakSeed();
    RecordProperty("seed", std::to_string(seed));
    SoakActions actions(seed, /*anyBytes=*/true);
    SoakModel model;
    RecordingApplication app;
    TForm1 form(app);

    for (int step = 1; step <= kSteps; ++step) {
        const SoakAction action = actions.Next();
        // Model and form must both receive each action: both carry state from step to step, so one
        // missed action would spoil the later comparisons.
        model.Apply(action);
        switch (action.kind) {
        case SoakAction::Tick: form.ToggleBit(action.bit); break;
        case SoakAction::TypeDecimal: form.Edit1.SetText(action.Text()); break;
        case SoakAction::TypeHex: form.Edit2.SetText(action.Text()); break;
        case SoakAction::Clear: form.Press(form.Button1); break;
        case SoakAction::ConvertDecimal: form.Press(form.Button4); break;
        case SoakAction::ConvertHex: form.Press(form.Button5); break;
        case SoakAction::Undo: form.Undo(); break;
        case SoakAction::Redo: form.Redo(); break;
        case SoakAction::Operation:
            // For an operation, bit holds an index into the list of operations, not a bit number.
            form.ApplyOperation(kByteOperations.at(static_cast<std::size_t>(action.bit)));
            break;
        case SoakAction::Paste: form.PasteNumber(action.Text(), CodePage::Ascii); break;
        }
        const int bits = form.Value();
        // Stops at the first mismatch, because later steps would start from states that already
        // differ.
        ASSERT_TRUE(bits == model.bits && form.Edit1.Text() == model.decimal && form.Edit2.Text() == model.hex &&
                    int(app.messages.size()) == model.messages)
            << "seed " << seed << ", step " << step << ": bits " << bits << "/" << model.bits << ", Edit1 '"
            << form.Edit1.Text() << "'/'" << model.decimal << "', Edit2 '" << form.Edit2.Text() << "'/'" << model.hex
            << "', messages " << app.messages.size() << "/" << model.messages << ", after the text '" << action.Text()
            << "'";
    }
    // No action in the switch presses Button2, the one that asks to terminate.
    EXPECT_EQ(app.terminateRequests, 0);
    std::printf("soak: %d steps, seed %u, %d number format messages\n", kSteps, seed, model.messages);
}
