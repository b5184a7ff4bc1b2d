// SETUNITS and DRAWDEF.

#include "cad/style/drawing_defaults_verbs.h"

#include <cstring>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_types.h"
#include "cad/style/units_dlg.h"
#include "cad/style/units_verbs.h"

namespace {

void FocusWindow(tCadView* view) {
    if (view != nullptr && view->HostWindow().m_hWnd != nullptr)
        view->HostWindow().SetFocus();
}

}  // namespace

std::int32_t cadSetUnitsCommand(tCadEngine& engine) {
    if (cadMacroState().InputPending()) {
        cadSetWorkingUnits(engine);
    } else {
        std::uint8_t* record = engine.GetDrawingState().GetDrawingDefaults();
        std::uint8_t kept[kDrawingDefaultsLength];
        std::memcpy(kept, record, kDrawingDefaultsLength);
        tCadView* view = cadViewOf(engine);
        CUnitsDlg dialog(cadParentWindow(view), record);
        dialog.DoModal();
        FocusWindow(view);
        if (std::memcmp(kept, record, kDrawingDefaultsLength) != 0 && view != nullptr)
            view->Refresh();
    }
    engine.SetDataDirty(true);
    return 0;
}

namespace {
const tVerbRegistration kDrawingDefaultsVerbs{
    {"SETUNITS", cadSetUnitsCommand},
};
}  // namespace
