#pragma once
// The project's list of roads: each road's display name in [RoadList], its
// two output flags in [RoadOutput], and its files beside the roads base path
// ("base.<n>.sec", ".str", ".des").

#include <string>

// The road, or 1 when it is not 1 to the project's number of roads.
int roadInRange(int road);

// [RoadList] Road<n>, the key itself when unnamed.
std::string roadName(int road);
// Stored with its commas as blanks: the list is read back field by field.
void roadSetName(int road, const std::string& name);
// The road's line in the road lists: its number in two digits, two blanks
// and its name.
std::string roadListLine(int road);

// [RoadOutput] Road<n>: "Generate Strings" and "Generate Cross Sections".
struct RoadOutputFlags {
    int strings = 0;
    int sections = 1;
};
RoadOutputFlags roadOutputFlags(int road);
void roadSetOutputFlags(int road, RoadOutputFlags flags);

// The road's file of that extension beside the roads base path.
std::string roadFilePath(int road, const char* extension);

// Ends the CAD window's function and its break; true when a terrain is open.
bool roadCommandHasTerrain();
// The same, and no road command is still running, so the road files may
// change.
bool roadCommandMayStart();
