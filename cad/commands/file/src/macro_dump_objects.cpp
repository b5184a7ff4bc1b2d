// The macro dump's object writer: the object's start line, its layer and
// parent, then its elements.
#include <cmath>
#include <cstring>

#include "cad/base/parent_name_match.h"
#include "cad/engine/cad_engine.h"
#include "cad/render/hatch_object.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_header.h"
#include "cad/store/virtual_drawing.h"
#include "macro_dump_state.h"

namespace {

// Turns one drawing object into macro lines: parent and layer if they changed, a start line, then
// one or more lines for each element. cadDumpObject is the callback of the object walk and of
// block expansion, and hands each record to cadDumpElement, which chooses a writer by type. The
// last parent, layer, pen, line type and width live in a shared state that spans objects, so a
// setting is repeated only when it changes. A bad point sets a flag in the line writer that turns
// the rest of that element's lines into remarks.
constexpr double kPi = 3.14159265358979323846;
constexpr std::int32_t kHatchBits = 0x0F000000;
constexpr std::int32_t kNoPenOverrideBit = 1 << 16;
constexpr std::int32_t kHatchIndexBits = 0x1FFFF;
// Below this a radius or aspect is treated as zero, and the arc cannot be drawn.
constexpr double kTiny = 1e-12;
constexpr double kSamePoint = 1e-6;

double Get(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}

// The line type, pen, symbol and width lines of a line or an arc.
void StyleLines(tElementDump& d, const std::uint8_t* e, std::int32_t styleAt, std::int32_t penAt,
                std::int32_t typeAt, std::int32_t widthAt) {
    // Values set by layer are resolved before the comparison below, so the state holds what was
    // really written to the file.
    const int layer = d.object.GetLayer();
    const int lineType = cadResolveByLayerLineType(d.Engine(), e[typeAt], layer, d.context.dos);
    const std::int32_t pen =
        cadResolveByLayerPen(d.Engine(), cadGet<std::int32_t>(e, penAt), layer, d.context.dos);
    const std::int32_t symbol = cadGet<std::int16_t>(e, styleAt);
    const float width = cadGet<float>(e, widthAt);
    tMacroDumpState& s = d.state;
    // The symbol is compared just for the symbol line type; for other types that field has no
    // effect on the output and would cause needless lines.
    if (lineType != s.lineType || pen != s.pen || (lineType == kSymbolLineType && symbol != s.symbol)) {
        if (lineType == kSymbolLineType) {
            const char* name = d.Engine().GetVirtualDrawing().GetBlocks().GetNameByHandle(symbol);
            d.writer.Write(d.File(), "LINESYMBOL  \"%s\" %lf", cadEscapeMacroText(name).c_str(),
                           static_cast<double>(width));
            s.symbol = symbol;
        } else {
            d.writer.Write(d.File(), "LINETYPE  %d %ld", lineType, static_cast<long>(pen));
            s.pen = pen;
        }
        s.lineType = static_cast<std::uint16_t>(lineType);
    }
    // The exact comparison of floats is fine here, since an unchanged width is the same stored
    // value; a difference costs one extra line at most.
    if (width != s.width) {
        d.writer.Write(d.File(), "WIDTH %f", static_cast<double>(width));
        s.width = width;
    }
}

void Line(tElementDump& d, const std::uint8_t* e) {
    using L = LineLayout;
    double x1, y1, x2, y2;
    // Points are converted before StyleLines runs, so that a bad one is already flagged when the
    // style lines are written.
    d.Point(e, L::kX1, x1, y1);
    d.Point(e, L::kX2, x2, y2);
    StyleLines(d, e, L::kStyle, L::kPen, L::kLineType, L::kWidth);
    d.writer.Write(d.File(), "LINE  [%.6lf,%.6lf] [%.6lf,%.6lf] [#]", x1, y1, x2, y2);
}

void Arc(tElementDump& d, const std::uint8_t* e) {
    using L = ArcLayout;
    double sx, sy, cx, cy, ex, ey;
    d.Point(e, L::kStartX, sx, sy);
    d.Point(e, L::kCentreX, cx, cy);
    d.Point(e, L::kEndX, ex, ey);
    // The radius is measured from the start point; the record's own aspect and angle describe how
    // the curve departs from a circle.
    const double r = std::hypot(sx - cx, sy - cy);
    const double k = cadGet<float>(e, L::kAspect);
    const double a = cadGet<float>(e, L::kAngle);
    const bool clockwise = cadGet<std::int16_t>(e, L::kCw) != 0;
    if (r <= kTiny || std::fabs(k) <= kTiny)
        d.writer.badCoordinate = true;
    // A bad point comments the style lines out too.
    StyleLines(d, e, L::kStyle, L::kPen, L::kLineType, L::kWidth);
    const bool closed = std::hypot(sx - ex, sy - ey) < kSamePoint;
    // An aspect within 0.001 of 1 in size counts as a circle, and the sign is ignored, so -1
    // qualifies too.
    if (std::fabs(std::fabs(k) - 1) < 0.001) {
        if (closed) {
            // CIR takes a centre and a point on the rim; the point due east of the centre will do
            // for any circle.
            d.writer.Write(d.File(), "CIR  [%.6lf,%.6lf] [%.6lf,%.6lf] [#]", cx, cy, cx + r, cy);
            return;
        }
        // The end angles are unwrapped so that their mean lies on the arc. Counter-clockwise from
        // 90 to -90, the start becomes -270 and the middle -180, the left side. Without that step
        // the mean would be 0, on the opposite side.
        double a1 = std::atan2(sy - cy, sx - cx) * 180 / kPi, a2 = std::atan2(ey - cy, ex - cx) * 180 / kPi;
        if (clockwise && a1 < a2)
            a2 -= 360;
        if (!clockwise && a1 > a2)
            a1 -= 360;
        const double m = (a1 + a2) / 2 * kPi / 180;
        // Three points fix the arc completely, so its direction need not be written.
        d.writer.Write(d.File(), "ARC  [%.6lf,%.6lf] [%.6lf,%.6lf] [%.6lf,%.6lf] [#]", sx, sy,
                       cx + r * std::cos(m), cy + r * std::sin(m), ex, ey);
        return;
    }
    if (closed) {
        d.writer.Write(d.File(), "ELL  [%.6lf,%.6lf]  %.6lf %.6lf %.6lf [#]", cx, cy, 2 * r, k, a);
        return;
    }
    // ELLBIT has no direction argument, so a clockwise arc is written from its end to its start.
    if (clockwise) {
        std::swap(sx, ex);
        std::swap(sy, ey);
    }
    const double c = std::cos(a * kPi / 180), s = std::sin(a * kPi / 180);
    // The start point is turned into the ellipse's own axes, and the aspect then stretches the
    // second axis to match the first. With u 0, v 5 and k 2 the full length of the first axis is
    // 20.
    const double u = (sx - cx) * c + (sy - cy) * s, v = (sy - cy) * c - (sx - cx) * s;
    d.writer.Write(d.File(), "ELLBIT  [%.6lf,%.6lf]   %.6lf %.6lf %.6lf [%.6lf,%.6lf] [%.6lf,%.6lf] [#]", cx,
                   cy, 2 * std::sqrt(u * u + k * k * v * v), k, a, sx, sy, ex, ey);
}

void Arrow(tElementDump& d, const std::uint8_t* e) {
    using L = ArrowLayout;
    double x1, y1, x2, y2;
    d.Point(e, L::kX1, x1, y1);
    d.Point(e, L::kX2, x2, y2);
    const float length = cadGet<float>(e, L::kHeadLength), width = cadGet<float>(e, L::kHeadWidth);
    const long pen = cadGet<std::int32_t>(e, L::kPen);
    // The DOS form has whole head sizes, so 2.7 is cut to 2, and it carries no head style. Its
    // second point is written with # inside the bracket.
    if (d.context.dos) {
        d.writer.Write(d.File(), "ARRSIZE  %d %d %ld", static_cast<int>(length), static_cast<int>(width),
                       pen);
        d.writer.Write(d.File(), "ARROW  [%.6lf,%.6lf] [#%.6lf,%.6lf] [#]", x1, y1, x2, y2);
        return;
    }
    const int style = cadGet<std::int16_t>(e, L::kHeadStyle);
    // The two low bits of the head style become separate switches, so style 3 is written as 1 1
    // and style 2 as 0 1.
    d.writer.Write(d.File(), "ARRSIZE  %g %g %ld %d %d", static_cast<double>(length),
                   static_cast<double>(width), pen, style & 1, (style >> 1) & 1);
    d.writer.Write(d.File(), "ARROW  [%.6lf,%.6lf] [%.6lf,%.6lf] [#] [#]", x1, y1, x2, y2);
}

std::string EscapedText(const std::uint8_t* e, std::int32_t offset) {
    // The text may reach no further than the end of its record, so the remaining bytes limit the
    // length that is read.
    const std::int32_t room = cadRecordLength(e) - offset;
    return cadEscapeMacroText(
        std::string(cadTextField(e, offset), cadTextFieldLength(e, offset, room)).c_str());
}

void LinearDimension(tElementDump& d, const std::uint8_t* e) {
    using L = LinearDimLayout;
    double p[3][2];
    // The three points are pairs of doubles, 16 bytes apart. The commands below want them in
    // different orders, so they are gathered first.
    for (int i = 0; i < 3; ++i)
        d.Point(e, L::kX1 + 16 * i, p[i][0], p[i][1]);
    const std::string text = EscapedText(e, L::kText);
    const int kind = e[L::kDimType];
    // Kinds 4 and 5 have their own command with a Y or N switch. In the DOS dialect they fall
    // through to SDIM.
    if (!d.context.dos && (kind == 4 || kind == 5)) {
        d.writer.Write(d.File(), "ODIM  %c [%.6lf,%.6lf] [%.6lf,%.6lf] [%.6lf,%.6lf] \"%s\" [#]",
                       kind == 4 ? 'Y' : 'N', p[0][0], p[0][1], p[2][0], p[2][1], p[1][0], p[1][1],
                       text.c_str());
        return;
    }
    // The angle is stored in tenths of a degree, so 450 means 45. It is escaped because a
    // formatted bearing can contain a seconds sign, which is a double quote.
    const std::string angle = cadEscapeMacroText(
        cadFormatBearing(d.Engine(), cadGet<std::int16_t>(e, L::kAngle) / 10.0, 10).c_str());
    // The two dialects differ here in the quotes around the fixed answers; the arguments and their
    // order are the same, so one call serves both.
    const char* format =
        d.context.dos ? "SDIM  \"Y\" \"%s\" \"M\" \"Y\" [%.6lf,%.6lf] [%.6lf,%.6lf] [%.6lf,%.6lf] \"%s\" [#]"
                      : "SDIM  Y \"%s\" M Y [%.6lf,%.6lf] [%.6lf,%.6lf] [%.6lf,%.6lf] \"%s\" [#]";
    d.writer.Write(d.File(), format, angle.c_str(), p[2][0], p[2][1], p[0][0], p[0][1], p[1][0], p[1][1],
                   text.c_str());
}

void AngularDimension(tElementDump& d, const std::uint8_t* e) {
    using L = AngularDimLayout;
    double p[3][2];
    // The centre is the first of three consecutive points, and they are written in their stored
    // order.
    for (int i = 0; i < 3; ++i)
        d.Point(e, L::kCentreX + 16 * i, p[i][0], p[i][1]);
    d.writer.Write(d.File(),
                   "ADIM  \"Y\" \"N\" [%.6lf,%.6lf]  [%.6lf,%.6lf] [%.6lf,%.6lf] \"%s\" \"Y\" \"Y\"", p[0][0],
                   p[0][1], p[1][0], p[1][1], p[2][0], p[2][1], EscapedText(e, L::kText).c_str());
}

void RadialDimension(tElementDump& d, const std::uint8_t* e) {
    using L = RadialDimLayout;
    constexpr std::int32_t kOnArrow = 93;
    double rim[2], centre[2];
    d.Point(e, L::kRimX, rim[0], rim[1]);
    d.Point(e, L::kCentreX, centre[0], centre[1]);
    // The flag works in reverse: a clear bit 16 writes Y, a set one N.
    const char* circle = (cadGet<std::uint32_t>(e, L::kFlags) & (1u << 16)) == 0 ? "Y" : "N";
    const std::string text = EscapedText(e, L::kText);
    // With this byte at 1 the command ends without a text position, and the third point is not
    // converted, so a bad value there cannot spoil the line.
    if (e[kOnArrow] == 1) {
        d.writer.Write(d.File(), "rdimfull  [%.6lf,%.6lf] [%.6lf,%.6lf] \"%s\" \"%s\" \"Y\"  [#]", rim[0],
                       rim[1], centre[0], centre[1], circle, text.c_str());
        return;
    }
    double at[2];
    d.Point(e, L::kX3, at[0], at[1]);
    d.writer.Write(d.File(), "rdimfull  [%.6lf,%.6lf] [%.6lf,%.6lf] \"%s\" \"%s\" \"N\" [%.6lf,%.6lf] [#]",
                   rim[0], rim[1], centre[0], centre[1], circle, text.c_str(), at[0], at[1]);
}

void DataItem(tElementDump& d, const std::uint8_t* e) {
    using L = DataItemLayout;
    double x, y;
    d.Point(e, L::kX, x, y);
    const std::string text = EscapedText(e, L::kText);
    const int flags = cadGet<std::int16_t>(e, L::kItemFlags);
    // Bit 32 is visibility, and the low five bits are a number from 0 to 31 that goes out with
    // file blocks: flags 37 give Y and 5.
    const char visible = (flags & 32) != 0 ? 'Y' : 'N';
    if (d.object.GetObjectType() == kObjFileblock)
        d.writer.Write(d.File(), "DATA_EX  [%.6lf,%.6lf]  \"%s\"  \"%c\" %d [#]", x, y, text.c_str(), visible,
                       flags & 31);
    else if (!d.context.dos)
        d.writer.Write(d.File(), "DATA  [%.6lf,%.6lf]  \"%s\"  \"%c\" [#]", x, y, text.c_str(), visible);
    else
        d.writer.Write(d.File(), "DATA  [%.6lf,%.6lf]  \"%s\" [#]", x, y, text.c_str());
}

void Insert(tElementDump& d, const std::uint8_t* e) {
    using L = InsertLayout;
    // The record holds the block's handle, while the macro refers to blocks by name, matching the
    // STARTBLOCK lines written earlier.
    const char* name =
        d.Engine().GetVirtualDrawing().GetBlocks().GetNameByHandle(cadGet<std::int16_t>(e, L::kBlockKey));
    double x, y;
    d.Point(e, L::kX, x, y);
    const std::string rotation =
        cadEscapeMacroText(cadFormatBearing(d.Engine(), Get(e, L::kRotation), 10).c_str());
    d.writer.Write(d.File(), "INSERT \"%s\" [%.6lf,%.6lf] %.15lf %.15lf \"%s\" [#]",
                   cadEscapeMacroText(name).c_str(), x, y, Get(e, L::kScaleX), Get(e, L::kScaleY),
                   rotation.c_str());
}

void Bitmap(tElementDump& d, const std::uint8_t* e) {
    using L = BitmapLayout;
    double x, y;
    d.Point(e, L::kX, x, y);
    // The flags wrapper takes a writable pointer, hence the cast; here it is used for reading
    // alone.
    tBitmapFlags flags(const_cast<std::uint8_t*>(e));
    // Pixel sizes are lengths, so they use the length conversion and not the point conversion used
    // for the position.
    d.writer.Write(d.File(), "LOADBITMAP \"%s\" %lg %lg %d %d [%.6lf,%.6lf] %.3lf",
                   cadEscapeMacroText(cadTextField(e, L::kPath)).c_str(),
                   d.Engine().DrawingToWorldLength(Get(e, L::kPixelSizeX)),
                   d.Engine().DrawingToWorldLength(Get(e, L::kPixelSizeY)), flags.GetBit3(), flags.GetMode(),
                   x, y, Get(e, L::kRotation));
}

// The object's start line, the first that applies.
void ObjectStart(tMacroDumpContext& c, tDumpLineWriter& writer, tPatternHeader& object) {
    const std::int32_t hatch = object.GetHatch();
    const std::string name = cadEscapeMacroText(object.GetName());
    if (hatch != 0 && !c.noHatch) {
        // All four hatch bits must be set for a pattern. Otherwise the low three bytes are a fill
        // colour, lowest first: 0x00804020 is written as 32 64 128. The DOS dialect uses the hatch
        // form for both.
        if ((hatch & kHatchBits) == kHatchBits || c.dos) {
            const std::uint8_t* style = cadObjectLineStyle(object.Bytes());
            const std::int32_t pen = cadGet<std::int32_t>(style, 0);
            writer.Write(c.file, "STARTHATCHEX  \"%s\"  %ld %d %d %9.3f", name.c_str(),
                         static_cast<long>(hatch & kHatchIndexBits), (hatch & kNoPenOverrideBit) == 0 ? 1 : 0,
                         static_cast<int>(pen),
                         static_cast<double>(cadGet<float>(object.Bytes(), PatternLayout::kScaleX)));
        } else {
            writer.Write(c.file, "STARTSOLID  \"%s\"  %d %d %d ", name.c_str(), hatch & 0xFF,
                         (hatch >> 8) & 0xFF, (hatch >> 16) & 0xFF);
        }
        return;
    }
    // The group flag is tested before the object type, so a file block that is also a group starts
    // as a group. An unnamed group is written as CLEARWS, like an unnamed plain object.
    if (object.Flags().IsGroup() && name.empty()) {
        writer.Write(c.file, "CLEARWS");
    } else if (object.Flags().IsGroup()) {
        writer.Write(c.file, "BEGINGROUP  \"%s\"", name.c_str());
    } else if (object.GetObjectType() == kObjFileblock) {
        double x, y;
        // The hook point's flag covers this one line and is cleared straight after, so a bad hook
        // does not turn the object's elements into remarks.
        writer.badCoordinate = cadDumpPoint(*c.engine, object.Get(PatternLayout::kHookX),
                                            object.Get(PatternLayout::kHookY), x, y) != 0;
        writer.Write(c.file, "BEGINFILEBLOCK \"%s\" [%.6lf,%.6lf] \"%s\"", name.c_str(), x, y,
                     object.Flags().IsFileblock() ? "Y" : "N");
        writer.badCoordinate = false;
    } else if (name.empty()) {
        writer.Write(c.file, "CLEARWS");
    } else {
        writer.Write(c.file, "STARTPAT  \"%s\"", name.c_str());
    }
}

}  // namespace

