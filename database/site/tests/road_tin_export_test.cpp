#include "database/site/road_tin_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "road_tin_merge.h"
#include "site_points_fixture.h"
#include "tin_geos_coverage.h"

// Named, as the test files are compiled together.
namespace road_tin_test {

constexpr double kPi = std::numbers::pi;
constexpr short kLayer = 1;

struct SectionPoint {
    double offset, z;
    int code = 0;
};

// Offsets on both sides, unequal; shoulders at -7.5 and 6. The middle
// section has one more point inside its left shoulder, and the left edge
// of the first falls (the foot of a fill) while the others' rises.
const std::vector<SectionPoint> kFirst = {{-9, 99.0},    {-7.5, 100.2, -100}, {-3, 100.4}, {0, 100.5},
                                          {3.5, 100.35}, {6, 100.2, 100},     {8, 99.5}};
const std::vector<SectionPoint> kMiddle = {{-9, 101.9}, {-7.5, 100.4, -100}, {-5, 100.5},     {-3, 100.6},
                                           {0, 100.7},  {3.5, 100.55},       {6, 100.4, 100}, {8, 101.0}};
const std::vector<SectionPoint> kLast = {{-9, 102.0},   {-7.5, 100.6, -100}, {-3, 100.8}, {0, 100.9},
                                         {3.5, 100.75}, {6, 100.6, 100},     {8, 99.8}};

// A curve of radius 100 about (y 1000, x 5000), turning clockwise: chainage
// c lies at the bearing 0.3 + c / 100 from the centre. The last section is
// skewed by 15 degrees.
constexpr double kCentreY = 1000, kCentreX = 5000, kRadius = 100;
constexpr int kSkew = 15;

struct Plan {
    double y, x;
};

Plan OnCurve(double chainage) {
    const double bearing = 0.3 + chainage / kRadius;
    return {kCentreY + kRadius * std::sin(bearing), kCentreX + kRadius * std::cos(bearing)};
}

// Where an offset lands: square to the chord between the neighbouring
// sections (or to the one neighbour at an end), turned by the skew; right
// is positive. Worked out from bearings alone.
Plan Expected(double chainage, double offset) {
    const Plan at = OnCurve(chainage);
    const Plan before =
        chainage == 0 ? Plan{2 * at.y - OnCurve(10).y, 2 * at.x - OnCurve(10).x} : OnCurve(chainage - 10);
    const Plan after =
        chainage == 20 ? Plan{2 * at.y - before.y, 2 * at.x - before.x} : OnCurve(chainage + 10);
    const double along = std::atan2(after.y - before.y, after.x - before.x);
    const double across = along + kPi / 2 + (chainage == 20 ? kSkew * kPi / 180 : 0);
    return {at.y + offset * std::sin(across), at.x + offset * std::cos(across)};
}

class RoadTinExportTest : public SitePointsTest {
protected:
    void SetUp() override {
        SitePointsTest::SetUp();
        ASSERT_EQ(dbfRoadOpenFile((m_folder / "Site.1.rbk").c_str()), 1);
        Lay(0, kFirst);
        Lay(10, kMiddle);
        Lay(20, kLast, kSkew);
        uiClearAnswers();
    }
    void TearDown() override {
        dbfRoadSectionsClose();
        SitePointsTest::TearDown();
    }

    static void Lay(double chainage, const std::vector<SectionPoint>& points, int skew = 0) {
        CHGBASE record{};
        const unsigned number = dbfInsertChainage(chainage, &record);
        ASSERT_NE(number, 0u);
        const Plan at = OnCurve(chainage);
        record.y = at.y;
        record.x = at.x;
        record.skew = static_cast<std::int16_t>(skew);
        ASSERT_EQ(dbfStoreChg(number, &record), 1);
        XSECTION section{};
        section.capacity = kSectionCapacity;
        for (const SectionPoint& p : points)
            dbfAddOffsetElevation(p.offset, p.z, 0, static_cast<char>(p.code), &section);
        ASSERT_EQ(dbfStoreSect(chainage, kLayer, &section), 1);
    }

    static CHGBASE Chainage(double chainage) {
        CHGBASE record{};
        EXPECT_EQ(dbfGrabChg(dbfFindChainage(chainage, 0), &record), 1);
        return record;
    }

