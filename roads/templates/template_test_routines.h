#pragma once
// The template application's settings record, and the application a
// template's view tests with: it stands in the earthworks, above this
// folder, which hands its routines over as the library loads.

#include <cstdint>

#include "core/geometry_records.h"
#include "database/road/road_templates.h"
#include "database/strings/xsection.h"

// The switches and batter settings of one application. After it both left
// limits hold the left limit then in force (from the centre line), both right
// limits the right one: a caller with limits of its own sets them again.
struct XAREA {
    std::int32_t applyTemplate;  // 0: batters only, from this record's slopes and limits
    std::uint32_t leftBatter;
    std::uint32_t rightBatter;
    std::uint32_t removeExtensions;  // the points added to the ground removed afterwards
    std::uint32_t mode;              // kFreshSection, kSectionAsIs or kFurtherTemplate
    // Slopes 1 vertical in x horizontal; limits positive from the centre line,
    // negative beyond the shoulder break point, 0 none; always minimums.
    double leftFillSlope;
    double leftFillLimit;
    double leftCutSlope;
    double leftCutLimit;
    double rightFillSlope;
    double rightFillLimit;
    double rightCutSlope;
    double rightCutLimit;
};

enum : std::uint32_t {
    kFreshSection = 0,     // trimmed to its hinge points first
    kSectionAsIs = 1,      // applied unchanged
    kFurtherTemplate = 2,  // a later template of a list: the outer ends pinned
};

struct TemplateTestRoutines {
    // The one-template application: 1, or 0 with the design as far as it got;
    // ends gets the testing offsets, left (x) and right (y).
    int (*calcPricks)(XAREA* area, TEMPLATE* tpl, XSECTION* ground, XSECTION* design,
                      PNT_2D_record& ends) = nullptr;
    // One point table inserted at the 1-based position, leftwards (-1) or
    // rightwards (+1).
    void (*addCompulsory)(TEMPDET* table, int position, TEMPLATE* tpl, XSECTION* section, int side) = nullptr;
};

void roadSetTemplateTestRoutines(const TemplateTestRoutines& routines);
const TemplateTestRoutines& roadTemplateTestRoutines();
