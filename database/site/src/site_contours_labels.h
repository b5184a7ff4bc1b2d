#pragma once
// Where a contour line's labels go: at its first and last vertex when the
// line's flags ask, and at even spacing along it, each turned so that it
// reads facing uphill (the line's orientation says which side that is).

#include <functional>

#include "core/geometry_records.h"
#include "database/points/grid_contour_files.h"
#include "site_contours_settings.h"

// Justification codes of the CAD window's texts.
inline constexpr int kLabelMiddleLeft = 2;
inline constexpr int kLabelMiddleCentre = 5;
inline constexpr int kLabelMiddleRight = 8;

struct SiteContourLabel {
    double x, y;   // survey position
    double angle;  // drawing angle, radians
    int justification;
    bool atEnd;  // a start or end label, not one along the line
};

// Labels along one line, at most: more than any contour a user labels
// carries (20 km at a label every 2 m), where a damaged file's line would
// ask for millions, each drawn and exported.
inline constexpr int kMostLabelsAlongALine = 10000;

using tSiteContourLabelSink = std::function<void(const SiteContourLabel& label)>;

// Labels of a line of count points, in order: start, along, end. A line of
// fewer than two points has no direction and gets none. Labels along the
// line are made only within window (the lines' clipping rectangle), at most
// kMostLabelsAlongALine of them, the first from the start.
void SiteContourLabels(const SiteContourSettings& settings, const CONTLINE& line, const PNT_2D_record* points,
                       int count, const RRect& window, const tSiteContourLabelSink& sink);
