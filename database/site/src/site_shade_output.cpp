/*
 * Turns each shaded piece into one filled polygon on screen or one four-cornered DXF face.
 */
#include "site_shade_output.h"

#include "cad/window/cad_window.h"
#include "database/site/site_dxf_writer.h"

void tShadeScreenPieces::Piece(const ShadeCorner* corners, int count, int colourIndex) {
    for (int i = 0; i < count; ++i) {
        // The window takes y before x; m_points has room for four such pairs.
        m_points[2 * i] = corners[i].y;
        m_points[2 * i + 1] = corners[i].x;
    }
    // A COLORREF leaves its top byte clear, so adding the flag changes no colour bits.
    const long colour = static_cast<long>(m_colours[colourIndex]) + kRgbColour;
    m_cad.gsDisplayFilledPolygon(static_cast<short>(count), m_points, colour, colour, 0, m_layer);
}

void tShadeFacePieces::Piece(const ShadeCorner* corners, int count, int colourIndex) {
    m_out.Pair(0, "3DFACE");
    m_out.Pair(8, m_layer);
    m_out.Pair(6, "CONTINUOUS");
    m_out.Pair(62, m_colourOf(colourIndex));
    for (int i = 0; i < 4; ++i) {
        const ShadeCorner& c = corners[i < count ? i : count - 1];
        m_out.Position(c.x, c.y, 10 + i);
        // Heights go under codes 30 to 33, one per corner.
        m_out.PairReal(30 + i, c.z);
    }
}