tMacroDumpState& cadMacroDumpState() {
    // One instance for the whole program, so it outlives a dump; the reset in cadDumpObject keeps
    // one dump from inheriting from the last.
    static tMacroDumpState state;
    return state;
}

void tElementDump::Point(const std::uint8_t* e, std::int32_t xOffset, double& x, double& y) {
    Point(Get(e, xOffset), Get(e, xOffset + 8), x, y);
}

void tElementDump::Point(double dx, double dy, double& x, double& y) {
    // The flag is set here and not cleared, so a good second point cannot hide a bad first one.
    if (cadDumpPoint(Engine(), dx, dy, x, y) != 0)
        writer.badCoordinate = true;
}

void cadDumpElement(tElementDump& d, const std::uint8_t* e) {
    const int type = cadRecordType(e);
    const bool dos = d.context.dos;
    switch (type) {
        case kRecLine:
            return Line(d, e);
        case kRecArc:
            return Arc(d, e);
        case kRecArrow:
            return Arrow(d, e);
        case kRecLinearDim:
            return LinearDimension(d, e);
        case kRecAngularDim:
            return AngularDimension(d, e);
        case kRecRadialDim:
            return RadialDimension(d, e);
        case kRecText:
            return cadDumpText(d, e);
        case kRecDataItem:
            return DataItem(d, e);
        case kRecPolyline:
            return cadDumpPolyline(d, e);
        case kRecBlockInsert:
            // Inserts and bitmaps leave no line at all in the DOS dialect, not even a remark.
            return dos ? void() : Insert(d, e);
        case kRecNewBitmap:
            return dos ? void() : Bitmap(d, e);
        default:
            d.writer.Write(d.File(), "REM unrecognized element %d", type);
    }
}

