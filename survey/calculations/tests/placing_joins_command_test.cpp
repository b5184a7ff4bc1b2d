// Placing joins through their real dialogs on a real point database: the
// joins to the extra stations and then the walk nearest first, against the
// test's own brute-force walk and directions worked from degrees; the first
// 200 points met and the first 20 extra stations; what each dialog's Cancel,
// a base not found and a walking distance of 0 leave; Escape in the scan and
// in the listing.

#include <string>
#include <vector>

#include "database/points/point_lookup.h"
#include "placing_joins_fixture.h"
#include "survey/calculations/placing_joins.h"
#include "survey/calculations/placing_joins_listing.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

struct PlacingCommandCase {
    const char* label;
    const char* radius;  // as typed
    double walking;
    std::size_t extras;  // names typed into "Additional Joins"
    bool northEast;
};

std::string PlacingAddScript(const std::vector<std::string>& names) {
    std::string script;
    for (const std::string& name : names)
        script += "type 1209 " + name + "; press 1117; ";
    return script;
}

TEST_F(PlacingJoinsTest, TheCommandListsTheExtraJoinsAndThenTheWalkNearestFirst) {
    AddRandom(4000, 29);
    NAMEFILT filter = SurfaceOneWithoutX();
    dbfSaveNameFilter(&filter);
    const PlacingCommandCase cases[] = {
        {"the points within a radius", "160", 160, 2, false},
        {"the first 200 met and 20 of 25 extras, north-east", "100000", 1e5, 25, true},
        {"no extra station", "60.5", 60.5, 0, false},
    };
    for (const PlacingCommandCase& c : cases) {
        SCOPED_TRACE(c.label);
        NorthEast(c.northEast);
        const std::vector<std::string> extras = RNames(c.extras);
        uiClearAnswers();
        QueueCommandStart();
        uiQueueAnswer(IDOK, std::string("type 1000 BASE; type 1101 ") + c.radius);
        uiQueueAnswer(IDOK, PlacingAddScript(extras));
        uiQueueAnswer(IDOK);  // the point filter as the project has it
        surveyPlacingJoins();
        EXPECT_TRUE(Messages().empty());
        const std::vector<std::string> listed(extras.begin(),
                                              extras.begin() + std::min<long>(20, extras.size()));
        const std::vector<BruteStop> walk = BruteWalk(Expected(c.walking, PassesSurfaceOneWithoutX, 200));
        ASSERT_GT(walk.size(), 5u);
        std::vector<std::string> expected = ExpectedListing(listed, walk, c.northEast);
        expected.push_back("");
        EXPECT_EQ(Listed(), expected);
        if (c.walking > 1000) {
            EXPECT_EQ(walk.size(), 200u);
        }
    }
}

TEST_F(PlacingJoinsTest, PointsAlongALineAreWalkedOutwardsFromThePointBehindTheBase) {
    for (const double along : {20.0, -5.0, 30.0, 10.0})
        Add({"L" + std::to_string(static_cast<int>(along)), kBaseY + along, kBaseX});
    surveyCalcState().walkingDistance = 50;
    surveyPlaceJoinsFrom(BaseRecord(), {});
    const std::vector<std::string> legs = {"(   5)", "(  15)", "(  10)", "(  10)"};
    const std::vector<std::string> names = {"L-5", "L10", "L20", "L30"};
    const std::vector<std::string> lines = Listed();
    ASSERT_EQ(lines.size(), 7u + 4u + 1u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(lines[7 + i].substr(2, names[i].size()), names[i]) << lines[7 + i];
        EXPECT_NE(lines[7 + i].find(legs[i]), std::string::npos) << lines[7 + i];
    }
}

// The listing typed out here by hand: E1 added as an extra station; from
// the base B and C lie 5 away, B first met wins the tie; a name of 16
// characters fills its column. Y first under W, then north-east.
TEST_F(PlacingJoinsTest, TheListingReadsAsWorkedByHand) {
    Add({"ABCDEFGHIJKLMNOP", kBaseY, kBaseX + 30.4});
    Add({"B", kBaseY - 5, kBaseX});
    Add({"C", kBaseY + 3, kBaseX + 4});
    Add({"E1", kBaseY - 10, kBaseX - 10});
    const std::vector<std::string> head = {"  Placing Joins", "  =============", ""};
    const std::vector<std::vector<std::string>> listings = {
        {"  Placing data from BASE    ( -1234.500    2345.250 )", "",
         "  Name             Direction      Dist.        Walk       W            S", "",
         "  E1               225:00:00     14.142                -1244.500     2335.250",
         "  B                270:00:00      5.000       (   5)   -1239.500     2345.250",
         "  C                 36:52:12      5.000       (   9)   -1231.500     2349.250",
         "  E1               225:00:00     14.142       (  19)   -1244.500     2335.250",
         "  ABCDEFGHIJKLMNOP   0:00:00     30.400       (  42)   -1234.500     2375.650", ""},
        {"  Placing data from BASE    ( 2345.250    -1234.500 )", "",
         "  Name             Direction      Dist.        Walk       S            W", "",
         "  E1               225:00:00     14.142                 2335.250    -1244.500",
         "  B                270:00:00      5.000       (   5)    2345.250    -1239.500",
         "  C                 36:52:12      5.000       (   9)    2349.250    -1231.500",
         "  E1               225:00:00     14.142       (  19)    2335.250    -1244.500",
         "  ABCDEFGHIJKLMNOP   0:00:00     30.400       (  42)    2375.650    -1234.500", ""},
    };
    for (std::size_t northEast = 0; northEast < listings.size(); ++northEast) {
        NorthEast(northEast != 0);
        uiClearAnswers();
        QueueCommandStart();
        uiQueueAnswer(IDOK, "type 1000 BASE; type 1101 31");
        uiQueueAnswer(IDOK, "type 1209 E1; press 1117");
        uiQueueAnswer(IDOK);
        surveyPlacingJoins();
        std::vector<std::string> expected = head;
        expected.insert(expected.end(), listings[northEast].begin(), listings[northEast].end());
        EXPECT_EQ(Listed(), expected);
    }
}

