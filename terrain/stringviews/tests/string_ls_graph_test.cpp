// The string long-section editor's graph on a real family: LG, nine vertices
// 10 apart running north, rising 2 % to a crest at chainage 40 and falling
// 2 % after it, with the kerb LG_KERB 3 to the side and 0.5 below. The
// graph is made 518 pixels wide, so that a fit puts 408 pixels on the 80 m
// of string: 5.1 pixels a metre, chainage (x - 110.5) * 10 / 51.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "string_edit_fixture.h"
#include "string_ls_fixture.h"
#include "string_ls_frame.h"
#include "string_ls_graph_view.h"
#include "string_view.h"
#include "terrain/strings_commands.h"

namespace {

constexpr int kLsgWidth = 518;
constexpr double kLsgScale = 80.0 / 408;  // metres a pixel across after the fit
constexpr double kLsgTop = 101.3;         // the highest vertex, 100.8, plus 0.5

double LsgHeight(double chainage) {
    return chainage <= 40 ? 100 + 0.02 * chainage : 100.8 - 0.02 * (chainage - 40);
}

struct LsgVertex {
    double chainage, z, offset;
};

bool LsgShown(const std::string& text) {
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox" && record.text == text)
            return true;
    return false;
}

void LsgPump() {
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
}

class StringLSGraphTest : public StringVertexMoveFixture {
protected:
    void SetUp() override {
        StringVertexMoveFixture::SetUp();
        StringLSClearStoredSets();
        m_lg = NewTerrainFamily("LG");
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_lg.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST master, kerb;
        for (int k = 0; k <= 8; ++k) {
            CVertexEle* v = NewVertex(10.0 * k, 2020 + 10.0 * k, 1050, LsgHeight(10.0 * k));
            master.Add(v);
            kerb.Add(ChildVertex(*v, 's', 3, -0.5f));
        }
        WriteString(file, m_lg, "LG", "LG_KERB", master);
        WriteString(file, m_lg, "LG_KERB", "", kerb);
        UI_LIST tall;
        tall.Add(NewVertex(0, 2200, 1200, 97.8));
        tall.Add(NewVertex(10, 2210, 1200, 152.3));
        WriteString(file, m_lg, "TALL", "", tall);
        viewRoadClose(file);
        dbfStringsClose();
        file = std::fopen(m_lg.c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        dbfRecalcStrings("LG", 0, file, 1, 1);
        std::fclose(file);
        dbfStringsClose();
        uiClearAnswers();
    }
    void TearDown() override {
        CloseLg();
        uiClearAnswers();
        StringVertexMoveFixture::TearDown();
    }

    FILE* OpenLg() {
        CloseLg();
        m_file = std::fopen(m_lg.c_str(), "r+b");
        EXPECT_NE(m_file, nullptr);
        return m_file;
    }
    void CloseLg() {
        if (m_file != nullptr)
            std::fclose(m_file);
        m_file = nullptr;
        dbfStringsClose();
    }
    // The string as the working file holds it now.
    std::vector<LsgVertex> Stored(const char* name) {
        std::vector<LsgVertex> read;
        std::fflush(m_file);
        FILE* file = std::fopen(m_lg.c_str(), "rb");
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return read;
        STR_HEADER header{};
        UI_LIST vertices(dbfStringCompareFunc);
        const std::uint32_t position = dbfGetStringHeader(name, &header, file);
        EXPECT_NE(position, 0u) << name;
        dbfGetStringData(position, &vertices, 1, 0, file);
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
            read.push_back({v->m_chainage, v->m_z, v->m_offset});
        std::fclose(file);
        return read;
    }
    // LG as stored against the heights expected; the kerb 0.5 below each.
    void ExpectHeights(const std::vector<double>& expected, double tolerance = 1e-9) {
        const std::vector<LsgVertex> lg = Stored("LG");
        const std::vector<LsgVertex> kerb = Stored("LG_KERB");
        ASSERT_EQ(lg.size(), expected.size());
        ASSERT_EQ(kerb.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(lg[i].z, expected[i], tolerance);
            EXPECT_NEAR(kerb[i].z, expected[i] - 0.5, 1e-4);
            EXPECT_NEAR(kerb[i].offset, 3, 1e-6);
        }
    }
    static std::vector<double> Original() {
        std::vector<double> z;
        for (int k = 0; k <= 8; ++k)
            z.push_back(LsgHeight(10.0 * k));
        return z;
    }

    // The graph made kLsgWidth wide and the string fitted to it.
    static CLongSectionGraph* Fitted(CStringLSFrame& frame) {
        CLongSectionGraph* graph = frame.Graph();
        CRect outer, client;
        frame.GetWindowRect(&outer);
        graph->GetClientRect(&client);
        frame.MoveWindow(outer.left, outer.top, outer.Width() - (client.Width() - kLsgWidth), outer.Height());
        LsgPump();
        graph->GetClientRect(&client);
        EXPECT_EQ(client.Width(), kLsgWidth);
        uiPressKey(graph, 'R');
        graph->ScrollToPosition(CPoint(0, 0));
        LsgPump();
        return graph;
    }
    // The client pixel of a chainage and an elevation worked by hand from the
    // fitted scales.
    static int X(double chainage) { return static_cast<int>(110 + chainage / kLsgScale + 0.5); }
    static int Y(double z) { return static_cast<int>((kLsgTop - z) / (kLsgScale / 5) + 0.5); }
    static double ZAt(int y) { return kLsgTop - (y - 0.5) * kLsgScale / 5; }
    static void Click(CWnd* graph, int x, int y) { uiClick(graph, POINT{x, y}); }

    std::string m_lg;
    FILE* m_file = nullptr;
};

// The fitted mapping against the hand-worked pixels: the drop line of the
// vertex at chainage 20 stands in column 110 + 102, from the vertex's row
// (0.9 m below the top at 25.5 pixels a metre) down to the bottom.
TEST_F(StringLSGraphTest, TheMappingPutsVerticesAtTheirHandWorkedPixels) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        CClientDC dc(graph);
        ASSERT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
        EXPECT_DOUBLE_EQ(frame.HorizontalScale(), kLsgScale);
        EXPECT_EQ(graph->GetScrollPosition(), CPoint(0, 0));
        EXPECT_EQ(graph->PixelX(20), 212);
        EXPECT_EQ(graph->PixelY(100.4), 23);
        EXPECT_EQ(X(20), 212);
        EXPECT_EQ(Y(100.4), 23);
        EXPECT_EQ(graph->PixelX(0), 110);
        EXPECT_EQ(graph->PixelX(80), 518);
        EXPECT_NEAR(graph->ChainageAt(136), 5, 1e-12);
        EXPECT_NEAR(graph->ElevationAt(18), ZAt(18), 1e-12);
        const COLORREF drop = RGB(255, 128, 64);
        EXPECT_EQ(dc.GetPixel(212, 35) & 0xFFFFFF, drop);
        EXPECT_EQ(dc.GetPixel(212, 45) & 0xFFFFFF, drop);
        EXPECT_NE(dc.GetPixel(212, 60) & 0xFFFFFF, drop);  // below the bottom, row 46
        EXPECT_NE(dc.GetPixel(214, 35) & 0xFFFFFF, drop);
        EXPECT_EQ(dc.GetPixel(X(30), 40) & 0xFFFFFF, drop);
        // The label column: the first label, 99.5 at the bottom row 45.
        const std::vector<LSAxisLabel> labels = graph->AxisLabels();
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front().text, "100");  // "%.0f" of 99.5 rounds to even
        EXPECT_EQ(labels.front().y, 45);
        EXPECT_DOUBLE_EQ(graph->LabelInterval(), 5);
    });
    frame.RunModal();
}

