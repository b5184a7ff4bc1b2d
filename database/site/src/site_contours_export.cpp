// The contour file in the site DXF export: each line a POLYLINE at its
// level, each label a TEXT at the line's level on the Contours layer.

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/site_contour_files.h"
#include "database/points/site_display.h"
#include "database/site/site_contours.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_export.h"
#include "database/site/site_polylines.h"
#include "site_contours_file.h"
#include "site_contours_labels.h"
#include "site_contours_rules.h"
#include "site_points_settings.h"

namespace {

constexpr double kPointsToDrawingUnits = 0.3527;

// Records counted against the database's size, about a hundred figures.
struct RecordProgress {
    long total = dbfApproxPointCount();
    long step = 1;
    long records = 0;

    RecordProgress() {
        const long share = static_cast<long>(std::floor(total * 0.01));
        // Never below 1, as After divides by it: 5000 points give a step of 50, while 150 or none
        // give 1.
        step = share >= 2 ? share : 1;
    }
    void After() {
        if (++records % step == 0)
            dbfDispGraph(static_cast<int>(records), static_cast<int>(total), nullptr);
    }
};

// Writes one label as a TEXT centred on its height. The same position goes out twice because DXF
// places justified text by its second point, group 11, and not by the first.
void WriteLabel(tSiteDxfWriter& out, const std::string& layer, int pen, double textHeight,
                const std::string& text, double level, const CONTLINE& line, const SiteContourLabel& label) {
    out.Pair(0, "TEXT");
    out.Pair(8, layer);
    out.Pair(62, pen);
    out.Position(label.x, label.y);
    out.PairReal(30, level);
    out.PairReal(40, textHeight);
    out.Pair(1, text);
    char degrees[64];
    // The label's angle is in radians and DXF wants degrees: pi / 2 is written as 90.000000.
    std::snprintf(degrees, sizeof degrees, "%.6lf", label.angle * 180.0 / std::numbers::pi);
    out.Pair(50, degrees);
    // Group 72 is the horizontal justification: a label within the line is centred (1), one at its
    // end is right-justified (2) when the orientation is 1 and otherwise left-justified (0).
    out.Pair(72, !label.atEnd ? 1 : line.orientation == 1 ? 2 : 0);
    out.Pair(73, 2);
    out.Position(label.x, label.y, 11);
    out.PairReal(31, level);
}

// Sends the lines of all the files to one layer through the contour walk. The layer name and text
// height are worked out once, before the walk, and the callbacks use them by reference.
void ExportFiles(const std::vector<std::string>& paths, int& escape, tSiteDxfWriter& out) {
    const std::string layer = dbfSiteDxfLayer("Contours");
    // A font size of 10 gives a text height of 3.527.
    const double textHeight = SiteReadPointSettings().fontSize * kPointsToDrawingUnits;
    RecordProgress progress;
    SiteWalkContourFile(
        paths, escape, [](const SiteContourPass&) {},
        [&](const SiteContourPass& pass, const SiteContourLine& line) {
            const int count = static_cast<int>(line.points.GetSize());
            const PNT_2D_record* points = line.points.GetData();
            const double level = line.record.height;
            // The result is handed back to the walk, where anything but 0 sets escape and ends it
            // after this record.
            const int escaped = line.smoothed
                                    ? dbfExportSmoothPolyline(line.pen.pen, line.pen.lineType, count, points,
                                                              level, layer.c_str(), out)
                                    : dbfExportPolyline(line.pen.pen, line.pen.lineType, count, points, level,
                                                        1, layer.c_str(), out);
            // An unlabelled level leaves here, still passing on whether the line was escaped.
            if (!SiteContourLabelled(pass.settings, pass.header, level))
                return escaped;
            const std::string text = SiteContourLabelText(pass.settings, pass.header, level);
            // The label placing is given the current view, so it is fetched anew for each labelled
            // line.
            RRect view;
            dbfGetViewRect(view);
            SiteContourLabels(pass.settings, line.record, points, count, view, [&](const SiteContourLabel& label) {
                WriteLabel(out, layer, pass.settings.labelPen, textHeight, text, level, line.record, label);
            });
            // Returned only after the labels, so a line whose export was escaped still gets them.
            return escaped;
        },
        [&](const SiteContourPass&, const CONTLINE&) { progress.After(); });
}

// The export's: the display surface's file only when its contours are not
// computed.
void ExportShown(int& escape, tSiteDxfWriter& out) {
    ExportFiles(dbfSiteContourFiles().Drawn(), escape, out);
}

// Ties the feature to ExportShown, which takes the Drawn files, and not to dbfExportContours,
// which takes them all.
const tSiteExportRegistrar kStoredContoursExport(SiteExportFeature::kStoredContours, ExportShown);

}  // namespace

// Exports every stored contour file, whether or not the display would draw it.
void dbfExportContours(int& escape, tSiteDxfWriter& out) {
    ExportFiles(dbfSiteContourFiles().All(), escape, out);
}
