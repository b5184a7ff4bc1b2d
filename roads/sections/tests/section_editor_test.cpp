// The graphical section editor on a road of five chainages with three lines
// shown: the point tools, paging with the store offer, the view kept or
// fitted, go to chainage, cancel and the key commands, each checked on the
// sections the road file holds afterwards.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "database/road/layerworks.h"
#include "device_calls.h"
#include "drawn_lines.h"
#include "database/road/road_templates.h"
#include "section_editor_fixture.h"
#include "shell/road_state.h"

namespace {

bool SameView(const _bsRECT& a, const _bsRECT& b) {
    return std::fabs(a.left - b.left) < 1e-9 && std::fabs(a.right - b.right) < 1e-9 &&
           std::fabs(a.bottom - b.bottom) < 1e-9 && std::fabs(a.top - b.top) < 1e-9;
}

std::string ViewText(const _bsRECT& v) {
    char text[96];
    std::snprintf(text, sizeof text, "%g %g %g %g", v.left, v.right, v.bottom, v.top);
    return text;
}

}  // namespace

TEST_F(SectionEditorTest, OpensAtTheStoredChainageFoundWithTheShownLinesLoaded) {
    // 5 is not stored: the search finds 20.
    Open("5,80");
    EXPECT_DOUBLE_EQ(sectionChainage(), 20.0);
    for (short layer = 1; layer <= 3; ++layer)
        EXPECT_EQ(Text(PointsOf(sectionEditor().sections[layer - 1])), Text(LayerPoints(layer, 20))) << layer;
    // Lines 4 to 10 are not shown and stay empty.
    EXPECT_EQ(sectionEditor().sections[3].count, 0);
    // Levels 100 to 102.2 with the least margin of 5 m all round; offsets
    // fitted to the data without [Section] Offsets. The third field is the
    // top level.
    EXPECT_TRUE(Shows({-15, 15, 107.2, 95}));
    EXPECT_EQ(sectionEditor().tool, kSectionNoTool);
}

TEST_F(SectionEditorTest, ViewFramesAtAChainage) {
    Open();
    // A chainage with no sections and one whose levels span 40 m.
    CHGBASE record{};
    dbfInsertChainage(100, &record);
    XSECTION steep = SectionOf({{-30, 60}, {0, 80}, {12, 100}});
    dbfInsertChainage(120, &record);
    dbfStoreSect(120, 1, &steep);
    struct Case {
        const char* name;
        const char* offsets;
        double chainage;
        _bsRECT view;
        _bsRECT returned;
    } cases[] = {
        {"fitted, offsets missing", nullptr, 0, {-15, 15, 106.2, 94}, {-20, 20, 106.2, 94}},
        {"fixed offsets 15 and 25", "15,25", 0, {-20, 30, 106.2, 94}, {-15, 25, 106.2, 94}},
        {"no points", nullptr, 100, {-20, 20, 110, 90}, {-20, 20, -2147483647.0, 2147483647.0}},
        {"a quarter of 40 m", nullptr, 120, {-40, 22, 110, 50}, {-20, 20, 110, 50}},
    };
    for (const Case& c : cases) {
        if (c.offsets)
            coreSetJobDefault("Section", "Offsets", c.offsets);
        else
            coreDeleteJobItem("Section", "Offsets");
        Key(122);
        const _bsRECT returned = ShowSectionAtChainage(c.chainage, 0, 0);
        EXPECT_TRUE(Shows(c.view)) << c.name;
        EXPECT_EQ(ViewText(returned), ViewText(c.returned)) << c.name;
    }
}

