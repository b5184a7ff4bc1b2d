// SETUNITS and DRAWDEF.

#include "cad/style/drawing_defaults_verbs.h"

#include <cstring>
#include <memory>

#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "cad/edit/rescale.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_types.h"
#include "cad/style/drawing_settings_dlg.h"
#include "cad/style/survey_settings.h"
#include "cad/style/text_attributes.h"
#include "cad/style/units_dlg.h"
#include "cad/style/units_verbs.h"
#include "platform/gdi/dc.h"

namespace {

using D = DrawingDefaultsLayout;

// The default printer's page taken again, for the drawing's new paper.
void SetUpDefaultPrinter() {
    // Does nothing when there is no printer page. The device context is released on leaving the
    // block, after the page has been read from it.
    if (tPrinterPage* page = cadPrinterPage()) {
        const std::unique_ptr<CDC> printer = cadCreateDefaultPrinterDC();
        page->Read(printer.get());
    }
}

// Accepts a null view and one whose host window has no handle yet.
void FocusWindow(tCadView* view) {
    if (view != nullptr && view->HostWindow().m_hWnd != nullptr)
        view->HostWindow().SetFocus();
}

}  // namespace

// Macro input is answered by prompts, otherwise the units dialog opens.
std::int32_t cadSetUnitsCommand(tCadEngine& engine) {
    if (cadMacroState().InputPending()) {
        cadSetWorkingUnits(engine);
    } else {
        std::uint8_t* record = engine.GetDrawingState().GetDrawingDefaults();
        // The dialog is given the live record, so a copy of its earlier bytes is needed to tell
        // whether anything changed and the view must be refreshed.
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

// The dialog edits a copy, leaving the drawing's own record with the old values to compare
// against. Leaving early, on Cancel or a refused rescale, therefore keeps the old settings.
std::int32_t cadDrawingDefaultsCommand(tCadEngine& engine) {
    std::uint8_t* record = engine.GetDrawingState().GetDrawingDefaults();
    std::uint8_t work[kDrawingDefaultsLength];
    std::memcpy(work, record, kDrawingDefaultsLength);
    tCadView* view = cadViewOf(engine);
    if (cadDrawingSettingsDialog(view, work) != IDOK)
        return 0;
    // Done before the comparisons, which read the paper fields of work.
    cadSetPaperSize(work);
    const bool unitsChanged =
        cadGet<std::int16_t>(work, D::kUnitsCode) != cadGet<std::int16_t>(record, D::kUnitsCode);
    const bool paperChanged =
        cadGet<std::int16_t>(work, D::kPaperSize) != cadGet<std::int16_t>(record, D::kPaperSize) ||
        cadGet<std::int16_t>(work, D::kPortrait) != cadGet<std::int16_t>(record, D::kPortrait);
    bool rescaled = false;
    // The rescale comes before the new record is stored, because its refusal must still be able to
    // stop the command.
    if (cadGet<double>(work, D::kScale) != cadGet<double>(record, D::kScale)) {
        // A scale the rescale refuses is not taken: the drawing keeps its settings.
        if (cadRescale(engine, cadGet<std::int16_t>(work, D::kPaperSize), cadGet<double>(work, D::kScale)) <
            0)
            return 0;
        rescaled = true;
    }
    // A one-time request: it is cleared after use so that the next DRAWDEF does not set the origin
    // again.
    if (gSetOriginAtKnownPoint) {
        cadSetOriginAtKnownPoint(engine, work);
        gSetOriginAtKnownPoint = false;
    }
    // From here the old values are gone, which is why the change flags were worked out above.
    engine.GetDrawingState().SetDrawingDefaults(work);
    // Printer page and paper are refreshed here only if no rescale has taken place.
    if ((unitsChanged || paperChanged) && !rescaled) {
        SetUpDefaultPrinter();
        cadRefreshPaper(engine);
    }
    if (view != nullptr)
        view->UpDateRuler();
    engine.SetDataDirty(true);
    return 0;
}

namespace {
const tVerbRegistration kDrawingDefaultsVerbs{
    {"SETUNITS", cadSetUnitsCommand},
    {"DRAWDEF", cadDrawingDefaultsCommand},
};
}  // namespace
