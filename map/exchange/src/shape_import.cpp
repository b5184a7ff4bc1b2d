// The shapefile reader: every part of every shape of the file's own type
// one object of a new theme, the shape's DBF record its attribute row.

#include <shapefil.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"
#include "map/exchange/exchange_sign_rule.h"
#include "map/exchange/import_object_rows.h"
#include "map/exchange/import_theme_run.h"
#include "map/exchange/shape_import.h"
#include "map/exchange/shape_import_file.h"
#include "platform/ui/wait_cursor.h"
#include "map/exchange/shape_import_table.h"

namespace {

// ShapeImport keeps only a reference to these names, so they must outlive it.
struct ImportNames {
    std::string file, theme, attributes, coords;
};

// Imports one opened file in a single Run: WriteShapes goes through the shapes and their parts,
// and ReadPart puts each part into the shared vertex buffer for writing. The object counter and
// the count of unplaced parts are not reset, so each import needs its own instance.
class ShapeImport {
public:
    ShapeImport(CVLDatabase& database, const ImportNames& names, const ShapeImportFile& file, int kind, bool metres)
        : m_database(database), m_names(names), m_file(file), m_kind(kind), m_metres(metres),
          m_negate(metres && mapExchangeNegates()) {}

    // Tables, theme and rows, the index rebuilt when a shape was imported.
    void Run();

private:
    // Every shape until one cannot be read; whether a shape was imported.
    bool WriteShapes(CVLTableCoords& coords, CVLTableGeneric& attributes, const ShapeImportTable& table);
    // The vertices [start, end) of a part in the vertex buffer, converted;
    // false when the part is skipped.
    bool ReadPart(const SHPObject& shape, int start, int end);

    CVLDatabase& m_database;
    const ImportNames& m_names;
    const ShapeImportFile& m_file;
    int m_kind;
    // m_negate can be true only together with m_metres, so coordinates that need no conversion
    // keep their sign.
    bool m_metres, m_negate;
    // The id of the next object, counted through the whole file and not per shape.
    int m_id = 1;
    // Counts parts, not coordinates, as ReadPart gives up a part at its first non-finite value.
    int m_unplaced = 0;
};

// The theme is registered before its rows are written.
void ShapeImport::Run() {
    const ShapeImportTable table(m_file.Table());
    MapImportThemeRun run(m_database, m_names.theme, m_names.coords, m_names.attributes);
    if (!run.MakeTables(table.Description()))
        return;
    table.CreateIndexes(m_database, m_names.attributes);
    // Returning here destroys the run uncommitted, which takes the new theme and its tables away
    // again.
    if (!run.Register(m_kind) || !run.OpenRows())
        return;
    const bool imported = WriteShapes(run.Coords(), run.Attributes(), table);
    run.CloseRows();
    if (!run.Commit())
        return;
    // Skipped parts are reported once, as a total, and only when the theme was kept.
    if (m_unplaced > 0)
        mapError((std::to_string(m_unplaced) + " parts of ArcView file " + m_names.file +
                  " hold a coordinate that is not a finite number: they were not imported")
                     .c_str());
    if (imported)
        run.Reindex();
}

bool ShapeImport::WriteShapes(CVLTableCoords& coords, CVLTableGeneric& attributes, const ShapeImportTable& table) {
    bool imported = false;
    MapImportObjectRows rows(coords);
    std::vector<std::string> values;
    tProgressIndicator progress;
    progress.Show(("Converting ArcView shape file " + m_names.file).c_str());
    const CWaitCursor wait;
    try {
        for (int position = 0; position < m_file.Count(); ++position) {
            progress.Step(position, m_file.Count());
            SHPObject* shape = SHPReadObject(m_file.Shapes(), position);
            if (shape == nullptr) {
                mapError(("Bad read request on shape object " + std::to_string(position + 1) + "\nQuitting").c_str());
                // Only the reading ends here: the shapes written so far are still committed by
                // Run.
                break;
            }
            // A record deleted from the table is no longer one of the file's
            // objects, though its shape stays until the file is packed.
            const bool deleted = position < DBFGetRecordCount(m_file.Table()) &&
                                 DBFIsRecordDeleted(m_file.Table(), position);
            // A shape of another type, such as a null shape in a polygon file, is passed over
            // without a message.
            if (shape->nSHPType == m_file.ShapeType() && !deleted) {
                // Set before the parts are looked at, so it holds even for a shape whose parts are
                // all skipped.
                imported = true;
                // Starts at 0 for each shape, so links never cross from one shape to another.
                // Three parts written as objects 5, 6 and 7 get the previous values 0, 5 and 6;
                // were 6 not written, 7 would link to 5.
                int previous = 0;
                for (int part = 0, start = 0, end = 0; part < mapShapePartCount(*shape); ++part) {
                    if (!mapShapePartRange(*shape, part, start, end)) {
                        mapError(("Bad vertex definition for part " + std::to_string(part + 1) + " of shape " +
                                  std::to_string(shape->nShapeId) + "\nCurrent object will be ignored")
                                     .c_str());
                        continue;
                    }
                    // A part skipped here or above uses up no id.
                    if (!ReadPart(*shape, start, end))
                        continue;
                    table.Values(shape->nShapeId, m_id, previous, values);
                    // A later part links to a part that was written.
                    if (rows.WriteObject(attributes, values, m_id, m_kind, mapVertexBuffer().Slots(), end - start))
                        previous = m_id;
                    // Advances even when WriteObject reports failure, so the ids in the theme can
                    // have gaps.
                    ++m_id;
                }
            }
            SHPDestroyObject(shape);
        }
    } catch (const CDBException& failure) {
        // A database failure ends the loop but not the import: Run still goes on to close the
        // record sets and commit.
        failure.ReportError();
    }
    return imported;
}

// The buffer is shared and refilled from its first slot by each call, so a part has to be written
// before the next one is read.
bool ShapeImport::ReadPart(const SHPObject& shape, int start, int end) {
    const int count = end - start;
    MapVertexBuffer& buffer = mapVertexBuffer();
    // Asked before the loop, which fills two slots for each vertex without a further check.
    if (!buffer.Fit(count)) {
        mapError(("Part of shape " + std::to_string(shape.nShapeId) + " of ArcView file " + m_names.file +
                  " has more vertices than a theme holds\nCurrent object will be ignored")
                     .c_str());
        return false;
    }
    double* xy = buffer.Slots();
    for (int i = 0; i < count; ++i) {
        // The source index is offset by start while the buffer begins at 0: for the range 4 to 7,
        // vertices 4, 5 and 6 land in slots 0 to 5.
        double x = shape.padfX[start + i], y = shape.padfY[start + i];
        // An infinite or undefined coordinate has no cell in the spatial index.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            ++m_unplaced;
            return false;
        }
        // The sign is turned before the conversion, since MapToLonLat expects map coordinates and
        // replaces x and y with longitude and latitude.
        if (m_metres) {
            if (m_negate) {
                x = -x;
                y = -y;
            }
            m_database.MapToLonLat(x, y, x, y);
        }
        xy[2 * i] = x;
        xy[2 * i + 1] = y;
    }
    return true;
}

}  // namespace

