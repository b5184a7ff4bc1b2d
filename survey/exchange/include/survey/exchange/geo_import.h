#pragma once
// SURVEYIMPORTGEO: a text file of points given by longitude and latitude
// (decimal degrees or D.MMSS) projected onto the project's LO and added to
// the destination surface. In the import frame: the file, the geographic
// import wizard, the destination surface, the scan (which stops a file
// lying outside the LO band) and rescale, then the points pass with
// progress and Escape. No lines are made between the points.
void surveyImportGeoCoords();
