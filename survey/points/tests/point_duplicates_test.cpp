// Duplicate removal through its dialog on a real point database: heights
// compared or not, lines handed to the point repeated (also when removals
// have moved that point within its bucket), a fence, the filter, the count,
// the dialog's fence controls, and a cloud against a brute-force answer.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_work.h"
#include "survey/points/point_duplicates.h"
#include "survey/points/point_screen_runners.h"
#include "survey/points/remove_dup_dlg.h"
#include "screen_fixture.h"

namespace {

// Drives the duplicate removal with queued answers on a real point database and compares the
// points, lines and report left with hand-worked or brute-force results. Remove queues the answers
// in the order the windows open and runs the command; Names and Lines then read the database
// afresh, and Listed reads the report. References are not kept across a removal, since it can move
// points within a bucket, so results are compared by name. A derived dialog records its control
// states in static members for the fence tests.
constexpr unsigned kBucketPoints = 500;  // the points a bucket of the database holds

class RemoveDuplicates : public tScreenTest {
protected:
    // The command with the dialog answered by script and the filter sheet,
    // when asked, as the project has it.
    void Remove(const std::string& script, bool filterSheet = false) {
        // Emptied first, so that Listed and the line count speak of this run alone.
        m_report.Clear();
        uiQueueAnswer(IDOK, script);
        if (filterSheet)
            uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);  // the print manager
        uiQueueAnswer(IDOK);  // the count's box
        surveyPointRemoveDuplicates();
    }
    std::vector<std::string> Listed() const {
        const std::vector<std::string> lines = LinesFrom("  Remove Duplicate Points");
        std::vector<std::string> listed;
        // Starts after the two heading lines and the one that follows them, and stops at the empty
        // line. When points were removed, the last entry is therefore the count and not a point.
        for (std::size_t i = 3; i < lines.size() && !lines[i].empty(); ++i)
            listed.push_back(lines[i]);
        return listed;
    }
    static std::set<std::string> Names() {
        std::set<std::string> names;
        for (const auto& [name, rec] : StoredPoints())
            names.insert(name);
        return names;
    }
    // Each line once, by its two ends' names in order.
    static std::set<std::pair<std::string, std::string>> Lines() {
        // Lines are stored as references to the other end, so the names have to be known before
        // the second pass. A line to a point no longer in the database makes names.at throw and
        // fails the test.
        std::map<unsigned, std::string> names;
        const std::vector<tMet> walk = Walk();
        for (const tMet& met : walk)
            names[met.ref] = met.rec.name;
        std::set<std::pair<std::string, std::string>> lines;
        // A line is stored at both its ends, and putting the two names in order turns both entries
        // into one pair of the set. An entry of 0 is a free slot. The pair minmax returns refers
        // to its arguments, so it is copied into the set within the same expression.
        for (const tMet& met : walk)
            for (const unsigned other : met.rec.lines)
                if (other != 0)
                    lines.insert(std::minmax(std::string(met.rec.name), names.at(other)));
        return lines;
    }
    // The name goes into the list of fences and the nodes into a section of that name, as Node1,
    // Node2 and so on. The fence is closed only if the caller repeats the first node at the end.
    static void AddFence(const char* name, const std::vector<std::pair<double, double>>& nodes) {
        coreSetJobDefault("Fence Names", "Item1", name);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            char key[32], value[64];
            std::snprintf(key, sizeof key, "Node%zu", i + 1);
            std::snprintf(value, sizeof value, "%.3f,%.3f", nodes[i].first, nodes[i].second);
            coreSetJobDefault(name, key, value);
        }
    }
};

