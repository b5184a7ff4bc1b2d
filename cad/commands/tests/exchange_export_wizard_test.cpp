// The export wizard on a settings file of its own: the version and survey
// radios from CAD.INI and back, the survey radios disabled outside a
// southern-hemisphere survey drawing, page-by-page saving (Cancel after
// Next keeps the first page's settings, not the font map), the font map up
// to its first incomplete row; and the export run through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_export.h"
#include "cad/exchange/dwg_export_wizard.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "core/ini_list.h"
#include "drawing_builders.h"
#include "drg_fixture.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/od_db_database.h"
#include "platform/ui/modal_answers.h"

namespace {

using D = DrawingDefaultsLayout;

// Each test gets a fresh settings file, m_ini, which it fills with the values under test, hands to
// the wizard and reads back. The dialogs are run by scripts queued beforehand: the script works
// the controls of the open dialog, and the queued ID is what DoModal then returns.
class ExportWizard : public DrgTest {
protected:
    void SetUp() override {
        DrgTest::SetUp();
        // The stream is a temporary, so each file is flushed and closed before INI_LIST opens
        // wizard.ini below. A stream makes no folders: Users/Guest has to exist once
        // DrgTest::SetUp is done.
        for (const auto& file : {m_folder / "wizard.ini", m_folder / "Users" / "Guest" / "CAD.INI"})
            std::ofstream{file} << "[DXFFlags]\n";
        m_ini = std::make_unique<INI_LIST>((m_folder / "wizard.ini").string().c_str());
    }
    void TearDown() override {
        m_ini.reset();  // saved while its folder is still there
        uiClearAnswers();
        // The switch is process-wide, so it is put back for whichever test runs next.
        cadSystemSettings().EnableDwgWizard = 1;
        DrgTest::TearDown();
    }
    // Makes the drawing a survey one (origin switch 0), southern when the reverse flag is 1. The
    // defaults are raw bytes, so the int16_t type of each value sets how many of them cadPut
    // writes.
    void Survey(bool southern) {
        std::uint8_t* dd = Engine().GetDrawingState().GetDrawingDefaults();
        cadPut(dd, D::kOriginSwitch, std::int16_t{0});
        cadPut(dd, D::kReverse, static_cast<std::int16_t>(southern ? 1 : 0));
    }
    // An absent key reads as an empty string, which the tests take to mean that the row was not
    // saved.
    std::string Font(const char* key) {
        char value[64] = {};
        m_ini->GetString("ToDXFFonts", key, value, sizeof value);
        return value;
    }
    std::unique_ptr<INI_LIST> m_ini;
};

TEST_F(ExportWizard, TheVersionRadioShowsAndStoresTargetVersion) {
    struct Case {
        int stored;
        const char* script;
        int written;
    };
    // Each script presses Next (12324), since Finish works only from the second page. The last row
    // starts from 12, checks radio 118 and so must store 24.
    const Case cases[] = {
        {21, "press 12324", 21},             // left unchanged
        {16, "press 12324", 15},             // not a version of the list: 2000-2002
        {15, "check 113; press 12324", 13},  // the user's choice
        {12, "check 118; press 12324", 24},
    };
    for (const Case& c : cases) {
        m_ini->SetInt("DXFFlags", "TargetVersion", c.stored);
        CDWGExportWiz wizard(&Engine(), m_ini.get());
        uiQueueAnswer(ID_WIZFINISH, c.script);
        EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH) << c.script;
        EXPECT_EQ(m_ini->GetInt("DXFFlags", "TargetVersion", 0), c.written) << c.stored << " " << c.script;
        uiClearAnswers();
    }
}

TEST_F(ExportWizard, SurveyRadiosAreOnlyForSouthernSurveyDrawings) {
    // Cartesian, northern survey and southern survey drawings; the user clicks "Negate coordinates".
    struct Case {
        std::int16_t cartesian;
        bool southern;
        int written;
    };
    // The southern flag alone is not enough: with the origin switch at 1 the click on 2700 changes
    // nothing and the preset 2 stays. Only the third case lets the click through, giving 1.
    for (const Case& c : {Case{1, true, 2}, Case{0, false, 2}, Case{0, true, 1}}) {
        Survey(c.southern);
        // Has to follow Survey, which sets the origin switch to 0.
        cadPut(Engine().GetDrawingState().GetDrawingDefaults(), D::kOriginSwitch, c.cartesian);
        m_ini->SetInt("DXFFlags", "SurveyCoordSwap", 2);
        CDWGExportWiz wizard(&Engine(), m_ini.get());
        uiQueueAnswer(ID_WIZFINISH, "check 2700; press 12324");
        EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
        EXPECT_EQ(m_ini->GetInt("DXFFlags", "SurveyCoordSwap", -1), c.written) << c.cartesian << c.southern;
        uiClearAnswers();
    }
}

