#pragma once
// A shapefile, its index and its DBF as the shapefile import reads them:
// the theme kind of the file's shape type and the vertex ranges of each
// shape's parts.

#include <shapefil.h>

#include <string>

class ShapeImportFile {
public:
    // The DBF is opened only when the shapefile opened.
    explicit ShapeImportFile(const std::string& path);
    ~ShapeImportFile();
    ShapeImportFile(const ShapeImportFile&) = delete;
    ShapeImportFile& operator=(const ShapeImportFile&) = delete;

    // Null when not open.
    SHPHandle Shapes() const { return m_shp; }
    DBFHandle Table() const { return m_dbf; }
    int ShapeType() const { return m_shapeType; }
    int Count() const { return m_count; }
    // The theme kind of the shape type; -1 for the multipoint and
    // multipatch types, which make no theme.
    int Kind() const;
    // The records the DBF's header lists that its file does not hold: a cut
    // file would give every later record as empty.
    int MissingRecords() const;
    // An index whose header gives more bytes than its file holds: neither
    // file is opened.
    bool IndexCutShort() const { return m_indexDeclared > m_indexHeld; }
    long long IndexDeclared() const { return m_indexDeclared; }
    long long IndexHeld() const { return m_indexHeld; }

private:
    SHPHandle m_shp = nullptr;
    DBFHandle m_dbf = nullptr;
    long long m_indexDeclared = 0;
    long long m_indexHeld = 0;
    int m_shapeType = 0;
    int m_count = 0;
};

// A shape's parts: one covering all its vertices when it lists none.
int mapShapePartCount(const SHPObject& shape);
// The vertices [start, end) of a part; false for a range below 0, empty or
// past the shape's vertices.
bool mapShapePartRange(const SHPObject& shape, int part, int& start, int& end);
