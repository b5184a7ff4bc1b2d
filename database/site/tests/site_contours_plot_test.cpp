// The contour file's pass of a repaint, seen in a plot copy: each line in
// the pen its level earns on the file's layer, with its labels (never more
// along a line than any contour carries).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/defaults.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/site/site_contours.h"
#include "site_contours_fixture.h"
#include "site_contours_labels.h"
#include "site_contours_progress.h"
#include "site_points_fixture.h"

namespace {

// [Plan] Contour with the given fields changed; labels in pen 6, no
// smoothing and no spacing along lines unless asked.
std::string ContourSettings(const std::map<int, std::string>& changed) {
    std::map<int, std::string> fields = {{1, "0"},  {2, "0"},   {3, "1"},  {4, "9"},  {5, "0"},  {6, "1"},
                                         {7, "9"},  {8, "1"},   {9, "5"},  {10, "2"}, {11, "1"}, {12, "5"},
                                         {13, "6"}, {14, "15"}, {15, "3"}, {16, "1"}, {17, "4"}, {18, "1"},
                                         {19, "5"}, {20, "1"},  {21, "0"}, {22, "0"}, {23, "0"}};
    for (const auto& [field, value] : changed)
        fields[field] = value;
    std::string text;
    for (const auto& [field, value] : fields)
        text += (field > 1 ? "," : "") + value;
    return text;
}

// A straight line up the drawing (survey y from 5 to 45 at x), flagged at both ends.
tContourLine Across(double level, double x) {
    return {level, {{x, 5}, {x, 45}}, 1, 1, 1};
}

class SiteContoursPlotTest : public SitePointsTest {
protected:
    std::vector<tPlotted> Paint(const std::map<int, std::string>& contour, const char* minMax = "0.00,0.00") {
        coreSetJobDefault("Plan", "Contour", ContourSettings(contour).c_str());
        coreSetJobDefault("Terrain", "MinMaxContour", minMax);
        coreSetJobDefault("Terrain", "DisplayControl", "0,0,1,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0,0");
        dbfGetDisplaySettings();
        StartPlotting();
        _bsRECT area{0, 50, 0, 50};
        dbfRedrawSite(1, &area);
        return Plotted();
    }
    // (text or "polyline", layer, pen) of everything painted.
    std::multiset<std::tuple<std::string, std::string, int>> ItemsOf(const std::vector<tPlotted>& plotted) {
        std::multiset<std::tuple<std::string, std::string, int>> items;
        for (const tPlotted& p : plotted)
            items.insert({p.type == kRecText ? p.text : "polyline", p.layer, p.pen});
        return items;
    }
    static std::vector<tPlotted> OfType(const std::vector<tPlotted>& plotted, int type) {
        std::vector<tPlotted> found;
        for (const tPlotted& p : plotted)
            if (p.type == type)
                found.push_back(p);
        return found;
    }
};

TEST_F(SiteContoursPlotTest, PensLayersAndLabelsFollowTheFilesKindAndRange) {
    using Items = std::multiset<std::tuple<std::string, std::string, int>>;
    const struct {
        const char* what;
        short surface, kind;
        double low, high;
        std::vector<tContourLine> lines;
        std::map<int, std::string> settings;
        Items expected;
    } cases[] = {
        // The grid's no-range pair: every level is on every interval, so
        // each line is emphasised and labelled.
        {"grid",
         0,
         0,
         kNoRangeLow,
         kNoRangeHigh,
         {Across(3, 10), Across(7.25, 20)},
         {{1, "1"}},
         {{"polyline", "DTMCONTOUR", 2},
          {"polyline", "DTMCONTOUR", 2},
          {"3", "DTMCONTOUR", 6},
          {"3", "DTMCONTOUR", 6},
          {"7", "DTMCONTOUR", 6},
          {"7", "DTMCONTOUR", 6}}},
        {"difference grid",
         0,
         1,
         kNoRangeLow,
         kNoRangeHigh,
         {Across(1003, 10), Across(1000, 20), Across(998, 30)},
         {},
         {{"polyline", "DTMDIFFCONTOUR", 3},
          {"+3", "DTMDIFFCONTOUR", 6},
          {"+3", "DTMDIFFCONTOUR", 6},
          {"polyline", "DTMDIFFCONTOUR", 4},
          {"0", "DTMDIFFCONTOUR", 6},
          {"0", "DTMDIFFCONTOUR", 6},
          {"polyline", "DTMDIFFCONTOUR", 5},
          {"-2", "DTMDIFFCONTOUR", 6},
          {"-2", "DTMDIFFCONTOUR", 6}}},
        // Counted from the low end (0): 10 is labelled, 12 only drawn, 12.5
        // off the interval and a record of another kind never drawn.
        {"surface",
         1,
         0,
         0,
         30,
         {Across(10, 10), Across(12, 20), Across(12.5, 30), {11, {{40, 5}, {40, 45}}, 1, 1, 1, 1}},
         {},
         {{"polyline", "SURF1GENCONT", 9},
          {"10", "SURF1GENCONT", 6},
          {"10", "SURF1GENCONT", 6},
          {"polyline", "SURF1GENCONT", 9}}},
        {"labels off", 1, 0, 0, 30, {Across(10, 10)}, {{3, "0"}}, {{"polyline", "SURF1GENCONT", 9}}},
        // Single contours: any level, contour pen, always labelled.
        {"single",
         1,
         4,
         0,
         30,
         {Across(12.5, 10)},
         {{21, "1"}},
         {{"polyline", "DTMDIFFCONTOUR", 9}, {"12.5", "DTMDIFFCONTOUR", 6}, {"12.5", "DTMDIFFCONTOUR", 6}}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteContourFile(c.surface, c.kind, c.low, c.high, c.lines)) << c.what;
        EXPECT_EQ(ItemsOf(Paint(c.settings)), c.expected) << c.what;
    }
}

TEST_F(SiteContoursPlotTest, TheContourFilesOfEverySurfaceNotHiddenAreDrawnBesideTheDisplaySurfaces) {
    ASSERT_TRUE(WriteContourFile(1, 0, 0, 30, {Across(10, 10)}, ContourFileOf(1)));
    ASSERT_TRUE(WriteContourFile(2, 0, 0, 30, {Across(11, 20), Across(12, 30)}, ContourFileOf(2)));
    ASSERT_TRUE(WriteContourFile(7, 0, 0, 30, {Across(13, 40)}, ContourFileOf(7)));
    constexpr const char* kGenerated = "0,0,1,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0,0";
    constexpr const char* kQuick = "0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0";
    constexpr const char* kQuickWithSecond = "0,0,1,0,0,0,0,0,0,0,1,0,1,0,0,0,0,0,0";
    constexpr const char* kOff = "0,0,0,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0,0";
    using Layers = std::vector<std::string>;
    const Layers all = {"SURF1GENCONT", "SURF2GENCONT", "SURF2GENCONT", "SURF7GENCONT"};
    const struct {
        const char* what;
        const char* control;
        const char* displayContours;
        unsigned short hidden;  // a surface hidden in the surface key, or 0
        Layers expected;        // the polylines' layers, in painted order
    } cases[] = {
        {"display surface 1", kGenerated, "0.0,1,2,2", 0, all},
        {"display surface 7", kGenerated, "0.0,7,2,2", 0,
         {"SURF7GENCONT", "SURF1GENCONT", "SURF2GENCONT", "SURF2GENCONT"}},
        {"surface 2 hidden", kGenerated, "0.0,1,2,2", 2, {"SURF1GENCONT", "SURF7GENCONT"}},
        // Its quick contours (no points here), then the other surfaces' files.
        {"display surface without a file", kGenerated, "0.0,3,2,2", 0, all},
        // The display surface's contours computed stand for its file, and
        // so do the second surface's when they are.
        {"quick contours", kQuick, "0.0,1,2,2", 0, {"SURF2GENCONT", "SURF2GENCONT", "SURF7GENCONT"}},
        {"quick contours of a second surface", kQuickWithSecond, "0.0,1,2,2", 0, {"SURF7GENCONT"}},
        {"contours off", kOff, "0.0,1,2,2", 0, {}},
    };
    coreSetJobDefault("Plan", "Contour", ContourSettings({{3, "0"}}).c_str());
    for (const auto& c : cases) {
        coreSetJobDefault("Terrain", "DisplayControl", c.control);
        coreSetJobDefault("Terrain", "DisplayContours", c.displayContours);
        dbfGetDisplaySettings();
        if (c.hidden != 0)
            dbfSetSurfaceStatus(c.hidden, 0, 0);
        StartPlotting();
        _bsRECT area{0, 50, 0, 50};
        dbfRedrawSite(1, &area);
        Layers layers;
        for (const tPlotted& p : OfType(Plotted(), kRecPolyline))
            layers.push_back(p.layer);
        EXPECT_EQ(layers, c.expected) << c.what;
        if (c.hidden != 0)
            dbfSetSurfaceStatus(c.hidden, 3, 0);
    }
}

TEST_F(SiteContoursPlotTest, MinMaxContourHidesLevelsBeyondANonzeroLimit) {
    const std::vector<tContourLine> lines = {Across(5, 10), Across(10, 15), Across(25, 20), Across(30, 25)};
    ASSERT_TRUE(WriteContourFile(1, 0, 0, 40, lines));
    const struct {
        const char* minMax;
        std::set<double> shown;
    } cases[] = {{"0,25", {5, 10, 25}}, {"10,0", {10, 25, 30}}, {"0,0", {5, 10, 25, 30}}};
    for (const auto& c : cases) {
        std::set<double> shown;
        for (const tPlotted& p : OfType(Paint({{3, "0"}}, c.minMax), kRecPolyline))
            shown.insert(p.elevation);
        EXPECT_EQ(shown, c.shown) << c.minMax;
    }
}

TEST_F(SiteContoursPlotTest, LabelsAlongALineAndAtItsEndsFaceAsTheOrientationSays) {
    // 2.5 long, left to right across the drawing.
    tContourLine line{10, {{20, 10}, {20, 12.5}}, 1, 1, 1};
    const struct {
        const char* what;
        int orientation;
        const char* invert;
        const char* spacing;
        // (across, justification, angle in tenths)
        std::vector<std::tuple<double, int, int>> labels;
    } cases[] = {
        {"orientation 1", 1, "0", "1", {{10, 8, 0}, {11, 5, 0}, {12, 5, 0}, {12.5, 8, 0}}},
        {"orientation 0", 0, "0", "1", {{10, 2, 1800}, {11, 5, 1800}, {12, 5, 1800}, {12.5, 2, 1800}}},
        {"orientation 1 inverted",
         1,
         "1",
         "1",
         {{10, 8, 1800}, {11, 5, 1800}, {12, 5, 1800}, {12.5, 8, 1800}}},
        {"orientation 0 inverted", 0, "1", "1", {{10, 2, 0}, {11, 5, 0}, {12, 5, 0}, {12.5, 2, 0}}},
        {"no spacing", 1, "0", "0", {{10, 8, 0}, {12.5, 8, 0}}},
        // Stepping backwards would never end.
        {"negative spacing", 1, "0", "-1", {{10, 8, 0}, {12.5, 8, 0}}},
    };
    for (const auto& c : cases) {
        line.orientation = c.orientation;
        ASSERT_TRUE(WriteContourFile(1, 0, 0, 30, {line}));
        std::vector<std::tuple<double, int, int>> labels;
        for (const tPlotted& p : OfType(Paint({{22, c.spacing}, {23, c.invert}}), kRecText)) {
            EXPECT_NEAR(p.y1, 20, 1e-6) << c.what;
            // Plotting keeps the drawing's size, screen-size text or not.
            EXPECT_NEAR(p.height, 15 * 3.527777778, 1e-4) << c.what;
            labels.emplace_back(std::round(p.x1 * 1e6) / 1e6, p.justification, p.angle);
        }
        EXPECT_EQ(labels, c.labels) << c.what;
    }
}

TEST_F(SiteContoursPlotTest, LinesOfMoreThanThreePointsAreSmoothedWhenAsked) {
    const std::vector<tContourLine> lines = {{10, {{10, 10}, {20, 15}, {10, 20}}},
                                             {11, {{10, 25}, {20, 30}, {10, 35}, {20, 40}, {10, 45}}}};
    ASSERT_TRUE(WriteContourFile(1, 0, 0, 30, lines));
    const struct {
        const char* smoothing;
        std::vector<std::size_t> vertices;
    } cases[] = {{"1", {3, 4 * 25 - 3}}, {"0", {3, 5}}, {"2", {3, 5}}};
    for (const auto& c : cases) {
        std::vector<std::size_t> vertices;
        for (const tPlotted& p : OfType(Paint({{2, c.smoothing}, {3, "0"}}), kRecPolyline))
            vertices.push_back(p.vertices.size());
        EXPECT_EQ(vertices, c.vertices) << c.smoothing;
    }
}

TEST_F(SiteContoursPlotTest, ALineLongerThanTheVertexLimitIsSplitAtIt) {
    const int limit = Cad().gsGetEffectiveVertexCount();
    tContourLine line{10, {}};
    for (int i = 0; i <= limit + 5; ++i)
        line.points.push_back({10.0 + (i % 2), 5.0 + 40.0 * i / (limit + 5)});
    ASSERT_TRUE(WriteContourFile(1, 0, 0, 30, {line}));
    const auto polylines = OfType(Paint({{3, "0"}}), kRecPolyline);
    ASSERT_EQ(polylines.size(), 2u);
    EXPECT_EQ(polylines[0].vertices.size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(polylines[1].vertices.front(), polylines[0].vertices.back());
    EXPECT_NEAR(polylines[1].vertices.back().first, 45, 1e-6);
}

TEST_F(SiteContoursPlotTest, AMissingOrDamagedFileDrawsWhatItHolds) {
    ASSERT_TRUE(WriteContourFile(1, 0, 0, 30, {Across(10, 10), Across(11, 20)}));
    // The second line's points cut short.
    const std::string path = SiteContourFilePath();
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 8);
    EXPECT_EQ(OfType(Paint({{3, "0"}}), kRecPolyline).size(), 1u);
    std::filesystem::remove(path);
    int escape = 1;
    dbfDrawContours(escape);
    EXPECT_EQ(escape, 0);
}

TEST_F(SiteContoursPlotTest, ADamagedFilesFarOrNotANumberVerticesPlaceLabelsOnlyWhereTheyCanBe) {
    // From inside the window to far beyond any site, and a line through a
    // vertex that is not a number, both flagged at both ends.
    ASSERT_TRUE(WriteContourFile(1, 0, 0, 30,
                                 {{10, {{20, 10}, {20, 1e250}}, 1, 1, 1},
                                  {11, {{std::nan(""), 5}, {20, 30}}, 1, 1, 1}}));
    const auto texts = OfType(Paint({{22, "1"}}), kRecText);
    RRect window;
    dbfGetPlotWindow(window);
    std::vector<double> along;
    for (const tPlotted& p : texts) {
        ASSERT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1)) << p.text;
        EXPECT_EQ(p.text, "10");
        if (p.justification == 5)
            along.push_back(p.x1);
    }
    // One a unit from the start to the window's edge; the ends of the far line.
    ASSERT_FALSE(along.empty());
    EXPECT_NEAR(along.front(), 11, 1e-6);
    EXPECT_NEAR(along.back(), std::floor(std::fmax(window.minY, window.maxY)), 1e-6);
    EXPECT_EQ(along.size() + 2, texts.size());
}

