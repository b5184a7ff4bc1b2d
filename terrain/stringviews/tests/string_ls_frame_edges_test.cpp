// The long-section editor at its edges: zooms about the mouse against their
// rule, scales too small to take, the text band kept under the graph, a
// string running off the terrain, a family branching both ways, an owner
// disabled already, and overlay names with commas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ui_list.h"
#include "database/points/surfaces.h"
#include "database/road/long_section.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "database/strings/xsection.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "string_ls_fixture.h"
#include "string_ls_frame.h"
#include "string_ls_graph_view.h"
#include "string_ls_settings.h"
#include "string_ls_text_view.h"
#include "terrain_command_fixture.h"
#include "terrain_string_families.h"

namespace {

struct EdgeVertex {
    double x, y, z;
};

struct EdgeString {
    const char* name;
    const char* child1;
    const char* child2;
    double offset;  // from the parent, for a child
};

class StringLSEdgesTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // A plane at datum 100 on a 10 m grid: x 2000..2100, y 1000..1100.
        unsigned refs[11][11];
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j)
                refs[i][j] = Point("E_" + std::to_string(i * 11 + j), 1000 + 10 * j, 2000 + 10 * i, 100.0, 2);
        JoinGrid(refs, 11, 11);
        StringLSClearStoredSets();
        uiClearAnswers();
    }
    void TearDown() override {
        CloseEdgeFile();
        uiClearAnswers();
        TerrainCommandTest::TearDown();
    }

    // A master through the vertices and its children at their offsets, each
    // placed by the family's recalculation.
    void WriteEdgeFamily(const std::string& path, const std::vector<EdgeVertex>& vertices,
                         const std::vector<EdgeString>& strings) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        for (std::size_t s = 0; s < strings.size(); ++s) {
            UI_LIST list;
            double chainage = 0;
            for (std::size_t k = 0; k < vertices.size(); ++k) {
                if (k > 0)
                    chainage +=
                        std::hypot(vertices[k].x - vertices[k - 1].x, vertices[k].y - vertices[k - 1].y);
                auto* v = new CVertexEle;
                v->m_chainage = chainage;
                v->m_x = vertices[k].x;
                v->m_y = vertices[k].y;
                v->m_z = vertices[k].z;
                if (s > 0) {
                    v->m_code = 's';
                    v->m_offset = static_cast<float>(strings[s].offset);
                    v->m_vertexRef = chainage;
                }
                list.Add(v);
            }
            STR_HEADER header;
            dbfInitHeader(header);
            std::strcpy(header.name, strings[s].name);
            std::strcpy(header.child1, strings[s].child1);
            std::strcpy(header.child2, strings[s].child2);
            const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
            ASSERT_NE(position, 0u);
            ASSERT_EQ(dbfAddStringData(position, &list, 1, file), 1);
        }
        viewRoadClose(file);
        dbfStringsClose();
        file = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        dbfRecalcStrings(strings[0].name, 0, file, 1, 1);
        std::fclose(file);
        dbfStringsClose();
    }

    FILE* OpenEdge(const std::string& path) {
        CloseEdgeFile();
        m_edgeFile = std::fopen(path.c_str(), "r+b");
        EXPECT_NE(m_edgeFile, nullptr);
        return m_edgeFile;
    }
    void CloseEdgeFile() {
        if (m_edgeFile != nullptr)
            std::fclose(m_edgeFile);
        m_edgeFile = nullptr;
        dbfStringsClose();
    }

    FILE* m_edgeFile = nullptr;
};

