#include "survey/adjustments/tache_reduce.h"

#include <string>

#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "survey/adjustments/tache_dialog_runners.h"
#include "survey/adjustments/tache_reduction.h"
#include "survey/adjustments/tache_setup.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/adjustments/traverse_state.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/tache_book.h"
#include "survey/fieldbooks/tache_row.h"

namespace {

std::string Angle(double radians) {
    return surveyListAngle(radians, tacheBookSettings().dmsSeparator);
}

bool IsObservation(char code) {
    return code == 't' || code == 'e' || code == 'p';
}

bool IsBooked(char code) {
    return code == '{' || code == '%' || IsObservation(code);
}

bool Escape() {
    int& escape = surveyTacheBook().EscapeFlag();
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

// A set-up row: its station looked up and its orientation set begun.
bool StartSetup(TacheReductionState& state, const TacheObservation& row) {
    state.instrumentHeight = row.height;
    state.stationRef = surveyTraverseLookUp(row.name, state.station);
    if (state.stationRef == 0)
        return false;
    state.orientation = 0.0;
    surveyTacheStartOrientations(state.orientations, state.station.name, state.station.y, state.station.x);
    return true;
}

// An observation row; the set-up's dialogs first when it is the set-up's
// first observation (or the first after further orientation rows).
bool Observe(TacheReductionState& state, const TacheObservation& row) {
    if (state.previousCode == '%' && surveyTacheOrientStation(state) == 0)
        return false;
    if (state.previousCode == '{' || state.previousCode == '%') {
        if (surveyTacheSetupStation(state) == 0)
            return false;
        // Orientation rows after these observations orient from where the
        // station was confirmed to be.
        state.orientations.stationY = state.station.y;
        state.orientations.stationX = state.station.x;
        dbfStoreCoord(state.station, state.stationRef, 1);
        surveyTacheListSetup(state);
    }
    return surveyTacheReduceObservation(row, state) != 0;
}

// false when the run ends at this row.
bool Step(TacheReductionState& state, const TacheObservation& row, int r) {
    if (row.code == '{')
        return StartSetup(state, row);
    // Without a station there is nothing to orient or reduce from.
    if (state.stationRef == 0) {
        if (row.code == '%' || IsObservation(row.code))
            surveyOutputLine("  Row %d before the first set-up is not reduced", r);
        return true;
    }
    if (row.code == '%') {
        surveyTacheAddOrientation(state.orientations, row.name, row.horizontal);
        return true;
    }
    if (IsObservation(row.code))
        return Observe(state, row);
    return true;
}

void Reduce() {
    surveyOutputSetup();
    surveyOutputLine("  Tacheometric Reduction");
    surveyOutputLine("  ======================");
    dbfDispStatus("Reducing field book (Esc to cancel)", 4);
    TacheReductionState state;
    for (int r = 1;; ++r) {
        TacheObservation row;
        if (surveyTacheReadRow(row, r) == 0 || !Step(state, row, r))
            break;
        // A remark between a set-up or its orientation rows and the first
        // observation leaves the set-up waiting for its dialogs.
        if (IsBooked(row.code))
            state.previousCode = row.code;
        if (Escape())
            break;
    }
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
}

}  // namespace

int surveyTacheOrientStation(TacheReductionState& state) {
    TacheOrientSet& set = state.orientations;
    double correction = 0.0;
    if (surveyTacheOrientDialog(set, correction) == 0)
        return 0;
    state.orientation = correction;
    surveyOutputNewLine();
    surveyOutputLine("  Orientation Corrections from %s", set.station);
    surveyOutputNewLine();
    surveyOutputLine("                     Observed      Join    Correction   Distance");
    for (int i = 0; i < set.count && i < kTacheMaxOrientations; ++i) {
        const TacheOrientEntry& entry = set.entries[i];
        SURVCOORD rec{};
        if (entry.enabled == 0 || surveyTraverseLookUp(entry.name, rec) == 0)
            continue;
        double distance = 0.0, bearing = 0.0;
        coreSurvJoin(set.stationY, set.stationX, rec.y, rec.x, distance, bearing);
        // Listed as the correction taken, not a full turn away from it.
        const double c = surveyTacheCorrectionNear(bearing - entry.direction, state.orientation);
        surveyOutputLine("  %-16s  %s   %s   %s  %9.3lf", entry.name, Angle(entry.direction).c_str(),
                         Angle(bearing).c_str(), Angle(c).c_str(), distance);
    }
    return 1;
}

int surveyTacheReduceObservation(const TacheObservation& row, const TacheReductionState& state) {
    const TacheReducedPoint point = surveyTacheReducePoint(row, state);
    const TacheBookSettings& book = tacheBookSettings();
    std::string named = row.name;
    if (book.suffix != '\0')
        named += book.suffix;
    char name[17] = "";
    dbfNameCopy(name, named.c_str());
    SURVCOORD rec{};
    rec.y = point.y;
    rec.x = point.x;
    rec.z = point.z;
    rec.surface = static_cast<std::uint16_t>(book.baseSurface);
    // Always a new point, beside any of the same name.
    if (dbfLookup(kLookupAdd, name, rec) == 0)
        return 0;
    double first = 0.0, second = 0.0;
    surveyTraverseListOrder(point.y, point.x, first, second);
    surveyOutputLine("  %-16s %s  %10.3lf %11.3lf %12.3lf %9.3lf", name, Angle(point.bearing).c_str(),
                     point.distance, first, second, point.z);
    return 1;
}

void surveyReduceTache() {
    if (!surveyTacheBook().BeginBookCommand())
        return;
    Reduce();
}
