// DUMPDATA.

#include "cad/draw/data_dump.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/cad_log.h"
#include "cad/base/debug_switches.h"
#include "cad/base/key_polling.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/base/parent_name_match.h"
#include "cad/base/path_completion.h"
#include "cad/base/point_transform.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_reader.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

// Writes the drawing's blocks and objects as readable text, to a chosen file or to the log.
// cadDumpData asks for the filters, opens the sink, has cadDumpBlocks expand a temporary insert of
// each block, then walks the drawing's own patterns. Both walks call DumpObject, which filters by
// name and layer, prints a header and, when asked, passes the elements to DumpElement. One
// tDumpWalk carries engine, filters, sink and stop flag throughout, so an Escape in either walk
// ends the whole dump.
constexpr int kLayerSelectionLength = 80;
constexpr int kNameSelectionLength = 40;

// Arguments pass through varargs, so callers cast 32-bit keys and pens to long to match %ld. Text
// past 1023 characters is cut by vsnprintf, which still ends it with a zero.
void Line(const tDumpWalk& w, const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    cadListLine(w.sink, text);
}

// A text field cut to at most n characters and to the record's end.
std::string Field(const std::uint8_t* record, std::int32_t offset, std::size_t n) {
    const std::int32_t length = cadRecordLength(record);
    if (offset >= length)
        return {};
    const char* text = reinterpret_cast<const char*>(record + offset);
    const std::size_t room = std::min<std::size_t>(n, static_cast<std::size_t>(length - offset));
    // strnlen stops at the first zero or at room, so an unterminated field stays bounded: with a
    // record of 100 bytes, offset 90 and n 31, at most 10 characters are taken.
    return std::string(text, strnlen(text, room));
}

struct tPoint {
    double x, y;
};

// Offsets are bytes from the record's start. The conversion changes the local copy in place, so
// the record keeps its drawing coordinates.
tPoint World(const tDumpWalk& w, const std::uint8_t* e, std::int32_t xOffset, std::int32_t yOffset) {
    tPoint p{cadGet<double>(e, xOffset), cadGet<double>(e, yOffset)};
    w.engine->DrawingToWorld(p.x, p.y);
    return p;
}

// The low three flag bits as a number from 0 to 7. Flags of 0x8D give 5 here and 1 from Used,
// which reads bit 7.
int Selection(const std::uint8_t* e) {
    return cadGet<std::uint16_t>(e, RecordHeaderLayout::kFlags) & 7;
}

int Used(const std::uint8_t* e) {
    return (cadGet<std::uint16_t>(e, RecordHeaderLayout::kFlags) >> 7) & 1;
}

// Reads three x,y pairs of doubles at the fixed bytes 12, 28 and 44, so it suits only records with
// three points there. The format must hold six conversions for double, in that order.
void DumpPoints3(const tDumpWalk& w, const char* format, const std::uint8_t* e) {
    const tPoint a = World(w, e, 12, 20), b = World(w, e, 28, 36), c = World(w, e, 44, 52);
    Line(w, format, a.x, a.y, b.x, b.y, c.x, c.y);
}

