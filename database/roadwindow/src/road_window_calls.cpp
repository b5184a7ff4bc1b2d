// The calls that drive the road window: being built.
#include "database/roadwindow/road_window_calls.h"

#include "database/roadwindow/road_window.h"

int dbfRoadInitView(_bsRECT* rect, int equations, CRoadWnd::tEventHook hook, const char* /*ratioKey*/,
                    int /*legend*/, int show) {
    CRoadWnd* road = dbfRoadWnd();
    if (road == nullptr)
        return 0;
    road->SetHookFunc(hook);
    road->SetLayout(0);
    if (rect != nullptr)
        road->InitView(rect, equations, 1);
    (void)show;
    return 1;
}
