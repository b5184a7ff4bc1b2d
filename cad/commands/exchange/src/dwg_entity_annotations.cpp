// Texts, multi-line texts, attributes met as entities, dimensions, leaders
// and tolerance frames.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "cad/draw/symbol_files.h"
#include "cad/draw/symbol_placement.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/dimension_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/engine/text_parameters.h"
#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/dwg_geometry.h"
#include "cad/exchange/dwg_text.h"
#include "cad/input/data_items.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/virtual_drawing.h"
#include "core/data_folders.h"
#include "dwg_entity_context.h"
#include "platform/dwg/od_db_annotations.h"
#include "platform/dwg/od_db_database.h"
#include "platform/win/paths.h"

namespace {

constexpr double kDegrees = 57.29577951;
// The text default's paragraph width: the same double twice (16 bytes).
constexpr std::int32_t kParagraphWidth = TextDefaultLayout::kWidth + 4;
// Fields of the arrow defaults, as the arrow record holds its copy.
constexpr std::int32_t kArrowPen = ArrowLayout::kPen - ArrowLayout::kStyle;
constexpr std::int32_t kArrowLength = ArrowLayout::kHeadLength - ArrowLayout::kStyle;
constexpr std::int32_t kArrowWidth = ArrowLayout::kHeadWidth - ArrowLayout::kStyle;

std::string Narrow(const tDwgEntityContext& c, const std::string& text) {
    return odNarrow(text, c.Database());
}

// The style's font mapped to a drawing font, with its bold and italic flags.
std::string StyleFont(const tDwgEntityContext& c, const std::string& styleName, bool& bold, bool& italic) {
    // A style missing from the database leaves the name empty, for which cadFontFromDwgFile
    // returns the import font of the settings.
    bold = italic = false;
    std::string name;
    if (const OdDbTextStyleTableRecord* style = c.Database().findTextStyle(styleName)) {
        style->font(name, bold, italic);
        if (name.empty())
            name = style->fileName();
    }
    return cadFontFromDwgFile(name);
}

// The prototype is given the point and the string here; face, height, pen and angle come from
// cadSetTextParameters, so callers run that first.
void AddText(tDwgEntityContext& c, double x, double y, const std::string& text) {
    cadFillTextPrototype(c.engine, x, y, text.c_str());
    cadAddTextPrototype(c.engine);
}

int Text(tDwgEntityContext& c, const OdDbText& e) {
    c.Note3d(e.normal());
    if (e.textString().empty())
        return 999;
    // Modes 3 (aligned) and 5 (fit) place the text by its position, mode 4 (middle) by its
    // alignment point. The others use the alignment point unless the alignment is the default one,
    // for which DWG leaves that point unused.
    const int mode = e.horizontalMode();
    const OdGePoint3d& at = mode == 4                ? e.alignmentPoint()
                            : mode == 3 || mode == 5 ? e.position()
                            : e.isDefaultAlignment() ? e.position()
                                                     : e.alignmentPoint();
    // Seen from below (a normal pointing down) the text is mirrored: its
    // point and its direction run the world's other way in x.
    const bool down = e.normal().z < 0;
    double x, y;
    c.Point(dwgUpwardPoint(e.normal(), at), x, y);
    tTextParameters p;
    p.height = cadTextHeightFromDwg(c.engine, e.height());
    p.justification = cadJustifyFromTextModes(mode, e.verticalMode());
    // A factor of 1 leaves the width at 0; otherwise half the height is scaled by it, height 5
    // with factor 0.8 giving 2.
    p.width = e.widthFactor() != 1 ? p.height * e.widthFactor() * 0.5 : 0;
    p.boxSize = 0.01;
    bool bold = false, italic = false;
    p.face = StyleFont(c, e.textStyle(), bold, italic);
    p.bold = bold;
    p.italic = italic;
    std::uint8_t underline = 0;
    const std::string text = cadTextFromDwg(Narrow(c, e.textString()), underline);
    p.underline = underline;
    p.pen = c.pen;
    // A mirrored text at 30 degrees runs at 180 - 30 = 150, which without twist becomes 1500
    // tenths.
    p.angle = cadTenthsFromDwgAngle((down ? std::numbers::pi - e.rotation() : e.rotation()) - c.state.twist);
    cadSetTextParameters(c.engine, p);
    AddText(c, x, y, text);
    return 6;
}

int MText(tDwgEntityContext& c, const OdDbMText& e) {
    c.Note3d(e.normal());
    // No contents, or a height that would divide by zero: nothing to write.
    if (e.contents().empty() || std::fabs(e.textHeight()) <= 1e-12)
        return 999;
    double x, y;
    c.Point(e.location(), x, y);
    const std::string contents = Narrow(c, e.contents());
    tTextParameters p;
    p.height = cadTextHeightFromDwg(c.engine, e.textHeight());
    p.justification = cadJustifyFromAttachment(e.attachment());
    p.boxSize = 0.01;
    bool bold = false, italic = false;
    p.face = StyleFont(c, e.textStyle(), bold, italic);
    // The style's flags and the entity's pen are starting values, which the first font and colour
    // codes in the contents may replace. The face stays the style's.
    tMTextFont font{bold, italic, c.pen};
    cadApplyMTextFont(contents, font);
    p.bold = font.bold;
    p.italic = font.italic;
    p.pen = font.pen;
    p.angle = cadTenthsFromDwgAngle(e.rotation() - c.state.twist);
    cadSetTextParameters(c.engine, p);
    // The paragraph width stays in DWG units.
    std::uint8_t* td = c.engine.GetDrawingState().GetTextDefault();
    // The width fills two neighbouring doubles. They are written after cadSetTextParameters and
    // before AddText, so that they are in place when the prototype is filled.
    cadPut(td, kParagraphWidth, e.width());
    cadPut(td, kParagraphWidth + 8, e.width());
    cadPut(td, TextDefaultLayout::kSpacing, static_cast<float>(e.lineSpacingFactor()));
    AddText(c, x, y, cadMTextToText(contents, e.width(), e.textHeight()));
    return 6;
}

// The attribute becomes one data item reading tag=value, or the tag alone without a value. A
// definition puts its prompt in front: prompt Part number, tag PARTNO and value 17 give Part
// number:PARTNO=17. An invisible attribute is still added, with 0 as its visibility argument.
int Attribute(tDwgEntityContext& c, const OdDbAttribute& e) {
    double x, y;
    c.Point(e.position(), x, y);
    std::string text = Narrow(c, e.tag());
    if (!e.textString().empty())
        text += "=" + Narrow(c, e.textString());
    if (e.kind() == OdDbKind::kAttributeDefinition) {
        const auto& d = static_cast<const OdDbAttributeDefinition&>(e);
        if (!d.prompt().empty())
            text = Narrow(c, d.prompt()) + ":" + text;
    }
    cadAddDataItem(c.engine, x, y, 2, 0, e.isInvisible() ? 0 : 1, text.c_str());
    return 12;
}

double Distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// Writes the style's values into the drawing's dimension defaults, forms the label, then adds the
// dimension by kind from converted points. The defaults are set before the adding calls and stay
// changed afterwards. Returns 7 for linear and ordinate, 9 for radial and diametric, 8 for
// angular, and 0 when the two lines of an angular one are parallel.
int Dimension(tDwgEntityContext& c, const OdDbDimension& e) {
    const OdDbDimStyleData s = e.getDimstyleData(c.Database().dimStyleData(e.dimensionStyle()));
    const bool angular =
        e.kind() == OdDbKind::k2LineAngularDimension || e.kind() == OdDbKind::k3PointAngularDimension;
    std::uint8_t* dd = cadDimensionDefaultRecord(c.engine);
    const int linePen = std::max(s.dimclrd, 1), textPen = std::max(s.dimclrt, 1);
    cadPut(dd, DimDefaultLayout::kWitnessPen, static_cast<std::int32_t>(linePen));
    // Style sizes are multiplied by dimscale before conversion. With dimsah, which selects
    // separate arrow blocks, the arrow length is 0.
    cadPut(dd, DimDefaultLayout::kArrowLength,
           s.dimsah ? 0.0 : cadLengthFromDwg(c.engine, s.dimasz * s.dimscale));
    cadPut(dd, DimDefaultLayout::kArrowWidth, cadLengthFromDwg(c.engine, s.dimasz * s.dimscale * 0.5));
    cadPut(dd, DimDefaultLayout::kGap, cadLengthFromDwg(c.engine, s.dimexo * s.dimscale));
    cadPut(dd, DimDefaultLayout::kOvershoot, cadLengthFromDwg(c.engine, s.dimexe * s.dimscale));
    // For the other linear units (engineering, architectural, fractional) the count already in the
    // record stays, and it is read back below.
    if (angular)
        cadPut(dd, DimDefaultLayout::kDecimals, static_cast<std::int16_t>(s.dimadec));
    else if (s.dimlunit == 1 || s.dimlunit == 2 || s.dimlunit == 6)
        cadPut(dd, DimDefaultLayout::kDecimals, static_cast<std::int16_t>(s.dimdec));
    std::uint8_t* text = dd + DimDefaultLayout::kText;
    cadPut(text, TextDefaultLayout::kPen, static_cast<std::int32_t>(textPen));
    cadPut(text, TextDefaultLayout::kHeight,
           static_cast<float>(cadTextHeightFromDwg(c.engine, s.dimtxt * s.dimscale)));
    const int decimals = cadGet<std::int16_t>(dd, DimDefaultLayout::kDecimals);

    const std::string raw = Narrow(c, e.dimensionText());
    std::string label =
        s.dimtxt > 0 ? cadMTextToText(raw, raw.size() * s.dimtxt, s.dimtxt) : cadMTextToText(raw, 0, 0);
    if (label == "." || label == "<>")
        label.clear();
    double tx, ty;
    c.Point(e.textPosition(), tx, ty);
    // The value goes in only where the label is empty or holds the placeholder "<>": "<> TYP"
    // receives it, while "see note" is an override and stays as it is.
    auto format = [&](double value, int kind) {
        if (label == ".")
            label.clear();
        if (label.empty() || label.find("<>") != std::string::npos)
            cadFormatDimensionText(label, value, decimals, kind);
    };
    // A measurement of -1 means that none is stored; each kind then works the value out from its
    // unconverted points.
    const double m = e.getMeasurement();
    switch (e.kind()) {
        case OdDbKind::kAlignedDimension:
        case OdDbKind::kRotatedDimension: {
            const auto& d = static_cast<const OdDbAlignedDimension&>(e);
            double x1, y1, x2, y2;
            c.Point(d.xLine1Point(), x1, y1);
            c.Point(d.xLine2Point(), x2, y2);
            format(m != -1
                       ? m
                       : Distance(d.xLine1Point().x, d.xLine1Point().y, d.xLine2Point().x, d.xLine2Point().y),
                   1);
            // This angle is in degrees, not tenths. An aligned dimension takes it from the
            // converted points, (0,0) to (10,10) giving 45.
            const double angle = e.kind() == OdDbKind::kRotatedDimension
                                     ? e.rotation() * kDegrees
                                     : std::atan2(y2 - y1, x2 - x1) * kDegrees;
            cadAddLinearDimension(c.engine, x1, y1, x2, y2, tx, ty, label.c_str(), angle, 0);
            return 7;
        }
        case OdDbKind::kOrdinateDimension: {
            const auto& d = static_cast<const OdDbOrdinateDimension&>(e);
            double ox, oy, px, py, lx, ly;
            c.Point(d.origin(), ox, oy);
            c.Point(d.definingPoint(), px, py);
            c.Point(d.leaderEndPoint(), lx, ly);
            // The leader end is moved onto the measured coordinate, which makes the leader run
            // straight: on the y axis, a defining point at y 30 and an end at (80,34) give
            // (80,30).
            const bool yAxis = d.isUsingYAxis();
            format(m != -1
                       ? m
                       : (yAxis ? d.definingPoint().y - d.origin().y : d.definingPoint().x - d.origin().x),
                   1);
            (yAxis ? ly : lx) = yAxis ? py : px;
            cadAddLinearDimension(c.engine, ox, oy, px, py, lx, ly, label.c_str(), yAxis ? 90 : 0,
                                  yAxis ? 5 : 4);
            return 7;
        }
        case OdDbKind::kRadialDimension:
        case OdDbKind::kDiametricDimension: {
            const bool radial = e.kind() == OdDbKind::kRadialDimension;
            OdGePoint3d centre, chord;
            if (radial) {
                const auto& d = static_cast<const OdDbRadialDimension&>(e);
                centre = d.center();
                chord = d.chordPoint();
            } else {
                const auto& d = static_cast<const OdDbDiametricDimension&>(e);
                // The diametric kind stores two opposite points and no centre, so the centre is
                // their middle: (0,0) and (10,0) give (5,0), radius 5 and the value 10.
                chord = d.chordPoint();
                centre = {(d.chordPoint().x + d.farChordPoint().x) / 2,
                          (d.chordPoint().y + d.farChordPoint().y) / 2, 0};
            }
            const double r = Distance(centre.x, centre.y, chord.x, chord.y);
            format(m != -1 ? m : (radial ? r : 2 * r), radial ? 3 : 4);
            double cx, cy, rx, ry;
            c.Point(centre, cx, cy);
            c.Point(chord, rx, ry);
            // With the text inside the circle the line starts at the text point, otherwise at the
            // centre. The distances are compared after conversion, so all the points share one
            // scale.
            if (Distance(tx, ty, cx, cy) < Distance(rx, ry, cx, cy))
                cadAddRadialDimension(c.engine, tx, ty, rx, ry, tx, ty, 1, 1, label.c_str());
            else
                cadAddRadialDimension(c.engine, cx, cy, rx, ry, tx, ty, 0, radial ? 1 : 0, label.c_str());
            return 9;
        }
        default:
            break;
    }
    // The two angular kinds: a vertex and two directions.
    OdGePoint3d vertex, p1, p2, arc;
    if (e.kind() == OdDbKind::k3PointAngularDimension) {
        const auto& d = static_cast<const OdDb3PointAngularDimension&>(e);
        vertex = d.centerPoint();
        p1 = d.xLine1Point();
        p2 = d.xLine2Point();
        arc = d.arcPoint();
    } else {
        const auto& d = static_cast<const OdDb2LineAngularDimension&>(e);
        const OdGePoint3d a1 = d.xLine1Start(), a2 = d.xLine1End(), b1 = d.xLine2Start(), b2 = d.xLine2End();
        const double d1x = a2.x - a1.x, d1y = a2.y - a1.y, d2x = b2.x - b1.x, d2y = b2.y - b1.y;
        // The cross product of the directions is zero for parallel lines. The tolerance grows with
        // its two terms, so it suits large and small coordinates alike, and 1e-300 covers lines of
        // no length, where both terms are 0.
        const double den = d1x * d2y - d1y * d2x;
        if (std::fabs(den) <= 1e-12 * (std::fabs(d1x * d2y) + std::fabs(d1y * d2x)) + 1e-300)
            return 0;  // parallel lines
        const double t = ((b1.x - a1.x) * d2y - (b1.y - a1.y) * d2x) / den;
        vertex = {a1.x + t * d1x, a1.y + t * d1y, 0};
        arc = d.arcPoint();
        const OdGeVector2d a{arc.x - vertex.x, arc.y - vertex.y};
        // The crossing lines make four sectors, and the arc point selects the one measured; three
        // are tested and the fourth is what remains. Lines (-10,0) to (10,0) and (0,-10) to (0,10)
        // cross at (0,0): an arc point (5,5) is not between a2 and b1 but is between a2 and b2, so
        // chosen is 1.
        const OdGePoint3d pairs[4][2] = {{a2, b1}, {a2, b2}, {a1, b2}, {a1, b1}};
        int chosen = 3;
        for (int k = 0; k < 3; ++k) {
            const OdGeVector2d u{pairs[k][0].x - vertex.x, pairs[k][0].y - vertex.y};
            const OdGeVector2d v{pairs[k][1].x - vertex.x, pairs[k][1].y - vertex.y};
            if (dwgVectorBetween(a, u, v)) {
                chosen = k;
                break;
            }
        }
        p1 = pairs[chosen][0];
        p2 = pairs[chosen][1];
    }
    // The radius of the dimension arc. The given points may lie at any distance from the vertex,
    // so only their directions are used and both ends are set at this radius.
    const double reach = Distance(vertex.x, vertex.y, arc.x, arc.y);
    OdGeVector2d u = OdGeVector2d{p1.x - vertex.x, p1.y - vertex.y}.normal();
    OdGeVector2d v = OdGeVector2d{p2.x - vertex.x, p2.y - vertex.y}.normal();
    // The stored measurement is in radians. Rounding can carry the product of two unit vectors
    // just past 1, where acos gives no number, hence the clamp.
    format(m != -1 ? m * kDegrees : std::acos(std::clamp(u.x * v.x + u.y * v.y, -1.0, 1.0)) * kDegrees, 2);
    // A negative cross product means that v lies clockwise of u; the swap makes the turn from the
    // first point to the second counterclockwise.
    if (u.x * v.y - u.y * v.x < 0)
        std::swap(u, v);
    double vx, vy, x1, y1, x2, y2;
    c.Point(vertex, vx, vy);
    c.Point(vertex.x + u.x * reach, vertex.y + u.y * reach, x1, y1);
    c.Point(vertex.x + v.x * reach, vertex.y + v.y * reach, x2, y2);
    cadAddAngularDimension(c.engine, vx, vy, x1, y1, x2, y2, tx, ty, 0, label.c_str());
    return 8;
}

// Draws separate elements: the first segment as an arrow or a line, the rest as lines. Four
// vertices give 1 to 0, 1 to 2 and 2 to 3. The result is 10 even when too few vertices leave
// nothing drawn.
int Leader(tDwgEntityContext& c, const OdDbLeader& e) {
    // A leader needs two vertices for its first segment.
    if (e.numVertices() < 2)
        return 10;
    const OdDbDimStyleData s = e.getDimstyleData(c.Database().dimStyleData(e.dimensionStyle()));
    // Colour 0, BYBLOCK, keeps the pen the entity came with; any other replaces it in the context,
    // from which the arrow defaults take it too.
    if (s.dimclrd != 0) {
        OdCmColor colour;
        colour.setColorIndex(s.dimclrd);
        c.pen = cadPenFromDwgColor(colour);
    }
    c.width = 0;
    std::uint8_t* arrow = c.engine.GetDrawingState().GetRecord(kRecArrowDefaults);
    const auto length = static_cast<float>(cadLengthFromDwg(c.engine, s.dimasz));
    // The arrow call takes no sizes, so they go into the arrow defaults first. The width is a
    // third of the length, 6 giving about 2.
    cadPut(arrow, kArrowPen, c.pen);
    cadPut(arrow, kArrowLength, length);
    cadPut(arrow, kArrowWidth, length * 0.333f);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < e.numVertices(); ++i) {
        double x, y;
        c.Point(e.vertexAt(i), x, y);
        points.emplace_back(x, y);
    }
    // A DWG leader has its head at the first vertex, so the arrow is drawn from the second vertex
    // to the first.
    if (e.hasArrowHead())
        cadAddArrow(c.engine, points[1].first, points[1].second, points[0].first, points[0].second);
    else
        c.Line(points[0].first, points[0].second, points[1].first, points[1].second);
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        c.Line(points[i].first, points[i].second, points[i + 1].first, points[i + 1].second);
    return 10;
}

