#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "asked_tool_tip.h"
#include "database/points/surfaces.h"
#include "settings_runner_fixture.h"
#include "string_dialog_runners.h"
#include "string_define_dlg.h"
#include "terrain_state.h"

namespace {

using DD = CDefineStringDlg;

// What the dialog shows when OK is pressed, before OK judges it.
class WatchedDefineStringDlg : public CDefineStringDlg {
public:
    using CDefineStringDlg::CDefineStringDlg;
    BOOL OnInitDialog() override {
        const BOOL result = CDefineStringDlg::OnInitDialog();
        char text[64] = {};
        GetDlgItem(kName)->GetWindowText(text, sizeof text);
        m_startName = text;
        return result;
    }
    void OnOK() override {
        char text[64] = {};
        GetWindowText(text, sizeof text);
        m_caption = text;
        for (int id : {kName, kNameLabel, kInterval, kIntervalLabel, kFixedValue, kSurface, kSearch, kSearchLabel,
                       kConstant, kConstantLabel})
            m_enabled[id] = GetDlgItem(id)->IsWindowEnabled() != FALSE;
        for (int id : {kName, kSearch, kConstant, kInterval})
            m_tips[id] = AskedToolTip(*this, id);
        ++m_oks;
        CDefineStringDlg::OnOK();
    }
    std::string m_caption, m_startName;
    std::map<int, bool> m_enabled;
    std::map<int, std::string> m_tips;
    int m_oks = 0;
};

class DefineStringDialog : public SettingsRunnerTest {
protected:
    static std::string ConvPline() {
        char value[128] = {};
        coreGetJobDefault("TerrainStrings", "ConvPline", "", value, sizeof value);
        return value;
    }
    StringSettings& S() { return F().strings; }
};

TEST_F(DefineStringDialog, TheRunnerShowsTheLoadedAnswersAndOnlyOkStoresThem) {
    const struct {
        int mode;
        std::string script;
        int answer;
        int result;
        const char* name;  // the current string afterwards
        const char* key;   // ConvPline afterwards
    } cases[] = {
        {2, "type 10302 KERB; check 10305; type 10307 12.5", IDOK, 1, "KERB", "1,12.500,1,40.000,1.500,0.500"},
        // Only arcs have an interval: typed in the define mode, the loaded one stays.
        {2, "type 10302 KERB; type 10382 9", IDOK, 1, "KERB", "2,0.000,1,40.000,1.500,0.500"},
        {3, "type 10302 EDGE; type 10382 0.25; check 10304", IDOK, 1, "EDGE", "0,0.000,1,40.000,1.500,0.250"},
        {0, "type 10368 -2; type 10309 75", IDOK, 1, "LAYER7", "2,0.000,1,75.000,-2.000,0.500"},
        {2, "type 10302 KERB; check 10305", IDCANCEL, 0, "LAYER7", "2,0.000,1,40.000,1.500,0.500"},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.script);
        coreSetJobDefault("TerrainStrings", "ConvPline", "2,0.000,1,40.000,1.500,0.500");
        std::strcpy(S().name, "LAYER7");
        uiQueueAnswer(check.answer, check.script);
        EXPECT_EQ(terrainDefineStringDialog(check.mode), check.result);
        EXPECT_STREQ(S().name, check.name);
        EXPECT_EQ(ConvPline(), check.key);
    }
}

TEST_F(DefineStringDialog, EachModeHasItsCaptionNameAndInterval) {
    const struct {
        int mode;
        const char* caption;
        const char* name;
        bool nameEnabled, intervalEnabled;
    } cases[] = {
        {DD::kPolyline, "Convert Polyline to String", "LAYER7", true, true},
        {DD::kReheight, "Reheight String", "LAYER7", false, false},
        {DD::kDefine, "Define String", "", true, false},
        {DD::kEntities, "Convert Entities to String", "", true, true},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.caption);
        std::strcpy(S().name, "LAYER7");
        WatchedDefineStringDlg dialog(&check.mode, &Frame(), S());
        uiQueueAnswer(IDOK, check.mode == DD::kDefine || check.mode == DD::kEntities ? "type 10302 NEW" : "");
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_caption, check.caption);
        EXPECT_EQ(dialog.m_startName, check.name);
        EXPECT_EQ(dialog.m_enabled[DD::kName], check.nameEnabled);
        EXPECT_EQ(dialog.m_enabled[DD::kNameLabel], check.nameEnabled);
        EXPECT_EQ(dialog.m_enabled[DD::kInterval], check.intervalEnabled);
        EXPECT_EQ(dialog.m_enabled[DD::kIntervalLabel], check.intervalEnabled);
        EXPECT_EQ(dialog.m_tips[DD::kInterval], check.intervalEnabled
                                                   ? "Distance between vertices to reflect a radial portion"
                                                   : "Enabled only for 'Convert Entities to String' operation");
    }
}

