// The ".int" file against a reader and writer of its own in Python: what the
// library saves reads there as the layout, and what Python writes, its
// sections in another order and with Windows line ends, loads here.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "intersection_fixture.h"
#include "roads/intersections.h"
#include "script_output.h"

namespace {

// A saved layout and a loaded one are both held against this plain form of the Python script's
// printout. ParseReference fills it, and PointValues and CurveValues turn the library's own
// structures into number rows of the same order, so each test compares index by index. Names and
// points grow together, one of each for every bracketed line.
struct ReferenceLayout {
    std::vector<std::string> names;
    std::vector<std::vector<double>> points;  // seven numbers each
    std::vector<std::vector<double>> curves;  // eleven numbers each
};

// A point's line is its name in brackets, then its numbers; a line without the bracket is a curve.
// The left curve is expected first, then the right.
ReferenceLayout ParseReference(const std::string& text) {
    ReferenceLayout layout;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        if (!line.empty() && line[0] == '[') {
            // The name ends at the first bracket followed by a blank, so it may hold blanks
            // itself, as "West kerb" does.
            const std::size_t end = line.find("] ");
            layout.names.push_back(line.substr(1, end - 1));
            row.str(line.substr(end + 2));
        }
        std::vector<double> values;
        // Reading stops at the first thing that is no number, so a damaged line gives a shorter
        // row, which the size checks tell.
        for (double v; row >> v;)
            values.push_back(v);
        (line[0] == '[' ? layout.points : layout.curves).push_back(values);
    }
    return layout;
}

// The order is that of a row in the file after its name.
std::vector<double> PointValues(const LAYOUTPOINT& p) {
    return {p.y, p.x, p.height, p.widthLeft, p.widthRight, p.crossfallLeft, p.crossfallRight};
}

// The file's three rows of a curve in one: five lead-in values, the central radius, five lead-out
// values. The types become doubles to stand in the same row.
std::vector<double> CurveValues(const CURVELAYOUT& c) {
    return {c.leadInRadius,       c.leadInTaper,   c.leadInPiOffset,     c.leadInGrade,
            double(c.leadInType), c.centralRadius, c.leadOutRadius,      c.leadOutTaper,
            c.leadOutPiOffset,    c.leadOutGrade,  double(c.leadOutType)};
}

// The quotes keep a path with blanks one argument. Both modes print the layout, "write" after
// making the file at the path.
std::string Reference(const char* mode, const std::string& path) {
    return CommandOutput(
        std::string("/usr/bin/python3 " TV_SOURCE_DIR "/roads/intersections/tests/int_file_reference.py ") +
        mode + " '" + path + "'");
}

}  // namespace

class IntersectionFileReference : public IntersectionTest {};

TEST_F(IntersectionFileReference, WhatIsSavedReadsInPythonAsTheLayoutToThreeDecimals) {
    CRoadIntersection& ri = MadeIntersection();
    ri.layout[kMainRoadLeft] = {"West kerb", -1234.5678, 98765.4321, 1.0004, 0.25, 7.125, -3.5, -0.0001};
    ri.layout[kIntersectingRoad] = {"Side", 1e6, -1e6, 123.4564, 4, 4.5, -1, 1};
    ri.rightCurve.leadOutGrade = -2.0006;
    const std::string path = IntPath("python.int");
    // With a name already set the save asks nothing, so no dialog answer is queued.
    Module().fileName = path;
    roadIntersectionSave();
    const ReferenceLayout read = ParseReference(Reference("read", path));
    ASSERT_EQ(read.points.size(), 4u) << Reference("read", path);
    ASSERT_EQ(read.curves.size(), 2u);
    for (int n = 0; n < kLayoutPoints; ++n) {
        EXPECT_EQ(read.names[n], ri.layout[n].name);
        const std::vector<double> values = PointValues(ri.layout[n]);
        ASSERT_EQ(read.points[n].size(), values.size());
        // Three decimals put a value off by half of the last one at most: -1234.5678 is written
        // -1234.568, 0.0002 away. The 1e-9 takes up the rounding of the doubles themselves.
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(read.points[n][i], values[i], 0.0005 + 1e-9) << n << " " << i;
    }
    const CURVELAYOUT* curves[] = {&ri.leftCurve, &ri.rightCurve};
    for (int side = 0; side < 2; ++side) {
        const std::vector<double> values = CurveValues(*curves[side]);
        ASSERT_EQ(read.curves[side].size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(read.curves[side][i], values[i], 0.0005 + 1e-9) << side << " " << i;
    }
}

TEST_F(IntersectionFileReference, WhatPythonWritesLoadsFieldByField) {
    const std::string path = IntPath("written.int");
    // What the script says it wrote is the expectation, so no values are repeated here.
    const ReferenceLayout written = ParseReference(Reference("write", path));
    ASSERT_EQ(written.points.size(), 4u) << Reference("write", path);
    CRoadIntersection& ri = makeCurrentIntersection();
    uiQueueAnswer(IDOK, path);
    roadIntersectionLoad();
    // A refused file stops the test here, before leftover values are compared.
    ASSERT_EQ(Module().layoutValid, 1);
    for (int n = 0; n < kLayoutPoints; ++n) {
        EXPECT_EQ(ri.layout[n].name, written.names[n]);
        const std::vector<double> values = PointValues(ri.layout[n]);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_DOUBLE_EQ(values[i], written.points[n][i]) << n << " " << i;
    }
    const CURVELAYOUT* curves[] = {&ri.leftCurve, &ri.rightCurve};
    for (int side = 0; side < 2; ++side) {
        const std::vector<double> values = CurveValues(*curves[side]);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_DOUBLE_EQ(values[i], written.curves[side][i]) << side << " " << i;
    }
}
