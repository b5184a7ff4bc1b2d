#pragma once
// A window test for commands driven by clicks: the unit view with its world
// origin at pixel (200, 150), the library started on a frame that notes the
// prompts, the cursor free; verbs run with the clicks given.

#include <utility>
#include <vector>

#include "cad/window/cad_app.h"
#include "click_feeder.h"
#include "window_fixture.h"

// The pixel of a world point in the unit view: (0, 0) at (200, 150), y up.
inline CPoint At(int x, int y) {
    return CPoint(200 + x, 150 - y);
}

class CommandClickTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
        Window().Cursor().SetSnapLetter('F');
    }
    void TearDown() override {
        unInitCadAPI();
        WindowTest::TearDown();
    }
    // Runs a verb whose points the clicks give.
    int Run(const char* verb, std::vector<CPoint> clicks) {
        ClickFeeder feed(Window(), std::move(clicks));
        return Window().Engine().Commands().InvokeVerb(verb, "", false);
    }

    PromptFrame frame;
};
