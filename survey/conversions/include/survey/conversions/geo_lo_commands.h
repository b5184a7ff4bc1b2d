#pragma once
// The geographical and LO conversion commands, each a library export the
// main program's command table binds; each needs an open point database.

// SURVEYCONVGEOTOPO: a comma-separated file of geographical points to a file
// of LO coordinates on the LO chosen.
void surveyConvertGeoTopo();
// SURVEYCONVLATLONGLO: points typed by latitude and longitude, one after
// another, converted to the project's LO and stored.
void surveyConvertLatLongLo();
// SURVEYCONVLOLATLONG: stored points from the project's LO to geographical
// coordinates, listed and, for all points, written to a file.
void surveyConvertLoLatLong();
// SURVEYCONVLOLO: stored points from the project's LO to another, listed
// and, for all points, written to a numbered point file.
void surveyConvertLoLo();
