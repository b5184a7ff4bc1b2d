// Surveyor coordinates: the "Surveyor Settings" dialog, the origin placed at a
// known point, CHGCOORD, and the "Survey Dimension Setup" dialog with its verb.

#include <gtest/gtest.h>

#include <string>

#include "cad/render/dimension_defaults.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/style/survey_dim_setup_dlg.h"
#include "cad/style/survey_settings.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"
#include "scripted_prompts.h"

namespace {

using SurveyDlg = CSurveySettingsDlg;
// Changes survey settings through the dialogs, the known-point function and the CHGCOORD and
// SURVEYDIMSETUP verbs, then reads the result from the drawing defaults or the dimension default
// record. Dialogs take their input from a queue of scripted answers that has to be filled before
// they open, message boxes included. Points come from typed verb answers or from a prompt object
// installed for the test. The settings dialog also reports through the global
// gSetOriginAtKnownPoint, which the fixture clears before and after each test.
constexpr double kMetre = 100000000.0;  // drawing units of a metre at 1:1

class SurveySettingsTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        gSetOriginAtKnownPoint = false;
    }
    void TearDown() override {
        gSetOriginAtKnownPoint = false;
        // The prompts may still point at this fixture's user member, which is destroyed with the
        // fixture, so the pointer is taken out first.
        Prompts().SetUserPrompts(nullptr);
        MacroTest::TearDown();
    }
    std::uint8_t* Defaults() { return Engine().GetDrawingState().GetDrawingDefaults(); }
    template <typename T>
    T Field(std::int32_t offset) {
        return cadGet<T>(Defaults(), offset);
    }
    // A surveyor drawing in metres at 1:1.
    void Metres(std::int16_t southern) {
        // Zero in the Cartesian field means surveyor coordinates. Units and factor go together:
        // unit 1 is the metre, and the factor gives its length in drawing units.
        cadPut(Defaults(), SurveyDefaultsLayout::kCartesian, std::int16_t(0));
        cadPut(Defaults(), SurveyDefaultsLayout::kUnits, std::int16_t(1));
        cadPut(Defaults(), SurveyDefaultsLayout::kUnitFactor, kMetre);
        cadPut(Defaults(), SurveyDefaultsLayout::kScale, 1.0);
        cadPut(Defaults(), SurveyDefaultsLayout::kSouthern, southern);
    }
    // Runs the dialog over the drawing defaults with a script.
    void RunDialog(const std::string& script, int result = IDOK) {
        // The engine must be current and the answer queued before DoModal, which plays the script
        // and then closes with the given result.
        cadSetCurrentEngine(&Engine());
        uiQueueAnswer(result, script);
        SurveyDlg dialog(nullptr, Defaults());
        dialog.DoModal();
    }
    ScriptedPrompts user;
};

TEST_F(SurveySettingsTest, KnownPointMovesTheOriginSoThePickedPointGetsTheTypedCoordinates) {
    // The picked point lies 5 m and 3 m from the drawing origin, and the first distance counts
    // along the surveyor's Y. The origin becomes 1000 - 5 = 995 and 2000 - 3 = 1997, while in the
    // southern case both are added, 1005 and 2003.
    struct Case {
        std::int16_t southern;
        double originY, originX;
    } cases[] = {{0, 995, 1997}, {1, 1005, 2003}};
    for (const Case& c : cases) {
        Metres(c.southern);
        cadPut(Defaults(), SurveyDefaultsLayout::kOriginY, 1000.0);
        cadPut(Defaults(), SurveyDefaultsLayout::kOriginX, 2000.0);
        cadPut(Defaults(), SurveyDefaultsLayout::kOrder, std::int16_t(0));
        // The prompt takes drawing units, so the metres are multiplied out before they become
        // text.
        user.text = std::to_string(5 * kMetre) + " " + std::to_string(3 * kMetre);
        Prompts().SetUserPrompts(&user);
        EXPECT_EQ(cadSetOriginAtKnownPoint(Engine(), Defaults()), 0);
        EXPECT_DOUBLE_EQ(Field<double>(SurveyDefaultsLayout::kOriginY), c.originY) << c.southern;
        EXPECT_DOUBLE_EQ(Field<double>(SurveyDefaultsLayout::kOriginX), c.originX) << c.southern;
        // Converting the same point back must give the coordinates that were in the origin fields
        // before the call.
        double x = 5 * kMetre, y = 3 * kMetre;
        Engine().DrawingToWorld(x, y);
        EXPECT_DOUBLE_EQ(x, 1000);
        EXPECT_DOUBLE_EQ(y, 2000);
    }
}

