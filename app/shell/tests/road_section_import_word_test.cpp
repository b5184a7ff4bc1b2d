// ROADIMPORTCROSS through the command engine on the sections files the
// level book's and the section book's reductions write (SURVEYLEVELLOAD
// and SURVEYLEVELREDUCE, SURVEYSECTIONLOAD and SURVEYSECTIONREDUCE run
// before it): the road's layer holds the file's chainages, offsets and
// levels, as a plain reading of the file finds them and as the books'
// levels work out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "database/points/point_records.h"
#include "road_sheets_project_fixture.h"

namespace {

// From BM (50.000) to BM2 (50.400), closing exactly. At 100 the levels are
// 50.300 at -2.5, 50.000 at 0 and 49.700 at 3.5; at 120, 49.600 at -4,
// 50.000 at 0 and 49.500 at 6.
constexpr const char* kLevelBook =
    "c,1.500,0,0,BM\n"
    "#,,,,100\n"
    "i,0,1.200,0,-2.5\n"
    "i,0,1.500,0,0\n"
    "i,0,1.800,0,3.5\n"
    "c,1.400,0,1.300,TP\n"
    "#,,,,120\n"
    "i,0,2.000,0,-4\n"
    "i,0,1.600,0,0\n"
    "i,0,2.100,0,6\n"
    "c,0,0,1.200,BM2\n";

// Chainage 50 on the centre-line point 50 at 100.000, level sights from CL
// (H.I. 1.500): R2 at +6.000 over a target of 1.000 is 100.500, L3 at
// -8.000 over 2.000 is 99.500. Chainage 80 on 80 at 100.000: a side shot R
// at zenith 95 degrees over a slope of 5.000 (+4.981, 99.564).
constexpr const char* kSectionBook =
    "#,,0.0000,50.000,0.000\n"
    "{,CL,0.0000,0.000,1.500\n"
    "e,R2,90.0000,6.000,1.000\n"
    "e,L3,90.0000,8.000,2.000\n"
    "#,,0.0000,80.000,0.000\n"
    "{,CL,0.0000,0.000,1.500\n"
    "e,R,95.0000,5.000,1.500\n";

using Sections = std::map<double, std::vector<std::pair<double, double>>>;

// The sections file read plainly: a "Chainage,c,Pts,n" line, then n lines
// of offset and level.
Sections ReadSectionsFile(const std::string& path) {
    Sections sections;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Chainage,", 0) != 0)
            continue;
        std::istringstream header(line.substr(9));
        double chainage = 0;
        char comma = 0;
        std::string pts;
        int count = 0;
        header >> chainage >> comma;
        std::getline(header, pts, ',');
        header >> count;
        auto& points = sections[chainage];
        for (int i = 0; i < count && std::getline(in, line); ++i) {
            std::istringstream point(line);
            double offset = 0, level = 0;
            point >> offset >> comma >> level;
            points.push_back({offset, level});
        }
    }
    return sections;
}

