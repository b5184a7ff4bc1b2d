// The contour file's pass of the site repaint.

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_contour_files.h"
#include "database/points/site_display.h"
#include "database/points/site_passes.h"
#include "database/site/site_contours.h"
#include "database/site/site_polylines.h"
#include "site_contours_file.h"
#include "site_contours_labels.h"
#include "site_contours_layer.h"
#include "site_contours_progress.h"
#include "site_contours_rules.h"
#include "site_text_size.h"

namespace {

float LabelSize(const CCadWindow& cad, const SiteContourSettings& s) {
    return dbfSiteTextSize(cad, s.labelSize);
}

short Tenths(double angle) {
    return static_cast<short>(static_cast<int>(angle * 180.0 / std::numbers::pi * 10.0));
}

void DrawFiles(const std::vector<std::string>& paths, int& escape) {
    CCadWindow* cad = dbfCadWindow();
    SiteLayerName layer;
    std::optional<SiteContourProgress> progress;
    SiteWalkContourFile(
        paths, escape,
        [&](const SiteContourPass& pass) {
            layer = SiteContourLayer(pass.header);
            progress.emplace(pass.header);
        },
        [&](const SiteContourPass& pass, const SiteContourLine& line) {
            if (!cad)
                return 0;
            const int count = static_cast<int>(line.points.GetSize());
            const PNT_2D_record* points = line.points.GetData();
            const double level = line.record.height;
            // The smoothed drawer answers 1 after drawing as well; Escape
            // during it is seen by the poll after the line.
            int escaped = 0;
            if (line.smoothed)
                dbfPlotSmoothPolyline(line.pen.pen, line.pen.lineType, count, points, level, layer.text);
            else
                escaped = dbfPlotPolyline(line.pen.pen, line.pen.lineType, count, points, level, layer.text,
                                          kWholeChain);
            if (!SiteContourLabelled(pass.settings, pass.header, level))
                return escaped;
            const std::string text = SiteContourLabelText(pass.settings, pass.header, level);
            const float size = LabelSize(*cad, pass.settings);
            RRect window;
            dbfGetPlotWindow(window);
            SiteContourLabels(
                pass.settings, line.record, points, count, window, [&](const SiteContourLabel& label) {
                    cad->gsDisplayText(text.c_str(), label.y, label.x, pass.settings.labelPen,
                                       static_cast<short>(label.justification), Tenths(label.angle), size, 0,
                                       layer.text, false, !pass.settings.transparentLabels);
                });
            return escaped;
        },
        [&](const SiteContourPass&, const CONTLINE& record) {
            int done = 0, total = 0;
            if (progress->Figure(record.height, done, total))
                dbfDispGraph(done, total, nullptr);
        });
}

// The repaint's: the display surface's file only when its contours are not
// computed.
void DrawShown(int& escape) {
    DrawFiles(dbfSiteContourFiles().Drawn(), escape);
}

const tSitePassRegistrar kStoredContoursPass(SitePass::kStoredContours, DrawShown);

}  // namespace

void dbfDrawContours(int& escape) {
    DrawFiles(dbfSiteContourFiles().All(), escape);
}
