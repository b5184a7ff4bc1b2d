#pragma once
// Fixing the station to fix of the error-figure book from its observations:
// the station and observation tables collected from the book, the directions
// at the station oriented, the least-squares fixing, its listing, and the
// command SURVEYERRORLEAST. The graphical figure shares all but the fixing.

#include <string>
#include <vector>

struct SURVCOORD;

inline constexpr int kErrorFigureMaxStations = 100;
// The book's rows the reductions hold, the station to fix's included.
inline constexpr int kErrorFigureMaxRows = 99;

struct ErrorFigureStation {
    unsigned ref = 0;
    std::string name;
    // As stored; the station to fix's are its provisional ones.
    double y = 0.0;
    double x = 0.0;
};

// A book row's stations by their entry in the station table (1 the station
// to fix); for a direction its value in radians, oriented when observed at
// the station to fix; 0 for a distance, read from the row when used.
struct ErrorFigureObservation {
    int from = 0;
    int to = 0;
    double value = 0.0;
};

struct ErrorFigureTables {
    // From entry 1; entry 0 unused.
    std::vector<ErrorFigureStation> stations;
    // By book row, from row 1; entry 0 unused.
    std::vector<ErrorFigureObservation> observations;
};

// Filled anew by every command that collects them.
ErrorFigureTables& errorFigureTables();

// The entry of the point, appended when new; 0, said with the name, when the
// table is full.
int surveyErrorFigureAddStation(unsigned ref, const std::string& name);
// The rows used, the station to fix's included; 0 when the first row names no
// station to fix, a station was not found, the book is past the tables, or on
// Esc (the book's escape flag).
int surveyErrorFigureCollect();
// The directions at the station to fix oriented on its longest ray from the
// station's current position.
void surveyErrorFigureOrient(int rows, const SURVCOORD& station);
// y and x of the station to fix improved until a step is below a millimetre;
// 1 when converged, 0 after Esc, a geometry that does not fix the station or
// ten steps (each said but Esc).
int surveyErrorFigureLeastSquares(int rows, double& y, double& x);
// The observations listed against the final position of station; 1 when the
// user wants its coordinates saved.
int surveyErrorFigureReport(const SURVCOORD& station, double provisionalY, double provisionalX, int rows);

// a − b brought into (−π, π]: two directions either side of north differ by
// the small angle between them, not by nearly a turn.
double surveyErrorFigureAngleGap(double a, double b);

// SURVEYERRORLEAST: the station fixed by least squares, listed and stored on request.
void surveyLeastSquares();
