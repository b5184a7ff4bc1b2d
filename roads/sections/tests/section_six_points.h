#pragma once
// The six-point section the reshaping operations are worked on by hand, and
// a field-by-field comparison of a result with the section expected.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/strings/xsection.h"
#include "sections/section_point_run.h"

struct SixPoint {
    double offset;
    double elevation;
    double value;
    int code;
};

// Left batter, left edge, kerb, centre line, kerb, right batter: each point
// carries its number as its value.
inline const std::vector<SixPoint>& sixPointRows() {
    static const std::vector<SixPoint> rows{
        {-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
        {0, 100.2, 4, 0},     {4, 99.9, 5, 100},   {9, 98.5, 6, 104},
    };
    return rows;
}

inline std::unique_ptr<XSECTION> makeSection(const std::vector<SixPoint>& rows, double chainage = 120) {
    auto s = std::make_unique<XSECTION>();
    s->count = static_cast<std::int16_t>(rows.size());
    s->capacity = kSectionCapacity;
    s->chainage = chainage;
    for (std::size_t k = 0; k < rows.size(); ++k)
        s->points[k] = {rows[k].offset, rows[k].elevation, rows[k].value, static_cast<signed char>(rows[k].code)};
    return s;
}

inline void expectSection(const XSECTION& got, const std::vector<SixPoint>& want, const std::string& label,
                          double tolerance = 1e-9) {
    ASSERT_EQ(got.count, static_cast<int>(want.size())) << label;
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_NEAR(got.points[k].offset, want[k].offset, tolerance) << label << " point " << k;
        EXPECT_NEAR(got.points[k].elevation, want[k].elevation, tolerance) << label << " point " << k;
        EXPECT_EQ(got.points[k].identifier, want[k].value) << label << " point " << k;
        EXPECT_EQ(got.points[k].code, want[k].code) << label << " point " << k;
    }
}

inline PointRunLimits runByOffsets(double left, double right) {
    PointRunLimits l;
    l.leftOffset = left;
    l.rightOffset = right;
    return l;
}

inline PointRunLimits runByCodes(int left, int right) {
    PointRunLimits l;
    l.byCodes = true;
    l.leftCode = left;
    l.rightCode = right;
    return l;
}
