// Writing a drawing in the DOS program's layout, and its INI companion file.
#include "cad/file/dos_export.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "cad/base/cad_log.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/dos_drawing.h"
#include "cad/file/drawing_store.h"
#include "cad/file/geometry_commands.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/pen_colours.h"
#include "cad/render/renderer.h"
#include "cad/render/text_box.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_file.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "core/atomic_file.h"
#include "platform/ui/common_dialogs.h"
#include "platform/win/paths.h"

namespace fs = std::filesystem;

namespace {

// Keeps every text-bearing record short enough for its one-byte length: the largest fixed part in
// cadConvertElementToDos is 47 bytes, so the longest record is 47 + 120 = 167 bytes.
constexpr int kMaxDosText = 120;
constexpr int kDosTextMaximum = 175;  // the room a DOS text record may take
// When all four of these bits are set in an object's fill, its low 16 bits are a hatch number; any
// other non-zero fill is taken as an RGB colour.
constexpr std::uint32_t kHatchBits = 0x0F000000;

// Drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2. Values outside the 32-bit
// range are pinned to its ends, because casting them would be undefined. The negated test also
// catches NaN, which ends up as INT32_MIN.
std::int32_t Trunc(double v) {
    if (!(v > -2147483648.0 && v < 2147483648.0))
        return v > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<std::int32_t>(v);
}

// Turns consecutive 8-byte doubles into consecutive 4-byte integers: a count of 6 reads 48 bytes
// from the record and fills 24 in the output.
void PutTrunc(std::uint8_t* out, int at, const std::uint8_t* record, int from, int count) {
    for (int i = 0; i < count; ++i)
        cadPut<std::int32_t>(out, at + 4 * i, Trunc(cadGet<double>(record, from + 8 * i)));
}

// Writes no terminator, so the output must be zeroed beforehand; a text that fills the whole field
// is stored without a closing zero.
void CopyText(std::uint8_t* out, int at, const char* text, std::size_t size) {
    std::memcpy(out + at, text, strnlen(text, size));
}

// The text of a record, at most the DOS length.
std::string RecordText(const std::uint8_t* record, int from) {
    // The record length bounds the scan as well as the zero byte, so a text without a terminator
    // ends with its record.
    const std::int32_t length = cadRecordLength(record);
    std::string text;
    for (int i = from; i < length && record[i] != 0 && text.size() < kMaxDosText; ++i)
        text.push_back(static_cast<char>(record[i]));
    return text;
}

// Measures distance as the sum of the red, green and blue differences, 0 to 765. The strict
// comparison lets the lowest pen number win a tie. Without an engine there is no layer table to
// search, and the result is 0.
int NearestPen(tDrawingDocument* engine, std::uint32_t colour) {
    if (engine == nullptr)
        return 0;
    int best = 0, bestDistance = INT32_MAX;
    for (int pen = 1; pen <= 255; ++pen) {
        const COLORREF c = cadGetPenRGB(engine->GetLayerTable(), pen, -1);
        const int d = std::abs(static_cast<int>(c & 0xFF) - static_cast<int>(colour & 0xFF)) +
                      std::abs(static_cast<int>((c >> 8) & 0xFF) - static_cast<int>((colour >> 8) & 0xFF)) +
                      std::abs(static_cast<int>((c >> 16) & 0xFF) - static_cast<int>((colour >> 16) & 0xFF));
        if (d < bestDistance)
            best = pen, bestDistance = d;
    }
    return best;
}

// Packs symbol, pen and line type into bits 2-7, 8-11 and 12-15, leaving bits 0 and 1 clear.
// Symbol 3, DOS pen 5 and DOS line type 2 give 0x000C + 0x0500 + 0x2000 = 0x250C.
std::uint16_t StyleWord(tDrawingDocument& engine, int layer, std::int32_t pen, int lineType, int symbol) {
    return static_cast<std::uint16_t>(((symbol & 0x3F) << 2) |
                                      ((cadMapPenToDos(engine, pen, layer) & 0xF) << 8) |
                                      ((cadMapLineTypeToDos(engine, lineType, layer) & 0xF) << 12));
}

// A DOS record of a fixed part and a text cut to an even length.
std::vector<std::uint8_t> TextRecord(int type, int fixed, int textAt, const std::string& text) {
    // Only the record length uses the even count. For "HELLO" with fixed 34 and textAt 25, the
    // record is 34 + 4 = 38 bytes, and the 13 bytes from 25 on hold all five characters and eight
    // zeros. This works because each caller's fixed part reaches at least nine bytes past textAt.
    const int even = static_cast<int>(text.size()) & ~1;
    std::vector<std::uint8_t> r(
        static_cast<std::size_t>(std::max(fixed + even, textAt + static_cast<int>(text.size()))), 0);
    r.resize(static_cast<std::size_t>(fixed + even));
    r[1] = static_cast<std::uint8_t>(type);
    const std::size_t room = r.size() > static_cast<std::size_t>(textAt) ? r.size() - textAt : 0;
    std::memcpy(r.data() + textAt, text.data(), std::min(room, text.size()));
    return r;
}

}  // namespace

