#pragma once
// A road's design file of four PIs as the road library writes it: the start
// S, a right bend P1 (radius 50), a left bend P2 (radius 40, transitions of
// 10) whose straight out runs across north, and the end E. The points are
// worked out here from the bearings, so tests can check the details against
// plain vector geometry.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>

#include "database/points/database_utilities.h"

struct tVec {
    double x = 0, y = 0;  // survey x (up) and y (across)
};
inline tVec operator+(tVec a, tVec b) {
    return {a.x + b.x, a.y + b.y};
}
inline tVec operator-(tVec a, tVec b) {
    return {a.x - b.x, a.y - b.y};
}
inline tVec operator*(double k, tVec a) {
    return {k * a.x, k * a.y};
}
inline double Length(tVec a) {
    return std::hypot(a.x, a.y);
}
inline tVec Unit(tVec a) {
    return (1 / Length(a)) * a;
}
// The unit step of a bearing in degrees, clockwise from north.
inline tVec Heading(double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {std::cos(a), std::sin(a)};
}

struct tTestAlignment {
    // Packed D.MMSS bearings of the three straights, and in degrees.
    static constexpr const char* kBearings[3] = {"30.1530", "100.0000", "340.0000"};
    static constexpr double kDegrees[3] = {30 + 15 / 60.0 + 30 / 3600.0, 100, 340};

    tVec s{-100, -100};
    tVec p1 = s + 80 * Heading(kDegrees[0]);
    tVec p2 = p1 + 90 * Heading(kDegrees[1]);
    tVec e = p2 + 80 * Heading(kDegrees[2]);
    // P1's arc: no transitions, so its tangent is R tan(deflection / 2).
    double deflection1 = (kDegrees[1] - kDegrees[0]) * std::numbers::pi / 180;
    double tangent1 = 50 * std::tan(deflection1 / 2);
    tVec start1 = p1 - tangent1 * Heading(kDegrees[0]);
    tVec end1 = p1 + tangent1 * Heading(kDegrees[1]);
    // P2: its entry transition starts 30 before the PI, its arc 22 before.
    double deflection2 = (kDegrees[1] + 360 - kDegrees[2]) * std::numbers::pi / 180;
    tVec transition2 = p2 - 30 * Heading(kDegrees[1]);
    tVec arc2 = p2 - 22 * Heading(kDegrees[1]);
    tVec end2 = p2 + 30 * Heading(kDegrees[2]);

    // The design file's text; extra goes after the alignment.
    std::string Text(const std::string& extra = "") const {
        std::string t = "[Global]\nVersion=6\n[HorizontalElements]\n";
        t += Row("s,0.000,0.000", s, kBearings[0], "0");
        t += Row("c,20.000,50.000", start1, kBearings[0], "1,0,0");
        t += Row("s,60.000,0.000", end1, kBearings[1], "0");
        t += Row("t,90.000,0.000", transition2, kBearings[1], "2");
        t += Row("c,98.000,-40.000", arc2, kBearings[1], "2,0,0");
        t += Row("t,150.000,-40.000", p2 + 20 * Heading(kDegrees[2]), kBearings[2], "2");
        t += Row("s,160.000,0.000", end2, kBearings[2], "0");
        t += Row("s,210.000,0.000", e, "0.000", "0");
        t += "[HorizontalAlignment]\n";
        t += Pi("S,0.000,0.000,0.000", s, "0,0.000");
        t += Pi("*P1,50.000,0.000,0.000", p1, "1,12.340");
        t += Pi("P2,-40.000,10.000,10.000", p2, "2,0.000");
        t += Pi("E,0.000,0.000,0.000", e, "3,0.000");
        return t + extra;
    }

    static std::string Row(const char* head, tVec at, const char* bearing, const char* tail) {
        char row[256];
        std::snprintf(row, sizeof row, "%s,%.6f,%.6f,%s,%s\n", head, at.y, at.x, bearing, tail);
        return row;
    }
    static std::string Pi(const char* head, tVec at, const char* tail) {
        char row[256];
        std::snprintf(row, sizeof row, "%s,%.6f,%.6f,%s\n", head, at.y, at.x, tail);
        return row;
    }
};

// Writes road 1's design file ("base.1.des") of the open project.
inline void WriteRoadDesignFile(const std::string& text, int road = 1) {
    char name[32], path[1024];
    std::snprintf(name, sizeof name, "%d.des", road);
    dbfFileName(path, name, 2, 0);
    std::ofstream(path, std::ios::binary) << text;
}
