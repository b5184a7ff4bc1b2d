#pragma once
// A theme: one layer of like objects (points, lines or regions) kept in two
// tables of the project database, a coordinate table with every object's
// vertices and an attribute table with one row of user fields per object.
// A theme knows its tables, extents, row counts, legend and shown fields; the
// three kinds derive from it and add no data. Spatial access (the index walk,
// the shared vertex buffer) lives in gindex*.cpp and coord_iterator*.cpp,
// drawing in theme_draw*.cpp; this header declares all of them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_pt.h"
#include "cad/base/cad_rect.h"
#include "core/ui_list.h"

class CCoordIterator;
class CLegend;
class CVLTableGeneric;
struct gpc_polygon;

// Theme kinds, as the Type column of THEMES stores them.
inline constexpr int kPointTheme = 0;
inline constexpr int kLineTheme = 1;
inline constexpr int kRegionTheme = 2;

// The draw order of a theme the theme view file has not placed yet.
inline constexpr int kUnplacedDrawOrder = 2147483647;

class CTheme : public UI_ELEMENT {
public:
    CTheme();
    CTheme(const std::string& name, const std::string& coordTable, const std::string& attribTable);
    ~CTheme() override;
    CTheme(const CTheme&) = delete;
    CTheme& operator=(const CTheme&) = delete;

    // The kinds' own operations, in their virtual order; a bare theme draws
    // nothing. mode: 1 highlight, -1 erase, else normal; layer -1 paints on
    // the screen only.
    virtual int GetOnePolygonAndDraw(int id, int mode);
    virtual int DrawOne(int layer, int count, int id, int mode, CVLTableGeneric* attributes, int clip,
                        CadRect* rect);
    // NumAttribRows; a count above a million is taken as damaged and reset to 0.
    virtual int GetNumAttribRows();
    virtual int Draw(int layer, int clip, CadRect* rect);
    // Buffers (the project layer builds them). ConstructBuffer makes the
    // buffer theme: in a bare theme its tables and THEMES row, in the kinds
    // the buffer of every object too; 1 on success, and on failure nothing
    // it made is left. CalculateBuffer puts the buffer of object id in the
    // vertex buffer, slot 0 its first vertex, and gives the slots filled in
    // count; 0 when the object cannot be read. Each kind buffers by its
    // Type: a circle, or the union of sausages.
    virtual int ConstructBuffer(const std::string& name, double distance, int segments);
    virtual int CalculateBuffer(int id, double distance, int segments, int& count);
    // Adds the contour of 2n vertices around the segment with rounded ends;
    // nothing without result.
    static void CalcLineSausage(double x1, double y1, double x2, double y2, double radius, int n,
                                gpc_polygon* result);

    // Counts and identifiers. GetAndCalcLargestID reads the largest ID of the
    // coordinate table and GG_ID of the attribute table; the commands that
    // add objects number them above it. 0 (LargestID kept) on an ODBC failure.
    int GetLargestID() const { return LargestID; }
    int GetAndCalcLargestID();

    // Extents and counts from the coordinate table, written back to the
    // theme's THEMES row; the empty rectangle (members kept) on failure.
    CadRect CalcExtents();
    void WriteExtentsToThemeTable(int attribRows, int coordRows);

    // Reserved and shown fields.
    void GetReservedFields();
    int IsFieldWanted(int column) const;
    int IsFieldWantedForDraw(int column) const;
    int GetNumberWantedFields() const;
    int IsVisible() const;
    void CalcAreaPerimeter() {}

    // The marked-fields file ("<Name>_Marked.csv" in the project's per-user
    // folder): per attribute column its shown flags and browser width.
    void SaveSelectedToDisk();
    // Every column shown, not annotated, width 0, then what the file says;
    // regenerate non-zero rebuilds the annotation layer from what was read.
    void ReadSelectedFromDisk(int ignored, int regenerate);
    // The file deleted with the theme, so that no theme named so later reads it.
    void DeleteSelectedFromDisk() const;

    // The annotation layer (theme_annotation.cpp): the fields marked for
    // annotation as CAD texts in a layer named after the theme, visible
    // while the theme is. Nothing happens without the CAD window.
    std::string AnnotationLayerName() const;
    // Every object's marked fields as texts in CAD layer layer.
    void GenerateAnnotation(short layer);
    // The layer's visibility set to the theme's; never left current.
    void ShowAnnotationLayer();
    // The layer made when fields are marked and it is missing, deleted when none are.
    void RegenAnnotation();
    // The layer deleted and, when fields are marked, made again.
    void RebuildAnnotation();
    // The layer deleted, as when the theme leaves the project.
    void DeleteAnnotation();
    // The theme called by another name, its annotation layer made under
    // it: a layer left under the old name would keep its labels on the map
    // when the theme is hidden and show them twice once the theme regenerates.
    void Rename(const std::string& name);

    // Charts of a classified pie or bar legend (theme_charts.cpp): entries
    // 1 ... E - 1 name the fields; layer -1 paints on paintLayer.
    void DrawPieOrBar(int layer, int id, CVLTableGeneric* attributes, int pie, const std::string& paintLayer);
    // Angles in degrees counterclockwise from the first axis; the centre is
    // a vertex when the pie has more than one field.
    void FillWedge(int layer, const std::string& paintLayer, int entry, double from, double to, double cx,
                   double cy, double r, int fields);
    // The bar (x, y), (x + s h, y - c h), (x + s h - c w, y - c h + s w), (x - c w, y + s w).
    void FillBarGraph(int layer, const std::string& paintLayer, int entry, double x, double y, double h,
                      double w, double s, double c);

