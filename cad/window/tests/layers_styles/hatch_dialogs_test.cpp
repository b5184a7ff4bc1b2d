// The hatch or solid-fill dialog, the "Apply What ?" dialog and the pattern
// menu, driven headless: what the record, the hatch table and the selected
// hatches get back, and the pattern pictures.
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/draw/hatch_commands.h"
#include "cad/edit/selection.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/window/graphic_menu.h"
#include "cad/window/hatch_dialogs.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "window_fixture.h"

namespace {

using H = CHatchSolidFillDlg;

// What the dialog showed as the script ended, before it read its controls.
struct tShown {
    int listSelection = -2;
    bool hatchMode = false, applyEnabled = false, penEnabled = false, colourShown = false;
    std::string scale;
};

class ProbeFillDlg : public CHatchSolidFillDlg {
public:
    using CHatchSolidFillDlg::CHatchSolidFillDlg;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const int id = LOWORD(wParam);
        if (id == kOk || id == kApply || id == kTakeFrom || id == IDCANCEL) {
            shown.listSelection = static_cast<CListBox*>(GetDlgItem(kPatterns))->GetCurSel();
            shown.hatchMode = IsDlgButtonChecked(kHatch) == BST_CHECKED;
            shown.applyEnabled = GetDlgItem(kApply)->IsWindowEnabled() != FALSE;
            shown.penEnabled = GetDlgItem(kPen)->IsWindowEnabled() != FALSE;
            shown.colourShown = GetDlgItem(kColour)->IsWindowEnabled() != FALSE;
            GetDlgItem(kScale)->GetWindowText(shown.scale);
        }
        return CHatchSolidFillDlg::OnCommand(wParam, lParam);
    }
    tShown shown;
};

class HatchDialogsTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        std::ofstream pat(m_folder / "HATCH.PAT");
        for (int i = 0; i < 40; ++i)
            pat << "*P" << i << "\n1.0,0\n7,0,0,0,0.5,0,1\n";
        pat.close();
        cadLoadHatchTable(m_folder.string());
        ASSERT_NE(cadHatchTable(), nullptr);
        cadSetCurrentView(&Window());
        CHatchApply::OnSelectAll();
    }
    void TearDown() override {
        cadSetCurrentView(nullptr);
        cadFreeHatchTable();
        CHatchApply::OnSelectAll();
        uiClearAnswers();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    INT_PTR Run(const char* message, int result, const std::string& script) {
        uiQueueAnswer(result, script);
        m_dialog = std::make_unique<ProbeFillDlg>(message, m_settings, nullptr, &Window());
        return m_dialog->DoModal();
    }
    // A hatched square object, selected when mark is 1.
    void AddHatch(std::int32_t style, int mark) {
        const std::uint8_t* proto = Engine().GetPrototype(kRecLine);
        const double corners[5][2] = {{0, 0}, {1e6, 0}, {1e6, 1e6}, {0, 1e6}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            std::vector<std::uint8_t> r(proto, proto + cadRecordLength(proto));
            cadPut(r.data(), LineLayout::kX1, corners[i][0]);
            cadPut(r.data(), LineLayout::kY1, corners[i][1]);
            cadPut(r.data(), LineLayout::kX2, corners[i + 1][0]);
            cadPut(r.data(), LineLayout::kY2, corners[i + 1][1]);
            tRecordFlags(r.data()).SetSelection(mark);
            Engine().AddRecord(r.data());
        }
        tPatternHeader h(Engine().GetVirtualDrawing().CurrentObject());
        h.SetHatch(style);
        h.SetMark(static_cast<std::uint8_t>(mark));
        Engine().GetVirtualDrawing().addpat("_");
        cadRecountSelection(Engine());
    }
    std::vector<std::int32_t> Hatches() {
        std::vector<std::int32_t> styles;
        tPatternWalk walk;
        walk.data = &styles;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                tPatternHeader h(w->object);
                if (h.HasElements())
                    static_cast<std::vector<std::int32_t>*>(w->data)->push_back(h.GetHatch());
            },
            &walk);
        return styles;
    }

    tHatchSettings m_settings;
    std::unique_ptr<ProbeFillDlg> m_dialog;
};

