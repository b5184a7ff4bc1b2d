// The string long-section editor's frame on a real family file over two
// flat surfaces: ground at datum 0 (surface 1) and at datum 100 (surface 2).

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ui_list.h"
#include "database/road/long_section.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "pdf_page.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "string_cross_wnd.h"
#include "string_ls_fixture.h"
#include "string_ls_frame.h"
#include "string_ls_graph_view.h"
#include "string_ls_run.h"
#include "string_ls_settings.h"
#include "string_ls_text_view.h"
#include "terrain_command_fixture.h"
#include "terrain_string_families.h"

namespace {

// LS runs north along east 1050, then turns north-east: plan steps 15 and
// 10·√2, so its working chainages are 0, 15 and 15 + 14.1421.
constexpr double kLsNorth[3] = {2020, 2035, 2045};
constexpr double kLsEast[3] = {1050, 1050, 1060};
constexpr double kLsHeights[3] = {5, 7, 6};
// LR: a closed square of side 20 (corners listed anticlockwise from the south-west).
constexpr double kLrNorth[4] = {2060, 2060, 2080, 2080};
constexpr double kLrEast[4] = {1020, 1040, 1040, 1020};
constexpr double kLrHeights[4] = {3, 4, 5, 4.5};

bool MessageShown(const std::string& text) {
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox" && record.text == text)
            return true;
    return false;
}

struct LsVertex {
    double chainage, z;
};

class StringLSFrameTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // Two flat surfaces on one 10 m grid of triangles.
        for (unsigned short surface : {1, 2}) {
            unsigned refs[11][11];
            for (int i = 0; i <= 10; ++i)
                for (int j = 0; j <= 10; ++j)
                    refs[i][j] = Point("S" + std::to_string(surface) + "_" + std::to_string(i * 11 + j),
                                       1000 + 10 * j, 2000 + 10 * i, surface == 1 ? 0.0 : 100.0, surface);
            JoinGrid(refs, 11, 11);
        }
        m_ls = NewTerrainFamily("LS");
        StringLSWriteFamily(m_ls, {"LS", "LS_KERB", "LS_TOE"}, kLsNorth, kLsEast, kLsHeights, 3);
        m_lr = NewTerrainFamily("LR");
        StringLSWriteFamily(m_lr, {"LR", "LR_KERB", ""}, kLrNorth, kLrEast, kLrHeights, 4);
        FILE* file = std::fopen(m_lr.c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        dbfSetStringClosed(file, true);
        std::fclose(file);
        StringLSClearStoredSets();
        uiClearAnswers();
    }
    void TearDown() override {
        CloseFile();
        uiClearAnswers();
        TerrainCommandTest::TearDown();
    }

    FILE* Open(const std::string& path) {
        CloseFile();
        m_file = std::fopen(path.c_str(), "r+b");
        EXPECT_NE(m_file, nullptr);
        return m_file;
    }
    void CloseFile() {
        if (m_file != nullptr)
            std::fclose(m_file);
        m_file = nullptr;
        dbfStringsClose();
    }