// M, D and W zoom to a rectangle of half, twice or the client size centred on
// the mouse: the scales divide by the client-to-rectangle ratios, and the
// graph scrolls to x = (left − 100) · rx + 100, y = top · ry, held within its
// range. The text band scrolls across with it, so each value stays under
// its vertex.
TEST_F(StringLSEdgesTest, ZoomKeysAboutTheMouseFollowTheirRuleAndTheBandFollowsTheGraph) {
    const std::string path = NewTerrainFamily("ZM");
    // 100 m long, 60 m of fall: a picture larger than the window both ways.
    WriteEdgeFamily(path, {{2000, 1050, 60}, {2040, 1050, 20}, {2100, 1050, 0}}, {{"ZM", "", "", 0}});
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "ZM");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = frame.Graph();
        CLongSectionText* text = frame.Text();
        uiPressKey(graph, 'R');
        CRect client;
        graph->GetClientRect(&client);
        const int W = client.Width();
        const int H = client.Height();
        ASSERT_GT(W, 300);
        ASSERT_GT(H, 100);
        struct Zoom {
            UINT key;
            double factor;
            double mx, my;  // mouse position as a share of the client size
        };
        const Zoom zooms[] = {
            {'M', 2, 0.6, 0.7}, {'W', 1, 0.3, 0.2}, {'M', 2, 0.45, 0.55}, {'D', 0.5, 0.8, 0.4}};
        for (const Zoom& z : zooms) {
            SCOPED_TRACE(static_cast<char>(z.key));
            // The client area as the key finds it (the bars follow the picture).
            graph->GetClientRect(&client);
            const int W = client.Width();
            const int H = client.Height();
            const int mx = static_cast<int>(W * z.mx);
            const int my = static_cast<int>(H * z.my);
            POINT screen{mx, my};
            graph->ClientToScreen(&screen);
            SetCursorPos(screen.x, screen.y);
            const CPoint scroll = graph->GetScrollPosition();
            const double h = frame.HorizontalScale();
            const double v = frame.VerticalScale();
            const int width = static_cast<int>(W / z.factor);
            const int height = static_cast<int>(H / z.factor);
            const int left = mx + scroll.x - width / 2;
            const int top = my + scroll.y - height / 2;
            const double rx = static_cast<double>(W) / width;
            const double ry = static_cast<double>(H) / height;
            uiPressKey(graph, z.key);
            EXPECT_DOUBLE_EQ(frame.HorizontalScale(), h / rx);
            EXPECT_DOUBLE_EQ(frame.VerticalScale(), v / ry);
            const CSize total = graph->GetTotalSize();
            EXPECT_EQ(total.cx, static_cast<int>(frame.Length() / frame.HorizontalScale()) + 110);
            // Held within the range the client area leaves now (its bars may
            // have come or gone with the new picture).
            CRect now;
            graph->GetClientRect(&now);
            const int x = std::clamp(std::max(static_cast<int>((left - 100) * rx + 100), 0), 0,
                                     std::max(static_cast<int>(total.cx) - now.Width(), 0));
            const int y = std::clamp(std::max(static_cast<int>(top * ry), 0), 0,
                                     std::max(static_cast<int>(total.cy) - now.Height(), 0));
            EXPECT_EQ(graph->GetScrollPosition(), CPoint(x, y));
            EXPECT_EQ(text->GetScrollPosition().x, graph->GetScrollPosition().x);
            EXPECT_FALSE(frame.FitMode());
        }
        // A scroll of the graph's own bar takes the band along.
        uiPressKey(graph, 'M');
        graph->SendMessage(WM_HSCROLL, static_cast<WPARAM>(MAKELONG(SB_THUMBTRACK, 40)), 0);
        EXPECT_EQ(graph->GetScrollPosition().x, 40);
        EXPECT_EQ(text->GetScrollPosition().x, 40);
        // R fits again: both panes back at the start of the string, the
        // graph half its height down (within its range).
        graph->GetClientRect(&client);
        const int half = client.Height() / 2;
        uiPressKey(graph, 'R');
        graph->GetClientRect(&client);
        const int fitY =
            std::clamp(half, 0, std::max(static_cast<int>(graph->GetTotalSize().cy) - client.Height(), 0));
        ASSERT_GT(fitY, 0);
        EXPECT_EQ(graph->GetScrollPosition().y, fitY);
        EXPECT_EQ(graph->GetScrollPosition().x, 0);
        EXPECT_EQ(text->GetScrollPosition().x, 0);
    });
    frame.RunModal();
}

// A zoom that would bring either scale to 1e-6 or below changes nothing; one
// that stays above it is taken.
TEST_F(StringLSEdgesTest, AZoomTooFineForEitherScaleIsRefused) {
    const std::string path = NewTerrainFamily("ZT");
    // 4 mm long: fitted, the horizontal scale is a few micrometres a pixel.
    WriteEdgeFamily(path, {{2050, 1050, 10}, {2050.004, 1050, 10.001}}, {{"ZT", "", "", 0}});
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "ZT");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = frame.Graph();
        uiPressKey(graph, 'R');
        CRect client;
        graph->GetClientRect(&client);
        POINT screen{client.Width() / 2, client.Height() / 2};
        graph->ClientToScreen(&screen);
        SetCursorPos(screen.x, screen.y);
        const double h = frame.HorizontalScale();
        ASSERT_GT(h, 2e-6);
        ASSERT_LT(h, 2e-5);
        // Exaggeration 1: the vertical scale as fine as the horizontal.
        uiQueueAnswer(IDOK, "type 1652 1");
        frame.SendMessage(WM_COMMAND, ID_LS_EXAGGERATION, 0);
        ASSERT_DOUBLE_EQ(frame.VerticalScale(), h);
        // Halving until the next halving would reach 1e-6.
        double expected = h;
        while (expected / 2 > 1e-6 + 1e-12) {
            uiPressKey(graph, 'M');
            expected /= 2;
        }
        EXPECT_NEAR(frame.HorizontalScale(), expected, expected * 0.01);
        const double kept = frame.HorizontalScale();
        const double keptV = frame.VerticalScale();
        uiPressKey(graph, 'M');
        EXPECT_EQ(frame.HorizontalScale(), kept);
        EXPECT_EQ(frame.VerticalScale(), keptV);
        // An exaggeration of 2 puts the vertical scale under 1e-6: now even
        // recentring is refused, while zooming out (to twice it) is taken.
        uiQueueAnswer(IDOK, "type 1652 2");
        frame.SendMessage(WM_COMMAND, ID_LS_EXAGGERATION, 0);
        ASSERT_LE(frame.VerticalScale(), 1e-6);
        uiPressKey(graph, 'W');
        EXPECT_EQ(frame.HorizontalScale(), kept);
        uiPressKey(graph, 'D');
        EXPECT_GT(frame.HorizontalScale(), kept * 1.5);
    });
    frame.RunModal();
}

