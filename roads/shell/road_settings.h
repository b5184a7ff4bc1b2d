#pragma once
// The settings reads the road modules share: record limits, axis letters,
// the DMS separator, the road's chainage range and the surface a command
// applies to.

// A program-defaults record count, kept within 100 to 16384 so that a
// hand-edited value neither starves nor floods a module's tables.
int roadRecordLimit(const char* key, int fallback);

// The first and second axis letters of the projection's hemisphere
// ([Global] NHAxisLabel or SHAxisLabel), "H" and "V" when missing; a field
// present but blank gives no letter ('\0').
struct AxisLetters {
    char first = 'H';
    char second = 'V';
};
AxisLetters roadAxisLetters();

// [Terrain] DMSSeparator's first character, a blank when it is empty.
char roadDmsSeparator();

// The road's chainage range: the design file's [Vazuv] Range (start
// default 0, stop default stopFallback); with jobFallback and no Range, the
// project's RoadRange of its current road (fields 3 and 4), the road number
// repaired to 1 when out of range.
struct ChainageRange {
    double start = 0.0;
    double stop = 0.0;
};
ChainageRange LoadRoadRange(double stopFallback, bool jobFallback);

// The surface a command works on: the project's [Vazuv] applyKey when it
// is not 0, else [Vazuv] surfaceKey (surfaceFallback when missing).
short LoadApplySurface(const char* applyKey, const char* surfaceKey, int surfaceFallback);