TEST_F(SurveySettingsTest, KnownPointPromptNamesTheCoordinatesInTheirOrderAndCancelChangesNothing) {
    Metres(0);
    cadPut(Defaults(), SurveyDefaultsLayout::kOriginY, 1000.0);
    cadPut(Defaults(), SurveyDefaultsLayout::kOriginX, 2000.0);
    // Order 1 puts X before Y, so the prompt has to read 2000 and then 1000.
    cadPut(Defaults(), SurveyDefaultsLayout::kOrder, std::int16_t(1));
    // An answer that abandons the point.
    class Cancelling : public ScriptedPrompts {
    public:
        // Notes the prompt before refusing, because the test checks both the wording and the
        // failure. The negative result is what abandons the point.
        int AskString(const char* prompt, std::string&, int) override { return asked.push_back(prompt), -1; }
    } cancelling;
    Prompts().SetUserPrompts(&cancelling);
    EXPECT_NE(cadSetOriginAtKnownPoint(Engine(), Defaults()), 0);
    ASSERT_FALSE(cancelling.asked.empty());
    EXPECT_EQ(cancelling.asked[0], "Click on point with coordinates 2000.000000 1000.000000");
    EXPECT_EQ(Field<double>(SurveyDefaultsLayout::kOriginY), 1000.0);
    EXPECT_EQ(Field<double>(SurveyDefaultsLayout::kOriginX), 2000.0);
}

TEST_F(SurveySettingsTest, DialogWritesTheTypedOriginInTheShownOrder) {
    cadPut(Defaults(), SurveyDefaultsLayout::kOrder, std::int16_t(1));
    // Under order 1 the first number goes to X. Checking 102 raises the global flag, while the
    // typed origin is stored as it stands.
    RunDialog("type 101 2000 1000; check 102");
    EXPECT_EQ(Field<double>(SurveyDefaultsLayout::kOriginX), 2000.0);
    EXPECT_EQ(Field<double>(SurveyDefaultsLayout::kOriginY), 1000.0);
    EXPECT_TRUE(gSetOriginAtKnownPoint);
    // Switching the order first: the text typed before is taken in the old
    // order, the next text in the new one.
    RunDialog("type 101 7,8; check 104; type 101 30 40; uncheck 102");
    EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kOrder), 0);
    EXPECT_EQ(Field<double>(SurveyDefaultsLayout::kOriginY), 30.0);
    EXPECT_EQ(Field<double>(SurveyDefaultsLayout::kOriginX), 40.0);
    EXPECT_FALSE(gSetOriginAtKnownPoint);
    // A single number: the missing one reads as 0.
    RunDialog("type 101 12.5");
    EXPECT_EQ(Field<double>(SurveyDefaultsLayout::kOriginY), 12.5);
    EXPECT_EQ(Field<double>(SurveyDefaultsLayout::kOriginX), 0.0);
}

TEST_F(SurveySettingsTest, DialogShowsTheOriginWithSevenDecimalsOrderFirst) {
    cadSetCurrentEngine(&Engine());
    cadPut(Defaults(), SurveyDefaultsLayout::kOriginY, 1000.0);
    cadPut(Defaults(), SurveyDefaultsLayout::kOriginX, 2000.5);
    struct Case {
        std::int16_t order;
        const char* text;
    } cases[] = {{0, "1000.0000000 2000.5000000"}, {1, "2000.5000000 1000.0000000"}};
    for (const Case& c : cases) {
        cadPut(Defaults(), SurveyDefaultsLayout::kOrder, c.order);
        // The shown text typed back unchanged, with a check of what the edit held.
        class Peek : public SurveyDlg {
        public:
            using SurveyDlg::SurveyDlg;
            std::string text;
            BOOL OnInitDialog() override {
                // The base class fills the edit, so the text can be read only after its
                // OnInitDialog has run.
                SurveyDlg::OnInitDialog();
                GetDlgItemText(kOrigin, text);
                return TRUE;
            }
        } dialog(nullptr, Defaults());
        // The dialog is cancelled, since only the text shown at opening matters; it must be queued
        // before DoModal.
        uiQueueAnswer(IDCANCEL, "");
        dialog.DoModal();
        EXPECT_EQ(dialog.text, c.text);
    }
}