// A long string zoomed in as far as it goes: the picture stays within the
// views' pixel sizes, so it can still be scrolled to its end.
TEST_F(StringLSEdgesTest, ALongStringZoomedFarInStillScrollsToItsEnd) {
    const std::string path = NewTerrainFamily("LZ");
    // 6 km: at 1e-6 a pixel it would be 6e9 pixels wide.
    WriteEdgeFamily(path, {{2050, 1050, 10}, {8050, 1050, 20}}, {{"LZ", "", "", 0}});
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "LZ");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = frame.Graph();
        uiPressKey(graph, 'R');
        CRect client;
        graph->GetClientRect(&client);
        POINT screen{client.Width() / 2, client.Height() / 2};
        graph->ClientToScreen(&screen);
        SetCursorPos(screen.x, screen.y);
        // Exaggeration 1, so the vertical scale does not stop the zoom first.
        uiQueueAnswer(IDOK, "type 1652 1");
        frame.SendMessage(WM_COMMAND, ID_LS_EXAGGERATION, 0);
        ASSERT_DOUBLE_EQ(frame.Exaggeration(), 1);
        for (int i = 0; i < 40; ++i)
            uiPressKey(graph, 'M');
        const double h = frame.HorizontalScale();
        EXPECT_GT(h, 1e-6);
        const long long wide = static_cast<long long>(frame.Length() / h) + 110;
        ASSERT_LT(wide, 2147483647LL);
        EXPECT_EQ(graph->GetTotalSize().cx, wide);
        EXPECT_EQ(frame.Text()->GetTotalSize().cx, wide);
        graph->SendMessage(WM_HSCROLL, SB_BOTTOM, 0);
        graph->GetClientRect(&client);
        EXPECT_EQ(graph->GetScrollPosition().x, wide - client.Width());
    });
    frame.RunModal();
}

// A string that leaves the terrain: its ground line on the datum-100 plane
// stops at the terrain's edge (no point at 0 beyond it), and the range takes
// only the ground found.
TEST_F(StringLSEdgesTest, GroundStopsWhereTheTerrainEnds) {
    const std::string path = NewTerrainFamily("OT");
    // East along x = 2053.3 from y 1041.7 (on the plane) to 1141.7 (41.7 m off it).
    WriteEdgeFamily(path, {{2053.3, 1041.7, 95}, {2053.3, 1081.7, 96}, {2053.3, 1141.7, 97}},
                    {{"OT", "", "", 0}});
    StringGroundLineSet set;
    set.enabled = 1;
    set.surface = 2;
    set.pen = 3;
    set.raise = 0.25;
    coreSetJobDefault("StringGroundLines", "Set1", stringsLSFormatGround(set).c_str());
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "OT");
    stringsLSReadSettings(frame.Settings());
    frame.ExtractGroundLines();
    UI_LIST* ground = frame.GroundLine(0);
    ASSERT_NE(ground, nullptr);
    ASSERT_GE(ground->Count(), 2);
    double last = -1;
    for (auto* g = static_cast<CVertexEle*>(ground->First()); g != nullptr; g = g->Next(true)) {
        EXPECT_NEAR(g->m_z, 100.25, 1e-9) << g->m_chainage;
        last = std::max(last, g->m_chainage);
    }
    // The terrain's edge at y = 1100 lies 58.3 m along.
    EXPECT_NEAR(last, 58.3, 1e-6);
    EXPECT_DOUBLE_EQ(frame.MinimumElevation(), 94.5);
    EXPECT_DOUBLE_EQ(frame.MaximumElevation(), 100.75);
}

// The readout gives the ground where it was found, and none past the
// terrain's edge (the string still there).
TEST_F(StringLSEdgesTest, TheReadoutHasNoGroundPastTheTerrainsEdge) {
    const std::string path = NewTerrainFamily("OR");
    WriteEdgeFamily(path, {{2053.3, 1041.7, 95}, {2053.3, 1141.7, 97}}, {{"OR", "", "", 0}});
    StringGroundLineSet set;
    set.enabled = 1;
    set.surface = 2;
    set.pen = 3;
    coreSetJobDefault("StringGroundLines", "Set1", stringsLSFormatGround(set).c_str());
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "OR");
    uiQueueModalAction([&](CWnd*) {
        uiPressKey(frame.Graph(), 'R');
        const double h = frame.HorizontalScale();
        ASSERT_GT(h, 0);
        struct Read {
            double chainage;
            const char* ground;
            double string;
        };
        // The string rises 2 m over its 100 m; the terrain ends 58.3 m along.
        for (const Read& r : {Read{20, "Ground: 100.00", 95.4}, Read{57, "Ground: 100.00", 96.14},
                              Read{62, "Ground:", 96.24}, Read{90, "Ground:", 96.8}}) {
            SCOPED_TRACE(r.chainage);
            const int x = static_cast<int>(110 + r.chainage / h + 0.5);
            frame.UpdateStatus(0, x, 10);
            EXPECT_EQ(frame.StatusBar().GetPaneText(4), r.ground);
            const double c = (x - 110 - 0.5) * h;
            char expected[64];
            std::snprintf(expected, sizeof expected, "String: %.2f", 95 + 2 * c / 100);
            EXPECT_EQ(frame.StatusBar().GetPaneText(2), expected);
            EXPECT_NEAR(95 + 2 * c / 100, r.string, 0.02);
        }
    });
    frame.RunModal();
}

