/*
 * Drives the form through its controls and actions and checks the bits, both text fields, the
 * messages and the result each action reports. Perform turns short action strings into calls on
 * the form, so the scenario and history tests can be tables of steps run in order on a fresh form.
 * ChangeTrace hooks the controls' change handlers instead and pins the order of the changes inside
 * one action. One rule runs through the expectations: the fields are rewritten when a box changes,
 * so an action that changes no box can leave typed text standing.
 */
#include "field_texts.h"
#include "form1.h"
#include "recording_application.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace bitconv;
using bitconv::testing::FieldTexts;
using bitconv::testing::FieldTextsOf;
using bitconv::testing::RecordingApplication;

namespace {

// One user action, written as "tick N", "dec TEXT", "hex TEXT" (type into
// Edit1 or Edit2; the text may be empty), "press N" (Button N), "menu NOT",
// "paste TEXT", "recent VALUE", "undo" or "redo". Typing returns nothing;
// every other action says what it did.
std::optional<ActionResult> Perform(TForm1& form, const std::string& action)
{
    // Splits at the first space alone, so the rest reaches the field untouched: "dec  7" types "
    // 7", and "dec " types an empty text.
    const auto space = action.find(' ');
    const std::string verb = action.substr(0, space);
    const std::string arg = space == std::string::npos ? "" : action.substr(space + 1);
    if (verb == "tick") return form.ToggleBit(std::stoi(arg));
    if (action == "menu NOT") return form.ApplyOperation(ByteOperation::Invert);
    if (verb == "paste") return form.PasteNumber(arg, CodePage::Ascii);
    if (verb == "recent") return form.ChooseRecent(std::stoi(arg));
    if (verb == "undo") return form.Undo();
    if (verb == "redo") return form.Redo();
    if (verb == "dec") form.Edit1.SetText(arg);
    if (verb == "hex") form.Edit2.SetText(arg);
    // Typing has no result to report. Callers take the empty value as "nothing to compare" and
    // skip their checks.
    if (verb == "dec" || verb == "hex") return std::nullopt;
    if (verb == "press") {
        // The unused slot 0 lets the number in "press N" serve as the index. at throws for a
        // number past 5, and 0 falls through to the failure below.
        const std::array<TButton*, 6> buttons = {nullptr,       &form.Button1, &form.Button2,
                                                 &form.Button3, &form.Button4, &form.Button5};
        TButton* button = buttons.at(static_cast<std::size_t>(std::stoi(arg)));
        if (button) return form.Press(*button);
    }
    // A misspelt action has to fail here; the empty result alone would look like typing and pass
    // unnoticed.
    ADD_FAILURE() << "unknown action " << action;
    return std::nullopt;
}

// One action with the state expected after it. bits is the value of the boxes, which typing leaves
// alone until a conversion.
struct Step {
    std::string action;
    int bits;
    std::string edit1, edit2;
    int messages = 0; // number format messages shown by this step
};

// The steps run in order on one form, so each expected state also depends on the steps before it.
struct Scenario {
    std::string name;
    std::vector<Step> steps;
};

// app must stay declared before form: members are built in that order, and the form is constructed
// with app. Google Test makes a new fixture for each test, so no state carries over.
class FormTest : public ::testing::Test {
protected:
    RecordingApplication app;
    TForm1 form{app};
};

} // namespace

TEST_F(FormTest, StartsClear)
{
    EXPECT_EQ(form.Value(), 0);
    EXPECT_EQ(form.Edit1.Text(), "000");
    EXPECT_EQ(form.Edit2.Text(), "00");
    // Label3 is hidden and starts with this text; a decimal conversion replaces it with eight
    // binary digits, as the traces below show.
    EXPECT_EQ(form.Label3.Caption(), "0x00");
    EXPECT_FALSE(form.Label3.Layout().visible);
    EXPECT_FALSE(form.Button3.Layout().visible);
}

