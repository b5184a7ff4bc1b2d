/*
 * Prepares a listing: the first call ends the CAD window's running function, needs an open terrain
 * and stores the listing type in the shared settings; the second runs the constants dialog on
 * those same settings.
 */
#include "survey/points/listing_frame.h"

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "survey/entry/constants_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"

bool surveyBeginListing(int type) {
    if (CCadWindow* cad = surveyState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (dbfTerrainIsOpen() == 0)
        return false;
    surveyInitListCommand();
    listCommandSettings().listingType = type;
    return true;
}

int surveyListConstants() {
    ListCommandSettings& s = listCommandSettings();
    return surveyConstantsDialog(s.lo, s.yConstant, s.xConstant, s.heightConstant, 1);
}
