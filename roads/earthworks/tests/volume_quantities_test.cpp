// Volumes between sections by end areas, topsoil and compaction, the running
// sums and the listing's interval and closing lines, set beside
// tests/volume_reference.py; the bank and ground lengths by hand.

#include "earthworks/volume_quantities.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "database/strings/xsection.h"
#include "script_output.h"

namespace {

struct VolumeRunSection {
    double chainage;
    VolumeSectionMeasures m;
};

struct VolumeRunCase {
    const char* name;
    double depth, factor, start;
    bool massHaul;
    std::vector<VolumeRunSection> sections;
};

// The listing's lines and values of a run as this library gives them, in the
// reference script's layout.
std::string VolumeRunOurs(const VolumeRunCase& c) {
    VolumeTotals totals;
    totals.massHaul = c.start;
    std::string out;
    char values[400];
    for (std::size_t i = 1; i < c.sections.size(); ++i) {
        const auto& a = c.sections[i - 1];
        const auto& b = c.sections[i];
        const double length = b.chainage - a.chainage;
        const VolumeInterval v = VolumeIntervalBetween(a.m, b.m, length, c.depth, c.factor);
        totals.Add(v, a.m, b.m, length);
        std::snprintf(values, sizeof values, "%.9f %.9f %.9f %.9f %.9f %.9f %.9f %.9f\n", v.basicCut, v.basicFill,
                      v.topsoilCut, v.topsoilFill, v.excess, v.compaction, v.finalCut, v.finalFill);
        out += values;
        out += VolumeIntervalLine(v, totals, c.massHaul) + "\n";
    }
    for (const std::string& line : VolumeTotalsLines(totals, c.factor, c.depth, false))
        out += line + "\n";
    return out;
}

std::string VolumeRunTheirs(const VolumeRunCase& c) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("volume_run_" + std::to_string(::getpid()) + "_" + c.name + ".txt");
    {
        std::ofstream f(path);
        f.precision(17);
        f << c.depth << ' ' << c.factor << ' ' << c.start << ' ' << (c.massHaul ? 1 : 0) << '\n';
        for (const auto& s : c.sections)
            f << s.chainage << ' ' << s.m.cutArea << ' ' << s.m.fillArea << ' ' << s.m.cutStrip << ' '
              << s.m.fillStrip << ' ' << s.m.bank << ' ' << s.m.cutSlopeFinish << ' ' << s.m.fillSlopeFinish
              << '\n';
    }
    const std::string text =
        CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR "/roads/earthworks/tests/volume_reference.py '" + path.string() + "'");
    std::filesystem::remove(path);
    return text;
}

std::vector<std::string> VolumeLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("csv ", 0) != 0)
            lines.push_back(line);
    return lines;
}

// Asymmetric runs: uneven steps, cut and fill changing sides, topsoil beyond
// the cut in some intervals, a start in cut and one in fill.
const std::vector<VolumeRunCase>& VolumeRunCases() {
    static const std::vector<VolumeRunCase> cases = {
        {"mass_haul_from_cut", 0.15, 87.5, -1234.5, true,
         {{100.0, {12.5, 0.0, 14.2, 0.0, 16.3, 4.1, 0.0}},
          {117.3, {8.25, 1.75, 12.0, 3.5, 15.9, 3.2, 1.1}},
          {140.0, {0.3, 9.6, 2.2, 13.1, 17.4, 0.0, 5.8}},
          {141.7, {0.0, 14.05, 0.0, 15.6, 18.2, 0.0, 6.7}},
          {190.25, {21.7, 0.0, 16.8, 0.0, 15.1, 5.5, 0.0}}}},
        {"cumulative_bulking", 0.3, 112.0, 0.0, false,
         {{0.0, {3.0, 2.0, 9.0, 4.0, 0.0, 0.0, 0.0}},
          {20.0, {45.0, 0.5, 11.0, 1.0, 0.0, 0.0, 0.0}},
          {35.5, {60.25, 0.0, 12.5, 0.0, 0.0, 0.0, 0.0}},
          {80.0, {1.0, 30.0, 4.0, 10.0, 0.0, 0.0, 0.0}}}},
        {"mass_haul_from_fill_all_kept", 0.0, 100.0, 500.0, true,
         {{1000.0, {40.0, 0.0, 10.0, 0.0, 12.0, 2.0, 0.0}},
          {1012.5, {80.0, 0.0, 10.0, 0.0, 12.4, 3.0, 0.0}},
          {1031.0, {70.0, 5.0, 10.0, 2.0, 12.8, 2.5, 0.4}}}},
    };
    return cases;
}