    std::vector<std::vector<double>> Triangles(double from, double to, int* result) {
        // A file of bounded size: a walk that never ends fails on the full
        // file instead of filling the disk.
        std::string text(1 << 20, '\0');
        FILE* file = fmemopen(text.data(), text.size(), "w");
        *result = dbfExportTin(kLayer, 0, file, from, to, 0, nullptr);
        std::fclose(file);
        text.resize(std::strlen(text.c_str()));
        std::vector<std::vector<double>> rows;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::vector<double> row;
            for (double v; fields >> v;)
                row.push_back(v);
            EXPECT_EQ(row.size(), 9u) << line;
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 8) << line;
            rows.push_back(row);
        }
        return rows;
    }

    // The surface's point at an offset of a chainage's section.
    static unsigned PointAt(double chainage, double offset) {
        const Plan p = Expected(chainage, offset);
        const unsigned ref = dbfFindClosestInRect(RRect{p.y + 0.01, p.y - 0.01, p.x - 0.01, p.x + 0.01},
                                                  PNT_3D_record{p.x, p.y, 0}, nullptr, 0, 0);
        EXPECT_NE(ref, 0u) << chainage << " at " << offset;
        return ref;
    }
    // Whether a feature line joins the two points.
    static bool Joined(unsigned a, unsigned b) {
        SURVCOORD ra{}, rb{};
        dbfGrabCoord(ra, a);
        dbfGrabCoord(rb, b);
        for (int i = 0; i < kOwnLines; ++i)
            if ((ra.lines[i] == b && (ra.features >> i & 1)) || (rb.lines[i] == a && (rb.features >> i & 1)))
                return true;
        return false;
    }
    static void ExpectNeighboursJoined(double chainage, const std::vector<SectionPoint>& section) {
        for (std::size_t i = 0; i + 1 < section.size(); ++i)
            EXPECT_TRUE(Joined(PointAt(chainage, section[i].offset), PointAt(chainage, section[i + 1].offset)))
                << chainage << " at " << section[i].offset;
    }

    // The texts of the boxes shown since the last call.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        std::ranges::transform(uiModalRecords(), std::back_inserter(texts), &ModalRecord::text);
        uiClearAnswers();
        return texts;
    }
};

TEST_F(RoadTinExportTest, EachSectionsPointsLieSquareToTheRoadTurnedByTheSkew) {
    const struct {
        double chainage;
        const std::vector<SectionPoint>& points;
    } sections[] = {{0, kFirst}, {10, kMiddle}, {20, kLast}};
    for (const auto& s : sections) {
        CHGBASE record = Chainage(s.chainage);
        UI_LIST list;
        ASSERT_EQ(dbfGetCoordList(&record, &list, kLayer, 0, 0, 0, 0), 1);
        ASSERT_EQ(list.Count(), static_cast<int>(s.points.size()));
        int i = 0;
        for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next(), ++i) {
            const auto& p = *static_cast<CTinPnt*>(e);
            const Plan expected = Expected(s.chainage, s.points[i].offset);
            EXPECT_NEAR(p.y, expected.y, 1e-6) << s.chainage << " at " << s.points[i].offset;
            EXPECT_NEAR(p.x, expected.x, 1e-6) << s.chainage << " at " << s.points[i].offset;
            EXPECT_NEAR(p.offset, s.points[i].offset, 1e-5);
            EXPECT_NEAR(p.z, s.points[i].z, 1e-5);  // kept as a float
            EXPECT_EQ(p.code, s.points[i].code);
        }
    }
    // Between equal chords of a circle the section runs through its centre,
    // positive offsets towards it on a clockwise curve.
    CHGBASE middle = Chainage(10);
    UI_LIST list;
    dbfGetCoordList(&middle, &list, kLayer, 0, 0, 0, 0);
    const auto& right = *static_cast<CTinPnt*>(list.Last());
    EXPECT_NEAR(std::hypot(right.y - kCentreY, right.x - kCentreX), kRadius - 8, 1e-6);
}