void DumpPolyline(const tDumpWalk& w, const std::uint8_t* e) {
    using L = PolylineLayout;
    // Small values are packed in these 32 bits: three bits from bit 17 are printed as spline and
    // bit 20 as closed. 0x140000, for example, prints spline=2 closed=1.
    const std::uint32_t flags = cadGet<std::uint32_t>(e, L::kFlags32);
    const int count = cadPolylineVertexCount(e);
    Line(w,
         "polyline  linet=%5d pen=%ld used=%d selection=%d nvertex=%d spline=%d swid=%5.3g ewid=%5.3g "
         "closed=%d",
         e[L::kLineType], static_cast<long>(cadGet<std::int32_t>(e, L::kPen)), Used(e), Selection(e),
         cadGet<std::int16_t>(e, L::kCount), static_cast<int>((flags >> 17) & 7),
         cadGet<float>(e, L::kStartWidth), cadGet<float>(e, L::kEndWidth),
         static_cast<int>((flags >> 20) & 1));
    Line(w, "key=%ld, SNode=%ld, ENode=%ld",
         static_cast<long>(cadGet<std::int32_t>(e, RecordHeaderLayout::kKey)),
         static_cast<long>(cadGet<std::int32_t>(e, L::kStartNode)),
         static_cast<long>(cadGet<std::int32_t>(e, L::kEndNode)));
    for (int i = 0; i < count; ++i) {
        const std::int32_t v = cadPolylineVertex(i);
        const tPoint p = World(w, e, v + L::kVx, v + L::kVy);
        Line(w, "vertex  %10.5g %10.5g type=%d swidth=%5.3g ewidth=%5.3g", p.x, p.y,
             cadGet<std::int16_t>(e, v + L::kVKind), cadGet<float>(e, v + L::kVStartWidth),
             cadGet<float>(e, v + L::kVEndWidth));
    }
}

void DumpBitmap(const tDumpWalk& w, const std::uint8_t* e) {
    using L = BitmapLayout;
    const tPoint at = World(w, e, L::kX, L::kY);
    const bool visible = (cadGet<std::uint16_t>(e, RecordHeaderLayout::kFlags) >> 3) & 1;
    Line(w, "bitmap: filename = \"%s\"  pixel size = %lg %lg visible = \"%c\" position = %.6lf %.6lf",
         Field(e, L::kPath, L::kPathSize - 1).c_str(), cadGet<double>(e, L::kPixelSizeX),
         cadGet<double>(e, L::kPixelSizeY), visible ? 'Y' : 'N', at.x, at.y);
    const std::int16_t count = cadGet<std::int16_t>(e, L::kClipCount);
    const double angle = cadGet<double>(e, L::kRotation);
    Line(w, "numclipverts = %d    bitmap angle = %.3f", count, angle);
    // The pivot is read again in drawing coordinates, because the clip vertices are turned before
    // they are converted. Using the converted point from above would mix two coordinate systems.
    const double ax = cadGet<double>(e, L::kX), ay = cadGet<double>(e, L::kY);
    for (int i = 0; i < count; ++i) {
        const std::int32_t v = L::kClipVertices + i * L::kVertexSize;
        // A count beyond the record's room reads no further.
        if (v + 16 > cadRecordLength(e))
            break;
        double turned[2];
        cadRotatePoint(cadGet<double>(e, v), cadGet<double>(e, v + 8), ax, ay, angle, turned);
        w.engine->DrawingToWorld(turned[0], turned[1]);
        Line(w, "rotated clipvert %d:  %.3f  %.3f", i, turned[0], turned[1]);
    }
}

