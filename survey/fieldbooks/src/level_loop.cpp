// A closed level loop re-adjusted onto a bend point: the shift between the
// elevation the user gives the bend point and its adjusted one is spread up
// to it in equal steps over the change points and back down to the last one,
// then each point seen on the way out is meaned with its return.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "output/output_wnd.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_state.h"
#include "survey/fieldbooks/level_book.h"
#include "survey/fieldbooks/level_dialog_runners.h"
#include "survey/fieldbooks/level_reduce.h"
#include "survey/fieldbooks/level_row.h"

namespace {

// surveyReduceLevel has already returned if the output window is null, so the pointer is used
// directly here.
void SayLoop(const char* line) {
    surveyState().output->Add(line);
}

bool IsReadingRow(const LevelObservation& row) {
    return row.code == 'c' || row.code == 'i';
}

// The change point nearest the middle row, the first of two as near.
void ProposeBend(int middleRow, LevelReduction& reduction) {
    LevelBookSettings& book = levelBookSettings();
    // Defaults for a book without change points; the first 'c' row below replaces them.
    book.startStation = "LOOP";
    book.bendElevation = 0;
    int nearest = -1;
    LevelObservation row;
    for (int r = 1; surveyLevelReadRow(row, r) != 0; ++r) {
        // The >= keeps the earlier of two rows equally near: with middleRow 5 and change points in
        // rows 4 and 6, row 4 sets nearest to 1 and row 6, also 1 away, is passed over.
        if (row.code != 'c' || (nearest >= 0 && std::abs(r - middleRow) >= nearest))
            continue;
        nearest = std::abs(r - middleRow);
        char name[17] = "";
        dbfNameCopy(name, row.name);
        book.startStation = name;
        book.bendElevation = reduction.Row(r).elevation;
    }
}

// The first change point named as the bend point; 0 when there is none.
int BendRow() {
    // The comparison is exact, case included. A point met twice in the book gives its earlier row,
    // and the rows after that one are then taken as the way back.
    const std::string& name = levelBookSettings().startStation;
    LevelObservation row;
    for (int r = 1; surveyLevelReadRow(row, r) != 0; ++r)
        if (row.code == 'c' && name == row.name)
            return r;
    return 0;
}

// Both ends are counted, and to == 0 means run on to the end of the book.
int ChangePointsBetween(int from, int to) {
    int count = 0;
    LevelObservation row;
    for (int r = from; (to == 0 || r <= to) && surveyLevelReadRow(row, r) != 0; ++r)
        count += row.code == 'c' ? 1 : 0;
    return count;
}

}  // namespace

// Needs the elevations surveyLevelReduceRows has left in reduction. The dialog comes back until a
// change point is named; cancelling it leaves those elevations untouched.
void surveyLevelReadjust(int middleRow, bool trace, LevelReduction& reduction) {
    ProposeBend(middleRow, reduction);
    int bendRow = 0;
    while (bendRow == 0) {
        if (surveyLevelBendPointDialog() == 0)
            return;
        bendRow = BendRow();
        if (bendRow == 0)
            ErrorMessage("No valid bend point selected", surveyFieldBookOwner());
    }
    // Taken before the spreads, because surveyLevelSpreadToBend changes the bend row's own
    // elevation. With 25.020 given and 25.000 reduced, shift is 0.020.
    const double shift = levelBookSettings().bendElevation - reduction.Row(bendRow).elevation;
    surveyLevelSpreadToBend(bendRow, shift, reduction);
    surveyLevelSpreadFromBend(bendRow, shift, reduction);
    surveyLevelLoopCheck(bendRow, trace, reduction);
}

// The first change point is held and each later one gets one step more. With change points in rows
// 1, 3 and 5, the bend in row 5 and shift 0.020, k is 3 and step 0.010: row 3 rises by 0.010 and
// row 5 by 0.020. An intermediate row takes the amount of the change point before it, so row 4
// rises by 0.010.
void surveyLevelSpreadToBend(int bendRow, double shift, LevelReduction& reduction) {
    const int k = ChangePointsBetween(1, bendRow);
    // With a single change point there is no interval to share the shift; step is 0 and the
    // division is not reached.
    const double step = k - 1 > 0 ? shift / (k - 1) : 0;
    double running = 0;
    bool firstMet = false;
    LevelObservation row;
    for (int r = 1; r <= bendRow && surveyLevelReadRow(row, r) != 0; ++r) {
        if (row.code == 'c' && !firstMet) {
            firstMet = true;
        } else if (row.code == 'c') {
            running += step;
            reduction.Row(r).elevation += running;
        } else if (row.code == 'i') {
            reduction.Row(r).elevation += running;
        }
    }
}