// Range 55.5: labels every 10 from the minimum itself, read to whole metres.
TEST_F(StringLSGraphTest, LabelsStartAtTheMinimumElevation) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "TALL");
    uiQueueModalAction([&](CWnd*) {
        uiPressKey(frame.Graph(), 'R');
        CLongSectionGraph* graph = frame.Graph();
        EXPECT_DOUBLE_EQ(frame.MinimumElevation(), 97.3);
        EXPECT_DOUBLE_EQ(frame.MaximumElevation(), 152.8);
        EXPECT_DOUBLE_EQ(graph->LabelInterval(), 10);
        const std::vector<LSAxisLabel> labels = graph->AxisLabels();
        const char* texts[] = {"97", "107", "117", "127", "137", "147"};
        ASSERT_EQ(labels.size(), 6u);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(labels[i].elevation, 97.3 + 10.0 * static_cast<double>(i), 1e-9);
            EXPECT_EQ(labels[i].text, texts[i]);
            EXPECT_EQ(labels[i].y, static_cast<int>((152.8 - labels[i].elevation) / frame.VerticalScale()));
        }
    });
    frame.RunModal();
}

// Picks go by chainage only: a click halfway between two vertices takes
// the later one, a click off either end the end vertex.
TEST_F(StringLSGraphTest, PickVertexTakesTheNearestAndTheLaterOnATie) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        struct Case {
            int x, y, vertex;
        };
        // 136 is chainage 5 exactly, 289 chainage 35.
        const Case cases[] = {{135, 5, 0}, {136, 5, 1}, {137, 40, 1}, {288, 0, 3}, {289, 20, 4},
                              {20, 5, 0},  {-50, 5, 0}, {517, 5, 8},  {700, 5, 8}, {212, 44, 2}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.x);
            EXPECT_EQ(graph->PickVertex(CPoint(c.x, c.y)), c.vertex);
        }
    });
    frame.RunModal();
}

TEST_F(StringLSGraphTest, TheEditToolSavesTheDialogsHeightAndRecalculatesTheKerb) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        frame.SendMessage(WM_COMMAND, ID_LS_EDIT_VERTEX, 0);
        EXPECT_EQ(graph->Tool(), LSToolStep::EditVertex);
        // Cancel changes nothing.
        uiQueueAnswer(IDCANCEL, "type 10331 90");
        Click(graph, X(20) + 2, 30);
        EXPECT_FALSE(frame.IsModified());
        ExpectHeights(Original());
        uiQueueAnswer(IDOK, "type 10331 101.5");
        Click(graph, X(20) + 2, 30);
        EXPECT_TRUE(frame.IsModified());
        EXPECT_EQ(graph->Tool(), LSToolStep::EditVertex);
        std::vector<double> z = Original();
        z[2] = 101.5;
        ExpectHeights(z);
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    frame.RunModal();
}

// A child string's offsets are not offered: the save keeps heights only, so
// an offset typed there would be lost.
TEST_F(StringLSGraphTest, TheEditToolOffersAChildsHeightButNotItsOffsets) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG_KERB");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = frame.Graph();
        uiPressKey(graph, 'R');
        frame.SendMessage(WM_COMMAND, ID_LS_EDIT_VERTEX, 0);
        uiQueueAnswer(IDOK, "type 10331 99.75; type 10332 7");
        Click(graph, graph->PixelX(frame.Length()) - 3, 10);
        LsgPump();
        bool shown = false;
        for (const ModalRecord& record : uiModalRecords())
            shown = shown || (record.kind == "Dialog" && record.text == "10067");
        EXPECT_TRUE(shown);
        // The offset typed is not taken: the working vertex keeps its own.
        EXPECT_NEAR(static_cast<CVertexEle*>(frame.WorkingVertices()->Last())->m_offset, 3, 1e-6);
        EXPECT_TRUE(frame.IsModified());
        const std::vector<LsgVertex> kerb = Stored("LG_KERB");
        ASSERT_EQ(kerb.size(), 9u);
        EXPECT_NEAR(kerb.back().offset, 3, 1e-6);
        EXPECT_NEAR(kerb.back().z, 99.75, 1e-9);
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    frame.RunModal();
}

TEST_F(StringLSGraphTest, TheMoveToolPutsTheVertexAtTheClickedElevation) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        frame.SendMessage(WM_COMMAND, ID_LS_MOVE_VERTEX, 0);
        Click(graph, X(20) + 1, 30);
        EXPECT_EQ(graph->Tool(), LSToolStep::MoveNewPosition);
        EXPECT_EQ(graph->VertexA(), 2);
        EXPECT_EQ(frame.Prompt(), "Move vertex: Indicate new position");
        graph->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(X(20), 8));
        EXPECT_TRUE(graph->RubberBandShown());
        EXPECT_EQ(graph->LastClick(), CPoint(X(20), 8));
        Click(graph, X(20), 8);
        EXPECT_EQ(graph->Tool(), LSToolStep::MovePick);
        EXPECT_EQ(frame.Prompt(), "Move vertex: Indicate point to move");
        EXPECT_FALSE(graph->RubberBandShown());
        std::vector<double> z = Original();
        z[2] = ZAt(8);
        ExpectHeights(z);
        EXPECT_TRUE(frame.IsModified());
        // Another tool chosen while the band is up takes it down.
        Click(graph, X(30), 30);
        EXPECT_TRUE(graph->RubberBandShown());
        frame.SendMessage(WM_COMMAND, ID_LS_GRADE, 0);
        EXPECT_FALSE(graph->RubberBandShown());
        EXPECT_EQ(graph->Tool(), LSToolStep::GradeStatic);
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    frame.RunModal();
}

