#pragma once
// Keeping the point database laid out for its data: the statistics report,
// the rescale (every point, line and terrain string carried into a database
// laid out again) and the rebuild of an ASCII restore file from a damaged
// database file.

// TERRAINSTATS: the database's layout and fill in the report window.
void terrainDbaseStats();

// TERRAINRESCALE: asks the new centre and diameter (and the constants moving
// every point) and lays the database out again.
void terrainRescaleDatabase();

// The rescale run after an import or an outside clip, without a dialog: the
// database laid out again about (centreY, centreX) with that diameter, or
// about its own points' extent when useExtent is nonzero.
void terrainRescaleExisting(double centreY, double centreX, double diameter, int useExtent);

// TERRAINREBUILD: salvages the points of a damaged database file into an
// ASCII restore file; the open database is left alone.
void terrainRebuildDatabase();

// The constants the dialog last confirmed for a rescale.
struct TerrainRescaleConstants {
    bool apply = false;
    bool add = true;  // false: multiply
    double y = 0;
    double x = 0;
    double z = 0;
};
const TerrainRescaleConstants& terrainRescaleConstants();
