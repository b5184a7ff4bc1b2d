/*
 * Converts between colour index numbers and RGB values, and keeps a colour object's method, index
 * and RGB in step. A table of 256 colours is computed on first use and shared by both directions:
 * odAciToRgb reads it by index, and odLookUpACI searches it for the nearest entry. Setting a true
 * colour also stores that nearest index, so code that knows only index colours still has one to
 * use.
 */
#include "platform/dwg/od_cm_color.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// AutoCAD's colour wheel: 24 hues of five brightnesses, each full and pale,
// between the nine basic colours and six greys.
std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> t{};
    const std::uint32_t basic[10] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                     0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
    for (int i = 0; i < 10; ++i)
        t[static_cast<std::size_t>(i)] = basic[i];
    const double values[5] = {255, 189, 129, 104, 79};
    // The tens choose the hue in steps of 15 degrees, the last digit the brightness, and odd
    // numbers the pale variant. Index 21 has hue 15, value 255 and saturation 1/3, which gives
    // 255, 191, 170.
    for (int i = 10; i < 250; ++i) {
        const double hue = ((i - 10) / 10) * 15.0;
        const double v = values[(i % 10) / 2];
        const double s = (i % 2 == 0) ? 1.0 : 1.0 / 3.0;
        // The usual HSV conversion: the sector says which channel is largest and which smallest,
        // and f is the position within it.
        const int sector = static_cast<int>(hue / 60.0) % 6;
        const double f = hue / 60.0 - std::floor(hue / 60.0);
        const double p = v * (1 - s), q = v * (1 - s * f), u = v * (1 - s * (1 - f));
        double r = 0, g = 0, b = 0;
        switch (sector) {
            case 0:
                r = v, g = u, b = p;
                break;
            case 1:
                r = q, g = v, b = p;
                break;
            case 2:
                r = p, g = v, b = u;
                break;
            case 3:
                r = p, g = q, b = v;
                break;
            case 4:
                r = u, g = p, b = v;
                break;
            default:
                r = v, g = p, b = q;
                break;
        }
        auto c = [](double x) { return static_cast<std::uint32_t>(std::lround(x)) & 0xFF; };
        t[static_cast<std::size_t>(i)] = (c(r) << 16) | (c(g) << 8) | c(b);
    }
    const std::uint32_t greys[6] = {0x33, 0x50, 0x69, 0x82, 0xBE, 0xFF};
    // Multiplying by 0x010101 copies the byte into all three channels: 0x33 becomes 0x333333.
    for (int i = 0; i < 6; ++i)
        t[static_cast<std::size_t>(250 + i)] = greys[i] * 0x010101;
    return t;
}

// A local static is built once, on the first call, even when several threads arrive together.
const std::array<std::uint32_t, 256>& Table() {
    static const auto table = MakeTable();
    return table;
}

}  // namespace

// The sign is dropped, so -3 selects colour 3. The values 0, 256 and 257 select a method instead
// of a table colour.
void OdCmColor::setColorIndex(int index) {
    index = std::abs(index);
    if (index == 256) {
        m_method = kByLayer;
    } else if (index == 0) {
        m_method = kByBlock;
    } else if (index == 257) {
        m_method = kNone;
    } else {
        m_method = kByACI;
    }
    // Comes after the method is chosen, so 300 ends up as an ordinary index colour with number 7.
    if (index > 257)
        index = 7;
    if (m_method != kByColor)
        m_index = static_cast<std::int16_t>(index);
}

// Bits above the low 24 are dropped. The RGB value is stored before the lookup, which asks for its
// channels through red(), green() and blue().
void OdCmColor::setTrueColor(std::uint32_t rgb) {
    m_method = kByColor;
    m_rgb = rgb & 0xFFFFFF;
    m_index = static_cast<std::int16_t>(odLookUpACI(red(), green(), blue()));
}

int odLookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const auto& t = Table();
    int best = 7;
    long bestD = -1;
    // Starts at 1 because 0 stands for ByBlock. Only a strictly smaller distance replaces the
    // best, so the lowest index wins a tie: white gives 7, though 255 is white too.
    for (int i = 1; i < 256; ++i) {
        const std::uint32_t c = t[static_cast<std::size_t>(i)];
        const long dr = static_cast<long>((c >> 16) & 0xFF) - red,
                   dg = static_cast<long>((c >> 8) & 0xFF) - green, db = static_cast<long>(c & 0xFF) - blue;
        const long d = dr * dr + dg * dg + db * db;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// Numbers without a table colour of their own, such as 0 and 256, give white.
std::uint32_t odAciToRgb(int index) {
    return index >= 1 && index <= 255 ? Table()[static_cast<std::size_t>(index)] : 0xFFFFFF;
}
