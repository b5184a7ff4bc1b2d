// Vertices put at a fixed interval along a string, open or closed.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "string_densify.h"

namespace {

using DensePoint = std::array<double, 4>;  // across, up, z, chainage

void DenseList(UI_LIST& list, const std::vector<DensePoint>& points) {
    for (const DensePoint& p : points) {
        auto* v = new CVertexEle;
        v->m_y = p[0];
        v->m_x = p[1];
        v->m_z = p[2];
        v->m_chainage = p[3];
        list.Add(nullptr, v);
    }
}

std::vector<DensePoint> DenseRead(const UI_LIST& list) {
    std::vector<DensePoint> points;
    for (auto* v = static_cast<CVertexEle*>(list.First()); v != nullptr; v = v->Next(true))
        points.push_back({v->m_y, v->m_x, v->m_z, v->m_chainage});
    return points;
}

void ExpectDense(const std::vector<DensePoint>& got, const std::vector<DensePoint>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[i][k], want[i][k], 1e-9) << "vertex " << i << " field " << k;
}

// A (0, 0) to B (0, 8) to C (6, 8), heights 0, 4, 10, chainages from 100.
TEST(StringDensify, EachSegmentGetsAVertexAtEveryMultipleOfTheInterval) {
    const struct {
        const char* name;
        double interval;
        bool closed;
        std::vector<DensePoint> want;
    } cases[] = {
        // Heights interpolated; the multiple landing on B adds none.
        {"open", 4, false, {{0, 0, 0, 100}, {0, 4, 2, 104}, {0, 8, 4, 108}, {4, 8, 8, 112}, {6, 8, 10, 114}}},
        // The ring's closing segment C to A appends its vertices at the end.
        {"closed", 5, true,
         {{0, 0, 0, 100}, {0, 5, 2.5, 105}, {0, 8, 4, 108}, {5, 8, 9, 113}, {6, 8, 10, 114}, {3, 4, 5, 119}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UI_LIST list;
        DenseList(list, {{0, 0, 0, 100}, {0, 8, 4, 108}, {6, 8, 10, 114}});
        auto* first = static_cast<CVertexEle*>(list.First());
        auto* stop = c.closed ? first : static_cast<CVertexEle*>(list.Last());
        stringsDensify(list, c.interval, 0, first, stop, c.closed);
        const std::vector<DensePoint> got = DenseRead(list);
        list.Destroy();
        ExpectDense(got, c.want);
    }
}

TEST(StringDensify, AMissingEndLeavesTheList) {
    UI_LIST list;
    DenseList(list, {{0, 0, 0, 0}, {0, 8, 4, 8}});
    stringsDensify(list, 1, 0, nullptr, static_cast<CVertexEle*>(list.Last()), false);
    stringsDensify(list, 1, 0, static_cast<CVertexEle*>(list.First()), nullptr, false);
    EXPECT_EQ(list.Count(), 2);
    list.Destroy();
}

// Multiples of a decimal interval from a decimal chainage fall a hair short
// of their millimetre in binary (3 x 0.7 is 2.0999...96).
TEST(StringDensify, ChainagesAreWholeMillimetresOfTheDecimalInterval) {
    UI_LIST list;
    DenseList(list, {{1000.1, 2000.1, 0, 100.1}, {1000.1, 2010.1, 10, 110.1}});
    stringsDensify(list, 0.7, 0, static_cast<CVertexEle*>(list.First()), static_cast<CVertexEle*>(list.Last()),
                   false);
    const std::vector<DensePoint> got = DenseRead(list);
    list.Destroy();
    ASSERT_EQ(got.size(), 16u);
    for (std::size_t i = 1; i + 1 < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i][3], (1001 + 7 * static_cast<int>(i)) / 10.0, 1e-9);
        EXPECT_NEAR(got[i][1], 2000.1 + 0.7 * i, 1e-9);
    }
}

}  // namespace
