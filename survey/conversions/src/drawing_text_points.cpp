/*
 * Turns drawing texts that are wholly a number into database points, with the text's position as
 * the plan coordinates and the number as the height. The dialog leaves its layer and surface
 * choices in the conversion state and the command settings, and the command reads them from there
 * once the dialog has been accepted. It then walks a CAD list of texts, adding and listing one
 * point at a time, until the list ends, Escape is pressed or the database refuses a point. Points
 * added before such a stop stay in the database.
 */
#include "survey/conversions/drawing_text_points.h"

#include <cstdint>
#include <string>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/convert_text_dlg.h"
#include "survey/conversions/dxf_points.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_conversions.h"
#include "survey/entry/survey_state.h"

namespace {

constexpr short kTextKind = 6;
constexpr int kTextRoom = 4096;

// The text's point added and listed; false when the database refused it.
bool AddTextPoint(CCadWindow& cad, double first, double second, double height) {
    SURVCOORD rec{};
    char name[17] = "";
    dbfPackStruct(name, first, second, height, static_cast<unsigned short>(fileConvertCommandSettings().baseSurface),
                  rec);
    unsigned ref = 0;
    if (dbfAddCoord(rec, ref) == 0) {
        ErrorMessage("Error adding point to database",
                     surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr);
        return false;
    }
    // Only the listing swaps the two coordinates; the record above is packed in the order they
    // came in. The headings in surveyConvertText swap their axis letters by the same test, so the
    // two must change together.
    const bool northEast = cad.gsIsNorthEast() != 0;
    surveyOutputLine("  %10.3f %12.3f %9.3f", northEast ? second : first, northEast ? first : second, height);
    return true;
}

}  // namespace

int surveyConvertTextDialog() {
    ConversionState& state = conversionState();
    FileConvertCommandSettings& settings = fileConvertCommandSettings();
    return RunSurveyDialogCopyBack<CConvertTextDlg>(
        [&](const CConvertTextDlg& dialog) {
            state.textLayerMode = dialog.LayerMode();
            state.textLayer = dialog.Layer();
            settings.baseSurface = dialog.Surface();
        },
        state.textLayer, static_cast<std::uint16_t>(settings.baseSurface));
}

void surveyConvertText() {
    CCadWindow* cad = surveyState().cad;
    if (cad == nullptr)
        return;
    cad->EndFunc();
    cad->SetAbortFlag(false);
    if (dbfTerrainIsOpen() == 0)
        return;
    surveyBeginFileConversion();
    // The dialog has to come first: the layer and the surface used below are what its callback
    // stored.
    if (surveyConvertTextDialog() == 0)
        return;
    ConversionState& state = conversionState();
    state.escape = 0;
    surveyOutputSetup();
    const SurveyAxisLetters& axis = fileConvertCommandSettings().axis;
    const bool northEast = cad->gsIsNorthEast() != 0;
    surveyOutputLine("  Text Converted");
    surveyOutputLine("  ==============");
    surveyOutputNewLine();
    surveyOutputLine("       %c            %c         Z", northEast ? axis.vertical : axis.horizontal,
             northEast ? axis.horizontal : axis.vertical);
    surveyOutputLine("  ========== ============ =========");
    dbfDispStatus("Converting drawing text ... Escape to cancel", 4);
    // Mode 0 asks for the chosen layer alone. The other modes pass -1 for the layer, and mode 1
    // also sets the argument after it.
    const short layer = state.textLayerMode == 0 ? static_cast<short>(state.textLayer) : -1;
    const long list = cad->gsGetListHandle(kTextKind, layer, state.textLayerMode == 1 ? 1 : 0, 0, 0, 0, 0, 0, 0);
    for (int kind = cad->gsGetNextPrim(list); kind > 0; kind = cad->gsGetNextPrim(list)) {
        if (kind == kTextKind) {
            // One character longer than the room given to gsGetText and filled with zeros, so even
            // a text of 4096 characters stays terminated for c_str().
            std::string text(kTextRoom + 1, '\0');
            double x = 0, y = 0;
            cad->gsGetText(x, y, text.data(), kTextRoom);
            // Wholly a number: "1 2" or "5-3" is a note, not a height.
            double height = 0;
            if (surveyDxfTextNumber(text.c_str(), height) && !AddTextPoint(*cad, x, y, height))
                break;
        }
        if (dbfCheckEscape(state.escape, 1) != 0)
            break;
    }
    // Both breaks above leave only the loop, so the list handle is released however the walk ends.
    cad->gsFreeListHandle(list);
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
}