    static std::vector<LsVertex> Read(const std::string& path, const char* name) {
        std::vector<LsVertex> read;
        FILE* file = std::fopen(path.c_str(), "rb");
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return read;
        STR_HEADER header{};
        UI_LIST vertices(dbfStringCompareFunc);
        const std::uint32_t position = dbfGetStringHeader(name, &header, file);
        EXPECT_NE(position, 0u) << name;
        dbfGetStringData(position, &vertices, 1, 0, file);
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
            read.push_back({v->m_chainage, v->m_z});
        std::fclose(file);
        dbfStringsClose();
        return read;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<LsVertex> List(UI_LIST* list) {
        std::vector<LsVertex> out;
        for (auto* v = list != nullptr ? static_cast<CVertexEle*>(list->First()) : nullptr; v != nullptr;
             v = v->Next(true))
            out.push_back({v->m_chainage, v->m_z});
        return out;
    }
    static void EnableGround(int set, int surface, double raise) {
        StringGroundLineSet s;
        s.enabled = 1;
        s.surface = surface;
        s.pen = 7;
        s.raise = raise;
        coreSetJobDefault("StringGroundLines", ("Set" + std::to_string(set + 1)).c_str(),
                          stringsLSFormatGround(s).c_str());
    }

    std::string m_ls, m_lr;
    FILE* m_file = nullptr;
};

TEST_F(StringLSFrameTest, LoadsAWorkingCopyWithChainagesAlongThePlan) {
    CStringLSFrame frame(m_frame.get(), Open(m_ls), "LS");
    const std::vector<LsVertex> working = List(frame.WorkingVertices());
    ASSERT_EQ(working.size(), 3u);
    const double diagonal = std::sqrt(200.0);
    EXPECT_DOUBLE_EQ(working[0].chainage, 0);
    EXPECT_DOUBLE_EQ(working[1].chainage, 15);
    EXPECT_NEAR(working[2].chainage, 15 + diagonal, 1e-9);
    EXPECT_EQ(frame.StoredVertices()->Count(), 3);
    EXPECT_NEAR(frame.Length(), 15 + diagonal, 1e-9);
    EXPECT_DOUBLE_EQ(frame.MaximumElevation(), 7.5);
    EXPECT_DOUBLE_EQ(frame.MinimumElevation(), 4.5);
    EXPECT_DOUBLE_EQ(frame.Exaggeration(), 5);
    EXPECT_EQ(frame.DisplayRows(), 3u);
    EXPECT_DOUBLE_EQ(frame.HorizontalScale(), 0);
    // The chain below LS ends in a toeline whose parent is the kerb.
    EXPECT_STREQ(frame.m_toelineParent, "LS_KERB");
}

TEST_F(StringLSFrameTest, ARingGetsItsFirstVertexAgainAtTheEndOfTheClosingSegment) {
    CStringLSFrame frame(m_frame.get(), Open(m_lr), "LR");
    const std::vector<LsVertex> working = List(frame.WorkingVertices());
    ASSERT_EQ(working.size(), 5u);
    EXPECT_EQ(frame.StoredVertices()->Count(), 4);
    EXPECT_DOUBLE_EQ(working[4].chainage, 80);
    EXPECT_DOUBLE_EQ(working[4].z, kLrHeights[0]);
    // No toeline below LR.
    EXPECT_STREQ(frame.m_toelineParent, "");
}

TEST_F(StringLSFrameTest, AStringOfOneVertexOrNoneGivesAnEmptyEditor) {
    AddTerrainString(m_ls, "LONE", {{2050, 1050}});
    for (const char* name : {"LONE", "MISSING"}) {
        SCOPED_TRACE(name);
        CStringLSFrame frame(m_frame.get(), Open(m_ls), name);
        EXPECT_EQ(frame.WorkingVertices(), nullptr);
        EXPECT_EQ(frame.StoredVertices(), nullptr);
        EXPECT_DOUBLE_EQ(frame.Length(), 0);
    }
}

// Two vertices on one plan position add no ground between them: the ground
// at chainage 10 is there once, and the datum-0 plane is ground all along.
TEST_F(StringLSFrameTest, VerticesOnOnePlanPositionAddNoGround) {
    // Off the grid's nodes and lines, so only the ends of each step lie at 10.
    AddTerrainString(m_ls, "DUP", {{2021.7, 1053.3}, {2031.7, 1053.3}, {2031.7, 1053.3}, {2041.7, 1053.3}});
    EnableGround(0, 1, 0);
    CStringLSFrame frame(m_frame.get(), Open(m_ls), "DUP");
    stringsLSReadSettings(frame.Settings());
    frame.ExtractGroundLines();
    EXPECT_FALSE(frame.IsExtracting());
    const std::vector<LsVertex> ground = List(frame.GroundLine(0));
    ASSERT_FALSE(ground.empty());
    int atTen = 0;
    for (const LsVertex& g : ground) {
        atTen += std::fabs(g.chainage - 10) < 1e-6 ? 1 : 0;
        EXPECT_EQ(g.z, 0.0);
    }
    EXPECT_EQ(atTen, 1);
    EXPECT_NEAR(ground.front().chainage, 0, 1e-9);
    EXPECT_NEAR(ground.back().chainage, 20, 1e-9);
}

// A master without a first child has no family section: nothing is added
// and no ground section is extracted.
TEST_F(StringLSFrameTest, AMasterWithoutChildrenGetsNoCrossSection) {
    AddTerrainString(m_ls, "SOLO", {{2020, 1050}, {2040, 1050}});
    EnableGround(0, 1, 0);
    CStringLSFrame frame(m_frame.get(), Open(m_ls), "SOLO");
    stringsLSReadSettings(frame.Settings());
    frame.UpdateCrossSection(5);
    EXPECT_EQ(frame.CrossSection().count, 0);
    EXPECT_EQ(frame.GroundSection(0)->Count(), 0);
}

TEST_F(StringLSFrameTest, SettingsKeysRoundTripFieldByField) {
    StringLSSettings settings = stringsLSDefaultSettings();
    for (int n = 0; n < kStringLSSets; ++n) {
        EXPECT_EQ(settings.ground[n].surface, n);
        EXPECT_EQ(settings.ground[n].pen, dbfTerrainPen(static_cast<unsigned short>(n + 1)));
        EXPECT_EQ(settings.overlay[n].pen, n + 1);
        EXPECT_EQ(settings.ground[n].enabled, 0);
    }
    settings.ground[1] = {1, -1.5, 2, 9};
    settings.overlay[3] = {1, "LS_KERB", 4};
    stringsLSWriteSettings(settings);
    char value[128] = "";
    coreGetJobDefault("StringGroundLines", "Set2", "", value, sizeof value);
    EXPECT_STREQ(value, "1,2,9,-1.500");
    coreGetJobDefault("StringLSLines", "Set4", "", value, sizeof value);
    EXPECT_STREQ(value, "1,LS_KERB,4");
    coreGetJobDefault("StringLSLines", "Set1", "", value, sizeof value);
    EXPECT_STREQ(value, "0,,1");

    StringLSSettings read = stringsLSDefaultSettings();
    stringsLSReadSettings(read);
    EXPECT_EQ(read.ground[1].enabled, 1);
    EXPECT_EQ(read.ground[1].surface, 2);
    EXPECT_EQ(read.ground[1].pen, 9);
    EXPECT_DOUBLE_EQ(read.ground[1].raise, -1.5);
    EXPECT_EQ(read.overlay[3].enabled, 1);
    EXPECT_EQ(read.overlay[3].name, "LS_KERB");
    EXPECT_EQ(read.overlay[3].pen, 4);

    // Missing fields read 0 (an overlay's pen 1); an empty value keeps the defaults.
    struct OverlayCase {
        const char* value;
        int enabled;
        const char* name;
        int pen;
    };
    const OverlayCase overlays[] = {
        {"1,,4", 1, "", 4}, {"1", 1, "", 1}, {"0,AB", 0, "AB", 1}, {"", 0, "KEEP", 3}};
    for (const OverlayCase& c : overlays) {
        SCOPED_TRACE(c.value);
        StringOverlaySlot slot{0, "KEEP", 3};
        stringsLSParseOverlay(c.value, slot);
        EXPECT_EQ(slot.enabled, c.enabled);
        EXPECT_EQ(slot.name, c.name);
        EXPECT_EQ(slot.pen, c.pen);
    }
    StringGroundLineSet set{1, 2.5, 3, 4};
    stringsLSParseGround("1,4", set);
    EXPECT_EQ(set.enabled, 1);
    EXPECT_EQ(set.surface, 4);
    EXPECT_EQ(set.pen, 0);
    EXPECT_DOUBLE_EQ(set.raise, 0);
}

TEST_F(StringLSFrameTest, PlacementWritesZerosAsEmptyFieldsAndReadsThemBack) {
    WINDOWPLACEMENT p;
    p.showCmd = SW_SHOWNORMAL;
    p.ptMaxPosition = POINT{0, -8};
    p.ptMinPosition = POINT{-1, 0};
    p.rcNormalPosition = RECT{0, 40, 700, 520};
    const std::string text = stringsLSFormatPlacement(p);
    // show, max x, max y, min x, min y, bottom, left, right, top.
    EXPECT_EQ(text, std::to_string(SW_SHOWNORMAL) + ",,-8,-1,,520,,700,40,");
    WINDOWPLACEMENT back;
    ASSERT_TRUE(stringsLSParsePlacement(text.c_str(), back));
    EXPECT_EQ(back.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    EXPECT_EQ(back.ptMaxPosition.x, 0);
    EXPECT_EQ(back.ptMaxPosition.y, -8);
    EXPECT_EQ(back.ptMinPosition.x, -1);
    EXPECT_EQ(back.ptMinPosition.y, 0);
    EXPECT_EQ(CRect(back.rcNormalPosition), CRect(0, 40, 700, 520));
    EXPECT_FALSE(stringsLSParsePlacement("", back));
}

// Ground lines on both planes, the status readout, the keys, the
// exaggeration and a close without changes, all inside the editor's loop.
TEST_F(StringLSFrameTest, TheEditorRunsModallyOverItsParent) {
    EnableGround(0, 1, 0);
    EnableGround(1, 2, -1.5);
    const std::string before = Bytes(m_ls);
    CStringLSFrame frame(m_frame.get(), Open(m_ls), "LS");
    bool parentDisabled = false;
    std::string title;
    // The string bar's window, as its bar makes it.
    CStringCrossWnd cross;
    uiQueueModalAction([&](CWnd*) {
        ASSERT_TRUE(
            cross.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 160, 120), &frame, 101));
        frame.SetCrossWindow(&cross);
        parentDisabled = !m_frame->IsWindowEnabled();
        frame.GetWindowText(title);
        EXPECT_TRUE(frame.IsReady());

        // Ground at datum 0 is drawn like any other; datum 100 lowered by 1.5.
        const double length = frame.Length();
        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(n);
            const std::vector<LsVertex> ground = List(frame.GroundLine(n));
            ASSERT_GE(ground.size(), 3u);
            EXPECT_NEAR(ground.front().chainage, 0, 1e-9);
            EXPECT_NEAR(ground.back().chainage, length, 1e-9);
            for (const LsVertex& g : ground) {
                EXPECT_NEAR(g.z, n == 0 ? 0.0 : 98.5, 1e-9) << g.chainage;
                EXPECT_GE(g.chainage, -1e-9);
                EXPECT_LE(g.chainage, length + 1e-9);
            }
            for (std::size_t i = 1; i < ground.size(); ++i)
                EXPECT_LE(ground[i - 1].chainage, ground[i].chainage);
        }
        EXPECT_EQ(frame.GroundLine(2), nullptr);
        // The range takes the ground in: 0 − 0.5 up to 98.5 + 0.5.
        EXPECT_DOUBLE_EQ(frame.MinimumElevation(), -0.5);
        EXPECT_DOUBLE_EQ(frame.MaximumElevation(), 99);

        // The editor opens with the string fitted into the graph's width
        // less the label margin, as wide as the graph was before the
        // picture gave it scroll bars.
        CLongSectionGraph* graph = frame.Graph();
        CRect whole;
        graph->GetWindowRect(&whole);
        EXPECT_TRUE(frame.FitMode());
        ASSERT_GT(frame.HorizontalScale(), 0);
        EXPECT_EQ(graph->GetTotalSize().cx, whole.Width());
        // R fits it into the client width it has now, after a zoom too.
        uiPressKey(graph, 'M');
        EXPECT_FALSE(frame.FitMode());
        CRect client;
        graph->GetClientRect(&client);
        ASSERT_GT(client.Width(), 110);
        uiPressKey(graph, 'R');
        const double fitted = length / (client.Width() - 110);
        EXPECT_DOUBLE_EQ(frame.HorizontalScale(), fitted);
        EXPECT_DOUBLE_EQ(frame.VerticalScale(), fitted / 5);
        EXPECT_TRUE(frame.FitMode());

        // The readout at a known position: pixel 110 + 20.5 lies 20 pixels
        // into the string; the string there from 5 at 0 to 7 at 15, or on
        // the second leg.
        const int x = 131;
        const double c = (x - 110 - 0.5) * fitted;
        const int y = 40;
        const double z = 99 - (y - 0.5) * fitted / 5;
        frame.UpdateStatus(0, x, y);
        char expected[64];
        std::snprintf(expected, sizeof expected, "Chainage: %.2f", c);
        EXPECT_EQ(frame.StatusBar().GetPaneText(0), expected);
        std::snprintf(expected, sizeof expected, "Elevation: %.2f", z);
        EXPECT_EQ(frame.StatusBar().GetPaneText(1), expected);
        const bool firstLeg = c < 15;
        const double level = firstLeg ? 5 + 2 * c / 15 : 7 - (c - 15) / std::sqrt(200.0);
        const double slope = firstLeg ? 200.0 / 15 : -100 / std::sqrt(200.0);
        std::snprintf(expected, sizeof expected, "String: %.2f", level);
        EXPECT_EQ(frame.StatusBar().GetPaneText(2), expected);
        std::snprintf(expected, sizeof expected, "Slope: %.4f %%", slope);
        EXPECT_EQ(frame.StatusBar().GetPaneText(3), expected);
        EXPECT_EQ(frame.StatusBar().GetPaneText(4), "Ground: 0.00");
        // From the text view the elevation is not read out.
        frame.UpdateStatus(1, x, y);
        EXPECT_EQ(frame.StatusBar().GetPaneText(1), "Elevation:");
        // Left of the string every pane shows its caption only.
        frame.UpdateStatus(0, 20, y);
        EXPECT_EQ(frame.StatusBar().GetPaneText(0), "Chainage:");
        EXPECT_EQ(frame.StatusBar().GetPaneText(2), "String:");
        EXPECT_EQ(frame.StatusBar().GetPaneText(4), "Ground:");

        // The family's section at the cursor runs through the master's
        // first child (the kerb) at its vertex at or after the cursor's
        // chainage along its own plan, square to it: the kerb at offset 0,
        // its toeline 2 further out, each at its height there.
        frame.UpdateStatus(0, x, y);
        const std::unique_ptr<UI_LIST> kerbList = frame.ReadFamilyString("LS_KERB");
        const std::unique_ptr<UI_LIST> toeList = frame.ReadFamilyString("LS_TOE");
        ASSERT_TRUE(kerbList && toeList);
        int at = 0;
        const std::vector<LsVertex> kerbs = List(kerbList.get());
        while (at + 1 < static_cast<int>(kerbs.size()) && kerbs[static_cast<std::size_t>(at)].chainage < c)
            ++at;
        const double kerbLevel = kerbs[static_cast<std::size_t>(at)].z;
        const double toeLevel = List(toeList.get())[static_cast<std::size_t>(at)].z;
        const XSECTION& section = frame.CrossSection();
        ASSERT_EQ(section.count, 2);
        bool kerb = false, toe = false;
        for (int i = 0; i < section.count; ++i) {
            const SECTMEM& p = section.points[i];
            kerb = kerb || (std::fabs(p.offset) < 1e-6 && std::fabs(p.elevation - kerbLevel) < 1e-6);
            toe = toe ||
                  (std::fabs(std::fabs(p.offset) - 2) < 1e-6 && std::fabs(p.elevation - toeLevel) < 1e-6);
        }
        EXPECT_TRUE(kerb);
        EXPECT_TRUE(toe);
        for (int n = 0; n < 2; ++n) {
            LongSection* ground = frame.GroundSection(n);
            ASSERT_GE(ground->Count(), 2) << n;
            // The ends, 200 out, lie off the terrain.
            int grounded = 0;
            for (LSECTION* p = ground->First(); p != nullptr; p = static_cast<LSECTION*>(p->Next())) {
                if (p->code == kNoGroundCode)
                    continue;
                ++grounded;
                EXPECT_NEAR(p->elevation, n == 0 ? 0.0 : 100.0, 1e-9);
            }
            EXPECT_GE(grounded, 2) << n;
        }
        EXPECT_EQ(frame.GroundSection(2)->Count(), 0);
        // The window is shown the section within its limits widened by 0.5.
        double lowest = 1e9, highest = -1e9, leftmost = 1e9, rightmost = -1e9;
        for (int i = 0; i < section.count; ++i) {
            lowest = std::min(lowest, section.points[i].elevation);
            highest = std::max(highest, section.points[i].elevation);
            leftmost = std::min(leftmost, section.points[i].offset);
            rightmost = std::max(rightmost, section.points[i].offset);
        }
        EXPECT_DOUBLE_EQ(frame.CrossView()[0], leftmost - 0.5);
        EXPECT_DOUBLE_EQ(frame.CrossView()[1], rightmost + 0.5);
        EXPECT_DOUBLE_EQ(frame.CrossView()[2], highest + 0.5);
        EXPECT_DOUBLE_EQ(frame.CrossView()[3], lowest - 0.5);
        EXPECT_TRUE(cross.ViewValid());
        EXPECT_EQ(cross.Section().count, section.count);
        for (int i = 0; i < section.count; ++i)
            EXPECT_EQ(cross.Section().points[i].offset, section.points[i].offset);

        // M zooms in twice, D out again, W keeps the scales; S redraws.
        POINT centre{client.Width() / 2, client.Height() / 2};
        graph->ClientToScreen(&centre);
        SetCursorPos(centre.x, centre.y);
        uiPressKey(graph, 'M');
        EXPECT_NEAR(frame.HorizontalScale(), fitted / 2, fitted * 0.02);
        EXPECT_FALSE(frame.FitMode());
        const double zoomed = frame.HorizontalScale();
        uiPressKey(graph, 'W');
        EXPECT_NEAR(frame.HorizontalScale(), zoomed, zoomed * 1e-9);
        uiPressKey(graph, 'D');
        EXPECT_NEAR(frame.HorizontalScale(), zoomed * 2, zoomed * 0.04);
        uiPressKey(graph, 'S');
        EXPECT_NEAR(frame.HorizontalScale(), zoomed * 2, zoomed * 0.04);

        // F1 in a view asks for the editor's help page; the test's program
        // folder has no help file, which is said.
        uiQueueAnswer(IDOK);
        uiPressKey(graph, VK_F1);
        bool help = false;
        for (const ModalRecord& record : uiModalRecords())
            help = help ||
                   (record.kind == "MessageBox" && record.text.rfind("Unable to open help file", 0) == 0);
        EXPECT_TRUE(help);

        // A tool command sets its first step and prompt; Enter changes
        // nothing, Escape ends the step.
        frame.SendMessage(WM_COMMAND, ID_LS_MOVE_VERTEX, 0);
        EXPECT_EQ(graph->Tool(), LSToolStep::MovePick);
        EXPECT_EQ(frame.Prompt(), "Move Vertex: Indicate Vertex to edit");
        uiPressKey(graph, VK_RETURN);
        EXPECT_EQ(graph->Tool(), LSToolStep::MovePick);
        uiPressKey(graph, VK_ESCAPE);
        EXPECT_EQ(graph->Tool(), LSToolStep::None);
        EXPECT_EQ(frame.Prompt(), "");

        // An exaggeration of 0 is refused and asked again; 2 is taken.
        uiQueueAnswer(IDOK, "type 1652 0");
        uiQueueAnswer(IDOK);  // the refusal
        uiQueueAnswer(IDOK, "type 1652 2");
        const double h = frame.HorizontalScale();
        frame.SendMessage(WM_COMMAND, ID_LS_EXAGGERATION, 0);
        EXPECT_DOUBLE_EQ(frame.Exaggeration(), 2);
        EXPECT_DOUBLE_EQ(frame.VerticalScale(), h / 2);
        EXPECT_TRUE(MessageShown("The exaggeration must be greater than 0.000001"));
    });
    // Nothing changed: the close does not ask.
    EXPECT_EQ(frame.RunModal(), IDCANCEL);
    EXPECT_TRUE(parentDisabled);
    EXPECT_TRUE(m_frame->IsWindowEnabled());
    EXPECT_EQ(title, "Long Section of String: LS");
    EXPECT_FALSE(frame.SaveRequested());
    EXPECT_FALSE(MessageShown("Save changes?"));
    CloseFile();
    EXPECT_EQ(Bytes(m_ls), before);
    // The close kept the settings and the rows word.
    char value[128] = "";
    coreGetJobDefault("StringGroundLines", "Set2", "", value, sizeof value);
    EXPECT_STREQ(value, "1,2,7,-1.500");
    EXPECT_EQ(coreGetDefaultInt("QuickLongSection", "Flags", 0), 3);
    coreGetDefault("StringLSFrame", "WindowPlacement", "", value, sizeof value);
    EXPECT_NE(std::string(value), "");
}