TEST_F(SectionEditorTest, PointToolsEditTheActiveLineAndPageDownOffersToStore) {
    struct Case {
        const char* name;
        int line;  // active, 0 to 9
        int key;
        std::vector<std::pair<double, double>> clicks;
        std::vector<tEditorPoint> expected;
        // What the point dialog is given, when it comes.
        const char* typed = nullptr;
    } cases[] = {
        // An equal offset goes after the point already there.
        {"insert",
         0,
         0,
         {{0, 103}, {-12, 98}},
         {{-12, 98}, {-10, 99}, {-4, 100}, {0, 100.5}, {0, 103}, {4, 100}, {10, 99.2}}},
        {"delete the nearest", 0, 2, {{3.5, 99.9}}, {{-10, 99}, {-4, 100}, {0, 100.5}, {10, 99.2}}},
        // Moved past its neighbour, the shoulder point goes to its place in
        // order with its value and code.
        {"move past a neighbour",
         2,
         3,
         {{-6, 101}, {3, 101.5}},
         {{0, 101.2, 8, 0}, {3, 101.5, 7, 101}, {6, 101, 9, -101}}},
        {"move in place", 2, 3, {{6, 101}, {7, 100}}, {{-6, 101, 7, 101}, {0, 101.2, 8, 0}, {7, 100, 9, -101}}},
        // Edited past its neighbour, the point keeps its value and code.
        {"edit a coded point",
         2,
         1,
         {{-5.5, 101}},
         {{0, 101.2, 8, 0}, {3, 101.5, 7, 101}, {6, 101, 9, -101}},
         "type 1038 3;type 1303 101.5"},
    };
    for (const Case& c : cases) {
        Open();
        sectionActiveLine() = c.line;
        Key(c.key);
        if (c.typed)
            uiQueueAnswer(IDOK, c.typed);
        for (const auto& [x, y] : c.clicks)
            Click(x, y);
        EXPECT_EQ(Text(PointsOf(sectionEditor().sections[c.line])), Text(c.expected)) << c.name;
        EXPECT_EQ(sectionEditor().changed[c.line], 1) << c.name;
        // Yes stores the edited line at the chainage left; the next is shown.
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        Key(34);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"Data Changed: Save changes to cross section ?"}) << c.name;
        EXPECT_DOUBLE_EQ(sectionChainage(), 20.0) << c.name;
        EXPECT_EQ(Text(Stored(0, static_cast<short>(c.line + 1))), Text(c.expected)) << c.name;
        EXPECT_EQ(Text(PointsOf(sectionEditor().sections[c.line])), Text(LayerPoints(c.line + 1, 20))) << c.name;
        EXPECT_EQ(sectionEditor().tool, kSectionNoTool) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(SectionEditorTest, PageDownAnsweredNoLosesTheEditsAndPageUpReturns) {
    Open("20,80");
    Key(2);
    Click(0, 101.5);
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    Key(34);
    EXPECT_DOUBLE_EQ(sectionChainage(), 40.0);
    EXPECT_EQ(Text(Stored(20, 1)), Text(LayerPoints(1, 20)));
    EXPECT_EQ(sectionEditor().changed[0], 0);
    // No changes: no question.
    uiClearAnswers();
    Key(33);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_DOUBLE_EQ(sectionChainage(), 20.0);
    EXPECT_EQ(Text(PointsOf(sectionEditor().sections[0])), Text(LayerPoints(1, 20)));
}

TEST_F(SectionEditorTest, AtEitherEndOfTheRoadPagingSaysSoAndKeepsTheView) {
    for (const auto& [range, key, message] : {std::tuple{"80,80", 34, "You are at the end of the road"},
                                             std::tuple{"0,80", 33, "You are at the start of the road"}}) {
        Open(range);
        const double at = sectionChainage();
        const _bsRECT before = View();
        uiClearAnswers();
        Key(key);
        EXPECT_EQ(Boxes(), std::vector<std::string>{std::string("Information: ") + message});
        EXPECT_DOUBLE_EQ(sectionChainage(), at);
        EXPECT_TRUE(SameView(View(), before)) << ViewText(View());
        TearDown();
        SetUp();
    }
}

