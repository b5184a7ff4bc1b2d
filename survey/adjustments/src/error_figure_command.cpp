/*
 * Fixes the book's station by least squares: the rows are reduced, the directions oriented from
 * the provisional position, the adjustment run, and the new position reported, then stored only if
 * the report returns 1.
 */
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "survey/adjustments/error_figure.h"
#include "survey/entry/survey_output.h"
#include "survey/fieldbooks/error_figure_book.h"

void surveyLeastSquares() {
    if (!surveyErrorFigureBook().BeginBookCommand())
        return;
    surveyOutputSetup();
    dbfDispStatus("Reducing field book", 4);
    const int rows = surveyErrorFigureCollect();
    if (rows < 2) {
        dbfDispStatus(nullptr, 5);
        return;
    }
    const unsigned ref = errorFigureTables().stations[1].ref;
    SURVCOORD station{};
    if (!dbfGrabCoord(station, ref)) {
        dbfDispStatus(nullptr, 5);
        return;
    }
    const double provisionalY = station.y;
    const double provisionalX = station.x;
    surveyErrorFigureOrient(rows, station);
    dbfDispStatus(nullptr, 5);
    // The adjustment may already have moved y and x when it fails or is cancelled, so it works on
    // copies and station keeps its provisional position.
    double y = station.y;
    double x = station.x;
    if (surveyErrorFigureLeastSquares(rows, y, x) == 0)
        return;
    // Only the position changes; the rest of the point stays as it was.
    station.y = y;
    station.x = x;
    if (surveyErrorFigureReport(station, provisionalY, provisionalX, rows) == 1)
        dbfStoreCoord(station, ref, 1);
}
