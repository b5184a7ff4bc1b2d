// The macro dump's texts and polylines.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/engine/cad_engine.h"
#include "cad/macro/text_entry.h"
#include "cad/render/display_settings.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_header.h"
#include "cad/store/text_default.h"
#include "cad/store/virtual_drawing.h"
#include "macro_dump_state.h"

namespace {

using T = TextDefaultLayout;

// All four of these bits must be set for a polyline's fill value to count as a hatch reference;
// any other nonzero value is read as three separate bytes.
constexpr std::int32_t kHatchBits = 0x0F000000;
// The low 17 bits of a hatch fill value hold the index, so 0x0F000005 gives index 5.
constexpr std::int32_t kHatchIndexBits = 0x1FFFF;
constexpr std::size_t kDosTextLength = 120;
// Room left on a macro line for a piece of text after the verb and the position.
constexpr std::size_t kPieceLength = 900;

// Adds a half and drops the fraction, so 2.4 gives 2 and 2.5 gives 3. The callers pass text
// heights and widths derived from them.
int Rounded(double value) {
    return static_cast<int>(value + 0.5);
}

// Writes the parameters a text needs, but only when its block of defaults differs from the one
// last written. The blocks are compared byte for byte, so a change in a single field writes the
// whole line again. It must run before the text's own line, because the reader applies the
// settings to what follows.
void TextSettings(tElementDump& d, const std::uint8_t* e) {
    const std::uint8_t* settings = e + TextLayout::kDefaults;
    if (std::memcmp(settings, d.state.text.data(), d.state.text.size()) == 0)
        return;
    // The remembered block is updated in both formats, before the branch, so the next text with
    // equal settings writes nothing.
    std::memcpy(d.state.text.data(), settings, d.state.text.size());
    const double h = cadGet<float>(settings, T::kHeight);
    const double boxes =
        cadGet<double>(d.Engine().GetDrawingState().GetViewDefaults(), ViewDefaultsLayout::kTextToBoxes);
    const std::int32_t pen = cadGet<std::int32_t>(settings, T::kPen);
    const int angle = cadGet<std::int16_t>(settings, T::kAngle);
    if (d.context.dos) {
        // The DOS form takes whole numbers derived from the height. A height of 3 gives 2 for the
        // first value, 1 for the third (0.6 * 2 = 1.2, rounded) and 4 for the one after the boxes
        // setting. The pen is reduced to 0 to 15, so pen 18 is written as 2.
        d.writer.Write(d.File(), "TEXTPARM %d %d %d %10.3lf %d %d %d %d %d", Rounded(2 * h / 3),
                       settings[T::kLorg], Rounded(0.6 * 2 * h / 3), boxes, Rounded(4 * h / 3), 1,
                       static_cast<int>(pen % 16), angle, 0);
        return;
    }
    // The wrapper takes a writable pointer, hence the cast; here it is only used to read the style
    // flags.
    const tTextDefault style(const_cast<std::uint8_t*>(settings));
    d.writer.Write(d.File(), "WTEXTPARM %g %d %g %10.3lf %g \"%s\" %ld %d %d %d %d %d %d %d %d %d %d", h,
                   settings[T::kLorg], static_cast<double>(cadGet<float>(settings, T::kWidth)), boxes,
                   static_cast<double>(cadGet<float>(settings, T::kSpacing)),
                   cadEscapeMacroText(cadTextField(settings, T::kFont)).c_str(), static_cast<long>(pen),
                   angle, style.IsBold(), style.IsItalic(), style.IsUnderline(), style.IsStrikeOut(),
                   style.GetStyleBits4(), style.GetStyleBit7(), settings[T::kPitch], settings[T::kCharset],
                   settings[T::kFrame]);
}

// The pieces of a text: each up to and including its line break (an upper
// case N), the rest last; pieces too long for a macro line end in the
// continuation mark and go on in the next piece.
std::vector<std::string> TextPieces(const std::string& text) {
    // Starting with one empty piece means the result has at least one entry even for an empty
    // text, which lets cadDumpText use the first and last entries without a check.
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lower case n is accepted as a break as well, but is written back in upper case. The
        // text A\nB becomes the pieces A\N and B.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'N' || text[i + 1] == 'n')) {
            pieces.back() += "\\N";
            pieces.emplace_back();
            ++i;
            continue;
        }
        pieces.back() += text[i];
    }
    // A text that ends in a break leaves an empty piece behind it. Dropping that piece keeps A\N
    // as one macro line rather than adding an empty one.
    if (pieces.size() > 1 && pieces.back().empty())
        pieces.pop_back();
    std::vector<std::string> lines;
    for (const std::string& piece : pieces) {
        // Escaping comes before the length test, because the escaped form is what has to fit on
        // the macro line.
        std::string escaped = cadEscapeMacroText(piece.c_str());
        // A piece of exactly 900 characters is left whole. One of 1000 ordinary characters becomes
        // 900 plus the continuation mark, then a second line with the remaining 100.
        while (escaped.size() > kPieceLength) {
            // An escape pair or a line break stays whole.
            std::size_t cut = kPieceLength;
            if (escaped[cut - 1] == '\\')
                --cut;
            lines.push_back(escaped.substr(0, cut) + kTextContinuation);
            escaped.erase(0, cut);
        }
        lines.push_back(escaped);
    }
    return lines;
}

