// Fileblock markers in a real window: the fileblocks a pick may take show
// their clipping box hatched, a square on the base point and their name.
#include <algorithm>

#include "cad/file/fileblock_commands.h"
#include "cad/input/fileblock_marker.h"
#include "cad/render/pen_table.h"
#include "cad/render/tdc.h"
#include "cad/store/fileblock_seeds.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class FileblockMarkerTest : public WindowTest {
public:
    // A fileblock at the world point with one seed of the kind; clipped to the
    // world box when one is given.
    void AddFileblock(const char* name, double x, double y, int kind, const double* box = nullptr) {
        tCadEngine& engine = Window().Engine();
        tFileblockInfo info;
        info.name = name;
        info.baseX = x;
        info.baseY = y;
        engine.WorldToDrawing(info.baseX, info.baseY);
        if (box != nullptr) {
            info.clipped = true;
            for (int i = 0; i < 4; i += 2) {
                info.clip[i] = box[i];
                info.clip[i + 1] = box[i + 1];
                engine.WorldToDrawing(info.clip[i], info.clip[i + 1]);
            }
        }
        tFileblockSeed seed;
        seed.text = "A : KERB @";
        tVirtualDrawing& vd = engine.GetVirtualDrawing();
        vd.SelectChangeableDrawing();
        vd.addpat("");
        cadFillFileblock(engine, info, {seed}, {kind == kSeedLoaded ? 7 : 0});
        vd.addpat("");
    }
    POINT Screen(double x, double y) {
        Window().Engine().WorldToDrawing(x, y);
        POINT p{};
        int px = 0, py = 0;
        Window().GetVPort()->WorldToScreen(x, y, px, py);
        p.x = px;
        p.y = py;
        return p;
    }
};

TEST_F(FileblockMarkerTest, FileblocksAPickMayTakeShowTheirClipBaseAndName) {
    CCadWindow& w = Window();
    UnitView();
    const double box[4] = {-50, -40, 60, 30};
    AddFileblock("SITE", 0, 0, kSeedUnloaded, box);
    AddFileblock("DONE", 100, 100, kSeedLoaded);

    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &w.Engine().GetLayerTable());
    tDC* old = w.SetpDC(&wrapper);
    dc.ClearCalls();
    EXPECT_TRUE(cadHighlightFileblocks(w.Engine(), 1));
    w.SetpDC(old);

    const std::vector<std::string>& calls = dc.GetCalls();
    auto count = [&](const std::string& head) {
        return std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& c) { return c.rfind(head, 0) == 0; });
    };
    // Only the fileblock with an unloaded seed: its name in white one pixel right and
    // down, then in the pen's colour; one box.
    const POINT at = Screen(0, 0);
    auto text = [](int x, int y) {
        return "TextOut(" + std::to_string(x) + "," + std::to_string(y) + ",\"SITE\")";
    };
    std::vector<std::string> texts;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(texts),
                 [](const std::string& c) { return c.rfind("TextOut", 0) == 0; });
    EXPECT_EQ(texts, (std::vector<std::string>{text(at.x + 1, at.y + 1), text(at.x, at.y)}));
    EXPECT_EQ(count("Rectangle"), 1);

    CDC& pixels = dc;
    const COLORREF highlight = wrapper.PenColour(cadHighlightPen());
    // The square is filled; the hatch leaves gaps inside the box; nothing outside it.
    for (int dx : {-4, 0, 4})
        for (int dy : {-4, 0, 4})
            EXPECT_EQ(pixels.GetPixel(at.x + dx, at.y + dy), highlight) << dx << "," << dy;
    const POINT inside = Screen(40, -30);
    int hatched = 0, blank = 0;
    for (int dx = 0; dx < 12; ++dx) {
        const COLORREF c = pixels.GetPixel(inside.x + dx, inside.y);
        hatched += c == highlight;
        blank += c == RGB(255, 255, 255);
    }
    EXPECT_GT(hatched, 0);
    EXPECT_GT(blank, 0);
    const POINT outside = Screen(-100, 80);
    EXPECT_EQ(pixels.GetPixel(outside.x, outside.y), RGB(255, 255, 255));
}

TEST_F(FileblockMarkerTest, AClipBoxOutsideTheViewDrawsNothing) {
    CCadWindow& w = Window();
    UnitView();
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &w.Engine().GetLayerTable());
    tDC* old = w.SetpDC(&wrapper);
    double clip[4] = {1000, 1000, 1200, 1100};
    w.Engine().WorldToDrawing(clip[0], clip[1]);
    w.Engine().WorldToDrawing(clip[2], clip[3]);
    dc.ClearCalls();
    cadDrawFileblockClip(w, clip);
    w.SetpDC(old);
    EXPECT_TRUE(std::none_of(dc.GetCalls().begin(), dc.GetCalls().end(),
                             [](const std::string& c) { return c.rfind("Rectangle", 0) == 0; }));
}

}  // namespace