// How a run ends short: the answers given, the dialogs it showed after its
// first, the messages it gave and whether it ended its listing with an empty line.
struct PlacingEndCase {
    const char* label;
    std::vector<std::pair<int, std::string>> answers;
    std::vector<std::string> shown;
    std::vector<std::string> messages;
    bool emptyLine;
};

TEST_F(PlacingJoinsTest, ACancelledDialogOrAMissingBaseEndsTheCommandWithNothingListed) {
    AddRandom(300, 5);
    const PlacingEndCase cases[] = {
        {"Placing Joins cancelled", {{IDCANCEL, ""}}, {"Placing Joins"}, {}, false},
        {"the base not found",
         {{IDOK, "type 1000 NOSUCH"}, {IDCANCEL, ""}},
         {"Placing Joins"},
         {"Base point not found"},
         false},
        {"Additional Joins cancelled",
         {{IDOK, "type 1000 BASE"}, {IDCANCEL, "type 1209 R1; press 1117"}},
         {"Placing Joins", "Additional Joins"},
         {},
         false},
        {"the filter cancelled",
         {{IDOK, "type 1000 BASE"}, {IDOK, ""}, {IDCANCEL, ""}},
         {"Placing Joins", "Additional Joins", "Filter"},
         {},
         false},
        {"a walking distance of 0, with an extra station",
         {{IDOK, "type 1000 BASE; type 1101 0"}, {IDOK, "type 1209 R1; press 1117"}, {IDOK, ""}},
         {"Placing Joins", "Additional Joins", "Filter"},
         {},
         true},
    };
    for (const PlacingEndCase& c : cases) {
        SCOPED_TRACE(c.label);
        uiClearAnswers();
        const std::size_t before = ReportLines().size();
        QueueCommandStart();
        for (const auto& [result, script] : c.answers)
            uiQueueAnswer(result, script);
        surveyPlacingJoins();
        std::vector<std::string> shown;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind != "MessageBox" && !record.caption.empty())
                shown.push_back(record.caption);
        // The point dialog asking for a missing base is not the command's own.
        std::erase_if(shown, [](const std::string& caption) {
            return caption != "Placing Joins" && caption != "Additional Joins" && caption != "Filter";
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Messages(), c.messages);
        const std::vector<std::string> lines = ReportLines();
        EXPECT_TRUE(Listed().empty());
        const std::vector<std::string> added(
            lines.begin() + static_cast<long>(std::min(before, lines.size())), lines.end());
        EXPECT_EQ(added, c.emptyLine ? std::vector<std::string>{""} : std::vector<std::string>{});
    }
}

TEST_F(PlacingJoinsTest, EscapeInTheScanListsNothingAndInTheListingStopsItWhereItStands) {
    AddRandom(600, 13);
    surveyCalcState().walkingDistance = 1e5;
    PeekAndPump();  // a repaint still waiting would forget the press
    m_cad->SetAbortFlag(true);
    surveyPlaceJoinsFrom(BaseRecord(), {});
    EXPECT_EQ(surveyCalcState().escape, 1);
    EXPECT_TRUE(ReportLines().empty());

    surveyCalcState().escape = 0;
    std::vector<unsigned> stations;
    for (const std::string& name : RNames(3)) {
        char copy[17] = "";
        name.copy(copy, 16);
        SURVCOORD rec{};
        stations.push_back(dbfLookup(kLookupFind, copy, rec));
    }
    PeekAndPump();
    m_cad->SetAbortFlag(true);
    surveyListPlacingJoins(BaseRecord(), stations, stations);
    std::vector<std::string> expected = ExpectedListing({RNames(1)}, {}, false);
    EXPECT_EQ(Listed(), expected);
}

}  // namespace