// Gathers the values of a SETLINEDEF line so that they can be compared with the last ones written.
// Fields that do not apply to this polyline keep their zero defaults; otherwise leftovers would
// make equal definitions compare as different.
tDumpLineDefinition LineDefinition(const std::uint8_t* e, int lineType, std::int32_t pen) {
    using P = PolylineLayout;
    tDumpLineDefinition def;
    def.lineType = lineType;
    def.pen = pen;
    // For a symbol line the record's start width goes out with LINESYMBOL instead, so the
    // definition carries 0.
    def.width = lineType == kSymbolLineType ? 0 : cadGet<float>(e, P::kStartWidth);
    def.closed = cadPolylineClosed(e) ? 1 : 0;
    def.spline = cadPolylineSplineType(e);
    const std::int32_t fill = cadGet<std::int32_t>(e, P::kHatch);
    // The hatch test has to come first, since a hatch value is nonzero too and would otherwise be
    // split into bytes.
    if ((fill & kHatchBits) == kHatchBits) {
        def.fillKind = 1;
        def.fillValues[0] = fill & kHatchIndexBits;
        def.fillValues[1] = cadPolylineFillPen(e);
    } else if (fill != 0) {
        def.fillKind = 2;
        // The bytes are taken from the lowest up: 0x00030201 gives 1, 2 and 3.
        def.fillValues[0] = fill & 0xFF;
        def.fillValues[1] = (fill >> 8) & 0xFF;
        def.fillValues[2] = (fill >> 16) & 0xFF;
    }
    return def;
}

}  // namespace

void cadDumpText(tElementDump& d, const std::uint8_t* e) {
    TextSettings(d, e);
    double x, y;
    d.Point(e, TextLayout::kX, x, y);
    // The space from the start of the text to the end of the record bounds the length taken, so
    // the string does not run on into the next record.
    const std::int32_t room = cadRecordLength(e) - TextLayout::kText;
    const std::string text(cadTextField(e, TextLayout::kText),
                           cadTextFieldLength(e, TextLayout::kText, room));
    if (d.context.dos) {
        const std::string escaped = cadEscapeMacroText(text.c_str()).substr(0, kDosTextLength);
        d.writer.Write(d.File(), "TEXT \"Y\" [%.6lf,%.6lf]  \"%s\" [#]", x, y, escaped.c_str());
        return;
    }
    const std::vector<std::string> lines = TextPieces(text);
    if (lines.size() == 1) {
        d.writer.Write(d.File(), "TEXT [%.6lf,%.6lf]  \"%s\" [#]", x, y, lines[0].c_str());
        return;
    }
    // Only the final line of a text carries [#]. Three pieces therefore give a TEXT line with the
    // position and no mark, a bare quoted line, and a quoted line that ends with the mark.
    d.writer.Write(d.File(), "TEXT [%.6lf,%.6lf]  \"%s\"", x, y, lines.front().c_str());
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        d.writer.Write(d.File(), "\"%s\"", lines[i].c_str());
    d.writer.Write(d.File(), "\"%s\" [#]", lines.back().c_str());
}

