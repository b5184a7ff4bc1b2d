#pragma once
// Drawing elements of the CAD window turned into objects of a loaded theme:
// attribute rows in its attribute table, coordinate rows (SEQUENCE 0 the
// label point, then the vertices) in the open coordinate record set. Both
// return the number of objects that received coordinates; 0 means nothing
// was added (the reason has been shown).

#include <string>

class CVLTableCoords;

// "Polylines with IDs": each polyline (line and region themes) or text
// (point themes) with a non-zero element identifier becomes the object of
// that GG_ID. layer -1 reads every visible layer; visibleOnly keeps to the
// elements inside the current view.
int mapImportCadPolylines(const std::string& attribTable, int themeType, int layer, bool visibleOnly,
                          CVLTableCoords* coords, bool newTheme);

// "Raw data": objects from the drawing's texts (a point at the text, the
// nearest line or polyline, or the boundary traced around it) or, with
// useObjectNames, from named drawing objects. textLayer -1 reads the texts
// with the other elements; circles moves point texts to the centre of the
// nearest circle; tolerance is the tracing gap (drawing units); byHookPoint
// places an object's point at its hook point rather than its box's middle;
// uniqueOnly updates objects whose key is already in the table.
int mapImportRawCadData(const std::string& attribTable, int themeType, int layer, int textLayer, bool circles,
                        bool useObjectNames, bool visibleOnly, CVLTableCoords* coords, bool newTheme,
                        double tolerance, bool byHookPoint, bool uniqueOnly);
