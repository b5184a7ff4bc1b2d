#pragma once
// A string, and on request the strings below it, made into DTM points of the
// conversion surface joined by break or feature lines, so that the next
// triangulation follows the designed edges.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

class UI_LIST;

// The worker of STRINGSDTM: the string picked (or the selected one), the
// conversion dialog, the surface cleared on request and the string
// converted; 1 when it ran, else 0.
int stringsToDtm();

// Converts the named string of the open family file (the settings' surface
// and line kind; a master is left out when the settings exclude it) and,
// with recurse, its children, each joined to the vertices of the string it
// hangs on. parent, when given, is that string's vertex list, its vertices'
// point references set by its own conversion. Returns 1.
int stringsAddToDtm(const char* name, UI_LIST* parent, FILE* file, int recurse);

// Asks at the surface's first point whether to clear it; on yes every point
// of the surface is removed. Whether it was cleared.
bool stringsClearSurface(std::uint16_t surface);
// The same with agreed deciding in place of the question.
bool stringsClearSurfaceIf(std::uint16_t surface, const std::function<bool()>& agreed);

// The name of the point made for the vertex numbered number (from 1) of a
// string of count vertices: the string's name followed by the number, the
// name cut so that the largest number of the string still fits a point name.
std::string stringsDtmPointName(const char* name, int number, int count);