TEST_F(RoadTinExportTest, TheStripsTrianglesRunOutwardsWithTheSectionsInTurn) {
    int result = 0;
    const auto rows = Triangles(0, 20, &result);
    EXPECT_EQ(result, 1);
    // The first two points of a pass make no triangle. Left of the centre
    // line one section waits at its shoulder for the other: ten points;
    // right of it both reach their shoulders together: eight. Two strips.
    ASSERT_EQ(rows.size(), 28u);
    // The first strip's left pass, by hand: both walk out from the centre
    // line; the first section waits at its shoulder (emitted again) while
    // the middle one passes its extra point, then both go on to the edge.
    const std::vector<std::pair<double, int>> order = {{0, 3},  {10, 4}, {0, 2},  {10, 3}, {0, 1},
                                                       {10, 2}, {0, 1},  {10, 1}, {0, 0},  {10, 0}};
    std::vector<std::vector<double>> vertices;
    for (const auto& [chainage, index] : order) {
        const SectionPoint& p = (chainage == 0 ? kFirst : kMiddle)[index];
        const Plan at = Expected(chainage, p.offset);
        vertices.push_back({at.y, at.x, p.z});
    }
    for (std::size_t t = 0; t + 2 < vertices.size(); ++t)
        for (int v = 0; v < 3; ++v)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(rows[t][v * 3 + k], vertices[t + v][k], 0.0005)
                    << "triangle " << t << " vertex " << v;
    // Every vertex of the other passes and strips is a point of its sections.
    std::vector<std::vector<double>> points;
    for (const auto& [chainage, section] : {std::pair{0.0, &kFirst}, {10.0, &kMiddle}, {20.0, &kLast}})
        for (const SectionPoint& p : *section) {
            const Plan at = Expected(chainage, p.offset);
            points.push_back({at.y, at.x, p.z});
        }
    for (const auto& row : rows)
        for (int v = 0; v < 3; ++v) {
            bool found = false;
            for (const auto& p : points)
                found = found ||
                        (std::fabs(row[v * 3] - p[0]) < 0.0006 && std::fabs(row[v * 3 + 1] - p[1]) < 0.0006 &&
                         std::fabs(row[v * 3 + 2] - p[2]) < 0.0006);
            EXPECT_TRUE(found) << row[v * 3] << " " << row[v * 3 + 1];
        }
}