class RoadSectionImportWord : public RoadSheetsProjectTest {
protected:
    // The sections file imported on layer 3 over 0 to 200, the layout as
    // it stands.
    void Import(const std::string& sections) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, sections);
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK, "type 1019 0; type 1020 200; select 1197 Layer 3");
        uiQueueAnswer(IDOK);  // the report's destinations
        Frame().Engine().ExecuteLine("ROADIMPORTCROSS", nullptr);
    }
    static Sections Layer3() {
        EXPECT_EQ(dbfRoadOpen(), 1);
        Sections stored;
        double chainage = -2147483647.0;
        for (unsigned r = dbfFindChainage(chainage, 1); r != 0 && chainage != kNoChainage;
             r = dbfNextChainage(chainage, 1)) {
            XSECTION s{};
            s.capacity = kSectionCapacity;
            if (dbfGrabSect(chainage, 3, &s) != 0)
                for (int i = 0; i < s.count; ++i)
                    stored[chainage].push_back({s.points[i].offset, s.points[i].elevation});
        }
        dbfRoadClose();
        return stored;
    }
    // The points of each expected section, in offset order, as floats.
    static void ExpectHolds(const Sections& stored, const Sections& expected) {
        for (const auto& [c, given] : expected) {
            SCOPED_TRACE(c);
            std::vector<std::pair<double, double>> points = given;
            std::stable_sort(points.begin(), points.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            ASSERT_EQ(stored.count(c), 1u);
            ASSERT_EQ(stored.at(c).size(), points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                EXPECT_FLOAT_EQ(static_cast<float>(stored.at(c)[i].first),
                                static_cast<float>(points[i].first));
                EXPECT_FLOAT_EQ(static_cast<float>(stored.at(c)[i].second),
                                static_cast<float>(points[i].second));
            }
        }
    }
    static void AddPoint(const char* name, double z) {
        SURVCOORD record{};
        char copy[17] = "";
        std::strncpy(copy, name, 16);
        dbfPackStruct(copy, 0, 0, z, 1, record);
        unsigned ref = 0;
        ASSERT_EQ(dbfAddCoord(record, ref), 1);
    }
    // The book written and loaded by the load word, then reduced by the
    // reduce word with its questions answered as given and the sections
    // file named; the file as read plainly.
    Sections Reduced(const char* text, const char* load, const char* reduce,
                     std::initializer_list<int> answers, const std::string& sections) {
        const std::string book = Job("book.dat");
        std::ofstream(book, std::ios::binary) << text;
        uiClearAnswers();
        uiQueueAnswer(IDOK, book);
        Frame().Engine().ExecuteLine(load, nullptr);
        uiClearAnswers();
        for (int answer : answers)
            uiQueueAnswer(answer);
        uiQueueAnswer(IDOK, sections);
        Frame().Engine().ExecuteLine(reduce, nullptr);
        return ReadSectionsFile(sections);
    }
};

}  // namespace

TEST_F(RoadSectionImportWord, TheLevelReductionsSectionsFileImportsWithItsChainagesOffsetsAndLevels) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithRoad("0,200", {0, 200}, [](double) {}));
    AddPoint("BM", 50.0);
    AddPoint("BM2", 50.4);
    AddPoint("TP", 0.0);
    const std::string sections = Job("levels.asc");
    // The report's destinations, the adjustment and the sections stored.
    const Sections written =
        Reduced(kLevelBook, "SURVEYLEVELLOAD", "SURVEYLEVELREDUCE", {IDOK, IDYES, IDYES}, sections);
    ASSERT_EQ(written.size(), 2u);

    Import(sections);
    const Sections stored = Layer3();
    ASSERT_EQ(stored.size(), 2u);
    ExpectHolds(stored, written);
    ExpectHolds(stored,
                {{100, {{-2.5, 50.3}, {0, 50.0}, {3.5, 49.7}}}, {120, {{-4, 49.6}, {0, 50.0}, {6, 49.5}}}});
}

TEST_F(RoadSectionImportWord, TheSectionReductionsSectionsFileImportsWithItsChainagesOffsetsAndLevels) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithRoad("0,200", {0, 200}, [](double) {}));
    AddPoint("50", 100.0);
    AddPoint("80", 100.0);
    // The book's own extension is put on the file named.
    const std::string sections = Job("reduced.DAT");
    // The report's destinations.
    const Sections written =
        Reduced(kSectionBook, "SURVEYSECTIONLOAD", "SURVEYSECTIONREDUCE", {IDOK}, sections);
    ASSERT_EQ(written.size(), 2u);

    Import(sections);
    const Sections stored = Layer3();
    ASSERT_EQ(stored.size(), 2u);
    ExpectHolds(stored, written);
    ExpectHolds(stored, {{50, {{-8, 99.5}, {0, 100.0}, {6, 100.5}}}});
}