// Static vertex after the moved one: the vertices between are put on the
// grade walking back from the static vertex; Escape in the last step takes
// the rubber band off the screen.
TEST_F(StringLSGraphTest, MoveAndInterpolateGradesBetweenTheStaticAndTheMovedVertex) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        const auto snapshot = [&] {
            CClientDC dc(graph);
            std::vector<COLORREF> pixels;
            for (int y = 0; y < 46; ++y)
                for (int x = 200; x < 430; ++x)
                    pixels.push_back(dc.GetPixel(x, y) & 0xFFFFFF);
            return pixels;
        };
        frame.SendMessage(WM_COMMAND, ID_LS_MOVE_INTERPOLATE, 0);
        EXPECT_EQ(graph->Tool(), LSToolStep::InterpolateStatic);
        Click(graph, X(60), 5);
        EXPECT_EQ(graph->VertexB(), 6);
        EXPECT_EQ(frame.Prompt(), "Move vertex: Indicate point to move");
        const std::vector<COLORREF> clean = snapshot();
        Click(graph, X(20), 5);
        EXPECT_EQ(graph->Tool(), LSToolStep::InterpolateNewPosition);
        graph->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(X(30), 3));
        EXPECT_NE(snapshot(), clean);
        uiPressKey(graph, VK_ESCAPE);
        EXPECT_EQ(graph->Tool(), LSToolStep::None);
        EXPECT_FALSE(graph->RubberBandShown());
        EXPECT_EQ(snapshot(), clean);
        ExpectHeights(Original());

        frame.SendMessage(WM_COMMAND, ID_LS_MOVE_INTERPOLATE, 0);
        Click(graph, X(60), 5);
        Click(graph, X(20), 5);
        Click(graph, X(20), 4);
        EXPECT_EQ(graph->Tool(), LSToolStep::InterpolateStatic);
        EXPECT_EQ(frame.Prompt(), "Move vertex: Indicate static point");
        const double moved = ZAt(4);
        std::vector<double> z = Original();
        z[2] = moved;
        for (int k = 3; k <= 5; ++k)
            z[k] = 100.4 + (moved - 100.4) * (60 - 10.0 * k) / 40;
        ExpectHeights(z);

        // The static vertex moved itself: only it changes.
        Click(graph, X(70), 5);
        Click(graph, X(70), 5);
        Click(graph, X(70), 30);
        z[7] = ZAt(30);
        ExpectHeights(z);
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    frame.RunModal();
}

// Grading towards a vertex before the static one at 2 % raises it by 2 % of
// the 40 m between them.
TEST_F(StringLSGraphTest, TheGradeToolGradesFromTheStaticVertex) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        frame.SendMessage(WM_COMMAND, ID_LS_GRADE, 0);
        Click(graph, X(60), 5);
        EXPECT_EQ(graph->Tool(), LSToolStep::GradeLast);
        EXPECT_EQ(frame.Prompt(), "Grade: Indicate last vertex to grade");
        uiQueueAnswer(IDCANCEL);
        Click(graph, X(20), 5);
        EXPECT_EQ(graph->Tool(), LSToolStep::GradeStatic);
        ExpectHeights(Original());
        EXPECT_FALSE(frame.IsModified());

        Click(graph, X(60), 5);
        uiQueueAnswer(IDOK, "type 10402 2");
        Click(graph, X(20), 5);
        EXPECT_EQ(frame.Prompt(), "Grade: Indicate static vertex");
        std::vector<double> z = Original();
        z[2] = 101.2;
        z[3] = 101.0;
        z[4] = 100.8;
        z[5] = 100.6;
        ExpectHeights(z);
        EXPECT_TRUE(frame.IsModified());
        // The dialog was shown the plan length and both heights.
        bool shown = false;
        for (const ModalRecord& record : uiModalRecords())
            shown = shown || record.kind == "Dialog";
        EXPECT_TRUE(shown);
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    frame.RunModal();
}

// +2 % in, -2 % out, a curve of 40 about the crest at 40: 0.2 below the PI
// there (A L / 800), 0.05 below the tangents 10 either side, the curve's
// ends on the tangents; the end vertex keeps its height.
TEST_F(StringLSGraphTest, ACurveOfGivenLengthIsPreviewedAndApplied) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        frame.SendMessage(WM_COMMAND, ID_LS_CURVE_LENGTH, 0);
        Click(graph, X(10), 5);
        EXPECT_EQ(frame.Prompt(), kCurveEndPrompt);
        uiQueueAnswer(IDOK, "type 1652 40");
        uiQueueAnswer(IDYES);  // "Alter string as indicated?"
        Click(graph, X(70), 5);
        EXPECT_TRUE(LsgShown("Alter string as indicated?"));
        EXPECT_EQ(graph->Tool(), LSToolStep::CurveStart);
        EXPECT_EQ(frame.Prompt(), kCurveStartPrompt);
        EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("TerrainStrings", "VCurveLen", 0), 40);
        std::vector<double> z = Original();
        z[3] = 100.55;
        z[4] = 100.6;
        z[5] = 100.55;
        ExpectHeights(z);

        // Smoothing from 10 to 70 answered No changes nothing.
        frame.SendMessage(WM_COMMAND, ID_LS_SMOOTH, 0);
        Click(graph, X(10), 5);
        EXPECT_EQ(frame.Prompt(), kSmoothEndPrompt);
        uiQueueAnswer(IDNO);
        LsgPump();
        Click(graph, X(70), 5);
        // The preview stays on the screen until the repaint: 0.3 below the
        // PI at 40.
        EXPECT_EQ(CClientDC(graph).GetPixel(X(40), Y(100.5)) & 0xFFFFFF, RGB(0, 255, 0));
        EXPECT_EQ(graph->Tool(), LSToolStep::SmoothStart);
        EXPECT_EQ(frame.Prompt(), kSmoothStartPrompt);
        ExpectHeights(z);
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    frame.RunModal();
}

// Smoothing over the 60 m from 10 to 70: 0.3 below the PI at 40, and at 20
// the branch's offset 0.3 (10 / 30)^2 below the tangent.
TEST_F(StringLSGraphTest, SmoothingRunsTheCurveFromVertexToVertex) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        frame.SendMessage(WM_COMMAND, ID_LS_SMOOTH, 0);
        Click(graph, X(10), 5);
        uiQueueAnswer(IDYES);
        Click(graph, X(70), 5);
        std::vector<double> z = Original();
        for (int k = 2; k <= 6; ++k)
            z[k] = LsgHeight(10.0 * k) - 0.3 * std::pow((30 - std::fabs(10.0 * k - 40)) / 30, 2);
        EXPECT_NEAR(z[4], 100.5, 1e-12);
        ExpectHeights(z);
        // The start vertex picked after the end: refused.
        Click(graph, X(70), 5);
        uiQueueAnswer(IDOK);
        Click(graph, X(10), 5);
        EXPECT_TRUE(LsgShown("Invalid selection"));
        ExpectHeights(z);
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    frame.RunModal();
}

