#pragma once
// What both conversions of the import from the drawing share: an object's
// coordinate rows, its attribute row by one of three writers, the key maps
// of the rows already in the attribute table, and the tolerant comparisons.

#include <string>
#include <unordered_map>

#include "core/geometry_numeric.h"

class CTheme;
class CVLTable;
class CVLTableCoords;

// Key text (as the key field holds it) to the GG_ID of an existing row.
using CadImportKeyMap = std::unordered_map<std::string, int>;

// A region's area and perimeter, a line's length: what the reserved fields
// AREA, PERIM and LENGTH receive.
struct CadImportMeasures {
    double area = 0;
    double perimeter = 0;
    double length = 0;
};

// The look of the text an object came from, for the TX_ fields.
struct CadImportTextLook {
    float height = 0;
    float lineSpacing = 0;
    short angle = 0;
    long pen = 0;
    short justification = 0;
};

// d1 below d2 (above it) by more than the tolerance of d2.
inline bool mapStrictlyLess(double d1, double d2) {
    return d1 < d2 - coreTolerance(d2);
}
inline bool mapStrictlyGreater(double d1, double d2) {
    return d1 > d2 + coreTolerance(d2);
}

double mapPointDistance(double x1, double y1, double x2, double y2);

// One coordinate row of a drawing point: its longitude and latitude, its
// masks those of the point as a rectangle. Throws the record set's
// CDBException.
void mapWriteCadCoordRow(CVLTableCoords& coords, int id, int sequence, double x, double y);

// The key a text has in a field: a numeric field's key is the value the
// field stores for it (so "7", "7.0" and "07" are one key), any other
// field's the text.
std::string mapCadFieldKey(const CVLTable& table, int field, const std::string& text);
// A pattern record's key: parent, one blank and name with parent names,
// else the name; blanks at both ends removed.
std::string mapCadPatternKey(const CVLTable& table, bool withParent, int parentField, int patternField,
                             const std::string& parent, const std::string& name);

// Every row's key (blanks at both ends removed) to its GG_ID; false, after
// the read error, when the table cannot be read.
bool mapLoadKeyMap(CVLTable& table, int keyField, CadImportKeyMap& keys);
bool mapLoadPatternKeyMap(CVLTable& table, bool withParent, int parentField, int patternField,
                          CadImportKeyMap& keys);

// The GG_ID of the key's row when an existing theme's key map holds it;
// else a new row numbered ++lastId with the key and the reserved fields the
// theme has. -1 when the database refused the new row.
int mapWriteTextRecord(const std::string& key, int keyField, CVLTable& table, int& lastId,
                       const CadImportKeyMap& keys, const CadImportMeasures& measures,
                       const CadImportTextLook& look, CTheme& theme, bool newTheme);
// The same keyed by parent and object name, each in its own field.
int mapWritePatternRecord(const std::string& parent, const std::string& name, bool withParent,
                          int parentField, int patternField, CVLTable& table, int& lastId,
                          const CadImportKeyMap& keys, double length, CTheme& theme, bool newTheme);
// A row of GG_ID id unless an existing theme has one: the identifier in
// either case; 0 for identifier 0; -1 when the table cannot be read or the
// new row was refused.
int mapWriteIdRecord(int id, CVLTable& table, const CadImportMeasures& measures, CTheme& theme,
                     bool newTheme);