TEST_F(HatchDialogsTest, TheRecordComesBackWithThePatternAndTheOwnPensBit) {
    const struct {
        std::int32_t value;
        int penOverride;
        const char* script;
        int shownPattern;
        std::int32_t answered;
    } cases[] = {
        // Beyond the table: pattern 1; the own-pens bit follows the override box.
        {0x0F0000FF, 1, "", 1, 0x0F000001},
        {0x0F0000FF, 1, "uncheck 1026", 1, 0x0F010001},
        {0x0F010005, 0, "", 5, 0x0F010005},
        {0x0F010005, 0, "check 1026", 5, 0x0F000005},
        {0x0F000003, 1, "select 103 P7", 7, 0x0F000007},
        // A colour shows solid fill and item 1; hatch mode takes the list's pattern.
        {0x10123456, 1, "", 1, 0x10123456},
        {0x10123456, 1, "check 101", 1, 0x0F000001},
    };
    for (const auto& c : cases) {
        m_settings = tHatchSettings{};
        m_settings.style = c.value;
        m_settings.penOverride = c.penOverride;
        m_settings.angle = 30;
        const std::string script = std::string(c.script) + (*c.script ? "; " : "") + "type 2644 45";
        EXPECT_EQ(Run("Hatch", 0, script + "; press 2570"), 0) << c.value;
        EXPECT_EQ(m_dialog->shown.listSelection, c.shownPattern) << c.value;
        EXPECT_EQ(m_settings.style, c.answered) << std::hex << c.value << " " << c.script;
        EXPECT_DOUBLE_EQ(m_settings.angle, 45);
    }
}

TEST_F(HatchDialogsTest, CancelLeavesTheRecordAndTheScaleGoesToTheTable) {
    m_settings.style = 0x0F000002;
    cadHatchTable()->scale = 0;  // shown as 1
    EXPECT_EQ(Run("Hatch", IDCANCEL, ""), -1);
    EXPECT_EQ(m_dialog->shown.scale, "1");
    EXPECT_EQ(Run("Hatch", IDCANCEL, "type 106 2.5; type 2644 90"), -1);
    EXPECT_EQ(m_settings.style, 0x0F000002);
    EXPECT_DOUBLE_EQ(m_settings.angle, 0);
    EXPECT_DOUBLE_EQ(cadHatchTable()->scale, 0);

    EXPECT_EQ(Run("Hatch", 0, "type 106 2.5; press 2570"), 0);
    EXPECT_DOUBLE_EQ(cadHatchTable()->scale, 2.5);
}

TEST_F(HatchDialogsTest, ThePenButtonFollowsTheOverrideBoxAndTheMode) {
    const struct {
        int penOverride;
        const char* script;
        bool penEnabled;
        bool colourShown;
    } cases[] = {
        {1, "", true, false},
        {1, "uncheck 1026", false, false},
        {0, "check 1026", true, false},
        {0, "check 102", false, true},
        {0, "check 102; check 101", false, false},  // back to hatch, the box still clear
        {1, "check 102; check 101", true, false},
    };
    for (const auto& c : cases) {
        m_settings = tHatchSettings{};
        m_settings.style = 0x0F000002;
        m_settings.penOverride = c.penOverride;
        const std::string script = std::string(c.script) + (*c.script ? "; " : "") + "press 2570";
        Run("Hatch", 0, script);
        EXPECT_EQ(m_dialog->shown.penEnabled, c.penEnabled) << c.script;
        EXPECT_EQ(m_dialog->shown.colourShown, c.colourShown) << c.script;
    }
}

TEST_F(HatchDialogsTest, ApplyIsOfferedForAPolylineOnlyWithAHatchSelected) {
    m_settings.style = 0x0F000002;
    Run("Hatch for Polyline", IDCANCEL, "");
    EXPECT_FALSE(m_dialog->shown.applyEnabled);
    Run("Hatch", IDCANCEL, "");
    EXPECT_TRUE(m_dialog->shown.applyEnabled);
    AddHatch(0x0F000003, 1);
    Run("Hatch for Polyline", IDCANCEL, "");
    EXPECT_TRUE(m_dialog->shown.applyEnabled);
}

