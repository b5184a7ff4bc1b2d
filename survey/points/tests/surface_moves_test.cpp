// The surface change and the surface duplication on a real point database:
// the filtered points of the chosen surface move with their flag bits, lines
// left joining two surfaces go, the duplication copies points and lines.

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/defaults.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "escape_press_window.h"
#include "platform/ui/ui_defs.h"
#include "survey/points/surface_moves.h"
#include "survey_dialog_fixture.h"

namespace {

class SurfaceMovesTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        dbfSetSurfaceStatus(3, 3, 0);
        coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
        coreSetJobDefaultInt("Terrain", "WorkSurf", 3);
        NAMEFILT filter;
        dbfResetFilter(filter);
        std::strcpy(filter.exclude[0], "X*");
        dbfSaveNameFilter(&filter);
    }
    static std::string Pick(int combo, unsigned short surface) {
        return "select " + std::to_string(combo) + " " + dbfSurfaceName(surface);
    }
    static std::uint16_t Surface(const char* name) { return StoredPoints().at(name).surface; }
    // Every line as the pair of its ends' names, the owner first.
    static std::set<std::pair<std::string, std::string>> Lines() {
        std::map<unsigned, std::string> names;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            names[ref] = rec.name;
        std::set<std::pair<std::string, std::string>> lines;
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            for (const std::uint32_t partner : rec.lines)
                if (partner != 0)
                    lines.insert({rec.name, names.at(partner)});
        return lines;
    }
};

TEST_F(SurfaceMovesTest, TheChangeMovesTheFilteredPointsOfOneSurfaceAndDropsTheLinesLeftAcross) {
    const unsigned a = AddPoint("A", 10, 10, 1, 1 | 0x2000);  // a flag bit that stays
    const unsigned b = AddPoint("B", 20, 10, 2, 1);
    const unsigned kept = AddPoint("XLEFT", 30, 10, 3, 1);  // the filter keeps it where it is
    const unsigned c = AddPoint("C", 40, 10, 4, 1);
    const unsigned other = AddPoint("ON2", 50, 10, 5, 2);
    const unsigned other2 = AddPoint("ON2B", 60, 10, 6, 2);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);     // both move: kept
    ASSERT_EQ(dbfAddLine(kept, b, 0, 0), 1);  // left behind's own line: goes
    ASSERT_EQ(dbfAddLine(c, kept, 1, 0), 1);  // a feature line, the mover's own: goes
    ASSERT_EQ(dbfAddLine(other, other2, 0, 0), 1);
    uiQueueAnswer(IDOK, Pick(1248, 1) + "; " + Pick(1249, 3));  // "Surface Change Details"
    uiQueueAnswer(IDOK);                                        // the point filter
    surveyPointLayerChange();
    EXPECT_EQ(Surface("A"), 3 | 0x2000);
    EXPECT_EQ(Surface("B"), 3);
    EXPECT_EQ(Surface("C"), 3);
    EXPECT_EQ(Surface("XLEFT"), 1);
    EXPECT_EQ(Surface("ON2"), 2);
    EXPECT_EQ(Lines(), (std::set<std::pair<std::string, std::string>>{{"A", "B"}, {"ON2", "ON2B"}}));
    // No shadow is left at either end of a dropped line.
    const auto stored = StoredPoints();
    for (const char* name : {"B", "XLEFT", "C"})
        for (const std::uint32_t shadow : stored.at(name).shadows)
            EXPECT_TRUE(shadow == 0 || shadow == a) << name;
    const auto report = LinesFrom("  Surface Change");
    ASSERT_GE(report.size(), 8u);
    EXPECT_EQ(report[1], "  ==============");
    EXPECT_EQ(report[3], "                      Old         New");
    EXPECT_EQ(report[5], "  A                     1           3");
    EXPECT_EQ(report[6], "  B                     1           3");
    EXPECT_EQ(report[7], "  C                     1           3");
    EXPECT_EQ(report[8], "");
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "WorkSurf", -1), 3);
    (void)other2;
}