// Builds the DOS header in out from the native header d. The caller supplies the length of the
// whole file, which is known only after the objects are written, so cadStoreDosDrawing calls this
// twice. Clearing out first is what lets CopyText leave off terminators.
void cadWriteDosHeader(std::uint8_t* out, const std::uint8_t* d, std::uint32_t length) {
    std::memset(out, 0, kDosHeaderLength);
    out[0] = 254;
    out[DosHeaderLayout::kOne] = 1;
    cadPut<std::uint32_t>(out, DosHeaderLayout::kDrawingLength, length);
    cadPut<std::int32_t>(out, DosHeaderLayout::kReferenceX, Trunc(cadGet<double>(d, DrgLayout::kReferenceX)));
    cadPut<std::int32_t>(out, DosHeaderLayout::kReferenceY, Trunc(cadGet<double>(d, DrgLayout::kReferenceY)));
    out[DosHeaderLayout::kVariant] = 'C';
    const int units = d[DrgLayout::kUnitsCode];
    // The code goes out as it stands, so any change of units must already be in d, together with a
    // matching factor.
    out[DosHeaderLayout::kUnitsCode] = d[DrgLayout::kUnitsCode];
    out[DosHeaderLayout::kPaperSize] =
        static_cast<std::uint8_t>(std::clamp(d[DrgLayout::kPaperSize] - 10, 0, 8));
    out[DosHeaderLayout::kCoordSystem] = d[DrgLayout::kCoordSystem];
    cadPut<float>(out, DosHeaderLayout::kScale, cadGet<float>(d, DrgLayout::kScale));
    // The origin is stored twice: as floats at offsets 23 and 27, and in full double precision
    // further down.
    cadPut<float>(out, 23, static_cast<float>(cadGet<double>(d, DrgLayout::kOriginX)));
    cadPut<float>(out, 27, static_cast<float>(cadGet<double>(d, DrgLayout::kOriginY)));
    CopyText(out, DosHeaderLayout::kDescription, reinterpret_cast<const char*>(d + DrgLayout::kDescription),
             40);
    CopyText(out, DosHeaderLayout::kDepartment, reinterpret_cast<const char*>(d + DrgLayout::kDepartment),
             20);
    CopyText(out, DosHeaderLayout::kDraftsperson, reinterpret_cast<const char*>(d + DrgLayout::kDraftsperson),
             20);
    std::memcpy(out + DosHeaderLayout::kDateStarted, d + DrgLayout::kDateStarted, 10);
    std::memcpy(out + DosHeaderLayout::kDatePlotted, d + DrgLayout::kDatePlotted, 10);
    cadPut<std::int16_t>(out, DosHeaderLayout::kEditMinutes,
                         cadGet<std::int16_t>(d, DrgLayout::kEditMinutes));
    out[DosHeaderLayout::kCopiedByte] = d[202];
    cadPut<double>(out, DosHeaderLayout::kOriginX, cadGet<double>(d, DrgLayout::kOriginX));
    cadPut<double>(out, DosHeaderLayout::kOriginY, cadGet<double>(d, DrgLayout::kOriginY));
    // Indexed by units code. Code 3 takes its factor from the header instead, so the 0 in that
    // slot is never used, and a code above 5 falls back to the first entry.
    static const double kFactors[] = {100000, 100000000, 2540000, 0, 30480000, 30480000};
    const double factor = units == 3 ? cadGet<double>(d, DrgLayout::kUnitsFactor)
                                     : kFactors[units >= 0 && units <= 5 ? units : 0];
    cadPut<double>(out, DosHeaderLayout::kUnitsFactor, factor);
}