void cadDumpPolyline(tElementDump& d, const std::uint8_t* e) {
    using P = PolylineLayout;
    // A polyline with fewer than two vertices leaves before anything is written, so the dump state
    // stays as it was.
    std::vector<tPolylineVertex> vertices = cadPolylineVertices(e);
    if (vertices.size() < 2)
        return;
    // Vertices beyond the effective limit are dropped here, before the points are converted, so
    // vertices and points keep the same length and index.
    if (static_cast<int>(vertices.size()) > cadEffectiveVertexCount())
        vertices.resize(static_cast<std::size_t>(cadEffectiveVertexCount()));
    const bool dos = d.context.dos;
    const std::int32_t id = cadGet<std::int32_t>(e, RecordHeaderLayout::kKey);
    if (!dos && id != 0)
        d.writer.Write(d.File(), "SETID  %ld %ld %ld", static_cast<long>(id),
                       static_cast<long>(cadGet<std::int32_t>(e, P::kStartNode)),
                       static_cast<long>(cadGet<std::int32_t>(e, P::kEndNode)));
    const int layer = d.object.GetLayer();
    // Type and pen are resolved against the object's layer first, so the comparison below works on
    // the values that are written rather than on a by-layer code.
    const int lineType = cadResolveByLayerLineType(d.Engine(), e[P::kLineType], layer, dos);
    const std::int32_t pen = cadResolveByLayerPen(d.Engine(), cadGet<std::int32_t>(e, P::kPen), layer, dos);
    const std::int32_t symbol = cadGet<std::int16_t>(e, P::kStyle);
    const float width = cadGet<float>(e, P::kStartWidth);
    const tDumpLineDefinition def = LineDefinition(e, lineType, pen);
    tMacroDumpState& s = d.state;
    // Width is compared apart from the definition because the definition holds 0 for every symbol
    // line; a symbol line that changes only its size would go unnoticed without it. The symbol
    // itself counts only for symbol lines.
    if (!s.hasLineDefinition || !(def == s.lineDefinition) || lineType != s.lineType || pen != s.pen ||
        width != s.width || (lineType == kSymbolLineType && symbol != s.symbol)) {
        if (!dos && def.fillKind == 1)
            d.writer.Write(d.File(), "SETLINEDEF %d %ld %g %d %d %d %d %d %9.4f", lineType,
                           static_cast<long>(pen), def.width, def.closed, def.spline, 1,
                           static_cast<int>(def.fillValues[0]), static_cast<int>(def.fillValues[1]),
                           static_cast<double>(cadPolylineFillScale(e)));
        else if (!dos)
            d.writer.Write(d.File(), "SETLINEDEF %d %ld %g %d %d %d %d %d %d", lineType,
                           static_cast<long>(pen), def.width, def.closed, def.spline, def.fillKind,
                           static_cast<int>(def.fillValues[0]), static_cast<int>(def.fillValues[1]),
                           static_cast<int>(def.fillValues[2]));
        s.hasLineDefinition = true;
        s.lineDefinition = def;
        s.lineType = static_cast<std::uint16_t>(lineType);
        s.pen = pen;
        s.width = width;
    }
    if (lineType == kSymbolLineType) {
        const char* name = d.Engine().GetVirtualDrawing().GetBlocks().GetNameByHandle(symbol);
        d.writer.Write(d.File(), "LINESYMBOL  \"%s\" %lf", cadEscapeMacroText(name).c_str(),
                       static_cast<double>(width));
        s.lineType = static_cast<std::uint16_t>(lineType);
        s.symbol = symbol;
    }
    // Every point is converted before the first vertex line is written. The points stay parallel
    // to the vertices, since the loop at the end takes the kind from one and the position from the
    // other.
    std::vector<std::pair<double, double>> points;
    for (const tPolylineVertex& v : vertices) {
        double x, y;
        d.Point(v.x, v.y, x, y);
        points.emplace_back(x, y);
    }
    if (dos) {
        d.writer.Write(d.File(), "LINETYPE  %d %ld", lineType, static_cast<long>(pen));
        s.lineType = static_cast<std::uint16_t>(lineType);
        s.pen = pen;
        if (width != s.width) {
            d.writer.Write(d.File(), "WIDTH %f", static_cast<double>(width));
            s.width = width;
        }
        // Each neighbouring pair becomes a LINE of its own, so four points give three lines.
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            d.writer.Write(d.File(), "LINE  [%.6lf,%.6lf] [%.6lf,%.6lf] [#]", points[i].first,
                           points[i].second, points[i + 1].first, points[i + 1].second);
        return;
    }
    // PLINE normally takes the first two points, and the loop goes on from the third. When the
    // second vertex is an arc centre, PLINE gets the start point alone and the loop begins at
    // index 1, so the centre is written with its own arc verb.
    std::size_t next = 2;
    if (vertices[1].IsArcCentre()) {
        d.writer.Write(d.File(), "PLINE  [%.6lf,%.6lf] [#]", points[0].first, points[0].second);
        next = 1;
    } else {
        d.writer.Write(d.File(), "PLINE  [%.6lf,%.6lf] [%.6lf,%.6lf] [#]", points[0].first, points[0].second,
                       points[1].first, points[1].second);
    }
    // The vertex kind is the index into this table: 0 a plain vertex, 1 a clockwise and 2 a
    // counter-clockwise arc. Other kinds write no line.
    static const char* const kVertexVerbs[] = {"PVERTEX", "PCWARCVERTEX", "PCCWARCVERTEX"};
    for (std::size_t i = next; i < vertices.size(); ++i) {
        const int kind = vertices[i].GetKind();
        if (kind >= 0 && kind <= 2)
            d.writer.Write(d.File(), "%s  [%.6lf,%.6lf] [#]", kVertexVerbs[kind], points[i].first,
                           points[i].second);
    }
}