TEST_F(RoadTinExportTest, OnADualCarriagewayTheSectionsWaitAtTheMedianBeforeTheShoulder) {
    // Median break points at -2 and 2 about the centre line; the second
    // section has one more point inside its left median.
    const std::vector<SectionPoint> first = {{-15, 98},     {-12, 99, -100}, {-2, 100, -101}, {0, 100.1},
                                             {2, 100, 101}, {12, 99, 100},   {15, 98}};
    const std::vector<SectionPoint> second = {{-15, 98.5}, {-12, 99.5, -100}, {-2, 100.5, -101}, {-1, 100.6},
                                              {0, 100.7},  {2, 100.5, 101},   {12, 99.5, 100},   {15, 98.4}};
    Lay(0, first);
    Lay(10, second);
    const struct {
        int dual;
        std::vector<std::pair<int, int>> order;  // section, point
    } cases[] = {
        // The first section's median point is emitted twice while the second
        // passes its extra point ...
        {1, {{0, 3}, {1, 4}, {0, 2}, {1, 3}, {0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}},
        // ... which a single carriageway walks past to wait at the shoulder.
        {0, {{0, 3}, {1, 4}, {0, 2}, {1, 3}, {0, 1}, {1, 2}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        dbfSetRoadDefaultInt("Carriageways", "Dual", c.dual);
        int result = 0;
        const auto rows = Triangles(0, 10, &result);
        EXPECT_EQ(result, 1);
        ASSERT_GE(rows.size(), 8u);
        for (std::size_t t = 0; t < 8; ++t)
            for (int v = 0; v < 3; ++v) {
                const auto [section, index] = c.order[t + v];
                const SectionPoint& p = (section == 0 ? first : second)[index];
                const Plan at = Expected(section * 10, p.offset);
                EXPECT_NEAR(rows[t][v * 3], at.y, 0.0005) << c.dual << ": triangle " << t << " vertex " << v;
                EXPECT_NEAR(rows[t][v * 3 + 1], at.x, 0.0005)
                    << c.dual << ": triangle " << t << " vertex " << v;
                EXPECT_NEAR(rows[t][v * 3 + 2], p.z, 0.0005)
                    << c.dual << ": triangle " << t << " vertex " << v;
            }
    }
}

TEST_F(RoadTinExportTest, TheStripsTrianglesCoverItWhereOneSectionEndsBeforeTheOther) {
    // Left and right differ in each case, and the sections differ on them.
    const struct {
        const char* what;
        int dual;
        std::vector<SectionPoint> first, second;
    } cases[] = {
        {"shoulders on both", 0,
         {{-9, 99}, {-7.5, 100, -100}, {0, 100.5}, {6, 100, 100}, {8, 99}},
         {{-12, 98}, {-9, 99}, {-7.5, 100, -100}, {-3, 100.2}, {0, 100.5}, {6, 100, 100}, {8, 99.5}}},
        {"no shoulder codes", 0,
         {{-9, 99}, {-3, 100.2}, {0, 100.5}, {9, 99}},
         {{-9, 99}, {0, 100.5}, {4, 100.3}, {6, 100.1}, {9, 99}}},
        {"the centre line the first section's last point", 0,
         {{-9, 99}, {-7.5, 100, -100}, {0, 100.5}},
         {{-9, 99}, {-7.5, 100, -100}, {0, 100.5}, {6, 100, 100}, {8, 99}}},
        {"the centre line the second section's first point", 0,
         {{-9, 99}, {-7.5, 100, -100}, {0, 100.5}, {6, 100, 100}, {8, 99}},
         {{0, 100.5}, {6, 100, 100}, {8, 99}}},
        {"no point at offset 0 in the first section", 0,
         {{-9, 99}, {-3, 100.2}, {2, 100.4}, {9, 99}},
         {{-9, 99}, {-1, 100.4}, {0, 100.5}, {4, 100.3}, {9, 99}}},
        {"no point at offset 0 in either, nor on the same side", 0,
         {{-9, 99}, {-0.5, 100.2}, {3, 100.4}, {9, 99}},
         {{-12, 98}, {-6, 99}, {1.5, 100.4}, {4, 100.3}, {10, 99}}},
        {"the first section all right of the centre line", 0,
         {{2, 100.4}, {5, 100}, {9, 99}},
         {{-9, 99}, {-1, 100.4}, {0, 100.5}, {4, 100.3}, {9, 99}}},
        {"medians in the first section only", 1,
         {{-15, 98}, {-12, 99, -100}, {-2, 100, -101}, {0, 100.1}, {2, 100, 101}, {12, 99, 100}, {15, 98}},
         {{-15, 98}, {-12, 99, -100}, {0, 100.1}, {12, 99, 100}, {16, 98}}},
    };
    for (const auto& c : cases) {
        dbfSetRoadDefaultInt("Carriageways", "Dual", c.dual);
        Lay(0, c.first);
        Lay(10, c.second);
        // The strip's outline: one section left to right, the other back.
        std::vector<std::pair<double, double>> outline;
        for (const double chainage : {0.0, 10.0}) {
            CHGBASE record = Chainage(chainage);
            UI_LIST list;
            ASSERT_EQ(dbfGetCoordList(&record, &list, kLayer, 0, 0, 0, 0), 1);
            std::vector<std::pair<double, double>> side;
            for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
                side.emplace_back(static_cast<CTinPnt*>(e)->y, static_cast<CTinPnt*>(e)->x);
            if (chainage != 0)
                std::reverse(side.begin(), side.end());
            outline.insert(outline.end(), side.begin(), side.end());
        }
        int result = 0;
        const auto rows = Triangles(0, 10, &result);
        EXPECT_EQ(result, 1) << c.what;
        EXPECT_TRUE(Messages().empty()) << c.what;
        // The file's millimetres move the edges: some square centimetres.
        const TinCoverage cover = GeosTinCoverage(outline, rows);
        EXPECT_LT(cover.missed, 0.05) << c.what;
        EXPECT_LT(cover.spilled, 0.05) << c.what;
        EXPECT_LT(cover.overlap, 0.05) << c.what;
    }
}

TEST_F(RoadTinExportTest, ASingleChainageWritesNothing) {
    int result = 0;
    EXPECT_TRUE(Triangles(10, 10, &result).empty());
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RoadTinExportTest, TheSectionsBecomePointsOfTheSurfaceLinkedIntoTriangles) {
    coreSetJobDefault("Terrain", "Translate", "0,0,0,0,0,1");
    COutputWnd report("Report", 0);
    EXPECT_EQ(dbfExportTin(kLayer, 2, nullptr, 0, 20, 0, &report), 1);
    // Every section point once, on surface 2, each listed with its position.
    std::map<std::string, int> names;
    std::vector<SURVCOORD> added;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref; ref = dbfNextCoord(rec, ref)) {
        EXPECT_EQ(rec.surface & 0xFF, 2);
        ++names[rec.name];
        added.push_back(rec);
    }
    ASSERT_EQ(added.size(), kFirst.size() + kMiddle.size() + kLast.size());
    EXPECT_EQ(report.GetLineCount(), static_cast<int>(added.size()));
    EXPECT_EQ(names["clx"], 3);
    EXPECT_EQ(names["l1x"], 3);
    EXPECT_EQ(names["l2x"], 1);  // the middle section's extra point
    EXPECT_EQ(names["sblx"], 3);
    EXPECT_EQ(names["bblx"], 1);  // the first section's falling edge
    EXPECT_EQ(names["tblx"], 2);
    EXPECT_EQ(names["r1x"], 3);
    EXPECT_EQ(names["sbrx"], 3);
    EXPECT_EQ(names["bbrx"], 2);
    EXPECT_EQ(names["tbrx"], 1);
    for (int i = 0; i < report.GetLineCount(); ++i) {
        char name[32];
        double y = 0, x = 0, z = 0;
        ASSERT_EQ(std::sscanf(report.GetLine(i).c_str(), "  %31s %lf %lf %lf", name, &y, &x, &z), 4)
            << report.GetLine(i);
        EXPECT_EQ(report.GetLine(i).size(), 2u + 16 + 1 + 10 + 1 + 10 + 1 + 9);
    }
    // The centre lines of consecutive sections are joined, as feature lines
    // by the Translate setting, and so is the last section's every pair of
    // neighbours.
    EXPECT_TRUE(Joined(PointAt(0, 0), PointAt(10, 0)));
    EXPECT_TRUE(Joined(PointAt(10, 0), PointAt(20, 0)));
    ExpectNeighboursJoined(20, kLast);
    // The right pass starts a run of its own: the left edge where the left
    // pass ended is not joined across to the centre line.
    EXPECT_FALSE(Joined(PointAt(10, -9), PointAt(0, 0)));
    EXPECT_FALSE(Joined(PointAt(20, -9), PointAt(10, 0)));
}

TEST_F(RoadTinExportTest, ThePointsTakeTheFirstFieldOfTheSuffixKey) {
    const struct {
        const char* key;
        unsigned surface;  // one each, so each run adds its own points
        const char* centre;
    } cases[] = {{",", 3, "clx"},
                 {"b", 4, "clxb"},
                 {"abcd", 5, "clxabc"},
                 {"ab,c", 6, "clxab"},
                 // Cut between characters: a letter beyond ASCII whole or not at all.
                 {"a\xE2\x82\xAC", 7, "clxa"},
                 {"\xC3\xA9\xC3\xA9", 8, "clx\xC3\xA9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        coreSetJobDefault("Terrain", "Suffix", c.key);
        COutputWnd report("Report", 0);
        EXPECT_EQ(dbfExportTin(kLayer, c.surface, nullptr, 0, 20, 0, &report), 1);
        int centre = 0;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref; ref = dbfNextCoord(rec, ref))
            centre += (rec.surface & 0xFF) == c.surface && std::string(rec.name) == c.centre ? 1 : 0;
        EXPECT_EQ(centre, 3);
    }
}

TEST_F(RoadTinExportTest, APointAlreadyAtTheSpotIsReusedThoughANeighbourIsNearerInLevel) {
    // The surface holds a point at the first centre line from an earlier
    // design, 5 m lower, and a neighbour 0.3 m off at the new level; the
    // order they were stored in must not matter.
    const Plan centre = Expected(0, 0);
    const Plan beside = {centre.y + 0.3, centre.x};
    const double level = kFirst[3].z;
    for (const bool neighbourFirst : {false, true}) {
        std::vector<unsigned> stored;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            stored.push_back(ref);
        for (const unsigned ref : stored)
            dbfRemCoord(ref);
        auto store = [](const char* name, Plan at, double z) {
            SURVCOORD point{};
            char text[16];
            std::snprintf(text, sizeof text, "%s", name);
            dbfPackStruct(text, at.y, at.x, z, 2, point);
            unsigned ref = 0;
            EXPECT_NE(dbfAddCoord(point, ref), 0);
            return ref;
        };
        if (neighbourFirst)
            store("near", beside, level);
        const unsigned old = store("old", centre, level - 5);
        if (!neighbourFirst)
            store("near", beside, level);
        COutputWnd report("Report", 0);
        EXPECT_EQ(dbfExportTin(kLayer, 2, nullptr, 0, 10, 0, &report), 1);
        std::vector<unsigned> atCentre;
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if (std::hypot(rec.y - centre.y, rec.x - centre.x) < 0.01)
                atCentre.push_back(ref);
        EXPECT_EQ(atCentre, std::vector<unsigned>{old}) << neighbourFirst;
    }
}

TEST_F(RoadTinExportTest, ASectionOfOnePointEndsTheExportWithItsMessages) {
    XSECTION one{};
    one.capacity = kSectionCapacity;
    dbfAddOffsetElevation(0, 100, 0, 0, &one);
    ASSERT_EQ(dbfStoreSect(20, kLayer, &one), 1);
    int result = 1;
    const auto rows = Triangles(0, 30, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(rows.size(), 14u);  // the first strip's stay
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Not enough data on batter surface",
                              "Not enough data in Cross Sections to generate a TIN file, Aborting Export"}));
}

