// Road cross sections of a real road section file carried back into terrain
// points and lines: which points each mode takes, their names and world
// places (worked by hand: the road runs along +x from (y 1225, x 2025), so
// an offset o at chainage c lands at y 1225 + o, x 2025 + c), the lines
// along and between sections, the crossing lines a new line cuts, the
// points the database refuses, and the road model handed to the export.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "cross_section_fixture.h"
#include "cross_translate_points.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/road/road_opening.h"
#include "escape_when.h"
#include "platform/proj/projection.h"
#include "terrain/cross_translate.h"

namespace {

constexpr double kTrY = 1225, kTrX = 2025;

struct TrPoint {
    double offset, z;
};
using TrSection = std::vector<TrPoint>;

XSECTION TrMake(const TrSection& points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    for (const TrPoint& p : points)
        dbfAddOffsetElevation(p.offset, p.z, 0, 0, &s);
    return s;
}

std::vector<SECTMEM> TrMembers(const TrSection& points) {
    const XSECTION s = TrMake(points);
    return {s.points, s.points + s.count};
}

// A position as "y,x" to the millimetre.
std::string TrAt(double y, double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f,%.3f", y, x);
    return text;
}
std::string TrAtOffset(double chainage, double offset) {
    return TrAt(kTrY + offset, kTrX + chainage);
}

std::string TrListed(const std::string& name, double chainage, double offset, double z) {
    char line[128];
    std::snprintf(line, sizeof line, "  %-16s %10.3lf %10.3lf %9.3lf", name.c_str(), kTrY + offset,
                  kTrX + chainage, z);
    return line;
}

using TrLine = std::pair<std::string, std::string>;
TrLine TrJoin(const std::string& a, const std::string& b) {
    return a < b ? TrLine{a, b} : TrLine{b, a};
}

class CrossTranslate : public CrossSectionTest {
protected:
    // Road 1, one chainage every 20 from 0 with the sections given on the
    // layer the translation reads.
    static void TrRoad(const std::vector<TrSection>& sections, double step = 20) {
        std::vector<tRoadChainage> road;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const double chainage = step * static_cast<double>(i);
            road.push_back({chainage, kTrX + chainage, kTrY, TrMembers(sections[i])});
        }
        Road(road);
    }
    // The stored settings the dialog opens on: the whole road, layer 2 read,
    // points on the surface, "left,right,left code,right code,create,feature".
    static void TrKeys(const char* translate, const char* suffix, unsigned short surface = 1) {
        dbfSetRoadDefault("Vazuv", "Range", "0.000,1000.000");
        coreSetJobDefaultInt("Vazuv", "BaseSurf", kRoadSectionLayer);
        coreSetJobDefaultInt("Terrain", "BaseSurf", surface);
        coreSetJobDefault("Terrain", "Translate", translate);
        coreSetJobDefault("Terrain", "Suffix", suffix);
    }
    // The command as the user runs it, the dialog answered by the script.
    void TrRun(const std::string& script) {
        uiClearAnswers();
        m_report.Clear();
        uiQueueAnswer(IDOK);  // the Print Manager
        uiQueueAnswer(IDOK, script);
        Start(terrainCrossSectionTranslate);
    }
    // The report's point lines, between the heading and the closing line.
    std::vector<std::string> TrReported() const {
        std::vector<std::string> lines = ReportLines();
        EXPECT_GE(lines.size(), 4u);
        if (lines.size() < 4)
            return {};
        EXPECT_EQ(lines[0], "  Cross Section Translate");
        EXPECT_EQ(lines[1], "  =======================");
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines.back(), "");
        return {lines.begin() + 3, lines.end() - 1};
    }
    // Every point of the surface by its place: its name and height.
    static std::map<std::string, std::pair<std::string, double>> TrPoints(unsigned short surface = 1) {
        std::map<std::string, std::pair<std::string, double>> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if (dbfStripSurfFlags(rec.surface, nullptr) == surface)
                points[TrAt(rec.y, rec.x)] = {rec.name, rec.z};
        return points;
    }
    // Every line by the places of its ends, true for a feature line.
    static std::map<TrLine, bool> TrLines() {
        std::map<TrLine, bool> lines;
        SURVCOORD rec{}, other{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            for (int slot = 0; slot < kOwnLines; ++slot)
                if (rec.lines[slot] != 0 && dbfGrabCoord(other, rec.lines[slot]))
                    lines[TrJoin(TrAt(rec.y, rec.x), TrAt(other.y, other.x))] =
                        (rec.features >> slot & 1) != 0;
        return lines;
    }
    // The run leaves the road's section file closed.
    static bool TrSectionsClosed() {
        double chainage = 0;
        return dbfFindChainage(chainage, 0) == 0;
    }
    static std::vector<std::string> TrTold() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
};

