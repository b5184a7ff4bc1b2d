// The browser's "Replace field values": one field of every selected record
// set to a typed text, or to the text of a CAD layer nearest to the object's
// reference point.

#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "cad/base/cad_pt.h"
#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_state.h"
#include "map/database/map_transaction.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/records/record_writes.h"
#include "map/records/selected_objects.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/theme.h"
#include "platform/odbc/db_exception.h"
#include "replace_field_dlg.h"

namespace {

constexpr short kTextPrim = 6;

// The reference points (SEQUENCE 0, map coordinates) of the theme's selected
// objects, read in one pass; an object without that row has none.
std::unordered_map<int, _CadPt> SelectedReferencePoints(const CTheme& theme) {
    std::unordered_map<int, _CadPt> points;
    CVLDatabase& database = *mapGetDatabase();
    CVLTableCoords rows(&database.Connection());
    try {
        rows.Open(CRecordset::forwardOnly,
                  "SELECT * FROM " + mapQuotedName(theme.CoordTable) + " WHERE SEQUENCE = 0", CRecordset::readOnly);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            if (!mapObjectSelected(theme, rows.m_ID) || points.contains(rows.m_ID))
                continue;
            _CadPt& point = points[rows.m_ID];
            database.MapFromLonLat(rows.m_LONGITUDE, rows.m_LATITUDE, point.x, point.y);
        }
    } catch (const CDBException& failure) {
        failure.ReportError();
    }
    return points;
}

}  // namespace

int CThemeGridDlg::FindNearestLayerText(short layer, double x, double y, std::string& text) {
    text.clear();
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr)
        return 0;
    double best = 2147483647.0;
    bool found = false;
    const long list = cad->gsGetListHandle(kTextPrim, layer, 0, 0, 0, 0, 0, 0, 0);
    for (int type; (type = cad->gsGetNextPrim(list)) > 0;) {
        if (type != kTextPrim)
            continue;
        short kind = 0, mark = 0, primLayer = 0, lineType = 0, symbol = 0;
        long identifier = 0, pen = 0, fill = 0;
        float width = 0;
        cad->gsGetPrimHeader(kind, identifier, mark, primLayer, pen, lineType, width, fill, symbol);
        if (primLayer != layer)
            continue;
        double tx = 0, ty = 0;
        char buffer[1025] = {};
        cad->gsGetText(tx, ty, buffer, sizeof buffer);
        // Strictly nearer: of texts equally near, the first listed stays.
        const double distance = std::hypot(tx - x, ty - y);
        if (distance < best) {
            best = distance;
            text = buffer;
            found = true;
        }
    }
    cad->gsFreeListHandle(list);
    return found ? 1 : 0;
}

void CThemeGridDlg::OnReplaceFields() {
    if (m_recordSet == nullptr || !m_recordSet->CanUpdate()) {
        ErrorMessage("This table cannot be modified", m_hWnd);
        return;
    }
    if (!IsSourceTable()) {
        ErrorMessage("Cannot edit non-table themes", m_hWnd);
        return;
    }
    CTheme* theme = Theme();
    const int selected = theme != nullptr ? mapCountSelectedObjects(*theme) : 0;
    if (selected == 0) {
        ErrorMessage("No records selected", m_hWnd);
        return;
    }
    CReplaceFieldDlg dialog(this);
    dialog.SetTheme(m_themeName, m_recordSet.get());
    if (dialog.DoModal() != IDOK)
        return;
    const bool fromLayer = dialog.Mode() == CReplaceFieldDlg::kLayerMode;
    const std::unordered_map<int, _CadPt> references =
        fromLayer ? SelectedReferencePoints(*theme) : std::unordered_map<int, _CadPt>();
    CCadWindow* cad = mapState().cad;
    char title[512];
    std::snprintf(title, sizeof title, "Updating %d records in table %s", selected,
                  m_recordSet->m_strTableName.c_str());
    if (cad != nullptr)
        cad->gsSetProgress(0, 0, title);
    CVLTableGeneric& records = *m_recordSet;
    // One commit for every record, not one each; what was stored before a
    // failure stays. A refusal that ends the transaction itself takes the
    // records stored before it along: the walk then runs again without the
    // records refused.
    MapTransaction transaction(mapGetDatabase()->Connection());
    std::unordered_set<int> refused;
    for (bool again = true; again;) {
        again = false;
        try {
            // The set holds the shown page: read again, it holds every record.
            records.m_strFilter.clear();
            records.Requery();
            int processed = 0;
            for (; !records.IsEOF(); records.MoveNext()) {
                const int id = mapRecordObjectId(records);
                if (!mapObjectSelected(*theme, id) || refused.contains(id))
                    continue;
                if (cad != nullptr)
                    cad->gsSetProgress(++processed, selected, title);
                std::string value = dialog.Replacement();
                if (fromLayer) {
                    const auto reference = references.find(id);
                    if (reference == references.end() ||
                        FindNearestLayerText(static_cast<short>(dialog.LayerNumber()), reference->second.x,
                                             reference->second.y, value) == 0)
                        continue;
                }
                try {
                    mapStoreRecordField(records, dialog.FieldColumn(), value);
                } catch (const CDBException& failure) {
                    failure.ReportError();
                    refused.insert(id);
                    if ((again = transaction.Restarted()))
                        break;
                }
            }
        } catch (const CDBException& failure) {
            failure.ReportError();
        }
    }
    if (!transaction.Commit())
        ErrorMessage("The new values could not be stored", m_hWnd);
    if (cad != nullptr)
        cad->gsSetProgress(0, 0, nullptr);
    FillGrid();
}

[[maybe_unused]] const bool kReplaceFieldsRegistered =
    (CThemeGridDlg::AddCommand(CThemeGridDlg::kReplaceFields, &CThemeGridDlg::OnReplaceFields), true);