TEST_F(RemoveDuplicates, WithoutHeightsAPointAtTheSamePlaceGoesWithHeightsItStays) {
    for (const bool heights : {false, true}) {
        SCOPED_TRACE(heights);
        AddPoint("K1", 1000, 2000, 10);
        // In whole millimetres 1000.0004 and 1999.9996 become 1000000 and 2000000, the same as K1,
        // while N1 below comes to 1000001 and is a different place.
        AddPoint("H1", 1000.0004, 1999.9996, 12);  // the same millimetre, another height
        AddPoint("S1", 1000, 2000, 10);            // the same height too
        AddPoint("O1", 1000, 2000, 10, 2);         // another surface
        AddPoint("N1", 1000.001, 2000, 10);        // a millimetre off
        Remove(heights ? "check 1408" : "");
        EXPECT_EQ(Names(), heights ? (std::set<std::string>{"H1", "K1", "N1", "O1"})
                                   : (std::set<std::string>{"K1", "N1", "O1"}));
        const std::vector<std::string> listed = Listed();
        // One line for each point removed plus the count: S1 alone with heights compared, H1 and
        // S1 without.
        ASSERT_EQ(listed.size(), heights ? 2u : 3u);
        EXPECT_EQ(listed.back(), heights ? "  1 points removed." : "  2 points removed.");
        EXPECT_EQ(listed[0], heights ? "  S1                   1000.000      2000.000     10.000  1"
                                     : "  H1                   1000.000      2000.000     12.000  1");
        EXPECT_EQ(Messages().back(), listed.back());
        // The walk is taken again after each removal because the references of the points left may
        // have changed.
        for (std::vector<tMet> left = Walk(); !left.empty(); left = Walk())
            dbfRemCoord(left.front().ref);
    }
}

// The report still gets its heading, but no count line and no box, so the last answer Remove
// queues is not used.
TEST_F(RemoveDuplicates, NoDuplicatesRemovesNothingAndCountsNothing) {
    AddPoint("K1", 1000, 2000, 10);
    AddPoint("K2", 1000.001, 2000, 10);
    Remove("");
    EXPECT_EQ(Names().size(), 2u);
    EXPECT_EQ(LinesFrom("  Remove Duplicate Points")[1], "  =======================");
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RemoveDuplicates, RetainedLinesGoToThePointRepeatedKeepingTheirKind) {
    const unsigned k = AddPoint("K", 1000, 2000, 10);
    const unsigned d = AddPoint("D", 1000, 2000, 10);
    const unsigned a = AddPoint("A", 1010, 2000, 10);
    const unsigned b = AddPoint("B", 1000, 2010, 10);
    // The third argument is the kind of the line; 1 is what dbfIsFeatureLine has to report at the
    // end, after the line has passed from D to K.
    ASSERT_EQ(dbfAddLine(d, a, 1, 0), 1);
    ASSERT_EQ(dbfAddLine(b, d, 0, 0), 1);
    // Handed on to K, this line would join K to itself, so it has to disappear and is missing from
    // the lines expected.
    ASSERT_EQ(dbfAddLine(d, k, 0, 0), 1);
    Remove("check 1219");
    EXPECT_EQ(Names(), (std::set<std::string>{"A", "B", "K"}));
    EXPECT_EQ(Lines(), (std::set<std::pair<std::string, std::string>>{{"A", "K"}, {"B", "K"}}));
    const auto points = StoredPoints();
    // The references are looked up again by name, since those AddPoint returned may be out of date
    // after the removal.
    unsigned kRef = 0;
    for (const tMet& met : Walk())
        if (std::string(met.rec.name) == "K")
            kRef = met.ref;
    SURVCOORD aRec = points.at("A");
    unsigned aRef = 0;
    for (const tMet& met : Walk())
        if (std::string(met.rec.name) == "A")
            aRef = met.ref;
    EXPECT_EQ(dbfIsFeatureLine(aRec, kRef, aRef), 1);
}

