// Texts in stroke fonts (a face of "+" and the font's name): each character's
// strokes from its font file, drawn as lines. A character cell is 80 font units
// high and 60 wide, as the font editor's cell shows a character of height 800
// and width 600; the text's height is the cell's height, its width (or, when
// it has none, its height) the cell's width, and characters follow each other
// a cell apart.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "cad/base/notices.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/stroke_font.h"

namespace {

constexpr double kTextUnit = 10000.0;
constexpr double kLinePitch = 1.1;
constexpr double kCellHeight = 80, kCellWidth = 60;
constexpr int kMaxLines = 2000;
constexpr std::int32_t kSpacing = TextLayout::kDefaults + 45;
constexpr int kMaxArcSegments = 64;

using tGlyphs = std::array<std::vector<tStrokePiece>, 256>;

// The fonts the view has read, each glyph's strokes decoded once; null for a
// font that was refused (reported once). A font file stored since is read again.
struct FontCache {
    int generation = -1;
    std::map<std::string, std::unique_ptr<tGlyphs>> fonts;
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

const tGlyphs* StrokeFont(const std::string& name) {
    FontCache& cache = Cache();
    if (cache.generation != cadStrokeFontGeneration()) {
        cache.fonts.clear();
        cache.generation = cadStrokeFontGeneration();
    }
    const auto found = cache.fonts.find(name);
    if (found != cache.fonts.end())
        return found->second.get();
    tStrokeFontTable table;
    tNotices notices;
    std::unique_ptr<tGlyphs> glyphs;
    if (table.LoadFile(cadStrokeFontPath(name.c_str()), name, notices)) {
        glyphs = std::make_unique<tGlyphs>();
        for (int c = 0; c < 256; ++c)
            (*glyphs)[static_cast<std::size_t>(c)] = cadStrokeGlyphPieces(table.Glyph(c));
    } else {
        for (const tNotice& n : notices)
            cadReport(n.kind, "%s", n.text.c_str());
    }
    return cache.fonts.emplace(name, std::move(glyphs)).first->second.get();
}

// The lines of a text with "\D" and "\O" as the degree and diameter signs.
std::vector<std::string> TextLines(const char* text) {
    std::vector<std::string> lines(1);
    for (const char* p = text; *p != '\0'; ++p) {
        if (p[0] == '\\' && (p[1] == 'N' || p[1] == 'n')) {
            if (static_cast<int>(lines.size()) == kMaxLines)
                break;
            lines.emplace_back();
            ++p;
        } else if (p[0] == '\\' && (p[1] == 'D' || p[1] == 'O')) {
            lines.back() += static_cast<char>(p[1] == 'D' ? 176 : 216);
            ++p;
        } else {
            lines.back() += *p;
        }
    }
    return lines;
}

}  // namespace

bool tRenderer::DrawStrokeText(const std::uint8_t* t) {
    const char* face = reinterpret_cast<const char*>(t + TextLayout::kFont);
    if (face[0] != '+' || m_dc == nullptr)
        return false;
    const std::string name(face + 1, strnlen(face + 1, kStrokeFontNameChars));
    const tGlyphs* font = StrokeFont(name);
    if (font == nullptr)
        return false;
    tViewPort& vp = ViewPort();
    std::int32_t pen = cadGet<std::int32_t>(t, TextLayout::kPen);
    if (pen == 0)
        pen = m_insertPen != 0 ? m_insertPen : 7;
    const double storedHeight = cadGet<float>(t, TextLayout::kHeight);
    // A negative height is a fixed screen height in points.
    const double H = storedHeight < 0 ? vp.PixelsToDrawing(std::floor(-storedHeight / 3.527777778 + 0.5))
                                      : storedHeight * kTextUnit;
    const double storedWidth = cadGet<float>(t, TextLayout::kWidth);
    const double uy = H / kCellHeight;
    const double ux =
        storedWidth != 0 && storedHeight > 0 ? std::fabs(storedWidth) * kTextUnit / kCellWidth : uy;
    const std::vector<std::string> lines = TextLines(reinterpret_cast<const char*>(t + TextLayout::kText));
    const int n = static_cast<int>(lines.size());
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    const double advance = kCellWidth * ux;
    const double len = static_cast<double>(longest) * advance;
    float spacing = cadGet<float>(t, kSpacing);
    if (!(spacing > 0))
        spacing = 1;
    const double pitch = H * spacing * kLinePitch;
    const double top = kCellHeight * uy;
    // The label origin: left, centre or right and bottom, middle or top of the block.
    int lorg = static_cast<std::int8_t>(t[TextLayout::kLorg]);
    if (lorg > 10)
        lorg -= 10;
    if (lorg < 1 || lorg > 9)
        lorg = 1;
    const int across = (lorg - 1) / 3, up = (lorg - 1) % 3;
    const double u = across == 0 ? 0 : across == 1 ? -len / 2 : -len;
    const double v = up == 0 ? (n - 1) * pitch : up == 1 ? ((n - 1) * pitch - top) / 2 : -top;
    const double angle = cadGet<std::int16_t>(t, TextLayout::kAngle) / 10.0 * std::numbers::pi / 180;
    const double cs = std::cos(angle), sn = std::sin(angle);
    const double x0 = cadGet<double>(t, TextLayout::kX), y0 = cadGet<double>(t, TextLayout::kY);
    const auto world = [&](double a, double b, double& x, double& y) {
        x = x0 + a * cs - b * sn;
        y = y0 + a * sn + b * cs;
    };
    if (OutputKind == 0) {
        CadRect extents = CadRect::Empty();
        for (double a : {u, u + len})
            for (double b : {v + top, v - (n - 1) * pitch - top / 2}) {
                double x, y;
                world(a, b, x, y);
                extents.ExtendToPoint(x, y);
            }
        if (extents.DisjointFrom(vp.WorldClip()))
            return true;
    }
    double bx1, by1, bx2, by2;
    world(u, v, bx1, by1);
    world(u + len, v, bx2, by2);
    if (vp.DrawingToPixels(H) < 2) {
        // Too small for its strokes: the first line's baseline.
        DisplayLine(bx1, by1, bx2, by2, 1, pen, 0);
        return true;
    }
    const double pixel = vp.PixelsToDrawing(1);
    const int alignment = (cadGet<std::int16_t>(t, TextLayout::kStyle) >> 4) & 3;
    for (int k = 0; k < n; ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k)];
        const double lineLength = static_cast<double>(line.size()) * advance;
        double a = u + (alignment == 1 ? (len - lineLength) / 2 : alignment == 2 ? len - lineLength : 0);
        const double b = v - k * pitch;
        for (const char ch : line) {
            for (const tStrokePiece& p : (*font)[static_cast<unsigned char>(ch)]) {
                double xa, ya, xb, yb;
                if (!p.arc) {
                    world(a + p.x1 * ux, b + p.y1 * uy, xa, ya);
                    world(a + p.x2 * ux, b + p.y2 * uy, xb, yb);
                    DisplayLine(xa, ya, xb, yb, 1, pen, 0);
                    continue;
                }
                const double r = std::hypot(p.x1 - p.cx, p.y1 - p.cy);
                const double from = std::atan2(p.y1 - p.cy, p.x1 - p.cx);
                double sweep = std::atan2(p.y2 - p.cy, p.x2 - p.cx) - from;
                if (!p.reversed && sweep <= 0)
                    sweep += 2 * std::numbers::pi;
                else if (p.reversed && sweep >= 0)
                    sweep -= 2 * std::numbers::pi;
                // About one segment for every four pixels of the arc.
                const double pixels = std::fabs(sweep) * r * std::max(ux, uy) / pixel;
                const int segments = std::clamp(static_cast<int>(pixels / 4) + 1, 2, kMaxArcSegments);
                world(a + p.x1 * ux, b + p.y1 * uy, xa, ya);
                for (int s = 1; s <= segments; ++s) {
                    double fx = p.x2, fy = p.y2;
                    if (s < segments) {
                        const double at = from + sweep * s / segments;
                        fx = p.cx + r * std::cos(at);
                        fy = p.cy + r * std::sin(at);
                    }
                    world(a + fx * ux, b + fy * uy, xb, yb);
                    DisplayLine(xa, ya, xb, yb, 1, pen, 0);
                    xa = xb;
                    ya = yb;
                }
            }
            a += advance;
        }
    }
    return true;
}