TEST_F(FormTest, ControlsInDeclarationOrder)
{
    // Pins the order of Controls(), hidden controls included, by joining the names; a moved, added
    // or missing control changes the string.
    std::string names;
    for (const TControl* control : form.Controls()) names.append(control->Name()).append(" ");
    EXPECT_EQ(names, "GroupBox1 c7 GroupBox2 c6 GroupBox3 c5 GroupBox4 c4 GroupBox5 c3 GroupBox6 c2 "
                     "GroupBox7 c1 GroupBox8 c0 Label1 Label2 Button1 Button2 Button3 Edit1 Label3 "
                     "Button4 Edit2 Label4 Button5 ");
}

TEST(FormScenarios, UserActionSequences)
{
    // A decimal conversion keeps the low eight bits: 999 - 3 * 256 = 231, 300 - 256 = 44, and -1
    // gives 255. The fields are then rewritten only if a box changes. From 0, converting 256
    // changes none and "256" stays; from 1, it clears bit 0 and the field becomes "000". A
    // hexadecimal conversion first writes the plain decimal into Edit1, so with "a" typed over a
    // value of 10 it leaves "10", not "010".
    const Scenario scenarios[] = {
        {"ticking bits",
         {{"tick 0", 1, "001", "01"},
          {"tick 7", 129, "129", "81"},
          {"tick 5", 161, "161", "A1"},
          {"tick 7", 33, "033", "21"},
          {"tick 5", 1, "001", "01"},
          {"tick 0", 0, "000", "00"}}},
        {"all bits",
         {{"tick 0", 1, "001", "01"},
          {"tick 1", 3, "003", "03"},
          {"tick 2", 7, "007", "07"},
          {"tick 3", 15, "015", "0F"},
          {"tick 4", 31, "031", "1F"},
          {"tick 5", 63, "063", "3F"},
          {"tick 6", 127, "127", "7F"},
          {"tick 7", 255, "255", "FF"},
          {"press 1", 0, "000", "00"}}},
        {"decimal entry",
         {{"dec 255", 0, "255", "00"},
          {"press 4", 255, "255", "FF"},
          {"dec 5", 255, "5", "FF"},
          {"press 4", 5, "005", "05"},
          {"dec -1", 5, "-1", "05"},
          {"press 4", 255, "255", "FF"},
          {"dec 999", 255, "999", "FF"},
          {"press 4", 231, "231", "E7"},
          {"dec 300", 231, "300", "E7"},
          {"press 4", 44, "044", "2C"},
          {"dec $FF", 44, "$FF", "2C"},
          {"press 4", 255, "255", "FF"},
          {"dec x1F", 255, "x1F", "FF"},
          {"press 4", 31, "031", "1F"},
          {"dec 0x5", 31, "0x5", "1F"},
          {"press 4", 5, "005", "05"},
          {"dec  7", 5, " 7", "05"},
          {"press 4", 7, "007", "07"}}},
        {"decimal 256 changes no box and keeps the typed text",
         {{"dec 256", 0, "256", "00"}, {"press 4", 0, "256", "00"}}},
        {"decimal 256 clears bit 0",
         {{"tick 0", 1, "001", "01"}, {"dec 256", 1, "256", "01"}, {"press 4", 0, "000", "00"}}},
        {"decimal equal to the bits keeps the typed text",
         {{"dec 5", 0, "5", "00"}, {"press 4", 5, "005", "05"}, {"dec 5", 5, "5", "05"}, {"press 4", 5, "5", "05"}}},
        {"malformed decimal changes nothing",
         {{"tick 1", 2, "002", "02"},
          {"dec ", 2, "", "02"},
          {"press 4", 2, "", "02", 1},
          {"dec abc", 2, "abc", "02"},
          {"press 4", 2, "abc", "02", 1},
          {"dec 7 ", 2, "7 ", "02"},
          {"press 4", 2, "7 ", "02", 1}}},
        {"hexadecimal entry",
         {{"hex ff", 0, "000", "ff"},
          {"press 5", 255, "255", "FF"},
          {"hex A", 255, "255", "A"},
          {"press 5", 10, "010", "0A"},
          {"hex 0", 10, "010", "0"},
          {"press 5", 0, "000", "00"}}},
        {"hexadecimal equal to the bits writes the plain decimal",
         {{"hex A", 0, "000", "A"},
          {"press 5", 10, "010", "0A"},
          {"hex a", 10, "010", "a"},
          {"press 5", 10, "10", "a"}}},
        {"hexadecimal 00 at the start", {{"press 5", 0, "0", "00"}}},
        {"hexadecimal ff over all bits",
         {{"dec 255", 0, "255", "00"},
          {"press 4", 255, "255", "FF"},
          {"hex ff", 255, "255", "ff"},
          {"press 5", 255, "255", "ff"}}},
        {"malformed hexadecimal leaves Edit1 alone",
         {{"dec 12", 0, "12", "00"},
          {"hex ", 0, "12", ""},
          {"press 5", 0, "12", "", 1},
          {"hex G", 0, "12", "G"},
          {"press 5", 0, "12", "G", 1},
          {"hex -1", 0, "12", "-1"},
          {"press 5", 0, "12", "-1", 1},
          {"hex  1", 0, "12", " 1"},
          {"press 5", 0, "12", " 1", 1},
          {"hex x1", 0, "12", "x1"},
          {"press 5", 0, "12", "x1", 1}}},
        {"hexadecimal replaces typed decimal junk",
         {{"dec abc", 0, "abc", "00"}, {"hex 1f", 0, "abc", "1f"}, {"press 5", 31, "031", "1F"}}},
        {"clear with nothing ticked keeps typed text",
         {{"dec 12", 0, "12", "00"}, {"press 1", 0, "12", "00"}, {"hex 7", 0, "12", "7"}, {"press 1", 0, "12", "7"}}},
        {"clear recomputes from the boxes",
         {{"tick 4", 16, "016", "10"}, {"dec 12", 16, "12", "10"}, {"press 1", 0, "000", "00"}}},
        {"hidden recompute button", {{"dec xyz", 0, "xyz", "00"}, {"press 3", 0, "000", "00"}}},
    };

    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // A fresh form for each scenario: the tables expect to start from 0, "000" and "00".
        RecordingApplication app;
        TForm1 form{app};
        for (const Step& step : scenario.steps) {
            SCOPED_TRACE(step.action);
            // The application keeps its messages for the whole scenario, so a step is judged by
            // how many it adds.
            const std::size_t messagesBefore = app.messages.size();
            const int valueBefore = form.Value();
            const std::optional<ActionResult> result = Perform(form, step.action);
            if (result) { // what the action says it did is what it did
                // A refusal and a message go together: a step is refused exactly when it shows
                // one.
                EXPECT_EQ(result->outcome == ActionResult::Outcome::Refused, step.messages == 1);
                EXPECT_EQ(result->before, valueBefore);
                EXPECT_EQ(result->after, step.bits);
            }
            EXPECT_EQ(form.Value(), step.bits);
            EXPECT_EQ(form.Edit1.Text(), step.edit1);
            EXPECT_EQ(form.Edit2.Text(), step.edit2);
            // Typing steps are checked here as well: they must show no message and leave the bits
            // alone.
            ASSERT_EQ(app.messages.size() - messagesBefore, static_cast<std::size_t>(step.messages));
            for (std::size_t i = messagesBefore; i < app.messages.size(); ++i)
                EXPECT_EQ(app.messages[i], "Błąd formatu liczby!");
        }
        // None of the scenarios presses Button2, so a request to terminate would come from the
        // wrong action.
        EXPECT_EQ(app.terminateRequests, 0);
    }
}