TEST_F(HatchDialogsTest, ApplyGivesTheSelectedHatchesTheChosenAttributes) {
    AddHatch(0x0F000003, 1);
    AddHatch(0x0F000004, 0);
    m_settings.style = 0x0F000003;
    m_settings.penOverride = 1;
    uiQueueAnswer(0, "select 103 P9; type 2644 60; press 1059");
    uiQueueAnswer(IDOK);  // "Apply What ?": everything
    EXPECT_EQ(cadRunHatchDialog(Engine(), "Hatch", m_settings), -1);
    EXPECT_EQ(m_settings.style, 0x0F000009);
    EXPECT_EQ(cadHatchTable()->currentHatch, 0x0F000009);
    EXPECT_DOUBLE_EQ(cadCurrentHatchAngle(), 60);
    EXPECT_EQ(Hatches(), (std::vector<std::int32_t>{0x0F000009, 0x0F000004}));
    ASSERT_GE(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[1].caption, "Apply What ?");
}

TEST_F(HatchDialogsTest, ALibraryAsksForAHatchByNameAndGetsTheNameBack) {
    CCadWindow& w = Window();
    struct Case {
        const char* name;
        long pen;
        const char* script;
        const char* chosen;
        long code, penOut;
    } cases[] = {
        {"p3", 5, "type 106 2.5; type 2644 45", "P3", 0x0F000003, 5},
        {"P3", 5, "select 103 P7", "P7", 0x0F000007, 5},
        {"BRICK", 5, "", "P1", 0x0F000001, 5},  // not a pattern: the first
        {"solid", 5, "", "Solid", 0x10000000, 5},
        {"P2", -6, "", "P2", 0x0F000002 | kHatchOwnPens, -6},  // the hatch's own pens
    };
    for (const Case& c : cases) {
        char name[32];
        std::strcpy(name, c.name);
        long code = 0, pen = c.pen;
        float scale = 1.5f;
        double angle = 30;
        uiQueueAnswer(0, std::string(c.script) + (*c.script ? "; " : "") + "press 2570");
        EXPECT_EQ(w.gsHatchDlg(name, &code, &scale, &pen, &angle), 0) << c.name;
        EXPECT_STREQ(name, c.chosen) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(pen, c.penOut) << c.name;
        const bool typed = *c.script == 't';
        EXPECT_FLOAT_EQ(scale, typed ? 2.5f : 1.5f) << c.name;
        EXPECT_DOUBLE_EQ(angle, typed ? 45 : 30) << c.name;
    }
}

TEST_F(HatchDialogsTest, ACancelledLibraryHatchDialogChangesNothing) {
    cadHatchTable()->scale = 4;
    char name[32] = "P5";
    long code = 77, pen = 3;
    float scale = 2;
    uiQueueAnswer(IDCANCEL, "select 103 P9; type 106 8");
    EXPECT_NE(Window().gsHatchDlg(name, &code, &scale, &pen), 0);
    EXPECT_STREQ(name, "P5");
    EXPECT_EQ(code, 77);
    EXPECT_EQ(pen, 3);
    EXPECT_FLOAT_EQ(scale, 2);
    EXPECT_DOUBLE_EQ(cadHatchTable()->scale, 4);
}

TEST_F(HatchDialogsTest, TheHatchCommandsRunTheDialogAndAWindowlessCallAcceptsUnchanged) {
    m_settings.style = 0x0F000002;
    uiQueueAnswer(0, "select 103 P4; press 2570");
    EXPECT_EQ(Window().gsHatchDlg("Hatch", m_settings), 0);
    EXPECT_EQ(m_settings.style, 0x0F000004);
    EXPECT_EQ(m_settings.flag, 0);

    tCadEngine windowless;
    tHatchSettings untouched;
    untouched.style = 0x0F000006;
    EXPECT_EQ(cadRunHatchDialog(windowless, "Hatch", untouched), 0);
    EXPECT_EQ(untouched.style, 0x0F000006);
}

