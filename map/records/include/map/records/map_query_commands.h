#pragma once
// The commands that make derived themes: GISQUERY, a theme of the objects
// satisfying a condition, and GISTHEMEJOIN, a theme joined with a table.

void mapQuery();
void mapThemeJoin();