// The point clicked near the crest: the curve through it has its middle at
// the clicked height (the curve is level at the PI) and is symmetrical.
TEST_F(StringLSGraphTest, ACurveThroughAClickedPoint) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        frame.SendMessage(WM_COMMAND, ID_LS_CURVE_POINT, 0);
        Click(graph, X(10), 5);
        EXPECT_EQ(graph->Tool(), LSToolStep::PointCurveEnd);
        Click(graph, X(70), 5);
        EXPECT_EQ(graph->Tool(), LSToolStep::PointCurvePoint);
        EXPECT_EQ(graph->VertexC(), 7);
        EXPECT_EQ(frame.Prompt(), kCurvePointPrompt);
        uiQueueAnswer(IDYES);
        const int x = X(40), y = Y(100.6);
        Click(graph, x, y);
        EXPECT_EQ(graph->Tool(), LSToolStep::PointCurveStart);
        const double c = (x - 110.5) * kLsgScale, zc = ZAt(y);
        // w below the incoming tangent at c; with the PI at 40 the curve of
        // length L meets c with offset 0.04 (c - 40 + L/2)^2 / (2 L).
        const double w = LsgHeight(c) + 0.02 * std::max(c - 40, 0.0) * 2 - zc;
        double length = 0;
        for (double lo = 1, hi = 60; hi - lo > 1e-12;) {
            length = (lo + hi) / 2;
            const double x0 = c - 40 + length / 2;
            (0.04 * x0 * x0 / (2 * length) < w ? lo : hi) = length;
        }
        const std::vector<LsgVertex> lg = Stored("LG");
        ASSERT_EQ(lg.size(), 9u);
        EXPECT_NEAR(lg[4].z, 100.8 - 0.04 * length / 8, 1e-6);
        EXPECT_NEAR(lg[3].z, lg[5].z, 1e-9);
        EXPECT_NEAR(lg[2].z, 100.4, 1e-9);
        EXPECT_NEAR(lg[6].z, 100.4, 1e-9);
        EXPECT_NEAR(lg[7].z, 100.2, 1e-9);
        EXPECT_TRUE(frame.IsModified());
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    frame.RunModal();
}

// Escape ends the point curve's steps; the picks made stay as they were.
TEST_F(StringLSGraphTest, EscapeEndsAToolStepAndTheCurveStepsKeepTheirPicks) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        frame.SendMessage(WM_COMMAND, ID_LS_CURVE_POINT, 0);
        Click(graph, X(10), 5);
        Click(graph, X(70), 5);
        uiPressKey(graph, VK_ESCAPE);
        EXPECT_EQ(graph->Tool(), LSToolStep::None);
        EXPECT_EQ(frame.StatusBar().GetPaneText(0), "");
        // Without a tool a click does nothing.
        Click(graph, X(40), 2);
        ExpectHeights(Original());
        EXPECT_FALSE(frame.IsModified());
        EXPECT_EQ(graph->VertexA(), 1);
        EXPECT_EQ(graph->VertexC(), 7);
    });
    frame.RunModal();
}