TEST_F(SurfaceMovesTest, AfterEscapeTheMovedPointsStayMovedAndNoLineJoinsTwoSurfaces) {
    // A chain of 3000 points, each owning its line to the next, enough that
    // the walk outlasts the few milliseconds between two looks at the
    // waiting messages; Escape once the first point is listed.
    unsigned last = 0;
    for (int i = 1; i <= 3000; ++i) {
        const unsigned ref = AddPoint(("K" + std::to_string(i)).c_str(), 10 + 2.5 * i, 20 + 1.5 * i);
        if (last != 0) {
            ASSERT_EQ(dbfAddLine(last, ref, 0, 0), 1);
        }
        last = ref;
    }
    EscapePressWindow escape(*m_cad, [&] { return ReportLines().size() > 5; });
    uiQueueAnswer(IDOK, Pick(1248, 1) + "; " + Pick(1249, 3));
    uiQueueAnswer(IDOK);
    surveyPointLayerChange();
    const auto stored = StoredPoints();
    std::size_t moved = 0;
    for (const auto& [name, rec] : stored)
        moved += rec.surface == 3 ? 1 : 0;
    ASSERT_GE(moved, 1u);
    ASSERT_LT(moved, stored.size());
    // Each line kept joins one surface; each line between one surface's chain
    // neighbours is kept.
    const auto lines = Lines();
    for (const auto& [from, to] : lines)
        EXPECT_EQ(stored.at(from).surface, stored.at(to).surface) << from << " " << to;
    std::size_t sameSurfaceNeighbours = 0;
    for (int i = 1; i < 3000; ++i) {
        const std::string a = "K" + std::to_string(i), b = "K" + std::to_string(i + 1);
        if (stored.at(a).surface == stored.at(b).surface) {
            ++sameSurfaceNeighbours;
            EXPECT_EQ(lines.count({a, b}), 1u) << a;
        }
    }
    EXPECT_EQ(lines.size(), sameSurfaceNeighbours);
}

TEST_F(SurfaceMovesTest, TheChangeCancelledInItsDialogOrFilterTouchesNothing) {
    AddPoint("A", 10, 10, 1, 1);
    for (const bool inFilter : {false, true}) {
        SCOPED_TRACE(inFilter);
        uiClearAnswers();
        if (inFilter) {
            uiQueueAnswer(IDOK);
            uiQueueAnswer(IDCANCEL);
        } else {
            uiQueueAnswer(IDCANCEL);
        }
        surveyPointLayerChange();
        EXPECT_EQ(Surface("A"), 1);
        EXPECT_TRUE(LinesFrom("  Surface Change").empty());
    }
}

TEST_F(SurfaceMovesTest, TheDuplicationCopiesTheProcessSurfaceOntoTheDestination) {
    const unsigned a = AddPoint("A", 10, 10, 1, 2);
    const unsigned b = AddPoint("B", 20, 10, 2, 2);
    AddPoint("C", 30, 10, 3, 1);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    uiQueueAnswer(IDOK, Pick(1111, 2) + "; " + Pick(1112, 3));  // "Surface Details"
    surveyDuplicateSurface();
    std::multiset<std::pair<std::string, int>> points;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        points.insert({rec.name, dbfStripSurfFlags(rec.surface, nullptr)});
    EXPECT_EQ(points,
              (std::multiset<std::pair<std::string, int>>{{"A", 2}, {"B", 2}, {"A", 3}, {"B", 3}, {"C", 1}}));
    EXPECT_EQ(Lines().size(), 1u);  // a set of name pairs: the copy's line is A to B as well
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "BaseSurf", -1), 2);
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "WorkSurf", -1), 3);
}

TEST_F(SurfaceMovesTest, TheDuplicationOntoASurfaceHoldingPointsAsksAndReplacesThemOnlyOnOk) {
    const unsigned a = AddPoint("A", 10, 10, 1, 2 | 0x4000);
    const unsigned b = AddPoint("B", 20, 10, 2, 2);
    const unsigned old = AddPoint("OLD", 40, 10, 4, 3);
    const unsigned old2 = AddPoint("OLD2", 50, 10, 5, 3);
    ASSERT_EQ(dbfAddLine(a, b, 1, 0), 1);
    ASSERT_EQ(dbfAddLine(old, old2, 0, 0), 1);
    const auto held = [] {
        std::multiset<std::pair<std::string, int>> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            points.insert({rec.name, rec.surface});
        return points;
    };
    const auto before = held();
    const auto lines = Lines();
    uiQueueAnswer(IDOK, Pick(1111, 2) + "; " + Pick(1112, 3));
    uiQueueAnswer(IDCANCEL);  // "Data exists on destination surface"
    surveyDuplicateSurface();
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(held(), before);
    EXPECT_EQ(Lines(), lines);

    uiQueueAnswer(IDOK, Pick(1111, 2) + "; " + Pick(1112, 3));
    uiQueueAnswer(IDOK);
    surveyDuplicateSurface();
    EXPECT_EQ(held(), (std::multiset<std::pair<std::string, int>>{
                          {"A", 2 | 0x4000}, {"B", 2}, {"A", 3 | 0x4000}, {"B", 3}}));
    // The copy's line is a feature line joining the copies.
    std::map<unsigned, SURVCOORD> points;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        points[ref] = rec;
    int copied = 0;
    for (const auto& [ref, point] : points)
        for (int slot = 0; slot < kOwnLines; ++slot)
            if (point.lines[slot] != 0 && (point.surface & 0xFF) == 3) {
                ++copied;
                EXPECT_STREQ(point.name, "A");
                EXPECT_STREQ(points.at(point.lines[slot]).name, "B");
                EXPECT_EQ(points.at(point.lines[slot]).surface, 3);
                EXPECT_TRUE((point.features >> slot) & 1);
            }
    EXPECT_EQ(copied, 1);
}

}  // namespace
