// The browser's "Auto Replace": area, perimeter, length and text angle of
// the selected objects written into their records, and their reference
// points moved to their centroids, from one walk over the theme's objects.
// Every write goes into one transaction, committed however the walk ends, so
// what was written before Escape stays written; a refusal that ends the
// transaction itself runs the walk again without the rows refused.

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "auto_update_fields_dlg.h"
#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/database/map_transaction.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/records/selected_objects.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/theme.h"
#include "platform/odbc/db_exception.h"
#include "platform/ui/wait_cursor.h"
#include "theme_grid_auto_replace_measures.h"
#include "theme_grid_auto_replace_writes.h"

namespace {

// The user's ticks. OnAutoReplace fills this by position, and five bools in a row would accept a
// wrong order silently, so a change here must be made there too.
struct tWanted {
    bool area, length, perimeter, centroid, angle;
};

// The attribute fields the run writes, in the order of the values it binds.
struct tAttributeFields {
    // One name for each flag that is set, in the order angle, area, perimeter, length. Update
    // pushes its values in the same order, and they are bound to the names by position alone.
    std::vector<std::string> names;
    bool angle = false, area = false, perimeter = false, length = false;
};

// Keeps the wanted measures whose column exists in the record set. A theme with AreaField -1 gets
// no area name and no flag, so the area is neither written nor reported as an error.
tAttributeFields FieldsWritten(const CTheme& theme, const CVLTableGeneric& records, const tWanted& wanted) {
    tAttributeFields fields;
    const auto take = [&](bool want, int column, bool& flag) {
        flag = want && column >= 0 && column < records.GetFieldCount();
        if (flag)
            fields.names.push_back(records.GetFieldName(column));
    };
    take(wanted.angle, theme.TxAngleField, fields.angle);
    take(wanted.area, theme.AreaField, fields.area);
    take(wanted.perimeter, theme.PerimField, fields.perimeter);
    take(wanted.length, theme.LengthField, fields.length);
    return fields;
}

// Three decimals as text: 1234.5678 with "%.3f" gives 1234.568. A result longer than 63 characters
// would be cut, not overrun the buffer.
std::string Formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// One run's transaction, its two prepared updates and the ids that were refused. The caller checks
// that both updates are writable, calls Update for each object, starts the walk again while
// Restarted says so, and calls Commit once at the end.
class tAutoReplaceRun {
public:
    // A database must be open, as its pointer is dereferenced at once. The centre update is
    // limited to SEQUENCE 0, the row of the reference point; without that condition every vertex
    // row of the object would get the same coordinates.
    tAutoReplaceRun(CTheme& theme, const CVLTableGeneric& records, const tWanted& wanted)
        : m_theme(theme),
          m_database(*mapGetDatabase()),
          m_wanted(wanted),
          m_fields(FieldsWritten(theme, records, wanted)),
          m_transaction(m_database.Connection()),
          m_centre(m_database.Connection(), theme.CoordTable, {"LONGITUDE", "LATITUDE"}, "ID", " AND SEQUENCE = 0") {
        // With no field to write, the update would have an empty SET list, so no statement is made
        // and the pointer stays null.
        if (!m_fields.names.empty())
            m_attributes = std::make_unique<tObjectRowWrite>(m_database.Connection(), theme.AttribTable,
                                                             m_fields.names, theme.KeyName);
    }

    // The coordinate table takes the reference points; a field the
    // attribute table lacks is left out before the run.
    bool CentreWritable() const { return m_centre.Prepared(); }
    // No attribute statement means nothing to write there, which is no obstacle to the run.
    bool AttributesWritable() const { return m_attributes == nullptr || m_attributes->Prepared(); }