// An overlay string hangs from the edited string's stored chainages and is
// drawn at its working ones.
TEST_F(StringLSGraphTest, OverlayStringsAreAlignedToTheStoredVertices) {
    const auto list = [](const std::vector<std::pair<double, float>>& vertices) {
        auto out = std::make_unique<UI_LIST>(dbfStringCompareFunc);
        double z = 1;
        for (const auto& [chainage, angle] : vertices) {
            auto* v = new CVertexEle;
            v->m_chainage = chainage;
            v->m_z = z++;
            v->m_angle = angle;
            out->Add(nullptr, v);
        }
        return out;
    };
    const auto stored = list({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    auto working = list({{0, 0}, {12, 0}, {25, 0}, {33, 0}});
    struct Case {
        const char* what;
        std::vector<std::pair<double, float>> overlay;
        std::vector<double> heights;  // of the aligned vertices, at 0, 12, 25, 33
    };
    const Case cases[] = {
        {"matching", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {1, 2, 3, 4}},
        {"extra before and between", {{-5, 0}, {0, 0}, {10, 0}, {15, 0}, {20, 0}, {30, 0}}, {2, 3, 5, 6}},
        {"missing first", {{10, 0}, {20, 0}, {30, 0}}, {1, 1, 2, 3}},
        {"after, copied back", {{0, 0}, {10, 0}, {25, 0}, {30, 0}}, {1, 2, 3, 4}},
        {"after and skewed, dropped", {{0, 0}, {10, 0}, {25, 30}, {30, 0}}, {1, 2, 4, 4}},
        {"skewed first", {{0, 15}, {10, 0}, {20, 0}, {30, 0}}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto overlay = list(c.overlay);
        CLongSectionGraph::AlignOverlayString(*overlay, *stored, *working);
        std::vector<double> chainages, heights;
        for (auto* v = static_cast<CVertexEle*>(overlay->First()); v != nullptr; v = v->Next(true)) {
            chainages.push_back(v->m_chainage);
            heights.push_back(v->m_z);
        }
        EXPECT_EQ(chainages, (std::vector<double>{0, 12, 25, 33}));
        EXPECT_EQ(heights, c.heights);
    }
}

// An overlay running on past the edited string's last vertex: those
// vertices hang from no vertex of it, as those before its first do not, and
// left at their file chainages they would be drawn back over the end of a
// string whose plan chainages run ahead of the file's (outside a bend).
TEST(StringLSGraphOverlay, VerticesBeyondTheEditedStringAreLeftOut) {
    const auto list = [](const std::vector<double>& chainages) {
        auto out = std::make_unique<UI_LIST>(dbfStringCompareFunc);
        double z = 1;
        for (double chainage : chainages) {
            auto* v = new CVertexEle;
            v->m_chainage = chainage;
            v->m_z = z++;
            out->Add(nullptr, v);
        }
        return out;
    };
    const auto stored = list({10, 20, 30});
    const auto working = list({10, 24, 38});
    struct Case {
        const char* what;
        std::vector<double> overlay;
        std::vector<double> chainages, heights;
    };
    const Case cases[] = {
        {"longer at both ends", {0, 10, 20, 30, 35, 40}, {10, 24, 38}, {2, 3, 4}},
        {"longer at the end", {10, 20, 30, 31}, {10, 24, 38}, {1, 2, 3}},
        {"shorter", {10, 20}, {10, 24}, {1, 2}},
        {"ending between", {10, 25}, {10, 24}, {1, 2}},
    };
    // The edited string a ring: its working list ends with its first vertex
    // again at the length of the closing segment.
    const auto ring = list({10, 24, 38, 50});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto overlay = list(c.overlay);
        CLongSectionGraph::AlignOverlayString(*overlay, *stored, *working);
        std::vector<double> chainages, heights;
        for (auto* v = static_cast<CVertexEle*>(overlay->First()); v != nullptr; v = v->Next(true)) {
            chainages.push_back(v->m_chainage);
            heights.push_back(v->m_z);
        }
        EXPECT_EQ(chainages, c.chainages);
        EXPECT_EQ(heights, c.heights);
    }
    const struct {
        const char* what;
        std::vector<double> overlay, chainages, heights;
    } rings[] = {
        {"the whole ring, closed", {10, 20, 30}, {10, 24, 38, 50}, {1, 2, 3, 1}},
        {"longer, closed", {10, 20, 30, 31}, {10, 24, 38, 50}, {1, 2, 3, 1}},
        {"shorter, left open", {10, 20}, {10, 24}, {1, 2}},
    };
    for (const auto& c : rings) {
        SCOPED_TRACE(c.what);
        auto overlay = list(c.overlay);
        CLongSectionGraph::AlignOverlayString(*overlay, *stored, *ring);
        std::vector<double> chainages, heights;
        for (auto* v = static_cast<CVertexEle*>(overlay->First()); v != nullptr; v = v->Next(true)) {
            chainages.push_back(v->m_chainage);
            heights.push_back(v->m_z);
        }
        EXPECT_EQ(chainages, c.chainages);
        EXPECT_EQ(heights, c.heights);
    }
}

// The kerb as an overlay in its slot's pen, over the drop lines; a slot
// naming a string the file lacks draws nothing. The ground of the plane,
// lowered 3.5, in its set's pen: 100 + 0.05 c - 3.5 along LG.
TEST_F(StringLSGraphTest, OverlayStringsAndGroundLinesAreDrawnInTheirPens) {
    coreSetJobDefault("StringLSLines", "Set1", "1,LG_KERB,3");
    coreSetJobDefault("StringLSLines", "Set2", "1,GONE,4");
    coreSetJobDefault("StringGroundLines", "Set1", "1,1,7,-3.500");
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        ASSERT_NE(frame.GroundLine(0), nullptr);
        EXPECT_DOUBLE_EQ(frame.MinimumElevation(), 96);
        EXPECT_DOUBLE_EQ(frame.MaximumElevation(), kLsgTop);
        CLongSectionGraph* graph = Fitted(frame);
        CClientDC dc(graph);
        const COLORREF kerb = m_cad->gsGetPenColor(3) & 0xFFFFFF;
        const COLORREF ground = m_cad->gsGetPenColor(7) & 0xFFFFFF;
        ASSERT_NE(kerb, ground);
        // The kerb's vertex at chainage 20, 99.9: row 1.4 * 25.5 + 0.5.
        EXPECT_EQ(dc.GetPixel(212, 36) & 0xFFFFFF, kerb);
        EXPECT_EQ(dc.GetPixel(212, 30) & 0xFFFFFF, RGB(255, 128, 64));
        const auto near = [&](int x, int y, COLORREF colour) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dc.GetPixel(x + dx, y + dy) & 0xFFFFFF) == colour)
                        return true;
            return false;
        };
        for (double c : {5.0, 25.0, 45.0, 75.0}) {
            SCOPED_TRACE(c);
            EXPECT_TRUE(near(X(c), Y(100 + 0.05 * c - 3.5), ground));
            EXPECT_FALSE(near(X(c), Y(100 + 0.05 * c - 3.5) - 4, ground));
        }
    });
    frame.RunModal();
}

// A click let through while the ground lines are extracted is refused and
// the tool keeps its step.
TEST_F(StringLSGraphTest, AClickDuringGroundExtractionIsRefused) {
    coreSetJobDefault("StringGroundLines", "Set1", "1,1,7,-3.500");
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        frame.SendMessage(WM_COMMAND, ID_LS_MOVE_VERTEX, 0);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        graph->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(X(20), 5));
        frame.ExtractGroundLines();
        EXPECT_TRUE(LsgShown("Busy Extracting Groundlines, please wait."));
        EXPECT_FALSE(frame.IsExtracting());
        LsgPump();
        EXPECT_EQ(graph->Tool(), LSToolStep::MovePick);
        EXPECT_EQ(graph->VertexA(), -1);
    });
    frame.RunModal();
}

// Zoomed in and scrolled both ways: picks, the moved height and the rubber
// band go by the logical pixel, the client position plus the scroll.
TEST_F(StringLSGraphTest, ToolsWorkInAScrolledView) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        CRect client;
        graph->GetClientRect(&client);
        frame.ZoomToRect(CRect(150, 0, 150 + client.Width() / 3, 8));
        LsgPump();
        graph->ScrollToPosition(CPoint(400, 57));
        LsgPump();
        const CPoint scroll = graph->GetScrollPosition();
        ASSERT_GT(scroll.x, 0);
        ASSERT_GT(scroll.y, 0);
        const double h = frame.HorizontalScale(), v = frame.VerticalScale();
        ASSERT_LT(h, kLsgScale / 2);
        // Client column of a chainage and height of a client row, worked
        // from the scales alone.
        const auto column = [&](double c) { return static_cast<int>(110 + c / h + 0.5) - scroll.x; };
        const auto height = [&](int y) { return kLsgTop - (y + scroll.y - 0.5) * v; };
        const auto snapshot = [&] {
            CClientDC dc(graph);
            std::vector<COLORREF> pixels;
            for (int y = 0; y < client.Height(); y += 1)
                for (int x = 0; x < client.Width(); x += 1)
                    pixels.push_back(dc.GetPixel(x, y) & 0xFFFFFF);
            return pixels;
        };
        for (int k = 3; k <= 5; ++k) {
            SCOPED_TRACE(k);
            ASSERT_GT(column(10.0 * k), 0);
            ASSERT_LT(column(10.0 * k), client.Width());
            EXPECT_EQ(graph->PickVertex(CPoint(column(10.0 * k), 7)), k);
            // Just short of halfway back to the vertex before.
            EXPECT_EQ(graph->PickVertex(CPoint(column(10.0 * k - 4.9), 7)), k);
            EXPECT_EQ(graph->PickVertex(CPoint(column(10.0 * k - 5.1), 7)), k - 1);
        }
        const std::vector<COLORREF> clean = snapshot();
        frame.SendMessage(WM_COMMAND, ID_LS_MOVE_VERTEX, 0);
        Click(graph, column(40), 5);
        EXPECT_EQ(graph->VertexA(), 4);
        graph->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(column(45), 20));
        EXPECT_NE(snapshot(), clean);
        uiPressKey(graph, VK_ESCAPE);
        EXPECT_EQ(snapshot(), clean);
        ExpectHeights(Original());

        frame.SendMessage(WM_COMMAND, ID_LS_MOVE_VERTEX, 0);
        Click(graph, column(50), 5);
        EXPECT_EQ(graph->VertexA(), 5);
        Click(graph, column(50), 20);
        std::vector<double> z = Original();
        z[5] = height(20);
        ExpectHeights(z);
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    frame.RunModal();
}

