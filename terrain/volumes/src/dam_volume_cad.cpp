/*
 * Draws one level's outline into the CAD window as closed polylines on a layer named after the
 * level. The header and vertices are set first and gsAddPrim then stores the piece, so an outline
 * beyond the vertex limit becomes several pieces that share their end points.
 */
#include "dam_volume_cad.h"

#include <cstdio>

#include "cad/store/record_types.h"
#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "dam_volume_settings.h"
#include "terrain_state.h"

namespace {

constexpr int kPens = 9;

void StartPolyline(CCadWindow& cad, int layer, int pen, double level) {
    cad.gsSetPrimHeader(kRecPolyline, 0, 0, static_cast<short>(layer), pen, 0, 0.0f, 0, 0);
    cad.gsSetPolylineheader(0, 0, 0, 0, 0.0f, level);
}

}  // namespace

void terrainDamDrawOutline(const CArray<PNT_2D_record>& outline, int index, double level) {
    // Output 0 draws nothing, 1 draws the outline of index 1 alone, and other values draw them
    // all.
    const int output = terrainDamSettings().cadOutput;
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr || output == 0 || (output == 1 && index != 1))
        return;
    char name[64];
    // Padding blanks and the decimal point become underscores: 123.5 gives
    // "__VL_LEVEL____123_500".
    std::snprintf(name, sizeof name, "__VL_LEVEL_%10.3f", level);
    for (char* c = name; *c != '\0'; ++c)
        if (*c == ' ' || *c == '.')
            *c = '_';
    const int layer = cad->gsAddLayer(name);
    if (layer == -1 || outline.GetSize() < 2)
        return;
    // Pens cycle from 1 to 9: index 1 takes pen 2, index 8 pen 9, and index 9 starts again at pen
    // 1.
    const int pen = index % kPens + 1;
    const int most = cad->gsGetEffectiveVertexCount();
    int held = 0;
    PNT_2D_record last{};
    const auto add = [&](const PNT_2D_record& p) {
        // A full polyline goes into the drawing; the next starts at its last
        // vertex, so the pieces join.
        if (held == most) {
            cad->gsAddPrim();
            StartPolyline(*cad, layer, pen, level);
            cad->gsSetPolyvertex(last.y, last.x, 0, 0, 0, 0);
            held = 1;
        }
        cad->gsSetPolyvertex(p.y, p.x, 0, 0, 0, 0);
        last = p;
        ++held;
    };
    StartPolyline(*cad, layer, pen, level);
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
        add(outline[i]);
    // Closes the ring unless its last point already repeats the first.
    if (!tg_samepnt(&outline[outline.GetSize() - 1], &outline[0]))
        add(outline[0]);
    cad->gsAddPrim();
}