// R fits only a graph wider than its 110-pixel label margin: exactly 110
// wide (as asked) or narrower (where the scale would turn negative) it
// changes nothing.
TEST_F(StringLSFrameTest, AGraphNoWiderThanItsMarginIsNotFitted) {
    CStringLSFrame frame(m_frame.get(), Open(m_ls), "LS");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = frame.Graph();
        CRect client;
        graph->GetClientRect(&client);
        // Out of fit mode first, so that only R could refit.
        uiPressKey(graph, 'M');
        ASSERT_FALSE(frame.FitMode());
        const double zoomed = frame.HorizontalScale();
        // The frame as much narrower as the graph should lose.
        for (int wanted : {110, 60}) {
            SCOPED_TRACE(wanted);
            CRect outer;
            frame.GetWindowRect(&outer);
            graph->GetClientRect(&client);
            frame.MoveWindow(outer.left, outer.top, outer.Width() - (client.Width() - wanted),
                             outer.Height());
            for (int i = 0; i < 5; ++i)
                PeekAndPump();
            graph->GetClientRect(&client);
            ASSERT_EQ(client.Width(), wanted);
            uiPressKey(graph, 'R');
            EXPECT_DOUBLE_EQ(frame.HorizontalScale(), zoomed);
            EXPECT_FALSE(frame.FitMode());
        }
    });
    frame.RunModal();
}

