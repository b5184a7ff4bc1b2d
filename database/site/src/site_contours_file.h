#pragma once
// One pass over contour files (those the site shows,
// database/points/site_contour_files.h), shared by the screen and the DXF:
// per file the status text, the header, then each
// contour line (record kind 2) that has a pen and lies inside MinMaxContour.
// A record that cannot be read whole ends its file.

#include <functional>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/grid_contour_files.h"
#include "platform/win/array.h"
#include "site_contours_settings.h"

struct SiteContourLine {
    const CONTLINE& record;
    const CArray<PNT_2D_record>& points;
    SiteContourPen pen;
    // Drawn smoothed: smoothing 1 and more than 3 points.
    bool smoothed;
};

struct SiteContourPass {
    SiteContourSettings settings;
    CONTHEADER header{};
};

// begin(pass) once a file's header is read; line(pass, line) per line,
// returning 1 on Escape, which ends the pass; progress(pass, record) after
// each record but those MinMaxContour hides. escape ends as 1 after Escape.
// false when no file could be opened and its header read.
bool SiteWalkContourFile(const std::vector<std::string>& paths, int& escape,
                         const std::function<void(const SiteContourPass&)>& begin,
                         const std::function<int(const SiteContourPass&, const SiteContourLine&)>& line,
                         const std::function<void(const SiteContourPass&, const CONTLINE&)>& progress);

// The path of "%d.cnt" of the display surface (project [Terrain]
// DisplayContours field 2).
std::string SiteContourFilePath();