TEST_F(SectionEditorTest, AZoomedViewKeepsItsWidthAndFollowsTheCentreLevel) {
    Open();
    // Not zoomed: the view fits the next section.
    Key(34);
    EXPECT_TRUE(Shows({-15, 15, 107.2, 95}));
    // Zoomed to offsets -5..5, 4 m high about the centre level 101.5.
    dbfRoadZoom({-5, 5, 103.5, 99.5});
    const _bsRECT zoomed = View();
    Key(34);
    const _bsRECT after = View();
    EXPECT_NEAR(after.left, zoomed.left, 1e-9);
    EXPECT_NEAR(after.right, zoomed.right, 1e-9);
    EXPECT_NEAR(after.bottom - after.top, zoomed.bottom - zoomed.top, 1e-9);
    // The centre level rose by 1 m; the view with it.
    EXPECT_NEAR((after.bottom + after.top) / 2, (zoomed.bottom + zoomed.top) / 2 + 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(sectionChainage(), 40.0);
}

TEST_F(SectionEditorTest, EscapeEnterAndTheKeyCommands) {
    // Without the editor the key commands do nothing.
    roadSectionGraphicalInsertPoint();
    EXPECT_EQ(sectionEditor().tool, kSectionNoTool);
    Open();
    // Enter with no tool does nothing.
    dbfRoadSetCursorPos({2, 104});
    Key(13);
    EXPECT_EQ(sectionEditor().sections[0].count, 5);
    EXPECT_EQ(sectionEditor().changed[0], 0);
    // The command reaches the hook through the window.
    roadSectionGraphicalInsertPoint();
    EXPECT_EQ(sectionEditor().tool, kSectionInsertPoint);
    // Enter takes the window's cursor as a release there.
    Key(13);
    EXPECT_EQ(Text(PointsOf(sectionEditor().sections[0])),
              Text({{-10, 99}, {-4, 100}, {0, 100.5}, {2, 104}, {4, 100}, {10, 99.2}}));
    roadSectionGraphicalMovePoint();
    EXPECT_EQ(sectionEditor().tool, kSectionMovePoint);
    Click(10, 99);
    EXPECT_EQ(sectionEditor().picked, 1);
    // Escape ends the tool; the edits stay.
    Key(27);
    EXPECT_EQ(sectionEditor().tool, kSectionNoTool);
    EXPECT_EQ(sectionEditor().picked, 0);
    EXPECT_EQ(sectionEditor().sections[0].count, 6);
    // The right button likewise.
    Key(2);
    Send(kRoadRightDown, 0, 0);
    EXPECT_EQ(sectionEditor().tool, kSectionNoTool);
    // A tool key given again keeps its tool and prompt.
    Key(0);
    Key(0);
    EXPECT_EQ(sectionEditor().tool, kSectionInsertPoint);
    EXPECT_STREQ(SectionToolPrompt(), "Line 1: Indicate position to insert a point");
}

TEST_F(SectionEditorTest, ThePrintKeyDrawsThePictureAndEditsWithoutAPointDoNothing) {
    Open();
    const std::vector<std::string> printed = Drawn([] { Key(6); });
    // The centre line and the three lines with their ticks.
    EXPECT_GT(std::count_if(printed.begin(), printed.end(),
                            [](const std::string& c) { return c.rfind("LineTo(", 0) == 0; }),
              3 * 4);
    // An empty active line: edit, delete and move find no point.
    sectionActiveLine() = 5;
    for (int key : {1, 2, 3}) {
        Key(key);
        Click(0, 100);
        EXPECT_EQ(sectionEditor().changed[5], 0) << key;
        EXPECT_EQ(sectionEditor().picked, 0) << key;
    }
}

TEST_F(SectionEditorTest, MovingAPointRedrawsOnlyItsRubberLinesAndErasesThem) {
    Open();
    // The picture with the rubber lines at the last position, by moves
    // through other positions or straight there.
    auto picture = [&](const std::vector<std::pair<double, double>>& moves, std::vector<std::string>* calls) {
        auto dc = std::make_unique<CRecordingDC>(640, 480);
        Drawn([&] { RedrawSectionEditor(); }, dc.get());
        Key(3);
        Click(0, 100.5);
        const std::vector<std::string> drawn = Drawn(
            [&] {
                for (const auto& [x, y] : moves)
                    Send(kRoadCursorMoved, x, y);
            },
            dc.get());
        if (calls)
            *calls = drawn;
        Key(27);
        return dc;
    };
    std::vector<std::string> calls;
    auto throughOthers = picture({{2, 104}, {-3, 96}, {1, 102}}, &calls);
    auto straight = picture({{1, 102}}, nullptr);
    auto still = picture({}, nullptr);
    int differing = 0, bands = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            differing += throughOthers->GetPixel(x, y) != straight->GetPixel(x, y) ? 1 : 0;
            bands += straight->GetPixel(x, y) != still->GetPixel(x, y) ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(bands, 0);
    // No clearing, no section redrawn: three moves, each erasing and drawing
    // two lines.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("LineTo(", 0) == 0; }),
              3 * 4);
    EXPECT_NE(std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("SetROP2(", 0) == 0; }),
              calls.end());
}