// Fills the fixed start of a DOS object. The total length set here covers the header alone;
// WriteDosObject replaces it once the elements have been appended.
void cadMakeDosObjectHeader(const std::uint8_t* object, std::uint8_t* out, tDrawingDocument* engine) {
    std::memset(out, 0, kDosObjectHeaderLength);
    // The cast is needed because the wrapper takes a writable pointer; only getters are called on
    // it here.
    tPatternHeader h(const_cast<std::uint8_t*>(object));
    out[0] = kDosObjectHeaderLength;
    out[DosObjectLayout::kType] = 2;
    cadPut<std::uint16_t>(out, DosObjectLayout::kTotalLength, kDosObjectHeaderLength);
    std::strncpy(reinterpret_cast<char*>(out + DosObjectLayout::kParentName), h.GetParentName(), 15);
    std::strncpy(reinterpret_cast<char*>(out + DosObjectLayout::kName), h.GetName(), 15);
    // An object without extents gets a zero first point and an inverted box, its minimum above its
    // maximum, rather than its stored values cut to integers.
    if (h.Get(PatternLayout::kMinX) >= kEmptyMin) {
        const std::int32_t empty[] = {0, 0, 999999999, 999999999, -999999999, -999999999};
        for (int i = 0; i < 6; ++i)
            cadPut<std::int32_t>(out, DosObjectLayout::kPoints + 4 * i, empty[i]);
    } else {
        PutTrunc(out, DosObjectLayout::kPoints, object, PatternLayout::kHookX, 6);
    }
    cadPut<float>(out, DosObjectLayout::kScale, cadGet<float>(object, PatternLayout::kScaleX));
    cadPut<float>(out, DosObjectLayout::kAngle, cadGet<float>(object, PatternLayout::kRotation));
    // Letters from 'A' on, the last ones all 'z'.
    out[DosObjectLayout::kLayer] = static_cast<std::uint8_t>(std::clamp<int>('A' + h.GetLayer(), 'A', 'z'));
    // A hatch such as 0x0F000005 becomes 5, and 0x0F000000 is raised to 1. A colour becomes 100
    // plus its nearest pen, at most 116: pen 7 gives 107, pen 30 gives 116. A fill of 0 leaves the
    // byte at zero.
    const std::uint32_t fill = static_cast<std::uint32_t>(h.GetHatch());
    if (fill != 0 && (fill & kHatchBits) == kHatchBits)
        out[DosObjectLayout::kHatch] = static_cast<std::uint8_t>(std::clamp<int>(fill & 0xFFFF, 1, 19));
    else if (fill != 0)
        out[DosObjectLayout::kHatch] =
            static_cast<std::uint8_t>(std::min(116, 100 + NearestPen(engine, fill & 0xFFFFFF)));
    out[DosObjectLayout::kState] = h.GetObjectType();
}

// Resolves pen 256 to the layer's own pen, then maps the result through the installed tDosPenMap.
// Without a map the number passes through and is only limited: pen 40 becomes 15 and pen 0 becomes
// 1.
int cadMapPenToDos(tDrawingDocument& engine, std::int32_t pen, int layer) {
    const tLayerTable& layers = engine.GetLayerTable();
    // This has to come before the clamp, which would turn 256 into the ordinary pen 255. That
    // still happens when the layer number is outside the table.
    if (pen == 256 && layer >= 0 && layer < layers.GetCount())
        pen = layers.layers[static_cast<std::size_t>(layer)].GetPen();
    pen = std::clamp(pen, 0, 255);
    const tDosPenMap* map = cadDosPenMap();
    const int mapped = map != nullptr ? map->toDosPens[pen] : pen;
    return std::clamp(mapped, 1, 15);
}

// Works like cadMapPenToDos, with 255 as the value that defers to the layer. The result is not
// limited here; StyleWord keeps its low four bits.
int cadMapLineTypeToDos(tDrawingDocument& engine, int lineType, int layer) {
    const tLayerTable& layers = engine.GetLayerTable();
    if (lineType == 255 && layer >= 0 && layer < layers.GetCount())
        lineType = layers.layers[static_cast<std::size_t>(layer)].GetLineType();
    lineType = std::clamp(lineType, 0, 25);
    const tDosPenMap* map = cadDosPenMap();
    return map != nullptr ? map->toDosLinetypes[lineType] : lineType;
}

