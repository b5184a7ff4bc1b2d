#pragma once
// The extraction of road design data from a road surveyed into the terrain
// model: the offsets along which the vertical alignments and the
// superelevation are taken, and the accuracies they are fitted to. The
// road-from-terrain dialog fills them.

// The vertical offset that does not apply to the road's type: the single
// offset of a dual carriageway, the left and right ones of a single one.
inline constexpr double kRoadFromDTMNoOffset = -999.0;

class CRoadFromDTM {
public:
    // Offsets from the centre line in metres, negative to the left: the
    // inner and outer ends of the superelevation bands.
    double leftSuperInner = 0.0;
    double rightSuperInner = 0.0;
    double leftSuperOuter = 0.0;
    double rightSuperOuter = 0.0;
    // Where the vertical alignments are fitted.
    double verticalOffset = 0.0;
    double leftVerticalOffset = kRoadFromDTMNoOffset;
    double rightVerticalOffset = kRoadFromDTMNoOffset;
    // Per cent for the superelevation and the grades, metres otherwise.
    double superTolerance = 0.0;
    double verticalTolerance = 0.0;
    double superRounding = 0.0;
    double verticalRounding = 0.0;
    double gradeTolerance = 0.0;
    // The road layer the extracted edge sections go to.
    int storeLayer = 0;
};

// What the dialog chose to extract, one byte each.
struct RoadFromDTMSelections {
    bool horizontal = false;
    bool vertical = false;
    bool super = false;
    bool widths = false;
};