// Every check on the file comes before ShapeImport runs, so a refused file leaves no table or
// theme behind. The last argument is a flag: any value but 0 has the coordinates converted from
// metres.
void mapImportArcView(std::string importFile, std::string themeName, std::string attribTable,
                      std::string coordTable, int metres) {
    CVLDatabase& database = *mapGetDatabase();
    const ShapeImportFile file(importFile);
    // Tested ahead of the handles, so that a damaged index gets its own message and not the
    // general one about opening.
    if (file.IndexCutShort()) {
        mapError(("The index of ArcView file " + importFile + " is damaged: its header gives " +
                  std::to_string(file.IndexDeclared()) + " bytes, the file holds " +
                  std::to_string(file.IndexHeld()))
                     .c_str());
        return;
    }
    if (file.Shapes() == nullptr) {
        mapError(("Unable to open ArcView file " + importFile).c_str());
        return;
    }
    if (file.Table() == nullptr) {
        mapError(("Unable to open ArcView\tfile " + importFile + "\nAssociated DBF file could not be opened").c_str());
        return;
    }
    const int kind = file.Kind();
    if (kind < 0) {
        mapError(("Multipoint entities in ArcView file " + importFile + " are not supported").c_str());
        return;
    }
    // A shape file whose table lacks records is refused whole, as each object takes its attribute
    // row from the record of its shape.
    if (const int missing = file.MissingRecords(); missing > 0) {
        mapError(("The DBF file of ArcView file " + importFile + " is cut short: " + std::to_string(missing) +
                  " of its " + std::to_string(DBFGetRecordCount(file.Table())) + " records are missing")
                     .c_str());
        return;
    }
    const ImportNames names{importFile, themeName, attribTable, coordTable};
    ShapeImport(database, names, file, kind, metres != 0).Run();
}
