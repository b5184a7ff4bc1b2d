/*
 * Selects an element by its key, switches the id mode and answers the verbs no longer supported.
 * Selection searches the document through cadFindFirstElement, marks the element and records it as
 * the drawing's found element. The id mode is shared state reached through cadElementIds.
 */
#include "cad/edit/entity_key_commands.h"

#include "cad/base/flash_message.h"
#include "cad/edit/element_search.h"
#include "cad/edit/gis_new_id.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/record_header.h"
#include "core/messages.h"

std::int32_t cadGisSelectById(tCadEngine& engine) {
    std::int32_t key = 0;
    // Zero counts as no id, so it ends the command just as a refused prompt does.
    if (engine.Commands().Prompts().AskInt("Enter id of entity to select", key) != 0 || key == 0)
        return -1;
    const tElementFound find = cadFindFirstElement(
        engine, tPatternWalk{},
        [key](std::uint8_t*, std::uint8_t* e) { return tRecordHeader(e).GetKey() == key; });
    if (find.element == nullptr)
        return -1;
    tRecordFlags flags(find.element);
    // Read before the flag is set: the view is marked dirty only if the element was not selected
    // already.
    const int before = flags.GetSelection();
    flags.SetSelection(1);
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // Drawing, object and element are set together, since they describe one find.
    vd.foundDrawing = vd.GetCurrentDrawing();
    vd.foundObject = find.object;
    vd.foundElement = find.element;
    engine.DrawElement(find.element);
    if (before == 0)
        if (tCadView* view = cadViewOf(engine))
            view->SetViewDirty();
    return -1;
}

// Returns the mode before the switch as 0 or 1; any nonzero stored value counts as on.
std::int32_t cadToggleGisIdMode(tCadEngine& /*engine*/) {
    std::int32_t& mode = cadElementIds().gisMode;
    const std::int32_t previous = mode != 0 ? 1 : 0;
    mode = previous == 0 ? 1 : 0;
    cadFlashMessage(mode != 0 ? "ID Mode is ON" : "ID Mode is OFF", 750);
    return previous;
}

std::int32_t cadRetiredGisVerb(tCadEngine& /*engine*/) {
    ErrorMessage("This function is no longer supported");
    return 0;
}

namespace {

const tVerbRegistration kEntityKeyVerbs{
    {"GISNEWID", cadGisNewId},
    {"GISSELECTBYID", cadGisSelectById},
    {"TOGGISIDMODE", cadToggleGisIdMode},
    {"GISREG", cadRetiredGisVerb},
    {"GISEXPORT", cadRetiredGisVerb},
    {"GISFINDENDLINES", cadRetiredGisVerb},
    {"GISADDNODES", cadRetiredGisVerb},
    {"GISSHOW", cadRetiredGisVerb},
    {"GISIMPORT", cadRetiredGisVerb},
    {"GALAYER2GIS", cadRetiredGisVerb},
};

}  // namespace