// Appends one element to buffer as a DOS record. A result of 1 means there was no room and buffer
// is unchanged, so the caller can write it out and try the same element again. A result of 0 means
// the element was appended or has no DOS form.
int cadConvertElementToDos(tDrawingDocument& engine, const std::uint8_t* object, const std::uint8_t* e,
                           std::vector<std::uint8_t>& buffer) {
    // Elements hold no layer of their own here: the object's layer decides what a by-layer pen or
    // line type resolves to.
    const int layer = tPatternHeader(const_cast<std::uint8_t*>(object)).GetLayer();
    std::vector<std::uint8_t> r;
    int maximum = 0;
    switch (cadRecordType(e)) {
        case kRecLine:
            maximum = 22;
            r.assign(22, 0);
            // The four coordinates fill bytes 3 to 18, directly before the style word at 19. The
            // other cases also start their coordinates at byte 3.
            PutTrunc(r.data(), 3, e, LineLayout::kX1, 4);
            cadPut<std::uint16_t>(
                r.data(), 19,
                StyleWord(engine, layer, cadGet<std::int32_t>(e, LineLayout::kPen), e[LineLayout::kLineType],
                          cadGet<std::int16_t>(e, LineLayout::kStyle)));
            r[21] = static_cast<std::uint8_t>(Trunc(cadGet<float>(e, LineLayout::kWidth)));
            break;
        case kRecArc:
            maximum = 39;
            r.assign(39, 0);
            // Six integers cover the arc's three points in bytes 3 to 26, which is why the style
            // word sits at 27 here and not at 19.
            PutTrunc(r.data(), 3, e, ArcLayout::kStartX, 6);
            cadPut<std::uint16_t>(
                r.data(), 27,
                StyleWord(engine, layer, cadGet<std::int32_t>(e, ArcLayout::kPen), e[ArcLayout::kLineType],
                          cadGet<std::int16_t>(e, ArcLayout::kStyle)));
            r[29] = static_cast<std::uint8_t>(Trunc(cadGet<float>(e, ArcLayout::kWidth)));
            r[30] = static_cast<std::uint8_t>(cadGet<std::int16_t>(e, ArcLayout::kCw));
            cadPut<float>(r.data(), 31, cadGet<float>(e, ArcLayout::kAspect));
            cadPut<float>(r.data(), 35, cadGet<float>(e, ArcLayout::kAngle));
            break;
        case kRecText: {
            maximum = kDosTextMaximum;
            const std::string text = RecordText(e, TextLayout::kText);
            r = TextRecord(6, 34, 25, text);
            PutTrunc(r.data(), 3, e, TextLayout::kX, 2);
            // A text has its pen in the top four bits, where StyleWord puts the line type: DOS pen
            // 5 gives 0x5000.
            cadPut<std::uint16_t>(
                r.data(), 11,
                static_cast<std::uint16_t>(
                    (cadMapPenToDos(engine, cadGet<std::int32_t>(e, TextLayout::kPen), layer) & 0xF) << 12));
            r[13] = e[TextLayout::kLorg];
            r[14] = 1;
            cadPut<std::int16_t>(r.data(), 15, cadGet<std::int16_t>(e, TextLayout::kAngle));
            // The DOS record takes two rounded sizes, the height divided by 1.5 and 0.6 of that: a
            // height of 30 gives 20 and 12.
            const double height = cadGet<float>(e, TextLayout::kHeight);
            cadPut<std::int16_t>(r.data(), 17, static_cast<std::int16_t>(std::lround(height / 1.5)));
            cadPut<std::int16_t>(r.data(), 19, static_cast<std::int16_t>(std::lround(0.6 * height / 1.5)));
            // Moves bit 7 of the style word down to a plain 0 or 1: 0x0080 gives 1.
            r[23] = static_cast<std::uint8_t>((cadGet<std::uint16_t>(e, TextLayout::kStyle) >> 7) & 1);
            break;
        }
        case kRecLinearDim:
            maximum = 183;
            r = TextRecord(7, 42, 33, RecordText(e, LinearDimLayout::kText));
            PutTrunc(r.data(), 3, e, LinearDimLayout::kX1, 6);
            r[27] = e[92], r[28] = e[93];
            // The dimension and arrow records give the pen a whole byte, so it is stored unpacked
            // as 1 to 15.
            r[29] = static_cast<std::uint8_t>(
                cadMapPenToDos(engine, cadGet<std::int32_t>(e, LinearDimLayout::kPen), layer));
            cadPut<std::int16_t>(r.data(), 30, cadGet<std::int16_t>(e, LinearDimLayout::kAngle));
            r[32] = e[LinearDimLayout::kDimType];
            break;
        case kRecAngularDim:
            maximum = 188;
            r = TextRecord(8, 47, 38, RecordText(e, AngularDimLayout::kText));
            PutTrunc(r.data(), 3, e, AngularDimLayout::kCentreX, 6);
            r[27] = e[92], r[28] = e[93];
            r[29] = static_cast<std::uint8_t>(
                cadMapPenToDos(engine, cadGet<std::int32_t>(e, AngularDimLayout::kPen), layer));
            // The text position takes bytes 30 to 37, which is why the text of this record starts
            // at 38.
            cadPut<std::int32_t>(r.data(), 30, Trunc(cadGet<double>(e, AngularDimLayout::kTextX)));
            cadPut<std::int32_t>(r.data(), 34, Trunc(cadGet<double>(e, AngularDimLayout::kTextY)));
            break;
        case kRecRadialDim:
            maximum = 180;
            r = TextRecord(9, 40, 30, RecordText(e, RadialDimLayout::kText));
            PutTrunc(r.data(), 3, e, RadialDimLayout::kCentreX, 6);
            r[27] = e[92], r[28] = e[93];
            r[29] = static_cast<std::uint8_t>(
                cadMapPenToDos(engine, cadGet<std::int32_t>(e, RadialDimLayout::kPen), layer));
            break;
        case kRecArrow:
            maximum = 23;
            r.assign(23, 0);
            PutTrunc(r.data(), 3, e, ArrowLayout::kX1, 4);
            r[19] = static_cast<std::uint8_t>(
                cadMapPenToDos(engine, cadGet<std::int32_t>(e, ArrowLayout::kPen), layer));
            r[20] = static_cast<std::uint8_t>(Trunc(cadGet<float>(e, ArrowLayout::kHeadLength)));
            r[21] = static_cast<std::uint8_t>(Trunc(cadGet<float>(e, ArrowLayout::kHeadWidth)));
            break;
        case kRecDataItem:
            maximum = 164;
            r = TextRecord(12, 24, 14, RecordText(e, DataItemLayout::kText));
            PutTrunc(r.data(), 3, e, DataItemLayout::kX, 2);
            // Only the low five flag bits are carried over: 0x3F is stored as 0x1F.
            r[11] = static_cast<std::uint8_t>(cadGet<std::uint16_t>(e, DataItemLayout::kItemFlags) & 0x1F);
            cadPut<std::int16_t>(r.data(), 12,
                                 static_cast<std::int16_t>(cadGet<std::int32_t>(e, DataItemLayout::kValue)));
            break;
        // A type not listed above is skipped and reported as success, so it never stops the
        // export. Block inserts take this path, hence the warning in cadStoreDosDrawing.
        default:
            return 0;
    }
    // The test reserves the type's maximum and not the actual size, so an object may be closed
    // while a short record would still fit. A text reserves 175 bytes although its longest record
    // here is 34 + 120 = 154.
    if (static_cast<std::int32_t>(buffer.size()) + maximum > kDosObjectLimit) {
        if (cadRecordType(e) == kRecText)
            cadLogRemark("Rem** Dos Text causes pat overflow");
        return 1;
    }
    // The length goes in last, when the record has its final size. The type byte is taken from the
    // source record and replaces the one TextRecord set.
    r[0] = static_cast<std::uint8_t>(r.size());
    r[1] = static_cast<std::uint8_t>(cadRecordType(e));
    buffer.insert(buffer.end(), r.begin(), r.end());
    return 0;
}