void cadDumpObject(tPatternWalk* walk) {
    auto& c = *static_cast<tMacroDumpContext*>(walk->data);
    // Set before the filters, so a skipped object does not end the walk.
    walk->continueCode = 1;
    tMacroDumpState& state = cadMacroDumpState();
    // The first object of a dump clears the shared state, so its style, layer and parent are
    // compared with defaults and not with the end of an earlier file.
    if (c.reset) {
        c.reset = false;
        state = tMacroDumpState();
    }
    tCadEngine& engine = *c.engine;
    // The walk itself stops after this object on a break.
    engine.Prompts().CheckUserBreak();
    tPatternHeader object(walk->object);
    const tLayerTable& layers = engine.GetLayerTable();
    const int layer = object.GetLayer();
    // Objects that fail the name filter, lie on a hidden layer or have no elements return before
    // anything is written, and the state stays as it was.
    if (!cadMatchParentName(object.GetParentName(), object.GetName(), c.names) ||
        (c.visibleOnly && layers.IsHidden(layer)) || !object.HasElements())
        return;
    tDumpLineWriter writer(engine);
    const std::string parent = object.GetParentName();
    // A parent name that is empty or starts with a blank writes no line, and the earlier parent
    // stays in force.
    if (!parent.empty() && parent[0] != ' ' && parent != state.parent) {
        writer.Write(c.file, "PARENT  \"%s\"", cadEscapeMacroText(parent.c_str()).c_str());
        state.parent = parent.substr(0, 15);
    }
    if (layer != state.layer) {
        // DOS gets the layer's name alone; the other dialect gets its full definition. A later
        // object on the same layer repeats neither.
        if (c.dos && layer >= 0 && layer < layers.GetCount())
            writer.Write(
                c.file, "NEWLAYER \"%s\"",
                cadEscapeMacroText(layers.layers[static_cast<std::size_t>(layer)].GetName()).c_str());
        else
            cadWriteLayerDefinition(writer, c.file, layer);
        state.layer = layer;
    }
    ObjectStart(c, writer, object);
    const int previousLayer = engine.GetDrawLayer();
    // The object's layer is current while its elements are written, and the user's layer comes
    // back at the end. A return added between the two would leave the wrong layer active.
    engine.SetDrawLayer(layer);
    const std::uint8_t* end = object.End();
    // A positive limit counts bytes from the start of the object, header included, and can shorten
    // the object but not extend it.
    if (c.lengthLimit > 0 && object.Bytes() + c.lengthLimit < end)
        end = object.Bytes() + c.lengthLimit;
    tElementDump d{c, writer, state, object};
    for (const std::uint8_t* e = object.FirstElement(); e < end;) {
        const std::int32_t length = cadRecordLength(e);
        engine.Prompts().CheckUserBreak();
        // Cleared for each element, so one bad element does not turn the good ones after it into
        // remarks.
        writer.badCoordinate = false;
        const std::int32_t id = cadGet<std::int32_t>(e, RecordHeaderLayout::kKey);
        // The identity goes before the element it belongs to. Zero means there is none, and
        // polylines are left out here.
        if (id != 0 && cadRecordType(e) != kRecPolyline && !c.dos)
            writer.Write(c.file, "SETID  %ld", static_cast<long>(id));
        cadDumpElement(d, e);
        // A step of at least 5 bytes keeps the loop moving when a record gives a length of zero or
        // less.
        e += length > 5 ? length : 5;
    }
    writer.badCoordinate = false;
    engine.SetDrawLayer(previousLayer);
}
