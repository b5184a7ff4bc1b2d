#include "database/road/road_state.h"

#include <cstring>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/road_window_host.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

int gBusy = 0;
int gSkewSections = 0;
int gGroundSections = 0;
int gWizard = 0;

}  // namespace

int dbfRoadGetBusyFlag() {
    return gBusy;
}

void dbfRoadSetBusyFlag(int busy) {
    gBusy = busy;
}

void dbfRoadGetSkewFlags(int& first, int& second) {
    first = gSkewSections;
    second = gGroundSections;
}

void dbfRoadSetSkewFlags(int first, int second) {
    gSkewSections = first;
    gGroundSections = second;
}

int dbfRoadGetWizardFlag() {
    return gWizard;
}

void dbfRoadSetWizardFlag(int value) {
    gWizard = value;
}

int dbfRoadIsProcessDone(int step) {
    char list[256] = {};
    coreGetJobDefault("Vazuv", "AutoList", "", list, sizeof list);
    char field[32] = {};
    coreGetField(list, "0", field, sizeof field, step + 1, ',');
    return std::strcmp(coreTrimStr(field), "0") == 0 ? 1 : 0;
}

int dbfRoadChangeOrExit() {
    if (gBusy != 0) {
        CMDIFrameWnd* frame = dbfMainFrame();
        ErrorMessage("A previous function is still in progress",
                     frame != nullptr ? frame->GetSafeHwnd() : nullptr);
        return 0;
    }
    if (dbfKillCurrentClass())
        dbfCloseRoadWindow();
    return 1;
}
