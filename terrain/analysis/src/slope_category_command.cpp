// TERRAINAREASLOPECALC: the surface, the slope tables, the heading and the
// classifying pass's table in the report window.

#include <string>

#include "database/points/surfaces.h"
#include "output/output_wnd.h"
#include "slope_categories.h"
#include "analysis_dialog_runners.h"
#include "terrain/surface_areas.h"
#include "terrain_families.h"
#include "terrain_state.h"

// Runs the command in order: opening, dialog, tables, heading, pass. A refused opening or a
// cancelled dialog returns before the report window is touched.
void terrainCalcSlopedArea() {
    SurfaceFamily& f = terrainFamilies().surface;
    if (!terrainCommandOpening(true, terrainInitSurfaceCommand, &f.escape))
        return;
    f.operation = kSurfaceSlopedArea;
    if (terrainAreaVolDetailDialog(1) != 1)
        return;
    // Must come before the pass, which classifies and paints from these tables. Loading on each
    // run picks up changed ranges and colours.
    terrainLoadSlopeTables();
    COutputWnd* output = terrainState().output;
    auto report = [output](const std::string& line) {
        if (output != nullptr)
            output->Add(line.c_str());
    };
    if (output != nullptr)
        output->Setup(1);
    report("  Calculate Sloped Area by Slope Category");
    report("  =======================================");
    report("  NOTE: These values are based only on the portion of the site");
    report("        that was visible at the time the function was executed");
    report("");
    // The dialog runner sets the current surface, so the name can be read only after it.
    report(std::string("  Surface: ") + dbfSurfaceName(f.currentSurface));
    report("  Slope Range");
    report("  From      To           %     Area (m2)");
    report("  --------  --------  -------  ---------");
    // Writes the rows under these headings, so the column widths here and there must be changed
    // together.
    terrainSlopeCategoryAreas();
    report("");
}
