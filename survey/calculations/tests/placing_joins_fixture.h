#pragma once
// The world of placing joins: a point database of random points on two
// surfaces scattered unevenly about a base away from the origin, what the
// test itself knows of every point, and its own answers: which points a
// filter and a radius take, in the order the whole database's walk meets
// them, the nearest-first walk through them worked out by brute force, and
// the listing of joins to them worked out from degrees.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "core/defaults.h"
#include "database/points/name_filter.h"

struct PlacingTestPoint {
    std::string name;
    double y = 0, x = 0;
    std::uint16_t surface = 1;
};

class PlacingJoinsTest : public CalcTest {
protected:
    static constexpr double kBaseY = -1234.5, kBaseX = 2345.25;

    void SetUp() override {
        CalcTest::SetUp();
        coreSetDefault("Global", "SHAxisLabel", "Wy,Sx");
        coreSetDefault("Terrain", "DMSSeparator", ":");
        surveyInitCalcCommand();
        m_base = Add({"BASE", kBaseY, kBaseX, 1});
    }

    SURVCOORD BaseRecord() const {
        SURVCOORD base{};
        m_base.name.copy(base.name, sizeof base.name - 1);
        base.y = m_base.y;
        base.x = m_base.x;
        return base;
    }
    PlacingTestPoint Add(PlacingTestPoint point) {
        AddPoint(point.name.c_str(), point.y, point.x, 0, point.surface);
        m_points.push_back(point);
        return point;
    }
    // count points about the base, spread wider across than up and more to
    // the east and south, a tenth of them on surface 2 and a tenth named X...
    void AddRandom(int count, unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> across(-900, 1500), up(-700, 400);
        for (int i = 0; i < count; ++i) {
            const bool other = i % 10 == 3, excluded = i % 10 == 7;
            Add({(excluded ? "X" : "R") + std::to_string(i), kBaseY + across(random), kBaseX + up(random),
                 static_cast<std::uint16_t>(other ? 2 : 1)});
        }
    }
    // The filter of surface 1 without the names starting with X.
    static NAMEFILT SurfaceOneWithoutX() {
        NAMEFILT filter;
        dbfResetFilter(filter);
        filter.surface = 1;
        std::snprintf(filter.exclude[0], sizeof filter.exclude[0], "X*");
        return filter;
    }
    static bool PassesSurfaceOneWithoutX(const PlacingTestPoint& p) {
        return p.surface == 1 && p.name[0] != 'X';
    }

    static double Distance(double y1, double x1, double y2, double x2) {
        return std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
    }
    // The names of the points a walk of the whole database meets that lie
    // strictly between 1 and radius from the base and pass, the first most.
    template <class Passes>
    std::vector<std::string> Expected(double radius, Passes passes, std::size_t most) const {
        std::vector<std::string> names;
        for (const auto& [name, rec] : WalkOrder()) {
            const PlacingTestPoint* p = Known(name);
            const double d = Distance(m_base.y, m_base.x, p->y, p->x);
            if (names.size() < most && d > 1 && d < radius && passes(*p))
                names.push_back(name);
        }
        return names;
    }
    // Every point in the order the whole database's walk meets them.
    static std::vector<std::pair<std::string, SURVCOORD>> WalkOrder() {
        std::vector<std::pair<std::string, SURVCOORD>> met;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            met.emplace_back(rec.name, rec);
        return met;
    }
    const PlacingTestPoint* Known(const std::string& name) const {
        for (const PlacingTestPoint& p : m_points)
            if (p.name == name)
                return &p;
        ADD_FAILURE() << name << " was never added";
        return &m_points.front();
    }

    // The nearest-first walk through names from the base, by brute force:
    // at every step each point not yet visited is measured.
    struct BruteStop {
        std::string name;
        double leg;
    };
    std::vector<BruteStop> BruteWalk(std::vector<std::string> names) const {
        std::vector<BruteStop> stops;
        double y = m_base.y, x = m_base.x;
        while (!names.empty()) {
            std::size_t nearest = 0;
            for (std::size_t i = 1; i < names.size(); ++i)
                if (Distance(y, x, Known(names[i])->y, Known(names[i])->x) <
                    Distance(y, x, Known(names[nearest])->y, Known(names[nearest])->x))
                    nearest = i;
            const PlacingTestPoint* p = Known(names[nearest]);
            stops.push_back({p->name, Distance(y, x, p->y, p->x)});
            y = p->y;
            x = p->x;
            names.erase(names.begin() + static_cast<long>(nearest));
        }
        return stops;
    }

    // The lines a listing of the joins to extras and along walk shows from
    // its head on, with the axis letters W and S and the separator ":".
    std::vector<std::string> ExpectedListing(const std::vector<std::string>& extras,
                                             const std::vector<BruteStop>& walk, bool northEast) const {
        std::vector<std::string> lines = {"  Placing Joins", "  =============", ""};
        auto order = [&](const PlacingTestPoint& p, double& first, double& second) {
            first = northEast ? p.x : p.y;
            second = northEast ? p.y : p.x;
        };
        double first = 0, second = 0;
        order(m_base, first, second);
        lines.push_back(Printed("  Placing data from BASE    ( %.3lf    %.3lf )", first, second));
        lines.push_back("");
        lines.push_back(Printed("  Name             Direction      Dist.        Walk       %c            %c",
                                northEast ? 'S' : 'W', northEast ? 'W' : 'S'));
        lines.push_back("");
        for (const std::string& name : extras) {
            const PlacingTestPoint* p = Known(name);
            order(*p, first, second);
            lines.push_back(Printed("  %-16s %s %10.3lf%25.3lf %12.3lf", name.c_str(), Direction(*p).c_str(),
                                    Distance(m_base.y, m_base.x, p->y, p->x), first, second));
        }
        for (const BruteStop& stop : walk) {
            const PlacingTestPoint* p = Known(stop.name);
            order(*p, first, second);
            lines.push_back(Printed("  %-16s %s %10.3lf       (%4.0lf) %11.3lf %12.3lf", stop.name.c_str(),
                                    Direction(*p).c_str(), Distance(m_base.y, m_base.x, p->y, p->x), stop.leg,
                                    first, second));
        }
        return lines;
    }
    // The direction from the base as listed: from the y axis towards x.
    std::string Direction(const PlacingTestPoint& p) const {
        double degrees = std::atan2(p.y - m_base.y, p.x - m_base.x) * 180 / std::numbers::pi;
        std::string listed = CalcListed(degrees < 0 ? degrees + 360 : degrees);
        listed[3] = listed[6] = ':';  // "ddd mm ss"
        return listed;
    }
    template <class... Values>
    static std::string Printed(const char* format, Values... values) {
        char line[256];
        std::snprintf(line, sizeof line, format, values...);
        return line;
    }
    // The report from the last listing's head on.
    std::vector<std::string> Listed() const {
        std::vector<std::string> lines = ReportLines();
        for (std::size_t i = lines.size(); i-- > 0;)
            if (lines[i] == "  Placing Joins")
                return {lines.begin() + static_cast<long>(i), lines.end()};
        return {};
    }
    // The first count points added but the base whose names begin with R.
    std::vector<std::string> RNames(std::size_t count) const {
        std::vector<std::string> names;
        for (const PlacingTestPoint& p : m_points)
            if (names.size() < count && p.name[0] == 'R')
                names.push_back(p.name);
        return names;
    }

    PlacingTestPoint m_base;
    std::vector<PlacingTestPoint> m_points;
};