// The frame of a tolerance: a row of cells per line of its text, each
// piece of plain text written in its cell.
int Tolerance(tDwgEntityContext& c, const OdDbFcf& e) {
    const OdDbDimStyleData s = e.getDimstyleData(c.Database().dimStyleData(e.dimensionStyle()));
    const double d = s.dimtxt * s.dimscale;
    double x0, y0;
    c.Point(e.location(), x0, y0);
    // The cell height, two text heights in drawing units; at zero or less there is no frame to
    // draw.
    const double q = c.Length(2 * d);
    if (q <= 0)
        return 999;
    tTextParameters p;
    p.height = cadTextHeightFromDwg(c.engine, d);
    // Code 2 is middle left, as in the attachment codes, so the pieces are placed at half the cell
    // height.
    p.justification = 2;
    p.face = "Modern";
    p.pen = c.pen;
    cadSetTextParameters(c.engine, p);
    const std::string text = Narrow(c, e.text());
    // The symbols come from the tolerance symbol file, its path handed over as
    // it is; without the file the frames are drawn without their symbols
    // rather than with a message for each.
    auto* engine = dynamic_cast<tCadEngine*>(&c.engine);
    char folder[MAX_PATH] = {};
    coreGetVLPath(folder);
    const std::string file = winLocalPath(std::string(folder) + "Symbols\\MechTolerances.drg");
    const tSymbolFileAnswers answers{true, false};
    std::error_code error;
    // Without an engine or a file nothing is loaded, and the engine pointer is used further down
    // only when symbols is true.
    const bool symbols = engine != nullptr && std::filesystem::exists(file, error) &&
                         cadLoadSymbolFile(c.engine, file, &answers) == 0;
    tVirtualDrawing& vd = c.engine.GetVirtualDrawing();
    // y is the lower edge of the row, so the first row is centred on the location.
    double x = x0, y = y0 - q / 2;
    auto edge = [&](double x1, double y1, double x2, double y2) {
        cadAddLine(c.engine, x1, y1, x2, y2, c.pen, 1, 0, 0);
    };
    // Draws the lower, upper and right edges and moves x on. The left edge is the previous cell's
    // right one, or the line drawn where the row starts.
    auto cell = [&](double w) {
        edge(x, y, x + w, y);
        edge(x, y + q, x + w, y + q);
        edge(x + w, y, x + w, y + q);
        x += w;
    };
    edge(x, y, x, y + q);
    for (std::size_t i = 0; i < text.size();) {
        // A symbol is written {\Fgdt;a}, nine characters with the letter at offset 7. An unknown
        // letter or a missing symbol file still gives an empty cell, which keeps the layout of the
        // frame.
        if (text[i] == '{') {
            const std::string name =
                i + 7 < text.size() ? cadToleranceSymbolName(text[i + 7]) : std::string();
            if (symbols && !name.empty() &&
                cadInsertSymbolByName(*engine, name.c_str(), x, y, 2 * d / 10, 0, false))
                vd.addpat("_");
            cell(q);
            i = std::min(i + 9, text.size());
        } else if (text[i] == '%') {
            // The divider %%v is three characters long; nothing is drawn for it because the cell
            // before it has already drawn its right edge.
            i = std::min(i + 3, text.size());
        } else if (text.compare(i, 2, "^J") == 0 || text[i] == '\n') {
            i += text[i] == '\n' ? 1 : 2;
            x = x0;
            y -= q;
            edge(x, y, x, y + q);
        } else {
            std::size_t end = i;
            while (end < text.size() && text[end] != '{' && text[end] != '%' && text[end] != '\n' &&
                   text.compare(end, 2, "^J") != 0)
                ++end;
            // The width is estimated at 0.6 of the cell height per character: with q 10, the text
            // 0.05 has four characters and gets a cell 24 wide, starting at x + 1 and y + 5. The
            // first character has passed the tests above, so end moves past i and the loop
            // advances.
            const double w = 0.6 * q * static_cast<double>(end - i);
            AddText(c, x + q / 10, y + q / 2, text.substr(i, end - i));
            cell(w);
            i = end;
        }
    }
    return 999;
}

}  // namespace

// Picks the converter by kind(), on which the casts rely. The result is the converter's own code,
// or -1 for a kind not handled here.
int cadImportDwgAnnotation(tDwgEntityContext& c) {
    const OdDbEntity& e = c.entity;
    switch (e.kind()) {
        case OdDbKind::kText:
            return Text(c, static_cast<const OdDbText&>(e));
        case OdDbKind::kMText:
            return MText(c, static_cast<const OdDbMText&>(e));
        case OdDbKind::kAttribute:
        case OdDbKind::kAttributeDefinition:
            return Attribute(c, static_cast<const OdDbAttribute&>(e));
        case OdDbKind::kAlignedDimension:
        case OdDbKind::kRotatedDimension:
        case OdDbKind::kRadialDimension:
        case OdDbKind::kDiametricDimension:
        case OdDbKind::k2LineAngularDimension:
        case OdDbKind::k3PointAngularDimension:
        case OdDbKind::kOrdinateDimension:
            return Dimension(c, static_cast<const OdDbDimension&>(e));
        case OdDbKind::kLeader:
            return Leader(c, static_cast<const OdDbLeader&>(e));
        case OdDbKind::kFcf:
            return Tolerance(c, static_cast<const OdDbFcf&>(e));
        default:
            return -1;
    }
}
