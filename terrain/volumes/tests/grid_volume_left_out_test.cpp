// The area a grid volume leaves out where the triangulation's lines lie
// further apart along a row than the hole distance, and the report's line
// for it.

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "grid_volume_compute.h"
#include "grid_volume_site.h"

namespace {

class GridVolumeLeftOut : public GridVolumeSiteTest {
protected:
    // A U of 40 by 40 m: a base 10 m deep and two prongs 4 m wide with a
    // notch of 32 m between them, each block split into two triangles.
    void NotchedSite(double z) {
        const double xs[] = {0, 4, 36, 40};
        unsigned base[4][2], top[4];
        for (int i = 0; i < 4; ++i) {
            base[i][0] = Point("B" + std::to_string(i), 1000, 2000 + xs[i], z);
            base[i][1] = Point("M" + std::to_string(i), 1010, 2000 + xs[i], z);
        }
        for (const int i : {0, 1, 2, 3})
            top[i] = Point("T" + std::to_string(i), 1040, 2000 + xs[i], z);
        for (int i = 0; i < 4; ++i) {
            Line(base[i][0], base[i][1]);
            if (i + 1 < 4) {
                Line(base[i][0], base[i + 1][0]);
                Line(base[i][1], base[i + 1][1]);
                Line(base[i][1], base[i + 1][0]);
            }
        }
        for (const int i : {0, 2}) {
            Line(base[i][1], top[i]);
            Line(base[i + 1][1], top[i + 1]);
            Line(top[i], top[i + 1]);
            Line(top[i], base[i + 1][1]);
        }
    }
    // The grid at 1 m over the site, 1 m above the datum it finds; the
    // volume to the datum, or the fill of a design 1 m above the ground.
    double Compute(int mode, double hole, bool designOverNotch = false) {
        Wizard(mode, hole, 1000);
        Lay(1);
        EXPECT_EQ(m_header.baseLevel, 9);
        if (designOverNotch)
            uiQueueAnswer(0, "press 9088");  // "Yes to &All"
        uiQueueAnswer(IDOK);      // the Print Manager
        uiQueueAnswer(IDCANCEL);  // "Finish"
        terrainGridCompute(m_header, m_sheets);
        uiClearAnswers();
        return mode == kGridSingleSurface ? Family().datumVolume : Family().fillVolume;
    }
};

struct LeftOutSite {
    std::string name;
    std::vector<double> xs;  // the lattice's columns over 0 to 40 m of y
    bool notched;
    double hole;
    double leftOut, inside;
};

TEST_F(GridVolumeLeftOut, TheAreaLeftOutIsWhatTheRunsMissInsideTheOutline) {
    // Worked out row by row at 1 m, each strip the mean of its two rows as
    // the volume takes it; a run reaches half a metre past its crossings.
    // Square: a row at y meets x 0, 40 - y and 40; below y 10 the gap
    // 40 - y is too wide and 39.5 - y of it is out, above 30 the gap y with
    // y - 0.5; the rows along the bottom and top meet only the corners, all
    // 40 m out: 2 x (39.25 + sum(39 - k, k 1..8) + 15.25).
    // Columns 0, 3, 38, 40: the middle cell's gaps 35 (1 - y / 40) and
    // 35 y / 40 pass 30 below y 5.71 and above 34.29, less a metre of run
    // ends: 2 x ((34 + 2 x 127.25 + 29.625) / 2 + 29.625 / 2).
    // Notch: only the rows along y 0 and 10 span 32 m between runs, 31 m
    // out; the prongs' rows across the notch lie outside the outline. The
    // row along the notch's foot has the inside below it: the strip from y
    // 10 to 11 holds the prongs' 8 m only, none of the foot's left out.
    const LeftOutSite sites[] = {
        {"square", {0, 40}, false, 30, 661, 1600},
        {"square, hole spanning it", {0, 40}, false, 100, 0, 1600},
        {"wide middle column", {0, 3, 38, 40}, false, 30, 347.75, 1600},
        {"notch wider than the hole", {}, true, 30, 31, 400 + 30 * 8},
        {"notch, hole spanning it", {}, true, 40, 0, 400 + 30 * 8},
    };
    for (const LeftOutSite& s : sites) {
        SCOPED_TRACE(s.name);
        for (const int mode : {kGridSingleSurface, kGridGroundDesign}) {
            SCOPED_TRACE(mode);
            NewSite(1020, 2020);
            if (s.notched)
                NotchedSite(10);
            else
                Lattice("G", 1000, 2000, s.xs, {0, 40}, 1, [](double, double) { return 10.0; });
            if (mode == kGridGroundDesign)
                Lattice("D", 1000, 2000, {0, 40}, {0, 40}, 2, [](double, double) { return 11.0; });
            View(960, 1960, 1080, 2080);
            Compute(mode, s.hole, s.notched && mode == kGridGroundDesign);
            EXPECT_NEAR(Family().leftOutArea, s.leftOut, 1e-6);
            EXPECT_NEAR(Family().insideArea, s.inside, 1e-6);
        }
    }
}

// GEOS's reckoning of what a lattice's triangles leave out along the rows y
// of a grid at interval s: each triangle's chord along a row longer than the
// hole, less half an interval at each end where the neighbouring chord is
// short enough to be joined (its run reaches that far); summed strip by
// strip. The triangles split each cell as the site's lattice does.
double GeosLeftOut(const std::vector<double>& xs, const std::vector<double>& ys, double hole, double s) {
    GEOSContextHandle_t h = GEOS_init_r();
    std::vector<GEOSGeometry*> triangles;
    const auto triangle = [&](double ax, double ay, double bx, double by, double cx, double cy) {
        GEOSCoordSequence* ring = GEOSCoordSeq_create_r(h, 4, 2);
        const double pts[4][2] = {{ax, ay}, {bx, by}, {cx, cy}, {ax, ay}};
        for (unsigned i = 0; i < 4; ++i)
            GEOSCoordSeq_setXY_r(h, ring, i, pts[i][0], pts[i][1]);
        triangles.push_back(GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, ring), nullptr, 0));
    };
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            triangle(xs[i], ys[j], xs[i + 1], ys[j], xs[i], ys[j + 1]);
            triangle(xs[i + 1], ys[j], xs[i + 1], ys[j + 1], xs[i], ys[j + 1]);
        }
    const auto row = [&](double y) {
        GEOSCoordSequence* line = GEOSCoordSeq_create_r(h, 2, 2);
        GEOSCoordSeq_setXY_r(h, line, 0, xs.front() - 100, y);
        GEOSCoordSeq_setXY_r(h, line, 1, xs.back() + 100, y);
        GEOSGeometry* across = GEOSGeom_createLineString_r(h, line);
        std::vector<std::pair<double, double>> chords;
        for (GEOSGeometry* t : triangles) {
            GEOSGeometry* cut = GEOSIntersection_r(h, t, across);
            double length = 0;
            GEOSLength_r(h, cut, &length);
            if (length > 0) {
                double lo = 0, hi = 0;
                GEOSGeom_getXMin_r(h, cut, &lo);
                GEOSGeom_getXMax_r(h, cut, &hi);
                chords.emplace_back(lo, hi);
            }
            GEOSGeom_destroy_r(h, cut);
        }
        GEOSGeom_destroy_r(h, across);
        std::sort(chords.begin(), chords.end());
        chords.erase(std::unique(chords.begin(), chords.end(),
                                 [](const auto& a, const auto& b) {
                                     return std::abs(a.first - b.first) < 1e-9 && std::abs(a.second - b.second) < 1e-9;
                                 }),
                     chords.end());
        const auto joined = [&](std::size_t k) { return chords[k].second - chords[k].first <= hole + 1e-9; };
        double out = 0;
        for (std::size_t k = 0; k < chords.size(); ++k) {
            if (joined(k))
                continue;
            out += chords[k].second - chords[k].first;
            if (k > 0 && joined(k - 1))
                out -= s / 2;
            if (k + 1 < chords.size() && joined(k + 1))
                out -= s / 2;
        }
        return out;
    };
    double area = 0, previous = row(ys.front());
    for (double y = ys.front() + s; y <= ys.back() + 1e-9; y += s) {
        const double out = row(y);
        area += (previous + out) / 2 * s;
        previous = out;
    }
    for (GEOSGeometry* t : triangles)
        GEOSGeom_destroy_r(h, t);
    GEOS_finish_r(h);
    return area;
}