// ---- Names ----

TEST(CrossTranslateNames, EachPointIsNamedByItsPlaceInTheSection) {
    const struct {
        const char* what;
        TrSection section;
        char suffix;
        std::vector<std::string> names;
    } cases[] = {
        {"four each side of a centre point, the left edge 0.5 above its neighbour",
         {{-12, 100.5}, {-8, 100}, {-4, 101}, {-2, 101}, {0, 101}, {2, 101}, {4, 101}, {8, 99}, {12, 99}},
         0,
         {"tblx", "sblx", "l2x", "l1x", "clx", "r1x", "r2x", "sbrx", "bbrx"}},
        {"right edge above, left edge level, with a suffix",
         {{-12, 100}, {-8, 100}, {-4, 101}, {4, 101}, {8, 99}, {12, 99.5}},
         'b',
         {"bblxb", "sblxb", "l1xb", "r1xb", "sbrxb", "tbrxb"}},
        {"a hair above is level",
         {{-5, 100 + 1e-13}, {-1, 100}, {1, 50}, {5, 50 + 1e-9}},
         0,
         {"bblx", "sblx", "sbrx", "tbrx"}},
        {"one point each side", {{-3, 1}, {0, 2}, {3, 1}}, 'b', {"l1xb", "clxb", "r1xb"}},
        {"a single left point with two right", {{-4, 1}, {2, 1}, {5, 3}}, 0, {"l1x", "sbrx", "tbrx"}},
        {"a single point off the centre line", {{7, 1}}, 'q', {"clxq"}},
        {"five left, none right",
         {{-9, 0}, {-7, 0}, {-5, 0}, {-3, 0}, {-1, 0}},
         0,
         {"bblx", "sblx", "l3x", "l2x", "l1x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const XSECTION s = TrMake(c.section);
        int left = 0, right = 0;
        terrainCountSectionSides(s, left, right);
        std::vector<std::string> names;
        for (int p = 1; p <= s.count; ++p) {
            char name[24];
            terrainTranslatedPointName(s, p, left, right, c.suffix, name, sizeof name);
            names.emplace_back(name);
        }
        EXPECT_EQ(names, c.names);
    }
}

// ---- The command on a road section file ----

const TrSection kNine = {{-12, 100.5}, {-8, 100}, {-4, 101}, {-2, 101.1}, {0, 101.2},
                         {2, 101.1},   {4, 101},  {8, 99},   {12, 99}};
const TrSection kThree = {{-3, 10}, {0, 11}, {3, 12}};

TEST_F(CrossTranslate, EachModeTakesItsPointsNamedAndPlacedAlongTheSection) {
    const TrSection centred = {{-9, 1}, {-6, 2}, {-3, 3}, {0, 4}, {3, 5}, {6, 6}, {9, 7}};
    const TrSection uncentred = {{-9, 1}, {-6, 2}, {-3, 3}, {3, 5}, {6, 6}, {9, 7}};
    struct Taken {
        double chainage;
        std::string name;
        double offset, z;
    };
    const struct {
        const char* what;
        std::vector<TrSection> road;
        const char* translate;
        const char* suffix;
        std::string choose;
        std::vector<Taken> taken;
    } cases[] = {
        {"batters only: the outer two each side, no centre point; all of three",
         {kNine, kThree},
         "-20,20,-99,99,0,0",
         "b",
         "press 1007",
         {{0, "tblxb", -12, 100.5},
          {0, "sblxb", -8, 100},
          {0, "sbrxb", 8, 99},
          {0, "bbrxb", 12, 99},
          {20, "l1xb", -3, 10},
          {20, "clxb", 0, 11},
          {20, "r1xb", 3, 12}}},
        {"no suffix leaves the bare names",
         {kThree, kThree},
         "-20,20,-99,99,0,0",
         ",",
         "press 1007",
         {{0, "l1x", -3, 10},
          {0, "clx", 0, 11},
          {0, "r1x", 3, 12},
          {20, "l1x", -3, 10},
          {20, "clx", 0, 11},
          {20, "r1x", 3, 12}}},
        {"by location code -2 to 2, with and without a centre point",
         {centred, uncentred},
         "-20,20,-2,2,0,0",
         ",",
         "press 1009",
         {{0, "sblx", -6, 2},
          {0, "l1x", -3, 3},
          {0, "clx", 0, 4},
          {0, "r1x", 3, 5},
          {0, "sbrx", 6, 6},
          {20, "sblx", -6, 2},
          {20, "l1x", -3, 3},
          {20, "r1x", 3, 5},
          {20, "sbrx", 6, 6}}},
        {"by offset, both limits taken",
         {centred, uncentred},
         "-6,3,-99,99,0,0",
         "z",
         "press 1008",
         {{0, "sblxz", -6, 2},
          {0, "l1xz", -3, 3},
          {0, "clxz", 0, 4},
          {0, "r1xz", 3, 5},
          {20, "sblxz", -6, 2},
          {20, "l1xz", -3, 3},
          {20, "r1xz", 3, 5}}},
    };
    unsigned short surface = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        TrRoad(c.road);
        // Each case on a surface of its own, as the places repeat.
        TrKeys(c.translate, c.suffix, ++surface);
        TrRun(c.choose);
        std::vector<std::string> listed;
        for (const Taken& t : c.taken)
            listed.push_back(TrListed(t.name, t.chainage, t.offset, t.z));
        EXPECT_EQ(TrReported(), listed);
        const auto after = TrPoints(surface);
        EXPECT_EQ(after.size(), c.taken.size());
        for (const Taken& t : c.taken) {
            const auto point = after.find(TrAtOffset(t.chainage, t.offset));
            ASSERT_NE(point, after.end()) << t.name;
            EXPECT_EQ(point->second.first, t.name);
            EXPECT_NEAR(point->second.second, t.z, 1e-4);
        }
        EXPECT_TRUE(TrLines().empty()) << "no lines asked for";
        EXPECT_TRUE(TrSectionsClosed());
    }
}

TEST_F(CrossTranslate, LinesRunAlongEachSectionAndJoinOnlySectionsOfEqualCounts) {
    const TrSection six = {{-10, 1}, {-5, 2}, {-1, 3}, {1, 3}, {5, 2}, {10, 1}};
    const TrSection five = {{-10, 1}, {-5, 2}, {0, 3}, {5, 2}, {10, 1}};
    const std::vector<TrSection> road = {six, six, five, five};
    for (const bool feature : {false, true}) {
        SCOPED_TRACE(feature ? "feature lines" : "break lines");
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        SetLines({});
        TrRoad(road);
        TrKeys("-100,100,-99,99,1,0", ",");
        TrRun(std::string("press 1008; press ") + (feature ? "1020" : "1019"));
        std::map<TrLine, bool> expected;
        for (std::size_t i = 0; i < road.size(); ++i) {
            const double chainage = 20.0 * static_cast<double>(i);
            for (std::size_t k = 0; k + 1 < road[i].size(); ++k)
                expected[TrJoin(TrAtOffset(chainage, road[i][k].offset),
                                TrAtOffset(chainage, road[i][k + 1].offset))] = feature;
            if (i > 0 && road[i].size() == road[i - 1].size())
                for (std::size_t k = 0; k < road[i].size(); ++k)
                    expected[TrJoin(TrAtOffset(chainage - 20, road[i - 1][k].offset),
                                    TrAtOffset(chainage, road[i][k].offset))] = feature;
        }
        EXPECT_EQ(TrLines(), expected);
        EXPECT_EQ(expected.size(), 5u + 5 + 4 + 4 + 6 + 5);
    }
}

TEST_F(CrossTranslate, ANewLineCutsTheLinesItCrossesAlongAllOfItsLength) {
    // The new line joins the centre points of chainages 0 and 200: 200 long,
    // its midpoint at x 2125.
    auto at = [](double chainage, double across) { return std::pair{kTrY + across, kTrX + chainage}; };
    struct Existing {
        const char* what;
        std::pair<double, double> a, b;
        unsigned short surface;
        bool kept;
    };
    const Existing existing[] = {
        {"crossing 80 from the midpoint", at(180, -10), at(180, 10), 1, false},
        {"crossing at the midpoint", at(100, -10), at(100, 10), 1, false},
        {"ending on the new line", at(120, 0), at(120, 15), 1, true},
        {"crossing on another surface", at(60, -10), at(60, 10), 2, true},
        {"crossing, its ends beyond the reach either side", at(150, -60), at(150, 60), 1, true},
        {"beside the line", at(40, 5), at(40, 20), 1, true},
    };
    std::map<TrLine, bool> expected;
    int n = 0;
    for (const Existing& e : existing) {
        const unsigned a = Point("E" + std::to_string(++n), e.a.first, e.a.second, 50, e.surface);
        const unsigned b = Point("E" + std::to_string(++n), e.b.first, e.b.second, 50, e.surface);
        Line(a, b);
        if (e.kept)
            expected[TrJoin(TrAt(e.a.first, e.a.second), TrAt(e.b.first, e.b.second))] = false;
    }
    TrRoad({{{0, 60}}, {{0, 61}}}, 200);
    TrKeys("-20,20,-99,99,1,0", ",");
    TrRun("press 1007");
    expected[TrJoin(TrAtOffset(0, 0), TrAtOffset(200, 0))] = false;
    EXPECT_EQ(TrLines(), expected);
}

TEST_F(CrossTranslate, TheRoadModelIsHandedToTheExportAndTheRoadClosed) {
    const TrSection a = {{-8, 99.5}, {-4, 100}, {0, 100.2}, {4, 100}, {8, 99.5}};
    const TrSection b = {{-8, 99.7}, {-4, 100.2}, {0, 100.4}, {4, 100.2}, {8, 99.7}};
    TrRoad({a, b, a});
    TrKeys("-20,20,-99,99,0,0", ",", 3);
    TrRun("press 1006");
    EXPECT_TRUE(TrSectionsClosed());
    EXPECT_EQ(dbfIsRoadWin(), 0);
    const std::vector<std::string> listed = TrReported();
    const auto points = TrPoints(3);
    // Every section point becomes a point of the surface where the section
    // puts it, listed as the export lists it.
    ASSERT_EQ(points.size(), 15u);
    ASSERT_EQ(listed.size(), 15u);
    const std::vector<const TrSection*> sections = {&a, &b, &a};
    for (std::size_t i = 0; i < sections.size(); ++i)
        for (const TrPoint& p : *sections[i]) {
            const double chainage = 20.0 * static_cast<double>(i);
            const auto point = points.find(TrAtOffset(chainage, p.offset));
            ASSERT_NE(point, points.end()) << chainage << " " << p.offset;
            EXPECT_NEAR(point->second.second, p.z, 1e-4);
            EXPECT_NE(std::find(listed.begin(), listed.end(),
                                TrListed(point->second.first, chainage, p.offset, p.z)),
                      listed.end());
        }
    // The strips between the sections are triangulated: two triangles a
    // quad, each side of the four quads of both strips.
    const auto lines = TrLines();
    EXPECT_GE(lines.size(), 4u + 4 + 4 + 5 + 5 + 8);
}

TEST_F(CrossTranslate, ARoadModelWithASectionOfOnePointIsRefusedByTheExport) {
    TrRoad({{{0, 1}}, {{-5, 1}, {5, 1}}});
    TrKeys("-20,20,-99,99,0,0", ",");
    TrRun("press 1006");
    const std::vector<std::string> told = TrTold();
    EXPECT_NE(std::find(told.begin(), told.end(),
                        "Not enough data in Cross Sections to generate a TIN file, Aborting Export"),
              told.end());
    EXPECT_TRUE(TrPoints().empty());
    EXPECT_TRUE(TrSectionsClosed());
}

TEST_F(CrossTranslate, ARoadWithoutChainagesSaysSoAndACancelAddsNothing) {
    Road({});
    TrKeys("-20,20,-99,99,1,0", ",");
    TrRun("press 1007");
    EXPECT_EQ(TrTold(), (std::vector<std::string>{"No cross section data found"}));
    EXPECT_TRUE(TrSectionsClosed());

    TrRoad({kThree, kThree});
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the Print Manager
    uiQueueAnswer(IDCANCEL);
    Start(terrainCrossSectionTranslate);
    EXPECT_TRUE(TrPoints().empty());
    EXPECT_TRUE(TrSectionsClosed());
    EXPECT_EQ(DialogsShown("Cross Sections to YXZ"), 1);
}

TEST_F(CrossTranslate, WithoutADatabaseNothingHappens) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    TrRoad({kThree});
    TrKeys("-20,20,-99,99,1,0", ",");
    TrRun("press 1007");
    EXPECT_EQ(DialogsShown("Cross Sections to YXZ"), 0);
    EXPECT_TRUE(TrSectionsClosed());
}

