// Ground long sections along a frame's u axis, from the terrain's lines or
// from its points in a band.

#include <utility>
#include <vector>

#include "database/road/long_section.h"
#include "ground_index.h"
#include "ground_limits.h"
#include "ground_scan.h"
#include "ground_thin.h"

namespace {

// Collects the crossings of scan within the limits into section,
// remembering the nearest beyond them; false when Escape stopped it.
template <class Scan>
bool collect(Scan&& scan, LongSection* section, GroundLimits& limits) {
    section->Destroy();
    std::vector<std::pair<double, double>> within;
    const GroundScanEnd ended = scan([&](const GroundCrossing& crossing) {
        if (limits.Within(crossing.offset))
            within.emplace_back(crossing.offset, crossing.elevation);
        else
            limits.Remember(crossing);
        return true;
    });
    section->AddOffsetElevations(within);
    return ended == GroundScanEnd::kFinished;
}

void addEnds(LongSection* section, const GroundLimits& limits) {
    limits.AddEnds(
        [&](double chainage, double elevation) { section->AddOffsetElevation(chainage, elevation, 0); });
}

}  // namespace

int dbfLongSectionFromLines(double y, double x, double search, double start, double end, int withEnds,
                            unsigned short surface, double thin, tSectionFrame frame, LongSection* section) {
    const RRect rectangle = dbfSectionRectangle(y, x, search, start, end);
    GroundLimits limits(start, end);
    const auto scan = [&](const GroundCrossingVisitor& visit) {
        return dbfScanSectionCrossings(rectangle, surface, frame, start, end, false, visit);
    };
    if (!collect(scan, section, limits))
        return 0;
    if (withEnds)
        addEnds(section, limits);
    dbfThinLongSection(thin, section);
    return 1;
}

int dbfLongSectionFromCoords(double y, double x, double search, double start, double end, double band,
                             int withEnds, unsigned short surface, double thin, tSectionFrame frame,
                             LongSection* section) {
    const RRect rectangle = dbfSectionRectangle(y, x, search, start, end);
    GroundLimits limits(start, end);
    const auto scan = [&](const GroundCrossingVisitor& visit) {
        return dbfScanSectionBand(rectangle, surface, frame, band, false, visit);
    };
    if (!collect(scan, section, limits))
        return 0;
    dbfThinLongSection(thin, section);
    if (withEnds)
        addEnds(section, limits);
    return 1;
}