// Picks the offsets by record type and prints one or more lines. Offsets mean something only for
// the matching type, so a new record type needs its own case; without one the default prints its
// number and the dump goes on.
void DumpElement(const tDumpWalk& w, const std::uint8_t* e) {
    const int type = cadRecordType(e);
    switch (type) {
        case kRecLine: {
            using L = LineLayout;
            const tPoint a = World(w, e, L::kX1, L::kY1), b = World(w, e, L::kX2, L::kY2);
            Line(w, "line   %10.3lf %10.3lf %10.3lf %10.3lf %5d %ld %g %d %d %d", a.x, a.y, b.x, b.y,
                 e[L::kLineType], static_cast<long>(cadGet<std::int32_t>(e, L::kPen)),
                 cadGet<float>(e, L::kWidth), cadGet<std::int16_t>(e, L::kStyle), Used(e), Selection(e));
            break;
        }
        case kRecArrow: {
            using L = ArrowLayout;
            const tPoint a = World(w, e, L::kX1, L::kY1), b = World(w, e, L::kX2, L::kY2);
            Line(w, "arrow  %10.3lf %10.3lf %10.3lf %10.3lf %5g %5g %2ld %d", a.x, a.y, b.x, b.y,
                 cadGet<float>(e, L::kHeadLength), cadGet<float>(e, L::kHeadWidth),
                 static_cast<long>(cadGet<std::int32_t>(e, L::kPen)), Selection(e));
            break;
        }
        case kRecArc: {
            using L = ArcLayout;
            DumpPoints3(w, "arc   %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf", e);
            // The radius is measured between converted points, which puts it in the same units as
            // the coordinates printed above it.
            const tPoint a = World(w, e, L::kStartX, L::kStartY), b = World(w, e, L::kCentreX, L::kCentreY);
            Line(w, "  radius  %10.3lf   cw  %d  line, pen, width %d %ld %g %d %d %d aspect %g angle %g",
                 std::hypot(a.x - b.x, a.y - b.y), cadGet<std::int16_t>(e, L::kCw), e[L::kLineType],
                 static_cast<long>(cadGet<std::int32_t>(e, L::kPen)), cadGet<float>(e, L::kWidth),
                 cadGet<std::int16_t>(e, L::kStyle), Used(e), Selection(e), cadGet<float>(e, L::kAspect),
                 cadGet<float>(e, L::kAngle));
            break;
        }
        case kRecLinearDim: {
            using L = LinearDimLayout;
            DumpPoints3(w, "dim   %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf", e);
            Line(w, "pen %ld ar1 ar2 %d %d ang %d %d %d", static_cast<long>(cadGet<std::int32_t>(e, L::kPen)),
                 e[L::kArrow1], e[L::kArrow2], cadGet<std::int16_t>(e, L::kAngle), Selection(e),
                 e[L::kDimType]);
            Line(w, "dim text :%s:", Field(e, L::kText, L::kMaxText).c_str());
            break;
        }
        case kRecAngularDim: {
            using L = AngularDimLayout;
            DumpPoints3(w, "adim   %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf", e);
            // The arrow codes are read through LinearDimLayout, so a change to the arrow offsets
            // there also changes what this case and the radial one print.
            Line(w, "pen %ld ar1 ar2 %d %d %d", static_cast<long>(cadGet<std::int32_t>(e, L::kPen)),
                 e[LinearDimLayout::kArrow1], e[LinearDimLayout::kArrow2], Selection(e));
            const tPoint t = World(w, e, L::kTextX, L::kTextY);
            Line(w, " text posn %10.3lf %10.3lf   text :%s:", t.x, t.y,
                 Field(e, L::kText, L::kMaxText).c_str());
            break;
        }
        case kRecRadialDim: {
            using L = RadialDimLayout;
            DumpPoints3(w, "rdim  %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf %10.3lf", e);
            Line(w, "pen %ld ar1 textar %d %d %d", static_cast<long>(cadGet<std::int32_t>(e, L::kPen)),
                 e[LinearDimLayout::kArrow1], e[LinearDimLayout::kArrow2], Selection(e));
            Line(w, "rad dim text :%s:", Field(e, L::kText, L::kMaxText).c_str());
            break;
        }
        case kRecText: {
            using L = TextLayout;
            const tPoint at = World(w, e, L::kX, L::kY);
            Line(w, "text  item: posn %10.3lf %10.3lf   pen %ld font '%s'", at.x, at.y,
                 static_cast<long>(cadGet<std::int32_t>(e, L::kPen)), Field(e, L::kFont, 31).c_str());
            Line(w, "  lorg %d , ang (10th deg) %4d , height (10th mm) %g , width %g", e[L::kLorg],
                 cadGet<std::int16_t>(e, L::kAngle), cadGet<float>(e, L::kHeight),
                 cadGet<float>(e, L::kWidth));
            // One word holds the text switches: bit 0 italic, bit 1 bold, bit 7 balloon. A style
            // of 0x82 gives 0, 1 and 1.
            const std::int16_t style = cadGet<std::int16_t>(e, L::kStyle);
            Line(w, "  italic %d bold %d,balloon %d %d", style & 1, (style >> 1) & 1, (style >> 7) & 1,
                 Selection(e));
            Line(w, "  %s", Field(e, L::kText, 99).c_str());
            if (cadDebugSwitches().debugPrinting != 0) {
                const tPoint p1 = World(w, e, L::kP1X, L::kP1Y), p2 = World(w, e, L::kP2X, L::kP2Y);
                Line(w, "p1 = %10.3lf %10.3lf   p2 = %10.3lf %10.3lf", p1.x, p1.y, p2.x, p2.y);
            }
            break;
        }
        case kRecDataItem: {
            using L = DataItemLayout;
            const tPoint at = World(w, e, L::kX, L::kY);
            // Only the low five bits of the item flags form the printed type, so it ranges from 0
            // to 31 whatever the higher bits hold.
            Line(w, "data  item: posn %10.3lf %10.3lf   type %3d link %5ld %d", at.x, at.y,
                 cadGet<std::int16_t>(e, L::kItemFlags) & 0x1F,
                 static_cast<long>(cadGet<std::int32_t>(e, L::kValue)), Selection(e));
            Line(w, "  %s", Field(e, L::kText, L::kMaxText).c_str());
            break;
        }
        case kRecPolyline:
            DumpPolyline(w, e);
            break;
        case kRecBlockInsert: {
            using L = InsertLayout;
            const std::int16_t key = cadGet<std::int16_t>(e, L::kBlockKey);
            const char* name = w.engine->GetVirtualDrawing().GetBlocks().GetNameByHandle(key);
            const tPoint at = World(w, e, L::kX, L::kY);
            // A null pointer for %s is undefined behaviour, so a failed name lookup prints an
            // empty name; the key still identifies the block.
            Line(w, "INSERT \"%s\" index=%d [%.6lf,%.6lf] pen=%ld linetype=%ld xscl=%lg yscl=%lg ang=%lg \n",
                 name != nullptr ? name : "", key, at.x, at.y,
                 static_cast<long>(cadGet<std::int32_t>(e, L::kPen)),
                 static_cast<long>(cadGet<std::int16_t>(e, L::kLineType)), cadGet<double>(e, L::kScaleX),
                 cadGet<double>(e, L::kScaleY), cadGet<double>(e, L::kRotation));
            break;
        }
        case kRecNewBitmap:
            DumpBitmap(w, e);
            break;
        default:
            Line(w, "unrecognized element %d", type);
            break;
    }
}

