// The "Drawing defaults" dialog over a copy of the drawing defaults: paper,
// scale types and their units, metric ratios, coordinates and the dialogs it
// opens; its settings come back with the stored drawing.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "cad/edit/rescale.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/style/drawing_settings_dlg.h"
#include "cad/style/survey_settings.h"
#include "drg_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

using D = CDrawingSettingsDlg;

// Notes what the dialog shows when it opens and when OK or Cancel closes it.
class ShownSettingsDlg : public CDrawingSettingsDlg {
public:
    using CDrawingSettingsDlg::CDrawingSettingsDlg;
    // What the controls show at one moment, keyed by control id. The tests read it with at(), so
    // an id that Take does not collect throws and cannot pass as an empty text.
    struct Look {
        std::map<int, std::string> text;
        std::map<int, bool> visible;
        bool setupEnabled = false;
    };
    // The base class fills in the controls, so the look is taken after it.
    BOOL OnInitDialog() override {
        CDrawingSettingsDlg::OnInitDialog();
        opened = Take();
        return TRUE;
    }
    // The look is taken before the base class closes the dialog, while the controls can still be
    // read.
    void OnOK() override {
        closed = Take();
        CDrawingSettingsDlg::OnOK();
    }
    void OnCancel() override {
        closed = Take();
        CDrawingSettingsDlg::OnCancel();
    }
    // These copies outlast the window, so tests can examine them after DoModal has returned.
    Look opened, closed;

private:
    Look Take() {
        // IsWindowVisible is false for a control whose parent is hidden, so without this every
        // control would count as hidden.
        ShowWindow(SW_SHOW);  // a dialog answered from the queue is not shown
        Look look;
        for (int id : {kPaperSize, kScaleType, kScaleList, kScaleRatio, kPaperAmount, kPaperUnits,
                       kRealAmount, kUnitsButton, kDecimals, kAngleFormat}) {
            GetDlgItemText(id, look.text[id]);
            look.visible[id] = GetDlgItem(id)->IsWindowVisible() != 0;
        }
        // The pictures carry no text worth comparing, so only their visibility is noted.
        for (int id : {kPortraitPicture, kLandscapePicture})
            look.visible[id] = GetDlgItem(id)->IsWindowVisible() != 0;
        look.setupEnabled = GetDlgItem(kSurveyorSetup)->IsWindowEnabled() != 0;
        return look;
    }
};

// The dialog edits the bytes in record, a stand-alone copy of the defaults, so most tests need no
// stored drawing. The paper table, the known-point flag and the current engine are shared by the
// process and are put back after each test.
class DrawingSettingsDlgTest : public DrgTest {
protected:
    void SetUp() override {
        DrgTest::SetUp();
        NewRecord();
        // Entry 16 holds the user defined size, which the dialog can overwrite for the whole
        // process, so it is saved here for TearDown.
        std::memcpy(userPaper, cadPaperSizeTable[16], sizeof userPaper);
        gSetOriginAtKnownPoint = false;
        cadSetCurrentEngine(&Engine());
    }
    void TearDown() override {
        // The current engine is cleared before the base class takes down its part of the fixture.
        cadSetCurrentEngine(nullptr);
        std::memcpy(cadPaperSizeTable[16], userPaper, sizeof userPaper);
        gSetOriginAtKnownPoint = false;
        DrgTest::TearDown();
    }
    // The record of a new drawing.
    void NewRecord() {
        // The temporary engine lives until the end of this statement, long enough for the copy to
        // be made.
        std::memcpy(record.data(), tCadEngine().GetDrawingState().GetDrawingDefaults(), record.size());
    }
    // The type must match the width of the stored field. Most flags and codes are 16 bits, hence
    // the default; scales, factors and limits need double.
    template <typename T = std::int16_t>
    T Field(std::int32_t offset) const {
        return cadGet<T>(record.data(), offset);
    }
    // The type of the argument decides how many bytes are written, so a 16-bit field needs
    // std::int16_t(1). A plain 1 would write four bytes and spill into the field behind it.
    template <typename T>
    void Set(std::int32_t offset, T value) {
        cadPut(record.data(), offset, value);
    }
    std::string Symbol(std::int32_t offset) const {
        return std::string(cadTextField(record.data(), offset),
                           cadTextFieldLength(record.data(), offset, 12));
    }
    // Runs the dialog over the record with one script.
    int Run(ShownSettingsDlg& dialog, const std::string& script, int result = IDOK) {
        uiQueueAnswer(result, script);
        return static_cast<int>(dialog.DoModal());
    }

