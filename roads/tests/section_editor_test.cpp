// The graphical section editor on a road of five chainages with three lines
// shown: the point tools, paging with the store offer, the view kept or
// fitted, go to chainage, cancel and the key commands, each checked on the
// sections the road file holds afterwards.

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "section_editor_fixture.h"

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
