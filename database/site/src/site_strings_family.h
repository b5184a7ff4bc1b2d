#pragma once
// The strings derived from a string of the open strings file, drawn depth
// first, each after the string it derives from; a string whose derived
// strings are out of date has them recalculated first. Each string is drawn
// once: a damaged file whose derived names lead back to a string already
// drawn would otherwise never end.

#include <cstdio>
#include <set>
#include <string>

// The names of the strings of one file drawn so far.
using SiteStringsDrawn = std::set<std::string>;

// listedName names the family's plot settings section; mode is handed to the
// recalculation. Stops at Escape (escaped stays set).
void dbfPlotDerivedStrings(const char* name, int& escaped, FILE* file, const char* listedName, int mode,
                           SiteStringsDrawn& drawn);