// The site's database made again in a projection that cannot hold a point
// far along the horizontal axis.
class CrossTranslateRefused : public CrossTranslate {
protected:
    void SetUp() override {
        CrossTranslate::SetUp();
        ReopenInNarrowProjection();
    }
    void TearDown() override {
        RestoreProjection();
        CrossTranslate::TearDown();
    }
};

TEST_F(CrossTranslateRefused, APointTheDatabaseRefusesJoinsNoLineAndIsListedAtTheEnd) {
    constexpr double kFar = 9999999 - kTrY;
    const TrSection section = {{-5, 10}, {0, 11}, {kFar, 12}};
    TrRoad({section, section});
    TrKeys("-20,20,-99,99,1,0", ",");
    TrRun("press 1007");
    const std::string refusal =
        "Large coordinate impossible for current projection.\nCheck your data or use Local projection.";
    EXPECT_EQ(TrTold(), (std::vector<std::string>{refusal, "Error adding point to database", refusal,
                                                  "Error adding point to database"}));
    EXPECT_EQ(TrReported(),
              (std::vector<std::string>{TrListed("l1x", 0, -5, 10), TrListed("clx", 0, 0, 11),
                                        TrListed("l1x", 20, -5, 10), TrListed("clx", 20, 0, 11),
                                        "  Points not added to the database: 2", TrListed("r1x", 0, kFar, 12),
                                        TrListed("r1x", 20, kFar, 12)}));
    // Each section's two points along it, and point by point to the other.
    const std::map<TrLine, bool> expected = {
        {TrJoin(TrAtOffset(0, -5), TrAtOffset(0, 0)), false},
        {TrJoin(TrAtOffset(20, -5), TrAtOffset(20, 0)), false},
        {TrJoin(TrAtOffset(0, -5), TrAtOffset(20, -5)), false},
        {TrJoin(TrAtOffset(0, 0), TrAtOffset(20, 0)), false},
    };
    EXPECT_EQ(TrLines(), expected);
    EXPECT_EQ(TrPoints().size(), 4u);
}

}  // namespace