TEST(VolumeQuantities, ARunsIntervalsOrdinatesAndTotalsAreThoseOfTheReferenceScript) {
    for (const VolumeRunCase& c : VolumeRunCases()) {
        SCOPED_TRACE(c.name);
        const auto ours = VolumeLines(VolumeRunOurs(c));
        const auto theirs = VolumeLines(VolumeRunTheirs(c));
        ASSERT_EQ(ours.size(), theirs.size()) << VolumeRunTheirs(c);
        for (std::size_t i = 0; i < ours.size(); ++i) {
            std::istringstream a(ours[i]), b(theirs[i]);
            std::vector<double> x, y;
            for (double v; a >> v;)
                x.push_back(v);
            for (double v; b >> v;)
                y.push_back(v);
            // A values row is eight numbers; every other line is text to match as written.
            if (x.size() == 8 && ours[i].find("  ") == std::string::npos) {
                ASSERT_EQ(y.size(), 8u) << theirs[i];
                for (std::size_t f = 0; f < 8; ++f)
                    EXPECT_NEAR(x[f], y[f], 1e-9 * (1 + std::fabs(y[f]))) << "line " << i << " value " << f;
            } else {
                EXPECT_EQ(ours[i], theirs[i]) << "line " << i;
            }
        }
    }
}

TEST(VolumeQuantities, TopsoilCompactionAndExcessByHand) {
    struct Row {
        const char* name;
        double cutA, cutB, stripA, stripB, fillA, fillB, length, depth, factor;
        double compaction, finalCut, excess, finalFill;
    };
    const Row rows[] = {
        // 100 m3 of cut, no topsoil: 90 per cent leaves 90 with 10 lost.
        {"factor 90", 10, 10, 0, 0, 0, 0, 10, 0.2, 90, 10, 90, 0, 0},
        {"factor 100 loses nothing", 10, 10, 0, 0, 0, 0, 10, 0.2, 100, 0, 100, 0, 0},
        // 100 m3 cut less 30 of topsoil, bulked to 120 per cent: 84 final.
        {"bulking", 10, 10, 10, 20, 0, 0, 10, 0.2, 120, -14, 84, 0, 0},
        // 20 m3 of cut under 30 of topsoil: 10 made up as fill, nothing to compact.
        {"topsoil beyond the cut", 2, 2, 10, 10, 1, 3, 10, 0.3, 90, 0, 0, 10, 30},
        {"topsoil equal to the cut", 3, 3, 10, 10, 0, 0, 10, 0.3, 90, 0, 0, 0, 0},
        {"no cut at all", 0, 0, 0, 0, 4, 6, 7, 0.2, 90, 0, 0, 0, 35},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        VolumeSectionMeasures a, b;
        a.cutArea = r.cutA, b.cutArea = r.cutB;
        a.cutStrip = r.stripA, b.cutStrip = r.stripB;
        a.fillArea = r.fillA, b.fillArea = r.fillB;
        const VolumeInterval v = VolumeIntervalBetween(a, b, r.length, r.depth, r.factor);
        EXPECT_NEAR(v.compaction, r.compaction, 1e-9);
        EXPECT_NEAR(v.finalCut, r.finalCut, 1e-9);
        EXPECT_NEAR(v.excess, r.excess, 1e-9);
        EXPECT_NEAR(v.finalFill, r.finalFill, 1e-9);
        VolumeTotals t;
        t.Add(v, a, b, r.length);
        // The excess counts in the total cut as well as in the fill.
        EXPECT_NEAR(t.totalCut, v.basicCut + r.excess, 1e-9);
        EXPECT_NEAR(t.massHaul, r.finalFill - r.finalCut, 1e-9);
    }
}

TEST(VolumeQuantities, MassHaulOrdinateStandsInTheColumnOfItsSign) {
    auto Ordinates = [](const std::string& line) { return line.substr(line.size() - 18); };
    VolumeInterval v;
    VolumeTotals t;
    t.massHaul = -250.04;
    t.cutAvailable = 7, t.totalFill = 9;
    EXPECT_EQ(Ordinates(VolumeIntervalLine(v, t, true)), "    250.0      0.0");
    t.massHaul = 250.04;
    EXPECT_EQ(Ordinates(VolumeIntervalLine(v, t, true)), "      0.0    250.0");
    EXPECT_EQ(Ordinates(VolumeIntervalLine(v, t, false)), "      7.0      9.0");
    // A whole-number column past an int's range is held, not wrapped.
    v.topsoilCut = 1e20;
    EXPECT_NE(VolumeIntervalLine(v, t, true).find("2147483647"), std::string::npos);
}