// Callback of both walks; data must point to a tDumpWalk, since the cast is unchecked. An object
// rejected by either filter prints nothing, and its elements are skipped with it.
void DumpObject(tPatternWalk* walk) {
    auto& w = *static_cast<tDumpWalk*>(walk->data);
    // Escape is polled once per object, not per element. The flag outlasts this walk: the block
    // loop tests it, and cadDumpData skips the pattern walk when it is set, while continueCode
    // belongs to the current walk alone.
    if (w.stopped || cadEscapePending()) {
        w.stopped = true;
        walk->continueCode = -1;
        return;
    }
    std::uint8_t* object = walk->object;
    const tPatternHeader h(object);
    if (!cadMatchParentName(h.GetParentName(), h.GetName(), w.objectNames))
        return;
    const tLayerTable& layers = w.engine->GetLayerTable();
    // The number is checked against the table before it is used as an index. One outside it gives
    // an empty name, which still goes through the layer filter.
    const int layer = h.GetLayer();
    const std::string layerName = layer >= 0 && layer < layers.GetCount()
                                      ? layers.layers[static_cast<std::size_t>(layer)].GetName()
                                      : "";
    if (!cadLayerInSelection(w.layers, layerName))
        return;

    double x0 = h.Get(PatternLayout::kMinX), y0 = h.Get(PatternLayout::kMinY);
    double x1 = h.Get(PatternLayout::kMaxX), y1 = h.Get(PatternLayout::kMaxY);
    double hx = h.Get(PatternLayout::kHookX), hy = h.Get(PatternLayout::kHookY);
    w.engine->DrawingToWorld(x0, y0);
    w.engine->DrawingToWorld(x1, y1);
    w.engine->DrawingToWorld(hx, hy);
    // This word supplies grp, sym, contdel and chk from bits 3 to 6, visibility from bit 8 and
    // clip from bit 9. A value of 0x108 prints visibility 1 and grp=1, and 0 for the other four.
    const std::uint16_t flags = cadGet<std::uint16_t>(object, RecordHeaderLayout::kFlags);
    Line(w, "*************************************************");
    Line(w, "  parent %-16s    object %-16s", h.GetParentName(), h.GetName());
    Line(w, " objectbox %.3lf %.3lf %.3lf %.3lf objectscale %.3f %.3f objectrot %.3f", x0, y0, x1, y1,
         cadGet<float>(object, PatternLayout::kScaleX), cadGet<float>(object, PatternLayout::kScaleY),
         cadGet<float>(object, PatternLayout::kRotation));
    Line(w, " objectlength %ld visibility %d layer %s object hook %.3lf %.3lf",
         static_cast<long>(h.GetObjectLength()), (flags >> 8) & 1, layerName.c_str(), hx, hy);
    Line(w,
         "selected %d clip %d hatch %ld type %d patnumber %ld lib %d key %ld Flags: grp=%d sym=%d contdel=%d "
         "chk=%d",
         h.GetMark(), (flags >> 9) & 1, static_cast<long>(h.GetHatch()), h.GetObjectType(),
         static_cast<long>(h.GetSequence()), cadGet<std::int16_t>(object, PatternLayout::kLib),
         static_cast<long>(cadGet<std::int32_t>(object, RecordHeaderLayout::kKey)), (flags >> 3) & 1,
         (flags >> 4) & 1, (flags >> 5) & 1, (flags >> 6) & 1);
    if (w.allElements != 0)
        cadForEachElement(object, [&](std::uint8_t* e) {
            DumpElement(w, e);
            return true;
        });
}