// The curve tools' picks that give no curve: the same vertex twice, a
// curve from the first vertex or to the last, whose grade in or out has
// no vertex to come from. Each leaves the working file as it was and the
// tool back at its first step.
TEST_F(StringLSGraphTest, CurvePicksWithoutACurveChangeNothing) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        struct Case {
            const char* what;
            UINT command;
            int from, to;
            const char* message;  // the error box, or none
        };
        const Case cases[] = {
            {"smooth, same vertex", ID_LS_SMOOTH, 40, 40, "Invalid selection"},
            {"curve, same vertex", ID_LS_CURVE_LENGTH, 30, 30, "Invalid selection"},
            {"curve, start after end", ID_LS_CURVE_LENGTH, 60, 20, "Invalid selection"},
            {"smooth from the first vertex", ID_LS_SMOOTH, 0, 40, nullptr},
            {"smooth to the last vertex", ID_LS_SMOOTH, 40, 80, nullptr},
            {"curve to the last vertex", ID_LS_CURVE_LENGTH, 10, 80, nullptr},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            uiClearAnswers();
            frame.SendMessage(WM_COMMAND, c.command, 0);
            const LSToolStep first = graph->Tool();
            Click(graph, X(c.from), 5);
            if (c.command == ID_LS_CURVE_LENGTH)
                uiQueueAnswer(IDOK, "type 1652 20");
            if (c.message != nullptr)
                uiQueueAnswer(IDOK);
            Click(graph, std::min(X(c.to), kLsgWidth - 1), 5);
            EXPECT_EQ(graph->Tool(), first);
            EXPECT_FALSE(LsgShown("Alter string as indicated?"));
            if (c.message != nullptr) {
                EXPECT_TRUE(LsgShown(c.message));
            }
            ExpectHeights(Original());
            EXPECT_FALSE(frame.IsModified());
        }
        // Through a point, from the first vertex: no length, no message.
        uiClearAnswers();
        frame.SendMessage(WM_COMMAND, ID_LS_CURVE_POINT, 0);
        Click(graph, X(0), 5);
        Click(graph, X(60), 5);
        Click(graph, X(30), Y(100.5));
        EXPECT_EQ(graph->Tool(), LSToolStep::PointCurveStart);
        EXPECT_FALSE(LsgShown("Alter string as indicated?"));
        ExpectHeights(Original());
    });
    frame.RunModal();
}

// A string of one vertex opens an editor with nothing to pick: the keys
// and every tool's clicks leave the file as it was.
TEST_F(StringLSGraphTest, AStringOfOneVertexGivesAnEmptyEditor) {
    {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_lg.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST one;
        one.Add(NewVertex(0, 2300, 1300, 101.5));
        WriteString(file, m_lg, "ONE", "", one);
        viewRoadClose(file);
        dbfStringsClose();
    }
    const std::string before = Bytes(m_lg);
    CStringLSFrame frame(m_frame.get(), OpenLg(), "ONE");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = frame.Graph();
        for (UINT key : {UINT('R'), UINT('M'), UINT('D'), UINT('W'), UINT('S'), UINT(VK_RETURN)})
            uiPressKey(graph, key);
        LsgPump();
        EXPECT_EQ(graph->PickVertex(CPoint(120, 5)), -1);
        for (UINT command : {ID_LS_EDIT_VERTEX, ID_LS_MOVE_VERTEX, ID_LS_MOVE_INTERPOLATE, ID_LS_GRADE,
                             ID_LS_SMOOTH, ID_LS_CURVE_LENGTH, ID_LS_CURVE_POINT}) {
            SCOPED_TRACE(command);
            frame.SendMessage(WM_COMMAND, command, 0);
            const LSToolStep first = graph->Tool();
            for (int x : {5, 110, 120, 300}) {
                Click(graph, x, 5);
                graph->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, 9));
            }
            EXPECT_EQ(graph->Tool(), first);
            uiPressKey(graph, VK_ESCAPE);
        }
        EXPECT_FALSE(frame.IsModified());
    });
    frame.RunModal();
    CloseLg();
    EXPECT_EQ(Bytes(m_lg), before);
}

// The program's command: the string picked opens in the editor on a working
// copy, an edit there reaches the family file when saved.
TEST_F(StringLSGraphTest, TheCommandOpensTheEditorAndSavesTheEdit) {
    const EditFamily before = Read(m_open);
    const EditVertex picked = Nth(before, "OPEN", 2);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 9087 OPEN");  // OPEN and CHG_OPEN lie there
    Typed(At(picked.x, picked.y));
    std::string title;
    uiQueueModalAction([&](CWnd* wnd) {
        auto* frame = dynamic_cast<CStringLSFrame*>(wnd);
        ASSERT_NE(frame, nullptr);
        frame->GetWindowText(title);
        CLongSectionGraph* graph = frame->Graph();
        uiPressKey(graph, 'R');
        frame->SendMessage(WM_COMMAND, ID_LS_EDIT_VERTEX, 0);
        const double chainage = static_cast<CVertexEle*>(frame->WorkingVertices()->Get(2))->m_chainage;
        const CPoint scroll = graph->GetScrollPosition();
        uiQueueAnswer(IDOK, "type 10331 105.5");
        Click(graph, graph->PixelX(chainage) - scroll.x, 5);
        EXPECT_TRUE(frame->IsModified());
        uiQueueAnswer(IDYES);  // "Save changes?"
    });
    Start(stringsLongSection);
    EXPECT_EQ(title, "Long Section of String: OPEN");
    EXPECT_TRUE(LsgShown("Save changes?"));
    EXPECT_FALSE(coreFileExist(stringsWorkingCopyPath(m_open.c_str()).c_str()));
    const EditFamily after = Read(m_open);
    EXPECT_DOUBLE_EQ(Nth(after, "OPEN", 2).z, 105.5);
    EXPECT_DOUBLE_EQ(Nth(after, "OPEN", 1).z, Nth(before, "OPEN", 1).z);
    // The chainage string follows the master's vertex.
    EXPECT_NEAR(AtChainage(after, "CHG_OPEN", picked.chainage).z, 105.5, 1e-9);
    // The kerb hangs from the chainage string, 0.5 below it all along.
    const std::vector<EditVertex>& chg = after.at("CHG_OPEN");
    ASSERT_FALSE(after.at("OKERB").empty());
    for (const EditVertex& kerb : after.at("OKERB")) {
        SCOPED_TRACE(kerb.chainage);
        EXPECT_NEAR(kerb.z, AtChainage(after, "CHG_OPEN", kerb.chainage).z - 0.5, 1e-4);
    }
    EXPECT_GT(chg.size(), before.at("OPEN").size());
}

