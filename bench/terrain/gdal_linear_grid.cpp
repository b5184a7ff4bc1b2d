/*
 * Copies a survey into GDAL's separate coordinate arrays and grids them into nodes, which each
 * further run on the same tGdalGrid overwrites.
 */
#include "gdal_linear_grid.h"

// The layer's own TRUE and FALSE first, so that GDAL's macros take their
// place without redefining them.
#include "platform/win/windefs.h"

#include <cpl_conv.h>
#include <gdal_alg.h>

#include "survey_database.h"

tGdalGrid GdalSurveyPoints(const tSurvey& survey, unsigned columns, unsigned rows) {
    tGdalGrid grid;
    for (const tSurveyPoint& p : survey.points) {
        grid.x.push_back(p.east);
        grid.y.push_back(p.north);
        grid.z.push_back(SurveyHeight(survey, p.east));
    }
    grid.columns = columns;
    grid.rows = rows;
    // The cast comes before the product, so it is not formed in 32-bit unsigned arithmetic.
    grid.nodes.resize(static_cast<std::size_t>(rows) * columns);
    return grid;
}

bool GdalLinearGrid(tGdalGrid& grid, double east0, double east1, double north0, double north1) {
    // This option holds for the whole process, not just this call.
    CPLSetConfigOption("GDAL_NUM_THREADS", "1");
    GDALGridLinearOptions options{};
    options.nSizeOfStructure = sizeof options;
    options.dfRadius = 0;  // no height outside the triangles
    options.dfNoDataValue = 0;
    // GDAL writes rows times columns doubles into nodes, so the vector must already have that size
    // and GDT_Float64 must match its element type.
    return GDALGridCreate(GGA_Linear, &options, static_cast<GUInt32>(grid.x.size()), grid.x.data(),
                          grid.y.data(), grid.z.data(), east0, east1, north0, north1, grid.columns, grid.rows,
                          GDT_Float64, grid.nodes.data(), nullptr, nullptr) == CE_None;
}