    std::array<std::uint8_t, kDrawingDefaultsLength> record{};
    double userPaper[4] = {};
};

TEST_F(DrawingSettingsDlgTest, ANewDrawingOpensMetricWithItsPaperAndAngleFormat) {
    ShownSettingsDlg dialog(nullptr, record.data());
    // An empty script presses OK at once, so the opening look is that of an untouched new drawing.
    ASSERT_EQ(Run(dialog, ""), IDOK);
    const auto& look = dialog.opened;
    EXPECT_EQ(look.text.at(D::kPaperSize), "B 11x17\"");
    EXPECT_EQ(look.text.at(D::kScaleType), "Metric/Custom");
    EXPECT_EQ(look.text.at(D::kScaleRatio), "1.000");
    EXPECT_EQ(look.text.at(D::kPaperAmount), "1");
    EXPECT_EQ(look.text.at(D::kPaperUnits), "mm");
    EXPECT_EQ(look.text.at(D::kRealAmount), "1");
    EXPECT_EQ(look.text.at(D::kUnitsButton), "mm...");
    EXPECT_EQ(look.text.at(D::kDecimals), "6");
    EXPECT_EQ(look.text.at(D::kAngleFormat), "dd.dddd...");
    // The metric type works with a free ratio, so the list of scales is hidden and the amounts and
    // units are shown in its place.
    EXPECT_FALSE(look.visible.at(D::kScaleList));
    EXPECT_TRUE(look.visible.at(D::kRealAmount));
    EXPECT_TRUE(look.visible.at(D::kUnitsButton));
    EXPECT_TRUE(look.visible.at(D::kLandscapePicture));
    EXPECT_FALSE(look.visible.at(D::kPortraitPicture));
    // The surveyor setup can be reached only with surveyor coordinates, and a new drawing is
    // Cartesian.
    EXPECT_FALSE(look.setupEnabled);
}

