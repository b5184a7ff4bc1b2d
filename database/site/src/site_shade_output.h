#pragma once
// Where shaded pieces go: filled in the CAD window in their RGB colour on the
// run's layer, or written as 3DFACE entities.

#include <string>

#include "platform/win/windefs.h"
#include "site_shade_bands.h"

class CCadWindow;
class tSiteDxfWriter;

// The flag that marks a colour as RGB rather than a pen number.
constexpr long kRgbColour = 0x10000000;

class tShadeScreenPieces final : public tShadePieces {
public:
    // colours by colour index.
    tShadeScreenPieces(CCadWindow& cad, const COLORREF* colours, const char* layer)
        : m_cad(cad), m_colours(colours), m_layer(layer) {}
    void Piece(const ShadeCorner* corners, int count, int colourIndex) override;

private:
    CCadWindow& m_cad;
    const COLORREF* m_colours;
    const char* m_layer;
    double m_points[8] = {};
};

class tShadeFacePieces final : public tShadePieces {
public:
    // colourOf gives the face's colour number of a colour index.
    tShadeFacePieces(tSiteDxfWriter& out, std::string layer, int (*colourOf)(int index))
        : m_out(out), m_layer(std::move(layer)), m_colourOf(colourOf) {}
    // A triangle's third corner stands for the fourth too.
    void Piece(const ShadeCorner* corners, int count, int colourIndex) override;

private:
    tSiteDxfWriter& m_out;
    std::string m_layer;
    int (*m_colourOf)(int index);
};