// A first child branching both ways: the section runs ±200 square to it at
// the vertex at or after the cursor (the first before the start, the last
// beyond the end), and every string of the branch crosses it at its own
// vertex there, at the plan distance from the first child's vertex.
TEST_F(StringLSEdgesTest, AFamilyBranchingBothWaysIsCutAtTheVertexAtOrAfterTheCursor) {
    const std::string path = NewTerrainFamily("BR");
    // North 30 m, then north-east: a bend at the second vertex.
    WriteEdgeFamily(
        path, {{2010, 1050, 100}, {2040, 1050, 101}, {2060, 1070, 102}},
        {{"BR", "BR_C", "", 0}, {"BR_C", "BR_L", "BR_R", 1}, {"BR_L", "", "", -2}, {"BR_R", "", "", 4}});
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "BR");
    const std::unique_ptr<UI_LIST> centre = frame.ReadFamilyString("BR_C");
    ASSERT_TRUE(centre);
    ASSERT_EQ(centre->Count(), 3);
    const auto vertexOf = [](UI_LIST& list, int k) { return static_cast<CVertexEle*>(list.Get(k)); };
    const double c1 = vertexOf(*centre, 1)->m_chainage;
    const double c2 = vertexOf(*centre, 2)->m_chainage;
    struct Cut {
        double chainage;
        int vertex;  // of the first child
    };
    const Cut cuts[] = {{-5, 0}, {0, 0}, {c1 / 2, 1}, {c1, 1}, {(c1 + c2) / 2, 2}, {c2 + 5, 2}};
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.chainage);
        frame.UpdateCrossSection(cut.chainage);
        const XSECTION& section = frame.CrossSection();
        ASSERT_EQ(section.count, 3);
        EXPECT_DOUBLE_EQ(section.chainage, cut.chainage);
        const CVertexEle* at = vertexOf(*centre, cut.vertex);
        std::vector<double> expected;
        for (const char* name : {"BR_L", "BR_C", "BR_R"}) {
            const std::unique_ptr<UI_LIST> string = frame.ReadFamilyString(name);
            ASSERT_TRUE(string);
            const CVertexEle* v = vertexOf(*string, cut.vertex);
            const double distance = std::hypot(v->m_x - at->m_x, v->m_y - at->m_y);
            // Left of the first child negative.
            expected.push_back(std::strcmp(name, "BR_L") == 0 ? -distance : distance);
            bool met = false;
            for (int i = 0; i < section.count; ++i)
                met = met || (std::fabs(section.points[i].offset - expected.back()) < 1e-4 &&
                              std::fabs(section.points[i].elevation - v->m_z) < 1e-4);
            EXPECT_TRUE(met) << name;
        }
        // At the bend the children stand mitred, further out than their offsets.
        if (cut.vertex == 1) {
            EXPECT_GT(-expected[0], 2.01);
            EXPECT_GT(expected[2], 4.01);
        }
    }
    // The first child edited: its unsaved heights are the section's.
    CloseEdgeFile();
    CStringLSFrame edited(m_frame.get(), OpenEdge(path), "BR_C");
    ASSERT_NE(edited.WorkingVertices(), nullptr);
    static_cast<CVertexEle*>(edited.WorkingVertices()->Get(1))->m_z = 130.5;
    edited.UpdateCrossSection(c1);
    bool raised = false;
    for (int i = 0; i < edited.CrossSection().count; ++i)
        raised = raised || (std::fabs(edited.CrossSection().points[i].offset) < 1e-6 &&
                            std::fabs(edited.CrossSection().points[i].elevation - 130.5) < 1e-9);
    EXPECT_TRUE(raised);
}