namespace {

// Escape during a section: the sections before it stay whole, the run ends
// with that section, whose points so far are kept and joined to the
// previous section only when as many were made.
TEST_F(CrossTranslate, EscapeEndsTheRunWithTheSectionBeingTranslated) {
    constexpr int kSections = 11;
    TrRoad(std::vector<TrSection>(kSections, kThree));
    TrKeys("-20,20,-99,99,1,0", ",");
    uiClearAnswers();
    m_report.Clear();
    uiQueueAnswer(IDOK);  // the Print Manager
    uiQueueAnswer(IDOK, "press 1007");
    {
        EscapeWhen escape(*this, Cad(), "Translating 20.000");
        Start(terrainCrossSectionTranslate);
        EXPECT_TRUE(escape.Pressed());
    }
    EXPECT_TRUE(TrSectionsClosed());
    const auto points = TrPoints();
    std::vector<int> made(kSections, 0);
    for (int i = 0; i < kSections; ++i)
        for (const TrPoint& p : kThree)
            made[i] += points.count(TrAtOffset(20.0 * i, p.offset)) != 0 ? 1 : 0;
    // The whole sections first, then at most the one Escape cut short.
    int whole = 0;
    while (whole < kSections && made[whole] == 3)
        ++whole;
    ASSERT_GE(whole, 1) << "the sections before the Escape are whole";
    ASSERT_LT(whole, kSections) << "the run ended early";
    for (int i = whole + 1; i < kSections; ++i)
        EXPECT_EQ(made[i], 0) << i;
    // Along each section and between whole ones; the cut section's points
    // along it only, as it has fewer.
    const auto lines = TrLines();
    EXPECT_EQ(lines.size(),
              static_cast<std::size_t>(2 * whole + 3 * (whole - 1) + std::max(made[whole] - 1, 0)));
    if (made[whole] > 0) {
        EXPECT_EQ(lines.count(TrJoin(TrAtOffset(20.0 * (whole - 1), -3), TrAtOffset(20.0 * whole, -3))), 0u);
    }
}

// A skewed chainage turns its section line: offsets run 30 degrees from y
// towards -x there, as the ground extraction lays them.
TEST_F(CrossTranslate, ASkewedChainageTurnsItsPointsAboutTheCentreLine) {
    constexpr double kSin120 = 0.86602540378443865;
    std::vector<tRoadChainage> road;
    for (int i = 0; i < 3; ++i)
        road.push_back(
            {20.0 * i, kTrX + 20.0 * i, kTrY, TrMembers(kThree), static_cast<std::int16_t>(i == 1 ? 30 : 0)});
    Road(road);
    TrKeys("-20,20,-99,99,0,0", ",");
    TrRun("press 1007");
    const auto points = TrPoints();
    EXPECT_EQ(points.size(), 9u);
    for (const TrPoint& p : kThree)
        EXPECT_EQ(points.count(TrAt(kTrY + p.offset * kSin120, kTrX + 20 - p.offset * 0.5)), 1u) << p.offset;
}

// Sections cut from a tilted plane along a road heading south-west, one of
// them skewed, and carried back into points: every point lands on the plane
// where it came from, so both ways turn the section line alike.
TEST_F(CrossTranslate, SectionsCutFromTheGroundComeBackOntoIt) {
    MakeGround(Plane);
    std::vector<tRoadChainage> road = StraightRoad(2200, 1300, -15, -20, 9, 25);
    road[4].skew = 30;
    Road(road);
    Stored(0, 200);
    uiClearAnswers();
    ASSERT_EQ(terrainCrossExtract(), 1);
    ASSERT_EQ(Saved().size(), 9u);
    TrKeys("-100,100,-99,99,0,0", ",");
    coreSetJobDefaultInt("Vazuv", "BaseSurf", kLayer);
    TrRun("press 1008");
    int carried = 0;
    for (const auto& [at, point] : TrPoints()) {
        if (point.first.rfind("G1_", 0) == 0)
            continue;
        ++carried;
        const double y = std::stod(at.substr(0, at.find(','))), x = std::stod(at.substr(at.find(',') + 1));
        EXPECT_NEAR(point.second, Plane(y, x), 0.002) << point.first << " at " << at;
    }
    EXPECT_GE(carried, 9 * 3);
}

}  // namespace

