// Long sections along a line chain of the model: a branch follows the first
// line the display filter passes; a chain that comes back to a point already
// met (closed, or looping further along) ends there, closing the list once,
// in the gathering of the string long section, the listing by chainage and
// the string made from the chain, whose chainages are whole millimetres.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bend_points.h"
#include "core/file_functions.h"
#include "core/ui_list.h"
#include "database/points/name_filter.h"
#include "database/points/site_display.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "long_section_fixture.h"
#include "terrain_families.h"

namespace {

class LongExtractChain : public LongSectionTest {
protected:
    // A square of side 160 on the bend surface, A B C D (C may be moved),
    // off the site's grid and joined round by lines; the last line goes from
    // D back to the point named.
    void Square(const std::string& backTo, std::pair<double, double> c = {1190, 2190}) {
        const std::vector<std::pair<double, double>> corners = {{1030, 2030}, {1190, 2030}, c, {1030, 2190}};
        const char* names[] = {"A", "B", "C", "D"};
        for (std::size_t i = 0; i < corners.size(); ++i)
            m_refs[names[i]] = Point(names[i], corners[i].first, corners[i].second, 0, kBendSurface);
        Line(m_refs["A"], m_refs["B"]);
        Line(m_refs["B"], m_refs["C"]);
        Line(m_refs["C"], m_refs["D"]);
        Line(m_refs["D"], m_refs[backTo]);
    }
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const std::int32_t ref : terrainFamilies().longSectionSettings.bendPoints) {
            SURVCOORD rec{};
            dbfGrabCoord(rec, static_cast<unsigned>(ref));
            names.emplace_back(rec.name);
        }
        return names;
    }
    // The string's header and vertices (chainage and kind) as its file holds
    // them; false when it is not there.
    static bool ReadString(const char* name, STR_HEADER& header, std::vector<std::pair<double, char>>& vertices) {
        char safe[32];
        std::snprintf(safe, sizeof safe, "%s", name);
        char path[PATH_MAX] = "";
        dbfTerrainStringsFileName(safe, path);
        FILE* file = coreFileOpen(path, "rb");
        if (file == nullptr)
            return false;
        const std::uint32_t position = dbfGetStringHeader(name, &header, file);
        UI_LIST list(dbfStringCompareFunc);
        const bool read = position != 0 && dbfGetStringData(position, &list, 0, 0, file) != 0;
        coreFileClose(file);
        for (auto* v = static_cast<CVertexEle*>(list.First()); v != nullptr; v = v->Next(true))
            vertices.emplace_back(v->m_chainage, v->m_code);
        list.Destroy();
        return read;
    }
    std::map<std::string, unsigned> m_refs;
};

TEST_F(LongExtractChain, AChainBackToAPointMetEndsThereClosingTheListOnce) {
    const struct {
        const char* backTo;
        std::vector<std::string> listed;
    } cases[] = {{"A", {"A", "B", "C", "D", "A"}}, {"B", {"A", "B", "C", "D", "B"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backTo);
        if (&c != cases) {  // each case on a database of its own
            TearDown();
            SetUp();
        }
        Square(c.backTo);
        terrainInitLongSectionCommand();
        terrainBendPointsFromLine(m_refs["A"]);
        EXPECT_EQ(Listed(), c.listed);
        EXPECT_TRUE(Boxes("Information").empty());
    }
}

TEST_F(LongExtractChain, ABranchTakesTheFirstLineTheDisplayFilterPasses) {
    // B's own lines run to E, then C; its back references come from A, then G.
    const std::vector<std::pair<const char*, std::pair<double, double>>> points = {
        {"A", {1030, 2030}}, {"B", {1100, 2030}}, {"C", {1170, 2030}},
        {"D", {1170, 2100}}, {"E", {1100, 2100}}, {"G", {1100, 1960}}};
    for (const auto& [name, at] : points)
        m_refs[name] = Point(name, at.first, at.second, 0, kBendSurface);
    Line(m_refs["A"], m_refs["B"]);
    Line(m_refs["G"], m_refs["B"]);
    Line(m_refs["B"], m_refs["E"]);
    Line(m_refs["B"], m_refs["C"]);
    Line(m_refs["C"], m_refs["D"]);
    const struct {
        std::vector<const char*> excluded;  // none: the filter is off
        std::vector<std::string> listed;
    } cases[] = {
        {{}, {"A", "B", "E"}},
        {{"E"}, {"A", "B", "C", "D"}},
        {{"E", "C"}, {"A", "B", "G"}},
    };
    int on = 0;
    NAMEFILT& filter = *dbfGetTerrainFilterPointer(on);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed.back());
        dbfResetFilter(filter);
        for (std::size_t i = 0; i < c.excluded.size(); ++i)
            std::snprintf(filter.exclude[i], sizeof filter.exclude[i], "%s", c.excluded[i]);
        dbfSetTerrainFilter(c.excluded.empty() ? 0 : 1);
        terrainInitLongSectionCommand();
        terrainBendPointsFromLine(m_refs["A"]);
        EXPECT_EQ(Listed(), c.listed);
    }
    dbfSetTerrainFilter(0);
}

