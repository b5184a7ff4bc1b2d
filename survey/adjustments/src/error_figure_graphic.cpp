// The graphical error figure's command, its scale and spread, its input
// hook and the acceptance of the picked position.

#include "survey/adjustments/error_figure_graphic.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

#include "cad/window/cad_window.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "survey/adjustments/error_figure.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_pump_messages.h"
#include "survey/entry/survey_state.h"
#include "survey/fieldbooks/error_figure_book.h"
#include "survey/fieldbooks/error_figure_row.h"

namespace {

constexpr const char* kPickPrompt = "Indicate point position";

char RowCode(int r) {
    ErrorFigureRow row;
    surveyErrorFigureReadRow(row, r);
    return row.code;
}

double RowDistance(int r) {
    ErrorFigureRow row;
    surveyErrorFigureReadRow(row, r);
    return row.value;
}

// The offset of (y, x) from the line through the known station k with the
// bearing, taken at the position's distance from k.
double DirectionOffset(const ErrorFigureStation& k, double bearing, double y, double x) {
    const double b = std::hypot(y - k.y, x - k.x);
    double qy = 0.0, qx = 0.0;
    // At 1000 m from k, a bearing out by 10 seconds gives an offset of about 0.048 m.
    coreSurvPolar(k.y, k.x, bearing, b, qy, qx);
    return std::hypot(y - qy, x - qx);
}

}  // namespace

// The spread is rounded down to a step of 0.2 above 1 and of 0.1 otherwise, then doubled, which
// more than makes up for the rounding and keeps the position's offsets within the view. A spread
// of 1.5 becomes 1.4, giving a half-width of 2.8, a tick of 0.28 and a bar of 2.
ErrorFigureScale surveyErrorFigureScale(double spread) {
    double m = spread;
    if (m > 1.0) {
        m -= std::fmod(m, 0.2);
    } else {
        m -= std::fmod(m, 0.1);
        // A spread under 0.1 rounds down to 0, which would leave a view of no size; the floor of
        // 0.05 makes the half-width 0.1.
        if (m <= 0.05 + 0.05 * 1e-12)
            m = 0.05;
    }
    m *= 2.0;
    ErrorFigureScale scale;
    scale.half = m;
    scale.tick = m / 10.0;
    scale.length = m > 1.0 ? std::floor(m) : std::floor(10.0 * m) / 10.0;
    return scale;
}

// Finds the largest offset, without its sign, between the position and the observations.
// Directions must have been oriented beforehand, as o.value is used as a bearing.
int surveyErrorFigureSpread(int rows, const SURVCOORD& station, double& spread) {
    const ErrorFigureTables& tables = errorFigureTables();
    spread = 0.0;
    for (int r = 2; r <= rows; ++r) {
        const ErrorFigureObservation& o = tables.observations[r];
        double offset = 0.0;
        if (RowCode(r) == '%') {
            const bool atStation = o.from == 1;
            const ErrorFigureStation& k = tables.stations[atStation ? o.to : o.from];
            // A ray observed at the station is turned by pi, so that it runs from k back to the
            // station.
            offset = DirectionOffset(k, atStation ? o.value + std::numbers::pi : o.value, station.y, station.x);
        } else {
            const ErrorFigureStation& k = tables.stations[o.from == 1 ? o.to : o.from];
            offset = RowDistance(r) - std::hypot(station.y - k.y, station.x - k.x);
        }
        if (std::fabs(offset) > spread + 1e-12 * spread + 1e-12)
            spread = std::fabs(offset);
    }
    return 1;
}

// Draws nothing once active is cleared, even while the hook is still installed.
void surveyErrorFigureRedraw(_bsRECT*) {
    const ErrorFigureState& figure = errorFigureState();
    if (figure.active)
        surveyErrorFigureDraw(figure.rowsUsed);
}

