#pragma once
// Small cross sections and templates for the template application's tests
// and benchmark, written as lists of (offset, level, code) and table rows.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "earthworks/template_application.h"

struct tSectionPoint {
    double offset;
    double level;
    int code = 0;
};

inline XSECTION tplSection(std::initializer_list<tSectionPoint> points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    for (const tSectionPoint& p : points)
        s.points[s.count++] = {p.offset, p.level, 0, static_cast<signed char>(p.code)};
    return s;
}

inline std::vector<tSectionPoint> tplPointsOf(const XSECTION& s) {
    std::vector<tSectionPoint> points;
    for (int i = 0; i < s.count; ++i)
        points.push_back({s.points[i].offset, s.points[i].elevation, s.points[i].code});
    return points;
}

// Value-initialised, so every table starts empty.
inline std::unique_ptr<TEMPLATE> tplEmptyTemplate(std::int16_t type = kTemplateSingle) {
    auto tpl = std::make_unique<TEMPLATE>();
    tpl->type = type;
    return tpl;
}

// Appends point rows (horizontal, vertical, marker) as one range.
inline void tplSetPoints(TEMPLATE& tpl, TemplateRange range, std::initializer_list<TEMPLATE_POINT> rows) {
    int used = 0;
    for (const TEMPDET& r : tpl.ranges)
        if (&r - tpl.ranges <= kRightCompulsoryRange)
            used = std::max(used, r.first + r.count);
    tpl.ranges[range] = {used, static_cast<std::int32_t>(rows.size())};
    for (const TEMPLATE_POINT& p : rows)
        tpl.points[used++] = p;
}

inline void tplSetAdditions(TEMPLATE& tpl, TemplateRange range,
                            std::initializer_list<TEMPLATE_ADDITION> rows) {
    int used = 0;
    for (int k = kLeftCutRange; k <= kRightFillRange; ++k)
        used = std::max(used, tpl.ranges[k].first + tpl.ranges[k].count);
    tpl.ranges[range] = {used, static_cast<std::int32_t>(rows.size())};
    for (const TEMPLATE_ADDITION& a : rows)
        tpl.additions[used++] = a;
}

// No pavement; batters of 1 in 2 in fill and 1 in 1.5 in cut either side.
inline std::unique_ptr<TEMPLATE> tplFlatBatters() {
    auto tpl = tplEmptyTemplate();
    tpl->leftPaveNumber = tpl->rightPaveNumber = -1;
    tplSetAdditions(*tpl, kLeftFillRange, {{0, 0, 2, 0, kNoAdditionMaxHeight, 0, 0, 0}});
    tplSetAdditions(*tpl, kRightFillRange, {{0, 0, 2, 0, kNoAdditionMaxHeight, 0, 0, 0}});
    tplSetAdditions(*tpl, kLeftCutRange, {{0, 0, 1.5, 0, kNoAdditionMaxHeight, 0, 0, 0}});
    tplSetAdditions(*tpl, kRightCutRange, {{0, 0, 1.5, 0, kNoAdditionMaxHeight, 0, 0, 0}});
    return tpl;
}

// Batters only, from the record's slopes and no limits, on a section as it is.
inline XAREA tplBattersOnly(double leftFill, double leftCut, double rightFill, double rightCut) {
    XAREA area{};
    area.leftBatter = area.rightBatter = 1;
    area.mode = kSectionAsIs;
    area.leftFillSlope = leftFill;
    area.leftCutSlope = leftCut;
    area.rightFillSlope = rightFill;
    area.rightCutSlope = rightCut;
    return area;
}