// A family branching one way below its first child is cut from 200 out on
// that side to the first child: every string lies towards the left end, so
// its offset is negative, whichever way the string runs (due east too).
TEST_F(StringLSEdgesTest, AOneSidedSectionKeepsItsSideWhicheverWayTheStringRuns) {
    struct Run {
        const char* name;
        std::vector<EdgeVertex> vertices;
    };
    const Run runs[] = {{"RN", {{2020, 1050, 100}, {2060, 1050, 101}}},   // north
                        {"RE", {{2050, 1020, 100}, {2050, 1060, 101}}},   // east
                        {"RS", {{2060, 1050, 100}, {2020, 1050, 101}}},   // south
                        {"RW", {{2050, 1060, 100}, {2050, 1020, 101}}}};  // west
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        const std::string head = run.name;
        const std::string kerb = head + "_K";
        const std::string toe = head + "_T";
        const std::string path = NewTerrainFamily(run.name);
        for (const double side : {2.0, -2.0}) {
            SCOPED_TRACE(side);
            WriteEdgeFamily(path, run.vertices,
                            {{run.name, kerb.c_str(), "", 0},
                             {kerb.c_str(), toe.c_str(), "", 3},
                             {toe.c_str(), "", "", side}});
            CStringLSFrame frame(m_frame.get(), OpenEdge(path), run.name);
            frame.UpdateCrossSection(20);
            const XSECTION& section = frame.CrossSection();
            ASSERT_EQ(section.count, 2);
            bool kerbMet = false, toeMet = false;
            for (int i = 0; i < section.count; ++i) {
                kerbMet = kerbMet || std::fabs(section.points[i].offset) < 1e-6;
                toeMet = toeMet || std::fabs(section.points[i].offset + 2) < 1e-6;
            }
            EXPECT_TRUE(kerbMet);
            EXPECT_TRUE(toeMet);
            CloseEdgeFile();
        }
    }
}

// A ground set turned off between two sections leaves no ground of the
// earlier section in the later one.
TEST_F(StringLSEdgesTest, AGroundSetTurnedOffShowsNoGroundInTheNextSection) {
    const std::string path = NewTerrainFamily("GS");
    WriteEdgeFamily(path, {{2020, 1050, 100}, {2060, 1050, 101}},
                    {{"GS", "GS_K", "", 0}, {"GS_K", "", "", 3}});
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "GS");
    frame.Settings().ground[0] = {1, 0, 2, 3};
    frame.UpdateCrossSection(10);
    ASSERT_GE(frame.GroundSection(0)->Count(), 2);
    frame.Settings().ground[0].enabled = 0;
    frame.UpdateCrossSection(30);
    EXPECT_EQ(frame.GroundSection(0)->Count(), 0);
    EXPECT_GT(frame.CrossSection().count, 0);
}

// A set on a surface that is not valid, or that the user leaves inactive, is
// told about once when the ground is extracted: not at every pair of
// vertices, nor at every cursor move over the long section.
TEST_F(StringLSEdgesTest, AGroundSetOnAnUnusableSurfaceIsToldOnceAndDrawsNothing) {
    const std::string path = NewTerrainFamily("SU");
    WriteEdgeFamily(
        path, {{2020, 1050, 100}, {2030, 1050, 101}, {2040, 1050, 101}, {2050, 1050, 101}, {2060, 1050, 101}},
        {{"SU", "SU_K", "", 0}, {"SU_K", "", "", 3}});
    const struct {
        const char* label;
        int surface;
        bool inactive;
        int answer;  // to the activation question
        const char* caption;
        bool ground;
    } cases[] = {
        {"no such surface", 0, false, 0, "Error", false},
        {"inactive, left so", 2, true, IDNO, "Activate", false},
        {"inactive, activated", 2, true, IDYES, "Activate", true},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        uiClearAnswers();
        if (check.inactive)
            dbfSetSurfaceStatus(2, 0, 0);
        if (check.answer != 0)
            uiQueueAnswer(check.answer);
        CStringLSFrame frame(m_frame.get(), OpenEdge(path), "SU");
        frame.Settings().ground[0] = {1, 0, check.surface, 2};
        frame.ExtractGroundLines();
        for (double chainage : {5.0, 15.0, 25.0, 35.0})
            frame.UpdateCrossSection(chainage);
        int told = 0;
        for (const ModalRecord& record : uiModalRecords())
            told += record.kind == "MessageBox" ? 1 : 0;
        EXPECT_EQ(told, 1);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().front().caption, check.caption);
        const UI_LIST* line = frame.GroundLine(0);
        EXPECT_EQ(line != nullptr && line->Count() > 0, check.ground);
        EXPECT_EQ(frame.GroundSection(0)->Count() > 0, check.ground);
        dbfSetSurfaceStatus(2, 0x03, 0);
    }
}

// The editor leaves an owner that was disabled before it disabled, and
// enables again one it disabled itself.
TEST_F(StringLSEdgesTest, AnOwnerDisabledAlreadyStaysDisabled) {
    const std::string path = NewTerrainFamily("OW");
    WriteEdgeFamily(path, {{2020, 1050, 5}, {2040, 1050, 6}}, {{"OW", "", "", 0}});
    for (const bool disabledBefore : {true, false}) {
        SCOPED_TRACE(disabledBefore);
        m_frame->EnableWindow(disabledBefore ? FALSE : TRUE);
        CStringLSFrame frame(m_frame.get(), OpenEdge(path), "OW");
        bool disabledDuring = false;
        uiQueueModalAction([&](CWnd*) { disabledDuring = !m_frame->IsWindowEnabled(); });
        EXPECT_EQ(frame.RunModal(), IDCANCEL);
        EXPECT_TRUE(disabledDuring);
        EXPECT_EQ(m_frame->IsWindowEnabled() != FALSE, !disabledBefore);
    }
    m_frame->EnableWindow(TRUE);
}

