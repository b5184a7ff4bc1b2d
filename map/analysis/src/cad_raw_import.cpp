/*
 * Runs the raw data import, from the checks and questions at the start to the choice of the mode
 * that does the work. mapImportRawCadData finds the table and theme, asks which fields to fill,
 * and puts it all into one CadRawImport that the modes share. Without object names
 * mapImportCadTexts prepares the drawing, collects the texts and treats them by the theme's kind.
 * The result is read from run.written, so a run ended by a database error still returns what it
 * had counted.
 */
#include "cad_raw_import.h"

#include <string>

#include "cad/window/cad_window.h"
#include "cad_import_drawing.h"
#include "map/analysis/cad_import.h"
#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/select_field_dlg.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "parent_pattern_dlg.h"
#include "platform/odbc/db_exception.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"

namespace {

// The text mode's point theme: the text's position (or its circle's centre).
void WriteTextPoint(CadRawImport& run, const CTextSeedItem& text, int keyField) {
    const int id = mapWriteTextRecord(text.m_text, keyField, run.table, run.lastId, run.keys, {}, text.m_look,
                                      run.theme, run.newTheme);
    // An id below 1 is taken as no object for this text: it gets no coordinate rows and is not
    // counted.
    if (id < 1)
        return;
    mapWriteCadCoordRow(run.coords, id, 0, text.m_x, text.m_y);
    mapWriteCadCoordRow(run.coords, id, 1, text.m_x, text.m_y);
    ++run.written;
}

// A tracking layer left by a run that was stopped would be traced into.
void DropTrackingLayer(CadRawImport& run) {
    const int track = run.cad.gsGetLayerIndexFromName(kCadTrackingLayer);
    if (track < 0)
        return;
    // The current layer is moved off the tracking layer before that is deleted, to the run's own
    // layer or, when the run has no single layer, to layer 0.
    if (run.cad.gsGetCurrentLayer() == track)
        run.cad.gsSetCurrentLayer(run.layer >= 0 ? run.layer : 0);
    run.cad.gsDeleteLayer(track);
}

}  // namespace

void mapImportCadTexts(CadRawImport& run, int keyField) {
    run.cad.gsExecuteMacro("CLEARFILTER");
    DropTrackingLayer(run);
    CadImportRun progress(run.cad);
    CArray<CTextSeedItem> texts;
    // Circles count only for a point theme. For lines and regions the text's own position is what
    // leads to the shape, so it must not be moved.
    const int count = mapCollectCadTexts(run.layer, run.textLayer,
                                         run.circles && run.themeType == kPointTheme, texts, run.visibleOnly);
    if (count == 0) {
        mapError("No text items found on selected layer");
        return;
    }
    // Without unique the key map stays empty. A failed load ends the run before any record is
    // written.
    if (run.unique && !mapLoadKeyMap(run.table, keyField, run.keys))
        return;
    // The texts are already copied into the array, so it does not matter if their layer is hidden
    // here.
    mapIsolateCadLayer(run);
    progress.Caption("Importing raw data for " + std::to_string(count) + " text items");
    run.lastId = run.theme.GetAndCalcLargestID();
    // Regions take the whole list and the progress display, and do their own counting. Points and
    // lines are handled one text at a time below.
    if (run.themeType == kRegionTheme) {
        mapImportCadTextRegions(run, texts, keyField, progress);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Counts the texts looked at, including those that give no object.
        progress.Step(i, count);
        if (run.themeType == kPointTheme)
            WriteTextPoint(run, texts[i], keyField);
        else if (mapImportCadTextLine(run, texts[i], keyField))
            ++run.written;
    }
}

int mapImportRawCadData(const std::string& attribTable, int themeType, int layer, int textLayer, bool circles,
                        bool useObjectNames, bool visibleOnly, CVLTableCoords* coords, bool newTheme,
                        double tolerance, bool byHookPoint, bool uniqueOnly) {
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr || coords == nullptr)
        return 0;
    CVLDatabase* database = mapGetDatabase();
    CVLTable* table = nullptr;
    if (database->GetTableByName(attribTable.c_str(), &table) < 0 || table == nullptr) {
        mapError(("Unable to find attribute table " + attribTable + " during raw data import").c_str());
        return 0;
    }
    CadPatternFields fields;
    int keyField = -1;
    if (useObjectNames) {
        // Cancelling this dialog, or the field choice in the other branch, returns 0 before
        // anything in the drawing or table is changed. keyField stays -1 here, as the object mode
        // is not given it.
        CParentPatternDlg dialog(table, mapState().frame);
        if (dialog.DoModal() != IDOK)
            return 0;
        fields = {dialog.m_withParent, dialog.m_patternField, dialog.m_parentField};
    } else {
        std::string keyName;
        if (mapSelectField("CAD Text represents which field?", table, keyName, keyField) == 0)
            return 0;
    }
    CTheme* theme = database->GetThemeByAttribTableName(attribTable.c_str());
    if (theme == nullptr) {
        mapError("Unable to find selected theme");
        return 0;
    }
    // The values are matched to the members of CadRawImport by position alone, so a member added
    // or moved there must be added or moved here too. The closing {} is the empty key map; lastId
    // and written start at 0.
    CadRawImport run{*cad,    *table,      *coords,  *theme,    themeType,   layer,      textLayer,
                     circles, visibleOnly, newTheme, tolerance, byHookPoint, uniqueOnly, {}};
    try {
        if (useObjectNames)
            mapImportCadObjects(run, fields);
        else
            mapImportCadTexts(run, keyField);
    } catch (const CDBException& e) {
        e.ReportError();
    }
    return run.written;
}
