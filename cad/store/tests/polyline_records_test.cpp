/*
 * Builds polyline records byte by byte and checks the functions that read them: flags and
 * vertices, the run with its closing vertex, the smoothing of splines, the search for the nearest
 * segment and the end point of an object. The layers build on each other, since the search also
 * covers the closing segment and follows the smoothed curve of a spline. Expected values come from
 * plain geometry or from Cubic, which is worked out apart from the code under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_types.h"

namespace {

std::vector<std::uint8_t> Polyline(const std::vector<tPolylineVertex>& vertices, int spline = 0,
                                   bool closed = false) {
    const auto length =
        static_cast<std::int32_t>(PolylineLayout::kVertices + PolylineLayout::kVertexSize * vertices.size());
    // The zero fill matters: the setters at the end change single bits and leave the others as
    // they find them.
    std::vector<std::uint8_t> r(static_cast<std::size_t>(length), 0);
    // A record starts with its whole length in 4 bytes, followed by its type in 2; readers go by
    // this length.
    cadPut(r.data(), 0, length);
    cadPut(r.data(), 4, static_cast<std::int16_t>(kRecPolyline));
    cadPut(r.data(), PolylineLayout::kCount, static_cast<std::int16_t>(vertices.size()));
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].Write(r.data() + cadPolylineVertex(static_cast<int>(i)));
    cadSetPolylineSplineType(r.data(), spline);
    cadSetPolylineClosed(r.data(), closed);
    return r;
}

tPolylineVertex P(double x, double y, int kind = kVertexPoint) {
    return tPolylineVertex::Point(x, y, kind);
}

// The cubic through four control points at t.
tPolylineVertex Cubic(const tPolylineVertex c[4], double t) {
    // The four weights add up to 1. At t = 0 only c[0] counts, at t = 1 only c[3], and at t = 0.5
    // they are 1/8, 3/8, 3/8 and 1/8.
    const double u = 1 - t;
    const double w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
    double x = 0, y = 0;
    for (int i = 0; i < 4; ++i) {
        x += w[i] * c[i].x;
        y += w[i] * c[i].y;
    }
    return P(x, y);
}

TEST(PolylineRecord, FlagsAndVertexBitsKeepTheirNeighbours) {
    auto r = Polyline({P(1, 2)});
    // Neighbouring bits are set beforehand, so a setter that writes the whole word shows up. Type
    // 2 and closed add 0x00140000 and leave the rest.
    cadPut(r.data(), PolylineLayout::kFlags32, std::uint32_t{0x0001FFFF});  // record flags word and bit 16
    cadSetPolylineSplineType(r.data(), 2);
    cadSetPolylineClosed(r.data(), true);
    EXPECT_EQ(0x0015FFFFu, cadGet<std::uint32_t>(r.data(), PolylineLayout::kFlags32));
    cadSetPolylineSplineType(r.data(), 0);
    EXPECT_TRUE(cadPolylineClosed(r.data()));
    EXPECT_EQ(0, cadPolylineSplineType(r.data()));

    tPolylineVertex v = P(1, 2, kVertexCcwCentre);
    v.SetBit5(true);
    v.SetKind(kVertexCwCentre);
    v.Write(r.data() + PolylineLayout::kVertices);
    // Bit 5 is 0x20 and the kind is the 1 below it: SetKind replaces the old kind and keeps the
    // bit.
    EXPECT_EQ(0x21, cadGet<std::uint16_t>(r.data(), PolylineLayout::kVertices + PolylineLayout::kVKind));
    EXPECT_EQ(kVertexCwCentre, tPolylineVertex::Read(r.data() + PolylineLayout::kVertices).GetKind());
}

TEST(PolylineRecord, VerticesStopAtWhatTheLengthHolds) {
    auto r = Polyline({P(0, 0), P(1, 0)});
    cadPut(r.data(), PolylineLayout::kCount, std::int16_t{500});  // damaged count
    // The count claims 500, but the record length has room for two, and the smaller number wins.
    // Otherwise the reader would run past the end of the buffer.
    EXPECT_EQ(2u, cadPolylineVertices(r.data()).size());
}

TEST(PolylineRun, ClosingVertexOnlyWhenTheRunIsOpenEnded) {
    struct Case {
        std::vector<tPolylineVertex> vertices;
        bool closed;
        std::size_t expected;
        double lastY;
    } cases[] = {
        {{P(0, 0), P(1, 0), P(1, 1)}, true, 4, 0},           // closing vertex appended
        {{P(0, 0), P(1, 0), P(1, 1)}, false, 3, 1},          // open
        {{P(0, 0), P(1, 0), P(1, 1), P(0, 0)}, true, 4, 0},  // already ends on its start
        {{P(0, 0), P(1, 0)}, true, 2, 0},                    // two vertices: one segment
    };
    for (const Case& c : cases) {
        const auto r = Polyline(c.vertices, 0, c.closed);
        const auto run = cadPolylineRun(r.data(), 100);
        ASSERT_EQ(c.expected, run.size());
        EXPECT_EQ(c.lastY, run.back().y);
    }
    // At the limit the copy holds exactly that many, the last being the first.
    const auto r = Polyline({P(0, 0), P(1, 0), P(1, 1), P(0, 1)}, 0, true);
    // Four vertices and a closing one would need five places. With a limit of 4 the closing vertex
    // takes the last place and (0, 1) is dropped, so the run still ends on its start.
    const auto run = cadPolylineRun(r.data(), 4);
    ASSERT_EQ(4u, run.size());
    EXPECT_EQ(1.0, run[2].y);
    EXPECT_EQ(0.0, run[3].x);
    EXPECT_EQ(0.0, run[3].y);
}

TEST(Spline, MidPointSplineRunsFromMidpointToMidpointOnTheCubic) {
    const std::vector<tPolylineVertex> run = {P(0, 0), P(10, 0), P(10, 10), P(20, 10), P(30, 0), P(40, 0)};
    std::vector<tPolylineVertex> out;
    ASSERT_TRUE(cadFlattenSpline(kSplineMidPoint, run, out));
    ASSERT_EQ(34u, out.size());  // two spans of 1 + 16 points
    // The spans run from (5, 0), the middle of the first leg, to (15, 10), the middle of the
    // third, and on to (35, 0), the middle of the fifth. The points between serve as inner control
    // points.
    const tPolylineVertex first[4] = {P(5, 0), run[1], run[2], P(15, 10)};
    for (int k = 0; k <= 16; ++k) {
        const tPolylineVertex expected = Cubic(first, k / 16.0);
        EXPECT_NEAR(expected.x, out[static_cast<std::size_t>(k)].x, 1e-9) << k;
        EXPECT_NEAR(expected.y, out[static_cast<std::size_t>(k)].y, 1e-9) << k;
    }
    // The second span starts where the first ended and ends at mid(P4, P5).
    EXPECT_EQ(out[16].x, out[17].x);
    EXPECT_NEAR(35.0, out.back().x, 1e-12);
    EXPECT_NEAR(0.0, out.back().y, 1e-12);
    for (const auto& v : out)
        EXPECT_EQ(kVertexPoint, v.GetKind());
}

TEST(Spline, BezierSplineTakesSpansOfFourAndNeedsFour) {
    const std::vector<tPolylineVertex> seven = {P(0, 0),    P(0, 10),   P(10, 10), P(10, 0),
                                                P(10, -10), P(20, -10), P(20, 0)};
    std::vector<tPolylineVertex> out;
    ASSERT_TRUE(cadFlattenSpline(kSplineBezier, seven, out));
    // Neighbouring spans share a control point, so seven points make two spans: 0 to 3 and 3 to 6.
    // Each gives 17 points, and the shared one, (10, 0), appears at both out[16] and out[17].
    ASSERT_EQ(34u, out.size());
    EXPECT_EQ(0.0, out.front().x);
    EXPECT_EQ(10.0, out[16].x);
    EXPECT_EQ(20.0, out.back().x);
    EXPECT_EQ(0.0, out.back().y);

    EXPECT_FALSE(cadFlattenSpline(kSplineBezier, {P(0, 0), P(1, 1), P(2, 0)}, out));
    // Type 3 has no smoothing, so it fails even with enough points.
    EXPECT_FALSE(cadFlattenSpline(3, seven, out));
}

TEST(NearestOnPolyline, GivesTheNearestSegmentInTheKitsNormalForm) {
    // An L: (0,0)-(10,0)-(10,10); the point lies above the first leg.
    const auto r = Polyline({P(0, 0), P(10, 0), P(10, 10)});
    double a = 0, b = 0, c = 0, first[2] = {}, second[2] = {};
    // The line is a·x + b·y = c with a unit normal. The first leg is y = 0, so a = 0, b = 1 and c
    // = 0, and the point (3, 2) gives 2, its distance.
    cadNearestOnPolyline(r.data(), 3, 2, &a, &b, &c, first, second);
    EXPECT_DOUBLE_EQ(0.0, a);
    EXPECT_DOUBLE_EQ(1.0, b);
    EXPECT_DOUBLE_EQ(0.0, c);
    EXPECT_EQ(10.0, second[0]);
    // a·x + b·y - c is positive on the side the point lies.
    EXPECT_GT(a * 3 + b * 2 - c, 0);

    // Now the second leg, x = 10, is nearest: 1 · 12 + 0 · 7 - 10 is 2, again on the positive
    // side.
    cadNearestOnPolyline(r.data(), 12, 7, &a, &b, &c, first, second);
    EXPECT_DOUBLE_EQ(1.0, a);
    EXPECT_DOUBLE_EQ(10.0, c);
    EXPECT_EQ(0.0, first[1]);
    EXPECT_EQ(10.0, second[1]);
    EXPECT_GT(a * 12 + b * 7 - c, 0);
}

TEST(NearestOnPolyline, ClosingSegmentIsSearchedAndEqualDistancesKeepTheFirst) {
    const auto closed = Polyline({P(0, 0), P(10, 0), P(10, 10), P(0, 10)}, 0, true);
    double first[2] = {}, second[2] = {};
    // Only the segment from the last vertex (0, 10) back to the first lies 1 away, and it is
    // returned in that direction. Outputs that are not wanted may be null.
    cadNearestOnPolyline(closed.data(), -1, 5, nullptr, nullptr, nullptr, first, second);
    EXPECT_EQ(0.0, first[0]);
    EXPECT_EQ(10.0, first[1]);
    EXPECT_EQ(0.0, second[1]);

    // The centre is 5 from every side: the first side wins.
    cadNearestOnPolyline(closed.data(), 5, 5, nullptr, nullptr, nullptr, first, second);
    EXPECT_EQ(0.0, first[0]);
    EXPECT_EQ(0.0, first[1]);
    EXPECT_EQ(10.0, second[0]);
}

TEST(NearestOnPolyline, LeavesOutputsAloneWhenNothingIsSearched) {
    struct Case {
        std::vector<std::uint8_t> record;
        const char* why;
    } cases[] = {
        {Polyline({P(0, 0), P(10, 0), P(10, 10), P(0, 10)}, 4), "spline types from 4 are not searched"},
        {Polyline({P(0, 0), P(10, 0), P(10, 10), P(0, 10)}, 3), "type 3 smooths to nothing"},
        {Polyline({P(0, 0)}), "one vertex has no segment"},
    };
    for (const Case& c : cases) {
        // The 7s mark the outputs: if one changes, the function wrote without having found a
        // segment.
        double a = 7, first[2] = {7, 7};
        cadNearestOnPolyline(c.record.data(), 1, 1, &a, nullptr, nullptr, first, nullptr);
        EXPECT_EQ(7.0, a) << c.why;
        EXPECT_EQ(7.0, first[0]) << c.why;
    }
    double a = 7;
    // A null record is accepted too and counts as nothing to search.
    cadNearestOnPolyline(nullptr, 1, 1, &a, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(7.0, a);
}

TEST(NearestOnPolyline, SplinesAreSearchedAlongTheSmoothedCurve) {
    // Control points far off the curve: the nearest piece lies on the curve near the middle.
    const auto r = Polyline({P(0, 0), P(0, 100), P(100, 100), P(100, 0)}, kSplineBezier);
    double first[2] = {}, second[2] = {};
    cadNearestOnPolyline(r.data(), 50, 80, nullptr, nullptr, nullptr, first, second);
    // At t = 0.5 the height is (3/8 + 3/8) · 100 = 75. The curve is searched as 16 straight
    // pieces, and the points next to the top lie at about 73.8, hence the margin of 1.5. A search
    // along the control points would have given y = 100.
    EXPECT_NEAR(75.0, first[1], 1.5);  // the curve's top is at y = 75
    EXPECT_NEAR(75.0, second[1], 1.5);
    EXPECT_GT(first[0], 30.0);
    EXPECT_LT(second[0], 70.0);
}

TEST(ObjectEndPoint, LastLineOrPolylineVertexElseNothing) {
    auto object = std::vector<std::uint8_t>(kPatternHeaderLength, 0);
    cadPut(object.data(), 0, kPatternHeaderLength);
    cadPut(object.data(), 4, static_cast<std::int16_t>(kRecPatternHeader));
    // An object is a header followed by its records, and the header holds the length of the whole.
    tPatternHeader(object.data()).SetObjectLength(kPatternHeaderLength);
    double x = -1, y = -1;
    EXPECT_EQ(0, cadObjectEndPoint(object.data(), x, y));

    // Adds a record and brings the length up to date. The header pointer is taken again after the
    // insert, because a growing vector may move its bytes.
    auto append = [&](const std::vector<std::uint8_t>& record) {
        object.insert(object.end(), record.begin(), record.end());
        tPatternHeader(object.data()).SetObjectLength(static_cast<std::int32_t>(object.size()));
    };
    append(Polyline({}));
    EXPECT_EQ(0, cadObjectEndPoint(object.data(), x, y));  // no vertex
    append(Polyline({P(1, 2), P(3, 4)}));
    EXPECT_EQ(1, cadObjectEndPoint(object.data(), x, y));
    EXPECT_EQ(3.0, x);
    EXPECT_EQ(4.0, y);
    std::vector<std::uint8_t> line(static_cast<std::size_t>(kLineLength), 0);
    cadPut(line.data(), 0, kLineLength);
    cadPut(line.data(), 4, static_cast<std::int16_t>(kRecLine));
    cadPut(line.data(), LineLayout::kX2, 8.0);
    cadPut(line.data(), LineLayout::kY2, 9.0);
    append(line);
    EXPECT_EQ(1, cadObjectEndPoint(object.data(), x, y));
    EXPECT_EQ(8.0, x);
    EXPECT_EQ(9.0, y);
    std::vector<std::uint8_t> text(40, 0);
    cadPut(text.data(), 0, std::int32_t{40});
    cadPut(text.data(), 4, static_cast<std::int16_t>(kRecText));
    append(text);
    // Only the last record decides: with a text at the end, the line before it no longer gives an
    // end point.
    EXPECT_EQ(0, cadObjectEndPoint(object.data(), x, y));
}

}  // namespace