TEST_F(DefineStringDialog, TheHeightMethodEnablesItsOwnValues) {
    const struct {
        int method;
        std::string script;
        bool fixed, surface;
    } cases[] = {
        {0, "", false, false},
        {1, "", true, false},
        {2, "", false, true},
        {0, "check 10306", false, true},
        {2, "check 10305", true, false},
    };
    const int mode = DD::kReheight;
    std::strcpy(S().name, "ROAD");
    for (const auto& check : cases) {
        SCOPED_TRACE(check.script);
        S().heightMode = check.method;
        WatchedDefineStringDlg dialog(&mode, &Frame(), S());
        uiQueueAnswer(IDOK, check.script);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_enabled[DD::kFixedValue], check.fixed);
        for (int id : {DD::kSurface, DD::kSearch, DD::kSearchLabel, DD::kConstant, DD::kConstantLabel})
            EXPECT_EQ(dialog.m_enabled[id], check.surface) << id;
        EXPECT_EQ(dialog.m_tips[DD::kSearch], check.surface
                                                 ? "Radius in which lines and points will contribute to the calculation"
                                                 : "Enabled only for 'Interpolate on surface'");
        EXPECT_EQ(S().heightMode, check.surface ? 2 : check.fixed ? 1 : 0);
    }
}

TEST_F(DefineStringDialog, ATakenOrEmptyNameKeepsTheDialogOpenExceptWhenReheighting) {
    NewFamily("ROAD");
    const int define = DD::kDefine;
    WatchedDefineStringDlg taken(&define, &Frame(), S());
    uiQueueAnswer(IDOK, "type 10302 road");
    uiQueueAnswer(IDOK);  // already defined
    uiQueueAnswer(IDOK, "type 10302 ");  // no name
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(taken.DoModal(), IDCANCEL);
    EXPECT_EQ(taken.m_oks, 2);
    EXPECT_EQ(ConvPline(), "");
    bool told = false;
    for (const ModalRecord& record : uiModalRecords())
        told = told || record.text == "ROAD is already defined as a string.";
    EXPECT_TRUE(told);

    const int reheight = DD::kReheight;
    std::strcpy(S().name, "ROAD");
    WatchedDefineStringDlg own(&reheight, &Frame(), S());
    uiQueueAnswer(IDOK);
    EXPECT_EQ(own.DoModal(), IDOK);
    EXPECT_EQ(own.m_oks, 1);
    EXPECT_STREQ(S().name, "ROAD");
}

TEST_F(DefineStringDialog, AnInactiveSurfaceIsQuestionedOnlyWhenInterpolating) {
    dbfSetSurfaceStatus(7, 0, 0);
    S().surface = 7;
    const int mode = DD::kDefine;
    S().heightMode = 1;
    WatchedDefineStringDlg fixed(&mode, &Frame(), S());
    uiQueueAnswer(IDOK, "type 10302 A");
    EXPECT_EQ(fixed.DoModal(), IDOK);
    EXPECT_EQ(S().surface, 7);

    S().heightMode = 2;
    WatchedDefineStringDlg interpolated(&mode, &Frame(), S());
    uiQueueAnswer(IDOK, "type 10302 B");
    uiQueueAnswer(IDNO);  // not activated
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(interpolated.DoModal(), IDCANCEL);
    EXPECT_EQ(interpolated.m_oks, 1);
    EXPECT_STREQ(S().name, "A");
}

TEST_F(DefineStringDialog, NamesAreCutAtThirtyOneCharactersAndF1OpensTheDialogsPage) {
    const int mode = DD::kDefine;
    const std::string name31(31, 'N');
    WatchedDefineStringDlg dialog(&mode, &Frame(), S());
    uiQueueAnswer(IDOK, "type 10302 " + name31 + "XY");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(S().name), name31);
    EXPECT_EQ(dialog.m_tips[DD::kName], "Name of the destination string");

    const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Define_String_Dialog.htm") << "<html></html>";
    CDefineStringDlg shown(&mode, &Frame(), S());
    ASSERT_TRUE(shown.Create());
    shown.OnHelpInfo(nullptr);
    EXPECT_EQ(uiModalRecords().back().text, "Terrain/Dialogs/Define_String_Dialog.htm");
    shown.DestroyWindow();
}

}  // namespace