TEST_F(GridVolumeLeftOut, AnUnevenLatticeLeavesOutWhatGeosFindsAlongItsRows) {
    // Columns and rows unevenly spaced, the middle column wider than some
    // hole distances, the lower row band's chords shorter than the upper's.
    // The lower lattice's top side lies along a row with ten rows of its
    // sheet above it, which hold none of its area.
    const std::vector<double> xs{0, 4, 37, 40};
    for (const std::vector<double>& ys : {std::vector<double>{0, 17, 40}, std::vector<double>{0, 13, 30}}) {
        for (const double hole : {30.0, 25.0, 18.0}) {
            SCOPED_TRACE(std::to_string(ys.back()) + " " + std::to_string(hole));
            NewSite(1020, 2020);
            Lattice("G", 1000, 2000, xs, ys, 1, [](double x, double y) { return 10.0 + x / 40 + y / 80; });
            View(960, 1960, 1080, 2080);
            Compute(kGridSingleSurface, hole);
            const double want = GeosLeftOut(xs, ys, hole, 1);
            EXPECT_GT(want, 100);
            EXPECT_NEAR(Family().leftOutArea, want, 1e-6);
            EXPECT_NEAR(Family().insideArea, 40 * ys.back(), 1e-6);
        }
    }
}

TEST_F(GridVolumeLeftOut, ASlabLosesTheAreaLeftOutTimesItsDepth) {
    // A slab 1 m deep whose rows' outer ends stay in runs and which has no
    // notch for a long hole distance to bridge: the volume the hole distance
    // drops is the area left out, to the cubic metre.
    double volume[2] = {}, leftOut = 0;
    for (const double hole : {1000.0, 30.0}) {
        NewSite(1020, 2020);
        Lattice("G", 1000, 2000, {0, 3, 38, 40}, {0, 40}, 1, [](double, double) { return 10.0; });
        View(960, 1960, 1080, 2080);
        volume[hole == 30] = Compute(kGridSingleSurface, hole);
        leftOut = Family().leftOutArea;
    }
    EXPECT_GT(leftOut, 300);
    EXPECT_NEAR(volume[0] - volume[1], leftOut, 1e-6);
}

