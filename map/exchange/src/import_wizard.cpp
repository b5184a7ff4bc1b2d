// GISIMPORT: the wizard collects the kind of file, the file and the new
// theme's names; the reader of that kind makes and registers the themes and
// reports its own failures. The wizard itself writes nothing to the project.

#include "map/exchange/import_wizard.h"

#include "cad/window/cad_window.h"
#include "import_wizard_sheet.h"
#include "import_wizard_types.h"
#include "map/database/map_command_start.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/exchange/dbase_import.h"
#include "map/exchange/project_import.h"
#include "map/exchange/regis_import.h"
#include "map/exchange/shape_import.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

// Hands each reader only what its kind has a use for. The DOS tables take the drawing and the
// theme type, while Regis files and projects take the file alone, their name boxes having been
// blank.
void ReadFile(const GisImportChoice& c) {
    switch (c.type) {
        case kDosBoundary:
        case kDosLinkId:
        case kDosObject:
        case kDosPoint:
            mapImportDBase(c.type, c.importFile, c.drawingFile, c.themeName, c.themeType, c.attribTable,
                           c.coordTable);
            break;
        case kDosSegmentId:
            mapImportDBaseSegments(c.importFile, c.drawingFile, c.themeName, c.themeType, c.attribTable,
                                   c.coordTable);
            break;
        case kRegisFeatures:
            mapImportRegis(c.importFile);
            break;
        case kArcViewShape:
            // The only kind given the metres choice, as it is the only one whose coordinate
            // buttons the theme page enables.
            mapImportArcView(c.importFile, c.themeName, c.attribTable, c.coordTable, c.metres);
            break;
        case kMapInfoFile:
            mapImportMapInfo(c.importFile, c.themeName, c.attribTable, c.coordTable);
            break;
        case kMapProject:
            mapImportFromProject(c.importFile);
            break;
        default:
            break;
    }
}

}  // namespace

void mapImport() {
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    // Declared outside the block so that it outlives the wizard: the sheet and its pages are gone
    // before the reader starts.
    GisImportChoice choice;
    {
        CGisImportWizard wizard(mapState().frame);
        // Every other way out of the sheet ends the command before a prompt is shown or a file
        // read.
        if (wizard.DoModal() != ID_WIZFINISH)
            return;
        choice = wizard.Choice();
    }
    CCadWindow* cad = mapState().cad;
    // The import runs without a drawing window too; only the prompt and the redraw are left out.
    if (cad != nullptr)
        cad->gsSetPrompt("Importing themes from GIS...");
    ReadFile(choice);
    // Reached whether or not the import succeeded, since ReadFile returns no result, so the prompt
    // does not stay behind after a failure.
    if (cad != nullptr) {
        cad->gsSetPrompt("");
        cad->gsRefresh();
    }
}
