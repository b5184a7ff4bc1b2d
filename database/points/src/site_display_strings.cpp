#include "database/points/site_display_strings.h"

#include "database/points/site_display.h"
#include "site_display_state.h"

void dbfSetShowStrings(int on) {
    dbfSiteState().switches[kShowStrings] = on ? 1 : 0;
    dbfSaveDisplayControl();
}
