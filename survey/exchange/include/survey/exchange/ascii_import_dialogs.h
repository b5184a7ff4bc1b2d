#pragma once
// The settings runners of the ASCII point imports: the text import wizard
// on the options and layout last kept, and the destination surfaces of the
// surfaces the file was seen to use; those of the breakline and geographic
// imports' wizards.

#include "survey/exchange/ascii_layout.h"

// [SurveyImport] Switch and Setting into the import options (the mode
// kept), Fields and Columns into layout, then the wizard on the import's
// file; 1 on Finish with layout and options filled, else 0.
int surveyTextImportDialog(ASCII_LAYOUT& layout);

// The same of [BreakImport] (Switch's delimited default 0), then
// "Import Breakline File": layout items 1 to 5 name, y, x, height and the
// string marker.
int surveyBreakImportDialog(ASCII_LAYOUT& layout);
// The same of [GeoImport] (Switch's delimited default 0) and its seventh
// Switch field into the import's D.MMSS switch, then "Geographical
// Coordinate Import": layout items 1 to 4 name, longitude, latitude, height.
int surveyGeoImportDialog(ASCII_LAYOUT& layout);

// [SurveyImport] Surface into the import's surface map, then "Destination
// Surface Selection" on it; 1 on OK.
int surveyDestSurfDialog();