// The label interval at its thresholds: a range of exactly 100 or 50 is
// not above it.
TEST_F(StringLSGraphTest, TheLabelIntervalAtItsThresholds) {
    const struct {
        const char* name;
        double rise;  // the range is the rise plus 0.5 either side
        double interval;
    } cases[] = {{"R49", 49, 5}, {"R4901", 49.01, 10}, {"R99", 99, 10}, {"R9901", 99.01, 20}};
    {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_lg.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        for (const auto& c : cases) {
            UI_LIST vertices;
            vertices.Add(NewVertex(0, 2400, 1300, 100));
            vertices.Add(NewVertex(10, 2410, 1300, 100 + c.rise));
            WriteString(file, m_lg, c.name, "", vertices);
        }
        viewRoadClose(file);
        dbfStringsClose();
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CStringLSFrame frame(m_frame.get(), OpenLg(), c.name);
        uiQueueModalAction([&](CWnd*) {
            uiPressKey(frame.Graph(), 'R');
            EXPECT_NEAR(frame.MaximumElevation() - frame.MinimumElevation(), c.rise + 1, 1e-9);
            EXPECT_DOUBLE_EQ(frame.Graph()->LabelInterval(), c.interval);
            const std::vector<LSAxisLabel> labels = frame.Graph()->AxisLabels();
            ASSERT_FALSE(labels.empty());
            EXPECT_DOUBLE_EQ(labels.front().elevation, 99.5);
            EXPECT_LT(labels.back().elevation, frame.MaximumElevation());
            EXPECT_GE(labels.back().elevation + c.interval, frame.MaximumElevation());
        });
        frame.RunModal();
    }
}

// Forwards both ways: grading down from an earlier static vertex, and the
// moved vertex after the static one with the vertices between on the line.
TEST_F(StringLSGraphTest, GradeDownAndInterpolateForwards) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        frame.SendMessage(WM_COMMAND, ID_LS_GRADE, 0);
        Click(graph, X(10), 5);
        uiQueueAnswer(IDOK, "type 10402 -3");
        Click(graph, X(60), 5);
        // From 100.2 at 10, 3 % down over 50: 98.7 at 60.
        std::vector<double> z = Original();
        for (int k = 2; k <= 6; ++k)
            z[k] = 100.2 - 0.03 * (10.0 * k - 10);
        EXPECT_NEAR(z[6], 98.7, 1e-12);
        ExpectHeights(z);

        frame.SendMessage(WM_COMMAND, ID_LS_MOVE_INTERPOLATE, 0);
        Click(graph, X(20), 5);  // static, now 99.9
        Click(graph, X(50), 5);
        const int y = 40;
        Click(graph, X(50), y);
        const double moved = ZAt(y);
        z[5] = moved;
        z[3] = 99.9 + (moved - 99.9) * 10 / 30;
        z[4] = 99.9 + (moved - 99.9) * 20 / 30;
        ExpectHeights(z);
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    frame.RunModal();
}

// A vertex whose display flag is set is reached without a line, except
// the last vertex, which is always joined.
TEST_F(StringLSGraphTest, DisplayFlagsBreakTheLineButTheLastVertexIsJoined) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        UI_LIST* working = frame.WorkingVertices();
        static_cast<CVertexEle*>(working->Get(3))->m_gap = 1;
        static_cast<CVertexEle*>(working->Get(8))->m_gap = 1;
        frame.Redraw();
        LsgPump();
        CClientDC dc(graph);
        const auto drawn = [&](double chainage) {
            const int x = X(chainage), y = Y(LsgHeight(chainage));
            for (int dy = -1; dy <= 1; ++dy)
                if ((dc.GetPixel(x, y + dy) & 0xFFFFFF) == RGB(255, 128, 64))
                    return true;
            return false;
        };
        const struct {
            double chainage;
            bool drawn;
        } cases[] = {{15, true}, {25, false}, {35, true}, {65, true}, {75, true}};
        for (const auto& c : cases)
            EXPECT_EQ(drawn(c.chainage), c.drawn) << c.chainage;
    });
    frame.RunModal();
}

// Clicks and moves let through while the edit is saved are not taken: the
// click queued behind the accepted one picks nothing.
TEST_F(StringLSGraphTest, ClicksWhileSavingAreIgnored) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        frame.SendMessage(WM_COMMAND, ID_LS_MOVE_VERTEX, 0);
        Click(graph, X(20), 5);
        graph->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(X(60), 5));
        graph->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(X(60), 30));
        Click(graph, X(20), 10);
        LsgPump();
        std::vector<double> z = Original();
        z[2] = ZAt(10);
        ExpectHeights(z);
        EXPECT_EQ(graph->Tool(), LSToolStep::MovePick);
        EXPECT_EQ(graph->VertexA(), 2);
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    frame.RunModal();
}

