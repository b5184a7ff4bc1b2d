#include "terrace_bank_section.h"

#include <cmath>
#include <cstring>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/road/long_section.h"
#include "section_frame.h"
#include "terrace_kept_sections.h"

TerraceSectionResult terrainTerraceBankSection(double y, double x, double h, double a, double w, double c,
                                               double f, unsigned short ground, LongSection& section,
                                               tSectionFrame frame, TerraceBankEnd& end) {
    std::memset(frame, 0, sizeof(tSectionFrame));
    // The second reference point lies the width off the chainage axis, to
    // the right of the direction, so that chainage runs along it.
    double ry = 0, rx = 0;
    coreSurvPolar(y, x, a, w, ry, rx);
    frame[0][2] = y;
    frame[0][3] = x;
    frame[1][1] = w;
    frame[1][2] = y - (rx - x);
    frame[1][3] = x + (ry - y);
    terrainTwoPointTransform(frame);
    if (terrainTerraceGroundSection(y, x, a, w, ground, frame, section) == 0)
        return TerraceSectionResult::kFailed;
    // Without ground the profile's answer (chainage 0, height 0) is no bank.
    if (section.Count() == 0)
        return TerraceSectionResult::kNoGround;
    end.d = 0;
    end.z = h;
    terrainIntersectProfile(&section, w, c, f, end.d, end.z);
    // A bank held to the width where the profile has no ground (its
    // crossings all beyond the width) would stand at height 0: no bank.
    const double first = section.First()->chainage, last = section.Last()->chainage;
    if (end.d < first - coreTolerance(first) || end.d > last + coreTolerance(last))
        return TerraceSectionResult::kNoGround;
    coreSurvPolar(y, x, a, end.d, end.y, end.x);
    return TerraceSectionResult::kFound;
}
