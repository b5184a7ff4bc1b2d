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
#include "cad/base/view_port.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/render/text_box.h"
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

// A stroke-font text laid out: its lines, the cell's font units in drawing
// units, the block's size and where its first baseline starts.
struct StrokeBlock {
    const tGlyphs* font = nullptr;
    std::vector<std::string> lines;
    std::int32_t pen = 7;
    double height = 0;      // the cell's height in drawing units
    double ux = 0, uy = 0;  // a font unit across and up
    double advance = 0, length = 0, pitch = 0, top = 0;
    double u = 0, v = 0;  // the first baseline's start from the insertion point
    double cs = 1, sn = 0, x0 = 0, y0 = 0;
    int alignment = 0;

    int Lines() const { return static_cast<int>(lines.size()); }
    // The drawing point a along the baseline and b up from the insertion point.
    void World(double a, double b, double& x, double& y) const {
        x = x0 + a * cs - b * sn;
        y = y0 + a * sn + b * cs;
    }
};

// False when the face is no stroke font or its file cannot be read.
bool LayOutBlock(const std::uint8_t* t, tViewPort& vp, std::int32_t insertPen, StrokeBlock& b) {
    const char* face = reinterpret_cast<const char*>(t + TextLayout::kFont);
    if (face[0] != '+')
        return false;
    b.font = StrokeFont(std::string(face + 1, strnlen(face + 1, kStrokeFontNameChars)));
    if (b.font == nullptr)
        return false;
    b.pen = cadGet<std::int32_t>(t, TextLayout::kPen);
    if (b.pen == 0)
        b.pen = insertPen != 0 ? insertPen : 7;
    const double storedHeight = cadGet<float>(t, TextLayout::kHeight);
    // A negative height is a fixed screen height in points.
    b.height = storedHeight < 0 ? vp.PixelsToDrawing(std::floor(-storedHeight / 3.527777778 + 0.5))
                                : storedHeight * kTextUnit;
    const double storedWidth = cadGet<float>(t, TextLayout::kWidth);
    b.uy = b.height / kCellHeight;
    b.ux = storedWidth != 0 && storedHeight > 0 ? std::fabs(storedWidth) * kTextUnit / kCellWidth : b.uy;
    b.lines = TextLines(reinterpret_cast<const char*>(t + TextLayout::kText));
    const int n = b.Lines();
    std::size_t longest = 0;
    for (const std::string& line : b.lines)
        longest = std::max(longest, line.size());
    b.advance = kCellWidth * b.ux;
    b.length = static_cast<double>(longest) * b.advance;
    float spacing = cadGet<float>(t, kSpacing);
    if (!(spacing > 0))
        spacing = 1;
    b.pitch = b.height * spacing * kLinePitch;
    b.top = kCellHeight * b.uy;
    // The label origin: left, centre or right and bottom, middle or top of the block.
    int lorg = static_cast<std::int8_t>(t[TextLayout::kLorg]);
    if (lorg > 10)
        lorg -= 10;
    if (lorg < 1 || lorg > 9)
        lorg = 1;
    const int across = (lorg - 1) / 3, up = (lorg - 1) % 3;
    b.u = across == 0 ? 0 : across == 1 ? -b.length / 2 : -b.length;
    b.v = up == 0 ? (n - 1) * b.pitch : up == 1 ? ((n - 1) * b.pitch - b.top) / 2 : -b.top;
    const double angle = cadGet<std::int16_t>(t, TextLayout::kAngle) / 10.0 * std::numbers::pi / 180;
    b.cs = std::cos(angle);
    b.sn = std::sin(angle);
    b.x0 = cadGet<double>(t, TextLayout::kX);
    b.y0 = cadGet<double>(t, TextLayout::kY);
    b.alignment = (cadGet<std::int16_t>(t, TextLayout::kStyle) >> 4) & 3;
    return true;
}