TEST_F(HatchDialogsTest, TheApplyDialogsAllBoxSetsTheOthersAndCancelTicksAll) {
    AddHatch(0x0F000003, 1);
    cadHatchTable()->currentHatch = 0x0F000008;
    uiQueueAnswer(IDOK, "uncheck 101");  // "&All" cleared: nothing applies
    EXPECT_EQ(cadApplyHatchStyle(Engine()), 1);
    EXPECT_FALSE(cadHatchApplyFlags().style);
    EXPECT_FALSE(cadHatchApplyFlags().angle);
    EXPECT_FALSE(CHatchApply::AllFlag());
    EXPECT_EQ(Hatches(), (std::vector<std::int32_t>{0x0F000003}));

    uiQueueAnswer(IDCANCEL, "uncheck 1029");
    EXPECT_EQ(cadApplyHatchStyle(Engine()), 0);
    EXPECT_TRUE(cadHatchApplyFlags().pen);
    EXPECT_TRUE(CHatchApply::AllFlag());
}

// The menu as it was when the script ended.
class ProbeMenu : public CGmenu {
public:
    BOOL OnInitDialog() override {
        const BOOL focus = CGmenu::OnInitDialog();
        GetScrollRange(SB_VERT, &low, &high);
        if (scrollTo >= 0)
            OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(scrollTo), nullptr);
        return focus;
    }
    int low = -1, high = -1, scrollTo = -1;
};

int RunMenu(ProbeMenu& menu, int count, int current, int result, const std::string& script) {
    menu.count = count;
    menu.current = current;
    uiQueueAnswer(result, script);
    menu.DoModal();
    return menu.result;
}

TEST_F(HatchDialogsTest, ThePatternMenuShowsThirtyItemsAndScrollsByRows) {
    ProbeMenu twelve;
    twelve.count = 12;
    twelve.current = 3;
    ASSERT_TRUE(twelve.Create());
    for (int i = 0; i < CGmenu::kButtons; ++i)
        EXPECT_EQ(twelve.GetDlgItem(CGmenu::kFirstButton + i)->IsWindowVisible() != FALSE, i < 12) << i;
    twelve.DestroyWindow();
    ProbeMenu picked;
    EXPECT_EQ(RunMenu(picked, 12, 3, 0, "press 105"), 4);

    ProbeMenu many;
    many.scrollTo = 9;  // beyond the last row: held at row 5
    // On the last row only item 30 exists: a click on the next is ignored.
    EXPECT_EQ(RunMenu(many, 31, 0, 0, "press 102; press 101"), 30);
    EXPECT_EQ(many.low, 0);
    EXPECT_EQ(many.high, 5);
    EXPECT_EQ(many.first, 30);

    ProbeMenu cancelled;
    EXPECT_EQ(RunMenu(cancelled, 31, 20, IDCANCEL, ""), -1);
    EXPECT_EQ(cancelled.first, 18);
}

TEST_F(HatchDialogsTest, APatternPictureIsTheHatchedSquareWithItsName) {
    CDC screen;
    ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
    CBitmap surface;
    ASSERT_TRUE(surface.CreateCompatibleBitmap(&screen, 120, 120));
    CBitmap* old = screen.SelectObject(&surface);
    screen.FillSolidRect(0, 0, 120, 120, RGB(200, 0, 0));
    cadDrawPatternThumbnail(&screen, 10, 10, 90, 110, 3);
    // Outside the rectangle stays as it was; inside is white paper with black lines.
    EXPECT_EQ(screen.GetPixel(5, 5), RGB(200, 0, 0));
    EXPECT_EQ(screen.GetPixel(100, 100), RGB(200, 0, 0));
    int black = 0, white = 0, other = 0;
    for (int y = 10; y < 110; ++y)
        for (int x = 10; x < 90; ++x) {
            const COLORREF c = screen.GetPixel(x, y);
            (c == RGB(255, 255, 255) ? white : c == RGB(0, 0, 0) ? black : other)++;
        }
    EXPECT_GT(white, 0);
    EXPECT_GT(black, 200);  // the outline alone is about 4 × 78 pixels
    // The square's outline: a black column at its left edge in the middle.
    bool edge = false;
    for (int x = 10; x < 20; ++x)
        edge = edge || screen.GetPixel(x, 50) == RGB(0, 0, 0);
    EXPECT_TRUE(edge);

    // Without a window nothing is drawn.
    cadSetCurrentView(nullptr);
    screen.FillSolidRect(0, 0, 120, 120, RGB(200, 0, 0));
    cadDrawPatternThumbnail(&screen, 10, 10, 90, 110, 4);
    EXPECT_EQ(screen.GetPixel(50, 50), RGB(200, 0, 0));
    screen.SelectObject(old);
}

}  // namespace
