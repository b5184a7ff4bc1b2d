/*
 * Reads an error figure's rows from its field book into one shared pair of tables, stations and
 * observations, which the report later reads. Collecting first resets both tables, then takes the
 * station to fix from row 1 and resolves the two ends of each following row to station entries.
 * Entry 0 is a filler in both tables, which leaves 0 free to mean failure and lets an
 * observation's index equal its row number. A point is entered once, by its database reference,
 * however many rows name it.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "core/messages.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "survey/adjustments/error_figure.h"
#include "survey/fieldbooks/error_figure_book.h"
#include "survey/fieldbooks/error_figure_row.h"

namespace {

void Say(const std::string& text) {
    ErrorMessage(text.c_str(), surveyFieldBookOwner());
}

// The stored point of that name, asked for when missing; 0 when refused.
unsigned LookUp(const char* name, SURVCOORD& rec) {
    // Holds 16 characters and the terminator; a longer name is cut, not overrun.
    char key[17] = "";
    std::snprintf(key, sizeof key, "%s", name);
    const unsigned ref = dbfLookup(kLookupAsk, key, rec);
    // A point asked for comes back by reference only: its record is read.
    if (ref != 0)
        dbfGrabCoord(rec, ref);
    return ref;
}

// The entry of a row's end: the station to fix by its name, another station
// looked up and added; 0 when not found or the table is full (both said).
int EndEntry(const char* name, const char* missing) {
    ErrorFigureTables& tables = errorFigureTables();
    // Compared by name before any lookup, so rows naming the station to fix do not ask for it
    // again.
    if (tables.stations[1].name == name)
        return 1;
    SURVCOORD rec{};
    const unsigned ref = LookUp(name, rec);
    if (ref == 0) {
        char text[64];
        std::snprintf(text, sizeof text, missing, name);
        Say(text);
        return 0;
    }
    const int entry = surveyErrorFigureAddStation(ref, name);
    if (entry > 0) {
        // Indexed afresh after the add, because the push may have moved the vector's elements. A
        // station already listed just gets its coordinates written again.
        tables.stations[entry].y = rec.y;
        tables.stations[entry].x = rec.x;
    }
    return entry;
}

}  // namespace

ErrorFigureTables& errorFigureTables() {
    static ErrorFigureTables tables;
    return tables;
}

int surveyErrorFigureAddStation(unsigned ref, const std::string& name) {
    std::vector<ErrorFigureStation>& stations = errorFigureTables().stations;
    for (std::size_t k = 1; k < stations.size(); ++k)
        if (stations[k].ref == ref)
            return static_cast<int>(k);
    // The filler entry makes the size one more than the number of stations, so "greater than"
    // refuses exactly the first station past the limit. With a limit of 3, size 4 means three are
    // held.
    if (static_cast<int>(stations.size()) > kErrorFigureMaxStations) {
        Say("An error figure reduces at most " + std::to_string(kErrorFigureMaxStations) +
            " stations; station " + name + " would be the " + std::to_string(kErrorFigureMaxStations + 1) + "st");
        return 0;
    }
    stations.push_back({ref, name, 0.0, 0.0});
    return static_cast<int>(stations.size()) - 1;
}

// Returns the number of the last row taken, or 0 on any failure or escape. Rows 2 to 5 followed by
// another code stop the loop at r = 6 and give 5; a base row alone gives 1. After a 0 the tables
// may be partly filled.
int surveyErrorFigureCollect() {
    ErrorFigureTables& tables = errorFigureTables();
    tables.stations.assign(1, ErrorFigureStation{});
    // Filler and base row take indexes 0 and 1, so the push for row r lands at index r.
    tables.observations.assign(2, ErrorFigureObservation{});
    ErrorFigureRow row;
    if (surveyErrorFigureReadRow(row, 1) == 0 || row.code != '{')
        return 0;
    SURVCOORD rec{};
    const unsigned ref = LookUp(row.base, rec);
    if (ref == 0) {
        Say(std::string("Base point ") + row.base + " not found");
        return 0;
    }
    tables.stations.push_back({ref, row.base, rec.y, rec.x});
    tables.observations[1] = {1, 0, 0.0};
    int& escape = surveyErrorFigureBook().EscapeFlag();
    int r = 2;
    for (; surveyErrorFigureReadRow(row, r) != 0 && (row.code == '%' || row.code == '*'); ++r) {
        if (r > kErrorFigureMaxRows) {
            Say("An error figure reduces at most " + std::to_string(kErrorFigureMaxRows) +
                " rows of its book; row " + std::to_string(r) + " is past them");
            return 0;
        }
        ErrorFigureObservation observation;
        // Only directions are kept in the table; the report takes a distance from the book's row.
        observation.value = row.code == '%' ? row.value : 0.0;
        observation.from = EndEntry(row.base, "Base point %s not found");
        if (observation.from == 0)
            return 0;
        observation.to = EndEntry(row.target, "Target point %s not found");
        if (observation.to == 0)
            return 0;
        tables.observations.push_back(observation);
        if (dbfCheckEscape(escape, 1) != 0)
            return 0;
    }
    return r - 1;
}