    // The object in the vertex buffer, count pairs.
    void Update(int id, int count) {
        // Pair 0 is the reference point, so fewer than two pairs means no vertex to measure.
        if (count < 2)
            return;
        // Cleared for each object, so that Restarted speaks only of the last one.
        m_restarted = false;
        const double* pairs = m_theme.GetpPolyHold();
        if (m_wanted.centroid) {
            double lon = 0, lat = 0;
            mapObjectCentre(pairs, count, m_theme.Type, lon, lat);
            if (Written(m_centre, {}, {lon, lat}, id, m_refusedCentres))
                m_centresWritten = true;
        }
        // If refusing the centre ended the transaction, writing the attributes now would be wasted
        // effort: the object comes round again. On that second walk its centre is skipped as
        // refused, and its attributes are written.
        if (m_attributes == nullptr || m_restarted)
            return;
        std::vector<std::string> values;
        if (m_fields.angle) {
            // The side is chosen in longitude and latitude, but the angle is taken in map
            // coordinates, so both ends are converted first.
            const int side = mapLongestSide(pairs, count);
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            m_database.MapFromLonLat(pairs[2 * side], pairs[2 * side + 1], x1, y1);
            m_database.MapFromLonLat(pairs[2 * side + 2], pairs[2 * side + 3], x2, y2);
            values.push_back(std::to_string(mapSideTextAngle(x1, y1, x2, y2)));
        }
        if (m_fields.area || m_fields.perimeter || m_fields.length) {
            // Area and perimeter come from one pass over the vertices, made only if a chosen field
            // needs it.
            const tObjectMeasures measures =
                mapObjectMeasures(pairs, count, m_theme.Type, [this](double lon, double lat, double& x, double& y) {
                    m_database.MapFromLonLat(lon, lat, x, y);
                });
            if (m_fields.area)
                values.push_back(Formatted("%.3f", measures.area));
            if (m_fields.perimeter)
                values.push_back(Formatted("%.3f", measures.perimeter));
            // The length field takes the same measure as the perimeter, which for an open line is
            // its length.
            if (m_fields.length)
                values.push_back(Formatted("%.3f", measures.perimeter));
        }
        // The values travel as texts and there are no numbers, the reverse of the centre write
        // above.
        Written(*m_attributes, values, {}, id, m_refusedAttributes);
    }

    // True when the last object's refusal ended the transaction, undoing the
    // objects written before it: the walk is to run again.
    bool Restarted() const { return m_restarted; }

    bool CentresWritten() const { return m_centresWritten; }
    bool Commit() { return m_transaction.Commit(); }

private:
    // A refusal is shown once and the run goes on with the next object; a
    // walk run again leaves the refused row alone.
    bool Written(tObjectRowWrite& write, const std::vector<std::string>& texts, const std::vector<double>& numbers,
                 int id, std::unordered_set<int>& refused) {
        // Centres and attributes have separate sets, so an object refused in one table can still
        // be written in the other.
        if (refused.contains(id))
            return false;
        try {
            write.Run(texts, numbers, id);
            return true;
        } catch (const CDBException& failure) {
            failure.ReportError();
            // The id is noted before the caller can start again. Each restart therefore adds an id
            // that the next walk skips, which keeps the repeated walks from meeting the same
            // refusal for ever.
            refused.insert(id);
            m_restarted = m_transaction.Restarted();
            return false;
        }
    }

    // The order of these members matters: they are initialised from top to bottom, the transaction
    // and the statements use the database, and the attribute statement needs the field list. On
    // destruction the statements go before the transaction.
    CTheme& m_theme;
    CVLDatabase& m_database;
    tWanted m_wanted;
    tAttributeFields m_fields;
    MapTransaction m_transaction;
    tObjectRowWrite m_centre;
    std::unique_ptr<tObjectRowWrite> m_attributes;
    std::unordered_set<int> m_refusedCentres, m_refusedAttributes;
    bool m_centresWritten = false;
    bool m_restarted = false;
};

}  // namespace