// The point repeated is the last of a full bucket; a removal earlier in that
// bucket moves it into the freed slot before its duplicate in the next
// bucket hands it its lines.
TEST_F(RemoveDuplicates, RetainedLinesFollowThePointRepeatedWhenARemovalMovedIt) {
    unsigned first = 0;
    // Adds 499 points, so that K is the 500th and fills the bucket. They lie on x 2000, away from
    // K, D and A on 2001, and F3 is the one duplicate among them.
    for (unsigned i = 1; i < kBucketPoints; ++i) {
        const std::string name = "F" + std::to_string(i);
        // F3 repeats F2.
        const unsigned ref = AddPoint(name.c_str(), 1000 + (i == 3 ? 2 : i) * 0.01, 2000, 5);
        if (i == 1)
            first = ref;
    }
    const unsigned k = AddPoint("K", 1001, 2001, 10);
    const unsigned d = AddPoint("D", 1001, 2001, 10);
    const unsigned a = AddPoint("A", 1002, 2001, 10);
    // References run on within a bucket, and (ref - 1) / 500 gives its number: with first = 1, K
    // is 500 in bucket 0 and D is 501 in bucket 1. Without this layout the test would not reach
    // the case it is for.
    ASSERT_EQ(k, first + kBucketPoints - 1) << "K closes the first bucket";
    ASSERT_NE((d - 1) / kBucketPoints, (k - 1) / kBucketPoints) << "D lies in the next bucket";
    ASSERT_EQ(dbfAddLine(d, a, 0, 0), 1);
    Remove("check 1219");
    EXPECT_EQ(Names().count("F3"), 0u);
    EXPECT_EQ(Names().count("D"), 0u);
    // The line has to end at K's new place. Had the old reference been used, it would not lead to
    // K.
    EXPECT_EQ(Lines(), (std::set<std::pair<std::string, std::string>>{{"A", "K"}}));
}

TEST_F(RemoveDuplicates, AFenceAndTheFilterLimitTheRemoval) {
    AddFence("Yard", {{990, 1990}, {990, 2010}, {1010, 2010}, {1010, 1990}, {990, 1990}});
    AddPoint("IN1", 1000, 2000);
    AddPoint("IN2", 1000, 2000);
    AddPoint("XIN", 1000, 2000);
    AddPoint("OUT1", 1100, 2000);
    AddPoint("OUT2", 1100, 2000);
    NAMEFILT filter;
    dbfResetFilter(filter);
    std::strcpy(filter.exclude[0], "X*");
    dbfSaveNameFilter(&filter);
    // Inside the fence IN2 goes, while XIN stays because the filter excludes it. OUT2 repeats OUT1
    // but lies outside.
    Remove("check 1306; select 1305 Yard; check 1053", true);
    EXPECT_EQ(Names(), (std::set<std::string>{"IN1", "OUT1", "OUT2", "XIN"}));
    EXPECT_STREQ(surveyPointParams().fenceName, "Yard");
    // The fence is chosen again the next time (the filter not asked now);
    // without it the whole site.
    Remove("check 1306");
    EXPECT_EQ(Names(), (std::set<std::string>{"IN1", "OUT1", "OUT2"}));
    AddPoint("OUT3", 1100, 2000);
    Remove("");
    EXPECT_EQ(Names(), (std::set<std::string>{"IN1", "OUT1"}));
    // A run without a fence clears the name kept, and the working fence is left empty, so neither
    // limits a later command.
    EXPECT_STREQ(surveyPointParams().fenceName, "");
    EXPECT_EQ(surveyWork().fence.GetSize(), 0);
}

TEST_F(RemoveDuplicates, AFenceThatCannotBeReadRemovesNothingRatherThanEverything) {
    AddFence("Open", {{990, 1990}, {990, 2010}, {1010, 2010}});  // not closed
    AddPoint("IN1", 1000, 2000);
    AddPoint("IN2", 1000, 2000);
    // Yard's counterpart here lacks the repeated first node. The message takes the next queued
    // answer, and the report is never opened.
    Remove("check 1306; select 1305 Open");
    EXPECT_EQ(Names(), (std::set<std::string>{"IN1", "IN2"}));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(),
              "The fence Open could not be read: it is not closed or has fewer than three nodes.\nNo points have "
              "been removed.");
    EXPECT_EQ(m_report.GetLineCount(), 0);
}