namespace {

// State handed to WriteObject through the walk's data pointer. length counts the bytes of the file
// so far, including the file header; once failed is set it stays set, and no further object is
// written.
struct tDosWriteContext {
    tDrawingDocument* engine = nullptr;
    std::FILE* file = nullptr;
    std::uint32_t length = 0;
    bool failed = false;
};

// Expects dos to begin with an object header, whose total length it patches before writing. The
// running file length grows only after a complete write.
bool WriteDosObject(tDosWriteContext& c, std::vector<std::uint8_t>& dos) {
    cadPut<std::uint16_t>(dos.data(), DosObjectLayout::kTotalLength, static_cast<std::uint16_t>(dos.size()));
    if (std::fwrite(dos.data(), 1, dos.size(), c.file) != dos.size())
        return false;
    c.length += static_cast<std::uint32_t>(dos.size());
    return true;
}

// The one-line text records a text becomes: a text of one line as it is; a
// text of several lines laid out by the renderer, one record per line from
// the line's top-left point (label origin 13); none for a stroke font ("+"),
// which the DOS drawing has no counterpart of.
std::vector<std::vector<std::uint8_t>> TextLines(tDrawingDocument& engine, const std::uint8_t* e) {
    const int length = cadRecordLength(e);
    const char* text = reinterpret_cast<const char*>(e + TextLayout::kText);
    // The text is bounded by the record's end, and max guards against a record shorter than the
    // text offset, where the difference would turn into a huge unsigned size.
    const std::string all(text,
                          strnlen(text, static_cast<std::size_t>(std::max(0, length - TextLayout::kText))));
    // This return comes before the font check, so a one-line text is passed on even when its font
    // starts with "+".
    if (cadCountTextLines(all.c_str()) < 2)
        return {std::vector<std::uint8_t>(e, e + length)};
    // Work is done on a copy because the font may be filled in below; the element in the drawing
    // must stay as it is.
    std::vector<std::uint8_t> copy(e, e + length);
    copy.push_back(0);  // the text ends inside the copy whatever the record held
    const char* face = reinterpret_cast<const char*>(copy.data() + TextLayout::kFont);
    // A text without a font name is laid out in Arial, so that the renderer is given a definite
    // face to measure.
    if (face[0] == '\0')
        cadPutTextField(copy.data(), TextLayout::kFont, 32, "Arial");
    if (face[0] == '+')
        return {};
    tRenderer renderer(engine);
    std::vector<std::vector<std::uint8_t>> records;
    for (const tTextLinePlace& line : renderer.PlaceTextLines(copy.data())) {
        // Each line keeps the original's fixed part, and so its pen, height and angle; only text,
        // length, position and label origin change. The two extra bytes are zeros that end the
        // text.
        std::vector<std::uint8_t> one(copy.begin(), copy.begin() + TextLayout::kText);
        one.resize(TextLayout::kText + line.text.size() + 2, 0);
        std::memcpy(one.data() + TextLayout::kText, line.text.data(), line.text.size());
        // The copied length still describes the full text. RecordText relies on the record length
        // as its bound, so it must be set to the new size.
        cadPut<std::int32_t>(one.data(), 0, static_cast<std::int32_t>(one.size()));
        cadPut<double>(one.data(), TextLayout::kX, line.x);
        cadPut<double>(one.data(), TextLayout::kY, line.y);
        one[TextLayout::kLorg] = 13;
        records.push_back(std::move(one));
    }
    return records;
}

// Called by the pattern walk for each object. It collects the converted elements behind one header
// and writes them as a single DOS object, or as several with the same header when they exceed
// kDosObjectLimit.
void WriteObject(tPatternWalk* walk) {
    auto& c = *static_cast<tDosWriteContext*>(walk->data);
    if (c.failed)
        return;
    std::uint8_t header[kDosObjectHeaderLength];
    cadMakeDosObjectHeader(walk->object, header, c.engine);
    std::vector<std::uint8_t> dos(header, header + kDosObjectHeaderLength);
    // When an element does not fit, the full object is written, a new one is begun from the same
    // header, and the element is tried once more. A second refusal means it does not fit even in
    // an empty object, and that ends the export as a failure.
    auto convert = [&](const std::uint8_t* element) {
        if (cadConvertElementToDos(*c.engine, walk->object, element, dos) == 0)
            return true;
        if (!WriteDosObject(c, dos))
            return false;
        dos.assign(header, header + kDosObjectHeaderLength);
        return cadConvertElementToDos(*c.engine, walk->object, element, dos) == 0;
    };
    const bool whole = cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecText) {
            // One text may yield several records or none. Each goes through convert separately, so
            // the lines of a text can be divided between two DOS objects.
            for (const auto& line : TextLines(*c.engine, e))
                if (!convert(line.data()))
                    return c.failed = true, false;
            return true;
        }
        // The comma expression below marks the export as failed and then returns false to the
        // element loop.
        if (!convert(e))
            return c.failed = true, false;
        return true;
    });
    (void)whole;
    // Writes what is left in the buffer. An object none of whose elements has a DOS form is still
    // written, as a bare header.
    if (!c.failed && !WriteDosObject(c, dos))
        c.failed = true;
    if (c.failed)
        walk->continueCode = -1;
}