TEST_F(SiteContoursPlotTest, ALineAskingForMoreLabelsThanAnyContourCarriesGetsTheFirstOnesFromItsStart) {
    // 35 long at a label every thousandth: 35,000 asked for.
    ASSERT_TRUE(WriteContourFile(1, 0, 0, 30, {{10, {{20, 10}, {20, 45}}, 1, 1, 1}}));
    const auto texts = OfType(Paint({{22, "0.001"}}), kRecText);
    std::vector<double> along;
    for (const tPlotted& p : texts)
        if (p.justification == 5)
            along.push_back(p.x1);
    ASSERT_EQ(along.size(), static_cast<std::size_t>(kMostLabelsAlongALine));
    EXPECT_NEAR(along.front(), 10.001, 1e-6);
    EXPECT_NEAR(along.back(), 10 + kMostLabelsAlongALine * 0.001, 1e-6);
    // Both ends keep theirs.
    EXPECT_EQ(texts.size(), along.size() + 2);
}

TEST(SiteContoursProgress, AFileWithoutARangeShowsNoFigure) {
    int done = -1, total = -1;
    EXPECT_FALSE(SiteContourProgress(CONTHEADER{0, 0, kNoRangeLow, kNoRangeHigh, {}}).Figure(3, done, total));
    EXPECT_FALSE(SiteContourProgress(CONTHEADER{0, 0, -3e9, 3e9, {}}).Figure(0, done, total));
    // 0 to 500: a figure every 5 levels from the low end.
    const SiteContourProgress ranged(CONTHEADER{1, 0, 0, 500, {}});
    EXPECT_TRUE(ranged.Figure(250.4, done, total));
    EXPECT_EQ(done, 250);
    EXPECT_EQ(total, 500);
    EXPECT_FALSE(ranged.Figure(251, done, total));
}

}  // namespace