// The dialog as the runner shows it, with what it showed kept.
class tWatchedRemoveDupDlg : public CRemoveDupDlg {
public:
    using CRemoveDupDlg::CRemoveDupDlg;
    // The base class sets the controls up first; their state is then read before the script can
    // change it.
    BOOL OnInitDialog() override {
        const BOOL result = CRemoveDupDlg::OnInitDialog();
        useFenceOpen = GetDlgItem(kUseFence)->IsWindowEnabled() != FALSE;
        fenceOpen = GetDlgItem(kFence)->IsWindowEnabled() != FALSE;
        GetDlgItemText(kFence, selected);
        return result;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The command is handled first, so the value kept is the fence display after it.
        const BOOL result = CRemoveDupDlg::OnCommand(wParam, lParam);
        shownAfter.push_back(FenceShown());
        return result;
    }
    // Static because the runner creates the dialog and destroys it before the test can look. The
    // flags start true, so a false one shows that OnInitDialog has run.
    static inline bool useFenceOpen = true, fenceOpen = true;
    static inline std::string selected;
    static inline std::vector<bool> shownAfter;
};

TEST_F(RemoveDuplicates, UseFenceIsOffWithoutFencesAndTheFenceShowsWhileChosen) {
    uiQueueAnswer(IDOK);
    EXPECT_EQ(RunSurveyDialog<tWatchedRemoveDupDlg>(std::string()), 1);
    EXPECT_FALSE(tWatchedRemoveDupDlg::useFenceOpen);
    EXPECT_FALSE(tWatchedRemoveDupDlg::fenceOpen);

    AddFence("Yard", {{990, 1990}, {990, 2010}, {1010, 2010}, {990, 1990}});
    // The first run added entries of its own, and the comparison below reads from the front.
    tWatchedRemoveDupDlg::shownAfter.clear();
    uiQueueAnswer(IDCANCEL, "check 1306; uncheck 1306; check 1306");
    // The name passed in is selected although Use Fence is not checked, so the list is disabled
    // but already shows Yard. The runner gives 0 for Cancel and 1 for OK.
    EXPECT_EQ(RunSurveyDialog<tWatchedRemoveDupDlg>(std::string("Yard")), 0);
    EXPECT_TRUE(tWatchedRemoveDupDlg::useFenceOpen);
    EXPECT_FALSE(tWatchedRemoveDupDlg::fenceOpen);
    EXPECT_EQ(tWatchedRemoveDupDlg::selected, "Yard");
    ASSERT_GE(tWatchedRemoveDupDlg::shownAfter.size(), 3u);
    EXPECT_EQ(std::vector<bool>(tWatchedRemoveDupDlg::shownAfter.begin(), tWatchedRemoveDupDlg::shownAfter.begin() + 3),
              (std::vector<bool>{true, false, true}));
    // Cancel took the drawn fence off.
    EXPECT_FALSE(tWatchedRemoveDupDlg::shownAfter.back());
}

