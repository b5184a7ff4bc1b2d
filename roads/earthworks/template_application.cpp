/*
 * Takes a design section through one template or a list of them: the template's own points go in
 * first, then the left batter, then the right, and last the ground extensions come off where asked
 * for. A single shared TemplateRun carries the extension counts, end levels and batter limits from
 * step to step, so one application has to finish before another starts.
 */
#include "earthworks/template_application.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/strings/section_points.h"
#include "earthworks/template_steps.h"

TemplateRun& templateRun() {
    static TemplateRun run;
    return run;
}

namespace {

// A dual carriageway keeps a point on the centre line.
int keepCentrePoint(XSECTION& design) {
    for (int i = 0; i < design.count; ++i)
        if (coreNear(design.points[i].offset, 0))
            return 1;
    double level = 0;
    const int segment = dbfSectTrav(0, &design);
    // When no segment is found at offset 0 the new point goes in at level 0.
    if (segment > 0)
        level = dbfInterpElevation(0, segment, &design);
    return dbfAddOffsetElevation(0, level, 0, 0, &design);
}

void removeExtensions(XSECTION& ground) {
    TemplateRun& run = templateRun();
    // The right end goes first, while count still includes the left extensions: with 8 points, 2
    // left and 1 right, this deletes 8 to 8, then 1 to 2.
    dbfDeleteOffsetElevation(ground.count - run.rightExtensions + 1, ground.count, &ground, 1);
    dbfDeleteOffsetElevation(1, run.leftExtensions, &ground, 0);
    run.leftExtensions = 0;
    run.rightExtensions = 0;
}

int applyOne(XAREA& area, TEMPLATE* tpl, std::uint32_t mode, XSECTION& ground, XSECTION& design,
             PNT_2D_record& ends) {
    TemplateRun& run = templateRun();
    if (area.applyTemplate) {
        if (!tpl || templateCore(*tpl, mode, ground, design) == 0)
            return 0;
        SECTMEM& first = design.points[0];
        SECTMEM& last = design.points[design.count - 1];
        // The ends are recorded before the batters lengthen the section. A further template's
        // outer points return to them, so its batters start where the first template's did.
        if (mode == kFurtherTemplate) {
            first.offset = ends.x;
            first.elevation = run.leftEndLevel;
            last.offset = ends.y;
            last.elevation = run.rightEndLevel;
        } else {
            ends = {first.offset, last.offset};
            run.leftEndLevel = first.elevation;
            run.rightEndLevel = last.elevation;
        }
    }
    const TEMPLATE* used = area.applyTemplate ? tpl : nullptr;
    if (area.leftBatter && templateBatter(area, used, -1, ground, design) == 0)
        return 0;
    if (area.rightBatter && templateBatter(area, used, 1, ground, design) == 0)
        return 0;
    if (area.removeExtensions)
        removeExtensions(ground);
    // A negative limit may by now be counted from the centre line: -5 on the right with the
    // shoulder at 4 has become 9, and a further template starts from that 9.
    area.leftFillLimit = area.leftCutLimit = run.leftLimit;
    area.rightFillLimit = area.rightCutLimit = run.rightLimit;
    if (tpl && tpl->type == kTemplateDual)
        return keepCentrePoint(design);
    return 1;
}

void resetExtensions() {
    templateRun().leftExtensions = 0;
    templateRun().rightExtensions = 0;
}

}  // namespace

int roadCalcPricks(XAREA* area, TEMPLATE* tpl, XSECTION* ground, XSECTION* design, PNT_2D_record& ends) {
    if (!area || !ground || !design)
        return 0;
    resetExtensions();
    return applyOne(*area, tpl, area->mode, *ground, *design, ends);
}

int roadCalcPricks(XAREA* area, TEMPLATE* templates[kTemplateListSize], XSECTION* ground, XSECTION* design,
                   PNT_2D_record& ends) {
    if (!area || !templates || !ground || !design)
        return 0;
    resetExtensions();
    if (applyOne(*area, templates[0], area->mode, *ground, *design, ends) == 0)
        return 0;
    if (area->mode == kSectionAsIs)
        return 1;
    for (int i = 1; i < kTemplateListSize && templates[i]; ++i)
        if (applyOne(*area, templates[i], kFurtherTemplate, *ground, *design, ends) == 0)
            return 0;
    return 1;
}