TEST_F(ExportWizard, CancelAfterNextKeepsTheFirstPageButNotTheFontMap) {
    m_ini->SetInt("DXFFlags", "TargetVersion", 15);
    // The ".SHX" ending shows whether the map was saved, as any save would leave "ROMANS".
    m_ini->SetString("ToDXFFonts", "Arial", "ROMANS.SHX");
    m_ini->SetInt("ToDWGPENS", "pen4", 9);
    CDWGExportWiz wizard(&Engine(), m_ini.get());
    uiQueueAnswer(IDCANCEL, "check 114; press 12324");
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    EXPECT_EQ(m_ini->GetInt("DXFFlags", "TargetVersion", 0), 14);
    EXPECT_EQ(m_ini->GetInt("ToDWGPENS", "pen4", 0), 9);
    EXPECT_EQ(Font("Arial"), "ROMANS.SHX");  // not rewritten (it would be cut at its ".")
}

TEST_F(ExportWizard, BackAndFinishSaveTheFontMapCutAtItsDot) {
    // Two ways to the end: Next, Back, Next and then Finish, or Next and Finish straight away.
    for (const char* script : {"press 12324; press 12323; press 12324", "press 12324"}) {
        m_ini->DeleteSection("ToDXFFonts");
        m_ini->SetString("ToDXFFonts", "Arial", "ROMANS.SHX");
        // Saving the map also removes this section, so looking up its limits afterwards must fail.
        m_ini->SetString("CADtoDXFFonts", "Old", "TXT");
        CDWGExportWiz wizard(&Engine(), m_ini.get());
        uiQueueAnswer(ID_WIZFINISH, script);
        EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
        EXPECT_EQ(Font("Arial"), "ROMANS") << script;
        int first = 0, last = 0;
        EXPECT_FALSE(m_ini->GetSectionLimits("CADtoDXFFonts", &first, &last));
        uiClearAnswers();
    }
}

TEST_F(ExportWizard, FinishIsOnlyOnTheSecondPage) {
    CDWGExportWiz wizard(&Engine(), m_ini.get());
    // Finish pressed on the first page does nothing; Cancel then ends it.
    uiQueueAnswer(IDCANCEL, "press 12325");
    // Had the first page accepted Finish, the result would be ID_WIZFINISH instead.
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
}

TEST_F(ExportWizard, TheFontMapStopsAtTheFirstIncompleteRow) {
    m_ini->SetString("ToDXFFonts", "Arial", "ROMANS");
    m_ini->SetString("ToDXFFonts", "Courier", "MONOTXT");
    m_ini->SetString("ToDXFFonts", "Times", "ROMANC");
    // Declared before the wizard, so it outlives its child window.
    CWnd parent;
    parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 400, 400}, nullptr, 0);
    CDWGExportWiz wizard(&Engine(), m_ini.get());
    ASSERT_TRUE(wizard.Create(&parent, WS_CHILD));
    // Pages count from 0, so this is the font map's page. The wizard is run without DoModal so
    // that the grid can be edited between loading and saving.
    ASSERT_TRUE(wizard.SetActivePage(1));
    CDWGFontGrid& grid = wizard.page1.Grid();
    EXPECT_EQ(grid.GetTextRC(3, 1), "Times");
    // Empties the second column of Courier's row. Saving then keeps Arial alone: Times is complete
    // but lies below the gap, and its old key goes too.
    grid.SetTextRC(2, 2, "");
    EXPECT_TRUE(wizard.page1.OnWizardFinish());
    EXPECT_EQ(Font("Arial"), "ROMANS");
    EXPECT_EQ(Font("Courier"), "");
    EXPECT_EQ(Font("Times"), "");
    wizard.DestroyWindow();
}

TEST_F(ExportWizard, TheExportWritesOnlyAfterFinishAndNeverAsksForTheProjectDrawing) {
    cadSystemSettings().EnableDwgWizard = 1;
    Engine().GetVirtualDrawing().addpat("PLAN");
    cadbuild::AddLine(Engine(), 0, 0, 1000000, 0);
    const std::string path = PathOf("wizard.dxf");
    // Answers are used in the order they are queued: the opening question first, then the wizard.
    uiQueueAnswer(IDOK);  // write everything
    uiQueueAnswer(IDCANCEL, "press 12324");
    EXPECT_EQ(cadExportDwg(Engine(), path), -1);
    EXPECT_FALSE(std::filesystem::exists(path));
    uiClearAnswers();

    uiQueueAnswer(IDOK);
    uiQueueAnswer(ID_WIZFINISH, "check 112; press 12324");
    uiQueueAnswer(IDOK);  // the closing message
    EXPECT_EQ(cadExportDwg(Engine(), path), 0);
    OdError error;
    auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    EXPECT_EQ(db->version(), "AC1009");  // R12, as the wizard chose
    EXPECT_EQ(db->getModelSpace().newIterator().size(), 1u);
    // The export keeps its choice in the program's own exchange settings, not in m_ini.
    EXPECT_EQ(cadTargetVersion(cadExchangeIni()), 12);
    uiClearAnswers();

    // Without this the file of the previous export would satisfy the existence check below.
    std::filesystem::remove(path);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    // With the last argument true the wizard stays away although its switch is on, so just the
    // opening question and the closing message need answers.
    EXPECT_EQ(cadExportDwg(Engine(), path, true), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    for (const ModalRecord& r : uiModalRecords())
        EXPECT_NE(r.caption, "Wizard");
}

}  // namespace
