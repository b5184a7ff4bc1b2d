// The string intersection sheet: the road pair's files and checks, and the
// tie string and shoulders cut at their crossing.

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "database/points/database_app.h"
#include "intersections/str_intersection_sheet.h"
#include "string_geos_reference.h"
#include "string_intersection_fixture.h"

namespace {

struct tLists {
    UI_LIST leftMain{dbfStringCompareFunc};
    UI_LIST leftSide{dbfStringCompareFunc};
    UI_LIST rightMain{dbfStringCompareFunc};
    UI_LIST rightSide{dbfStringCompareFunc};
    UI_LIST tie{dbfStringCompareFunc};
    StringIntersectionLists Handed() { return {&leftMain, &leftSide, &rightMain, &rightSide, &tie}; }
};

std::vector<CVertexEle> Vertices(const UI_LIST& list) {
    std::vector<CVertexEle> vertices;
    for (auto* v = static_cast<CVertexEle*>(list.First()); v; v = v->Next(true))
        vertices.push_back(*v);
    return vertices;
}

std::vector<double> Chainages(const UI_LIST& list) {
    std::vector<double> chainages;
    for (const CVertexEle& v : Vertices(list))
        chainages.push_back(std::round(v.m_chainage * 1e6) / 1e6);
    return chainages;
}

std::vector<double> Steps(double first, double last, double step) {
    std::vector<double> values;
    for (double v = first; v <= last + 1e-9; v += step)
        values.push_back(v);
    return values;
}

}  // namespace

class StrIntersectionSheetTest : public StringIntersectionTest {
protected:
    RoadPairLoad Load(tLists& lists, std::uint32_t& header, int sideFlag, int mainRoad, int direction) {
        CStrIntersectionDlg sheet("", nullptr, 0);
        EXPECT_EQ(currentStringIntersectionSheet(), &sheet);
        return sheet.LoadRoadPair(lists.Handed(), header, sideFlag, mainRoad, direction);
    }
};

TEST_F(StrIntersectionSheetTest, TheSheetIsCurrentWhileItExistsAndNamesThePairsFiles) {
    WriteStrings(Strings(kSideRoad), SideRoad(100, 0));
    {
        CStrIntersectionDlg sheet("", nullptr, 0);
        EXPECT_EQ(sheet.GetPageCount(), 3);
        EXPECT_EQ(sheet.Direction(), 0);
        EXPECT_STREQ(sheet.SideStringsFile(), "");
        ASSERT_EQ(sheet.SetRoads(kMainRoad, kSideRoad, -1), 1);
        EXPECT_EQ(sheet.Direction(), -1);
        EXPECT_EQ(std::string(sheet.SideStringsFile()), Strings(kSideRoad).string());
        EXPECT_EQ(std::string(sheet.MainStringsFile()), Strings(kMainRoad).string());
        EXPECT_EQ(std::string(sheet.SideDesignFile()), RoadFile(kSideRoad, "des").string());
        EXPECT_EQ(std::string(sheet.MainDesignFile()), RoadFile(kMainRoad, "des").string());

        // The current road's work copy is what the open road changes.
        std::filesystem::copy_file(Strings(kSideRoad), RoadFile(kSideRoad, "sbk"));
        ASSERT_EQ(sheet.SetRoads(kMainRoad, kSideRoad, 1), 1);
        EXPECT_EQ(std::string(sheet.SideStringsFile()), RoadFile(kSideRoad, "sbk").string());
        EXPECT_EQ(std::string(sheet.MainStringsFile()), Strings(kMainRoad).string());

        // A side road the project cannot have is road 1, made current.
        coreSetJobDefaultInt("Global", "RoadId", 7);
        EXPECT_EQ(sheet.SetRoads(kMainRoad, dbfMaxRoads() + 1, 1), 1);
        EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", 0), 1);
        EXPECT_EQ(std::string(sheet.SideDesignFile()), RoadFile(1, "des").string());
    }
    EXPECT_EQ(currentStringIntersectionSheet(), nullptr);
    EXPECT_TRUE(tMessageBoxTexts().empty());
}

TEST_F(StrIntersectionSheetTest, ThePairIsRefusedOrFailsWithItsMessageAndLeavesTheHeaderAlone) {
    const std::string design = RoadFile(kSideRoad, "des").string();
    auto without = [](std::vector<tString> strings, const char* name) {
        std::erase_if(strings, [&](const tString& s) { return std::string(s.name) == name; });
        return strings;
    };
    const struct {
        const char* name;
        bool sideStrings;
        std::vector<tString> side;
        int mainRoad;
        RoadPairLoad load;
        std::string message;
    } cases[] = {
        {"side road without strings",
         false,
         {},
         kMainRoad,
         RoadPairLoad::Failed,
         "Error: The Intersecting Road you selected does not exist"},
        {"side road without its pivot", true, without(SideRoad(100, 0), "M_LPIVOT"), kMainRoad,
         RoadPairLoad::Failed, "Error: The Intersecting Road has no Vertical alignment"},
        {"main road 0", true, SideRoad(100, 0), 0, RoadPairLoad::Refused,
         "Error: The design file " + design + " records main road 0, outside 1 to 100"},
        {"main road beyond the last", true, SideRoad(100, 0), 101, RoadPairLoad::Refused,
         "Error: The design file " + design + " records main road 101, outside 1 to 100"},
    };
    ASSERT_EQ(dbfMaxRoads(), 100);
    WriteStrings(Strings(kMainRoad), MainRoad());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Strings(kSideRoad));
        if (c.sideStrings)
            WriteStrings(Strings(kSideRoad), c.side);
        uiClearAnswers();
        tLists lists;
        std::uint32_t header = 77;
        EXPECT_EQ(Load(lists, header, 1, c.mainRoad, 1), c.load);
        EXPECT_EQ(header, 77u);
        EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(lists.tie.Count() + lists.leftMain.Count() + lists.leftSide.Count(), 0);
    }
}