    // Spatial access (gindex*.cpp). Rectangles in longitude and latitude;
    // points in map units.
    CCoordIterator* StartLatLonPolygonGet(CadRect* rect);
    int GetNextLatLonPolygon(CCoordIterator* it, int& count, int& id);
    int GetPolygonByID(int id, int& count);
    _CadPt GetObjCentroid(int id);
    double* GetpPolyHold();
    void KillCacheFile();
    void ReGraphicIndex();
    int FindClosestObjectFromPoint(_CadPt p, int& id, double& distance);
    int FindClosestObjectPointFromPoint(_CadPt p, double& distance, _CadPt& nearest);
    double latlonpolydist(_CadPt p, int count);
    double latlonpolydist_point(_CadPt p, int count, _CadPt& nearest);

    // Paints the buffered longitude and latitude vertices as one filled
    // polygon (theme_draw*.cpp).
    void PlotLatLonPoly(int n);

    int Type = kRegionTheme;
    std::unique_ptr<CLegend> Legend;  // null in a bare theme
    std::string CoordTable;
    std::string AttribTable;
    std::string RangeTables;
    std::string Name;
    std::string KeyName;
    int SQLTableIndex = 0;
    CadRect Extents = CadRect::Empty();  // longitude left/right, latitude bottom/top
    int NumAttribRows = 0;
    int NumCoordRows = 0;
    _CadPt RefPoint;  // SEQUENCE 0 of the object GetPolygonByID read last
    // Column positions of the reserved attribute fields, -1 when absent.
    int TxAngleField = -1;
    int TxHeightField = -1;
    int TxPenField = -1;
    int TxLorgField = -1;
    int TxLinefField = -1;
    int AreaField = -1;
    int PerimField = -1;
    int LengthField = -1;
    std::vector<int> MediaFields;  // MM_MEDIA_k's column at k, -1 for numbers without one
    int PrevPartField = -1;
    std::vector<std::uint32_t> Wanted;      // per attribute column: shown in browsers
    std::vector<std::uint32_t> WantedDraw;  // per attribute column: written as annotation
    int AnnotationCount = 0;
    int DrawOrder = kUnplacedDrawOrder;
    int LargestID = 0;
    int MaxGGID = 0;
    int MaxID = 0;
    _CadPt DrawRefPoint;                   // SEQUENCE 0 of the object read last
    std::vector<std::int32_t> GridWidths;  // per attribute column: browser width in pixels

protected:
    void CommonConstructor();
    // Adds the annotation layer and fills it, the current layer kept.
    void AddAnnotationLayer();
    // The kinds' common constructors: their kind, then their legend.
    void TakeKind(int type);
};

class CPointTheme : public CTheme {
public:
    CPointTheme();
    CPointTheme(const std::string& name, const std::string& coordTable, const std::string& attribTable);

    int GetOnePolygonAndDraw(int id, int mode) override;
    int DrawOne(int layer, int count, int id, int mode, CVLTableGeneric* attributes, int clip,
                CadRect* rect) override;
    int Draw(int layer, int clip, CadRect* rect) override;
    int ConstructBuffer(const std::string& name, double distance, int segments) override;
    // 1 when DrawRefPoint lies strictly inside rect.
    int ClipPoint(CadRect* rect);

private:
    void CommonConstructor();
};

class CLineTheme : public CTheme {
public:
    CLineTheme();
    CLineTheme(const std::string& name, const std::string& coordTable, const std::string& attribTable);

    int GetOnePolygonAndDraw(int id, int mode) override;
    int DrawOne(int layer, int count, int id, int mode, CVLTableGeneric* attributes, int clip,
                CadRect* rect) override;
    int Draw(int layer, int clip, CadRect* rect) override;
    int ConstructBuffer(const std::string& name, double distance, int segments) override;

private:
    void CommonConstructor();
};

class CRegionTheme : public CTheme {
public:
    CRegionTheme();
    CRegionTheme(const std::string& name, const std::string& coordTable, const std::string& attribTable);

    int GetOnePolygonAndDraw(int id, int mode) override;
    int DrawOne(int layer, int count, int id, int mode, CVLTableGeneric* attributes, int clip,
                CadRect* rect) override;
    int Draw(int layer, int clip, CadRect* rect) override;
    int ConstructBuffer(const std::string& name, double distance, int segments) override;
    // Each prepares the buffered object for drawing inside rect and returns
    // the vertex count left for the caller's DrawOne; pieces drawn on the way
    // add their results to drawn.
    int ClipPolygon(int count, CadRect* rect, int& drawn, int layer, int id, int ignored,
                    CVLTableGeneric* attributes);
    int ClipPolyline(int count, CadRect* rect, int& drawn, int layer, int id, int ignored,
                     CVLTableGeneric* attributes);
    int ClipPoint(int count, CadRect* rect);

private:
    void CommonConstructor();
};
