#include "cad/macro/live_verbs.h"

#include <iterator>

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
#include "cad/window/all_paths.h"
#include "cad/window/cad_window.h"
#include "cad/window/debug_switches.h"
#include "cad/window/layer_commands.h"
#include "command_line_verbs.h"
#include "drawing_state_verbs.h"

namespace {

constexpr tLiveVerb kLiveVerbs[] = {
    {"ABORT_REPEAT", cadAbortRepeatCommand},
    {"SETWRITELOG", cadSetWriteLogCommand},
    {"STARTHAT", cadStartHatchedObject},
    {"STARTSOLID", cadStartSolidObject},
    {"STARTHATCHEX", cadStartHatchedObjectEx},
    {"SETMACAUTOCOMP", cadSetMacroAutoCompile},
    {"LINE", cadLineCommand},
    {"PTLINE", cadPointLineCommand},
    {"ESCAPE", cadEscapeCommand},
    {"DONE", cadDoneCommand},
    {"ENTERPT", cadEnterPointCommand},
    {"HOME", cadHomeCommand},
    {"TORESPONSE", cadFocusResponseCommand},
    {"LOADLAY", cadLoadLayersCommand},
    {"SAVE", cadQuickStoreCommand},
    {"STORE", cadStoreCommand},
    {"REMOVEBLOCKS", cadRemoveBlocksCommand},
    {"LOAD", cadLoadCommand},
    {"WRITEANYFILE", cadWriteAnyFileCommand},
    {"AUTOSAVEDLG", cadAutoSaveDialogCommand},
    {"DOSCADSETTINGS", cadShowDosSettings},
    {"STOREGEOM", StoreGeometryCommand},
    {"LOADGEOM", LoadGeometryCommand},
    {"NEWLAYER", cadNewLayerCommand},
    {"SHOWLAYER", cadShowLayerCommand},
    {"HATCHTOL", cadHatchToLinesCommand},
    {"PLOTHAT", cadPlotHatchesCommand},
    {"PLOTWHAT", cadPlotWhatCommand},
    {"LINETYPE", cadLineTypeCommand},
    {"TAKELPEN", cadTakeLinePen},
    {"PLINEDEF", cadPolylineDefaults},
    {"LINESTYLEAPPLY", cadApplyLineDefaults},
    {"LINETYPEDLG", cadLineTypeDialog},
    {"SETMACUNDO", cadSetMacroUndoCommand},
    {"NEWSCALE", cadNewScaleCommand},
    {"STRETCH", cadStretchCommand},
    {"CENTERPAPER", cadCenterPaperCommand},
    {"ISODRAW", cadIsoDrawCommand},
    {"DELINBOX", cadDeleteInBoxCommand},
    {"DELEL", cadDeletePickedElement},
    {"DELPAT", cadDeletePickedObject},
    {"DELHATCH", cadDeleteHatch},
    {"DELGEOEL", cadDeleteGeometryElement},
    {"DELGEOM", cadDeleteAllGeometry},
    {"DEBUGROP", cadDebugRopCommand},
    {"DEBUG99", cadDebugDialogCommand},
    {"SETASKLOGON", cadSetAskLogonCommand},
    {"SCROLLBARON", cadScrollBarsOnCommand},
    {"DEBUGSHOWCLIP", cadDebugShowClipCommand},
    {"DIMPARM", cadDimensionParameters},
    {"DIMDEF", cadDimensionDefaults},
    {"PARLLDEF", cadParallelDefaults},
    // The host program acts on these words itself.
    {"SHOWTOOLBAR", cadHostWordCommand},
    {"OPENGRID", cadHostWordCommand},
    {"CLOSEGRD", cadHostWordCommand},
    {"DTMELEV", cadHostWordCommand},
    {"LOADTOOLBAR", cadHostWordCommand},
    {"DELTOOLBAR", cadHostWordCommand},
    {"LOADMENUITEM", cadHostWordCommand},
    {"DELMENUITEM", cadHostWordCommand},
    {"DEBUGREADSPEED", cadHostWordCommand},
};

}  // namespace

std::span<const tLiveVerb> cadLiveVerbs() {
    return kLiveVerbs;
}
