// The import wizard: the scale it suggests, the survey preset of extents in
// survey coordinates, Finish and Cancel through the driver, and the pen map
// its grid saves.
#include <gtest/gtest.h>

#include <filesystem>

#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_import.h"
#include "cad/exchange/dwg_import_state.h"
#include "cad/exchange/dwg_import_wizard.h"
#include "cad/render/pen_colours.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "core/ini_list.h"
#include "drg_fixture.h"
#include "platform/grid/ug_cell.h"
#include "platform/ui/modal_answers.h"

namespace {

using D = DrawingDefaultsLayout;

TEST(DwgImportWizard, SuggestsAScaleOfOneSignificantFigure) {
    struct Case {
        int paper;
        double shortSide, longSide;
        int units;
        double scale;
    };
    // The 138.8 of the second row is the mean of 40000 / 297 = 134.7 and 60000 / 420 = 142.9, the
    // two sides against those of A3. In metres 84.1 against 0.841 gives 100, as 84100 does in
    // millimetres.
    const Case cases[] = {
        {10, 84100, 118900, 0, 100},  // A0, millimetres
        {13, 40000, 60000, 0, 100},   // A3: 138.8 keeps one figure
        {16, 84100, 118900, 0, 100},  // a user paper is measured as A0
        {10, 841, 1189, 0, 1},        // a drawing the size of its paper
        {10, 84.1, 118.9, 1, 100},    // metres
        {14, 2100, 2970, 0, 10},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(cadSuggestDwgScale(c.paper, c.shortSide, c.longSide, c.units), c.scale)
            << c.shortSide;
}

class WizardRun : public DrgTest {
protected:
    void SetUp() override {
        DrgTest::SetUp();
        // Made after the base SetUp, because the file lies in the folder of that fixture.
        m_ini = std::make_unique<INI_LIST>((m_folder / "CAD.INI").string().c_str());
    }
    // A wizard over a Cartesian copy, made inside a window of its own with
    // its first page shown.
    std::unique_ptr<CDWGImportWiz> ShownWizard(double twist) {
        cadPut(m_settings, D::kOriginSwitch, std::int16_t{1});
        // The parent window is made once and serves any further wizard of the same test.
        if (m_parent.m_hWnd == nullptr)
            m_parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 600, 500}, nullptr, 0);
        // The wizard is given the member m_settings rather than a local copy, because it outlives
        // this call.
        auto wizard = std::make_unique<CDWGImportWiz>(m_settings, &Engine(), tDwgExtents{}, true, twist, false,
                                                      m_ini.get());
        // EXPECT and not ASSERT: the fatal form returns without a value, which a function with a
        // result does not allow.
        EXPECT_TRUE(wizard->Create(&m_parent, WS_CHILD));
        EXPECT_TRUE(wizard->SetActivePage(0));
        return wizard;
    }
    std::unique_ptr<INI_LIST> m_ini;
    std::uint8_t m_settings[kDrawingDefaultsLength] = {};
    CWnd m_parent;
};

TEST_F(WizardRun, SurveyExtentsTakeTheSouthernSurveyPreset) {
    std::uint8_t settings[kDrawingDefaultsLength];
    std::memcpy(settings, Engine().GetDrawingState().GetDrawingDefaults(), sizeof settings);
    cadPut(settings, D::kOriginSwitch, std::int16_t{1});
    cadPut(settings, D::kPaperSize, std::int16_t{10});
    // A square of 100000 units a side, far from the origin and with negative y throughout.
    const tDwgExtents extents{2000000, -3000000, 2100000, -2900000};
    CDWGImportWiz wizard(settings, &Engine(), extents, true, 0, false, m_ini.get());
    // The script runs in the wizard before the button given as the answer closes it.
    uiQueueAnswer(ID_WIZFINISH, "press 12324");
    EXPECT_EQ(wizard.Run(), ID_WIZFINISH);
    // The copy went in with the Cartesian switch 1, so this 0 is the preset's work. The wizard
    // writes its results into the caller's array.
    EXPECT_EQ(cadGet<std::int16_t>(settings, D::kOriginSwitch), 0);
    EXPECT_EQ(cadGet<std::int16_t>(settings, D::kReverse), 1);
    EXPECT_EQ(cadGet<std::int16_t>(settings, D::kUnitsCode), 1);
    EXPECT_DOUBLE_EQ(cadGet<double>(settings, D::kUnitsFactor), 100000000);
    // 100 km on A0 in metres.
    EXPECT_DOUBLE_EQ(cadGet<double>(settings, D::kScale), 100000);
}

