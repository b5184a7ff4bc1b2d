// The listing of an error figure's fixing: each observation against the
// final position, the provisional and final coordinates, and the question
// whether to store them.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "survey/adjustments/error_figure.h"
#include "survey/entry/survey_state.h"
#include "survey/fieldbooks/error_figure_book.h"
#include "survey/fieldbooks/error_figure_row.h"

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;

// Polls the escape flag of the error figure book, the same one surveyErrorFigureCollect polls
// while it gathers the rows.
bool Escaped() {
    return dbfCheckEscape(surveyErrorFigureBook().EscapeFlag(), 1) != 0;
}

// Shared way out for the escape checks: makes the same closing status call as the normal end and
// returns the 0 that means "do not save".
int StopOnEscape(COutputWnd& output) {
    output.NewLine();
    dbfDispStatus(nullptr, 5);
    return 0;
}

// Both angles are in radians. At most one turn is added or taken off, so `value` must lie within a
// turn of the normal range; the small margin leaves a full turn with rounding noise on it as it
// is.
std::string DirectionLine(const ErrorFigureRow& row, double value, double bearing) {
    // The orientation corrections of the fixing may carry a direction near
    // north past either end of the turn.
    if (value > kTurn + kTurn * 1e-12 + 1e-12)
        value -= kTurn;
    else if (value < 0.0)
        value += kTurn;
    const double residual = surveyErrorFigureAngleGap(value, bearing);
    int d1 = 0, m1 = 0, s1 = 0, d2 = 0, m2 = 0, s2 = 0, d3 = 0, m3 = 0, s3 = 0;
    coreSurvBreak(value, d1, m1, s1);
    coreSurvBreak(bearing, d2, m2, s2);
    coreSurvBreak(std::fabs(residual), d3, m3, s3);
    char degrees[16];
    // The residual is split by its absolute value, so the sign goes on the degrees as text: -12
    // seconds splits into 0, 0 and 12, and an integer 0 would lose the minus that "-0" keeps.
    std::snprintf(degrees, sizeof degrees, residual < -1e-12 ? "-%d" : "+%d", d3);
    char line[256];
    std::snprintf(line, sizeof line, "  %-16s %-16s %3d  %2d  %2d             %3d  %2d  %2d  %3s  %2d  %2d", row.base,
                  row.target, d1, m1, s1, d2, m2, s2, degrees, m3, s3);
    return line;
}

// The residual is measured minus joined: 100.012 against 100.000 lists 0.012. The measured length
// comes from the book's row because the observation table holds 0 for distances.
std::string DistanceLine(const ErrorFigureRow& row, double distance) {
    char line[256];
    std::snprintf(line, sizeof line, "  %-16s %-16s             %9.3lf   %9.3lf    %9.3lf", row.base, row.target,
                  row.value, distance, row.value - distance);
    return line;
}

}  // namespace

// Returns 1 only when the user answers Yes; no output window, an escape or a No all give 0.
// Nothing is stored here, that is left to the caller. `rows` is the number of the last book row,
// so the observation table must reach that index.
int surveyErrorFigureReport(const SURVCOORD& station, double provisionalY, double provisionalX, int rows) {
    COutputWnd* output = surveyState().output;
    if (output == nullptr)
        return 0;
    const ErrorFigureTables& tables = errorFigureTables();
    dbfDispStatus("Listing reduction (Esc to cancel)", 4);
    output->Add("  Error Figure Reduction");
    output->Add("  ======================");
    output->NewLine();
    output->Add((std::string("  Fixed Point : ") + station.name).c_str());
    // The 14 is the length of "Fixed Point : ", so the rule ends level with the station's name.
    output->Add(("  " + std::string(std::strlen(station.name) + 14, '=')).c_str());
    if (Escaped())
        return StopOnEscape(*output);
    output->NewLine();
    output->NewLine();
    output->Add("  From             To               Deg  Mn  Sc     Dist        Final      Residual");
    output->Add("  ====             ==               ===  ==  ==     ====        =====      ========");
    if (Escaped())
        return StopOnEscape(*output);
    // Row 1 is the base row naming the station to fix, so observations start at 2. Table index and
    // book row number are the same.
    for (int r = 2; r <= rows; ++r) {
        ErrorFigureRow row;
        surveyErrorFigureReadRow(row, r);
        const ErrorFigureObservation& o = tables.observations[r];
        // Entry 1 is the station being fixed. The join runs in the sense the line was observed,
        // since the reverse bearing would differ from the observed direction by half a turn.
        const bool fromStation = o.from == 1;
        const ErrorFigureStation& known = tables.stations[fromStation ? o.to : o.from];
        double distance = 0.0, bearing = 0.0;
        if (fromStation)
            coreSurvJoin(station.y, station.x, known.y, known.x, distance, bearing);
        else
            coreSurvJoin(known.y, known.x, station.y, station.x, distance, bearing);
        if (row.code == '%')
            output->Add(DirectionLine(row, o.value, bearing).c_str());
        else if (row.code == '*')
            output->Add(DistanceLine(row, distance).c_str());
        if (Escaped())
            return StopOnEscape(*output);
    }
    output->NewLine();
    char line[256];
    std::snprintf(line, sizeof line, "  Prov. %9.3lf  %9.3lf           Final %9.3lf   %9.3lf", provisionalY,
                  provisionalX, station.y, station.x);
    output->Add(line);
    output->Add("        =========  =========                 =========   =========");
    output->NewLine();
    dbfDispStatus(nullptr, 5);
    return MessageBox(surveyFieldBookOwner(), "Save new coordinates", "Save", MB_YESNO | MB_ICONQUESTION) == IDYES
               ? 1
               : 0;
}