TEST_F(DrawingSettingsDlgTest, ArchitecturalAndEngineeringTakeTheNearestListedScaleAndFeet) {
    // The ratios follow from the listed texts: 1/8" for a foot is 12 x 8 = 96, 3/16" is 64, and 1"
    // for 40' is 40 x 12 = 480. A scale of 1 lies below the Engineering list and ends at 1" = 10',
    // which is 120.
    const struct {
        const char* type;
        double scale;
        const char* listed;
        double ratio;
        std::int16_t units;
        const char* symbol;
    } cases[] = {
        {"Architectural", 100, "1/8\"  = 1'", 96, 4, "mm"},
        {"Architectural", 56, "3/16\" = 1'", 64, 4, "mm"},
        {"Engineering", 500, "1\" = 40'", 480, 5, "'"},
        {"Engineering", 1, "1\" = 10'", 120, 5, "'"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh record, so no scale or unit is carried over from the one
        // before.
        NewRecord();
        Set(DrawingDefaultsLayout::kScale, c.scale);
        // A known unit name is put in first, to show that Architectural leaves it alone while
        // Engineering replaces it with the foot mark.
        cadPutTextField(record.data(), DrawingDefaultsLayout::kUnitName, 12, "mm");
        ShownSettingsDlg dialog(nullptr, record.data());
        Run(dialog, std::string("select 120 ") + c.type);
        EXPECT_EQ(dialog.closed.text.at(D::kScaleList), c.listed) << c.type << c.scale;
        EXPECT_TRUE(dialog.closed.visible.at(D::kScaleList));
        EXPECT_FALSE(dialog.closed.visible.at(D::kRealAmount));
        EXPECT_FALSE(dialog.closed.visible.at(D::kUnitsButton));
        EXPECT_EQ(Field<double>(DrawingDefaultsLayout::kScale), c.ratio) << c.type << c.scale;
        EXPECT_EQ(Field(DrawingDefaultsLayout::kUnitsCode), c.units);
        // A foot is 304.8 mm at 100000 to the millimetre. The area factor below is the square of
        // this number.
        EXPECT_EQ(Field<double>(DrawingDefaultsLayout::kUnitsFactor), 30480000.0);
        EXPECT_EQ(Symbol(DrawingDefaultsLayout::kUnitName), c.symbol);
        EXPECT_EQ(Field(DrawingDefaultsLayout::kAreaUnits), 2);
        EXPECT_EQ(Field<double>(DrawingDefaultsLayout::kAreaFactor), 9.290304e14);
        EXPECT_EQ(Symbol(DrawingDefaultsLayout::kAreaUnitName), "sq '");
        // Units code 4 goes with Architectural, stored as scale type 0, and 5 with Engineering,
        // stored as 1.
        EXPECT_EQ(Field(DrawingDefaultsLayout::kScaleType), c.units == 4 ? 0 : 1);
    }
}

TEST_F(DrawingSettingsDlgTest, AScaleChosenFromTheListOrTypedIsKept) {
    ShownSettingsDlg dialog(nullptr, record.data());
    Run(dialog, "select 120 Architectural; select 121 3/32\" = 1'");
    // 3/32" for a foot is 12 x 32 / 3 = 128.
    EXPECT_EQ(Field<double>(DrawingDefaultsLayout::kScale), 128);
    EXPECT_EQ(dialog.closed.text.at(D::kScaleRatio), "128.000");

    // Typed into a listed type, the scale snaps to the list again.
    ShownSettingsDlg typed(nullptr, record.data());
    // The record still holds the Architectural type from the first dialog, so the typed 30 moves
    // to the listed 32.
    Run(typed, "type 102 30");
    EXPECT_EQ(Field<double>(DrawingDefaultsLayout::kScale), 32);

    ShownSettingsDlg metric(nullptr, record.data());
    Run(metric, "select 120 Metric/Custom; type 102 250.5");
    // Metric has no list to snap to, so the typed fraction stays.
    EXPECT_EQ(Field<double>(DrawingDefaultsLayout::kScale), 250.5);
    EXPECT_EQ(Field(DrawingDefaultsLayout::kScaleType), 2);
}

TEST_F(DrawingSettingsDlgTest, MetricRatiosGoBetweenPaperAndRealWorldUnits) {
    Set(DrawingDefaultsLayout::kUnitsCode, std::int16_t(1));
    // Code and factor describe the same unit and are set together: code 1 is the metre.
    Set(DrawingDefaultsLayout::kUnitsFactor, 100000000.0);
    Set(DrawingDefaultsLayout::kScale, 500.0);
    ShownSettingsDlg dialog(nullptr, record.data());
    Run(dialog, "type 127 2");
    EXPECT_EQ(dialog.opened.text.at(D::kPaperAmount), "1");
    // At 1:500 one millimetre of paper stands for 500 mm, shown as 0.5 in metres.
    EXPECT_EQ(dialog.opened.text.at(D::kRealAmount), "0.5");
    EXPECT_EQ(dialog.opened.text.at(D::kUnitsButton), "meter...");
    // 1 mm of paper is 2 m.
    EXPECT_EQ(Field<double>(DrawingDefaultsLayout::kScale), 2000);
    EXPECT_EQ(dialog.closed.text.at(D::kRealAmount), "2");

    // At 1:2000 an inch of paper is 50.8 m; 2 inches for those 50.8 m halve the
    // scale.
    ShownSettingsDlg paper(nullptr, record.data());
    Run(paper, "select 125 inches; type 124 2");
    // The ratio passes through inches, so the comparison allows for rounding in the last digits.
    EXPECT_DOUBLE_EQ(Field<double>(DrawingDefaultsLayout::kScale), 1000);
    EXPECT_EQ(Field(DrawingDefaultsLayout::kPaperUnits), 2);
    // The amounts are shown for one unit of paper again: at 1:1000 an inch stands for 25.4 m.
    EXPECT_EQ(paper.closed.text.at(D::kPaperAmount), "1");
    EXPECT_EQ(paper.closed.text.at(D::kRealAmount), "25.4");
}

TEST_F(DrawingSettingsDlgTest, AnOutOfRangeScaleIsSetToItsBound) {
    ShownSettingsDlg dialog(nullptr, record.data());
    // The typed 0 brings up a message box, which takes the second queued answer. Without that
    // answer the box would have none of its own.
    uiQueueAnswer(IDOK, "type 102 0");
    uiQueueAnswer(IDOK);  // "Value out of range"
    dialog.DoModal();
    EXPECT_EQ(Field<double>(DrawingDefaultsLayout::kScale), 0.001);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().text, "Value out of range\nSetting to minimum allowable");
}