TEST_F(GridVolumeLeftOut, ANotchedSlabHoldsNoVolumeAboveTheNotchsFoot) {
    // A U 1 m deep: a base 10 m deep whose top side has points at x 4, 20
    // and 36, and prongs 4 m wide on it to y 40. At 30 m the row along the
    // notch's foot is one run, the rows across the notch above it are not.
    NewSite(1020, 2020);
    const auto flat = [](double, double) { return 10.0; };
    Lattice("G", 1000, 2000, {0, 4, 20, 36, 40}, {0, 10}, 1, flat);
    unsigned foot[5];
    SURVCOORD rec;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Named("G" + std::to_string(i) + "_1", rec, &foot[i]));
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{3, 4}}) {
        const double xa = a == 0 ? 0 : 36, xb = xa + 4;
        const unsigned ta = Point("P" + std::to_string(a), 1040, 2000 + xa, 10);
        const unsigned tb = Point("P" + std::to_string(b), 1040, 2000 + xb, 10);
        Line(foot[a], ta);
        Line(foot[b], tb);
        Line(ta, tb);
        Line(ta, foot[b]);
    }
    View(960, 1960, 1080, 2080);
    // Each row's runs reach half a metre beyond their ends, but at the
    // grid's left edge: 40.5 m across the base and 9.5 m across the prongs.
    // The row along the foot has the slab below it only: seen from the strip
    // above, its section is the prongs' 8.5 m.
    EXPECT_NEAR(Compute(kGridSingleSurface, 30), 10 * 40.5 + (8.5 + 9.5) / 2 + 29 * 9.5, 1e-6);
    EXPECT_NEAR(Family().insideArea, 400 + 30 * 8, 1e-6);
    EXPECT_NEAR(Family().leftOutArea, 0, 1e-9);
}

TEST_F(GridVolumeLeftOut, TheReportGivesTheAreaLeftOutAndItsShareOnlyWhenThereIsSome) {
    struct LeftOutReportCase {
        int mode;
        double hole;
        std::string line;  // empty: none
    };
    const LeftOutReportCase cases[] = {
        {kGridSingleSurface, 30,
         "      661.00 sq.m. left out by the hole distance (41.3% of the area inside the perimeter)."},
        {kGridGroundDesign, 30,
         "      661.00 sq.m. left out by the ground hole distance (41.3% of the area inside the perimeter)."},
        {kGridSingleSurface, 100, ""},
        {kGridGroundDesign, 100, ""},
    };
    for (const LeftOutReportCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.hole));
        NewSite(1020, 2020);
        Lattice("G", 1000, 2000, {0, 40}, {0, 40}, 1, [](double, double) { return 10.0; });
        if (c.mode == kGridGroundDesign)
            Lattice("D", 1000, 2000, {0, 40}, {0, 40}, 2, [](double, double) { return 11.0; });
        View(960, 1960, 1080, 2080);
        m_report.Clear();
        Compute(c.mode, c.hole);
        const std::vector<std::string> lines = ReportLines();
        std::vector<std::string> said;
        for (const std::string& line : lines)
            if (line.find("left out") != std::string::npos)
                said.push_back(line);
        EXPECT_EQ(said, c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        // It follows the volumes: the datum's, or the areas in cut, fill and neutral.
        if (!c.line.empty()) {
            const auto at = std::find(lines.begin(), lines.end(), c.line);
            ASSERT_NE(at, lines.begin());
            EXPECT_NE((at - 1)->find(c.mode == kGridSingleSurface ? "to elevation datum." : "sq.m. total area"),
                      std::string::npos)
                << *(at - 1);
        }
    }
}

TEST_F(GridVolumeLeftOut, AGroundHoleDistanceOfNoughtLeavesEverythingOut) {
    NewSite(1020, 2020);
    Lattice("G", 1000, 2000, {0, 3, 38, 40}, {0, 40}, 1, [](double, double) { return 10.0; });
    Lattice("D", 1000, 2000, {0, 40}, {0, 40}, 2, [](double, double) { return 11.0; });
    View(960, 1960, 1080, 2080);
    EXPECT_EQ(Compute(kGridGroundDesign, 0), 0);
    EXPECT_NEAR(Family().leftOutArea, 1600, 1e-6);
    EXPECT_NEAR(Family().insideArea, 1600, 1e-6);
}

}  // namespace