TEST_F(StringLSFrameTest, AnEditIsSavedAndTheFamilyRecalculated) {
    CStringLSFrame frame(m_frame.get(), Open(m_ls), "LS");
    uiQueueModalAction([&](CWnd*) {
        // The section at the kerb's second vertex, before and after.
        const auto kerbAt = [&] {
            frame.UpdateCrossSection(10);
            for (int i = 0; i < frame.CrossSection().count; ++i)
                if (std::fabs(frame.CrossSection().points[i].offset) < 1e-6)
                    return frame.CrossSection().points[i].elevation;
            return -1.0;
        };
        EXPECT_NEAR(kerbAt(), 6.5, 1e-9);
        auto* second = static_cast<CVertexEle*>(frame.WorkingVertices()->Get(1));
        second->m_z = 8.25;
        frame.SetModified();
        frame.SaveAndRecalculate();
        EXPECT_FALSE(frame.IsBusy());
        EXPECT_EQ(frame.Prompt(), "");
        std::fflush(m_file);
        const std::vector<LsVertex> ls = Read(m_ls, "LS");
        ASSERT_EQ(ls.size(), 3u);
        EXPECT_DOUBLE_EQ(ls[1].z, 8.25);
        EXPECT_DOUBLE_EQ(ls[0].z, 5);
        // The stored chainages stay.
        EXPECT_DOUBLE_EQ(ls[1].chainage, 15);
        const std::vector<LsVertex> kerb = Read(m_ls, "LS_KERB");
        ASSERT_GE(kerb.size(), 2u);
        bool moved = false;
        for (const LsVertex& k : kerb)
            moved = moved || std::fabs(k.z - 7.75) < 1e-4;
        EXPECT_TRUE(moved);
        EXPECT_NEAR(kerbAt(), 7.75, 1e-9);
    });
    uiQueueAnswer(IDYES);  // "Save changes?"
    EXPECT_EQ(frame.RunModal(), IDYES);
    EXPECT_TRUE(frame.SaveRequested());
    EXPECT_TRUE(MessageShown("Save changes?"));
}