// Records the pick and the end of the input in the shared figure state, which the loop in
// surveyErrorFigure polls.
void surveyErrorFigureHook(CCadWindow* window, short code, double y, double x) {
    ErrorFigureState& figure = errorFigureState();
    switch (code) {
        case kCodeStart:
            figure.done = false;
            figure.cancelled = false;
            figure.picked = false;
            window->gsSetPrompt(kPickPrompt);
            break;
        case kCodePoint:
            figure.pickedY = y;
            figure.pickedX = x;
            figure.picked = true;
            figure.done = true;
            break;
        case kCodeRightDown:
            figure.done = true;
            figure.cancelled = true;
            break;
        case kCodeEnd:
            figure.done = true;
            // The function also ends after a successful pick, so it counts as cancelled only when
            // no point was picked.
            if (!figure.picked)
                figure.cancelled = true;
            dbfSetRedrawHook(nullptr);
            window->gsSetPrompt("");
            window->gsSetHoldStdPrompt(false);
            break;
        case kCodeSuspend:
            window->gsSetPrompt("");
            window->gsSetHoldStdPrompt(false);
            break;
        case kCodeResume:
            window->gsSetPrompt(kPickPrompt);
            break;
        default:
            break;
    }
}

// Puts the picked position into the point's record and stores it if the report returns 1. Clearing
// active first keeps a redraw during the report from drawing the figure.
void surveyErrorFigureAccept() {
    ErrorFigureState& figure = errorFigureState();
    figure.active = false;
    dbfDispStatus(nullptr, 2);
    const unsigned ref = errorFigureTables().stations[1].ref;
    SURVCOORD station{};
    if (!dbfGrabCoord(station, ref))
        return;
    const double provisionalY = station.y;
    const double provisionalX = station.x;
    station.y = figure.pickedY;
    station.x = figure.pickedX;
    // The directions were oriented from the provisional position, so they are oriented again from
    // the picked one before the report.
    surveyErrorFigureOrient(figure.rowsUsed, station);
    // Only the position changes; the rest of the point stays as it was.
    if (surveyErrorFigureReport(station, provisionalY, provisionalX, figure.rowsUsed) == 1)
        dbfStoreCoord(station, ref, 1);
}

void surveyErrorFigure() {
    if (!surveyErrorFigureBook().BeginBookCommand())
        return;
    CCadWindow* cad = surveyState().cad;
    surveyOutputSetup();
    dbfDispStatus("Reducing field book", 4);
    const int rows = surveyErrorFigureCollect();
    SURVCOORD station{};
    // The row count is tested first, so that stations[1] is not read when there are no
    // observations.
    if (rows < 2 || cad == nullptr || !dbfGrabCoord(station, errorFigureTables().stations[1].ref)) {
        dbfDispStatus(nullptr, 5);
        return;
    }
    surveyErrorFigureOrient(rows, station);
    double spread = 0.0;
    surveyErrorFigureSpread(rows, station, spread);
    dbfDispStatus(nullptr, 5);
    const ErrorFigureScale scale = surveyErrorFigureScale(spread);
    // The view is set before the figure is drawn, since the drawing clips its lines to the current
    // view.
    cad->gsZoomRect(station.y + scale.half, station.x - scale.half, station.y - scale.half, station.x + scale.half);
    ErrorFigureState& figure = errorFigureState();
    figure = {};
    figure.active = true;
    figure.rowsUsed = rows;
    // Holds the half-width of the view, not the measured spread.
    figure.spread = scale.half;
    figure.tick = scale.tick;
    figure.scaleLength = scale.length;
    surveyErrorFigureDraw(rows);
    // Installed before the function is hooked: an ellipse display that ends at that moment removes
    // the redraw only if it is still its own.
    dbfSetRedrawHook(surveyErrorFigureRedraw);
    cad->FunctionHook(surveyErrorFigureHook);
    // A new book started meanwhile empties the figure's state: the wait ends.
    while (!figure.done && figure.active) {
        if (surveyPumpMessages() == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    cad->EndFunc();
    // An emptied state has active false, so a new book also keeps a pick from being accepted.
    if (figure.active && !figure.cancelled)
        surveyErrorFigureAccept();
    else
        figure.active = false;
}
