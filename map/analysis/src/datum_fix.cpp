/*
 * Moves the coordinates of the open project's themes to another datum and central meridian, then
 * records the new pair. The command first checks that the project's recorded settings agree,
 * because the conversion takes the old meridian from the projection in memory. The dialog supplies
 * the new pair, and the coordinate tables and the GGData row are rewritten in one transaction.
 * Only after its commit are the job settings stored and the index rebuilt, so a failed conversion
 * leaves the settings matching the data.
 */
#include "map/analysis/datum_fix.h"

#include <strings.h>

#include <set>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "datum_fix_convert.h"
#include "datum_fix_dlg.h"
#include "map/database/map_app.h"
#include "map/database/map_busy_prompt.h"
#include "map/database/map_command_start.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/map_transaction.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/shell/map_multi_user_question.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"
#include "platform/proj/projection.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

// Orders table names without regard to case, so that "Roads" and "ROADS" count as one coordinate
// table. Taken as two, its points would be converted twice.
struct Caseless {
    bool operator()(const std::string& a, const std::string& b) const {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    }
};

// The CAD window draws nothing while the rows change, so that the paint hook
// does not read half-converted themes.
class RedrawsHeld {
public:
    RedrawsHeld() : m_cad(mapState().cad) {
        if (m_cad != nullptr) {
            m_cad->gsSetCanRedraw(false);
        }
    }
    ~RedrawsHeld() {
        // Runs on each way out of mapFixDatum, so a failed conversion does not leave the window
        // frozen.
        if (m_cad != nullptr) {
            m_cad->gsSetCanRedraw(true);
        }
    }
    // A copy would turn drawing on again when it died, while the rows were still changing.
    RedrawsHeld(const RedrawsHeld&) = delete;
    RedrawsHeld& operator=(const RedrawsHeld&) = delete;

private:
    CCadWindow* m_cad;
};

class ThemeProgress {
public:
    explicit ThemeProgress(int themes) : m_cad(mapState().cad), m_themes(themes) { Show(0, 0); }
    // The bar is reset without a title on the early failure returns too.
    ~ThemeProgress() { Show(0, 0, nullptr); }
    ThemeProgress(const ThemeProgress&) = delete;
    ThemeProgress& operator=(const ThemeProgress&) = delete;
    void Step(int theme) { Show(theme, m_themes); }

private:
    void Show(int done, int total, const char* title = "Converting themes...") {
        if (m_cad != nullptr) {
            m_cad->gsSetProgress(done, total, title);
        }
    }
    CCadWindow* m_cad;
    int m_themes;
};

// The project's settings, the projection's and the GGData row's agree: the
// coordinates are on the datum the dialog shows as current. After a fix the
// projection keeps the old settings until the project is opened again.
bool SourceIsRecorded(CVLDatabase& database) {
    int datum = 0, lo = 0;
    if (!database.ReadGGDataDatum(datum, lo)) {
        mapError("Unable to read project table");
        return false;
    }
    // The defaults 186 and 19 are the ones the dialog uses, so both see the same current pair when
    // a setting is absent. After a fix from meridian 19 to 21 the settings and GGData hold 21
    // while projGetLO still gives 19, so a second fix in the same session stops here instead of
    // reading the points on the wrong meridian.
    if (datum != coreGetJobDefaultInt("Global", "Datum", 186) ||
        lo != coreGetJobDefaultInt("Global", "PrimeMeridian", 19) || datum != projGetDatumNumber() ||
        lo != projGetLO()) {
        mapError(
            "The project's datum is not the one its GGDATA table records\n"
            "Close and re-open the project before fixing its datum");
        return false;
    }
    return true;
}

// Every theme over a real table converted once per coordinate table (a
// theme over a view shares another's coordinates), and the GGData row, in
// one transaction; false, after the box, when anything failed: then
// nothing changed.
bool ConvertProject(CVLDatabase& database, const DatumFixTarget& target, int newDatum) {
    ThemeProgress progress(database.m_ThemeList->Count());
    // Opened before the first table is touched; the failure returns below leave without Commit,
    // which is what keeps the project unchanged.
    MapTransaction transaction(database.Connection());
    std::set<std::string, Caseless> converted;
    int position = 0;
    for (UI_ELEMENT* element = database.m_ThemeList->First(); element != nullptr; element = element->Next()) {
        progress.Step(++position);
        const auto* theme = static_cast<const CTheme*>(element);
        CVLTable* attributes = nullptr;
        // The insert must stay the last test. A theme over a view stops at the type test and does
        // not claim its coordinate table; if it did, the theme over the real table would find the
        // name taken and the points would stay unconverted.
        if (database.GetTableByName(theme->AttribTable.c_str(), &attributes) < 0 || attributes == nullptr ||
            attributes->m_type != "TABLE" || !converted.insert(theme->CoordTable).second) {
            continue;
        }
        const DatumFixResult result =
            mapConvertCoordinateTable(database.Connection(), theme->CoordTable, target);
        if (result == DatumFixResult::NotOpened) {
            mapError(("Unable to open coordinate table for theme " + theme->Name).c_str());
            return false;
        }
        if (result == DatumFixResult::RowFailed) {
            mapError("Error converting table coordinate");
            return false;
        }
    }
    // Written inside the same transaction, so the recorded datum cannot part from the coordinates
    // it describes.
    if (database.WriteGGData(newDatum, target.toMeridian) == 0) {
        mapError("Unable to fix GGDATA table\nNo theme was converted");
        return false;
    }
    if (!transaction.Commit()) {
        mapError("The converted coordinates could not be stored\nNo theme was converted");
        return false;
    }
    return true;
}

}  // namespace

void mapFixDatum() {
    if (mapStartCommand() == 0 || !mapAskMultiUserContinue("Modify Theme")) {
        return;
    }
    mapCloseAllModalDialogs();
    CVLDatabase& database = *mapGetDatabase();
    if (!SourceIsRecorded(database)) {
        return;
    }
    CDatumFixDlg dialog(mapState().frame);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // Held from after the dialog to the end of the function, so the index rebuild is covered as
    // well as the conversion.
    RedrawsHeld redraws;
    {
        MapBusyPrompt busy("Busy converting theme datums...Please wait");
        DatumFixTarget target;
        // SourceIsRecorded has just shown that this equals the stored meridian, the one the points
        // are read on.
        target.fromMeridian = projGetLO();
        target.toMeridian = dialog.m_newLo;
        projSetupLOConstants(static_cast<unsigned short>(dialog.m_newDatum), &target.toConstants);
        if (!ConvertProject(database, target, dialog.m_newDatum)) {
            return;
        }
    }
    {
        MapBusyPrompt settings("Updating project settings...");
        // Reached only after the commit, and flushed before the index is rebuilt from these
        // values.
        coreSetJobDefaultInt("Global", "PrimeMeridian", dialog.m_newLo);
        coreSetJobDefaultInt("Global", "Datum", dialog.m_newDatum);
        coreFlushJobDefault();
    }
    {
        // The extents written out with GGData come from the settings just stored.
        MapBusyPrompt indices("Updated project indices...");
        database.m_pIndex->Reindex();
    }
    InfoMessage(
        "This project MUST now be closed and re-opened before working with it\nThis is VERY important");
}