TEST_F(SectionEditorTest, GoToChainageShowsTheStoredChainageFoundAndCancelKeepsThePlace) {
    Open();
    Key(0);
    // 45 is not stored: the next one up is shown, the tool ended.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1278 45");
    roadSectionGraphicalGoto();
    EXPECT_DOUBLE_EQ(sectionChainage(), 60.0);
    EXPECT_EQ(sectionEditor().tool, kSectionNoTool);
    EXPECT_EQ(Text(PointsOf(sectionEditor().sections[1])), Text(LayerPoints(2, 60)));
    EXPECT_TRUE(Shows({-15, 15, 109.2, 97}));
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "type 1278 0");
    Key(103);
    EXPECT_DOUBLE_EQ(sectionChainage(), 60.0);
    EXPECT_EQ(Text(PointsOf(sectionEditor().sections[0])), Text(LayerPoints(1, 60)));
}

namespace {

// The lines drawn in a colour, each as "x1,y1 x2,y2" with its ends in order.
std::vector<std::string> LinesInColour(const std::vector<std::string>& calls, COLORREF colour) {
    std::vector<std::string> lines;
    long current = -1;
    int x = 0, y = 0;
    for (const std::string& call : calls) {
        int a = 0, b = 0;
        long c = 0;
        if (std::sscanf(call.c_str(), "SelectPen(%d,%d,%ld)", &a, &b, &c) == 3) {
            current = c;
        } else if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
            x = a, y = b;
        } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
            if (current == static_cast<long>(colour)) {
                char text[64];
                const bool first = std::pair{x, y} < std::pair{a, b};
                std::snprintf(text, sizeof text, "%d,%d %d,%d", first ? x : a, first ? y : b, first ? a : x,
                              first ? b : y);
                lines.push_back(text);
            }
            x = a, y = b;
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::string PixelLine(const SECTMEM& p, const SECTMEM& q) {
    const CPoint a = dbfRoadWindowCoords(p.offset, p.elevation), b = dbfRoadWindowCoords(q.offset, q.elevation);
    const bool first = std::pair{a.x, a.y} < std::pair{b.x, b.y};
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d %d,%d", first ? a.x : b.x, first ? a.y : b.y, first ? b.x : a.x,
                  first ? b.y : a.y);
    return text;
}

}  // namespace

