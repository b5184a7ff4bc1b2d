// The verbs of the drawing files: loading, storing, the store's settings, the
// older DOS drawings, the construction geometry file, block tidying and the
// virtual memory's dump and tuning values.

#include "cad/engine/cad_engine.h"
#include "cad/file/backup_settings_dlg.h"
#include "cad/file/dos_drawing.h"
#include "cad/file/drawing_file_name.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/file/geometry_commands.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/block_removal.h"
#include "cad/store/geometry_file.h"

namespace {

std::int32_t DumpDrawingTableCommand(tCadEngine& engine) {
    return engine.DumpDrawingTable();
}

std::int32_t SetMaxPatternSizeCommand(tCadEngine& engine) {
    return engine.SetMaxPatternSize();
}

std::int32_t SetKeepSpaceCommand(tCadEngine& engine) {
    return engine.SetKeepSpace();
}

const tVerbRegistration kFileVerbs{
    {"LOADLAY", cadVerb<cadLoadLayersCommand>},
    {"SAVE", cadVerb<cadQuickStoreCommand>},
    {"STORE", cadVerb<cadStoreCommand>},
    {"REMOVEBLOCKS", cadVerb<cadRemoveBlocksCommand>},
    {"LOAD", cadVerb<cadLoadCommand>},
    {"WRITEANYFILE", cadVerb<cadWriteAnyFileCommand>},
    {"AUTOSAVEDLG", cadVerb<cadAutoSaveDialogCommand>},
    {"DOSCADSETTINGS", cadVerb<cadShowDosSettings>},
    {"STOREGEOM", cadVerb<StoreGeometryCommand>},
    {"LOADGEOM", cadVerb<LoadGeometryCommand>},
    {"VMEMDUMP", DumpDrawingTableCommand},
    {"SETMAXPATSIZE", SetMaxPatternSizeCommand},
    {"CHANGEKEEPSPACE", SetKeepSpaceCommand},
};

}  // namespace