// The strokes of the block's characters; a block out of the view draws nothing
// on the screen, one too small for its strokes its first baseline.
void DrawBlock(tRenderer& r, const StrokeBlock& b) {
    tViewPort& vp = r.ViewPort();
    const int n = b.Lines();
    if (OutputKind == 0) {
        CadRect extents = CadRect::Empty();
        for (double a : {b.u, b.u + b.length})
            for (double up : {b.v + b.top, b.v - (n - 1) * b.pitch - b.top / 2}) {
                double x, y;
                b.World(a, up, x, y);
                extents.ExtendToPoint(x, y);
            }
        if (extents.DisjointFrom(vp.WorldClip()))
            return;
    }
    if (vp.DrawingToPixels(b.height) < 2) {
        double bx1, by1, bx2, by2;
        b.World(b.u, b.v, bx1, by1);
        b.World(b.u + b.length, b.v, bx2, by2);
        r.DisplayLine(bx1, by1, bx2, by2, 1, b.pen, 0);
        return;
    }
    const double pixel = vp.PixelsToDrawing(1);
    for (int k = 0; k < n; ++k) {
        const std::string& line = b.lines[static_cast<std::size_t>(k)];
        const double lineLength = static_cast<double>(line.size()) * b.advance;
        double a = b.u + (b.alignment == 1   ? (b.length - lineLength) / 2
                          : b.alignment == 2 ? b.length - lineLength
                                             : 0);
        const double base = b.v - k * b.pitch;
        for (const char ch : line) {
            for (const tStrokePiece& p : (*b.font)[static_cast<unsigned char>(ch)]) {
                double xa, ya, xb, yb;
                if (!p.arc) {
                    b.World(a + p.x1 * b.ux, base + p.y1 * b.uy, xa, ya);
                    b.World(a + p.x2 * b.ux, base + p.y2 * b.uy, xb, yb);
                    r.DisplayLine(xa, ya, xb, yb, 1, b.pen, 0);
                    continue;
                }
                const double radius = std::hypot(p.x1 - p.cx, p.y1 - p.cy);
                const double from = std::atan2(p.y1 - p.cy, p.x1 - p.cx);
                double sweep = std::atan2(p.y2 - p.cy, p.x2 - p.cx) - from;
                if (!p.reversed && sweep <= 0)
                    sweep += 2 * std::numbers::pi;
                else if (p.reversed && sweep >= 0)
                    sweep -= 2 * std::numbers::pi;
                // About one segment for every four pixels of the arc.
                const double pixels = std::fabs(sweep) * radius * std::max(b.ux, b.uy) / pixel;
                const int segments = std::clamp(static_cast<int>(pixels / 4) + 1, 2, kMaxArcSegments);
                b.World(a + p.x1 * b.ux, base + p.y1 * b.uy, xa, ya);
                for (int s = 1; s <= segments; ++s) {
                    double fx = p.x2, fy = p.y2;
                    if (s < segments) {
                        const double at = from + sweep * s / segments;
                        fx = p.cx + radius * std::cos(at);
                        fy = p.cy + radius * std::sin(at);
                    }
                    b.World(a + fx * b.ux, base + fy * b.uy, xb, yb);
                    r.DisplayLine(xa, ya, xb, yb, 1, b.pen, 0);
                    xa = xb;
                    ya = yb;
                }
            }
            a += b.advance;
        }
    }
}

}  // namespace

bool tRenderer::DrawStrokeText(const std::uint8_t* t) {
    StrokeBlock b;
    if (m_dc == nullptr || !LayOutBlock(t, ViewPort(), m_insertPen, b))
        return false;
    DrawBlock(*this, b);
    return true;
}

bool tRenderer::LayOutStrokeText(std::uint8_t* t, bool draw, tTextBox& box) {
    StrokeBlock b;
    if ((draw && m_dc == nullptr) || !LayOutBlock(t, ViewPort(), m_insertPen, b))
        return false;
    // The block from the top of its first cell to the baseline of its last line.
    box = tTextBox{};
    box.cosAngle = b.cs;
    box.sinAngle = b.sn;
    box.length = b.length;
    box.blockHeight = b.top + (b.Lines() - 1) * b.pitch;
    box.fontHeight = box.ascent = b.height;
    const double top = b.v + b.top, bottom = top - box.blockHeight;
    b.World(b.u, top, box.corners[0][0], box.corners[0][1]);
    b.World(b.u + b.length, top, box.corners[1][0], box.corners[1][1]);
    b.World(b.u + b.length, bottom, box.corners[2][0], box.corners[2][1]);
    b.World(b.u, bottom, box.corners[3][0], box.corners[3][1]);
    box.extents = CadRect::Empty();
    for (const auto& corner : box.corners)
        box.extents.ExtendToPoint(corner[0], corner[1]);
    box.origin[0] = box.lineOrigin[0] = box.corners[0][0];
    box.origin[1] = box.lineOrigin[1] = box.corners[0][1];
    // The extent line is the block's middle line, as for texts in platform fonts.
    double x1, y1, x2, y2;
    b.World(b.u, (top + bottom) / 2, x1, y1);
    b.World(b.u + b.length, (top + bottom) / 2, x2, y2);
    cadPut(t, TextLayout::kP1X, x1);
    cadPut(t, TextLayout::kP1Y, y1);
    cadPut(t, TextLayout::kP2X, x2);
    cadPut(t, TextLayout::kP2Y, y2);
    if (draw)
        DrawBlock(*this, b);
    return true;
}
