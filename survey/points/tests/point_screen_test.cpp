// The automatic and manual screenings through their dialogs on a real point
// database: neighbours set onto the examined point, points deleted with and
// without their lines moved, the manual choices and Cancel, Escape; clouds
// checked against a brute-force search of every pair and of every line moved.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "database/points/point_lines.h"
#include "escape_press_window.h"
#include "survey/entry/point_scan.h"
#include "survey/points/point_screen.h"
#include "screen_fixture.h"

namespace {

class PointScreen : public tScreenTest {
protected:
    void Auto(double radius, bool setSame, bool retainLines) {
        m_report.Clear();
        char script[96];
        std::snprintf(script, sizeof script, "type 1069 %.4f; check %d%s", radius, setSame ? 1388 : 1387,
                      retainLines ? "; check 1219" : "");
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK);  // the filter sheet
        uiQueueAnswer(IDOK);  // the print manager
        surveyPointScreenAuto();
    }
    // 150 clusters of one to six points (C1, C2, ...) of random heights, each
    // within 1.4 of its cluster's place, the places spread by `low` to `high`
    // about (4000, 1500); the same cloud for the same seed.
    void AddCloud(std::uint32_t seed, double low, double high) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> across(low, high), spread(0, 1.4), unit(0, 1);
        int number = 0;
        for (int cluster = 0; cluster < 150; ++cluster) {
            const double y = 4000 + across(random), x = 1500 - 0.8 * across(random);
            const int size = 1 + static_cast<int>(unit(random) * 6);
            for (int k = 0; k < size; ++k)
                AddPoint(("C" + std::to_string(++number)).c_str(), y + spread(random), x - 0.6 * spread(random),
                         unit(random) * 20);
        }
    }
    // The manual screening with one answer per pair shown.
    void Manual(double radius, const std::vector<std::string>& pairs) {
        m_report.Clear();
        uiQueueAnswer(IDOK, "type 1069 " + std::to_string(radius));
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);
        for (const std::string& answer : pairs)
            uiQueueAnswer(answer == "cancel" ? IDCANCEL : IDOK, answer == "cancel" ? "" : answer);
        surveyPointScreenManual();
    }
    // The pairs "Manual Details" showed, by the names of its two points.
    static std::vector<std::string> PairsShown() {
        std::vector<std::string> shown;
        for (const ModalRecord& record : uiModalRecords())
            if (record.caption == "Manual Details")
                shown.push_back(record.text);
        return shown;
    }
    // The report's point lines, after its title, underline and blank line.
    std::vector<std::string> Listed() const {
        const std::vector<std::string> lines = LinesFrom("  Screen Points");
        std::vector<std::string> listed;
        for (std::size_t i = 3; i < lines.size() && !lines[i].empty(); ++i)
            listed.push_back(lines[i]);
        return listed;
    }
    // A point's lines by the other end's name, a break line with a '*'.
    static std::set<std::string> LinesOf(const std::string& name) {
        std::map<unsigned, SURVCOORD> byRef;
        for (const tMet& met : Walk())
            byRef[met.ref] = met.rec;
        std::set<std::string> lines;
        for (const auto& [ref, rec] : byRef) {
            if (name != rec.name)
                continue;
            for (int i = 0; i < kOwnLines; ++i)
                if (rec.lines[i] != 0)
                    lines.insert(std::string(byRef[rec.lines[i]].name) + ((rec.features >> i) & 1 ? "*" : ""));
            for (int i = 0; i < kShadowLines; ++i)
                if (rec.shadows[i] != 0) {
                    SURVCOORD other = byRef[rec.shadows[i]];
                    lines.insert(std::string(other.name) + (dbfIsFeatureLine(other, ref, rec.shadows[i]) ? "*" : ""));
                }
        }
        return lines;
    }
};

TEST_F(PointScreen, SetCoordsSameMovesEveryNeighbourOntoTheExaminedPointKeepingItsHeight) {
    AddPoint("S1", 1000, 2000, 10);
    AddPoint("S2", 1000.3, 2000.35, 11);
    AddPoint("S3", 999.8, 1999.7, 12);
    AddPoint("S4", 1000.55, 2000.1, 13);  // only within reach of S2
    AddPoint("FAR", 1010, 2010, 14);
    Auto(0.5, true, false);
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), 5u);
    for (const char* name : {"S1", "S2", "S3"}) {
        EXPECT_DOUBLE_EQ(points.at(name).y, 1000) << name;
        EXPECT_DOUBLE_EQ(points.at(name).x, 2000) << name;
    }
    EXPECT_DOUBLE_EQ(points.at("S2").z, 11);
    EXPECT_DOUBLE_EQ(points.at("S3").z, 12);
    // S4 was 0.57 from S1 and is examined on its own.
    EXPECT_DOUBLE_EQ(points.at("S4").y, 1000.55);
    EXPECT_DOUBLE_EQ(points.at("FAR").x, 2010);
    EXPECT_EQ(LinesFrom("  Screen")[0], "  Screen Points ( Radius 0.500 )");
    EXPECT_TRUE(Listed().empty());
}

