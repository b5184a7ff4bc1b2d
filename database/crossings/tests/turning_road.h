#pragma once
// A road's [HorizontalElements] lines as a road library places them: from a
// start, straights and bends in turn, each bend a curve between transitions
// of 12, turning by the degrees given (the radius's sign gives the hand).

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "core/survey_functions.h"
#include "database/crossings/alignment_element.h"

struct tTurningRoadBend {
    double straight;  // the straight before the bend
    double radius;    // positive turns right
    double degrees;
};

struct tTurningRoad {
    std::vector<std::string> lines;
    // A point every straight's start, curve's start and the end (x north,
    // y east), for placing pipes near the road.
    std::vector<std::pair<double, double>> points;
    double length = 0;
};

inline tTurningRoad MakeTurningRoad(const std::vector<tTurningRoadBend>& bends, double lastStraight,
                                    double startBearing = 10) {
    struct Line {
        char type;
        double chainage, radius, x, y, bearing, centreX, centreY;
    };
    std::vector<Line> lines;
    tTurningRoad road;
    double x = 0, y = 0, bearing = startBearing, chainage = 0;
    const auto add = [&](char type, double radius, double cx, double cy) {
        lines.push_back({type, chainage, radius, x, y, bearing, cx, cy});
        road.points.emplace_back(x, y);
    };
    const auto go = [&](double length) {
        x += length * std::cos(bearing * std::numbers::pi / 180);
        y += length * std::sin(bearing * std::numbers::pi / 180);
        chainage += length;
    };
    const auto spiralTurn = [](double radius) {
        return std::copysign(12 / (2 * std::fabs(radius)) * 180 / std::numbers::pi, radius);
    };
    for (const tTurningRoadBend& bend : bends) {
        add('s', 0, 0, 0);
        go(bend.straight);
        add('t', 0, 0, 0);
        go(12);
        bearing += spiralTurn(bend.radius);
        const double r = std::fabs(bend.radius);
        const double normal = (bearing + std::copysign(90, bend.radius)) * std::numbers::pi / 180;
        const double cx = x + r * std::cos(normal), cy = y + r * std::sin(normal);
        add('c', bend.radius, cx, cy);
        const double to =
            std::atan2(y - cy, x - cx) + std::copysign(bend.degrees * std::numbers::pi / 180, bend.radius);
        x = cx + r * std::cos(to), y = cy + r * std::sin(to);
        chainage += r * bend.degrees * std::numbers::pi / 180;
        bearing += std::copysign(bend.degrees, bend.radius);
        add('t', 0, 0, 0);
        bearing += spiralTurn(bend.radius);
        go(12);
    }
    add('s', 0, 0, 0);
    go(lastStraight);
    add('s', 0, 0, 0);
    road.length = chainage;
    for (const Line& l : lines) {
        char row[256];
        std::snprintf(row, sizeof row, "%c,%.3f,%.3f,%.6f,%.6f,%.8f,1,%.6f,%.6f", l.type, l.chainage,
                      l.radius, l.y, l.x, coreRadDms(l.bearing * std::numbers::pi / 180, 0), l.centreY,
                      l.centreX);
        road.lines.push_back(row);
    }
    return road;
}

// The road's elements as a road walk takes them: each line with the next,
// a transition carrying the radius of the curve it leaves.
template <typename Visit>
void VisitRoadElements(const std::vector<std::string>& lines, Visit visit) {
    double savedRadius = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        horele e(lines[i].c_str());
        const horele n(lines[i + 1].c_str());
        if (e.type == 't')
            e.radius = savedRadius;
        savedRadius = e.type == 'c' ? e.radius : 0;
        visit(e, n);
    }
}
