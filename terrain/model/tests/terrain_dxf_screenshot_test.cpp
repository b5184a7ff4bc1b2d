// The DXF layer list and the export dialog of a site showing its points,
// names, heights, lines and contours, saved as PNGs (also into
// $TV_SCREENSHOT_DIR when set).

#include "dxf_export_dlg.h"
#include "dxf_layer_dlg.h"
#include "terrain_dxf_fixture.h"

namespace {

class TerrainDxfScreenshot : public TerrainDxfTest {};

TEST_F(TerrainDxfScreenshot, TheLayerListAndTheExportDialogWithTheShownFeaturesEnabled) {
    StoreLayers({"Survey", "Levels", "Break_lines", "Contours"});
    CDXFLayerDlg layers(&Frame());
    ASSERT_TRUE(layers.Create(&Frame()));
    layers.ShowWindow(SW_SHOW);
    layers.SetDlgItemText(CDXFLayerDlg::kName, "Fences");
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    KeepPicture(layers, "dxf_layers_dialog.png", 3000);
    layers.DestroyWindow();

    coreSetJobDefault("DXF Export", "Heights", "Levels");
    coreSetJobDefault("DXF Export", "Lines", "Break_lines");
    coreSetJobDefault("DXF Export", "Contours", "Contours");
    coreSetJobDefault("Terrain", "DisplayControl", "1,1,1,0,0,1,1,0,0,0,1,0,0,0,0,0,0,0");
    dbfGetDisplaySettings();
    CDXFExportDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.ShowWindow(SW_SHOW);
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    KeepPicture(dialog, "dxf_export_dialog.png", 5000);
    dialog.DestroyWindow();
}

}  // namespace
