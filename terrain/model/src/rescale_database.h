#pragma once
// The rescale, for the library's own commands that lay the database out again
// after changing its points (the polygon clip): terrainRescaleDatabase and
// terrainRescaleExisting. The new database is made beside the work copy and
// takes its place only once every point and line is in it, so a failure
// leaves the old database as it was.

#include <cstdio>

#include "terrain/database_maintenance.h"

class RescaleWorkFile;

// Shown while numbering, scanning (status and bar), restoring points and
// restoring lines.
struct RescaleTexts {
    const char* numbering;
    const char* scan;
    const char* scanBar;
    const char* restore;
    const char* lines;
};

// What the command and the exported rescale do differently.
struct RescaleRun {
    // The user's command: asks the layout, may move every point by the
    // constants, polls Escape while scanning and holds the redraw meanwhile.
    bool command = false;
    double centreY = 0;
    double centreX = 0;
    double diameter = 0;
    bool useExtent = false;
    RescaleTexts texts{};
};

void terrainRescale(const RescaleRun& run);

// The points carried, as the scan of the old database found them.
struct RescaleScan {
    double minY = 2147483647.0;
    double minX = 2147483647.0;
    double maxY = -2147483647.0;
    double maxX = -2147483647.0;
    long count = 0;
    bool anyLines = false;
};

// Numbers the points and writes each one's first 76 bytes, its lines as the
// sequence numbers of their far ends, to refs; false when cancelled or a
// write failed (the database is then unchanged).
bool terrainRescaleCrossReference(const RescaleRun& run, RescaleWorkFile& refs, RescaleScan& scan);

// The constants the command's dialog confirmed, applied to one value.
double terrainRescaleShift(double value, double constant, bool add);

// Adds the cross-referenced points to the open database, writing each new
// number to lineMap, then turns the sequence numbers of their lines into the
// new numbers and rebuilds the reverse references; false on any failure.
bool terrainRescaleRestore(const RescaleRun& run, RescaleWorkFile& refs, RescaleWorkFile& lineMap,
                           const RescaleScan& scan);

// Moves every terrain string of the job by the command's constants; a listed
// string without a file is dropped from the job.
void terrainRescaleStrings();
