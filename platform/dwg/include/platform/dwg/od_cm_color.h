#pragma once
// An entity's or layer's colour as the DWG kit gives it: by layer, by block,
// an AutoCAD colour index or a true colour.

#include <cstdint>

class OdCmColor {
public:
    static constexpr std::uint8_t kByLayer = 0xC0, kByBlock = 0xC1, kByColor = 0xC2, kByACI = 0xC3,
                                  kNone = 0xC8;

    std::uint8_t colorMethod() const { return m_method; }
    // The colour index: 256 by layer, 0 by block, else 1 to 255.
    std::int16_t colorIndex() const { return m_index; }
    std::uint8_t red() const { return static_cast<std::uint8_t>(m_rgb >> 16); }
    std::uint8_t green() const { return static_cast<std::uint8_t>(m_rgb >> 8); }
    std::uint8_t blue() const { return static_cast<std::uint8_t>(m_rgb); }

    // DXF group 62: 256 by layer, 0 by block, a negative index (a layer that is off) counts as its absolute
    // value.
    void setColorIndex(int index);
    // DXF group 420: 0xRRGGBB.
    void setTrueColor(std::uint32_t rgb);

private:
    std::uint8_t m_method = kByLayer;
    std::int16_t m_index = 256;
    std::uint32_t m_rgb = 0;
};

// The AutoCAD colour index nearest to a true colour (1 to 255).
int odLookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
// The RGB value (0xRRGGBB) of an AutoCAD colour index 1 to 255; white outside.
std::uint32_t odAciToRgb(int index);