// The callback captures nothing, so the answer travels back through the walk's data pointer, which
// must point to a bool.
bool HasInserts(tDrawingDocument& engine) {
    bool found = false;
    tPatternWalk walk;
    walk.data = &found;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecBlockInsert)
                    *static_cast<bool*>(w->data) = true;
                return true;
            });
        },
        &walk);
    return found;
}

}  // namespace

// Replaces the drawing's extension, so PLAN.DRG gets PLAN.INI beside it, and overwrites an INI
// file already there. The result is false when the file cannot be opened or closed properly.
bool cadWriteDosIniFile(tDrawingDocument& engine, const std::string& drawingPath) {
    const std::string path = fs::path(drawingPath).replace_extension(".INI").string();
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr)
        return false;
    const std::uint8_t* h = engine.GetDrawingState().GetHeader();
    // Header fields have a fixed size and may fill it without a terminator, so the length is
    // limited before a string is made.
    auto field = [&](int at, std::size_t size) {
        return std::string(reinterpret_cast<const char*>(h + at),
                           strnlen(reinterpret_cast<const char*>(h + at), size));
    };
    std::fprintf(f, "Name = %s\n", fs::path(drawingPath).stem().string().c_str());
    std::fprintf(f, "Description = %s\n",
                 field(DrgLayout::kDescription, DrgLayout::kDescriptionSize).c_str());
    std::fprintf(f, "Department = %s\n", field(DrgLayout::kDepartment, DrgLayout::kPersonSize).c_str());
    std::fprintf(f, "Draughtsman = %s\n", field(DrgLayout::kDraftsperson, DrgLayout::kPersonSize).c_str());
    std::fprintf(f, "File_filter = *\n");
    const tLayerTable& layers = engine.GetLayerTable();
    // Layers are numbered from 1 and the second value is always 1. A first layer WALLS with a
    // magnification of 50 gives "Layer_Info = 1,1,50,WALLS"; names are cut to nine characters.
    for (int i = 0; i < layers.GetCount(); ++i) {
        const tLayerDef& layer = layers.layers[static_cast<std::size_t>(i)];
        std::fprintf(f, "Layer_Info = %d,%d,%g,%.9s\n", i + 1, 1, static_cast<double>(layer.GetMagX()),
                     layer.GetName());
    }
    // Buffered output may reach the disk only on closing, so the result of fclose counts as part
    // of the write.
    return std::fclose(f) == 0;
}

