// The new geometry of one object: its coordinate rows deleted and written
// again in one transaction, so that a failure half-way brings the old rows
// back instead of leaving the object without geometry; then its area,
// perimeter or length in its attribute record.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/messages.h"
#include "map/database/map_field_names.h"
#include "map/database/map_transaction.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/records/theme_grid_dlg.h"
#include "map/shell/map_area_perim.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"
#include "platform/win/array.h"
#include "theme_grid_coord_update_object.h"

namespace {

std::string Formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

bool MapCoordUpdateObject::ReplaceRows(const std::vector<_CadPt>& points) {
    const std::string failure = WriteRows(points);
    if (failure.empty()) {
        m_browser.SetPendingGraphicUpdate(true);
        return true;
    }
    // The reference point was stored on its own before the rows; the user
    // must not be told it was not.
    char unchanged[160];
    std::snprintf(
        unchanged, sizeof unchanged,
        m_referenceStored
            ? "Only the new reference point of object %d was stored; its other coordinates are as they were."
            : "Nothing was changed: object %d keeps its old coordinates.",
        m_id);
    ErrorMessage((failure + unchanged).c_str(), m_browser.GetSafeHwnd());
    return false;
}

std::string MapCoordUpdateObject::WriteRows(const std::vector<_CadPt>& points) {
    const bool keptReference = FetchReference() == Reference::read;
    double refLon = keptReference ? m_coords.m_LONGITUDE : 0,
           refLat = keptReference ? m_coords.m_LATITUDE : 0;
    std::vector<_CadPt> lonLat(points.size());
    CadRect extents = CadRect::Empty();
    for (std::size_t i = 0; i < points.size(); ++i) {
        m_database.MapToLonLat(points[i].x, points[i].y, lonLat[i].x, lonLat[i].y);
        extents.ExtendToPoint(lonLat[i].x, lonLat[i].y);
    }
    if (!keptReference) {
        for (const _CadPt& p : lonLat) {
            refLon += p.x / static_cast<double>(lonLat.size());
            refLat += p.y / static_cast<double>(lonLat.size());
        }
    }
    extents.ExtendToPoint(refLon, refLat);
    const std::uint32_t mask = m_database.m_pIndex->CalcMask(&extents);

    const std::string table = m_theme.CoordTable;
    const std::string reopenFailure =
        "CoordUpdate: Unable to reopen table " + table + " for theme " + m_theme.Name + "\n";
    MapTransaction transaction(m_database.Connection());
    m_coords.Close();
    const std::string deletion =
        "DELETE FROM " + mapQuotedName(table) + " WHERE ID = " + std::to_string(m_id);
    if (m_database.ExecSQL(deletion.c_str()) == 0)
        return "CoordUpdate: Unable to delete the coordinates of object " + std::to_string(m_id) + "\n";
    try {
        if (!m_coords.Open())
            return reopenFailure;
    } catch (const CDBException&) {
        return reopenFailure;
    }
    try {
        m_coords.AddRow(m_id, 0, refLon, refLat, mask);
        for (std::size_t i = 0; i < lonLat.size(); ++i)
            m_coords.AddRow(m_id, static_cast<int>(i + 1), lonLat[i].x, lonLat[i].y, mask);
    } catch (const CDBException& refused) {
        m_coords.CancelUpdate();
        return "CoordUpdate: Unable to store coordinates in table " + table + " for theme " + m_theme.Name +
               ": " + refused.what() + "\n";
    }
    if (!transaction.Commit())
        return "CoordUpdate: Unable to commit the coordinates to table " + table + " for theme " +
               m_theme.Name + "\n";
    return {};
}

// A region's ring is closed back to its first point; a point has no measures.
void MapCoordUpdateObject::UpdateMeasures(const std::vector<_CadPt>& points) {
    const bool region = m_theme.Type == kRegionTheme;
    if (!region && m_theme.Type != kLineTheme)
        return;
    CArray<_CadPt> ring;
    for (const _CadPt& p : points)
        ring.Add(p);
    if (region)
        ring.Add(points.front());
    double perimeter = 0, cx = 0, cy = 0;
    const double area = mapAreaPerim(&ring, static_cast<int>(ring.GetSize()), perimeter, cx, cy);
    const struct {
        int field;
        double value;
    } measures[] = {{region ? m_theme.AreaField : -1, std::fabs(area)},
                    {region ? m_theme.PerimField : -1, perimeter},
                    {region ? -1 : m_theme.LengthField, perimeter}};
    CVLTableGeneric& records = *m_browser.RecordSet();
    try {
        records.Edit();
        bool set = false;
        for (const auto& measure : measures) {
            if (measure.field < 0 || measure.field >= records.GetFieldCount())
                continue;
            records.m_FieldValues[static_cast<std::size_t>(measure.field)] = Formatted("%.3f", measure.value);
            set = true;
        }
        if (set)
            records.Update();
        else
            records.CancelUpdate();
    } catch (const CDBException& refused) {
        records.CancelUpdate();
        refused.ReportError();
    }
}