// A ring's closing vertex moved with the move tool is its first vertex;
// a curve ending there has no grade out and changes nothing.
TEST_F(StringLSGraphTest, ARingsClosingVertexMovedIsItsFirstVertex) {
    FILE* file = std::fopen(m_ring.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    const std::size_t stored = Read(m_ring).at("RING").size();
    {
        CStringLSFrame frame(m_frame.get(), file, "RING");
        uiQueueModalAction([&](CWnd*) {
            CLongSectionGraph* graph = frame.Graph();
            uiPressKey(graph, 'R');
            LsgPump();
            UI_LIST* working = frame.WorkingVertices();
            ASSERT_EQ(static_cast<std::size_t>(working->Count()), stored + 1);
            const CPoint scroll = graph->GetScrollPosition();
            const auto column = [&](int i) {
                return graph->PixelX(static_cast<CVertexEle*>(working->Get(i))->m_chainage) - scroll.x;
            };
            const int last = working->Count() - 1;
            CRect client;
            graph->GetClientRect(&client);
            const int x = std::min(column(last), static_cast<int>(client.right) - 1);
            EXPECT_EQ(graph->PickVertex(CPoint(x, 5)), last);
            frame.SendMessage(WM_COMMAND, ID_LS_SMOOTH, 0);
            Click(graph, column(1), 5);
            Click(graph, x, 5);
            EXPECT_FALSE(LsgShown("Alter string as indicated?"));
            EXPECT_FALSE(frame.IsModified());

            frame.SendMessage(WM_COMMAND, ID_LS_MOVE_VERTEX, 0);
            Click(graph, x, 5);
            EXPECT_EQ(graph->VertexA(), last);
            Click(graph, x, 12);
            const double z = graph->ElevationAt(12 + scroll.y);
            EXPECT_DOUBLE_EQ(static_cast<CVertexEle*>(working->Get(last))->m_z, z);
            std::fflush(file);
            const EditFamily after = Read(m_ring);
            ASSERT_EQ(after.at("RING").size(), stored);
            EXPECT_NEAR(after.at("RING").front().z, z, 1e-9);
            EXPECT_NEAR(after.at("RING").at(1).z, 106, 1e-9);
            uiQueueAnswer(IDNO);  // "Save changes?"
        });
        frame.RunModal();
    }
    std::fclose(file);
    dbfStringsClose();
}

// Escape after any click short of a tool's last leaves the working file
// and the editor's modified flag as they were, and no band on the screen.
TEST_F(StringLSGraphTest, EscapeAtEachStepOfEachToolChangesNothing) {
    CStringLSFrame frame(m_frame.get(), OpenLg(), "LG");
    uiQueueModalAction([&](CWnd*) {
        CLongSectionGraph* graph = Fitted(frame);
        const std::string bytes = Bytes(m_lg);
        const struct {
            UINT command;
            int steps;  // clicks before the one that applies
        } tools[] = {{ID_LS_MOVE_VERTEX, 1}, {ID_LS_MOVE_INTERPOLATE, 2}, {ID_LS_GRADE, 1},
                     {ID_LS_SMOOTH, 1},      {ID_LS_CURVE_LENGTH, 1},     {ID_LS_CURVE_POINT, 2}};
        const int xs[] = {X(20), X(60), X(40)};
        for (const auto& tool : tools) {
            for (int clicks = 0; clicks <= tool.steps; ++clicks) {
                SCOPED_TRACE(testing::Message() << tool.command << " after " << clicks);
                uiClearAnswers();
                frame.SendMessage(WM_COMMAND, tool.command, 0);
                for (int n = 0; n < clicks; ++n)
                    Click(graph, xs[n], 5);
                graph->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(X(50), 30));
                uiPressKey(graph, VK_ESCAPE);
                EXPECT_EQ(graph->Tool(), LSToolStep::None);
                EXPECT_FALSE(graph->RubberBandShown());
                EXPECT_TRUE(uiModalRecords().empty());
                EXPECT_FALSE(frame.IsModified());
                ExpectHeights(Original());
                EXPECT_EQ(Bytes(m_lg), bytes);
            }
        }
    });
    frame.RunModal();
}

// The kerb of a ring over the ring: drawn along the closing segment too.
TEST_F(StringLSGraphTest, ARingsOverlayIsDrawnAlongTheClosingSegment) {
    coreSetJobDefault("StringLSLines", "Set1", "1,RKERB,3");
    FILE* file = std::fopen(m_ring.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    {
        CStringLSFrame frame(m_frame.get(), file, "RING");
        uiQueueModalAction([&](CWnd*) {
            CLongSectionGraph* graph = frame.Graph();
            uiPressKey(graph, 'R');
            LsgPump();
            UI_LIST* working = frame.WorkingVertices();
            const int last = working->Count() - 1;
            const double from = static_cast<CVertexEle*>(working->Get(last - 1))->m_chainage;
            const double to = static_cast<CVertexEle*>(working->Get(last))->m_chainage;
            const double inner = static_cast<CVertexEle*>(working->Get(1))->m_chainage;
            const double first = static_cast<CVertexEle*>(working->Get(0))->m_chainage;
            const CPoint scroll = graph->GetScrollPosition();
            const COLORREF kerb = m_cad->gsGetPenColor(3) & 0xFFFFFF;
            CClientDC dc(graph);
            const auto drawn = [&](double chainage) {
                const int x = graph->PixelX(chainage) - scroll.x, y = graph->PixelY(106.3) - scroll.y;
                for (int dy = -1; dy <= 1; ++dy)
                    if ((dc.GetPixel(x, y + dy) & 0xFFFFFF) == kerb)
                        return true;
                return false;
            };
            EXPECT_TRUE(drawn((first + inner) / 2));
            EXPECT_TRUE(drawn((from + to) / 2));
        });
        frame.RunModal();
    }
    std::fclose(file);
    dbfStringsClose();
}

// Edits made and then not saved: the family file stays byte for byte as it
// was and the working copy goes.
TEST_F(StringLSGraphTest, ClosingWithoutSavingLeavesTheFamilyFileAsItWas) {
    const std::string bytes = Bytes(m_open);
    const EditVertex picked = Nth(Read(m_open), "OPEN", 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 9087 OPEN");
    Typed(At(picked.x, picked.y));
    bool edited = false;
    uiQueueModalAction([&](CWnd* wnd) {
        auto* frame = dynamic_cast<CStringLSFrame*>(wnd);
        ASSERT_NE(frame, nullptr);
        CLongSectionGraph* graph = frame->Graph();
        uiPressKey(graph, 'R');
        LsgPump();
        const CPoint scroll = graph->GetScrollPosition();
        const double chainage = static_cast<CVertexEle*>(frame->WorkingVertices()->Get(1))->m_chainage;
        frame->SendMessage(WM_COMMAND, ID_LS_MOVE_VERTEX, 0);
        Click(graph, graph->PixelX(chainage) - scroll.x, 5);
        Click(graph, graph->PixelX(chainage) - scroll.x, 2);
        edited = frame->IsModified();
        uiQueueAnswer(IDNO);  // "Save changes?"
    });
    Start(stringsLongSection);
    EXPECT_TRUE(edited);
    EXPECT_TRUE(LsgShown("Save changes?"));
    EXPECT_FALSE(coreFileExist(stringsWorkingCopyPath(m_open.c_str()).c_str()));
    EXPECT_EQ(Bytes(m_open), bytes);
}

// The name of a continuation block leads to its string.
TEST(StringLSGraphView, TheViewedNameIsThePartBeforeTheFirstDash) {
    const std::pair<const char*, const char*> cases[] = {
        {"OPEN", "OPEN"}, {"OPEN-2", "OPEN"}, {"A-B-C", "A"}, {"", ""}};
    for (const auto& [picked, name] : cases)
        EXPECT_EQ(stringsViewedName(picked), name) << picked;
}

}  // namespace