// Editing the toeline itself: the end of its first-child chain is the
// toeline, whose parent is named.
TEST_F(StringLSEdgesTest, TheToelineEditedItselfNamesItsParent) {
    const std::string path = NewTerrainFamily("TL");
    WriteEdgeFamily(path, {{2020, 1050, 5}, {2040, 1050, 6}},
                    {{"TL", "TL_K", "", 0}, {"TL_K", "TL_T", "", 3}, {"TL_T", "", "", 2}});
    // The toeline's first vertex of kind 'z'.
    {
        FILE* file = OpenEdge(path);
        STR_HEADER header{};
        const std::uint32_t position = dbfGetStringHeader("TL_T", &header, file);
        ASSERT_NE(position, 0u);
        UI_LIST list(dbfStringCompareFunc);
        dbfGetStringData(position, &list, 1, 0, file);
        ASSERT_GT(list.Count(), 0);
        static_cast<CVertexEle*>(list.First())->m_code = 'z';
        dbfAddStringData(position, &list, 1, file);
        CloseEdgeFile();
    }
    struct Case {
        const char* edited;
        const char* parent;
    };
    for (const Case& c : {Case{"TL", "TL_K"}, Case{"TL_K", "TL_K"}, Case{"TL_T", "TL_K"}}) {
        SCOPED_TRACE(c.edited);
        CStringLSFrame frame(m_frame.get(), OpenEdge(path), c.edited);
        EXPECT_STREQ(frame.m_toelineParent, c.parent);
    }
}

// Heights read back from the file, in order.
std::vector<double> EdgeHeights(const std::string& path, const char* name) {
    std::vector<double> heights;
    FILE* file = std::fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr);
    if (file == nullptr)
        return heights;
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position != 0)
        dbfGetStringData(position, &vertices, 1, 0, file);
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
        heights.push_back(v->m_z);
    std::fclose(file);
    dbfStringsClose();
    return heights;
}

// A string of three blocks: the working copy holds every vertex, and an
// edit of one in the second block goes back to that vertex alone.
TEST_F(StringLSEdgesTest, AStringOfSeveralBlocksIsEditedVertexForVertex) {
    const std::string path = NewTerrainFamily("LG");
    std::vector<EdgeVertex> vertices;
    for (int k = 0; k < 120; ++k)
        vertices.push_back({2001 + 0.8 * k, 1050 + (k % 2 == 0 ? 0 : 0.5), 10 + 0.01 * k});
    WriteEdgeFamily(path, vertices, {{"LG", "", "", 0}});
    const std::vector<double> before = EdgeHeights(path, "LG");
    ASSERT_EQ(before.size(), 120u);
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "LG");
    ASSERT_NE(frame.WorkingVertices(), nullptr);
    ASSERT_EQ(frame.WorkingVertices()->Count(), 120);
    // Along the plan: 119 steps of hypot(0.8, 0.5).
    EXPECT_NEAR(frame.Length(), 119 * std::hypot(0.8, 0.5), 1e-9);
    static_cast<CVertexEle*>(frame.WorkingVertices()->Get(75))->m_z = 42.5;
    frame.SaveAndRecalculate();
    std::fflush(m_edgeFile);
    std::vector<double> expected = before;
    expected[75] = 42.5;
    EXPECT_EQ(EdgeHeights(path, "LG"), expected);
}

// A child edited in the editor keeps its new height at the save (it stands
// on its own from then on), and the strings below it follow it.
TEST_F(StringLSEdgesTest, AChildsEditIsKeptAndItsOwnChildrenFollow) {
    const std::string path = NewTerrainFamily("CH");
    WriteEdgeFamily(path, {{2020, 1050, 5}, {2035, 1050, 7}, {2045, 1060, 6}},
                    {{"CH", "CH_K", "", 0}, {"CH_K", "CH_O", "", 3}, {"CH_O", "", "", 2}});
    const std::vector<double> outer = EdgeHeights(path, "CH_O");
    const std::vector<double> kerb = EdgeHeights(path, "CH_K");
    ASSERT_EQ(outer.size(), 3u);
    ASSERT_EQ(kerb.size(), 3u);
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "CH_K");
    ASSERT_NE(frame.WorkingVertices(), nullptr);
    static_cast<CVertexEle*>(frame.WorkingVertices()->Get(1))->m_z = kerb[1] + 2;
    frame.SetModified();
    frame.SaveAndRecalculate();
    std::fflush(m_edgeFile);
    const std::vector<double> kerbAfter = EdgeHeights(path, "CH_K");
    ASSERT_EQ(kerbAfter.size(), 3u);
    EXPECT_DOUBLE_EQ(kerbAfter[1], kerb[1] + 2);
    EXPECT_DOUBLE_EQ(kerbAfter[0], kerb[0]);
    const std::vector<double> outerAfter = EdgeHeights(path, "CH_O");
    ASSERT_EQ(outerAfter.size(), 3u);
    EXPECT_NEAR(outerAfter[1] - outer[1], 2, 1e-4);
    EXPECT_NEAR(outerAfter[0], outer[0], 1e-9);
    // The master is as it was.
    EXPECT_EQ(EdgeHeights(path, "CH"), (std::vector<double>{5, 7, 6}));
}

