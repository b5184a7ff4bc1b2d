// A run of lines of one pen resolves the pen once: a line drawn after what
// its pen depends on changed is drawn as the first line of a window is.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cad/render/display_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class DrawPenRunsTest : public WindowTest {
protected:
    struct tLineLook {
        COLORREF background;
        int bkMode, rop;
        LOGPEN pen;
        std::vector<COLORREF> row;  // the pixels along the line
    };

    // The device state and pixels a line of pen leaves when drawn on a new
    // window after change, the same pen drawn before the change or not.
    tLineLook LineAfter(bool drawnBefore, std::int32_t pen, const std::function<void()>& change) {
        m_window.reset();
        View(400, 0, 0);
        Window().GetVPort()->UpdateFromClient();
        SetBackground(RGB(255, 255, 255));
        CRecordingDC dc(400, 300);
        tDC wrapper(&dc, &Window().Engine().GetLayerTable());
        tDC* old = Window().SetpDC(&wrapper);
        tRenderer& r = Window().Renderer();
        if (drawnBefore)
            r.DisplayLine(-100, 10, 100, 10, 2, pen, 0);
        change();
        r.DisplayLine(-100, 0, 100, 0, 2, pen, 0);
        tLineLook look{dc.GetBkColor(), dc.GetBkMode(), dc.GetROP2(), dc.GetCurrentPen()->Description(), {}};
        for (int x = 0; x < 400; ++x)
            look.row.push_back(dc.GetPixel(x, 150));
        Window().SetpDC(old);
        cadSetNormalMode();
        cadContrastPen7 = false;
        return look;
    }

    void SetBackground(COLORREF colour) {
        cadPut<std::int32_t>(Window().Engine().GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kBackground,
                             static_cast<std::int32_t>(colour));
    }
};

TEST_F(DrawPenRunsTest, ALineAfterAChangeOfWhatItsPenHangsOnDrawsAsAWindowsFirstLine) {
    struct tChange {
        const char* what;
        std::int32_t pen;
        std::function<void()> change;
    };
    const tChange changes[] = {
        {"nothing", 3, [] {}},
        {"the background", 3, [&] { SetBackground(RGB(0, 0, 80)); }},
        {"the contrast pen", 7, [] { cadContrastPen7 = true; }},
        {"exclusive-or highlighting", 3, [] { cadSetXorMode(); }},
        {"erasing", 3, [] { cadSetEraseMode(); }},
        {"inverting", 3, [] { cadSetInvertMode(); }},
        {"an override pen", 3, [] { cadSetOverridePen(5, 3, 2); }},
    };
    for (const tChange& c : changes) {
        const tLineLook kept = LineAfter(true, c.pen, c.change);
        const tLineLook fresh = LineAfter(false, c.pen, c.change);
        EXPECT_EQ(kept.background, fresh.background) << c.what;
        EXPECT_EQ(kept.bkMode, fresh.bkMode) << c.what;
        EXPECT_EQ(kept.rop, fresh.rop) << c.what;
        EXPECT_EQ(kept.pen.lopnColor, fresh.pen.lopnColor) << c.what;
        EXPECT_EQ(kept.pen.lopnStyle, fresh.pen.lopnStyle) << c.what;
        EXPECT_EQ(kept.pen.lopnWidth.x, fresh.pen.lopnWidth.x) << c.what;
        EXPECT_EQ(kept.row, fresh.row) << c.what;
    }
}

}  // namespace
