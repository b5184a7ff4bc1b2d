#include <algorithm>

#include "earthworks/area_volume.h"
#include "earthworks/section_areas.h"

int CAreaVolume::CalcAreas(XSECTION* base, XSECTION* design) {
    SectionAreas areas;
    const int done = roadSectionAreas(*base, *design, areas, areaPolygon);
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
