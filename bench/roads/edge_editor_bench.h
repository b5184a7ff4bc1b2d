#pragma once
// The edge editor opened for a benchmark as the edge editor's tests open it:
// the library started on a temporary project, the spreadsheet library on its
// frame, the editor on the design file the benchmark writes (the road
// without sections yet, its question answered), and the editor let go
// unsaved at the end.

#include <cstdio>
#include <cstdlib>

#include "core/defaults.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "edge_editor_sheets_fixture.h"
#include "platform/ui/win_app.h"

struct tEdgeEditorBench : EdgeEditorSheetsTest {
    void TestBody() override {}
    using EdgeEditorSheetsTest::SetUp;
    using EdgeEditorSheetsTest::TearDown;

    // The editor open on the written road, sheets of up to rows rows, the
    // road window showing the view; the benchmark stops when either is not
    // there.
    CRoadWnd& Opened(const _bsRECT& view, int rows = 16384) {
        coreSetDefaultInt("Vazuv", "EdgeControl", rows);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        CEdgeControl* control = CEdgeControl::Create(1);
        uiClearAnswers();
        CRoadWnd* road = dbfRoadWnd();
        if (!control || !control->Spread() || !road) {
            std::fprintf(stderr, "the edge editor did not open\n");
            std::abort();
        }
        dbfRoadZoom(view);
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        return *road;
    }
};