TEST_F(SectionEditorTest, LayerworksOfATwoLayerTemplateAreDrawnAtTheirRunningDepthsWithShiftedEdgesJoined) {
    const std::string tem = (m_jobs / "Pave.tem").string();
    Write(tem,
          "[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n[LeftLayerWorks]\n"
          "Line1=0,-100,100,0,0.150,Surfacing\nLine2=0.5,-100,100,0.25,0.350,Base\n[RightLayerWorks]\n");
    Open();
    WriteDesign(1, "[Vazuv]\nRange=0,80\n[TemplateIndex]\n1," + tem + ",Pave\n");
    dbfDestroyTemplList();
    SectionEditValues& v = sectionEditValues();
    v.showLayers = 1;
    v.lines[0].pen = 4;
    v.lines[0].name = "Pave";
    roadState().layerPen = 9;
    XSECTION& base = sectionEditor().sections[0];
    base.points[1].code = -100;
    base.points[3].code = 100;
    // The outlines the Database gives the two layers at their running
    // depths: 0.15, then 0.15 + 0.35.
    auto tpl = std::make_unique<TEMPLATE>();
    ASSERT_EQ(dbfRoadLoadTemplate("Pave", *tpl), 1);
    std::vector<std::string> expected;
    XSECTION outlines[2]{};
    const double depths[2] = {0.15, 0.5};
    for (int k = 0; k < 2; ++k) {
        outlines[k].capacity = kSectionCapacity;
        double offsets[2] = {0, 0}, levels[2] = {0, 0};
        ASSERT_EQ(dbfRoadCalcLayer(0, k, depths[k], base, outlines[k], *tpl, offsets, levels, 0, 0), 1);
        ASSERT_GE(outlines[k].count, 4);
        for (int i = 1; i < outlines[k].count; ++i)
            expected.push_back(PixelLine(outlines[k].points[i - 1], outlines[k].points[i]));
    }
    // The base layer is shifted both ways: its ends joined to the surfacing's.
    const XSECTION& a = outlines[0];
    const XSECTION& b = outlines[1];
    expected.push_back(PixelLine(a.points[1], b.points[0]));
    expected.push_back(PixelLine(a.points[a.count - 2], b.points[b.count - 1]));
    std::sort(expected.begin(), expected.end());
    const std::vector<std::string> calls = Drawn([] { RedrawSectionEditor(); });
    EXPECT_EQ(LinesInColour(calls, m_cad->gsGetPenColor(9)), expected);
    // Without the switch, none.
    v.showLayers = 0;
    EXPECT_TRUE(LinesInColour(Drawn([] { RedrawSectionEditor(); }), m_cad->gsGetPenColor(9)).empty());
}

namespace {

struct tPlanSegment {
    int x1, y1, x2, y2;
};

std::vector<tPlanSegment> PlanSegments(const std::set<std::string>& shown) {
    std::vector<tPlanSegment> segments;
    for (const std::string& s : shown) {
        tPlanSegment p{};
        if (std::sscanf(s.c_str(), "(%d,%d)-(%d,%d)", &p.x1, &p.y1, &p.x2, &p.y2) == 4)
            segments.push_back(p);
    }
    return segments;
}

}  // namespace

TEST_F(SectionEditorTest, ThePlanMarkerCrossesTheRoadAtTheChainageShownAndGoesWithEscape) {
    // The road runs north from (east 5000, north 1000); the view 100 m high,
    // 3 pixels a metre.
    m_cad->gsZoomRect(4960, 980, 5040, 1080);
    std::vector<std::string> calls = DeviceCallsWhile(*m_cad, [&] { Open(); });
    std::vector<tPlanSegment> shown = PlanSegments(VisibleSegments(calls));
    ASSERT_EQ(shown.size(), 1u);
    const tPlanSegment first = shown[0];
    // Across the road, 20 m either side of it without [Section] Offsets.
    EXPECT_NEAR(first.y1, first.y2, 1);
    EXPECT_NEAR(std::abs(first.x2 - first.x1), 40.0 * 3, 2);
    const std::vector<std::string> paged = DeviceCallsWhile(*m_cad, [] { Key(34); });
    calls.insert(calls.end(), paged.begin(), paged.end());
    shown = PlanSegments(VisibleSegments(calls));
    ASSERT_EQ(shown.size(), 1u);
    // 20 m further north (the CAD window's device rows count northwards),
    // still across the road.
    EXPECT_NEAR(shown[0].y1, shown[0].y2, 1);
    EXPECT_NEAR(std::abs(shown[0].x2 - shown[0].x1), std::abs(first.x2 - first.x1), 2);
    EXPECT_NEAR(shown[0].y1 - first.y1, 20.0 * 3, 2);
    const std::vector<std::string> ended = DeviceCallsWhile(*m_cad, [] { Key(27); });
    calls.insert(calls.end(), ended.begin(), ended.end());
    EXPECT_TRUE(VisibleSegments(calls).empty());
}

