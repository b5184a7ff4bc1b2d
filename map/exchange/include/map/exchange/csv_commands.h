#pragma once
// The map menu's CSV commands.

// GISIMPORTCSV: a file of points with "Lat" and "Lon" columns, chosen by the
// user, read into a new point theme named after the file ("Wells.txt" gives
// Wells over Wells_Crd and Wells_Atr). Nothing is made when the file cannot
// be read, lacks a coordinate column or a name is taken; what the run made
// is dropped when it cannot register the theme.
void mapImportCSV();
// GISEXPORTCSV: not written yet; says so.
void mapExportCSV();