// As the string view runs it: the answer to "Save changes?" and the toeline's
// parent come back.
TEST_F(StringLSFrameTest, TheViewsRunnerReportsTheAnswerAndTheToelineParent) {
    struct Case {
        bool edit;
        int answer;
        bool saved;
    };
    const Case cases[] = {{false, 0, false}, {true, IDNO, false}, {true, IDYES, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        uiClearAnswers();
        uiQueueModalAction([&](CWnd* wnd) {
            auto* frame = dynamic_cast<CStringLSFrame*>(wnd);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->GetOwner(), m_frame.get());
            if (c.edit) {
                static_cast<CVertexEle*>(frame->WorkingVertices()->First())->m_z += 1;
                frame->SetModified();
                frame->SaveAndRecalculate();
                uiQueueAnswer(c.answer);
            }
        });
        const StringEditorOutcome outcome = stringsRunLongSectionEditor(Open(m_ls), "LS");
        EXPECT_EQ(outcome.saveRequested, c.saved);
        EXPECT_EQ(outcome.toelineParent, "LS_KERB");
        EXPECT_EQ(MessageShown("Save changes?"), c.edit);
    }
}

TEST_F(StringLSFrameTest, ARingsClosingVertexEditIsKeptAtSave) {
    CStringLSFrame frame(m_frame.get(), Open(m_lr), "LR");
    auto* first = static_cast<CVertexEle*>(frame.WorkingVertices()->First());
    auto* closing = static_cast<CVertexEle*>(frame.WorkingVertices()->Last());
    closing->m_z = 9.5;
    frame.SaveAndRecalculate();
    std::fflush(m_file);
    std::vector<LsVertex> lr = Read(m_lr, "LR");
    ASSERT_EQ(lr.size(), 4u);
    EXPECT_DOUBLE_EQ(lr[0].z, 9.5);
    EXPECT_DOUBLE_EQ(first->m_z, 9.5);
    // Then the first vertex edited alone: the closing copy follows it.
    first->m_z = 2.25;
    frame.SaveAndRecalculate();
    std::fflush(m_file);
    lr = Read(m_lr, "LR");
    EXPECT_DOUBLE_EQ(lr[0].z, 2.25);
    EXPECT_DOUBLE_EQ(closing->m_z, 2.25);
    EXPECT_DOUBLE_EQ(lr[3].z, kLrHeights[3]);
}