TEST_F(LongExtractChain, TheListingByChainageEndsWhereTheChainClosed) {
    Square("A");
    terrainInitLongSectionCommand();
    terrainListStringChainages(m_refs["A"]);
    const std::vector<std::string> expected = {
        "  0.000          0.000  A                  1030.000     2030.000",
        "  160.000        0.000  B                  1190.000     2030.000",
        "  320.000        0.000  C                  1190.000     2190.000",
        "  480.000        0.000  D                  1030.000     2190.000",
        "  640.000        0.000  A                  1030.000     2030.000",
    };
    EXPECT_EQ(ReportLines(), expected);
}

TEST_F(LongExtractChain, TheStringLongSectionRunsRoundAClosedChainOnce) {
    Site(Plane);
    Square("A");
    Start(terrainLongSectionString);
    uiQueueAnswer(IDOK);  // the Print Manager
    uiQueueAnswer(IDOK);  // "Long Section Extraction"
    uiQueueAnswer(IDYES);  // "Add section to road 1"
    const std::set<std::string> drawn = SegmentsLeftBy([&] { Click(1030, 2030); });
    for (const std::string& side : {Segment(1030, 2030, 1190, 2030), Segment(1190, 2030, 1190, 2190),
                                    Segment(1190, 2190, 1030, 2190), Segment(1030, 2190, 1030, 2030)})
        EXPECT_EQ(drawn.count(side), 1u) << side;
    std::vector<std::string> named;
    std::vector<double> chainages;
    for (const StoredLongPoint& p : Stored())
        if (p.kind == 5) {
            named.push_back(p.name);
            chainages.push_back(p.chainage);
            EXPECT_NEAR(p.elevation, Plane(p.y, p.x), 1e-3) << p.name;
        }
    // The closing A overwrites nothing: it stands at the chain's end.
    EXPECT_EQ(named, (std::vector<std::string>{"A", "B", "C", "D", "A"}));
    EXPECT_EQ(chainages, (std::vector<double>{0, 160, 320, 480, 640}));
    EXPECT_TRUE(Boxes("Information").empty());
}

TEST_F(LongExtractChain, TheListingCommandStoresEachPointOfTheChainOnce) {
    Square("A");
    Start(terrainLongSectionStringChainage);
    uiQueueAnswer(IDOK);   // the Print Manager
    uiQueueAnswer(IDOK);   // "String Chainage"
    uiQueueAnswer(IDYES);  // "Add section to road 1"
    Click(1030, 2030);
    std::vector<std::string> named;
    for (const StoredLongPoint& p : Stored())
        named.push_back(p.name);
    EXPECT_EQ(named, (std::vector<std::string>{"A", "B", "C", "D", "A"}));
    EXPECT_FALSE(HookRunning());
}

TEST_F(LongExtractChain, TheStringCommandsWorkerMakesTheChainAStringOfTheNameGiven) {
    Square("B");
    Start(stringsLongExtractBegin);
    uiQueueAnswer(IDOK);                     // the Print Manager
    uiQueueAnswer(IDOK, "type 10302 EDGE");  // the new string's name
    Click(1030, 2030);
    EXPECT_STREQ(terrainFamilies().strings.name, "EDGE");
    STR_HEADER header{};
    std::vector<std::pair<double, char>> vertices;
    ASSERT_TRUE(ReadString("EDGE", header, vertices));
    EXPECT_EQ(vertices.size(), 5u) << "A B C D and B again";
    EXPECT_TRUE(Boxes("Add Section").empty()) << "a string is not stored in the road";
}

TEST_F(LongExtractChain, AStringMadeFromAClosedChainHasOneVertexPerPointListed) {
    Square("A", {1190.5555, 2190.7777});
    terrainInitLongSectionCommand();
    terrainBendPointsFromLine(m_refs["A"]);
    std::snprintf(terrainFamilies().strings.name, sizeof terrainFamilies().strings.name, "%s", "EDGE");
    ASSERT_NE(terrainCreateStringFromBends(), 0);

    STR_HEADER header{};
    std::vector<std::pair<double, char>> vertices;
    ASSERT_TRUE(ReadString("EDGE", header, vertices));
    EXPECT_EQ(header.selected, 1);
    EXPECT_EQ(header.master, 0);
    std::vector<double> chainages;
    for (const auto& [chainage, kind] : vertices) {
        chainages.push_back(chainage);
        EXPECT_EQ(kind, 's');
    }
    // Each rounded down to the millimetre and the next taken on from it.
    EXPECT_EQ(chainages, (std::vector<double>{0, 160, 320.778, 481.335, 641.335}));
}

TEST_F(LongExtractChain, AStringOnDecimalCoordinatesKeepsWholeMillimetres) {
    // 5 m and then 3 m apart, whose differences in binary fall a hair short.
    const unsigned a = Point("A", 1023.1, 2030.1, 0, kBendSurface);
    const unsigned b = Point("B", 1028.1, 2030.1, 0, kBendSurface);
    const unsigned c = Point("C", 1028.1, 2033.1, 0, kBendSurface);
    Line(a, b);
    Line(b, c);
    terrainInitLongSectionCommand();
    terrainBendPointsFromLine(a);
    std::snprintf(terrainFamilies().strings.name, sizeof terrainFamilies().strings.name, "%s", "EDGE");
    ASSERT_NE(terrainCreateStringFromBends(), 0);
    STR_HEADER header{};
    std::vector<std::pair<double, char>> vertices;
    ASSERT_TRUE(ReadString("EDGE", header, vertices));
    std::vector<double> chainages;
    for (const auto& vertex : vertices)
        chainages.push_back(vertex.first);
    EXPECT_EQ(chainages, (std::vector<double>{0, 5, 8}));
}

}  // namespace
