/*
 * Brings objects of the open drawing into a theme's attribute and coordinate tables, as one
 * command driven by a wizard. The wizard's choice becomes a target, whose table names are then
 * looked up in the theme list; one of two conversions fills the tables through an open coordinate
 * recordset, and the index is brought up to date. A new theme has to be made before that lookup.
 * When old coordinates are to be replaced, they are cleared inside a transaction that is committed
 * only if at least one object came in.
 */
#include "map/analysis/import_from_cad.h"

#include <optional>
#include <string>

#include "cad/window/cad_window.h"
#include "cad_import_wizard.h"
#include "core/messages.h"
#include "map/analysis/cad_import.h"
#include "map/database/map_app.h"
#include "map/database/map_busy_prompt.h"
#include "map/database/map_command_start.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/map_transaction.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_theme_list.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/shell/map_new_theme.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"

namespace {

// Where the objects go.
struct ImportTarget {
    std::string name;
    std::string attribTable;
    std::string coordTable;
    int type = kRegionTheme;
};

// An empty name gives -1 without asking the drawing; Convert passes the same -1 for all visible
// layers.
int LayerIndex(CCadWindow& cad, const std::string& name) {
    return name.empty() ? -1 : cad.gsGetLayerIndexFromName(name.c_str());
}

enum class CoordinateAnswer { Append, Replace, Cancel };

CoordinateAnswer AskAppendOrReplace(const ImportTarget& target) {
    const std::string question = "Coordinate table for theme " + target.name +
                                 " already exists.\nDo you want to append to the existing table\n"
                                 "(else replace all coordinate entries with those from the CAD layer)";
    switch (MessageBox(mapMessageOwner(), question.c_str(), "Append Coordinates",
                       MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDCANCEL:
            return CoordinateAnswer::Cancel;
        case IDNO:
            return CoordinateAnswer::Replace;
        // With these three buttons only Yes is left for this case.
        default:
            return CoordinateAnswer::Append;
    }
}

// The attribute rows stay for the new objects to update.
void ClearCoordinates(CVLDatabase& database, const ImportTarget& target) {
    // Only the coordinate table is emptied. The caller must have begun its transaction first, or
    // the rows could not be brought back.
    CVLTable* table = nullptr;
    if (database.GetTableByName(target.coordTable.c_str(), &table) >= 0 && table != nullptr)
        table->ClearTable();
}

int Convert(const CadImportChoice& choice, const ImportTarget& target, CCadWindow& cad,
            CVLTableCoords& coords) {
    const int layer = choice.allVisibleLayers ? -1 : LayerIndex(cad, choice.layerName);
    if (!choice.rawData)
        return mapImportCadPolylines(target.attribTable, target.type, layer, choice.visibleOnly, &coords,
                                     choice.newTheme);
    // Options are cut down to what the theme type can use: circles count for points alone, object
    // names and the hook point for points and lines. A region theme with all three ticked passes
    // false for each.
    const bool point = target.type == kPointTheme, pointOrLine = point || target.type == kLineTheme;
    return mapImportRawCadData(target.attribTable, target.type, layer, LayerIndex(cad, choice.textLayerName),
                               point && choice.circles, pointOrLine && choice.objectNames, choice.visibleOnly,
                               &coords, choice.newTheme, choice.tolerance, pointOrLine && choice.hookPoint,
                               choice.unique);
}

// The objects read into the theme's coordinate table, which the import
// has just found in THEMES; how many.
int ImportInto(const CadImportChoice& choice, const ImportTarget& target, CCadWindow& cad) {
    CVLDatabase& database = *mapGetDatabase();
    // The recordset works on the connection that also carries the caller's transaction, so the new
    // rows and the clearing of the old ones stand or fall together.
    CVLTableCoords coords(target.coordTable, &database.Connection(), CRecordset::dynaset);
    try {
        coords.Open();
    } catch (const CDBException&) {
        mapError("Unable to open coordinate table for import");
        // 0 reads as "nothing imported" to the caller, which then leaves a replacement
        // uncommitted.
        return 0;
    }
    const int count = Convert(choice, target, cad, coords);
    coords.Close();
    if (count < 1) {
        InfoMessage(("No data was found to add to theme " + target.name).c_str(), mapMessageOwner());
        return count;
    }
    // Every mask is relative to the project's extents, which a lone theme sets.
    if (database.m_ThemeList->Count() == 1)
        database.m_pIndex->Reindex();
    else
        database.m_pIndex->ReindexThemeByName(target.name.c_str());
    return count;
}

}  // namespace

void mapImportFromCAD() {
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr)
        return;
    CadImportChoice choice;
    {
        CCadImportWizard wizard(mapState().frame);
        // A property sheet run as a wizard ends with ID_WIZFINISH, not IDOK; every other result is
        // a cancel.
        if (wizard.DoModal() != ID_WIZFINISH)
            return;
        choice = wizard.Choice();
    }
    CVLDatabase& database = *mapGetDatabase();
    // For a new theme the table names come from its own: "Roads" gives "Roads_Atr" and
    // "Roads_Crd". An existing theme overrides them below with the names it carries.
    ImportTarget target{choice.themeName, choice.themeName + "_Atr", choice.themeName + "_Crd",
                        choice.themeType};
    if (!choice.newTheme) {
        const CTheme* theme = database.GetThemeByName(choice.themeName.c_str());
        if (theme == nullptr)
            return;
        target = {theme->Name, theme->AttribTable, theme->CoordTable, theme->Type};
    } else if (!mapMakeNewTheme(target.name, target.type, *choice.fields)) {
        return;
    }
    const MapBusyPrompt busy("Importing theme from CAD...");
    // The objects the conversions draw go into a drawing object of their own.
    cad->gsExecuteMacro("#STARTPAT \"_\" ");
    {
        CVLTableThemeList themes(&database.Connection());
        if (themes.GetCoordAndAttribTableNames(target.name, target.coordTable, target.attribTable) != 1) {
            mapError(("Theme " + target.name + " does not exist. Unable to import data").c_str());
            return;
        }
    }
    // Only an existing theme with the unique option raises the question; every other import
    // appends.
    const CoordinateAnswer answer =
        !choice.newTheme && choice.unique ? AskAppendOrReplace(target) : CoordinateAnswer::Append;
    if (answer == CoordinateAnswer::Cancel)
        return;
    // The old coordinates go only once the drawing gave objects to replace
    // them with: a run that finds nothing leaves the theme as it was.
    std::optional<MapTransaction> replacing;
    if (answer == CoordinateAnswer::Replace) {
        // Begun before the clearing so that the clearing belongs to it. If the count is 0 or less,
        // the optional goes out of scope uncommitted.
        replacing.emplace(database.Connection());
        ClearCoordinates(database, target);
    }
    if (ImportInto(choice, target, *cad) > 0 && replacing)
        replacing->Commit();
    cad->SetDataDirty(true);
    cad->gsRefresh();
}
