#pragma once
// The seven MapInfo field kinds as GDAL's field definitions.

#include <string>

#include "ogr_api.h"

// The kind of a field read.
int mitabFieldKind(OGRFieldDefnH field);

// A new field's definition (the caller destroys it); nullptr, with the reason
// in error, for a kind outside the seven.
OGRFieldDefnH mitabFieldDefinition(const char* name, int kind, int width, int precision, std::string& error);