TEST_F(WizardRun, CancelLeavesTheCopyAndTheDrawingAsTheyWere) {
    std::uint8_t settings[kDrawingDefaultsLength] = {};
    cadPut(settings, D::kScale, 50.0);
    cadPut(settings, D::kOriginSwitch, std::int16_t{1});
    std::uint8_t before[kDrawingDefaultsLength];
    // The whole array is compared afterwards, so a change to a setting not named here also fails
    // the test.
    std::memcpy(before, settings, sizeof before);
    CDWGImportWiz wizard(settings, &Engine(), tDwgExtents{}, true, 0, false, m_ini.get());
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(wizard.Run(), IDCANCEL);
    EXPECT_EQ(std::memcmp(settings, before, sizeof before), 0);

    const std::filesystem::path sample =
        std::filesystem::path(TV_SOURCE_DIR) / "../shared/samples/cad-exchange/sample_2000.dxf";
    // Without the sample drawing the test ends here, with only the wizard's own Cancel checked.
    if (!std::filesystem::exists(sample))
        return;
    cadSystemSettings().EnableDwgWizard = 1;
    uiQueueAnswer(IDCANCEL);
    // Cancel in the wizard makes the import return 0 and leave no object with elements; the same
    // file with Finish returns 1 below.
    EXPECT_EQ(cadImportDwg(Engine(), sample.string(), 1), 0);
    EXPECT_EQ(ObjectsWithElements(Engine()), 0);
    uiClearAnswers();
    uiQueueAnswer(ID_WIZFINISH, "press 12324");
    EXPECT_EQ(cadImportDwg(Engine(), sample.string(), 1), 1);
    EXPECT_EQ(cadDwgImportState().imported["LINE"], 3);
    uiClearAnswers();
}

TEST_F(WizardRun, ThePenGridSavesOnlyWhatDiffersFromIdentity) {
    // Pen 6 goes to 3 and is worth keeping. The 300 for pen 9 is the entry that must not survive
    // Finish.
    m_ini->SetInt("FromDWGPENS", "pen6", 3);
    m_ini->SetInt("FromDWGPENS", "pen9", 300);
    std::uint8_t settings[kDrawingDefaultsLength] = {};
    cadPut(settings, D::kOriginSwitch, std::int16_t{1});
    CDWGImportWiz wizard(settings, &Engine(), tDwgExtents{}, true, 0, false, m_ini.get());
    uiQueueAnswer(ID_WIZFINISH, "press 12324");
    EXPECT_EQ(wizard.Run(), ID_WIZFINISH);
    int first = 0, last = 0;
    ASSERT_TRUE(m_ini->GetSectionLimits("FromDWGPENS", &first, &last));
    // The limits span one entry, pen6, so the pens that map to themselves were not written.
    EXPECT_EQ(last - first, 1);
    EXPECT_EQ(m_ini->GetInt("FromDWGPENS", "pen6", 0), 3);
    // The default of -1 comes back only when the key is absent.
    EXPECT_EQ(m_ini->GetInt("FromDWGPENS", "pen9", -1), -1);
}

// The right button on a mapped pen opens the pen dialog on it; the cell takes
// the pen chosen in that pen's colour. The source column opens nothing.
TEST_F(WizardRun, TheRightButtonOnAMappedPenChoosesItInThePenDialog) {
    const std::unique_ptr<CDWGImportWiz> wizard = ShownWizard(0);
    CDWGPenGrid& grid = wizard->page0.Pens();
    // GetIntRC takes row then column, counted from 1, while the mouse and cell calls take column
    // then row, counted from 0: (5, 2) here and (1, 4) below are the same cell.
    EXPECT_EQ(grid.GetIntRC(5, 2), 5);
    uiQueueAnswer(IDOK, "type 1009 12");
    grid.OnRButtonUp(1, 4, nullptr, nullptr, FALSE);
    EXPECT_EQ(grid.GetIntRC(5, 2), 12);
    CUGCell cell;
    grid.GetCell(1, 4, &cell);
    EXPECT_EQ(cell.GetBackColor(), cadGetPenRGB(Engine().GetLayerTable(), 12, -1));
    // A cancelled pen dialog must leave the 12 chosen before, not go back to 5.
    uiQueueAnswer(IDCANCEL);
    grid.OnRButtonUp(1, 4, nullptr, nullptr, FALSE);
    EXPECT_EQ(grid.GetIntRC(5, 2), 12);
    // The count of dialogs shown is taken first; if it stays the same, the click on the source
    // column opened none.
    const std::size_t dialogs = uiModalRecords().size();
    grid.OnRButtonUp(0, 4, nullptr, nullptr, FALSE);
    EXPECT_EQ(uiModalRecords().size(), dialogs);
    EXPECT_EQ(grid.GetIntRC(5, 1), 5);
    wizard->DestroyWindow();
}

// The status shows the degree sign itself, whatever font the page uses.
TEST_F(WizardRun, ADrawingTurnedHalfRoundSaysSoWithTheDegreeSign) {
    // The twist is given in radians, and pi is shown as 180 degrees.
    const std::unique_ptr<CDWGImportWiz> wizard = ShownWizard(3.141592653589793);
    std::string status;
    wizard->page0.GetDlgItemText(CDWGImportPage0::kStatus, status);
    // The two escaped bytes are the degree sign in UTF-8.
    EXPECT_EQ(status, "Drawing has a view twist angle of 180\xC2\xB0");
    EXPECT_FALSE(wizard->page0.IsDlgButtonChecked(CDWGImportPage0::kNegate));
    wizard->DestroyWindow();
}

}  // namespace
