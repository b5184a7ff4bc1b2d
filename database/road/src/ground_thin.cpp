#include "ground_thin.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/road/long_section.h"
#include "database/strings/xsection.h"

namespace {

bool thinning(double distance) {
    return std::fabs(distance) > 1e-12;
}

bool tooNear(double offset, double kept, double distance) {
    return offset - kept < distance - coreTolerance(distance);
}

}  // namespace

void dbfThinSection(double distance, XSECTION* section) {
    if (!thinning(distance) || section->count < 2)
        return;
    int kept = 0;
    for (int i = 1; i < section->count; ++i) {
        if (!tooNear(section->points[i].offset, section->points[kept].offset, distance))
            section->points[++kept] = section->points[i];
    }
    section->count = static_cast<std::int16_t>(kept + 1);
}

void dbfThinLongSection(double distance, LongSection* section) {
    if (!thinning(distance))
        return;
    LSECTION* kept = section->First();
    LSECTION* point = kept != nullptr ? static_cast<LSECTION*>(kept->Next()) : nullptr;
    while (point != nullptr) {
        if (tooNear(point->chainage, kept->chainage, distance)) {
            LSECTION* next = section->Subtract(point);
            delete point;
            point = next;
        } else {
            kept = point;
            point = static_cast<LSECTION*>(point->Next());
        }
    }
}
