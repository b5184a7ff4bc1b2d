#pragma once
// A new string's route stored as a string family of its own, selected; and
// the selection of a family, which the child strings make too.

#include "core/ui_list.h"

// Writes the vertices as the string named in the string settings, in a
// fresh family file; a closed route is closed first. The view is refreshed
// when it was stored; false when nothing was.
bool stringsStoreRoute(UI_LIST& vertices, bool closed);
// The writing alone, the view left as it is.
bool stringsWriteRoute(UI_LIST& vertices, bool closed);

// Makes the family file the project's selected family: the previous
// selection's flag is cleared first.
void stringsSetSelected(const char* path);