TEST_F(SectionEditorTest, DeclinedEditsWithNoChainageFollowingAreNotStoredWithTheNextOnes) {
    // The centre point deleted and the store declined where no other
    // chainage is read: at either end, or with the line dialog cancelled.
    // A point inserted afterwards and stored must not take the delete along.
    struct Case {
        const char* name;
        const char* range;
        int key;
        bool dialog;
    } cases[] = {
        {"Page Down at the end", "80,80", 34, false},
        {"Page Up at the start", "0,80", 33, false},
        {"line dialog cancelled", "80,80", 4, true},
    };
    for (const Case& c : cases) {
        Open(c.range);
        const double at = sectionChainage();
        const std::vector<tEditorPoint> stored = LayerPoints(1, at);
        Key(2);
        Click(0, stored[2].level);
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        if (c.dialog)
            uiQueueAnswer(IDCANCEL);
        Key(c.key);
        EXPECT_DOUBLE_EQ(sectionChainage(), at) << c.name;
        EXPECT_EQ(Text(PointsOf(sectionEditor().sections[0])), Text(stored)) << c.name;
        Key(0);
        Click(2, 110);
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        Key(c.key == 33 ? 34 : 33);
        std::vector<tEditorPoint> expected = stored;
        expected.insert(expected.begin() + 3, {2, 110});
        EXPECT_EQ(Text(Stored(at, 1)), Text(expected)) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(SectionEditorTest, AnEmptiedLineIsStoredEmptyAndTakesPointsAgain) {
    Open();
    sectionActiveLine() = 2;
    Key(2);
    for (const auto& [x, y] : {std::pair{-6.0, 100.0}, {6.0, 100.0}, {0.0, 100.2}})
        Click(x, y);
    EXPECT_EQ(sectionEditor().sections[2].count, 0);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Key(34);
    EXPECT_TRUE(Stored(0, 3).empty()) << Text(Stored(0, 3));
    uiClearAnswers();
    Key(33);
    EXPECT_EQ(sectionEditor().sections[2].count, 0);
    Key(0);
    Click(1, 100);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Key(34);
    EXPECT_EQ(Text(Stored(0, 3)), Text({{1, 100}}));
}

TEST_F(SectionEditorTest, AFullLineRefusesAnInsertedPointAndStaysUnchanged) {
    Open();
    XSECTION& full = sectionEditor().sections[0];
    full.count = 0;
    for (int i = 0; i < kSectionCapacity; ++i)
        full.points[full.count++] = {-50.0 + i * 0.5, 100.0, 0, 0};
    uiClearAnswers();
    Key(0);
    Click(1.25, 101);
    EXPECT_EQ(full.count, kSectionCapacity);
    EXPECT_EQ(sectionEditor().changed[0], 0);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Section is at maximum capacity\nUnable to add new points"), std::string::npos) << boxes[0];
    // Moving one of its points keeps all of them, in order.
    Key(3);
    Click(-50, 100);
    Click(60, 100);
    EXPECT_EQ(full.count, kSectionCapacity);
    EXPECT_DOUBLE_EQ(full.points[kSectionCapacity - 1].offset, 60.0);
    EXPECT_DOUBLE_EQ(full.points[0].offset, -49.5);
}

TEST_F(SectionEditorTest, AHiddenActiveLineEditsTheSectionItsLayerHolds) {
    // Line 4 is hidden on layer 1: a point inserted on it and stored joins
    // layer 1's section, at this chainage and the next.
    coreSetJobDefaultInt("Vazuv", "LiveLine", 3);
    Open();
    coreSetJobDefaultInt("Vazuv", "LiveLine", 0);
    ASSERT_EQ(sectionEditValues().lines[3].shown, 0);
    ASSERT_EQ(sectionEditValues().lines[3].layer, 1);
    ASSERT_EQ(sectionActiveLine(), 3);
    for (double at : {0.0, 20.0}) {
        std::vector<tEditorPoint> expected = LayerPoints(1, at);
        Key(0);
        Click(2, 104);
        expected.insert(expected.begin() + 3, {2, 104});
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        Key(34);
        EXPECT_EQ(Text(Stored(at, 1)), Text(expected)) << at;
    }
}

TEST_F(SectionEditorTest, ClosingTheWindowStoresTheAcceptedEditsInTheRoadFile) {
    Open();
    Key(2);
    Click(0, 100.5);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Send(kRoadClosed);
    EXPECT_EQ(sectionEditor().active, 0);
    ASSERT_EQ(dbfRoadOpen(), 1);
    EXPECT_EQ(Text(Stored(0, 1)), Text({{-10, 99}, {-4, 100}, {4, 100}, {10, 99.2}}));
    EXPECT_EQ(Text(Stored(0, 2)), Text(LayerPoints(2, 0)));
    dbfRoadClose();
}

TEST_F(SectionEditorTest, ALineHiddenBeforePagingOffersNoPointsOfTheChainageLeft) {
    Open();
    sectionEditValues().lines[2].shown = 0;
    Key(34);
    // Line 3's shoulder at -6 was at chainage 0 only; the jump goes to the
    // nearest point shown at 20.
    Send(kRoadKey, -6, 100, 'J');
    PNT_2D_record cursor{};
    dbfRoadGetCursorPos(cursor);
    EXPECT_DOUBLE_EQ(cursor.x, -4.0);
    EXPECT_DOUBLE_EQ(cursor.y, 101.0);
}

TEST_F(SectionEditorTest, AGradeLockEndsWithTheChainage) {
    // The lock is taken with no tool on: a page, Escape or go to chainage
    // each end it.
    struct Case {
        const char* name;
        std::function<void()> act;
        double chainage;
    } cases[] = {
        {"Page Down", [] { Key(34); }, 40},
        {"Page Up", [] { Key(33); }, 0},
        {"Escape", [] { Key(27); }, 20},
        {"go to chainage",
         [] {
             uiQueueAnswer(IDOK, "type 1278 60");
             Key(71);
         },
         60},
    };
    for (const Case& c : cases) {
        Open("20,80");
        Send(kRoadKey, 2, 101.3, 'L');
        ASSERT_TRUE(dbfRoadWnd()->FixedGrade()) << c.name;
        uiClearAnswers();
        c.act();
        EXPECT_DOUBLE_EQ(sectionChainage(), c.chainage) << c.name;
        EXPECT_FALSE(dbfRoadWnd()->FixedGrade()) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(SectionEditorTest, FollowMePansThePlanOntoTheChainageShownKeepingItsSize) {
    // The plan shows east 4900..4940, north 990..1010: the road's point at
    // chainage 20 (east 5000, north 1020) lies outside it.
    m_cad->gsZoomRect(4900, 990, 4940, 1010);
    Open();
    Key('F');
    ASSERT_EQ(sectionEditor().followMe, 1);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    m_cad->gsGetZoomRect(&x1, &y1, &x2, &y2);
    const double width = x2 - x1, height = y2 - y1;
    Key(34);
    m_cad->gsGetZoomRect(&x1, &y1, &x2, &y2);
    EXPECT_NEAR((x1 + x2) / 2, 5000, 1e-6);
    EXPECT_NEAR((y1 + y2) / 2, 1020, 1e-6);
    EXPECT_NEAR(x2 - x1, width, 1e-6);
    EXPECT_NEAR(y2 - y1, height, 1e-6);
    // Inside it now, the next page leaves the plan where it is.
    m_cad->gsZoomRect(4950, 1000, 5050, 1100);
    Key(34);
    m_cad->gsGetZoomRect(&x1, &y1, &x2, &y2);
    EXPECT_NEAR((x1 + x2) / 2, 5000, 1e-6);
    EXPECT_NEAR((y1 + y2) / 2, 1050, 1e-6);
}

TEST_F(SectionEditorTest, ARoadWithoutChainagesStoresNoSection) {
    Open();
    Send(kRoadClosed);
    ASSERT_EQ(dbfRoadOpen(), 1);
    for (const CHGBASE& r : Records())
        dbfDelChainage(r.chainage);
    dbfRoadClose();
    uiClearAnswers();
    roadSectionGraphicalEdit();
    ASSERT_EQ(sectionEditor().active, 1);
    Key(0);
    Click(1, 100);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Key(34);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Data Changed: Save changes to cross section ?",
                                                 "Information: You are at the end of the road"}));
    EXPECT_TRUE(Records().empty()) << Records().size();
}