// The bend row counts as the first change point but is not moved again. With change points in rows
// 5, 7 and 9 and shift 0.020, running starts at 0.020, row 6 as an intermediate gets all of it,
// row 7 gets 0.010 and the last one, row 9, gets 0.
void surveyLevelSpreadFromBend(int bendRow, double shift, LevelReduction& reduction) {
    const int k = ChangePointsBetween(bendRow, 0);
    const double step = k - 1 > 0 ? shift / (k - 1) : 0;
    double running = (k - 1) * step;
    LevelObservation row;
    for (int r = bendRow + 1; surveyLevelReadRow(row, r) != 0; ++r) {
        if (row.code == 'c') {
            running -= step;
            reduction.Row(r).elevation += running;
        } else if (row.code == 'i') {
            reduction.Row(r).elevation += running;
        }
    }
}

// Gives the first reading of the name after the bend row, or 0 when the point was not seen again.
int surveyLevelFindReturn(const char* name, int bendRow) {
    LevelObservation row;
    for (int r = bendRow + 1; surveyLevelReadRow(row, r) != 0; ++r)
        if (IsReadingRow(row) && std::strcmp(row.name, name) == 0)
            return r;
    return 0;
}

void surveyLevelLoopCheck(int bendRow, bool trace, LevelReduction& reduction) {
    const int p = surveyLevelDecimals();
    if (trace) {
        dbfDispStatus("Error trace (Esc to cancel)", 4);
        SayLoop("  Loop Error Check");
        SayLoop("  ================");
        SayLoop("");
        SayLoop("     Fore        Back       Diff     Station");
        SayLoop("     ====        ====       ====     =======");
    } else {
        dbfDispStatus("Adjusting levels (Esc to cancel)", 4);
        SayLoop("  Loop Adjustment");
        SayLoop("  ===============");
        SayLoop("");
        SayLoop("      Fore        Back       Diff       Elev     Station");
        SayLoop("      ====        ====       ====       ====     =======");
        // The answer replaces the one given before the reduction. A no stops storing here, but
        // heights that surveyLevelReduceRows has stored remain.
        reduction.writeLevels = surveyLevelAsked("Write levels to points in survey file", "Levels");
    }
    LevelObservation row;
    for (int r = 1; r <= bendRow && surveyLevelReadRow(row, r) != 0; ++r) {
        if (!IsReadingRow(row))
            continue;
        // The bend row is the turning point itself and has no partner, so it is listed with its
        // fore elevation alone.
        const int partner = r < bendRow ? surveyLevelFindReturn(row.name, bendRow) : 0;
        const double fore = reduction.Row(r).elevation;
        const double back = partner != 0 ? reduction.Row(partner).elevation : 0;
        char line[2048];
        // Without a partner the Back and Diff columns are left blank: the 26 spaces are 2 + 10 + 1
        // + 10 + 3, the width they take in the full line.
        if (trace && partner != 0)
            std::snprintf(line, sizeof line, "  %10.*lf  %10.*lf %10.*lf   %s", p, fore, p, back, p,
                          fore - back, row.name);
        else if (trace)
            std::snprintf(line, sizeof line, "  %10.*lf%26s%s", p, fore, "", row.name);
        // A fore of 10.012 and a back of 10.008 give a difference of 0.004 and a value of 10.010,
        // which is the height stored.
        const double value = partner != 0 ? (fore + back) / 2 : fore;
        if (!trace && partner != 0)
            std::snprintf(line, sizeof line, "  %10.*lf  %10.*lf %10.*lf %10.*lf   %s", p, fore, p, back, p,
                          fore - back, p, value, row.name);
        else if (!trace)
            std::snprintf(line, sizeof line, "  %10.*lf                        %10.*lf   %s", p, fore, p,
                          value, row.name);
        SayLoop(line);
        if (!trace && reduction.writeLevels)
            surveyLevelStoreHeight(row.name, value);
        if (surveyLevelEscaped())
            break;
    }
    SayLoop("");
    dbfDispStatus(nullptr, 5);
}