TEST_F(SurveySettingsTest, HemisphereSetsOrderAndAngleSenseAtOnceEvenWhenCancelled) {
    struct Case {
        const char* script;
        std::int16_t southern, order, base, ccw;
    } cases[] = {{"check 106", 1, 0, 270, 0}, {"check 105", 0, 1, 90, 1}};
    for (const Case& c : cases) {
        // Each field starts with the opposite value, so a dialog that wrote nothing would fail.
        cadPut(Defaults(), SurveyDefaultsLayout::kSouthern, std::int16_t(1 - c.southern));
        cadPut(Defaults(), SurveyDefaultsLayout::kOrder, std::int16_t(1 - c.order));
        RunDialog(c.script);
        EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kSouthern), c.southern) << c.script;
        EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kOrder), c.order) << c.script;
        EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kAngleBase), c.base) << c.script;
        EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kCounterClockwise), c.ccw) << c.script;
    }
    cadPut(Defaults(), SurveyDefaultsLayout::kSouthern, std::int16_t(0));
    // 0 is neither of the two bases the dialog sets, so the 270 below can only come from this
    // cancelled run.
    cadPut(Defaults(), SurveyDefaultsLayout::kAngleBase, std::int16_t(0));
    RunDialog("check 106", IDCANCEL);
    EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kSouthern), 0);  // the dialog's own copy is dropped
    EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kAngleBase), 270);  // the angle fields are not
}

TEST_F(SurveySettingsTest, ChangeCoordinatesTypedSwitchesAndSetsTheOrigin) {
    Metres(0);
    // Starts as Cartesian, so that the 0 checked below proves the switch.
    cadPut(Defaults(), SurveyDefaultsLayout::kCartesian, std::int16_t(1));
    // Surveyor, not the screen centre but a point at (5 m, 3 m) that is to be (1000, 2000).
    const std::string answers =
        "S N " + std::to_string(5 * kMetre) + " " + std::to_string(3 * kMetre) + " 1000 2000";
    // S chooses surveyor and N declines the screen centre; then come the picked point and the
    // coordinates it is to have. Y becomes 1000 - 5 = 995 and X 2000 - 3 = 1997.
    EXPECT_EQ(Commands().InvokeVerb("CHGCOORD", answers.c_str(), false), 0);
    EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kCartesian), 0);
    EXPECT_DOUBLE_EQ(Field<double>(SurveyDefaultsLayout::kOriginY), 995);
    EXPECT_DOUBLE_EQ(Field<double>(SurveyDefaultsLayout::kOriginX), 1997);
    EXPECT_TRUE(Engine().IsDataDirty());
    // Back to Cartesian: the origin stays.
    Engine().SetDataDirty(false);
    EXPECT_EQ(Commands().InvokeVerb("CHGCOORD", "C", false), 0);
    EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kCartesian), 1);
    EXPECT_DOUBLE_EQ(Field<double>(SurveyDefaultsLayout::kOriginY), 995);
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(SurveySettingsTest, ChangeCoordinatesBlankAnswerSwitchesToTheOtherSystem) {
    // The screen centre (drawing origin) is given the coordinates typed.
    uiQueueAnswer(IDOK);  // the reminder that the drawing is now in metres
    // The quoted blank is an answer of its own. From Cartesian it leads to surveyor, where Y takes
    // the screen centre and 10 20 are its coordinates.
    EXPECT_EQ(Commands().InvokeVerb("CHGCOORD", "\" \" Y 10 20", false), 0);
    EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kCartesian), 0);
    // On the way back to Cartesian the blank is enough: no point or coordinates follow.
    EXPECT_EQ(Commands().InvokeVerb("CHGCOORD", "\" \"", false), 0);
    EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kCartesian), 1);
}

