/*
 * Measures the engine's base and batter sections and changes them where a run asks for it: by
 * joining their ends, or by raising and lowering the design until cut and fill balance. Both ways
 * finish with CalcBanks and CalcAreas, which leave their figures in the engine state's shared
 * result. The sections and the batter record must be ready beforehand, and AutoOptimise also needs
 * baseBackup to hold the base as it was.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "database/points/site_display.h"
#include "database/strings/section_points.h"
#include "earthworks/area_volume.h"
#include "earthworks/section_areas.h"
#include "shell/module_values.h"

namespace {

constexpr int kOptimisePasses = 100;

}  // namespace

int CAreaVolume::CalcAreas(XSECTION* base, XSECTION* design) {
    SectionAreas areas;
    const int done = roadSectionAreas(*base, *design, areas, areaPolygon);
    // Copied even when the walk fails: the zero areas then replace those of the section before.
    SectionResult& r = areaVolEngine().result;
    r.cutArea = areas.cutArea;
    r.fillArea = areas.fillArea;
    r.cutStrip = areas.cutStrip;
    r.fillStrip = areas.fillStrip;
    r.cutPlanWidth = areas.cutPlanWidth;
    r.fillPlanWidth = areas.fillPlanWidth;
    return done;
}

int CAreaVolume::CalcBanks() {
    SectionBanks banks;
    if (!roadSectionBanks(batterSection, banks))
        return 0;
    SectionResult& r = areaVolEngine().result;
    r.leftBankLength = banks.leftLength;
    r.rightBankLength = banks.rightLength;
    r.leftPrick = banks.leftPrick;
    r.rightPrick = banks.rightPrick;
    r.leftBankSlope = banks.leftSlope;
    r.rightBankSlope = banks.rightSlope;
    r.leftBankKind = banks.leftCut ? kBankCut : kBankFill;
    r.rightBankKind = banks.rightCut ? kBankCut : kBankFill;
    // Each side's slope goes to the record's cut or fill field of that side.
    layerBatterSlope(layerRecord, banks.leftCut ? 0 : 1) = static_cast<float>(banks.leftSlope);
    layerBatterSlope(layerRecord, banks.rightCut ? 2 : 3) = static_cast<float>(banks.rightSlope);
    return 1;
}

int CAreaVolume::ConnectExtremities() {
    if (!roadConnectSectionEnds(baseSection, batterSection))
        return 0;
    CalcBanks();
    return CalcAreas(&baseSection, &batterSection);
}

int CAreaVolume::AutoOptimise() {
    if (batterSection.count < 1)
        return 0;
    const double middle = (batterSection.points[0].offset + batterSection.points[batterSection.count - 1].offset) / 2;
    double design = 0;
    dbfSectElevation(middle, &batterSection, design);
    double ground = 0;
    if (!dbfSectElevation(middle, &baseSection, ground)) {
        char text[80];
        std::snprintf(text, sizeof text, "Chainage %.3lf - Layer data mismatch", batterSection.chainage);
        ErrorMessage(text);
        return 0;
    }
    AreaVolEngineState& state = areaVolEngine();
    const double tolerance = roadModules().areaVol.areaTolerance;
    // The first shift brings the middle of the design onto the ground: ground 102 and design 100
    // raise it by 2.
    double shift = ground - design;
    // The last pass's section with its batters, kept for a run that ends
    // unbalanced: the stripped one is only the start of a further pass.
    XSECTION computed = batterSection;
    for (int pass = 0; pass < kOptimisePasses; ++pass) {
        for (int i = 0; i < batterSection.count; ++i)
            batterSection.points[i].elevation += shift;
        PNT_2D_record ends{};
        if (!roadCalcPricks(&batterRecord, templates, &baseSection, &batterSection, ends))
            return 0;
        CalcBanks();
        CalcAreas(&baseSection, &batterSection);
        const SectionResult& r = state.result;
        // The tolerance is a percentage of cut and fill together. Cut 105 and fill 95 at 5 percent
        // pass, as 10 <= 200 * 5 / 100.
        if (std::fabs(r.cutArea - r.fillArea) <= (r.cutArea + r.fillArea) * tolerance / 100)
            return 1;
        computed = batterSection;
        roadStripBatterEnds(batterSection);
        // Each pass must start from the untouched ground, not from a base the last pass worked on.
        baseSection = baseBackup;
        const bool stopped = dbfCheckEscape(state.escape, 1) != 0;
        // Spreads the surplus cut over the ground strips: (120 - 80) / (20 + 20) raises the design
        // by 1, which lessens the cut.
        shift = (r.cutArea - r.fillArea) / (r.cutStrip + r.fillStrip);
        if (stopped)
            break;
    }
    batterSection = computed;
    return 1;
}