// Returns 0 when the drawing was stored and -1 otherwise. While it runs, the drawing's header, its
// defaults and the global pen map are altered; each must be put back on the right path, so a new
// early return after the stamping would have to do the same.
int cadStoreDosDrawing(tDrawingDocument& engine, const std::string& name, double referenceX,
                       double referenceY) {
    // Only a warning: the export goes on, and the inserts are left out of the file.
    if (HasInserts(engine))
        cadWarningBox(
            nullptr,
            "This drawing contains blocks.\nYou should explode them before exporting to DOS Draftmere");
    std::string path = name;
    // A refusal here leaves before the drawing has been touched, so there is nothing to restore.
    if (cadSpareStoredFile(engine, cadDrawingIsSuspect(engine), path) != 0)
        return -1;
    const bool newDrawing = cadIsNewDrawing(engine);
    // Must be read before the commit, which creates the file; the register entry at the end needs
    // to know whether there was one.
    const bool existed = fs::exists(path);
    // Tests for a name that begins with ABACKUP, in capitals. Such a store skips the drawing
    // information dialog, the register, the clocks and the title change.
    const bool backup = fs::path(path).filename().string().rfind("ABACKUP", 0) == 0;
    const std::tm now = cadStoreClock();
    const tAutoSaveSettings& options = cadAutoSaveSettings();
    tDrawingOfficeCalls& office = cadDrawingOfficeCalls();
    if (options.useDom && !backup && !cadMacroState().InputPending() && newDrawing && office.editDrawingInfo)
        office.editDrawingInfo(engine);
    // Taken before lastStore is moved on below; afterwards the time worked since the last store
    // would be lost.
    const int minutes = cadClockMinutesBetween(cadStoreTimes().lastStore, now);
    tDrawingState& state = engine.GetDrawingState();
    std::uint8_t* stamped = state.GetHeader();
    // Copied before stamping, so that a failed store can take the new stamp back.
    std::vector<std::uint8_t> keptHeader(stamped, stamped + kDrgHeaderLength);
    cadStampDrgHeader(engine, referenceX, referenceY, newDrawing, now, kProgramVersion);
    std::uint8_t* dd = state.GetDrawingDefaults();
    std::vector<std::uint8_t> saved(dd, dd + kDrawingDefaultsLength);
    // This copy is made after stamping, so the file gets the new stamp, while the change of units
    // below never reaches the drawing's own header.
    std::vector<std::uint8_t> header(stamped, stamped + kDrgHeaderLength);
    // The defaults and the header copy are changed together. The factor 100000000 is the one
    // cadWriteDosHeader uses for code 1.
    if (cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kUnitsCode) > 3) {
        // Feet are written as metres.
        cadPut<std::int16_t>(dd, DrawingDefaultsLayout::kUnitsCode, 1);
        cadPut<double>(dd, DrawingDefaultsLayout::kUnitsFactor, 100000000.0);
        header[DrgLayout::kUnitsCode] = 1;
        cadPut<double>(header.data(), DrgLayout::kUnitsFactor, 100000000.0);
    }
    // cadMapPenToDos and cadMapLineTypeToDos find this map through the global pointer, so it must
    // be installed before the walk begins.
    tDosPenMap map;
    map.Load();
    map.direction = 1;
    tDosPenMap* previous = cadDosPenMap();
    cadSetDosPenMap(&map);
    AtomicFile file(path);
    tDosWriteContext c;
    c.engine = &engine;
    c.file = file.Open();
    int result = -1;
    if (c.file == nullptr) {
        cadErrorBox("Can't open file %s", path.c_str());
    } else {
        std::uint8_t dos[kDosHeaderLength];
        // Reserves the header's place with a length of 0. After the walk the header is built again
        // with c.length and written over this one; one object of 200 bytes makes that
        // kDosHeaderLength + 200.
        cadWriteDosHeader(dos, header.data(), 0);
        c.failed = std::fwrite(dos, 1, sizeof dos, c.file) != sizeof dos;
        c.length = kDosHeaderLength;
        tPatternWalk walk;
        walk.data = &c;
        if (!c.failed)
            engine.ForEachPattern(WriteObject, &walk);
        cadWriteDosHeader(dos, header.data(), c.length);
        if (!c.failed)
            c.failed =
                std::fseek(c.file, 0, SEEK_SET) != 0 || std::fwrite(dos, 1, sizeof dos, c.file) != sizeof dos;
        // Close comes first in the expression so that it runs even after a failed write; the other
        // order would skip it.
        c.failed = !file.Close() || c.failed;
        // The drawing there before, DOS or native, is kept as the BAK copy.
        const bool replaced =
            !c.failed && file.CommitWithBackup(fs::path(path).replace_extension(".BAK").string());
        // A failed write reports the write error, while a file written in full but not put in
        // place gets the general message.
        if (!replaced) {
            // The old file is still in place: nothing was replaced.
            cadShowSaveFailure(c.failed ? cadDrgWriteError()
                                        : tDrgSaveResult{tDrgSaveError::Failed,
                                                         "An error occurred while saving the drawing"});
        } else {
            result = 0;
        }
    }
    // The map is a local object, so the global pointer must be reset before the function returns
    // or it would be left dangling.
    cadSetDosPenMap(previous);
    // Done on success and failure alike, as the conversion of feet to metres is meant for the file
    // alone.
    std::memcpy(dd, saved.data(), saved.size());
    // Failure undoes the stamp in both places that hold the header, the drawing state and the
    // start of the virtual drawing. On success the stamp stays.
    if (result != 0) {
        std::memcpy(stamped, keptHeader.data(), keptHeader.size());
        std::memcpy(engine.GetVirtualDrawing().DrawingStart(), stamped, kDrgHeaderLength);
        return result;
    }
    // As every store: the register line, the clocks and the drawing's new name;
    // the changed and modified marks stay, the file not being a drawing of this program.
    if (!backup) {
        // The last argument is 1 for a new drawing or a file that was not there before, and 2 for
        // one that was replaced. tm_mon counts from 0, so January is passed as 1.
        if (options.useDom && office.updateRegister)
            office.updateRegister(engine, path, minutes, now.tm_mon + 1, newDrawing || !existed ? 1 : 2);
        cadStoreTimes().lastStore = now;
        cadStoreTimes().lastBackup = now;
        cadSetDrawingTitle(engine, path, true);
    }
    // This and the INI file stand outside the backup test, so backups get them too. The INI result
    // is not passed on, as the drawing itself is already stored.
    if (options.autoGeom)
        SaveGeometryFile(engine, path);
    cadWriteDosIniFile(engine, path);
    return 0;
}