TEST_F(DrawingSettingsDlgTest, UserDefinedPaperSizeSetsTheLimitsAndTheTableEntry) {
    ShownSettingsDlg dialog(nullptr, record.data());
    uiQueueAnswer(IDOK, "select 101 User Defined Size");
    // The ids belong to the dialog that is open: here 101 and 102 are the two sides of the paper,
    // whereas in the main dialog they are the paper size and the scale.
    uiQueueAnswer(IDOK, "type 101 420; type 102 297");  // the paper size dialog
    dialog.DoModal();
    EXPECT_EQ(Field(DrawingDefaultsLayout::kPaperSize), 16);
    // Limits are stored at 40 to the millimetre: 420 x 40 = 16800 and 297 x 40 = 11880.
    const double expected[4] = {0, 0, 16800, 11880};
    for (int i = 0; i < 4; ++i) {
        // The limits are four doubles in a row, so each lies 8 bytes after the last.
        EXPECT_EQ(Field<double>(DrawingDefaultsLayout::kPaper + 8 * i), expected[i]) << i;
        EXPECT_EQ(cadPaperSizeTable[16][i], expected[i]) << i;
    }

    // A cancelled size leaves the entry and the limits.
    ShownSettingsDlg again(nullptr, record.data());
    // The record already stands at the user defined size, so A4 is chosen first to make the second
    // choice a real change.
    uiQueueAnswer(IDOK, "select 101 A4 210x297mm; select 101 User Defined Size");
    uiQueueAnswer(IDCANCEL, "type 101 100");
    again.DoModal();
    EXPECT_EQ(cadPaperSizeTable[16][2], 16800);
    // The limits are those of the unchanged table entry, neither A4's nor the 100 typed before the
    // cancel.
    EXPECT_EQ(Field<double>(DrawingDefaultsLayout::kPaper + 16), 16800);
}

TEST_F(DrawingSettingsDlgTest, CoordinateSystemsSetTheAngleBaseSenseAndOrder) {
    // Choosing surveyor coordinates sets base, sense and order by hemisphere: 90,
    // counter-clockwise and 1 in the north, 270, clockwise and 0 in the south. Going back to
    // Cartesian gives 0, counter-clockwise and 0.
    const struct {
        const char* script;
        std::int16_t southern;
        std::int16_t cartesian, base, ccw, order;
    } cases[] = {
        {"check 109", 0, 0, 90, 1, 1},
        {"check 109", 1, 0, 270, 0, 0},
        {"check 109; check 108", 1, 1, 0, 1, 0},
        {"", 1, 1, 180, 0, 5},
    };
    for (const auto& c : cases) {
        NewRecord();
        Set(DrawingDefaultsLayout::kReverse, c.southern);
        // The order, base and sense start at 5, 180 and 0, a mix that no choice of system
        // produces, so the row with an empty script proves that OK alone leaves them as they were.
        Set(DrawingDefaultsLayout::kCoordOrder, std::int16_t(5));
        Set(AngleTextLayout::kNorthOffset, std::int16_t(180));
        Set(AngleTextLayout::kCounterClockwise, std::int16_t(0));
        ShownSettingsDlg dialog(nullptr, record.data());
        Run(dialog, c.script);
        EXPECT_EQ(Field(DrawingDefaultsLayout::kOriginSwitch), c.cartesian) << c.script << c.southern;
        EXPECT_EQ(Field(AngleTextLayout::kNorthOffset), c.base) << c.script << c.southern;
        EXPECT_EQ(Field(AngleTextLayout::kCounterClockwise), c.ccw) << c.script << c.southern;
        EXPECT_EQ(Field(DrawingDefaultsLayout::kCoordOrder), c.order) << c.script << c.southern;
        EXPECT_EQ(dialog.closed.setupEnabled, c.cartesian == 0);
    }
}