// What each action says it did, in sequences where an earlier action could
// mislead a later one: a refusal is the refused action's alone.
TEST(FormActions, EachSaysWhatItDid)
{
    using O = ActionResult::Outcome;
    // outcomes and changed have no entry for typing, so they can be shorter than actions. The two
    // are separate facts: converting "0" on a clear form is Set, yet changes nothing, while
    // pressing Button2 is Nothing.
    const struct {
        const char* name;
        std::vector<std::string> actions; // as Perform takes them
        std::vector<O> outcomes;          // one per action that is not typing
        std::vector<bool> changed;
    } rows[] = {
        {"a refused conversion, then a tick", {"dec x", "press 4", "tick 0"}, {O::Refused, O::Set}, {false, true}},
        {"a refused conversion, then a menu operation",
         {"hex g", "press 5", "menu NOT"},
         {O::Refused, O::Set},
         {false, true}},
        {"a refused paste, then Wyczyść",
         {"tick 3", "paste 300", "press 1"},
         {O::Set, O::Refused, O::Set},
         {true, false, true}},
        {"two refusals, then a tick",
         {"dec x", "press 4", "press 4", "tick 7"},
         {O::Refused, O::Refused, O::Set},
         {false, false, true}},
        {"a conversion that changes no box", {"dec 0", "press 4"}, {O::Set}, {false}},
        {"Wyczyść with nothing ticked", {"press 1"}, {O::Set}, {false}},
        {"Zakończ", {"tick 1", "press 2"}, {O::Set, O::Nothing}, {true, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingApplication app;
        TForm1 form{app};
        std::vector<O> outcomes;
        std::vector<bool> changed;
        for (const std::string& action : row.actions) {
            const std::optional<ActionResult> result = Perform(form, action);
            // Skipping typed steps keeps the collected results in line with the expected lists.
            if (!result) continue;
            outcomes.push_back(result->outcome);
            changed.push_back(result->Changed());
        }
        EXPECT_EQ(outcomes, row.outcomes);
        EXPECT_EQ(changed, row.changed);
    }
}

// Undo and redo of the value: each row a sequence of actions, with the value
// after each and, for undo and redo, whether there was a step to take.
TEST(FormHistory, UndoAndRedoOfTheValue)
{
    // This local Step hides the one above: history rows are about the value, and leave the fields
    // to a check further down.
    struct Step {
        std::string action;
        int value;
        bool nothing = false; // an undo or redo with no step to take
    };
    // A step is recorded only when the value changes. In the second row, converting 8 over 8 and
    // the second clearing add none, so two undos lead from 0 to 8 and back to 0. Typed text adds
    // none either, so in the last row one undo takes back the tick. In the fourth row the tick
    // after the undo drops the undone step, and redo stays at 16.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } rows[] = {
        {"ticks undone and redone",
         {{"tick 0", 1},
          {"tick 7", 129},
          {"undo", 1},
          {"undo", 0},
          {"undo", 0, true},
          {"redo", 1},
          {"redo", 129},
          {"redo", 129, true}}},
        {"an action that changed nothing leaves no step",
         {{"tick 3", 8}, {"dec 8", 8}, {"press 4", 8}, {"press 1", 0}, {"press 1", 0}, {"undo", 8}, {"undo", 0}}},
        {"a refused action leaves no step", {{"tick 0", 1}, {"dec x", 1}, {"press 4", 1}, {"undo", 0}}},
        {"a new action after an undo ends the redo",
         {{"tick 1", 2}, {"undo", 0}, {"tick 4", 16}, {"redo", 16, true}, {"undo", 0}, {"redo", 16}}},
        {"every kind of action is a step",
         {{"dec 200", 0},
          {"press 4", 200},
          {"hex 7F", 200},
          {"press 5", 127},
          {"menu NOT", 128},
          {"paste 0x3C", 60},
          {"press 1", 0},
          {"recent 200", 200},
          {"undo", 0},
          {"undo", 60},
          {"undo", 128},
          {"undo", 127},
          {"undo", 200},
          {"undo", 0},
          {"undo", 0, true}}},
        {"undo after a value typed and not converted", {{"tick 2", 4}, {"dec 99", 4}, {"undo", 0}, {"redo", 4}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingApplication app;
        TForm1 form{app};
        for (const Step& step : row.steps) {
            SCOPED_TRACE(step.action);
            const std::optional<ActionResult> result = Perform(form, step.action);
            EXPECT_EQ(form.Value(), step.value);
            if (step.action == "undo" || step.action == "redo") {
                // Perform returns a result for both of these actions, so result can be read
                // without a check.
                EXPECT_EQ(result->outcome == ActionResult::Outcome::Nothing, step.nothing);
                // Set as the decimal conversion sets them: both fields in full.
                if (result->Changed()) {
                    // Taken only after a real change: an undo with no step left rewrites no field,
                    // so typed text could still stand there.
                    EXPECT_EQ(form.Edit1.Text(), FieldTextsOf(step.value).decimal);
                    EXPECT_EQ(form.Edit2.Text(), FieldTextsOf(step.value).hex);
                }
            }
        }
    }
}

// At least 100 steps are kept; the oldest go first.
TEST(FormHistory, KeepsTheLastHundredSteps)
{
    RecordingApplication app;
    TForm1 form{app};
    // Each toggle changes the value, so this records 105 steps. Bit 0 is toggled 14 times and the
    // other bits 13 times each, which leaves 254.
    for (int i = 0; i < 105; ++i) form.ToggleBit(i % 8);
    const int last = form.Value();
    // Bounded: a history that never runs out must fail, not hang.
    int undone = 0;
    while (undone < 1000 && form.Undo().outcome != ActionResult::Outcome::Nothing) ++undone;
    // The five oldest steps are gone, so undoing stops at 31, the value after the first five
    // toggles, and not at 0.
    EXPECT_EQ(undone, 100);
    int redone = 0;
    while (redone < 1000 && form.Redo().outcome != ActionResult::Outcome::Nothing) ++redone;
    EXPECT_EQ(redone, 100);
    // Going all the way back and forward must end on the value it started from.
    EXPECT_EQ(form.Value(), last);
}

// The recent values: held before, newest first, each once, never the one
// shown, eight at most.
TEST(FormHistory, RecentValues)
{
    RecordingApplication app;
    TForm1 form{app};
    // The form shows 0 and has held nothing else, and the shown value is left out, so the list is
    // empty.
    EXPECT_TRUE(form.History().Recent(form.Value()).empty());
    form.ToggleBit(0); // 1
    EXPECT_EQ(form.History().Recent(form.Value()), (std::vector<int>{0}));
    form.ToggleBit(1); // 3
    form.ToggleBit(0); // 2
    form.ToggleBit(1); // 0
    // The path was 0, 1, 3, 2, 0. The 0 held at the start is on show again, so it is left out, and
    // the rest come newest first.
    EXPECT_EQ(form.History().Recent(form.Value()), (std::vector<int>{2, 3, 1}));
    form.ChooseRecent(3);
    // Choosing 3 takes it out of the list, and the 0 just left goes to the front.
    EXPECT_EQ(form.History().Recent(form.Value()), (std::vector<int>{0, 2, 1}));
    form.Undo(); // 0 again
    // An undo counts as leaving a value too: 3 comes back at the front and 0, shown again, goes
    // out.
    EXPECT_EQ(form.History().Recent(form.Value()), (std::vector<int>{3, 2, 1}));
    for (int bit = 2; bit < 8; ++bit) form.ToggleBit(bit); // 4, 12, 28, 60, 124, 252
    // 252 is on show. Nine values were held before it, and the limit of eight drops the oldest, 1.
    EXPECT_EQ(form.History().Recent(form.Value()), (std::vector<int>{124, 60, 28, 12, 4, 0, 3, 2}));
}

// An undo or a redo makes the value it reaches the newest held; the one it
// leaves is the next newest.
TEST(FormHistory, RecentValuesAfterUndoAndRedo)
{
    struct Step {
        std::string action;
        std::vector<int> recent; // offered afterwards, newest first
    };
    // After two ticks the value is 3. The first undo reaches 1 and leaves 3, giving {3, 0}; the
    // second reaches 0 and leaves 1, giving {1, 3}. The redo then reaches 1 and leaves 0, so 0
    // moves ahead of 3.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } rows[] = {
        {"undos", {{"tick 0", {0}}, {"tick 1", {1, 0}}, {"undo", {3, 0}}, {"undo", {1, 3}}}},
        {"redos, then an undo",
         {{"tick 0", {0}},
          {"tick 1", {1, 0}},
          {"undo", {3, 0}},
          {"undo", {1, 3}},
          {"redo", {0, 3}},
          {"redo", {1, 0}},
          {"undo", {3, 0}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingApplication app;
        TForm1 form{app};
        for (const Step& step : row.steps) {
            SCOPED_TRACE(step.action);
            // The result is not needed here; the list alone shows how the value moved.
            Perform(form, step.action);
            EXPECT_EQ(form.History().Recent(form.Value()), step.recent);
        }
    }
}

// Records every change of every control, in order: a box as "c1+" or "c1-",
// a text as "Edit1=008" (a blank as "Edit1=''").
class ChangeTrace {
public:
    // Takes over OnChange of each control, so changes made before this point are not in the trace.
    // The handlers hold a pointer to this object, which must therefore outlive the last change
    // made to the form.
    explicit ChangeTrace(TForm1& form)
    {
        for (TControl* control : form.Controls()) {
            control->OnChange = [this, control] {
                const std::string name(control->Name());
                // A box is told by its new state. Any other control is tried as an edit, then as a
                // label; "?" marks one that is neither, so that it still shows up in the trace.
                if (const auto* box = dynamic_cast<const TCheckBox*>(control)) {
                    changes << name << (box->Checked() ? "+ " : "- ");
                } else {
                    const auto* edit = dynamic_cast<const TEdit*>(control);
                    const auto* label = dynamic_cast<const TLabel*>(control);
                    const std::string text = edit ? edit->Text() : label ? label->Caption() : "?";
                    changes << name << "=" << (text.empty() ? "''" : text) << " ";
                }
            };
        }
    }
    // Returns what has been recorded so far without clearing it, so a later call repeats the
    // earlier entries.
    std::string str() const { return changes.str(); }

private:
    std::ostringstream changes;
};

TEST_F(FormTest, ClearRecomputesOncePerClearedBoxBitZeroFirst)
{
    // Bits 3 and 1 make 10. The trace starts after these toggles and holds only what the click
    // does.
    form.c3.Toggle();
    form.c1.Toggle();
    ChangeTrace trace(form);
    form.Button1.Click();
    // Each cleared box runs a full recompute, so the fields pass through 8 before they reach 0.
    // Edit1 is emptied before each new text, and that blank is part of the expected order.
    EXPECT_EQ(trace.str(), "c1- Edit1='' Edit1=008 Edit2=08 c3- Edit1='' Edit1=000 Edit2=00 ");
}

TEST_F(FormTest, DecimalConversionNestsARecomputeInsideEachChange)
{
    form.c0.Toggle();
    form.Edit1.SetText("130"); // 10000010: c7 set, c1 set, c0 cleared
    ChangeTrace trace(form);
    form.Button4.Click();
    // The digits are in Label3 before the first box changes. They have to be: the recompute for c7
    // already overwrites Edit1 with 129, so the typed 130 could not be read again. From 1, the
    // value goes to 129, 131 and 130 as the boxes follow from bit 7 down; bits already right are
    // not touched.
    EXPECT_EQ(trace.str(), "Label3=10000010 "
                           "c7+ Edit1='' Edit1=129 Edit2=81 "
                           "c1+ Edit1='' Edit1=131 Edit2=83 "
                           "c0- Edit1='' Edit1=130 Edit2=82 ");
}

TEST_F(FormTest, HexConversionRunsTheDecimalConversion)
{
    ChangeTrace trace(form);
    form.Edit2.SetText("A");
    form.Button5.Click();
    // The plain "10" goes into Edit1 first, and from Label3 on the order is that of a decimal
    // conversion. The padded "010" comes from the recomputes, which is why it does not appear when
    // no box changes.
    EXPECT_EQ(trace.str(), "Edit2=A Edit1=10 Label3=00001010 "
                           "c3+ Edit1='' Edit1=008 Edit2=08 "
                           "c1+ Edit1='' Edit1=010 Edit2=0A ");
}

// A value a control already has is no change: nothing is shown or raised.
TEST_F(FormTest, SettingTheSameValueNotifiesNothing)
{
    ChangeTrace trace(form);
    int clicks = 0;
    // Replaces the handler of c4, so a click raised by setting the same state would be counted.
    form.c4.OnClick = [&](TObject*) { ++clicks; };
    form.c4.SetChecked(false);
    // These are the texts the form starts with, as StartsClear pins them.
    form.Edit1.SetText("000");
    form.Edit2.SetText("00");
    form.Label3.SetCaption("0x00");
    EXPECT_EQ(trace.str(), "");
    EXPECT_EQ(clicks, 0);
}

TEST_F(FormTest, FailureLeavesEveryControlAsItWas)
{
    form.Edit1.SetText("42");
    // 42 turns Label3 into 00101010. The label is compared below, so a failed conversion that
    // wrote to it would be seen.
    form.Button4.Click(); // Label3 now holds a digit string
    form.Edit1.SetText("4x");
    // Neither field's reader accepts "4x", so both buttons must fail, and each field must keep its
    // own text.
    form.Edit2.SetText("4x");
    const int bits = form.Value();
    const std::string label3 = form.Label3.Caption();

    // Both buttons run on the same form: the failure of the first must not change what the second
    // finds.
    for (TButton* button : {&form.Button4, &form.Button5}) {
        button->Click();
        EXPECT_EQ(form.Value(), bits);
        EXPECT_EQ(form.Edit1.Text(), "4x");
        EXPECT_EQ(form.Edit2.Text(), "4x");
        EXPECT_EQ(form.Label3.Caption(), label3);
    }
    // One message for each press.
    EXPECT_EQ(app.messages.size(), 2u);
}

// Only a text that is not a number is a format error. A fault while the
// boxes are being set is no user's mistake: it goes on to the application's
// failure handling, and no message blames the text.
TEST(FormConversions, AFaultWhileSettingTheBoxesIsNoFormatError)
{
    const struct {
        const char* name;
        std::string field; // "dec" or "hex"
        int button;
    } rows[] = {{"decimal", "dec", 4}, {"hexadecimal", "hex", 5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingApplication app;
        TForm1 form{app};
        // 8 is bit 3 alone, in decimal and in hexadecimal, so either conversion has to set c3 and
        // runs into this handler.
        form.c3.OnClick = [](TObject*) { throw std::logic_error("a fault in a handler"); };
        Perform(form, row.field + " 8");
        // The exception must come out through Press. A conversion that caught every exception as a
        // bad number would fail here and also add a message.
        EXPECT_THROW(Perform(form, "press " + std::to_string(row.button)), std::logic_error);
        EXPECT_TRUE(app.messages.empty());
    }
}

TEST_F(FormTest, EndAsksToTerminateAndChangesNothing)
{
    // Bit 2 gives the form a value of 4, so a button that also cleared or recomputed could be
    // noticed.
    form.c2.Toggle();
    form.Button2.Click();
    EXPECT_EQ(app.terminateRequests, 1);
    EXPECT_EQ(form.Value(), 4);
    EXPECT_EQ(form.Edit1.Text(), "004");
    EXPECT_TRUE(app.messages.empty());
}

// The low eight bits of the minimum are 0, as the boxes are: no box changes,
// so the typed text stays whole.
TEST_F(FormTest, DecimalMinimumChangesNoBoxAndKeepsItsText)
{
    form.Edit1.SetText("-2147483648");
    form.Button4.Click();
    EXPECT_EQ(form.Value(), 0);
    EXPECT_EQ(form.Edit1.Text(), "-2147483648");
    // Label3 is written even though no box changes, which shows that the conversion ran and was
    // not refused.
    EXPECT_EQ(form.Label3.Caption(), "00000000");
    EXPECT_TRUE(app.messages.empty());
}

// Decimal and hexadecimal entry land on the same eight bits for every value,
// and then show the padded decimal and two-digit upper-case hex of them.
TEST(FormProperty, DecimalAndHexEntryAgreeOnEveryValue)
{
    std::vector<std::int32_t> values;
    for (std::int32_t v = -99; v <= 999; ++v) values.push_back(v); // all fit in Edit1
    // The ends of the 32-bit range and the values around 16 bits: INT32_MIN + 1 has low bits of 1,
    // 65535 of 255, and 65536 of 0.
    for (std::int32_t v : {INT32_MIN, INT32_MIN + 1, -65536, 65535, 65536, INT32_MAX}) values.push_back(v);

    for (std::int32_t value : values) {
        SCOPED_TRACE(value);
        // For negative values this takes the two's complement bits: -1 gives 255 and -99 gives
        // 157.
        const int low = value & 0xFF;
        const FieldTexts shown = FieldTextsOf(low);
        char typedHex[8];
        // Typed in lower case without padding, so 10 is entered as "a" and must come back as "0A".
        std::snprintf(typedHex, sizeof typedHex, "%x", low);

        // Start from the complement so that every box changes.
        for (const bool viaHex : {false, true}) {
            RecordingApplication app;
            TForm1 form{app};
            // For a low byte of 5 the form starts at 250. Without this, a value equal to the boxes
            // would change none of them, and the typed text would stay unpadded.
            for (int n = 0; n < 8; ++n)
                if (!(low & (1 << n))) form.Bit(n).Toggle();
            // The hexadecimal field gets the low byte, since it refuses a minus sign; the decimal
            // field gets the whole number and has to reduce it itself.
            if (viaHex) {
                form.Edit2.SetText(typedHex);
                form.Button5.Click();
            } else {
                form.Edit1.SetText(std::to_string(value));
                form.Button4.Click();
            }
            EXPECT_EQ(form.Value(), low);
            EXPECT_EQ(form.Edit1.Text(), shown.decimal);
            EXPECT_EQ(form.Edit2.Text(), shown.hex);
            EXPECT_TRUE(app.messages.empty());
        }
    }
}

// The byte menu sets each box that changes once, bit 7 first, and the
// recompute writes both texts after each.
TEST_F(FormTest, OperationSetsEachChangedBoxOnceBitSevenFirst)
{
    form.c7.Toggle();
    form.c0.Toggle(); // 129, rotated left: 00000011
    ChangeTrace trace(form);
    form.ApplyOperation(ByteOperation::RotateLeft);
    // 1000 0001 rotated left is 0000 0011. Bit 0 is set before and after, so c0 does not appear;
    // the fields pass through 1 on the way to 3.
    EXPECT_EQ(trace.str(), "c7- Edit1='' Edit1=001 Edit2=01 "
                           "c1+ Edit1='' Edit1=003 Edit2=03 ");
    EXPECT_TRUE(app.messages.empty());
}

TEST_F(FormTest, EveryOperationThroughTheForm)
{
    for (const ByteOperation operation : kByteOperations) {
        // Each round goes back to 177 through a conversion, because the operation before it left
        // another value in the boxes.
        form.Edit1.SetText("177");
        form.Button4.Click();
        form.ApplyOperation(operation);
        // The expected value comes from the core's Apply, so this checks how the form uses an
        // operation, not the arithmetic of the operation.
        const int expected = Apply(operation, 177);
        EXPECT_EQ(form.Value(), expected) << OperationName(operation);
        EXPECT_EQ(form.Edit1.Text(), FieldTextsOf(expected).decimal) << OperationName(operation);
        EXPECT_EQ(form.Edit2.Text(), FieldTextsOf(expected).hex) << OperationName(operation);
    }
}

// An operation works on the bits, not on a number typed and not converted.
TEST_F(FormTest, OperationWorksOnTheBitsNotOnTypedText)
{
    form.ToggleBit(0);
    form.Edit1.SetText("5");
    form.ApplyOperation(ByteOperation::Invert);
    // The bits are 1, and inverted they give 254; working on the typed 5 would give 250. The
    // recompute also replaces the typed text.
    EXPECT_EQ(form.Value(), 254);
    EXPECT_EQ(form.Edit1.Text(), "254");
    EXPECT_EQ(form.Edit2.Text(), "FE");
}

TEST_F(FormTest, PastedNumberSetsTheBitsAndARefusedOneChangesNothing)
{
    // The line break at the end, common in copied text, must not get the number refused.
    form.PasteNumber("0x3C\n", CodePage::Ascii);
    EXPECT_EQ(form.Value(), 60);
    EXPECT_EQ(form.Edit1.Text(), "060");
    EXPECT_EQ(form.Edit2.Text(), "3C");

    form.Edit1.SetText("12"); // typed, not converted
    // Started after the typing, so an empty trace means that the refused paste touched no control,
    // not even for a moment.
    ChangeTrace trace(form);
    // A paste refuses 256, while the decimal field converts the same number to its low eight bits.
    const ActionResult refused = form.PasteNumber("256", CodePage::Ascii);
    EXPECT_EQ(refused.outcome, ActionResult::Outcome::Refused);
    EXPECT_EQ(trace.str(), "");
    EXPECT_EQ(form.Value(), 60);
    EXPECT_EQ(form.Edit1.Text(), "12");
    // The list holds this one message, so the accepted paste before it showed none.
    EXPECT_EQ(app.messages, std::vector<std::string>{"Błąd formatu liczby!"});
}
