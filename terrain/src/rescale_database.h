#pragma once
// The rescale, for the library's own commands that lay the database out again
// after changing its points (the polygon clip): terrainRescaleDatabase and
// terrainRescaleExisting. The new database is made beside the work copy and
// takes its place only once every point and line is in it, so a failure
// leaves the old database as it was.

#include "terrain/database_maintenance.h"
