#include "database/points/road_window_host.h"

namespace {

// Constant-initialised, so a registrar that runs before this file's own
// initialisers still finds it ready.
tRoadWindowHost gHost;

}  // namespace

void dbfSetRoadWindowHost(const tRoadWindowHost& host) {
    gHost = host;
}

CWnd* dbfRoadFrame() {
    return gHost.frame != nullptr ? gHost.frame() : nullptr;
}

void dbfHideRoadView() {
    if (gHost.hideView != nullptr)
        gHost.hideView();
}

void dbfCloseRoadWindow() {
    if (gHost.close != nullptr)
        gHost.close();
}