TEST_F(DrawingSettingsDlgTest, CancelAfterSurveyorLeavesTheRecordAndForgetsTheKnownPoint) {
    const auto before = record;
    // The flag lives outside the record, so cancelling has to reset it separately.
    gSetOriginAtKnownPoint = true;
    ShownSettingsDlg dialog(nullptr, record.data());
    EXPECT_EQ(Run(dialog, "check 109; type 110 2; check 111; check 106", IDCANCEL), IDCANCEL);
    EXPECT_EQ(record, before);
    EXPECT_FALSE(gSetOriginAtKnownPoint);
    // The closing look proves that the script did change the dialog, so the unchanged record is
    // not just the result of nothing having happened.
    EXPECT_TRUE(dialog.closed.setupEnabled);
    EXPECT_TRUE(dialog.closed.visible.at(D::kPortraitPicture));

    // OK with Cartesian coordinates forgets it too.
    gSetOriginAtKnownPoint = true;
    ShownSettingsDlg cartesian(nullptr, record.data());
    Run(cartesian, "");
    EXPECT_FALSE(gSetOriginAtKnownPoint);
}

TEST_F(DrawingSettingsDlgTest, OkTakesOrientationDecimalsAndIsometricPreset) {
    ShownSettingsDlg dialog(nullptr, record.data());
    uiQueueAnswer(IDOK, "check 106; type 110 9; check 111");
    // This answers the message about the 9 decimals; the dialog itself takes the first answer.
    uiQueueAnswer(IDOK);  // "Value out of range"
    dialog.DoModal();
    EXPECT_EQ(Field(DrawingDefaultsLayout::kPortrait), 1);
    EXPECT_EQ(Field(DrawingDefaultsLayout::kCoordDecimals), 6);  // 9 set to the largest allowed
    EXPECT_EQ(Field(DrawingDefaultsLayout::kIsometric), 1);
    EXPECT_TRUE(dialog.closed.visible.at(D::kPortraitPicture));
    EXPECT_FALSE(dialog.closed.visible.at(D::kLandscapePicture));
}

TEST_F(DrawingSettingsDlgTest, UnitsAngleFormatAndSurveyorDialogsWorkOnTheCopy) {
    ShownSettingsDlg dialog(nullptr, record.data());
    // The buttons are pressed in the order in which the answers below are queued. Control 109 is
    // checked before 112 is pressed because the surveyor setup is disabled for Cartesian
    // coordinates.
    uiQueueAnswer(IDOK, "press 103; press 113; check 109; press 112");
    uiQueueAnswer(IDOK, "select 2505 meter; select 2509 Hectares");  // units
    uiQueueAnswer(IDOK, "select 101 Grads");                         // angle format
    uiQueueAnswer(IDOK, "check 102; check 106");                     // surveyor settings
    dialog.DoModal();
    EXPECT_EQ(dialog.closed.text.at(D::kUnitsButton), "meter...");
    EXPECT_EQ(dialog.closed.text.at(D::kAngleFormat), "Grads...");
    EXPECT_EQ(Field(DrawingDefaultsLayout::kUnitsCode), 1);
    EXPECT_EQ(Symbol(DrawingDefaultsLayout::kUnitName), " m");
    EXPECT_EQ(Field(DrawingDefaultsLayout::kAreaUnits), 9);
    EXPECT_EQ(Field(AngleTextLayout::kAngleFormat), 5);
    // This and the known-point flag below come from the surveyor settings: the first is stored in
    // the record, the second in a global.
    EXPECT_EQ(Field(DrawingDefaultsLayout::kReverse), 1);
    EXPECT_TRUE(gSetOriginAtKnownPoint);  // kept for surveyor coordinates

    // A cancelled units dialog changes nothing.
    const auto before = record;
    ShownSettingsDlg cancelled(nullptr, record.data());
    uiQueueAnswer(IDOK, "press 103");
    uiQueueAnswer(IDCANCEL, "select 2505 km");
    // The outer dialog still closes with OK and writes its settings, so the equality below also
    // shows that an unchanged dialog writes back the same bytes.
    cancelled.DoModal();
    EXPECT_EQ(record, before);
}

