#pragma once
// The writers' walk over one theme: its attribute records in key order, each
// record's object read into the library's vertex buffer. Every file writer
// (shapefile, MapInfo, Regis) walks a theme so, so that objects leave in the
// same order and an unreadable object is said the same way.

#include <functional>
#include <string>
#include <vector>

#include "map/database/recordset_generic.h"

class CMultiSelectThemeDlg;
class CTheme;
class CVLDatabase;

// Each chosen theme of the dialog in its order, with its index. A chosen
// name that no longer names a theme is said with notOpen ("... table %s for
// theme %s": attribute table, theme name), as a table that does not open.
void mapEachChosenTheme(CVLDatabase& database, const CMultiSelectThemeDlg& themes, const char* notOpen,
                        const std::function<void(CTheme& theme, int index)>& write);
// The writers' error box: format with one or two texts.
void mapExportError(const char* format, const std::string& first, const std::string& second = {});
// The folder given its separator when it lacks one.
void mapExportFolder(std::string& folder);

class MapRecordWalk {
public:
    MapRecordWalk(CVLDatabase& database, CTheme& theme);
    ~MapRecordWalk();
    MapRecordWalk(const MapRecordWalk&) = delete;
    MapRecordWalk& operator=(const MapRecordWalk&) = delete;

    // The theme's attribute table unfiltered, sorted by its key field; false,
    // nothing said, when it does not open (each writer says it its own way).
    bool Open();
    // The open record set: its columns before the walk, the current record
    // during it. Column 0 holds the object's key.
    CVLTableGeneric& Records() { return m_records; }
    // Every record in key order with progress in the CAD window; visit gets
    // the key and the object's vertex count, its vertices in the theme's
    // buffer (GetpPolyHold: x, y pairs in map coordinates). An object that
    // cannot be read is said and skipped. The progress bar is reset after.
    void Walk(const std::function<void(int key, int count)>& visit);
    void Close();

private:
    CVLDatabase& m_database;
    CTheme& m_theme;
    CVLTableGeneric m_records;
};

// The two coordinate arrays of a written object, made once per export with
// room for the project's vertex space and one more (a region's closing
// vertex); they grow when an object needs more.
class MapExportVertices {
public:
    // False when the room cannot be had (the writer says so and stops).
    bool Allocate();
    // The object of count vertices from the theme's buffer: longitudes and
    // latitudes with latLong, else map coordinates under the exchange sign
    // rule (negate). close repeats the first vertex at the end.
    void Take(CVLDatabase& database, const double* pairs, int count, bool latLong, bool negate, bool close);
    // A closed ring turned clockwise, from the same first vertex: a
    // shapefile reader takes a counter-clockwise ring for a hole.
    void MakeClockwise();
    int Count() const { return static_cast<int>(m_x.size()); }
    double* X() { return m_x.data(); }
    double* Y() { return m_y.data(); }

private:
    std::vector<double> m_x, m_y;
};
