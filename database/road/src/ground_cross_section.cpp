// Ground cross sections: where the terrain's lines cross the section line, or
// the terrain's points lying in a band along it.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "database/points/name_filter.h"
#include "database/strings/xsection.h"
#include "ground_index.h"
#include "ground_limits.h"
#include "ground_scan.h"
#include "ground_thin.h"

namespace {

constexpr int kLastIdentifier = 100;

void empty(XSECTION* section) {
    section->count = 0;
    section->capacity = kSectionCapacity;
}

bool namePasses(const char* name, char* filter) {
    char copy[sizeof SURVCOORD::name];
    std::strncpy(copy, name, sizeof copy - 1);
    copy[sizeof copy - 1] = '\0';
    return dbfNameFilter(copy, filter) != 0;
}

// Offsets and heights closer than this are one point: the lines meeting at a
// vertex on the section line each cross it there, a hair apart at most.
constexpr double kSamePoint = 1e-6;

// Whether the section holds a point at the crossing's offset and height; one
// at that offset with another height is a step in the ground, and stays.
bool heldAlready(const XSECTION& section, const GroundCrossing& crossing) {
    for (int i = 0; i < section.count; ++i) {
        const SECTMEM& p = section.points[i];
        if (std::fabs(p.offset - crossing.offset) <= kSamePoint &&
            std::fabs(p.elevation - crossing.elevation) <= kSamePoint)
            return true;
    }
    return false;
}

// A point within the limits; one short of full, the section is thinned first.
bool addWithin(tSectionFiller& filler, XSECTION* section, double thin, const GroundCrossing& crossing,
               int identifier) {
    if (section->count == kSectionCapacity - 1)
        dbfThinSection(thin, section);
    return filler.Add(crossing.offset, crossing.elevation, identifier, 0) != 0;
}

void finish(XSECTION* section, double thin, int withEnds, const GroundLimits& limits) {
    dbfThinSection(thin, section);
    if (withEnds)
        limits.AddEnds([&](double offset, double elevation) {
            dbfAddOffsetElevation(offset, elevation, 0, 0, section);
        });
}

}  // namespace

int dbfSectionFromLines(double y, double x, double search, double left, double right, int withEnds,
                        unsigned short surface, double thin, tSectionFrame frame, XSECTION* section,
                        char* nameFilter, int firstIdentifier) {
    empty(section);
    tSectionFiller filler(*section);
    GroundLimits limits(left, right);
    int identifier = firstIdentifier;
    const GroundScanEnd end = dbfScanSectionCrossings(
        dbfSectionRectangle(y, x, search, left, right), surface, frame, left, right, nameFilter != nullptr,
        [&](const GroundCrossing& crossing) {
            if (!limits.Within(crossing.offset)) {
                if (nameFilter == nullptr)
                    limits.Remember(crossing);
                return true;
            }
            if (nameFilter != nullptr &&
                !(namePasses(crossing.from->name, nameFilter) && namePasses(crossing.to->name, nameFilter)))
                return true;
            if (heldAlready(*section, crossing))
                return true;
            if (!addWithin(filler, section, thin, crossing, std::min(identifier, kLastIdentifier)))
                return false;
            ++identifier;
            return true;
        });
    if (end != GroundScanEnd::kFinished)
        return 0;
    finish(section, thin, withEnds, limits);
    return 1;
}

int dbfSectionFromCoords(double y, double x, double search, double left, double right, double band,
                         int withEnds, unsigned short surface, double thin, tSectionFrame frame,
                         XSECTION* section) {
    empty(section);
    tSectionFiller filler(*section);
    GroundLimits limits(left, right);
    const GroundScanEnd end = dbfScanSectionBand(dbfSectionRectangle(y, x, search, left, right), surface,
                                                frame, band, false, [&](const GroundCrossing& point) {
                                                    if (!limits.Within(point.offset)) {
                                                        limits.Remember(point);
                                                        return true;
                                                    }
                                                    return heldAlready(*section, point) ||
                                                           addWithin(filler, section, thin, point, 0);
                                                });
    // A full section still gets its end steps.
    if (end == GroundScanEnd::kEscaped)
        return 0;
    finish(section, thin, withEnds, limits);
    return 1;
}
