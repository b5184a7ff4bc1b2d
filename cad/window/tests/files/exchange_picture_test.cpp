// A DXF drawing imported into a CAD window and drawn there: the window's
// picture is saved as a PNG (also into $TV_SCREENSHOT_DIR when set) and the
// drawing's lines are found in its pixels.
#include <cstdlib>
#include <filesystem>

#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_import.h"
#include "cad/exchange/dwg_import_state.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/paint_dc.h"
#include "window_fixture.h"
#include "window_picture.h"
#include "../../../testing/missing_tools.h"

namespace {

constexpr int kPictureWidth = 800, kPictureHeight = 600;

class DxfPicture : public WindowTest {};

TEST_F(DxfPicture, AnImportedDrawingIsDrawnInTheWindow) {
    const std::filesystem::path sample =
        std::filesystem::path(TV_SOURCE_DIR) / "../shared/samples/cad-exchange/example_2000.dxf";
    if (!std::filesystem::exists(sample))
        TV_SKIP_MISSING() << "no sample at " << sample;
    CCadWindow& w = Window(kPictureWidth, kPictureHeight);
    // At 1:100, as the import wizard would suggest for a drawing of some
    // fifteen metres on its paper.
    cadPut(w.Engine().GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale, 100.0);
    cadSystemSettings().EnableDwgWizard = 0;  // placed as with the wizard switched off
    uiQueueAnswer(IDNO);
    ASSERT_EQ(cadImportDwg(w.Engine(), sample.string(), 1), 1);
    uiClearAnswers();
    EXPECT_GT(cadDwgImportState().imported["LINE"], 0);
    // The drawing's extents reach far past its content (a ray runs the width
    // of the header's extents): the picture shows the area the content fills.
    w.Renderer().SetShowPaperBorder(false);
    double cx = 4000, cy = 4500;
    w.Engine().WorldToDrawing(cx, cy);
    const double width = w.Engine().WorldToDrawingLength(26000);
    w.GetVPort()->SetExtentsRect(CadRect{cx - width, cy - width, cx + width, cy + width});
    w.GetVPort()->SetWindowWidth(width, cx, cy);
    w.GetVPort()->UpdateFromClient();
    w.Refresh();
    ASSERT_TRUE(SavePicture(w, m_folder, "dxf_import_example_2000.png"));
    // The drawing covers the window: many pixels are not the background.
    CClientDC dc(&w);
    const COLORREF background = w.Renderer().Background();
    int drawn = 0;
    for (int y = 0; y < kPictureHeight; y += 2)
        for (int x = 0; x < kPictureWidth; x += 2)
            drawn += dc.GetPixel(x, y) != background ? 1 : 0;
    EXPECT_GT(drawn, 500);
}

}  // namespace