TEST_F(StrIntersectionSheetTest, APreparationStopsAtTheFirstStringMissing) {
    auto without = [](std::vector<tString> strings, const char* name) {
        std::erase_if(strings, [&](const tString& s) { return std::string(s.name) == name; });
        return strings;
    };
    auto emptied = [](std::vector<tString> strings, const char* name, std::size_t keep) {
        for (tString& s : strings)
            if (std::string(s.name) == name)
                s.vertices.resize(keep);
        return strings;
    };
    const struct {
        const char* name;
        std::vector<tString> main;
        std::vector<tString> side;
        std::string message;
        bool tieRead;
    } cases[] = {
        {"main road without its left shoulder", without(MainRoad(), "L_SHOULDER"), SideRoad(100, 0),
         "Error: The Main Road has no Left Edge", false},
        {"main road without its right shoulder", without(MainRoad(), "R_SHOULDER"), SideRoad(100, 0),
         "Error: The Intersecting Road has no Right Edge", true},
        {"side road without its left shoulder", MainRoad(), without(SideRoad(100, 0), "L_SHOULDER"),
         "Error: The Intersecting Road has no Left Edge", true},
        {"side road without its right shoulder", MainRoad(), without(SideRoad(100, 0), "R_SHOULDER"),
         "Error: The Intersecting Road has no Right Edge", true},
        {"a tie string without vertices", emptied(MainRoad(), "L_SHOULDER", 0), SideRoad(100, 0),
         "Error: The Main Road's L_SHOULDER has no vertices", false},
        {"a side shoulder of one vertex", MainRoad(), emptied(SideRoad(100, 0), "R_SHOULDER", 1),
         "Error: The Intersecting Road's R_SHOULDER has fewer than two vertices", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteStrings(Strings(kMainRoad), c.main);
        WriteStrings(Strings(kSideRoad), c.side);
        uiClearAnswers();
        tLists lists;
        std::uint32_t header = 0;
        EXPECT_EQ(Load(lists, header, 1, kMainRoad, 1), RoadPairLoad::Loaded);
        EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(lists.tie.Count() > 0, c.tieRead);
        EXPECT_EQ(lists.leftMain.Count() + lists.leftSide.Count() + lists.rightMain.Count() +
                      lists.rightSide.Count(),
                  0);
    }
}

TEST_F(StrIntersectionSheetTest, ASquareStartJoinIsCutIntoPartsRunningAwayFromTheCrossing) {
    WriteStrings(Strings(kMainRoad), MainRoad());
    // The side road's shoulders from the main road's left shoulder (x = 5)
    // at y = 96 and 104, vertices every 30 up to 300.
    WriteStrings(Strings(kSideRoad), SideRoad(100, 0, 30, 300));
    auto with = [](std::vector<double> first, std::vector<double> rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    const struct {
        int sideFlag;
        double tieX;
        std::vector<double> leftMain, rightMain, sidePart;
    } cases[] = {
        // Tied to the left shoulder: left of the side road (west) the main
        // part runs down the tie string from y = 96, right of it up from
        // 104; each side part ends with the first vertex beyond 200.
        {1, 5, with({0}, Steps(6, 96, 10)), with({0}, Steps(6, 196, 10)), Steps(0, 210, 30)},
        // Tied to the right shoulder, 10 further on (the probe of the first
        // segment, 30 long, reaches 20 past it): the main parts the other
        // way, and the shoulders' ends moved 10 on, which their chainages
        // carry.
        {0, -5, with({0}, Steps(4, 204, 10)), with({0}, Steps(4, 104, 10)), with({0}, Steps(40, 220, 30))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sideFlag);
        tLists lists;
        std::uint32_t header = 0;
        ASSERT_EQ(Load(lists, header, c.sideFlag, kMainRoad, 1), RoadPairLoad::Loaded);
        ASSERT_TRUE(tMessageBoxTexts().empty());
        EXPECT_NE(header, 0u);
        EXPECT_EQ(lists.tie.Count(), 31);
        EXPECT_EQ(Chainages(lists.leftMain), c.leftMain);
        EXPECT_EQ(Chainages(lists.rightMain), c.rightMain);
        EXPECT_EQ(Chainages(lists.leftSide), c.sidePart);
        EXPECT_EQ(Chainages(lists.rightSide), c.sidePart);
        for (const auto& [part, y] :
             {std::pair{&lists.leftMain, 96.0}, std::pair{&lists.leftSide, 96.0},
              std::pair{&lists.rightMain, 104.0}, std::pair{&lists.rightSide, 104.0}}) {
            const CVertexEle first = Vertices(*part).front();
            EXPECT_NEAR(first.m_y, y, 1e-9);
            EXPECT_NEAR(first.m_x, c.tieX, 1e-9);
        }
        // The tie string's own vertices follow at their own places.
        EXPECT_NEAR(Vertices(lists.leftMain)[1].m_y, c.sideFlag ? 90 : 100, 1e-9);
    }
}

TEST_F(StrIntersectionSheetTest, AnObliqueEndJoinShortOfTheTieStringMeetsItWhereGeosDoes) {
    // The side road at 30 degrees, its end 3 short of the main road's left
    // shoulder; its end segments 10 long, so the probe reaches 40 past them.
    constexpr double bearing = std::numbers::pi / 6;
    WriteStrings(Strings(kMainRoad), MainRoad());
    const std::vector<tString> side = Reversed(SideRoad(100, bearing, 10, 200, 3));
    WriteStrings(Strings(kSideRoad), side);
    tLists lists;
    std::uint32_t header = 0;
    ASSERT_EQ(Load(lists, header, 1, kMainRoad, -1), RoadPairLoad::Loaded);
    ASSERT_TRUE(tMessageBoxTexts().empty());

    tStringGeosReference geos;
    std::vector<tGeosPoint> tie;
    const std::vector<tString> main = MainRoad();
    for (const tVertex& v : main[0].vertices)
        tie.push_back({v.y, v.x});
    // The end join's left bell-mouth lies on the side road's right shoulder
    // as the road runs, the left as it is entered from the main road.
    for (const auto& [part, sidePart, shoulder] : {std::tuple{&lists.leftMain, &lists.leftSide, 0},
                                                   std::tuple{&lists.rightMain, &lists.rightSide, 1}}) {
        SCOPED_TRACE(shoulder);
        const std::vector<tVertex>& s = side[shoulder].vertices;
        // Sorted by chainage the end is the first vertex written.
        const tVertex& g = s.front();
        const tVertex& h = s[1];
        const double psi = std::atan2(g.y - h.y, g.x - h.x);
        const tGeosPoint a{h.y + 50 * std::sin(psi), h.x + 50 * std::cos(psi)};
        const tGeosPoint b{g.y - 50 * std::sin(psi), g.x - 50 * std::cos(psi)};
        tGeosPoint meeting;
        ASSERT_TRUE(geos.Meeting(a, b, tie, meeting));
        const std::vector<CVertexEle> cutMain = Vertices(*part);
        const std::vector<CVertexEle> cut = Vertices(*sidePart);
        ASSERT_GE(cutMain.size(), 2u);
        ASSERT_GE(cut.size(), 2u);
        EXPECT_NEAR(cutMain[0].m_y, meeting.y, 1e-9);
        EXPECT_NEAR(cutMain[0].m_x, meeting.x, 1e-9);
        EXPECT_NEAR(cut[0].m_y, meeting.y, 1e-9);
        EXPECT_NEAR(cut[0].m_x, meeting.x, 1e-9);
        EXPECT_EQ(cut[0].m_chainage, 0.0);
        // The shoulder's end moved onto the crossing keeps its distances: its
        // neighbour lies 10 plus the distance moved along.
        EXPECT_NEAR(cut[1].m_chainage, 10 + std::hypot(meeting.y - g.y, meeting.x - g.x), 1e-9);
        // Left runs down the tie string (to lower y), right up it.
        EXPECT_EQ(cutMain[1].m_y < cutMain[0].m_y, shoulder == 0);
        EXPECT_NEAR(cutMain[1].m_chainage, std::fabs(cutMain[1].m_y - meeting.y), 1e-9);
    }
}

TEST_F(StrIntersectionSheetTest, TheProbeOfALongEndSegmentLiesInsideIt) {
    // End segments of 80: the probe runs from 30 to 50 along them from the
    // end and meets the tie string only where the shoulder crosses it that
    // far in (its end 35 beyond it); of 120 from 50 to 70, missing it.
    WriteStrings(Strings(kMainRoad), MainRoad());
    for (const double step : {80.0, 120.0}) {
        SCOPED_TRACE(step);
        for (const double gap : {0.0, -35.0}) {
            WriteStrings(Strings(kSideRoad), SideRoad(100, 0, step, 240, gap));
            tLists lists;
            std::uint32_t header = 0;
            ASSERT_EQ(Load(lists, header, 1, kMainRoad, 1), RoadPairLoad::Loaded);
            const bool met = step == 80.0 && gap < 0;
            EXPECT_EQ(lists.leftMain.Count() > 0, met) << gap;
            EXPECT_EQ(lists.rightMain.Count() > 0, met) << gap;
        }
    }
}