namespace {

// A crossing line is owned by whichever end had a free slot: a long line
// whose owner lies far off but whose other end is near the new line is cut
// too, as is every one of a ladder of crossings the walk meets in turn, also
// while the quick contours about each cut line are wiped and drawn again.
class CrossTranslateCut : public CrossTranslate {
protected:
    void CutCase(bool contours) {
        coreSetJobDefault(
            "Terrain", "DisplayControl",
            contours ? "1,1,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0" : "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0");
        dbfGetDisplaySettings();
        ASSERT_EQ(dbfIsShowContour(), contours ? 1 : 0);
        auto at = [](double chainage, double across) { return std::pair{kTrY + across, kTrX + chainage}; };
        struct Existing {
            const char* what;
            std::pair<double, double> owner, other;
            bool kept;
        };
        std::vector<Existing> existing = {
            {"owned by its far end, 120 beside the line", at(100, 120), at(100, -10), false},
            {"owned by its near end, the far one 120 beside", at(60, -10), at(60, 120), false},
            {"owned beyond the reach, its near end beyond it too", at(30, 200), at(30, -60), true},
        };
        for (int k = 0; k < 8; ++k)
            existing.push_back(
                {"a rung of the ladder", at(110 + 10.0 * k, -5), at(110 + 10.0 * k, 5), false});
        std::map<TrLine, bool> expected;
        int n = 0;
        for (const Existing& e : existing) {
            const int own = ++n;
            const unsigned a = Point("E" + std::to_string(own), e.owner.first, e.owner.second, 50 + own);
            const int far = ++n;
            const unsigned b = Point("E" + std::to_string(far), e.other.first, e.other.second, 50 - far);
            Line(a, b);
            if (e.kept)
                expected[TrJoin(TrAt(e.owner.first, e.owner.second), TrAt(e.other.first, e.other.second))] =
                    false;
        }
        TrRoad({{{0, 60}}, {{0, 61}}}, 200);
        TrKeys("-20,20,-99,99,1,0", ",");
        TrRun("press 1007");
        expected[TrJoin(TrAtOffset(0, 0), TrAtOffset(200, 0))] = false;
        EXPECT_EQ(TrLines(), expected);
    }
};

TEST_F(CrossTranslateCut, ACrossingLineIsCutWhicheverEndOwnsIt) {
    CutCase(false);
}

TEST_F(CrossTranslateCut, CrossingLinesAreCutWhileQuickContoursAreShown) {
    CutCase(true);
}

// The chainage range: a start between records begins at the next one, the
// end is taken, and a range beyond the road's last chainage translates
// nothing without a message.
TEST_F(CrossTranslate, OnlyTheChainagesOfTheRangeAreTranslated) {
    const struct {
        const char* range;
        std::vector<double> taken;
    } cases[] = {
        {"10.000,40.000", {20, 40}}, {"0.000,0.000", {0}},    {"60.000,60.000", {60}},
        {"60.001,500.000", {}},      {"-50.000,19.999", {0}},
    };
    unsigned short surface = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        TrRoad({kThree, kThree, kThree, kThree});
        TrKeys("-20,20,-99,99,0,0", ",", ++surface);
        dbfSetRoadDefault("Vazuv", "Range", c.range);
        TrRun("press 1007");
        std::set<std::string> expected;
        for (double chainage : c.taken)
            for (const TrPoint& p : kThree)
                expected.insert(TrAtOffset(chainage, p.offset));
        std::set<std::string> made;
        for (const auto& [place, point] : TrPoints(surface))
            made.insert(place);
        EXPECT_EQ(made, expected);
        EXPECT_TRUE(TrTold().empty());
        EXPECT_TRUE(TrSectionsClosed());
    }
}

}  // namespace

