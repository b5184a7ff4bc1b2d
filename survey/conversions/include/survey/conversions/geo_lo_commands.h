#pragma once
// The geographical and LO conversion commands, each a library export the
// main program's command table binds; each needs an open point database.

#include <cstdio>

class GeoLoPointFile;

// SURVEYCONVGEOTOPO: a comma-separated file of geographical points to a file
// of LO coordinates on the LO chosen.
void surveyConvertGeoTopo();
// Its walk: each line of input converted to lo, listed and written to
// output, until the file ends, a line cannot be written or Escape is pressed.
void surveyConvertGeoLines(FILE* input, int lo, GeoLoPointFile& output);
// SURVEYCONVLATLONGLO: points typed by latitude and longitude, one after
// another, converted to the project's LO and stored.
void surveyConvertLatLongLo();
// SURVEYCONVLOLATLONG: stored points from the project's LO to geographical
// coordinates, listed and, for all points, written to a file.
void surveyConvertLoLatLong();
// SURVEYCONVLOLO: stored points from the project's LO to another, listed
// and, for all points, written to a numbered point file.
void surveyConvertLoLo();
