// The section editor's dialogs through their runners with queued answers:
// "Section Lines" round trip through the project's keys, "Section Point
// Details" with its edits' ranges, "Goto Chainage" in both modes.

#include <string>
#include <vector>

#include "core/defaults.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "runners/section_runners.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_line_dlg.h"
#include "shell/section_point_dlgs.h"
#include "vazuv_fixture.h"

namespace {

std::string JobKey(const char* key) {
    char text[128] = {};
    coreGetJobDefault("Vazuv", key, "<none>", text, sizeof text);
    return text;
}

// The line dialog's controls as OnOK finds them, kept for the test.
class WatchedRoadLineDlg : public CRoadLineDlg {
public:
    using CRoadLineDlg::CRoadLineDlg;
    void OnOK() override {
        for (const LineControls& c : kLines) {
            std::string layer;
            static_cast<CComboBox*>(GetDlgItem(c.layer))->GetLBText(
                static_cast<CComboBox*>(GetDlgItem(c.layer))->GetCurSel(), layer);
            shown.push_back(std::to_string(IsDlgButtonChecked(c.display)) + " " + layer + " " +
                            std::to_string(IsDlgButtonChecked(c.active)));
        }
        CRoadLineDlg::OnOK();
    }
    std::vector<std::string> shown;
};

}  // namespace

class SectionDialogs : public VazuvTest {
protected:
    static std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
    static std::vector<std::string> LineKeys() {
        std::vector<std::string> keys;
        for (int n = 1; n <= kSectionLines; ++n)
            keys.push_back(JobKey(("Line" + std::to_string(n)).c_str()));
        return keys;
    }
};

TEST_F(SectionDialogs, AProjectWithoutLineKeysShowsTheFirstThreeLinesAndStoresThemOnOk) {
    InitSectionEditGlobals();
    DisplayRoadLineDlg(1);
    WatchedRoadLineDlg dialog(nullptr);
    uiQueueAnswer(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.shown.size(), 10u);
    EXPECT_EQ(dialog.shown[0], "1 Layer 1 1");
    EXPECT_EQ(dialog.shown[1], "1 Layer 2 0");
    EXPECT_EQ(dialog.shown[2], "1 Layer 3 0");
    for (std::size_t n = 3; n < 10; ++n)
        EXPECT_EQ(dialog.shown[n], "0 Layer 1 0") << n;
    EXPECT_EQ(LineKeys(), (std::vector<std::string>{"1,1,1", "2,2,1", "3,3,1", "1,1,0", "1,1,0", "1,1,0", "1,1,0",
                                                    "1,1,0", "1,1,0", "1,1,0"}));
    EXPECT_EQ(JobKey("LiveLine"), "0");
    EXPECT_EQ(JobKey("ShowLayers"), "0");
    EXPECT_EQ(JobKey("ShowKerbs"), "0");
    EXPECT_EQ(JobKey("ShowCrossPipes"), "0");
    EXPECT_EQ(JobKey("CrossCrossingPipes"), "0,1");
}

TEST_F(SectionDialogs, EditedLinesRoundTripThroughTheProjectKeys) {
    coreSetJobDefault("Vazuv", "Line2", "6,4,1");
    coreSetJobDefault("Vazuv", "Line5", "7");
    coreSetJobDefault("Vazuv", "Line9", "12,8,1");
    coreSetJobDefaultInt("Vazuv", "LiveLine", 8);
    coreSetJobDefaultInt("Vazuv", "ShowLayers", 1);
    coreSetJobDefault("Vazuv", "CrossCrossingPipes", "0,5");
    InitSectionEditGlobals();
    // Line 2 hidden, line 4 shown on layer 9, line 3 made active, kerbs on.
    uiQueueAnswer(IDOK, "uncheck 1345;check 1352;select 1285 Layer 9;press 1453;check 1191");
    EXPECT_EQ(DisplayRoadLineDlg(0), 1);
    EXPECT_EQ(LineKeys(), (std::vector<std::string>{"1,1,1", "6,4,0", "3,3,1", "9,1,1", "7,1,0", "1,1,0", "1,1,0",
                                                    "1,1,0", "12,8,1", "1,1,0"}));
    EXPECT_EQ(JobKey("LiveLine"), "2");
    EXPECT_EQ(JobKey("ShowLayers"), "1");
    EXPECT_EQ(JobKey("ShowKerbs"), "1");
    EXPECT_EQ(JobKey("CrossCrossingPipes"), "0,5");
    const SectionEditValues& v = roadModules().sectionEdit;
    EXPECT_EQ(v.liveLine, 2);
    EXPECT_EQ(v.lines[3].layer, 9);
    EXPECT_EQ(v.lines[1].shown, 0);
    // Read back as the editor loads them.
    InitSectionEditGlobals();
    DisplayRoadLineDlg(1);
    EXPECT_EQ(roadModules().sectionEdit.liveLine, 2);
    EXPECT_EQ(roadModules().sectionEdit.lines[3].layer, 9);
    EXPECT_EQ(roadModules().sectionEdit.lines[4].layer, 7);
    EXPECT_EQ(roadModules().sectionEdit.showKerbs, 1);
}

TEST_F(SectionDialogs, AStoredActiveLineOutsideTheTenEditsLineOne) {
    for (int stored : {12, -1, 10}) {
        coreSetJobDefaultInt("Vazuv", "LiveLine", stored);
        InitSectionEditGlobals();
        EXPECT_EQ(roadModules().sectionEdit.liveLine, 0) << stored;
        DisplayRoadLineDlg(1);
        WatchedRoadLineDlg dialog(nullptr);
        uiQueueAnswer(IDOK);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.shown[0].back(), '1') << stored;
        EXPECT_EQ(JobKey("LiveLine"), "0") << stored;
    }
}