TEST_F(SurveySettingsTest, ChangeCoordinatesOnAMillimetreDrawingTurnsItToMetres) {
    // The change of units depends on the drawing starting in unit 0, so this is checked first.
    ASSERT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kUnits), 0);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Commands().InvokeVerb("CHGCOORD", "S Y 100 200", false), 0);
    const auto boxes = Shown("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Remember: from now on all units in meters");
    EXPECT_EQ(uiModalRecords().back().caption, "Information");
    EXPECT_EQ(Field<std::int16_t>(SurveyDefaultsLayout::kUnits), 1);
    EXPECT_EQ(Field<double>(SurveyDefaultsLayout::kUnitFactor), kMetre);
    // The screen centre is the drawing origin here, at distance 0, so the typed coordinates become
    // the origin unchanged.
    EXPECT_DOUBLE_EQ(Field<double>(SurveyDefaultsLayout::kOriginY), 100);
    EXPECT_DOUBLE_EQ(Field<double>(SurveyDefaultsLayout::kOriginX), 200);
}

// The setup verb works on the dimension default record, not on the drawing defaults. Dim() fetches
// that record anew for each check, and the fields read from it are 16-bit.
class SurveyDimSetupTest : public MacroTest {
public:
    std::uint8_t* Dim() { return cadDimensionDefaultRecord(Engine()); }
    std::int16_t Field(std::int32_t offset) { return cadGet<std::int16_t>(Dim(), offset); }
};

TEST_F(SurveyDimSetupTest, OkWritesEverySurveyFieldAndMarksTheDrawing) {
    // 101 turns upright on, 105 chooses layout 3 and 107 the counter-clockwise bearing; 106 is the
    // rounding and 2646 the decimals. 2647 is one bit of the flags, so it is tested with a mask
    // and the other bits stay out of the check.
    uiQueueAnswer(IDOK, "check 101; check 105; check 107; type 106 10; type 2646 3; check 2647");
    EXPECT_EQ(Commands().InvokeVerb("SURVEYDIMSETUP", "", false), 0);
    using L = DimDefaultLayout;
    EXPECT_EQ(Field(L::kSurveyUpright), 1);
    EXPECT_EQ(Field(L::kSurveyFormat), 3);
    EXPECT_EQ(Field(L::kBearingCcw), 1);
    EXPECT_EQ(Field(L::kBearingRounding), 10);
    EXPECT_EQ(Field(L::kDecimals), 3);
    EXPECT_EQ(Field(L::kFlags) & 4, 4);
    EXPECT_TRUE(Engine().IsDataDirty());
    // Opened again: the record's values are shown, and OK keeps them.
    uiQueueAnswer(IDOK, "check 100; check 103; uncheck 2647");
    Commands().InvokeVerb("SURVEYDIMSETUP", "", false);
    EXPECT_EQ(Field(L::kSurveyUpright), 0);
    EXPECT_EQ(Field(L::kSurveyFormat), 1);
    EXPECT_EQ(Field(L::kBearingRounding), 10);
    EXPECT_EQ(Field(L::kDecimals), 3);
    EXPECT_EQ(Field(L::kFlags) & 4, 0);
}

TEST_F(SurveyDimSetupTest, EditsRefuseValuesOutsideZeroToSixteen) {
    using L = DimDefaultLayout;
    // One value just above the range, one just below, and one that is no number; all three get the
    // same message.
    for (const char* bad : {"17", "-1", "x"}) {
        uiClearAnswers();
        // The refused OK keeps the dialog open; Cancel then leaves the record.
        uiQueueAnswer(0, std::string("type 2646 ") + bad + "; press 1");
        uiQueueAnswer(IDOK);  // the range message
        uiQueueAnswer(IDCANCEL, "");
        // Cleared so that the check below shows whether the refused and then cancelled dialog
        // marked the drawing.
        Engine().SetDataDirty(false);
        Commands().InvokeVerb("SURVEYDIMSETUP", "", false);
        // The record still holds the 1 it started with, so the refused value never reached it.
        EXPECT_EQ(Field(L::kDecimals), 1) << bad;
        EXPECT_FALSE(Engine().IsDataDirty()) << bad;
        const auto boxes = Shown("MessageBox");
        ASSERT_EQ(boxes.size(), 1u) << bad;
        EXPECT_EQ(boxes[0], "Please enter an integer between 0 and 16.");
    }
    // Both limits belong to the range: no message is queued for 16 or 0, and OK stores the 16.
    uiQueueAnswer(IDOK, "type 2646 16; type 106 0");
    Commands().InvokeVerb("SURVEYDIMSETUP", "", false);
    EXPECT_EQ(Field(L::kDecimals), 16);
}

}  // namespace