TEST(VolumeQuantities, ClosingLinesLeaveOutBanksOfNoAreaAndNoteAnUnfinishedLayer) {
    VolumeTotals t;
    t.cutAvailable = 120, t.totalFill = 150, t.topsoil = 40, t.fillSlopeFinish = 12.5, t.cutSlopeFinish = 3;
    auto text = [](const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines)
            s += l + "\n";
        return s;
    };
    const std::string plain = text(VolumeTotalsLines(t, 90, 0.15, false));
    EXPECT_NE(plain.find("         30.00 cu.m. of fill shortfall and:-"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("of banks"), std::string::npos);
    EXPECT_EQ(plain.find("topsoil cover"), std::string::npos);
    EXPECT_NE(plain.find("         12.50 m2    of Fill slope Finishing (COLTO)\n"
                         "          3.00 m2    of Cut slope Finishing (COLTO)\n"),
              std::string::npos);
    const std::string unfinished = text(VolumeTotalsLines(t, 90, 0.15, true));
    EXPECT_EQ(unfinished.find("COLTO"), std::string::npos);
    EXPECT_NE(unfinished.find("     Slope Finishing can only be calculated on the Finished road layer.\n"),
              std::string::npos);
    t.bankArea = 16;
    const std::string banks = text(VolumeTotalsLines(t, 90, 0.15, false));
    EXPECT_NE(banks.find("         16.00 m2    of banks giving :-\n          2.50 m     of topsoil cover\n"),
              std::string::npos)
        << banks;
}

XSECTION VolumeSection(std::initializer_list<std::pair<double, double>> points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    for (const auto& [o, e] : points) {
        s.points[s.count].offset = o;
        s.points[s.count].elevation = e;
        ++s.count;
    }
    return s;
}

TEST(VolumeQuantities, BankLengthIsTheFirstAndLastSegmentsSlopeLengths) {
    EXPECT_NEAR(SectionBankLength(VolumeSection({{-10, 0}, {-7, 4}, {0, 5}, {6, 4}, {8, 3}})), 5 + std::sqrt(5.0),
                1e-12);
    EXPECT_NEAR(SectionBankLength(VolumeSection({{-3, 1}, {1, 4}})), 10, 1e-12);
    EXPECT_EQ(SectionBankLength(VolumeSection({{-3, 1}})), 0);
    EXPECT_EQ(SectionBankLength(VolumeSection({})), 0);
}