// A cloud of points in one corner of the site, a third repeating an earlier
// point (some at another height, some on the other surface), with lines:
// the points removed and the lines left against a brute-force answer.
TEST_F(RemoveDuplicates, ACloudWithLinesAgainstABruteForceAnswer) {
    // A fixed seed repeats the same cloud, so a failure can be reproduced.
    std::mt19937 random(4243);
    std::uniform_real_distribution<double> unit(0, 1);
    struct Added {
        std::string name;
        unsigned ref;
        double y, x, z;
        std::uint16_t surface;
    };
    std::vector<Added> added;
    for (int i = 0; i < 1800; ++i) {
        Added p{"C" + std::to_string(i), 0, 3000 + unit(random) * 40, 5000 + unit(random) * 25,
                std::floor(unit(random) * 4), static_cast<std::uint16_t>(unit(random) < 0.25 ? 2 : 1)};
        // The first eleven points are always new, so there are models to choose from.
        if (i > 10 && unit(random) < 0.35) {
            const Added& model = added[static_cast<std::size_t>(unit(random) * added.size())];
            // Moves the copy by up to 0.4 mm, which can cross a rounding limit: a model at
            // 3000.0004 rounds to 3000000 mm, but moved by 0.0002 it rounds to 3000001. Not every
            // copy is therefore a duplicate.
            p.y = model.y + (unit(random) - 0.5) * 0.0008;
            p.x = model.x;
            // 3 - surface swaps surfaces 1 and 2.
            p.surface = unit(random) < 0.9 ? model.surface : 3 - model.surface;
            p.z = unit(random) < 0.5 ? model.z : model.z + 1;
        }
        p.ref = AddPoint(p.name.c_str(), p.y, p.x, p.z, p.surface);
        added.push_back(p);
    }
    for (int i = 0; i < 600; ++i) {
        const Added& a = added[static_cast<std::size_t>(unit(random) * added.size())];
        const Added& b = added[static_cast<std::size_t>(unit(random) * added.size())];
        // Random pairs may repeat, so the result is not checked; the lines really stored are read
        // back with Lines().
        if (a.surface == b.surface && a.name != b.name)
            dbfAddLine(a.ref, b.ref, 0, 0);
    }
    const std::set<std::pair<std::string, std::string>> linesBefore = Lines();
    // Heights are compared first because that run leaves the points differing in height alone for
    // the second. The other way round, the second run would find nothing to remove.
    for (const bool heights : {true, false}) {
        SCOPED_TRACE(heights);
        // Brute force: in the walk's order, a point repeats the first point
        // before it that is itself kept, on its surface, at its millimetre.
        const std::vector<tMet> walk = Walk();
        // Maps each name to the point that stands for it, itself if it is kept. If C5 and C9 both
        // repeat C2, both map to C2 and not C9 to C5, because only kept points are compared.
        std::map<std::string, std::string> keeper;
        std::vector<std::size_t> kept;
        for (std::size_t j = 0; j < walk.size(); ++j) {
            const SURVCOORD& b = walk[j].rec;
            keeper[b.name] = b.name;
            for (const std::size_t i : kept) {
                const SURVCOORD& a = walk[i].rec;
                if (a.surface == b.surface && std::llround(a.y * 1000) == std::llround(b.y * 1000) &&
                    std::llround(a.x * 1000) == std::llround(b.x * 1000) && (!heights || a.z == b.z)) {
                    keeper[b.name] = a.name;
                    break;
                }
            }
            if (keeper[b.name] == b.name)
                kept.push_back(j);
        }
        std::set<std::string> expectedNames;
        for (const auto& [name, keptAs] : keeper)
            if (keptAs == name)
                expectedNames.insert(name);
        // Both ends are replaced by the points that stand for them. A line whose ends come
        // together disappears, and lines that become the same pair count once. This has to be
        // worked out before Remove, while Lines() still shows the old state.
        std::set<std::pair<std::string, std::string>> expectedLines;
        for (const auto& [a, b] : Lines())
            if (keeper.at(a) != keeper.at(b))
                expectedLines.insert(std::minmax(keeper.at(a), keeper.at(b)));
        Remove(heights ? "check 1408; check 1219" : "check 1219");
        // Makes sure that this round really has something to remove.
        EXPECT_LT(expectedNames.size(), walk.size());
        EXPECT_EQ(Names(), expectedNames);
        EXPECT_EQ(Lines(), expectedLines);
    }
    // Guards against a cloud with hardly any lines, for which the comparisons above would prove
    // little.
    EXPECT_GT(linesBefore.size(), 200u);
}

}  // namespace