// Asks for the name, then the lock check, then the reference point, and returns -1 as soon as one
// of them does not succeed; nothing has been written by then.
std::int32_t cadWriteDosDrawing(tCadEngine& engine) {
    std::string path, folder;
    int index = 1;
    if (engine.Commands().Prompts().AskFileName("Save Drawing As..", path, "DRG", folder, nullptr, index,
                                                false) != 0)
        return -1;
    // Only a name without any extension is completed: PLAN becomes PLAN.DRG, while PLAN.OLD stays
    // as typed.
    if (fs::path(path).extension().empty())
        path += ".DRG";
    // The file the dialog found, whatever the case the name was typed in.
    path = winLocalPath(path);
    // Only a name asked for here is checked for its lock and given a reference point.
    double x = 0, y = 0;
    // The order matters: a locked drawing is refused before the user is asked for a reference
    // point, which fills x and y.
    if (cadRefuseLockedDrawing(path, false) != 0 || cadAskStoreReferencePoint(engine, x, y) != 0)
        return -1;
    return cadStoreDosDrawing(engine, path, x, y);
}

namespace {
// Macros reach the export by this name, so changing the string would break those that use it.
const tVerbRegistration kDosVerbs{{"WRITEDOSDMERE", cadWriteDosDrawing}};
}  // namespace