TEST(VolumeQuantities, GroundLengthFollowsTheGroundBetweenTheEnds) {
    const XSECTION ground = VolumeSection({{-10, 0}, {-4, 8}, {2, 8}, {5, 4}});
    struct Row {
        const char* name;
        double o1, e1, o2, e2, length;
    };
    const Row rows[] = {
        // 3 in plan before the ground starts, then (-13,0) -> (-10,0) -> (-4,8) -> (-1,8).
        {"starting before the ground", -13, 0, -1, 8, 3 + 3 + 10 + 3},
        {"no ground point between: straight", -3, 8, 1, 5, 5},
        {"several points", -7, 4, 4, 7, 5 + 6 + std::hypot(2.0, 1.0)},
        // 4 in plan beyond the ground's end; the step past its last point is left out.
        {"ending beyond the ground", 3, 6, 9, 1, 4 + 2 * std::sqrt(2.0)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(GroundLengthBetween(r.o1, r.e1, r.o2, r.e2, ground), r.length, 1e-12);
    }
}

TEST(VolumeQuantities, FootprintSplitsAtInnerCrossingsOnly) {
    struct Row {
        const char* name;
        XSECTION batter, ground;
        FootprintMeasures want;
    };
    const double a = 5.0 / 3, b = 19.0 / 3;  // the two inner crossings of the second row
    const double ea = 101 + (a + 1) / 12;
    const Row rows[] = {
        // The first segment's crossing at -8 splits nothing; the inner one at 3 does.
        {"flat ground",
         VolumeSection({{-10, 99}, {-6, 101}, {0, 101}, {6, 99}, {10, 98}}),
         VolumeSection({{-20, 100}, {20, 100}}),
         {7, 13, std::sqrt(53.0), std::sqrt(170.0)}},
        {"ground rising under a fill, cut, fill",
         VolumeSection({{-12, 100.5}, {-8, 101}, {-1, 101}, {5, 101.5}, {9, 103}, {14, 104}}),
         VolumeSection({{-20, 100}, {-2, 100}, {4, 102}, {20, 102}}),
         {b - a, a + 12 + (14 - b),
          std::hypot(4 - a, 102 - ea) + (b - 4),
          std::hypot(10.0, 0.5) + std::hypot(a + 2, ea - 100) + std::hypot(14 - b, 2.0)}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const FootprintMeasures f = SectionFootprint(r.batter, r.ground);
        EXPECT_NEAR(f.cutPlanWidth, r.want.cutPlanWidth, 1e-9);
        EXPECT_NEAR(f.fillPlanWidth, r.want.fillPlanWidth, 1e-9);
        EXPECT_NEAR(f.cutGroundLength, r.want.cutGroundLength, 1e-9);
        EXPECT_NEAR(f.fillGroundLength, r.want.fillGroundLength, 1e-9);
    }
}

// The crossing a slope finishing asks for, found by trying every ground
// segment: where the line through batter points i and j meets one, on both.
SlopeGroundCrossing VolumeGroundCrossing(const XSECTION& batter, const XSECTION& ground) {
    return [&batter, &ground](int i, int j, int) {
        const SECTMEM& a = batter.points[i];
        const SECTMEM& b = batter.points[j];
        for (int k = 0; k + 1 < ground.count; ++k) {
            const SECTMEM& p = ground.points[k];
            const SECTMEM& q = ground.points[k + 1];
            const double dx = b.offset - a.offset, dy = b.elevation - a.elevation;
            const double ex = q.offset - p.offset, ey = q.elevation - p.elevation;
            const double d = dx * ey - dy * ex;
            if (d == 0)
                continue;
            const double t = ((p.offset - a.offset) * ey - (p.elevation - a.elevation) * ex) / d;
            const double u = ((p.offset - a.offset) * dy - (p.elevation - a.elevation) * dx) / d;
            if (t >= -1e-12 && t <= 1 + 1e-12 && u >= -1e-12 && u <= 1 + 1e-12)
                return PNT_2D_record{a.offset + t * dx, a.elevation + t * dy};
        }
        return PNT_2D_record{0, 0};
    };
}

TEST(VolumeQuantities, SlopeFinishingFollowsEachSideInToItsShoulder) {
    const double r5 = std::sqrt(5.0), r10 = std::sqrt(10.0), r20 = std::sqrt(20.0);
    const std::vector<std::array<double, 3>> road = {
        {-10, 98, 0}, {-6, 100, -100}, {0, 100.2, 0}, {6, 100, 100}, {9, 101, 0}};
    const struct {
        const char* name;
        std::vector<std::array<double, 3>> batter;
        std::vector<std::pair<double, double>> ground;
        double cut, fill;
        bool finished;
    } cases[] = {
        // Fill from the left toe up; the right slope cut down to its end.
        {"fill and cut", road, {{-20, 98}, {-10, 98}, {0, 99}, {9, 101}, {18, 103}}, r10, r20, true},
        // The left slope leaves the ground at (-8, 99): cut, then fill.
        {"turning at the ground", road, {{-20, 99}, {0, 99}, {9, 101}, {18, 103}}, r5 + r10, r5, true},
        // No ground: fill where the outer point is the lower.
        {"no ground", road, {}, r10, r20, true},
        // Two fill segments count; the right one, fill, too.
        {"two fill segments",
         {{-14, 96, 0}, {-10, 98, 0}, {-6, 100, -100}, {0, 100.2, 0}, {6, 100, 100}, {9, 101, 0}},
         {{-20, 96}, {20, 96}},
         0,
         2 * r20 + r10,
         true},
        // Cut on both left segments, the inner one leaving the ground at
        // (-7.5, 99.25): only the outermost counts as cut, the rest fill.
        {"cut inside the outermost",
         {{-14, 96, 0}, {-10, 98, 0}, {-6, 100, -100}, {0, 100.2, 0}, {6, 100, 100}, {9, 101, 0}},
         {{-20, 97}, {-14, 97}, {-10, 99}, {0, 100}, {9, 101}, {18, 103}},
         r20 + r10,
         std::hypot(1.5, 0.75),
         true},
        // No left shoulder: the left side runs to the point before the centre line.
        {"no shoulder",
         {{-10, 98, 0}, {-6, 100, 0}, {0, 100.2, 0}, {6, 100, 100}, {9, 101, 0}},
         {{-20, 98}, {-10, 98}, {0, 99}, {9, 101}, {18, 103}},
         r10,
         r20,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XSECTION batter{};
        batter.capacity = kSectionCapacity;
        for (const auto& p : c.batter) {
            SECTMEM& m = batter.points[batter.count++];
            m.offset = p[0];
            m.elevation = p[1];
            m.code = static_cast<signed char>(p[2]);
        }
        XSECTION ground{};
        ground.capacity = kSectionCapacity;
        for (const auto& [o, e] : c.ground) {
            ground.points[ground.count].offset = o;
            ground.points[ground.count++].elevation = e;
        }
        double cut = -1, fill = -1;
        EXPECT_EQ(SlopeFinishLengths(batter, ground, VolumeGroundCrossing(batter, ground), cut, fill), c.finished);
        EXPECT_NEAR(cut, c.cut, 1e-9);
        EXPECT_NEAR(fill, c.fill, 1e-9);
    }
    XSECTION empty{};
    empty.capacity = kSectionCapacity;
    double cut = -1, fill = -1;
    EXPECT_FALSE(SlopeFinishLengths(empty, empty, VolumeGroundCrossing(empty, empty), cut, fill));
    EXPECT_EQ(cut, 0);
    EXPECT_EQ(fill, 0);
}

}  // namespace