// A function-local static, returned by reference so the caller can set it. It lives as long as the
// program, so only the first missing block is reported; later ones, in this dump or the next, are
// skipped quietly.
bool& MissingBlockWarned() {
    static bool warned = false;
    return warned;
}

}  // namespace

// Reaches each block's contents by expanding a made-up insert of it, which feeds them to
// DumpObject under the same filters as the drawing itself. STARTBLOCK and ENDBLOCK are written
// even if the filters reject everything between them.
void cadDumpBlocks(tDumpWalk& w, tCadEngine& engine) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    // Expansion writes the insert's pen and line type into the insert prototype.
    std::uint8_t* prototype = engine.GetPrototype(kRecBlockInsert);
    // A full copy, put back after the loop. The loop has no early return, so the prototype is also
    // restored when the user stops the dump.
    const std::vector<std::uint8_t> savedPrototype(prototype, prototype + kBlockInsertLength);
    for (std::int32_t p = 0; p < blocks.GetCount() && !w.stopped; ++p) {
        const std::uint8_t* header = blocks.GetStyle(p);
        if (header == nullptr) {
            if (!MissingBlockWarned()) {
                MissingBlockWarned() = true;
                cadReport(tNoticeKind::Warning, "Block index %d not found in drawing", p);
            }
            continue;
        }
        // The index p only steps through the table; the name lookup and the expansion go by the
        // key stored in the header.
        const std::int32_t key = cadGet<std::int32_t>(header, RecordHeaderLayout::kKey);
        const char* name = blocks.GetNameByHandle(key);
        Line(w, "=============================================\n");
        Line(w, "STARTBLOCK %s  [%.6lf,%.6lf] storescale=%.6lf flags=%d purgedflag=%d\n",
             name != nullptr ? name : "", 0.0, 0.0, cadGet<double>(header, BlockHeaderLayout::kStoreScale),
             header[BlockHeaderLayout::kFlags], header[BlockHeaderLayout::kFlags + 1]);
        // Built on the stack for this pass: zeroed, then given its length and type, so the fill
        // starts from a record with a complete header.
        std::uint8_t insert[kBlockInsertLength] = {};
        cadPut(insert, RecordHeaderLayout::kLength, kBlockInsertLength);
        cadPut<std::int16_t>(insert, RecordHeaderLayout::kType, kRecBlockInsert);
        cadFillBlockInsert(insert, key, "Dummy", 0, 0, 0, 1, 1, 1, 0, nullptr);
        // The defaults belong to the drawing, so the switch is saved, held at 1 for the expansion
        // only and put back before the next block. A return added between the two writes would
        // leave the drawing changed.
        const std::int16_t origin = cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kOriginSwitch);
        cadPut<std::int16_t>(defaults, DrawingDefaultsLayout::kOriginSwitch, 1);
        tPatternWalk walk;
        walk.data = &w;
        cadExpandBlockInsert(engine, insert, DumpObject, &walk);
        cadPut<std::int16_t>(defaults, DrawingDefaultsLayout::kOriginSwitch, origin);
        Line(w, "ENDBLOCK\n");
    }
    std::copy(savedPrototype.begin(), savedPrototype.end(), prototype);
}

