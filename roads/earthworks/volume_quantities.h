#pragma once
// Earthworks quantities between two listed sections by end areas: topsoil
// stripped from the cut and added to the fill, the compaction (or bulking)
// factor applied to what cut remains, and the running sums the volume
// listings close with. Pure arithmetic over what the batter layer's records
// and sections hold, so the listings and the benchmark share one rule.

#include <functional>
#include <string>
#include <vector>

#include "core/geometry_records.h"

struct XSECTION;

// What one section gives an interval: the stored cut and fill areas and strip
// lengths, and the bank and slope finishing lengths measured on its sections.
struct VolumeSectionMeasures {
    double cutArea = 0;
    double fillArea = 0;
    double cutStrip = 0;
    double fillStrip = 0;
    double bank = 0;
    double cutSlopeFinish = 0;
    double fillSlopeFinish = 0;
};

// One interval's quantities, each column of the listing's interval line.
struct VolumeInterval {
    double basicCut = 0;     // Vc
    double basicFill = 0;    // Vf
    double topsoilCut = 0;   // Tc
    double topsoilFill = 0;  // Tf
    double excess = 0;       // topsoil in cut beyond the cut itself, moved to the fill
    double compaction = 0;   // C
    double finalCut = 0;     // Fc
    double finalFill = 0;    // Ff
};

// length: equated chainage difference; depth: topsoil stripped (m); factor:
// per cent of the cut left for fill.
VolumeInterval VolumeIntervalBetween(const VolumeSectionMeasures& previous, const VolumeSectionMeasures& current,
                                     double length, double depth, double factor);

struct VolumeTotals {
    double cutAvailable = 0;
    double totalFill = 0;
    double totalCut = 0;
    double topsoil = 0;
    double massHaul = 0;  // the ordinate: fill positive, cut negative
    double bankArea = 0;
    double fillSlopeFinish = 0;
    double cutSlopeFinish = 0;

    void Add(const VolumeInterval& interval, const VolumeSectionMeasures& previous,
             const VolumeSectionMeasures& current, double length);
};

// The interval line of a listing; massHaul chooses the mass haul ordinates
// (the ordinate in the fill or the cut column) over the cumulative ones.
std::string VolumeIntervalLine(const VolumeInterval& interval, const VolumeTotals& totals, bool massHaul);

// The closing lines after the range, from "  The unadjusted volumes are :-"
// on; notFinishedLayer replaces the slope finishing lines with the note that
// they need the finished road layer.
std::vector<std::string> VolumeTotalsLines(const VolumeTotals& totals, double factor, double depth,
                                           bool notFinishedLayer);

// Slope length of the section's first segment plus that of its last; 0 with
// fewer than two points.
double SectionBankLength(const XSECTION& section);

// Length along the ground from (o1, e1) to (o2, e2): any plan distance the
// piece lies beyond the ground's ends, then the steps through the ground's
// points strictly between the two offsets.
double GroundLengthBetween(double o1, double e1, double o2, double e2, const XSECTION& ground);

// A section's footprint: the batter section split where its inner segments
// (not the first, not the last) cross the ground, each piece cut where its
// middle lies below the ground, else fill; plan widths and lengths along
// the ground of either kind.
struct FootprintMeasures {
    double cutPlanWidth = 0;
    double fillPlanWidth = 0;
    double cutGroundLength = 0;
    double fillGroundLength = 0;
};
FootprintMeasures SectionFootprint(const XSECTION& batter, const XSECTION& ground);

// Where the line through points i and j of the batter section meets the
// ground, searched from beyond point j in the direction given (-1, 1);
// (0, 0) when it meets none.
using SlopeGroundCrossing = std::function<PNT_2D_record(int i, int j, int direction)>;
// A section's slope finishing: each side's slopes from its outer point in
// to its shoulder (codes -100 and 100) or to the point before the centre
// line, cut or fill by where the ground lies just inside the outer point,
// turning at each crossing of the ground; fill counts all along, cut only
// on the outermost segment. False when the section holds no left shoulder:
// slope finishing is then for the finished road layer only.
bool SlopeFinishLengths(const XSECTION& batter, const XSECTION& ground, const SlopeGroundCrossing& crossing,
                        double& cut, double& fill);
