/*
 * Selected themes are resolved by name, and each coordinate table not yet met in the run is handed
 * to the caller's visitor. The visitor is expected to call the row mover, which walks the table as
 * a recordset, passes each located point through the caller's mapping and writes back finite
 * results inside one transaction. Only a successful commit leads to a new graphic index. The CAD
 * window, where there is one, shows progress per row and is redrawn when the closing object goes.
 */
#include "theme_transform_run.h"

#include <strings.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "map/database/map_command_start.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/map_transaction.h"
#include "map/database/multi_select_theme_dlg.h"
#include "map/database/recordset_coords.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"

namespace {

// Bit of CMultiSelectThemeDlg::SetTableKinds: attribute tables that are tables.
constexpr int kRealTables = 1;

void CannotOpen(const std::string& coordinateTable, const std::string& theme) {
    char text[1024];
    std::snprintf(text, sizeof text, "Unable to open spatial table %s for theme %s", coordinateTable.c_str(),
                  theme.c_str());
    mapError(text);
}

// The progress bar of one theme's rows, cleared on every way out.
class RowProgress {
public:
    // The window pointer and title are taken once and used for the whole run; without a CAD window
    // every progress call is skipped.
    explicit RowProgress(const CTheme& theme) : m_cad(mapState().cad), m_total(theme.NumCoordRows) {
        std::snprintf(m_title, sizeof m_title, "Transforming %d records for theme %s", m_total,
                      theme.Name.c_str());
        if (m_cad != nullptr)
            m_cad->gsSetProgress(0, m_total, m_title);
    }
    ~RowProgress() {
        if (m_cad != nullptr)
            m_cad->gsSetProgress(0, 0, nullptr);
    }
    RowProgress(const RowProgress&) = delete;
    RowProgress& operator=(const RowProgress&) = delete;
    // Called for each row passed, moved or not, so the bar follows the rows read and not the rows
    // changed.
    void Step() {
        if (m_cad != nullptr)
            m_cad->gsSetProgress(++m_done, m_total, m_title);
    }

private:
    CCadWindow* m_cad;
    int m_total;
    int m_done = 0;
    char m_title[1024];
};

}  // namespace

bool mapChooseThemesToTransform(CMultiSelectThemeDlg& chooser) {
    // A refused start returns before any dialog is closed or shown.
    if (mapStartCommand() == 0)
        return false;
    mapCloseAllModalDialogs();
    chooser.SetCaption("Select Themes to transform");
    chooser.SetTableKinds(kRealTables);
    return chooser.DoModal() == IDOK;
}

void mapEachThemeToTransform(CVLDatabase& database, const CMultiSelectThemeDlg& chooser,
                             const std::function<void(CTheme& theme)>& visit) {
    // Themes may share a coordinate table: its rows move once a run, with
    // the first of them. SQLite takes table names in any case.
    std::vector<std::string> visited;
    // The comparison ignores case, so Roads_Crd and ROADS_CRD count as one table and its rows are
    // not transformed twice.
    const auto seen = [&visited](const std::string& table) {
        return std::any_of(visited.begin(), visited.end(),
                           [&](const std::string& v) { return strcasecmp(v.c_str(), table.c_str()) == 0; });
    };
    for (int i = 0; i < chooser.GetNumSelected(); ++i) {
        std::string name, attributes, coordinates;
        CTheme* theme = chooser.GetSelectedTheme(i, name, attributes, coordinates) != 0
                            ? database.GetThemeByName(name.c_str())
                            : nullptr;
        // Both a failed selection lookup and an unknown name end here, and the loop goes on with
        // the next theme. The name shown comes from the chooser's own list, as the lookup may not
        // have filled one in.
        if (theme == nullptr) {
            CannotOpen(coordinates, chooser.Chosen()[static_cast<std::size_t>(i)]);
        } else if (!seen(theme->CoordTable)) {
            // Noted before the visit, so a table whose transformation fails is not tried again
            // through a later theme that shares it.
            visited.push_back(theme->CoordTable);
            visit(*theme);
        }
    }
}

bool mapTransformThemeRows(CVLDatabase& database, CTheme& theme, const MapPointMove& move) {
    CVLTableCoords rows(theme.CoordTable, &database.Connection(), CRecordset::dynaset);
    try {
        rows.Open();
    } catch (const CDBException&) {
        CannotOpen(theme.CoordTable, theme.Name);
        return false;
    }
    // Half a theme moved would leave its objects in two systems at once.
    bool stored = false;
    {
        MapTransaction transaction(database.Connection());
        RowProgress progress(theme);
        try {
            for (; !rows.IsEOF(); rows.MoveNext()) {
                // A row without a point has none to move: its null, read as
                // 0, would come back as a point of its own.
                const bool located =
                    !rows.IsFieldNull(&rows.m_LONGITUDE) && !rows.IsFieldNull(&rows.m_LATITUDE);
                // The mapping works on copies, so a refused or non-finite result never touches the
                // row's fields.
                double longitude = rows.m_LONGITUDE, latitude = rows.m_LATITUDE;
                // The order matters: move runs only for a located row, and its results are tested
                // only after it succeeds. A row that fails any test is passed over without
                // stopping the run.
                if (located && move(longitude, latitude) && std::isfinite(longitude) &&
                    std::isfinite(latitude)) {
                    rows.Edit();
                    rows.m_LONGITUDE = longitude;
                    rows.m_LATITUDE = latitude;
                    rows.Update();
                }
                progress.Step();
            }
            // An exception anywhere in the loop skips this line, so stored stays false and the
            // index is left alone.
            stored = transaction.Commit();
            if (!stored)
                mapError(("Unable to store the new coordinates of theme " + theme.Name).c_str());
        } catch (const CDBException& failure) {
            // The failure may have come between Edit and Update, with a row still open for
            // editing.
            rows.CancelUpdate();
            failure.ReportError();
        }
    }
    // The inner block has ended, so the transaction and the progress bar are gone before the
    // recordset closes.
    rows.Close();
    if (stored)
        theme.ReGraphicIndex();
    return stored;
}

MapTransformClosing::~MapTransformClosing() {
    // The window is looked up when the object goes, not when it was made, and nothing is done if
    // there is none.
    if (CCadWindow* cad = mapState().cad) {
        cad->gsSetPrompt("");
        cad->gsSetViewDirty(true);
        cad->gsRefresh();
    }
}