// The placement kept from the last run is the window's at the next.
TEST_F(StringLSEdgesTest, TheKeptPlacementIsTakenAtCreation) {
    const std::string path = NewTerrainFamily("PL");
    WriteEdgeFamily(path, {{2020, 1050, 5}, {2040, 1050, 6}}, {{"PL", "", "", 0}});
    // Shown normally; bottom 430, left 40, right 660, top 0 (empty).
    coreSetDefault("StringLSFrame", "WindowPlacement", "1,,,,,430,40,660,,");
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "PL");
    WINDOWPLACEMENT placement{};
    uiQueueModalAction([&](CWnd*) { frame.GetWindowPlacement(&placement); });
    frame.RunModal();
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(40, 0, 660, 430));
    char value[128] = "";
    coreGetDefault("StringLSFrame", "WindowPlacement", "", value, sizeof value);
    // Written back the same: shown normally, the same rectangle (the
    // unset corners as the layer gives them).
    const std::string kept = value;
    EXPECT_EQ(kept.substr(0, 2), "1,");
    ASSERT_GE(kept.size(), 13u);
    EXPECT_EQ(kept.substr(kept.size() - 13), ",430,40,660,,");
}

// The text band's rows: each value under its own caption. A slot whose
// string is gone, or that has no name, keeps its row empty; the rows after
// it keep theirs. A ring's closing vertex gives the last values.
TEST_F(StringLSEdgesTest, EachOverlaysValuesStandInItsOwnCaptionsRow) {
    const std::string path = NewTerrainFamily("TX");
    WriteEdgeFamily(path, {{2020, 1050, 5}, {2040, 1050, 6}, {2040, 1070, 7}},
                    {{"TX", "TX_K", "", 0}, {"TX_K", "", "", 3}});
    {
        FILE* file = OpenEdge(path);
        dbfSetStringClosed(file, true);
        CloseEdgeFile();
    }
    const std::vector<double> kerb = EdgeHeights(path, "TX_K");
    ASSERT_EQ(kerb.size(), 3u);
    coreSetJobDefault("StringLSLines", "Set1", "1,GONE,4");
    coreSetJobDefault("StringLSLines", "Set2", "1,,5");
    coreSetJobDefault("StringLSLines", "Set3", "1,TX_K,6");
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "TX");
    uiQueueModalAction([&](CWnd*) {
        uiPressKey(frame.Graph(), 'R');
        ASSERT_EQ(frame.DisplayRows(), 3u | 1u << 2 | 1u << 3 | 1u << 4);
        CRecordingDC dc(1200, 400);
        const int h = 50 * dc.GetDeviceCaps(LOGPIXELSY) / 96;
        frame.Text()->OnDraw(&dc);
        // The y of each text drawn, by text.
        std::vector<std::pair<std::string, int>> texts;
        for (const std::string& call : dc.GetCalls()) {
            if (call.rfind("TextOut(", 0) != 0)
                continue;
            int x = 0, y = 0;
            char text[64] = "";
            if (std::sscanf(call.c_str(), "TextOut(%d,%d,\"%63[^\"]", &x, &y, text) == 3)
                texts.emplace_back(text, y);
        }
        const auto rowsOf = [&](const std::string& text) {
            std::vector<int> rows;
            for (const auto& [t, y] : texts)
                if (t == text)
                    rows.push_back((y - 2) / h);
            return rows;
        };
        char wanted[32];
        for (double z : kerb) {
            std::snprintf(wanted, sizeof wanted, "%.3f", z);
            SCOPED_TRACE(wanted);
            // Rows: chainage 0, elevation 1, GONE 2, unnamed 3, TX_K 4.
            const std::vector<int> rows = rowsOf(wanted);
            EXPECT_NE(std::find(rows.begin(), rows.end(), 4), rows.end());
            EXPECT_EQ(std::find(rows.begin(), rows.end(), 2), rows.end());
            EXPECT_EQ(std::find(rows.begin(), rows.end(), 3), rows.end());
        }
        // Nothing at all in the rows of the missing and the unnamed slot.
        for (const auto& [t, y] : texts)
            EXPECT_TRUE((y - 2) / h != 2 && (y - 2) / h != 3) << t << " at " << y;
        // The ring closes: its last chainage is the perimeter 20 + 20 + √800.
        std::snprintf(wanted, sizeof wanted, "%.3f", 40 + std::sqrt(800.0));
        EXPECT_EQ(rowsOf(wanted), std::vector<int>{0});
        // The first height twice in the elevation row: first and closing vertex.
        const std::vector<int> fives = rowsOf("5.000");
        EXPECT_EQ(std::count(fives.begin(), fives.end(), 1), 2);
    });
    frame.RunModal();
}

