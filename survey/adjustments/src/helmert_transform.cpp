/*
 * Drives the coordinate transformation command from start to end. surveyBeginTransform resets the
 * shared settings, then the transform is made from typed parameters or from a fit to common
 * points, listed, applied to points by mode and freed. The dialogs and listings pass counts, scale
 * and swing to each other through those settings, so the reset must come first.
 */
#include "survey/adjustments/helmert_transform.h"

#include "cad/window/cad_window.h"
#include "core/helmert.h"
#include "database/points/site_display.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "survey/adjustments/helmert_dialog_runners.h"
#include "survey/adjustments/helmert_listing.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_state.h"

namespace {

constexpr int kIndividual = 1;
constexpr int kGroup = 2;

// No is the default button, so Enter leads to the fit.
bool OwnParameters() {
    CMDIFrameWnd* frame = surveyState().frame;
    return MessageBox(frame != nullptr ? frame->m_hWnd : nullptr, "Use own transformation parameters", "Parameters",
                      MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) == IDYES;
}

// The fit to the common points the user gives; null when abandoned.
void* FittedTransform(TransformCommandSettings& state) {
    void* transform = nullptr;
    if (helmertInitTransform(&transform) == 0)
        return nullptr;
    // The swing dialog opens only once the common points are accepted, because it shows the
    // figures they left in the settings. Cancelling either one frees the transform.
    if (surveyTransformCommonPointsDialog(transform, state.commonPoints.data(), kTransformPoints) == 0 ||
        surveyTransformSwingDialog() == 0) {
        helmertFreeTransform(transform);
        return nullptr;
    }
    return transform;
}

}  // namespace

bool surveyBeginTransform(int mode, bool setUpReport) {
    // A drawing function still running is ended and its abort flag cleared before the command
    // begins.
    if (CCadWindow* cad = surveyState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (dbfTerrainIsOpen() == 0)
        return false;
    surveyInitTransformCommand();
    TransformCommandSettings& state = transformCommandSettings();
    state.escapeFlag = 0;
    if (setUpReport)
        surveyOutputSetup();
    // These are set after surveyInitTransformCommand, so its own initial values cannot replace
    // them.
    state.mode = mode;
    state.commonCount = 0;
    state.scale = 1;
    state.swing = 1;
    return true;
}

void surveyHelmertTransform(int mode) {
    if (!surveyBeginTransform(mode))
        return;
    TransformCommandSettings& state = transformCommandSettings();
    const bool own = OwnParameters();
    void* transform = nullptr;
    if (own) {
        if (surveyTranParamDialog(&transform) == 0)
            return;
    } else if ((transform = FittedTransform(state)) == nullptr) {
        return;
    }
    // With the user's own parameters the listing does not look at the common points.
    surveyHelmertListParameters(transform, state.commonPoints.data(), own);
    if (state.mode == kIndividual)
        surveyHelmertTransformSelected(transform, state.commonPoints.data());
    else if (state.mode == kGroup)
        surveyHelmertTransformFiltered(transform);
    surveyOutputNewLine();
    // This function owns the transform once it exists, so each path past the listing has to reach
    // this call.
    helmertFreeTransform(transform);
}

void surveyTransformIndividual() {
    surveyHelmertTransform(kIndividual);
}

void surveyTransformGroup() {
    surveyHelmertTransform(kGroup);
}
