#pragma once
// GDAL's geometries as the parts of a MapInfo feature and back.

#include <string>
#include <vector>

#include "mitab_file.h"

// The feature kind of a geometry read, its point kinds told apart by the
// style GDAL gives with it (a font or custom symbol, a text's label).
int mitabFeatureType(OGRGeometryH geometry, const char* style);

// Every ring of a region (the rings of all its polygons in turn), every
// section of a polyline, the points of a point or multipoint as one part.
std::vector<tMitabPart> mitabPartsOf(OGRGeometryH geometry);

// The geometry of a feature of the kind to be written; nullptr, with the
// reason in error, when its parts cannot make one.
OGRGeometryH mitabGeometryOf(int type, const std::vector<tMitabPart>& parts, std::string& error);