TEST_F(DrawingSettingsDlgTest, EntryFunctionReturnsTheResultAndSettingsComeBackWithTheDrawing) {
    tCadEngine& engine = Engine();
    std::array<std::uint8_t, kDrawingDefaultsLength> copy{};
    std::memcpy(copy.data(), engine.GetDrawingState().GetDrawingDefaults(), copy.size());
    uiQueueAnswer(IDCANCEL, "check 106");
    EXPECT_EQ(cadDrawingSettingsDialog(nullptr, copy.data()), IDCANCEL);
    // The cancelled portrait choice has not reached the caller's copy.
    EXPECT_EQ(cadGet<std::int16_t>(copy.data(), DrawingDefaultsLayout::kPortrait), 0);
    // The scale type is chosen before the scale, because the entries of the list depend on the
    // type.
    uiQueueAnswer(IDOK,
                  "select 101 A3 297x420mm; check 106; select 120 "
                  "Engineering; select 121 1\" = 100'; "
                  "type 110 3; check 111");
    ASSERT_EQ(cadDrawingSettingsDialog(nullptr, copy.data()), IDOK);
    // The dialog has changed only the copy; the engine gets the settings here, before the store
    // writes them.
    engine.GetDrawingState().SetDrawingDefaults(copy.data());
    const std::string path = PathOf("settings.drg");
    ASSERT_EQ(cadStoreDrawing(engine, path, 0, 0, 0), 0);

    auto fresh = FreshEngine();
    tDrgLoadRequest request{path, 1};
    ASSERT_EQ(cadLoadDrawing(*fresh, request), 1) << Messages();
    const std::uint8_t* d = fresh->GetDrawingState().GetDrawingDefaults();
    EXPECT_EQ(cadGet<std::int16_t>(d, DrawingDefaultsLayout::kPaperSize), 13);
    EXPECT_EQ(cadGet<std::int16_t>(d, DrawingDefaultsLayout::kPortrait), 1);
    EXPECT_EQ(cadGet<std::int16_t>(d, DrawingDefaultsLayout::kScaleType), 1);
    // 1" for 100' is 100 x 12 = 1200.
    EXPECT_EQ(cadGet<double>(d, DrawingDefaultsLayout::kScale), 1200);
    EXPECT_EQ(cadGet<std::int16_t>(d, DrawingDefaultsLayout::kUnitsCode), 5);
    EXPECT_EQ(cadGet<std::int16_t>(d, DrawingDefaultsLayout::kAreaUnits), 2);
    EXPECT_EQ(cadGet<std::int16_t>(d, DrawingDefaultsLayout::kCoordDecimals), 3);
    EXPECT_EQ(cadGet<std::int16_t>(d, DrawingDefaultsLayout::kIsometric), 1);
}

TEST_F(DrawingSettingsDlgTest, APictureOfTheDialogShowsItFilledIn) {
    Set(DrawingDefaultsLayout::kUnitsCode, std::int16_t(1));
    Set(DrawingDefaultsLayout::kUnitsFactor, 100000000.0);
    Set(DrawingDefaultsLayout::kScale, 500.0);
    Set(DrawingDefaultsLayout::kPaperSize, std::int16_t(13));
    // Surveyor coordinates are chosen so that the picture shows the setup button enabled.
    Set(DrawingDefaultsLayout::kOriginSwitch, std::int16_t(0));
    CDrawingSettingsDlg dialog(nullptr, record.data());
    // Create opens the dialog without running it, so no queued answer closes it before the picture
    // is taken.
    ASSERT_TRUE(dialog.Create(nullptr));
    const std::filesystem::path file = PathOf("drawing_settings_dialog.png");
    ASSERT_TRUE(dialog.SaveAsPng(file.c_str()));
    // The size is only a rough sign that something was drawn; the content of the picture is not
    // compared.
    EXPECT_GT(std::filesystem::file_size(file), 2000u);
    // The picture is copied out only when the variable names a folder, and an older copy there is
    // replaced.
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    // No OK or Cancel ends this dialog, so its window has to be destroyed here.
    dialog.DestroyWindow();
}

}  // namespace