namespace {

// A chainage without neighbours has no section line: the road says so and
// the chainage is passed over.
TEST_F(CrossTranslate, AChainageWithoutNeighboursIsPassedOver) {
    TrRoad({kThree});
    TrKeys("-20,20,-99,99,1,0", ",");
    TrRun("press 1007");
    EXPECT_EQ(TrTold(), (std::vector<std::string>{"No connections for 0"}));
    EXPECT_TRUE(TrReported().empty());
    EXPECT_TRUE(TrPoints().empty());
    EXPECT_TRUE(TrSectionsClosed());
}

}  // namespace

namespace {

// A cut line is taken off the screen by drawing it again in exclusive-or,
// whichever end holds it.
TEST_F(CrossTranslate, ACutLineIsDrawnOffTheScreen) {
    auto at = [](double chainage, double across) { return std::pair{kTrY + across, kTrX + chainage}; };
    const std::pair<double, double> ends[][2] = {{at(100, 120), at(100, -10)}, {at(60, -10), at(60, 20)}};
    View(kTrY - 150, kTrX - 20, kTrY + 150, kTrX + 220);
    std::set<std::string> cut;
    int n = 0;
    for (const auto& e : ends) {
        const unsigned a = Point("E" + std::to_string(++n), e[0].first, e[0].second, 50);
        const unsigned b = Point("E" + std::to_string(++n), e[1].first, e[1].second, 50);
        // Feature lines are drawn whole, not dashed.
        Line(a, b, true);
        cut.insert(Segment(e[0].first, e[0].second, e[1].first, e[1].second));
    }
    TrRoad({{{0, 60}}, {{0, 61}}}, 200);
    TrKeys("-20,20,-99,99,1,0", ",");
    const std::vector<std::string> calls = CallsWhile([&] { TrRun("press 1007"); });
    for (const auto& [segment, mode] : LastDrawModes(calls, cut))
        EXPECT_EQ(mode, 7) << segment;
    EXPECT_EQ(TrLines().size(), 1u);
}

}  // namespace

namespace {

// By location code, a section with fewer points on one side than the codes
// reach keeps the points it has, on either side.
TEST_F(CrossTranslate, ByCodeASectionShortOnEitherSideKeepsThePointsItHas) {
    TrRoad({{{-6, 1}, {-3, 2}, {0, 3}, {3, 4}}, {{-3, 5}, {0, 6}, {3, 7}, {6, 8}}});
    TrKeys("-20,20,-2,2,0,0", ",");
    TrRun("press 1009");
    EXPECT_EQ(TrReported(),
              (std::vector<std::string>{TrListed("bblx", 0, -6, 1), TrListed("sblx", 0, -3, 2),
                                        TrListed("clx", 0, 0, 3), TrListed("r1x", 0, 3, 4),
                                        TrListed("l1x", 20, -3, 5), TrListed("clx", 20, 0, 6),
                                        TrListed("sbrx", 20, 3, 7), TrListed("tbrx", 20, 6, 8)}));
}

}  // namespace