// A kept placement whose rectangle has no room is not taken: the editor
// opens where it would without one, seen and usable.
TEST_F(StringLSEdgesTest, APlacementWithoutRoomIsNotTaken) {
    struct Case {
        const char* text;
        bool taken;
    };
    for (const Case& c :
         {Case{"1,,,,,,,,,", false}, Case{"1,,,,,400,600,100,50,", false}, Case{"1,,,,,50,10,300,50,", false},
          Case{"1,,,,,51,10,300,50,", true}, Case{"abc", false}}) {
        SCOPED_TRACE(c.text);
        WINDOWPLACEMENT p{};
        EXPECT_EQ(stringsLSParsePlacement(c.text, p), c.taken);
    }
    const std::string path = NewTerrainFamily("NR");
    WriteEdgeFamily(path, {{2020, 1050, 5}, {2040, 1050, 6}}, {{"NR", "", "", 0}});
    coreSetDefault("StringLSFrame", "WindowPlacement", "1,,,,,,,,,");
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "NR");
    CRect shown;
    uiQueueModalAction([&](CWnd*) { frame.GetWindowRect(&shown); });
    frame.RunModal();
    EXPECT_GT(shown.Width(), 200);
    EXPECT_GT(shown.Height(), 200);
}

// On a ring the readout runs on over the closing segment, back to the first
// vertex's height; past its end only the captions show.
TEST_F(StringLSEdgesTest, TheReadoutRunsOverARingsClosingSegment) {
    const std::string path = NewTerrainFamily("RR");
    WriteEdgeFamily(path, {{2020, 1050, 5}, {2040, 1050, 6}, {2040, 1070, 7}}, {{"RR", "", "", 0}});
    {
        FILE* file = OpenEdge(path);
        dbfSetStringClosed(file, true);
        CloseEdgeFile();
    }
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "RR");
    uiQueueModalAction([&](CWnd*) {
        uiPressKey(frame.Graph(), 'R');
        const double h = frame.HorizontalScale();
        const double closing = std::sqrt(800.0);
        ASSERT_NEAR(frame.Length(), 40 + closing, 1e-9);
        const int x = static_cast<int>(110 + (40 + closing / 2) / h + 0.5);
        frame.UpdateStatus(0, x, 10);
        const double c = (x - 110 - 0.5) * h;
        char expected[64];
        std::snprintf(expected, sizeof expected, "String: %.2f", 7 - 2 * (c - 40) / closing);
        EXPECT_EQ(frame.StatusBar().GetPaneText(2), expected);
        std::snprintf(expected, sizeof expected, "Slope: %.4f %%", -200 / closing);
        EXPECT_EQ(frame.StatusBar().GetPaneText(3), expected);
        EXPECT_EQ(std::string(expected), "Slope: -7.0711 %");
        frame.UpdateStatus(0, static_cast<int>(110 + (40 + closing) / h) + 3, 10);
        EXPECT_EQ(frame.StatusBar().GetPaneText(0), "Chainage:");
        EXPECT_EQ(frame.StatusBar().GetPaneText(3), "Slope:");
    });
    frame.RunModal();
}

// The text band is as high as it asks, under the graph, at every size of
// the window.
TEST_F(StringLSEdgesTest, TheTextBandGetsTheHeightItAsks) {
    const std::string path = NewTerrainFamily("PN");
    WriteEdgeFamily(path, {{2020, 1050, 5}, {2040, 1050, 6}}, {{"PN", "", "", 0}});
    coreSetJobDefault("StringLSLines", "Set1", "1,PN,3");
    CStringLSFrame frame(m_frame.get(), OpenEdge(path), "PN");
    uiQueueModalAction([&](CWnd*) {
        for (const CSize size : {CSize(1000, 700), CSize(800, 560)}) {
            SCOPED_TRACE(size.cx);
            CRect outer;
            frame.GetWindowRect(&outer);
            frame.MoveWindow(outer.left, outer.top, size.cx, size.cy);
            for (int i = 0; i < 5; ++i)
                PeekAndPump();
            CRect graph, text;
            frame.Graph()->GetWindowRect(&graph);
            frame.Text()->GetWindowRect(&text);
            EXPECT_GT(graph.Height(), 0);
            EXPECT_EQ(text.Height(), frame.TextPaneHeight());
            EXPECT_LE(graph.bottom, text.top);
        }
    });
    frame.RunModal();
}

// An overlay slot's string name may hold commas: the value keeps every field
// between the first and the last as the name.
TEST_F(StringLSEdgesTest, AnOverlayNameWithCommasComesBackWhole) {
    struct Case {
        const char* name;
        int pen;
    };
    for (const Case& c : {Case{"A,B", 3}, Case{"KERB,LEFT,2", 12}, Case{",", 4}, Case{"PLAIN", 5}}) {
        SCOPED_TRACE(c.name);
        const StringOverlaySlot slot{1, c.name, c.pen};
        const std::string value = stringsLSFormatOverlay(slot);
        StringOverlaySlot back{0, "", 0};
        stringsLSParseOverlay(value.c_str(), back);
        EXPECT_EQ(back.enabled, 1);
        EXPECT_EQ(back.name, c.name);
        EXPECT_EQ(back.pen, c.pen);
    }
}

}  // namespace
