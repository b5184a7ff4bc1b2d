// Height shading on screen and in the site DXF export.

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/points/site_passes.h"
#include "database/points/site_shading_settings.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_export.h"
#include "database/site/site_shading.h"
#include "site_item_layer.h"
#include "site_shade_joins.h"
#include "site_shade_keys.h"
#include "site_shade_limits.h"
#include "site_shade_output.h"

namespace {

constexpr int kHeightShadingSwitch = 17;

const tSitePassRegistrar kHeightShadingPass(SitePass::kHeightShading, dbfShadeHeightPlot);
const tSiteExportRegistrar kHeightShadingExport(SiteExportFeature::kHeightShading, dbfExportHeightShade);

// Under and over 250; bands by tens: 1 to 4 take 10, 5 to 7 take 20, 8 takes 30 ... 64 takes 190.
int FaceColour(int index) {
    // Both extra colours leave here, so the sum below sees band indexes.
    if (index >= kUnderBands)
        return 250;
    // Cutting off the remainder leaves a multiple of ten: index 3 gives 19 and so 10, index 63
    // gives 199 and so 190.
    const int c = 3 * index + 10;
    return c - c % 10;
}

}  // namespace

// Clears escape before the switch is tested, so the caller reads 0 even when nothing is drawn.
// With the switch off or no window it returns without touching the key's shares.
void dbfShadeHeightPlot(int& escape) {
    escape = 0;
    CCadWindow* cad = dbfCadWindow();
    if (dbfSiteSwitch(kHeightShadingSwitch) == 0 || cad == nullptr)
        return;
    const SiteShadingSettings& s = dbfSiteShading();
    const ShadeLimits limits(s);
    cad->gsSetDrawMode(13);
    // fill keeps the bare pointer layer.text, so layer has to live at least as long as fill.
    const SiteLayerName layer = SiteItemLayer(s.heightSurface, "ShadeHeight");
    tShadeScreenPieces fill(*cad, s.heightColours, layer.text);
    ShadeAreas areas;
    tShadeJoins joins;
    const ShadeEnd end =
        SiteShadeRun({s.heightSurface, true, "Height shading: No perimeter could be found\n"}, escape,
                     [&](const ShadeTriangle& t) {
                         // A NaN added to the running areas would stay in them, so a triangle that
                         // fails this test is neither drawn nor counted.
                         if (ShadeFinite(t))
                             dbfShadeHeightTriangle(t, limits, fill, areas, joins);
                     });
    // Areas gathered before an Escape reach this call too; end decides whether they are shown.
    SiteShowShadeShares(SiteKey::kHeight, end, areas);
}

// Unlike the screen run this leaves escape as it came in when the switch is off. The areas are
// gathered because the shading call takes them, and are dropped at the end.
void dbfExportHeightShade(int& escape, tSiteDxfWriter& out) {
    if (dbfSiteSwitch(kHeightShadingSwitch) == 0)
        return;
    const SiteShadingSettings& s = dbfSiteShading();
    const ShadeLimits limits(s);
    tShadeFacePieces faces(out, dbfSiteDxfLayer("HeightShade"), FaceColour);
    ShadeAreas areas;
    tShadeJoins joins;
    SiteShadeRun({s.heightSurface, false, "No perimeter could be found\n"}, escape,
                 [&](const ShadeTriangle& t) {
                     if (ShadeFinite(t))
                         dbfShadeHeightTriangle(t, limits, faces, areas, joins);
                 });
}
