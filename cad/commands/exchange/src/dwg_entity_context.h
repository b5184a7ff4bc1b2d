#pragma once
// What the branches of the entity conversion share: the entity's prepared
// attributes (pen, line type, symbol, width) and the point transformation
// of the import (sign factor, offsets, world to drawing units).

#include <cstdint>

#include "cad/exchange/dwg_import_state.h"
#include "platform/dwg/od_db_entity.h"

class OdDbDatabase;
class OdDbHatch;
class tDrawingDocument;

struct tDwgEntityContext {
    tDrawingDocument& engine;
    tDwgImportState& state;
    const OdDbEntity& entity;
    double xOffset, yOffset;
    std::int32_t pen = 0;
    std::int16_t lineType = 1, symbol = 0;
    double width = 0;

    // A DWG point in drawing units.
    void Point(const OdGePoint3d& p, double& x, double& y) const;
    void Point(double px, double py, double& x, double& y) const;
    double Length(double length) const;
    // The 3D flag for an entity whose normal is not the world z axis.
    void Note3d(const OdGeVector3d& normal) const;
    const OdDbDatabase& Database() const { return *state.database; }
    // A line with the entity's attributes (symbol 0 when noSymbol).
    void Line(double x1, double y1, double x2, double y2, bool noSymbol = false) const;
};

// The branches, each the result code of its kind.
int cadImportDwgGeometry(tDwgEntityContext& c);
int cadImportDwgPolylines(tDwgEntityContext& c);
int cadImportDwgMultiline(tDwgEntityContext& c);
int cadImportDwgAnnotation(tDwgEntityContext& c);
int cadImportDwgReference(tDwgEntityContext& c);
// The polyline header of the prototype attributes; closed and fill as given.
void cadStartDwgPolyline(tDwgEntityContext& c, double startWidth, double endWidth, bool closed,
                         std::int32_t fill);
// One vertex in drawing units, with the arc centre of the segment before it when its bulge asks for one.
void cadAddDwgVertex(tDwgEntityContext& c, double x, double y, double bulge, float startWidth, float endWidth,
                     bool widths);
void cadCloseDwgPolyline(tDwgEntityContext& c);
// A pattern hatch drawn from its own pattern lines as a group of lines;
// false, nothing added, when its lines give none (none given, or too dense).
bool cadImportDwgHatchLines(tDwgEntityContext& c, const OdDbHatch& e);