TEST_F(SectionDialogs, CancelStoresNothing) {
    coreSetJobDefault("Vazuv", "Line1", "4,2,1");
    InitSectionEditGlobals();
    uiQueueAnswer(IDCANCEL, "uncheck 1298;press 1460");
    EXPECT_EQ(DisplayRoadLineDlg(0), 0);
    EXPECT_EQ(JobKey("Line1"), "4,2,1");
    EXPECT_EQ(JobKey("LiveLine"), "<none>");
    EXPECT_EQ(roadModules().sectionEdit.lines[0].shown, 1);
    EXPECT_EQ(roadModules().sectionEdit.liveLine, 0);
}

TEST_F(SectionDialogs, ACancelledCrossingPipesDialogClearsItsBox) {
    InitSectionEditGlobals();
    uiQueueAnswer(IDOK, "check 1954");
    uiQueueAnswer(IDCANCEL);  // the crossing-pipes dialog
    EXPECT_EQ(DisplayRoadLineDlg(0), 1);
    std::vector<std::string> dialogs;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "Dialog")
            dialogs.push_back(r.caption);
    // The crossing-pipes dialog ends first.
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1], "Section Lines");
    EXPECT_EQ(JobKey("ShowCrossPipes"), "0");
    EXPECT_EQ(JobKey("CrossCrossingPipes"), "0,1");
    EXPECT_EQ(roadModules().sectionEdit.showCrossingPipes, 0);
}

TEST_F(SectionDialogs, ThePointDialogTakesTypedValuesWithinItsRanges) {
    const struct {
        const char* script;
        int answer;
        double offset, elevation;
        const char* message;
    } cases[] = {
        {"", IDOK, -3.25, 101.5, ""},
        {"type 1038 1000.000;type 1303 -10000.000", IDOK, 1000.0, -10000.0, ""},
        {"type 1038 1000.001", IDOK, 1000.0, 101.5, "Value out of range\nSetting to maximum allowable"},
        {"type 1038 -1000.5", IDOK, -1000.0, 101.5, "Value out of range\nSetting to minimum allowable"},
        {"type 1303 10000.25", IDOK, -3.25, 10000.0, "Value out of range\nSetting to maximum allowable"},
        {"type 1038 12.5;type 1303 99", IDCANCEL, -3.25, 101.5, ""},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        double offset = -3.25;
        double elevation = 101.5;
        uiQueueAnswer(c.answer, c.script);
        uiQueueAnswer(IDOK);  // a message box, where one comes
        EXPECT_EQ(DisplayRoadPointDlg(&offset, &elevation), c.answer == IDOK ? 1 : 0) << c.script;
        EXPECT_DOUBLE_EQ(offset, c.offset) << c.script;
        EXPECT_DOUBLE_EQ(elevation, c.elevation) << c.script;
        const std::vector<std::string> texts = MessageTexts();
        if (c.message[0] == '\0') {
            EXPECT_TRUE(texts.empty()) << c.script;
        } else {
            ASSERT_FALSE(texts.empty()) << c.script;
            EXPECT_EQ(texts[0], c.message) << c.script;
        }
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().back().text, "165");
    }
}

TEST_F(SectionDialogs, GoToChainageStartsFromTheEditorsChainageInBothModes) {
    const struct {
        int mode;
        const char* script;
        int answer;
        double value;
        double chainage;
    } cases[] = {
        {0, "", IDOK, 240.5, 240.5},
        {0, "type 1278 -35.125", IDOK, -35.125, -35.125},
        {0, "type 1278 2000000", IDOK, 1000000.0, 1000000.0},
        {0, "type 1278 80", IDCANCEL, -1.0, 240.5},
        {1, "type 1278 60", IDOK, 60.0, 60.0},
        {1, "", IDOK, 240.5, 240.5},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        roadModules().sectionEdit.openChainage = 240.5;
        double value = -1.0;
        uiQueueAnswer(c.answer, c.script);
        uiQueueAnswer(IDOK);
        EXPECT_EQ(DisplayGotoDetailsDlg(&value, c.mode), c.answer == IDOK ? 1 : 0) << c.script;
        EXPECT_DOUBLE_EQ(value, c.value) << c.script;
        EXPECT_DOUBLE_EQ(roadModules().sectionEdit.openChainage, c.chainage) << c.script;
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().back().text, "203");
    }
}

TEST_F(SectionDialogs, TheSpeedModeAsksForADesignSpeed) {
    roadModules().sectionEdit.openChainage = 15.0;
    for (int mode : {0, 1}) {
        CGotoDetailsDlg dialog(m_frame.get(), mode);
        ASSERT_TRUE(dialog.Create(m_frame.get()));
        std::string label;
        std::string value;
        dialog.GetDlgItemText(CGotoDetailsDlg::kLabel, label);
        dialog.GetDlgItemText(CGotoDetailsDlg::kValue, value);
        std::string title;
        dialog.GetWindowText(title);
        EXPECT_EQ(label, mode == 1 ? "Design Speed" : "Enter chainage");
        EXPECT_EQ(title, mode == 1 ? "Speed for seleced row" : "Goto Chainage");
        EXPECT_EQ(value, "15.000");
        dialog.DestroyWindow();
    }
}