TEST_F(RoadTinExportTest, AfterASectionOfOnePointTheLastSectionBuiltIsStillJoinedInOrder) {
    coreSetJobDefault("Terrain", "Translate", "0,0,0,0,0,1");
    XSECTION one{};
    one.capacity = kSectionCapacity;
    dbfAddOffsetElevation(0, 100, 0, 0, &one);
    ASSERT_EQ(dbfStoreSect(20, kLayer, &one), 1);
    COutputWnd report("Report", 0);
    EXPECT_EQ(dbfExportTin(kLayer, 2, nullptr, 0, 30, 0, &report), 0);
    EXPECT_EQ(Messages().size(), 2u);
    ExpectNeighboursJoined(10, kMiddle);
}

TEST_F(RoadTinExportTest, AFailedWriteEndsTheExportAsFailedWithOneMessage) {
    FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(dbfExportTin(kLayer, 0, full, 0, 20, 0, nullptr), 0);
    std::fclose(full);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error writing to file"});
}

TEST(RoadTinMerge, TheBaseRunsOnBeyondTheBatterOutToTheLimits) {
    auto section = [](std::initializer_list<SectionPoint> points) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        for (const SectionPoint& p : points)
            dbfAddOffsetElevation(p.offset, p.z, 7, static_cast<char>(p.code), &s);
        return s;
    };
    const XSECTION base = section({{-20, 90}, {-10, 95}, {-6, 96}, {4, 97}, {10, 92}, {20, 80}});
    const XSECTION batter = section({{-5, 100, 3}, {0, 101, -100}, {5, 100, 4}});
    // offset, level, code; between each case's sides the batter's points,
    // their ends coded 116.
    using Points = std::vector<std::vector<double>>;
    const Points laid = {{-5, 100, 116}, {0, 101, -100}, {5, 100, 116}};
    const struct {
        double left, right;
        Points before, after;
    } cases[] = {
        {-12, 15, {{-12, 94, 48}, {-10, 95, 0}, {-6, 96, 0}}, {{10, 92, 0}, {15, 86, 48}}},
        // A limit inside the batter leaves that side to the batter alone; one
        // beyond the base takes every base point of its side.
        {-3, 30, {}, {{10, 92, 0}, {20, 80, 0}}},
        {-30, 3, {{-20, 90, 0}, {-10, 95, 0}, {-6, 96, 0}}, {}},
    };
    for (const auto& c : cases) {
        Points expected = c.before;
        expected.insert(expected.end(), laid.begin(), laid.end());
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        XSECTION merged{};
        dbfMergeBaseUnderBatter(base, batter, c.left, c.right, merged);
        ASSERT_EQ(merged.count, static_cast<int>(expected.size())) << c.left << ", " << c.right;
        for (int i = 0; i < merged.count; ++i) {
            EXPECT_DOUBLE_EQ(merged.points[i].offset, expected[i][0]) << c.left << ": " << i;
            EXPECT_DOUBLE_EQ(merged.points[i].elevation, expected[i][1]) << c.left << ": " << i;
            EXPECT_EQ(merged.points[i].code, expected[i][2]) << c.left << ": " << i;
            EXPECT_EQ(merged.points[i].identifier, expected[i][2] == 48 ? 0 : 7) << c.left << ": " << i;
        }
    }
}

}  // namespace road_tin_test
