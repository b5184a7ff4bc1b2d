#pragma once
// Points looked up by name for the survey and road libraries: found, asked
// for, moved to the caller's coordinates or added.

#include "database/points/survey_coord.h"

// Lookup flags.
constexpr int kLookupFind = 1;            // find only
constexpr int kLookupAsk = 2;             // when missing, ask for it with the point dialog and add it
constexpr int kLookupReplace = 4;         // when found, take the caller's position; when missing, add it
constexpr int kLookupAdd = 8;             // add without looking
constexpr int kLookupKeepSurface = 0x10;  // with kLookupReplace: keep the found point's surface

// The point's reference; 0 when not found, cancelled or failed.
unsigned dbfLookup(int flags, char* name, SURVCOORD& rec);