// Overlay slots widen the text band by a row each, whether their string
// exists or not; the page printed shows the band's rows and values.
TEST_F(StringLSFrameTest, TheTextBandAndThePrintedPage) {
    coreSetJobDefault("StringLSLines", "Set2", "1,LS_KERB,3");
    coreSetJobDefault("StringLSLines", "Set3", "1,GONE,4");
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / ("string_ls_" + std::to_string(::getpid()) + ".pdf");
    std::filesystem::remove(pdf);
    CStringLSFrame frame(m_frame.get(), Open(m_ls), "LS");
    uiQueueModalAction([&](CWnd*) {
        EXPECT_EQ(frame.DisplayRows(), 3u | 1u << 3 | 1u << 4);
        CClientDC dc(frame.Text());
        const int row = 50 * dc.GetDeviceCaps(LOGPIXELSY) / 96;
        EXPECT_EQ(frame.TextPaneHeight(), 4 * row);
        EXPECT_EQ(frame.Text()->Caption(0), "Chainage");
        EXPECT_EQ(frame.Text()->Caption(1), "Elevation");
        EXPECT_EQ(frame.Text()->Caption(3), "LS_KERB");
        EXPECT_EQ(frame.Text()->Caption(4), "GONE");
        CRect text;
        frame.Text()->GetClientRect(&text);
        EXPECT_GT(text.Height(), 0);

        uiPressKey(frame.Graph(), 'R');
        const double h = frame.HorizontalScale();
        uiQueueAnswer(IDOK, pdf.string());
        frame.SendMessage(WM_COMMAND, ID_LS_PRINT, 0);
        // The screen's scales are back.
        EXPECT_DOUBLE_EQ(frame.HorizontalScale(), h);
    });
    frame.RunModal();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(PdfPageSize(pdf.string()).pages, 1);
    std::vector<std::string> words;
    for (const tPdfWord& w : PdfWords(pdf.string()))
        words.push_back(w.text);
    const auto has = [&](const std::string& word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    for (const char* word : {"Chainage", "Elevation", "LS_KERB", "GONE", "15.000", "7.000", "4.500"})
        EXPECT_TRUE(has(word)) << word;
    std::filesystem::remove(pdf);
}

}  // namespace