// Returns the line count, or -1 when a text or file prompt is cancelled, the file name is empty or
// the file cannot be opened. Those exits all come before the wait cursor is set and the first line
// is listed.
std::int32_t cadDumpData(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tDumpWalk w;
    w.engine = &engine;
    if (prompts.AskString("What layers do you want to dump data from (enter '*' for all layers)", w.layers,
                          kLayerSelectionLength) != 0)
        return -1;
    if (prompts.AskString("What object names do you want data from ('* *' for all objects)", w.objectNames,
                          kNameSelectionLength) != 0)
        return -1;
    // A no here is an answer, not a cancel: the dump goes on with headers only.
    w.allElements = prompts.Confirm("Do you want data from all elements (else just object headers)") ? 1 : 0;

    const AllPaths* paths = cadFindAllPaths();
    std::string folder = paths != nullptr ? paths->drawingFolder : std::string();
    // The drawing's file name without its folders is offered as the default: a/b/plan becomes
    // plan, and a path without a slash is kept whole.
    std::string output = engine.GetDrawingPath();
    if (const auto slash = output.find_last_of('/'); slash != std::string::npos)
        output.erase(0, slash + 1);
    int filterIndex = 1;
    if (prompts.AskFileName("Save Data Dump as...", output, "DMP", folder, "Data dump (*.DMP)|*.DMP||",
                            filterIndex, false) != 0 ||
        output.empty())
        return -1;
    cadMakePath(output, folder.c_str());
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // taken.
    std::string base = output.substr(output.find_last_of('/') + 1);
    std::transform(base.begin(), base.end(), base.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The upper-cased copy serves only this comparison, so a file name keeps the user's spelling.
    // The log route opens no file, which is why the close below tests the pointer.
    if (base == "LOGTEXT") {
        w.sink.log = true;
    } else {
        w.sink.file = std::fopen(output.c_str(), "w");
        if (w.sink.file == nullptr) {
            cadErrorBox("Can't open list file");
            return -1;
        }
    }

    // The counter is returned by reference; clearing it before the first line makes the result
    // count this run alone.
    cadListLineCount() = 0;
    cadSetWaitCursor(true);
    cadListLine(w.sink, "");
    cadDumpBlocks(w, engine);
    tPatternWalk walk;
    walk.data = &w;
    if (!w.stopped)
        engine.ForEachPattern(DumpObject, &walk);
    // Reached after a stopped dump too, so the cursor is reset and the lines written so far are
    // kept in a properly closed file.
    cadSetWaitCursor(false);
    if (w.sink.file != nullptr)
        std::fclose(w.sink.file);
    cadPumpMessages(1);
    cadPut<std::int16_t>(engine.GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kHatchDisplay, 0);
    prompts.SetHelpText("Data dumped to file");
    return cadListLineCount();
}

namespace {

std::int32_t DumpDataCommand(tCadEngine& engine) {
    return cadDumpData(engine);
}

const tVerbRegistration kDumpVerbs{
    {"DUMPDATA", DumpDataCommand},
};

}  // namespace
