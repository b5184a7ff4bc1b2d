// The verbs of the commands built so far, registered with the verb table.

#include "cad/macro/live_verbs.h"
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

namespace {

// Nothing here reads this object; its constructor does the work, taking one row per command. It
// runs during static initialisation, whose order between source files is not fixed, so it must not
// count on globals built elsewhere. The function is a template argument of cadVerb, so a row needs
// the header that declares it. The text need not resemble the function's name: "DELEL" runs
// cadDeletePickedElement, while "DELPAT" runs cadDeletePickedObject. The text is what a command is
// known by outside, so changing it affects whoever uses the verb, whereas renaming a function only
// touches its row here.
const tVerbRegistration kLiveVerbs{
    {"LINE", cadVerb<cadLineCommand>},
    {"PTLINE", cadVerb<cadPointLineCommand>},
    {"ESCAPE", cadVerb<cadEscapeCommand>},
    {"DONE", cadVerb<cadDoneCommand>},
    {"ENTERPT", cadVerb<cadEnterPointCommand>},
    {"HOME", cadVerb<cadHomeCommand>},
    {"TORESPONSE", cadVerb<cadFocusResponseCommand>},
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
    {"NEWLAYER", cadVerb<cadNewLayerCommand>},
    {"SHOWLAYER", cadVerb<cadShowLayerCommand>},
    {"HATCHTOL", cadVerb<cadHatchToLinesCommand>},
    {"PLOTHAT", cadVerb<cadPlotHatchesCommand>},
    {"PLOTWHAT", cadVerb<cadPlotWhatCommand>},
    {"LINETYPE", cadVerb<cadLineTypeCommand>},
    {"TAKELPEN", cadVerb<cadTakeLinePen>},
    {"PLINEDEF", cadVerb<cadPolylineDefaults>},
    {"LINESTYLEAPPLY", cadVerb<cadApplyLineDefaults>},
    {"LINETYPEDLG", cadVerb<cadLineTypeDialog>},
    {"SETMACUNDO", cadVerb<cadSetMacroUndoCommand>},
    {"NEWSCALE", cadVerb<cadNewScaleCommand>},
    {"STRETCH", cadVerb<cadStretchCommand>},
    {"CENTERPAPER", cadVerb<cadCenterPaperCommand>},
    {"ISODRAW", cadVerb<cadIsoDrawCommand>},
    {"DELINBOX", cadVerb<cadDeleteInBoxCommand>},
    {"DELEL", cadVerb<cadDeletePickedElement>},
    {"DELPAT", cadVerb<cadDeletePickedObject>},
    {"DELHATCH", cadVerb<cadDeleteHatch>},
    {"DELGEOEL", cadVerb<cadDeleteGeometryElement>},
    {"DELGEOM", cadVerb<cadDeleteAllGeometry>},
    {"DEBUGROP", cadVerb<cadDebugRopCommand>},
    {"DEBUG99", cadVerb<cadDebugDialogCommand>},
    {"SETASKLOGON", cadVerb<cadSetAskLogonCommand>},
    {"SCROLLBARON", cadVerb<cadScrollBarsOnCommand>},
    {"DEBUGSHOWCLIP", cadVerb<cadDebugShowClipCommand>},
    {"DIMPARM", cadVerb<cadDimensionParameters>},
    {"DIMDEF", cadVerb<cadDimensionDefaults>},
    {"PARLLDEF", cadVerb<cadParallelDefaults>},
};

}  // namespace