// Checks the table and the theme, asks what to update, then walks the selected objects and hands
// each to the run. The grid is filled again at the end, while the map is redrawn only if reference
// points were stored.
void CThemeGridDlg::OnAutoReplace() {
    if (m_recordSet == nullptr) {
        ErrorMessage("Table is not open", m_hWnd);
        return;
    }
    if (!IsSourceTable()) {
        ErrorMessage("Cannot edit non-table themes", m_hWnd);
        return;
    }
    CTheme* theme = Theme();
    if (theme == nullptr)
        return;
    CAutoUpdateFieldsDlg dialog(this);
    dialog.SetTheme(m_themeName);
    if (dialog.DoModal() != IDOK)
        return;
    const tWanted wanted{dialog.Area(), dialog.Length(), dialog.Perimeter(), dialog.Centroid(), dialog.Angle()};
    if (!wanted.area && !wanted.length && !wanted.perimeter && !wanted.centroid && !wanted.angle) {
        InfoMessage("Nothing to do", m_hWnd);
        return;
    }
    const CWaitCursor wait;
    CCadWindow* cad = mapState().cad;
    const int selected = mapCountSelectedObjects(*theme);
    char title[512];
    std::snprintf(title, sizeof title, "Updating %d records in theme %s", selected, m_themeName.c_str());
    if (cad != nullptr)
        cad->gsSetProgress(0, 0, title);
    // Declared outside the block because the run ends with it: its statements and transaction are
    // gone before the grid reads the records again.
    bool centresWritten = false;
    {
        tAutoReplaceRun run(*theme, *m_recordSet, wanted);
        // Tested before the first write, so a table that cannot be updated stops the run with
        // nothing changed.
        if (!run.CentreWritable() || !run.AttributesWritable()) {
            if (cad != nullptr)
                cad->gsSetProgress(0, 0, nullptr);
            char text[1024];
            std::snprintf(text, sizeof text, "Autoreplace: Unable to open table %s for theme %s",
                          (run.CentreWritable() ? theme->AttribTable : theme->CoordTable).c_str(),
                          m_themeName.c_str());
            ErrorMessage(text, m_hWnd);
            return;
        }
        // Normally one pass. After a restart the earlier writes are undone, so the whole walk is
        // repeated with a fresh iterator and the progress count back at zero.
        for (bool again = true; again;) {
            again = false;
            // The call takes a pointer it could write through, so it gets a copy and the theme's
            // own extents stay as they are.
            CadRect extents = theme->Extents;
            std::unique_ptr<CCoordIterator> walk(theme->StartLatLonPolygonGet(&extents));
            int count = 0, id = 0, processed = 0;
            while (theme->GetNextLatLonPolygon(walk.get(), count, id) > 0) {
                // Objects outside the selection are passed over before the progress step, which
                // keeps the count in line with the total in the title.
                if (!mapObjectSelected(*theme, id))
                    continue;
                if (cad != nullptr)
                    cad->gsSetProgress(++processed, selected, title);
                run.Update(id, count);
                // The assignment is intended: break leaves only the inner loop, and the stored
                // flag sends the outer one round again.
                if ((again = run.Restarted()))
                    break;
            }
        }
        // Reached however the walk stopped. Centres count as written only if the commit succeeded;
        // otherwise the cache file and the view are left alone.
        if (!run.Commit())
            ErrorMessage("Autoreplace: the new values could not be stored", m_hWnd);
        else
            centresWritten = run.CentresWritten();
    }
    if (cad != nullptr)
        cad->gsSetProgress(0, 0, nullptr);
    FillGrid();
    if (centresWritten) {
        // The cache file goes before the refresh, so that the redraw cannot use the old reference
        // points from it.
        theme->KillCacheFile();
        if (cad != nullptr) {
            cad->gsSetViewDirty(true);
            cad->gsRefresh();
        }
    }
}

// Adds the command to the browser during static initialisation. The comma expression discards the
// call's result and yields true, which gives the call a variable to initialise.
[[maybe_unused]] const bool kAutoReplaceRegistered =
    (CThemeGridDlg::AddCommand(CThemeGridDlg::kAutoReplace, &CThemeGridDlg::OnAutoReplace), true);
