#pragma once
// One DWG entity (the import context's current entity) made into drawing
// elements of a new object "_": the offsets are added to every point before
// it becomes drawing units. The result is the record type the entity became
// (0 nothing made, 999 nothing made on purpose).

#include "cad/base/cad_export.h"

class tDrawingDocument;

CAD_EXPORT int cadImportDwgEntity(tDrawingDocument& engine, double xOffset, double yOffset);
