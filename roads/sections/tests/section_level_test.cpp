// A section's level at an offset: the cases at and beyond its ends, and
// inside it against GEOS's meeting of the section's line with an upright
// line at the offset.

#include <gtest/gtest.h>

#include <geos_c.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "sections/section_level.h"

namespace {

std::unique_ptr<XSECTION> LevelSection(const std::vector<std::pair<double, double>>& points) {
    auto s = std::make_unique<XSECTION>();
    s->capacity = kSectionCapacity;
    for (const auto& [offset, level] : points)
        s->points[s->count++] = {offset, level, 0, 0};
    return s;
}

// GEOS's level of the line at the offset: where an upright line through it
// meets the section's line.
double GeosLevelAt(const XSECTION& section, double offset) {
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSCoordSequence* line = GEOSCoordSeq_create_r(h, static_cast<unsigned>(section.count), 2);
    for (int i = 0; i < section.count; ++i)
        GEOSCoordSeq_setXY_r(h, line, static_cast<unsigned>(i), section.points[i].offset, section.points[i].elevation);
    GEOSCoordSequence* upright = GEOSCoordSeq_create_r(h, 2, 2);
    GEOSCoordSeq_setXY_r(h, upright, 0, offset, -1e4);
    GEOSCoordSeq_setXY_r(h, upright, 1, offset, 1e4);
    GEOSGeometry* a = GEOSGeom_createLineString_r(h, line);
    GEOSGeometry* b = GEOSGeom_createLineString_r(h, upright);
    GEOSGeometry* met = GEOSIntersection_r(h, a, b);
    double level = 0;
    const GEOSGeometry* first = GEOSGetGeometryN_r(h, met, 0);
    GEOSGeomGetY_r(h, first, &level);
    for (GEOSGeometry* g : {a, b, met})
        GEOSGeom_destroy_r(h, g);
    GEOS_finish_r(h);
    return level;
}

TEST(SectionLevelAtOffset, OnTheSectionItsLineBeyondItsEndsNothing) {
    const auto line = LevelSection({{-7.5, 98.25}, {-2, 100.5}, {0.5, 100.1}, {9, 97.3}});
    const auto one = LevelSection({{3, 50}});
    const auto none = LevelSection({});
    const struct {
        const XSECTION* section;
        double offset, level;
    } cases[] = {
        {line.get(), -7.5, 98.25},  // its first point
        {line.get(), -7.5 + 1e-13, 98.25},
        {line.get(), -2, 100.5},
        {line.get(), 9, 97.3},  // its last point
        {line.get(), 9 + 1e-12, 97.3},
        {line.get(), -7.6, 0},
        {line.get(), 9.001, 0},
        {one.get(), 3, 0},
        {none.get(), 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SectionLevelAtOffset(*c.section, c.offset), c.level, 1e-9) << c.offset;
}

TEST(SectionLevelAtOffset, InsideTheSectionItIsWhereGeosMeetsTheLine) {
    const auto line = LevelSection({{-12.25, 97.1}, {-6, 98.9}, {-5.999, 99.4}, {-1, 100.2}, {0.7, 100.05},
                                    {4.4, 99.1}, {11.3, 96.45}});
    std::mt19937 random(127);
    std::uniform_real_distribution<double> across(-12.2, 11.25);
    for (int i = 0; i < 200; ++i) {
        const double offset = across(random);
        EXPECT_NEAR(SectionLevelAtOffset(*line, offset), GeosLevelAt(*line, offset), 1e-9) << offset;
    }
}

}  // namespace