TEST_F(PointScreen, DeletePointRemovesTheExaminedPointAndListsIt) {
    AddPoint("D1", 1000, 2000, 10);
    AddPoint("D2", 1000.3, 2000.35, 0);
    AddPoint("D3", 1001.5, 2000, 5);
    Auto(0.5, false, false);
    const auto points = StoredPoints();
    EXPECT_EQ(points.count("D1"), 0u);
    EXPECT_EQ(points.count("D2"), 1u);
    EXPECT_EQ(points.count("D3"), 1u);
    const std::vector<std::string> body = Listed();
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0], "  D1                   1000.000      2000.000     10.000  1");
}

TEST_F(PointScreen, RetainLineInfoLeavesTheDeletedPointsLinesOnItsNeighbour) {
    const unsigned p = AddPoint("P", 1000, 2000, 10);
    const unsigned q = AddPoint("Q", 1000.2, 2000.1, 10);
    const unsigned a = AddPoint("A", 1010, 2000, 10);
    const unsigned b = AddPoint("B", 1000, 2010, 10);
    const unsigned c = AddPoint("C", 990, 1990, 10);
    ASSERT_EQ(dbfAddLine(p, a, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(b, p, 1, 0), 1);  // owned by B, a break line
    ASSERT_EQ(dbfAddLine(p, q, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(q, c, 1, 0), 1);
    Auto(0.5, false, true);
    EXPECT_EQ(StoredPoints().count("P"), 0u);
    EXPECT_EQ(LinesOf("Q"), (std::set<std::string>{"A", "B*", "C*"}));
    EXPECT_EQ(LinesOf("A"), (std::set<std::string>{"Q"}));
    EXPECT_EQ(LinesOf("B"), (std::set<std::string>{"Q*"}));

    // Without it the lines go with the point.
    const unsigned r = AddPoint("R", 1000.1, 2010.2, 10);
    ASSERT_EQ(dbfAddLine(r, a, 1, 0), 1);
    Auto(0.5, false, false);
    EXPECT_EQ(StoredPoints().count("B"), 0u);  // B met before R, R keeps its own
    EXPECT_EQ(LinesOf("R"), (std::set<std::string>{"A*"}));
    EXPECT_EQ(LinesOf("Q"), (std::set<std::string>{"A", "C*"}));
}

TEST_F(PointScreen, ManualChoicesOnEitherPointOfEachPair) {
    AddPoint("M1", 1000, 2000, 10);
    AddPoint("M2", 1000.3, 2000.35, 7.5);
    AddPoint("M3", 1000.1, 1999.8, 8);
    AddPoint("N1", 1100, 2000, 3);
    AddPoint("N2", 1100.2, 2000, 4);
    // M1 with M2: zero M2's height; M1 with M3: skip; M2 with M1 (neither
    // marked): delete M1, the second; M3 has no unmarked neighbour left (M2
    // is 0.585 away); N1 with N2: delete N1, the first, which ends its turn.
    Manual(0.5, {"check 1241; press 1245", "press 1243", "check 1241; press 1244", "press 1244"});
    const auto points = StoredPoints();
    EXPECT_EQ(points.count("M1"), 0u);
    EXPECT_EQ(points.count("N1"), 0u);
    EXPECT_DOUBLE_EQ(points.at("M2").z, 0);
    EXPECT_DOUBLE_EQ(points.at("M2").y, 1000.3);
    EXPECT_DOUBLE_EQ(points.at("M3").z, 8);
    EXPECT_EQ(Listed(), (std::vector<std::string>{
                            "  M2                   1000.300      2000.350       .     1",
                            "  M1                   1000.000      2000.000     10.000  1",
                            "  N1                   1100.000      2000.000      3.000  1",
                        }));
    EXPECT_EQ(PairsShown().size(), 4u);
}

TEST_F(PointScreen, CancelInManualDetailsEndsTheScreeningWithoutRemoving) {
    AddPoint("M1", 1000, 2000, 10);
    AddPoint("M2", 1000.3, 2000.35, 7.5);
    AddPoint("M3", 1000.1, 1999.8, 8);
    AddPoint("N1", 1100, 2000, 3);
    AddPoint("N2", 1100.2, 2000, 4);
    Manual(0.5, {"press 1244", "cancel", "press 1244"});
    const auto points = StoredPoints();
    EXPECT_EQ(points.size(), 5u);
    EXPECT_EQ(PairsShown().size(), 2u);
    // The point marked for deletion stays, with its mark.
    EXPECT_EQ(surveyMark(points.at("M1")), 1);
}

TEST_F(PointScreen, TheManualScreeningOffersNoActions) {
    AddPoint("M1", 1000, 2000, 10);
    AddPoint("M2", 1000.3, 2000.35, 7.5);
    // "Set coords same" and "Retain line info" cannot be reached.
    m_report.Clear();
    uiQueueAnswer(IDOK, "check 1388; check 1219");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "press 1244");
    surveyPointScreenManual();
    const auto points = StoredPoints();
    EXPECT_EQ(points.count("M1"), 0u);
    EXPECT_DOUBLE_EQ(points.at("M2").x, 2000.35);
}

// Clusters of random size and spread: the points deleted against every pair
// searched by brute force in the walk's order, and what is left no closer
// than the radius.
TEST_F(PointScreen, DeletingInACloudAgainstABruteForceSearchOfEveryPair) {
    AddCloud(7031, -60, 45);
    const double radius = 0.7;
    const std::vector<tMet> walk = Walk();
    std::vector<bool> marked(walk.size(), false);
    std::set<std::string> expected;
    for (std::size_t p = 0; p < walk.size(); ++p)
        for (std::size_t q = 0; q < walk.size() && !marked[p]; ++q) {
            const double d = std::hypot(walk[p].rec.y - walk[q].rec.y, walk[p].rec.x - walk[q].rec.x);
            if (q != p && !marked[q] && d < radius - 1e-9) {
                marked[p] = true;
                expected.insert(walk[p].rec.name);
            }
        }
    Auto(radius, false, false);
    std::set<std::string> removed;
    const auto left = StoredPoints();
    for (const tMet& met : walk)
        if (left.count(met.rec.name) == 0)
            removed.insert(met.rec.name);
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(removed, expected);
    EXPECT_EQ(Listed().size(), expected.size());
    for (auto a = left.begin(); a != left.end(); ++a)
        for (auto b = std::next(a); b != left.end(); ++b)
            EXPECT_GE(std::hypot(a->second.y - b->second.y, a->second.x - b->second.x), radius - 1e-9)
                << a->first << " " << b->first;
}

// The same cloud set the same: no point lost, heights kept, each moved point
// within the radius of where it was and on a point left where it was, and the
// positions that remain no closer than the radius to each other.
TEST_F(PointScreen, SettingSameInACloudLeavesNoTwoPositionsWithinTheRadius) {
    AddCloud(9127, -300, 300);
    const double radius = 0.7;
    const auto before = StoredPoints();
    Auto(radius, true, false);
    const auto after = StoredPoints();
    ASSERT_EQ(after.size(), before.size());
    std::set<std::pair<double, double>> unmoved, positions;
    for (const auto& [name, rec] : after) {
        const SURVCOORD& was = before.at(name);
        EXPECT_EQ(rec.z, was.z) << name;
        positions.insert({rec.y, rec.x});
        if (rec.y == was.y && rec.x == was.x)
            unmoved.insert({rec.y, rec.x});
        else
            EXPECT_LT(std::hypot(rec.y - was.y, rec.x - was.x), radius) << name;
    }
    int moved = 0;
    for (const auto& [name, rec] : after)
        if (rec.y != before.at(name).y || rec.x != before.at(name).x) {
            ++moved;
            EXPECT_EQ(unmoved.count({rec.y, rec.x}), 1u) << name;
        }
    EXPECT_GT(moved, 100);
    for (auto a = positions.begin(); a != positions.end(); ++a)
        for (auto b = std::next(a); b != positions.end(); ++b)
            EXPECT_GE(std::hypot(a->first - b->first, a->second - b->second), radius - 1e-9);
}

// A cloud with lines, deleting with the lines kept: the lines left, by their
// ends' names and kind, against every line handed on pair by pair in the
// walk's order (a line onto the neighbour itself dropped, two lines to one
// point becoming one, a break line if either was), and each line held at
// both of its ends.
TEST_F(PointScreen, RetainingLinesInACloudAgainstEveryLineHandedOnByHand) {
    std::mt19937 random(321);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<unsigned> refs;
    for (int cluster = 0; cluster < 90; ++cluster) {
        const double y = 1030 + unit(random) * 40, x = 2000 - unit(random) * 30;
        const int size = 1 + static_cast<int>(unit(random) * 5);
        for (int k = 0; k < size; ++k)
            refs.push_back(AddPoint(("C" + std::to_string(refs.size() + 1)).c_str(), y + unit(random) * 1.2,
                                    x - unit(random) * 0.9, 1));
    }
    for (int i = 0; i < 160; ++i) {
        const std::size_t a = static_cast<std::size_t>(unit(random) * refs.size());
        const std::size_t b = std::min(refs.size() - 1, a + 1 + static_cast<std::size_t>(unit(random) * 6));
        dbfAddLine(refs[a], refs[b], unit(random) < 0.4 ? 1 : 0, 0);
    }
    using tLines = std::map<std::pair<std::string, std::string>, bool>;  // ends -> break line
    const auto stored = [] {
        const std::vector<tMet> walk = Walk();
        std::map<unsigned, SURVCOORD> byRef;
        for (const tMet& met : walk)
            byRef[met.ref] = met.rec;
        tLines lines;
        for (const tMet& met : walk) {
            for (int i = 0; i < kOwnLines; ++i)
                if (met.rec.lines[i] != 0)
                    lines[std::minmax(std::string(met.rec.name), std::string(byRef.at(met.rec.lines[i]).name))] =
                        ((met.rec.features >> i) & 1) != 0;
            // The owner of each line named back holds it once.
            for (const unsigned other : met.rec.shadows) {
                if (other == 0)
                    continue;
                const SURVCOORD& owner = byRef.at(other);
                EXPECT_EQ(std::count(std::begin(owner.lines), std::end(owner.lines), met.ref), 1)
                    << met.rec.name << " " << owner.name;
            }
        }
        return lines;
    };
    tLines expected = stored();
    const double radius = 0.7;
    const std::vector<tMet> walk = Walk();
    std::vector<bool> marked(walk.size(), false);
    for (std::size_t p = 0; p < walk.size(); ++p)
        for (std::size_t q = 0; q < walk.size() && !marked[p]; ++q) {
            if (q == p || marked[q] ||
                std::hypot(walk[p].rec.y - walk[q].rec.y, walk[p].rec.x - walk[q].rec.x) >= radius - 1e-9)
                continue;
            marked[p] = true;
            const std::string removed = walk[p].rec.name, kept = walk[q].rec.name;
            tLines handed;
            for (const auto& [ends, feature] : expected) {
                const std::string a = ends.first == removed ? kept : ends.first;
                const std::string b = ends.second == removed ? kept : ends.second;
                if (a != b)
                    handed[std::minmax(a, b)] |= feature;
            }
            expected = handed;
        }
    Auto(radius, false, true);
    EXPECT_GT(std::count(marked.begin(), marked.end(), true), 60);
    EXPECT_GT(expected.size(), 60u);
    EXPECT_EQ(stored(), expected);
}

// Escape in the removal pass: the points removed so far are gone, the others
// still marked; the next screening clears the marks and removes one point of
// every pair.
TEST_F(PointScreen, EscapeInTheRemovalKeepsTheRestMarkedForTheNextScreening) {
    constexpr int kPairs = 1500;
    for (int i = 0; i < kPairs; ++i) {
        AddPoint(("E" + std::to_string(2 * i)).c_str(), 1000 + i, 2000, 1);
        AddPoint(("E" + std::to_string(2 * i + 1)).c_str(), 1000.1 + i, 2000, 2);
    }
    {
        EscapePressWindow escape(Cad(), [this] { return m_report.GetLineCount() > 50; });
        Auto(0.5, false, false);
    }
    std::size_t marked = 0;
    const auto left = StoredPoints();
    for (const auto& [name, rec] : left)
        marked += surveyMark(rec) != 0 ? 1 : 0;
    ASSERT_GT(left.size(), std::size_t{kPairs}) << "Escape stopped the removal";
    EXPECT_EQ(left.size() - marked, std::size_t{kPairs});
    EXPECT_EQ(Listed().size(), 2 * kPairs - left.size());
    EXPECT_EQ(ReportLines().back(), "");
    Auto(0.5, false, false);
    EXPECT_EQ(StoredPoints().size(), std::size_t{kPairs});
}

}  // namespace
