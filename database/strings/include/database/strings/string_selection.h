#pragma once
// Picking a terrain or road string in the CAD window, the project's one
// selected string ([TerrainStrings] Selected and the selected flag of its head
// block), highlighting a string on the screen, the string a command works on,
// and making a string visible in the project's plot settings.

#include <cstddef>
#include <cstdio>

// One pick candidate; a table of kMaxStringCandidates is what the picking
// fills and the Multiple Strings dialog reads, in this layout.
struct STRING_CANDIDATE {
    char name[32];
    int index;
    double distance;
    char path[264];
};
static_assert(offsetof(STRING_CANDIDATE, index) == 32 && offsetof(STRING_CANDIDATE, distance) == 40 &&
              offsetof(STRING_CANDIDATE, path) == 48 && sizeof(STRING_CANDIDATE) == 312);
constexpr int kMaxStringCandidates = 10;

// 1 when a string was picked: its head name, its vertex index (50 x section
// number added for a vertex of a section block) and its file. The distance is
// not written.
int dbfGetClosestString(const char* prompt, bool includeTerrain, bool includeRoads, char* name, char* path,
                        int& index, double& distance);
void dbfStringSelect();
// Selects the string, or clears the selection when it is already that string;
// 1 when the file could be opened.
int dbfStringMakeSelection(const char* path, const char* name);
void dbfStringClearSelection();
// 1 and the selected string's name, else 0 and an empty name.
int dbfGetSelectedString(char* name);
// Draws the string of the open strings file, or its part from vertex from to
// vertex to, on the screen; from = to = 0 is the whole string. Pen 0 is the
// site perimeter pen.
void dbfHighlightString(FILE* file, const char* name, int from, int to, int forward, long pen);
// The selected string (confirmed when ask is set) or else a picked terrain
// string; 1 when there is one, which is then made visible.
int dbfGetWorkString(const char* prompt, char* name, char* path, int& index, int ask);
void dbfSetStringVisible(const char* path, const char* name);
