#pragma once
// GISIMPORT: the three-page wizard that picks the kind of file, the file and
// the new theme's names, then runs the reader of that kind.

void mapImport();
