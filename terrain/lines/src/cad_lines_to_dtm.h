#pragma once
// TERRAINLINESFROMCAD's work on each straight CAD line: a terrain line
// between two points, its ends' heights interpolated. An end within 0.01 of a
// point of the destination surface takes that point, so that lines meeting at
// an end share one point.

#include <cstdint>

#include "database/points/name_filter.h"

struct SURVCOORD;

struct CadLinesSettings {
    int layerMode = 0;  // 0 every layer, 1 one visible layer
    int layer = 0;
    std::uint16_t destination = 0;  // 0 until the dialog puts the job's work surface
    char name[17] = "C1";
    int lineType = 0;                 // 0 break lines, 1 feature lines
    std::uint16_t interpolation = 0;  // 0 until the dialog puts the job's base surface
};

// One run over the CAD lines, with the counts its report ends with.
struct CadLinesRun {
    // pointAdded is told of each new point with the number of points added
    // so far, for the report.
    CadLinesRun(const CadLinesSettings& settings, void (*pointAdded)(const SURVCOORD& rec, int count));

    const CadLinesSettings& settings;
    void (*pointAdded)(const SURVCOORD& rec, int count);
    NAMEFILT filter{};  // the destination surface's points
    int unique = 0;
    int processed = 0;
    int ignored = 0;
};

// The CAD line from (x1, y1) to (x2, y2), world points across and up, made a
// line between two points; ignored, and no new end left behind, when the
// database refuses an end.
void terrainCadLineToDtm(CadLinesRun& run, double x1, double y1, double x2, double y2);
