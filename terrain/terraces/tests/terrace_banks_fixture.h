#pragma once
// Bank generation sites: a triangulated plane ground on surface 1, a terrace
// on surface 2 traced as the terrace commands trace it, and the generated
// points read back with the lines between them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "platform/win/mem_file.h"
#include "terrace_bank_removal.h"
#include "terrace_banks.h"
#include "terrace_shared.h"
#include "terrace_site_fixture.h"

// The rectangle most cases build on: west, east (y), south, north (x).
inline constexpr double kBankW = 1150, kBankE = 1190, kBankS = 2130, kBankN = 2160;

// z = z0 + gy (y - y0) + gx (x - x0).
struct BankPlane {
    double z0 = 10, y0 = 0, x0 = 0, gy = 0, gx = 0;
    double At(double y, double x) const { return z0 + gy * (y - y0) + gx * (x - x0); }
};

// A generated or perimeter point as read back.
struct BankSitePoint {
    unsigned ref = 0;
    std::string name;
    double y = 0, x = 0, z = 0;
    std::uint16_t surface = 0;
};

class TerraceBanksTest : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        TerraceCommandState& s = terrainFamilies().terraceState;
        s.bankSuffix = 'a';
        s.addSerial = 0;
        s.nameCounter = 1;
        s.spacing = 5;
        s.searchDistance = 30;
        s.cutSlope = 1.5;
        s.fillSlope = 2;
        TerraceFamily& f = terrainFamilies().terrace;
        f.cutPen = 1;
        f.fillPen = 2;
        f.toePen = 3;
        f.escape = 0;
    }

    // A ground of 10 m cells over [y1, y2] x [x1, x2] on the plane.
    static void PlaneGround(const BankPlane& plane, double y1, double y2, double x1, double x2) {
        const int columns = static_cast<int>(std::lround((y2 - y1) / 10)) + 1;
        const int rows = static_cast<int>(std::lround((x2 - x1) / 10)) + 1;
        std::vector<std::vector<unsigned>> refs(static_cast<std::size_t>(rows),
                                                std::vector<unsigned>(static_cast<std::size_t>(columns)));
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                const double y = y1 + 10.0 * j, x = x1 + 10.0 * i;
                refs[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                    Point("G" + std::to_string(i) + "_" + std::to_string(j), y, x, plane.At(y, x), 1);
            }
        JoinGrid(refs, rows, columns);
    }

    // The terrace's corners (y, x) at height z, named T0, T1 ... and joined
    // round by feature lines; its perimeter traced into the shared record.
    static void Terrace(const std::vector<std::pair<double, double>>& corners, double z,
                        const std::vector<double>& heights = {}) {
        std::vector<unsigned> refs;
        for (std::size_t i = 0; i < corners.size(); ++i)
            refs.push_back(Point("T" + std::to_string(i), corners[i].first, corners[i].second,
                                 heights.empty() ? z : heights[i], 2));
        for (std::size_t i = 0; i < refs.size(); ++i)
            Line(refs[i], refs[(i + 1) % refs.size()], true);
        CMemFile network, perimeter;
        unsigned ref = refs[0];
        ASSERT_EQ(dbfFindLeftMost(ref, 0, &network), refs.size());
        unsigned& count = terrainFamilies().terraceState.perimeterCount;
        count = 1048576;
        ASSERT_EQ(dbfFindPolyEx(ref, 0, count, 0, &perimeter), 0);
        ASSERT_EQ(count, refs.size() + 1);
        std::vector<unsigned>& traced = terrainTerraceShared().perimeter;
        traced.assign(count, 0);
        perimeter.SeekToBegin();
        for (unsigned& at : traced)
            ASSERT_EQ(perimeter.Read(&at, 4), 4u);
    }

    // The generation with every side at the slopes.
    static void Generate(double cut, double fill) {
        const unsigned n = terrainFamilies().terraceState.perimeterCount;
        const std::vector<BankSlopes> slopes(n - 1, BankSlopes{cut, fill});
        terrainTerraceBanks(5, 60, 0, -30, slopes);
    }

    // Every point removed, for a test that builds one site after another.
    static void RemoveAll() {
        SURVCOORD rec{};
        unsigned ref = dbfStartCoord(rec, nullptr);
        while (ref != 0)
            ref = dbfRemCoordGrabNext(ref, rec);
    }

    static std::vector<BankSitePoint> Points(std::uint16_t flag) {
        std::vector<BankSitePoint> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if ((rec.surface & flag) != 0)
                points.push_back({ref, rec.name, rec.y, rec.x, rec.z, rec.surface});
        return points;
    }
    static BankSitePoint At(unsigned ref) {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        return {ref, rec.name, rec.y, rec.x, rec.z, rec.surface};
    }
    // The references the point has a line with, either way round.
    static std::set<unsigned> Neighbours(unsigned ref) {
        std::set<unsigned> ends;
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, ref))
            return ends;
        for (std::uint32_t other : rec.lines)
            if (other != 0)
                ends.insert(other);
        for (std::uint32_t other : rec.shadows)
            if (other != 0)
                ends.insert(other);
        return ends;
    }
    static bool IsBank(unsigned ref) { return (At(ref).surface & kTerraceBankFlag) != 0; }
    static bool IsEdge(unsigned ref) { return (At(ref).surface & kTerraceEdgeFlag) != 0; }
    // The perimeter vertex i's reference.
    static unsigned Vertex(std::size_t i) { return terrainTerraceShared().perimeter[i]; }
    static std::vector<unsigned> BankNeighbours(unsigned ref) {
        std::vector<unsigned> banks;
        for (unsigned other : Neighbours(ref))
            if (IsBank(other))
                banks.push_back(other);
        return banks;
    }

    // True when the points, joined by lines among them only, make one ring
    // through all of them.
    static bool OneRing(const std::vector<unsigned>& members) {
        const std::set<unsigned> in(members.begin(), members.end());
        if (in.size() < 3)
            return false;
        for (unsigned m : members) {
            int degree = 0;
            for (unsigned other : Neighbours(m))
                degree += in.count(other) != 0 ? 1 : 0;
            if (degree != 2)
                return false;
        }
        std::set<unsigned> seen{members.front()};
        std::vector<unsigned> todo{members.front()};
        while (!todo.empty()) {
            const unsigned at = todo.back();
            todo.pop_back();
            for (unsigned other : Neighbours(at))
                if (in.count(other) != 0 && seen.insert(other).second)
                    todo.push_back(other);
        }
        return seen.size() == in.size();
    }
};

// Where the slope from (y, x, h) along the unit direction (dy, dx) meets
// the plane: the cut slope rising when the ground is above h, the fill slope
// falling when below.
struct BankToe {
    double y, x, z;
};
inline BankToe AnalyticToe(const BankPlane& plane, double y, double x, double h, double dy, double dx, double cut,
                           double fill) {
    const double g = plane.At(y, x);
    const double m = plane.gy * dy + plane.gx * dx;  // the ground's rise along the direction
    double t = 0, z = h;
    if (g > h) {
        t = (g - h) / (1 / cut - m);
        z = h + t / cut;
    } else if (g < h) {
        t = (h - g) / (1 / fill + m);
        z = h - t / fill;
    }
    return {y + t * dy, x + t * dx, z};
}
