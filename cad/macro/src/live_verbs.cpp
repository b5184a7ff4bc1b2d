#include "cad/macro/live_verbs.h"

#include <iterator>

#include "cad/engine/cad_engine.h"
#include "cad/commands/element_adding.h"
#include "cad/commands/parallel_lines.h"
#include "cad/commands/perimeters_to_lines.h"
#include "cad/edit/delete_commands.h"
#include "cad/edit/geometry_edit.h"
#include "cad/edit/rescale.h"
#include "cad/edit/stretch.h"
#include "cad/input/input_verbs.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/draw_modes.h"
#include "cad/render/hatch_object.h"
#include "cad/render/line_style.h"
#include "cad/store/backup_settings_dlg.h"
#include "cad/store/block_removal.h"
#include "cad/store/dos_drawing.h"
#include "cad/store/drawing_file_name.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_store.h"
#include "cad/store/geometry_file.h"
#include "cad/window/path_settings.h"
#include "cad/window/cad_window.h"
#include "cad/window/debug_switches.h"
#include "cad/window/layer_commands.h"
#include "command_line_verbs.h"
#include "drawing_state_verbs.h"

namespace {

// Every command runs on the engine; some need no more of it than its drawing document.
template <auto Command>
std::int32_t Verb(tCadEngine& engine) {
    return Command(engine);
}

constexpr tLiveVerb kLiveVerbs[] = {
    {"ABORT_REPEAT", Verb<cadAbortRepeatCommand>},
    {"SETWRITELOG", Verb<cadSetWriteLogCommand>},
    {"STARTHAT", Verb<cadStartHatchedObject>},
    {"STARTSOLID", Verb<cadStartSolidObject>},
    {"STARTHATCHEX", Verb<cadStartHatchedObjectEx>},
    {"SETMACAUTOCOMP", Verb<cadSetMacroAutoCompile>},
    {"LINE", Verb<cadLineCommand>},
    {"PTLINE", Verb<cadPointLineCommand>},
    {"ESCAPE", Verb<cadEscapeCommand>},
    {"DONE", Verb<cadDoneCommand>},
    {"ENTERPT", Verb<cadEnterPointCommand>},
    {"HOME", Verb<cadHomeCommand>},
    {"TORESPONSE", Verb<cadFocusResponseCommand>},
    {"LOADLAY", Verb<cadLoadLayersCommand>},
    {"SAVE", Verb<cadQuickStoreCommand>},
    {"STORE", Verb<cadStoreCommand>},
    {"REMOVEBLOCKS", Verb<cadRemoveBlocksCommand>},
    {"LOAD", Verb<cadLoadCommand>},
    {"WRITEANYFILE", Verb<cadWriteAnyFileCommand>},
    {"AUTOSAVEDLG", Verb<cadAutoSaveDialogCommand>},
    {"DOSCADSETTINGS", Verb<cadShowDosSettings>},
    {"STOREGEOM", Verb<StoreGeometryCommand>},
    {"LOADGEOM", Verb<LoadGeometryCommand>},
    {"NEWLAYER", Verb<cadNewLayerCommand>},
    {"SHOWLAYER", Verb<cadShowLayerCommand>},
    {"HATCHTOL", Verb<cadHatchToLinesCommand>},
    {"PLOTHAT", Verb<cadPlotHatchesCommand>},
    {"PLOTWHAT", Verb<cadPlotWhatCommand>},
    {"LINETYPE", Verb<cadLineTypeCommand>},
    {"TAKELPEN", Verb<cadTakeLinePen>},
    {"PLINEDEF", Verb<cadPolylineDefaults>},
    {"LINESTYLEAPPLY", Verb<cadApplyLineDefaults>},
    {"LINETYPEDLG", Verb<cadLineTypeDialog>},
    {"SETMACUNDO", Verb<cadSetMacroUndoCommand>},
    {"NEWSCALE", Verb<cadNewScaleCommand>},
    {"STRETCH", Verb<cadStretchCommand>},
    {"CENTERPAPER", Verb<cadCenterPaperCommand>},
    {"ISODRAW", Verb<cadIsoDrawCommand>},
    {"DELINBOX", Verb<cadDeleteInBoxCommand>},
    {"DELEL", Verb<cadDeletePickedElement>},
    {"DELPAT", Verb<cadDeletePickedObject>},
    {"DELHATCH", Verb<cadDeleteHatch>},
    {"DELGEOEL", Verb<cadDeleteGeometryElement>},
    {"DELGEOM", Verb<cadDeleteAllGeometry>},
    {"DEBUGROP", Verb<cadDebugRopCommand>},
    {"DEBUG99", Verb<cadDebugDialogCommand>},
    {"SETASKLOGON", Verb<cadSetAskLogonCommand>},
    {"SCROLLBARON", Verb<cadScrollBarsOnCommand>},
    {"DEBUGSHOWCLIP", Verb<cadDebugShowClipCommand>},
    {"DIMPARM", Verb<cadDimensionParameters>},
    {"DIMDEF", Verb<cadDimensionDefaults>},
    {"PARLLDEF", Verb<cadParallelDefaults>},
    // The host program acts on these words itself.
    {"SHOWTOOLBAR", Verb<cadHostWordCommand>},
    {"OPENGRID", Verb<cadHostWordCommand>},
    {"CLOSEGRD", Verb<cadHostWordCommand>},
    {"DTMELEV", Verb<cadHostWordCommand>},
    {"LOADTOOLBAR", Verb<cadHostWordCommand>},
    {"DELTOOLBAR", Verb<cadHostWordCommand>},
    {"LOADMENUITEM", Verb<cadHostWordCommand>},
    {"DELMENUITEM", Verb<cadHostWordCommand>},
    {"DEBUGREADSPEED", Verb<cadHostWordCommand>},
};

}  // namespace

std::span<const tLiveVerb> cadLiveVerbs() {
    return kLiveVerbs;
}
