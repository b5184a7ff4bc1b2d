// The region checks: whether each object's reference point lies in its
// polygon, and whether its last vertex repeats the first. A region is stored
// open (the closing edge is implied), so a repeated first vertex is a fault,
// and the check deletes that last coordinate row.

#include <cmath>
#include <memory>
#include <string>

#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/project/poly_hold.h"
#include "map/themes/theme.h"
#include "platform/odbc/db_exception.h"
#include "theme_check_run.h"

namespace {

bool Repeats(double first, double last) {
    return std::fabs(first - last) <= std::fabs(last) * 1e-12 + 1e-12;
}

// The object's vertices in the polygon: whether its reference point lies
// inside or on the border.
bool ReferenceInside(CTheme& theme, int count) {
    PolyHold polygon;
    if (static_cast<int>(polygon.X.size()) < count) {
        polygon.X.resize(static_cast<std::size_t>(count));
        polygon.Y.resize(static_cast<std::size_t>(count));
    }
    const double* slots = theme.GetpPolyHold();
    for (int i = 0; i < count; ++i) {
        polygon.X[static_cast<std::size_t>(i)] = slots[2 * i];
        polygon.Y[static_cast<std::size_t>(i)] = slots[2 * i + 1];
    }
    polygon.Count = count;
    polygon.CalcExtents();
    return polygon.ContainsPoint(theme.RefPoint.x, theme.RefPoint.y) != 0;
}

std::unique_ptr<CVLTableCoords> OpenCoords(CVLDatabase& database, const std::string& table) {
    try {
        auto rows = std::make_unique<CVLTableCoords>(table, &database.Connection(), CRecordset::dynaset);
        // Opened on no row: only the requeries of one vertex read.
        rows->m_strFilter = "1 = 0";
        if (rows->Open())
            return rows;
    } catch (const CDBException&) {
    }
    return nullptr;
}

}  // namespace

tCheckEnd mapCheckReferencePoints(tThemeCheck& check) {
    CTheme& theme = check.Theme();
    check.Add("  Reference point consistency check");
    check.NewLine();
    std::unique_ptr<CVLTableGeneric> records = check.OpenRecords(theme.AttribTable);
    if (records == nullptr) {
        check.FailTable(theme.AttribTable);
        return tCheckEnd::End;
    }
    bool found = false;
    const bool finished = check.ScanAttributes(
        *records, "Scanning %d records for reference consistency", [&](const tAttributeRow& row) {
            int count = 0;
            if (theme.GetPolygonByID(row.id, count) == 0)
                check.AddFinding(row, "Unable to retrieve polygon");
            else if (count <= 2)
                check.AddFinding(row, "Has only " + std::to_string(count) + " polygon points");
            else if (!ReferenceInside(theme, count))
                check.AddFinding(row, "Reference point outside polygon");
            else
                return;
            found = true;
        });
    records.reset();
    if (!finished)
        return tCheckEnd::End;
    if (!found)
        check.Add("  No reference point errors found");
    check.NewLine();
    return tCheckEnd::Next;
}

tCheckEnd mapCheckClosure(tThemeCheck& check) {
    CTheme& theme = check.Theme();
    check.Add("  Coordinate records closure check");
    check.NewLine();
    std::unique_ptr<CVLTableGeneric> records = check.OpenRecords(theme.AttribTable);
    if (records == nullptr) {
        check.FailTable(theme.AttribTable);
        return tCheckEnd::End;
    }
    std::unique_ptr<CVLTableCoords> coords = OpenCoords(check.Database(), theme.CoordTable);
    if (coords == nullptr) {
        records.reset();
        check.FailTable(theme.CoordTable);
        return tCheckEnd::End;
    }
    bool found = false;
    const bool finished = check.ScanAttributes(
        *records, "Scanning %d records for closure consistency", [&](const tAttributeRow& row) {
            int count = 0;
            if (theme.GetPolygonByID(row.id, count) == 0) {
                check.AddFinding(row, "Unable to retrieve polygon");
                found = true;
                return;
            }
            const double* slots = theme.GetpPolyHold();
            const int last = count - 1;
            if (count <= 2 || !Repeats(slots[0], slots[2 * last]) || !Repeats(slots[1], slots[2 * last + 1]))
                return;
            // The repeat is the vertex of the highest SEQUENCE, which a damaged
            // table that skips a number holds above the vertex count; of rows
            // sharing that SEQUENCE, a vertex other than the first stays.
            const double firstX = slots[0], firstY = slots[1];
            coords->m_strFilter = "ID = " + std::to_string(row.id) + " AND SEQUENCE > 0";
            coords->m_strSort = "SEQUENCE DESC";
            coords->Requery();
            const LONG repeat = coords->IsEOF() ? -1 : coords->m_SEQUENCE;
            bool deleted = false;
            for (; !coords->IsEOF() && coords->m_SEQUENCE == repeat; coords->MoveNext()) {
                double x = 0, y = 0;
                check.Database().MapFromLonLat(coords->m_LONGITUDE, coords->m_LATITUDE, x, y);
                if (Repeats(firstX, x) && Repeats(firstY, y)) {
                    coords->Delete();
                    deleted = true;
                }
            }
            check.AddFinding(row, deleted ? "Bad closure coordinate (deleted)"
                                          : "Bad closure coordinate, Unable to locate record");
            found = true;
        });
    records.reset();
    coords.reset();
    if (found)
        theme.ReGraphicIndex();
    if (!finished)
        return tCheckEnd::End;
    if (!found)
        check.Add("  No coordinate closure errors found");
    check.NewLine();
    return tCheckEnd::Next;
}
