/*
 * Turns the outermost segment at each end of a cross section into a slope and writes it to the
 * same layer's record at that chainage. For each chainage of the walk the section is loaded,
 * measured and, if it has enough points, the record is read, changed and stored. Section and
 * record are the index object's own buffers, reused at each step.
 */
#include "index/batter_extraction.h"

#include <cmath>

#include "database/road/road_layer_names.h"
#include "database/road/section_file.h"
#include "index/batter_walk.h"
#include "index/chainage_index.h"
#include "index/index_report.h"

namespace {

// A rise of exactly nothing still divides; what comes out at or past 501
// (infinite or not a number among it) is flat.
float OuterSlope(double run, double rise) {
    // A run of 3 over a rise of 1.5 gives 2, whether the ground rises or falls. A run of 3 over no
    // rise gives 3e21, which fails the test below and becomes 501; two points in the same place
    // give 0, not flat.
    const double slope = std::fabs(run / (rise + 1e-21));
    return slope < kFlatBatter ? static_cast<float>(slope) : kFlatBatter;
}

void SetSlopes(LAYBASE& record, const BatterSlopePair& slopes) {
    record.batterSlopes[0] = record.batterSlopes[1] = slopes.left;
    record.batterSlopes[2] = record.batterSlopes[3] = slopes.right;
    record.batterFlag = 1;
    record.areaIndicator = 2;
}

// The left minimum as a distance, the right one as the offset it is.
void SetMinimumOffsets(LAYBASE& record, const XSECTION& section) {
    // A left end at -12.5 is stored as 12.5, while the right end keeps its sign. The section must
    // hold at least one point; the caller gets here only with three or more.
    const float left = static_cast<float>(std::fabs(section.points[0].offset));
    const float right = static_cast<float>(section.points[section.count - 1].offset);
    record.minBatterOffsets[0] = record.minBatterOffsets[1] = left;
    record.minBatterOffsets[2] = record.minBatterOffsets[3] = right;
}

}  // namespace

std::optional<BatterSlopePair> MeasureBatterSlopes(const XSECTION& section) {
    const int n = section.count;
    // Three points give two separate outer segments that share the middle point; with two, left
    // and right would be the same segment.
    if (n < 3)
        return std::nullopt;
    const SECTMEM* p = section.points;
    // The points are taken to run from left to right. Ends at offset -10, level 5 and offset -6,
    // level 7 give a run of 4 and a rise of 2, so a left slope of 2.
    return BatterSlopePair{
        OuterSlope(p[1].offset - p[0].offset, p[1].elevation - p[0].elevation),
        OuterSlope(p[n - 1].offset - p[n - 2].offset, p[n - 2].elevation - p[n - 1].elevation)};
}

void ExtractBatters(ChainageIndex& index, ChainageIndexSettings& settings) {
    const short layer = settings.workLayer;
    char name[64] = "";
    dbfRoadLayerName(name, layer, 0);
    IndexReport report("Extracting Batters (Esc to cancel)");
    report.Add("  Batter Slope Extraction");
    report.Add("  =======================");
    report.Blank();
    report.Printf("  Batters extracted from %s", name);
    report.Add("    Chainage        Left         Right");
    XSECTION& section = index.section;
    LAYBASE& record = index.layerRecord;
    // The walk's many small writes reach the file together at its end.
    dbfRoadHoldWrites();
    WalkBatterRange(settings.range, settings.escapeFlag, [&](double chainage) {
        section.capacity = kSectionCapacity;
        // A failed load sets the count to 0, so that the points left from the previous chainage
        // are not measured again.
        if (dbfGrabSect(chainage, layer, &section) == 0)
            section.count = 0;
        const std::optional<BatterSlopePair> slopes = MeasureBatterSlopes(section);
        // The return leaves only this visit: the record stays as it was and the walk goes on to
        // the next chainage.
        if (!slopes) {
            report.Printf("  %10.3lf     Not enough points", chainage);
            return;
        }
        // The whole record is stored below but only its batter fields are set here, so it is read
        // first.
        dbfGrabLayer(chainage, layer, &record);
        SetSlopes(record, *slopes);
        if (settings.saveLimitsAsMinimum != 0)
            SetMinimumOffsets(record, section);
        dbfStoreLayer(chainage, layer, &record);
        report.Printf("  %10.3lf     %9.3lf     %9.3lf", chainage, static_cast<double>(slopes->left),
                      static_cast<double>(slopes->right));
    });
    // Also reached after Escape, which ends the walk by a plain return, so the held writes are
    // released then too.
    dbfRoadReleaseWrites();
}
