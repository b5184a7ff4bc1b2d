#pragma once
// A point name given the suffix character in place of any suffix it had.

#include "database/points/survey_coord.h"

// A full name gives up its last character to the suffix.
void terrainApplySuffix(char (&name)[sizeof(SURVCOORD::name)], char suffix);
