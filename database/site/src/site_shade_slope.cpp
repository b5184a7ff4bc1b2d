// Slope shading on screen and in the site DXF export.

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/points/site_passes.h"
#include "database/points/site_shading_settings.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_export.h"
#include "database/site/site_shading.h"
#include "site_item_layer.h"
#include "site_shade_keys.h"
#include "site_shade_limits.h"
#include "site_shade_output.h"

namespace {

// The screen pass and the DXF export both test this one switch, so turning it off silences both.
constexpr int kSlopeShadingSwitch = 10;

const tSitePassRegistrar kSlopeShadingPass(SitePass::kSlopeShading, dbfShadePlot);
const tSiteExportRegistrar kSlopeShadingExport(SiteExportFeature::kSlopeShading, dbfExportSlopes);

// The class number is the face's colour number.
int FaceColour(int index) {
    // The callers take 1 off the class before handing it on and this puts it back: class 7 arrives
    // as index 6 and gives colour 7; a gradient in no class arrives as 64 and gives 65.
    return index + 1;
}

}  // namespace

void dbfShadePlot(int& escape) {
    // Cleared before the early return, so a pass that is switched off does not report an Escape
    // left over from earlier.
    escape = 0;
    CCadWindow* cad = dbfCadWindow();
    if (dbfSiteSwitch(kSlopeShadingSwitch) == 0 || cad == nullptr)
        return;
    const SiteShadingSettings& s = dbfSiteShading();
    const ShadeLimits limits(s);
    cad->gsSetDrawMode(13);
    const SiteLayerName layer = SiteItemLayer(s.slopeSurface, "Shade");
    tShadeScreenPieces fill(*cad, s.slopeColours, layer.text);
    ShadeAreas areas;
    const ShadeEnd end =
        SiteShadeRun({s.slopeSurface, true, "Slope shading: No perimeter could be found\n"}, escape,
                     [&](const ShadeTriangle& t) {
                         // A NaN height would give a NaN gradient, which lies in no class, and the
                         // triangle would still be filled, as index 64.
                         if (!ShadeFinite(t))
                             return;
                         // The gradient is in percent: corners (0,0,0), (10,0,1), (0,10,0) have
                         // the normal (-10,0,100), hence 100 x 10 / 100 = 10. Classes count from
                         // 1, indices from 0.
                         const int index = dbfSlopeClass(dbfTriangleSlope(t), limits) - 1;
                         if (s.colourFill) {
                             fill.Piece(t.c, 3, index);
                             areas.Add(index, ShadeArea(t.c[0], t.c[1], t.c[2]));
                         }
                         ShadeCorner high{}, low{};
                         if (s.arrows && dbfSlopeArrow(t, high, low))
                             cad->gsDisplayArrow(high.y, high.x, low.y, low.x, s.arrowLength, s.arrowWidth,
                                                 s.arrowPen, false, false, layer.text);
                     });
    // Areas are gathered only while filling, so with arrows alone there are no shares to show.
    if (s.colourFill)
        SiteShowShadeShares(SiteKey::kSlope, end, areas);
}

void dbfExportSlopes(int& escape, tSiteDxfWriter& out) {
    if (dbfSiteSwitch(kSlopeShadingSwitch) == 0)
        return;
    const SiteShadingSettings& s = dbfSiteShading();
    const ShadeLimits limits(s);
    tShadeFacePieces faces(out, dbfSiteDxfLayer("Slopes"), FaceColour);
    SiteShadeRun({s.slopeSurface, false, "No perimeter could be found\n"}, escape,
                 [&](const ShadeTriangle& t) {
                     // The export has no arrows: with the colour fill off the triangles are still
                     // walked but no face is written.
                     if (s.colourFill && ShadeFinite(t))
                         faces.Piece(t.c, 3, dbfSlopeClass(dbfTriangleSlope(t), limits) - 1);
                 });
}
