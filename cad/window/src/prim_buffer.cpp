/*
 * Builds, decodes, stores and reloads one drawing record at a time in a byte buffer, m_buffer. A
 * set call clears the record, stamps it with the pending attributes in m_header and the font in
 * m_font, and stores its points in drawing units; the matching get call refuses a record of
 * another kind and turns the points back into world units. gsAddPrim then hands the finished
 * record to the engine, on the layer that goes with it. Attributes and font outlast a record, so
 * they are set first and serve the records started after them. LoadElement and StoreElement take
 * an existing element through the same buffer, with the font kept in m_font in between.
 */
#include "cad/window/prim_buffer.h"

#include "cad/base/name_correction.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "cad/base/cad_log.h"
#include "cad/base/message_boxes.h"
#include "cad/base/str_copy_n.h"
#include "cad/engine/cad_engine.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/vmem_settings.h"
#include "core/font_info.h"
#include "prim_list.h"

namespace {

// The face takes 32 bytes, 49 to 80, directly before the style at 81. The frame byte at 85 is the
// last one, which is why the part copied below ends at 86.
struct FontLayout {  // the text-default layout of the current font definition
    static constexpr std::int32_t kPen = 12, kLorg = 16, kAngle = 17, kHeight = 21, kWidth = 25,
                                  kSpacing = 45, kFace = 49, kStyle = 81, kPitch = 83, kCharset = 84,
                                  kFrame = 85;
};
// A text record holds the font definition from its pen on.
constexpr std::int32_t kFontPartStart = FontLayout::kPen;
// The part runs from byte 12 to byte 85, so 74 bytes go across in one copy. The offsets inside it
// must stay the same in m_font, in text records and in the dimension font, because the same copy
// serves all three.
constexpr std::int32_t kFontPartInText = TextLayout::kDefaults + kFontPartStart;
constexpr std::int32_t kFontPartLength = 86 - kFontPartStart;

// Clears the whole field and copies at most size - 1 characters, so the field ends in a zero
// whatever the input: 40 characters into a 32-byte field keep the first 31. A null text leaves the
// field all zero.
void CopyText(std::uint8_t* to, std::int32_t size, const char* text) {
    std::memset(to, 0, static_cast<std::size_t>(size));
    if (text != nullptr)
        std::strncpy(reinterpret_cast<char*>(to), text, static_cast<std::size_t>(size - 1));
}

// Gate for gsAddPrim: the kinds 1 to 48 pass except the five listed, so 0, the kind of a buffer in
// which nothing has been started, is refused.
bool HasPrototype(int type) {
    return type >= 1 && type <= 48 && type != 22 && type != 30 && type != 33 && type != 46 && type != 47;
}

}  // namespace

// The buffer takes the larger of the two limits, so both the longest polyline and the longest text
// fit without growing it. m_font starts as a copy of the drawing's text default, so texts set
// before any gsSetFont use that, and later changes to m_font do not reach the drawing.
tPrimBuffer::tPrimBuffer(tCadEngine& engine)
    : m_engine(engine), m_buffer(static_cast<std::size_t>(std::max(cadMaxPatternSize, kTextMaxLength)), 0) {
    std::memcpy(m_font, m_engine.GetDrawingState().GetTextDefault(), sizeof m_font);
}

tPrimBuffer::~tPrimBuffer() = default;

int tPrimBuffer::Type() const {
    return cadRecordType(m_buffer.data());
}

// Only the given length is cleared; bytes beyond it may still hold an earlier, longer record. The
// length must fit the buffer, as nothing here checks it. The kind has to be written before
// ApplyHeader runs, because that call reads it back from the buffer to choose the fields to fill.
std::uint8_t* tPrimBuffer::Start(int type, std::int32_t length) {
    std::uint8_t* b = m_buffer.data();
    std::memset(b, 0, static_cast<std::size_t>(length));
    cadPut(b, 0, length);
    cadPut(b, 4, static_cast<std::int16_t>(type));
    m_header.type = type;
    ApplyHeader();
    return b;
}

// Start and ApplyHeader for a line, without asking the record its kind back.
std::uint8_t* tPrimBuffer::StartLine() {
    std::uint8_t* b = m_buffer.data();
    std::memset(b, 0, static_cast<std::size_t>(kLineLength));
    cadPut(b, 0, kLineLength);
    cadPut(b, 4, static_cast<std::int16_t>(kRecLine));
    m_header.type = kRecLine;
    PutLineHeader(b);
    return b;
}

// Serves both StartLine and ApplyHeader, so a line gets the same header bytes either way. The line
// type is kept in one byte: 300 would be stored as 44.
void tPrimBuffer::PutLineHeader(std::uint8_t* b) {
    cadPut(b, 6, m_header.identifier);
    tRecordFlags(b).SetSelection(m_header.mark);
    cadPut(b, LineLayout::kPen, m_header.pen);
    b[LineLayout::kLineType] = static_cast<std::uint8_t>(m_header.lineType);
    cadPut(b, LineLayout::kWidth, m_header.width);
    cadPut(b, LineLayout::kStyle, static_cast<std::int16_t>(m_header.symbol));
}

// Writes m_header into whatever record the buffer holds now. The choice goes by the record's own
// kind and not by m_header.type, and a kind without a case is left as it is.
void tPrimBuffer::ApplyHeader() {
    std::uint8_t* b = m_buffer.data();
    const int type = Type();
    auto idMark = [&] {
        cadPut(b, 6, m_header.identifier);
        tRecordFlags(b).SetSelection(m_header.mark);
    };
    switch (type) {
        case kRecPatternHeader:
            idMark();
            break;
        case kRecLine:
            PutLineHeader(b);
            break;
        case kRecArc:
            idMark();
            cadPut(b, ArcLayout::kPen, m_header.pen);
            b[ArcLayout::kLineType] = static_cast<std::uint8_t>(m_header.lineType);
            cadPut(b, ArcLayout::kWidth, m_header.width);
            cadPut(b, ArcLayout::kStyle, static_cast<std::int16_t>(m_header.symbol));
            break;
        case kRecText:
            idMark();
            // The font part begins with a pen of its own, so the header's pen has to be written
            // after this copy; the other way round the pen in m_font would win.
            std::memcpy(b + kFontPartInText, m_font + kFontPartStart, kFontPartLength);
            cadPut(b, TextLayout::kPen, m_header.pen);
            break;
        case kRecLinearDim:
            idMark();
            cadPut(b, LinearDimLayout::kPen, m_header.pen);
            break;
        // The mark of a polyline shares a 32-bit word with the spline and closed bits that
        // gsSetPolylineheader sets, so just the low three bits are replaced: 0x100002 with mark 1
        // becomes 0x100001. The one header width goes to both the start and the end width.
        case kRecPolyline: {
            cadPut(b, 6, m_header.identifier);
            cadPut(b, PolylineLayout::kPen, m_header.pen);
            b[PolylineLayout::kLineType] = static_cast<std::uint8_t>(m_header.lineType);
            cadPut(b, PolylineLayout::kStartWidth, m_header.width);
            cadPut(b, PolylineLayout::kEndWidth, m_header.width);
            cadPut(b, PolylineLayout::kStyle, static_cast<std::int16_t>(m_header.symbol));
            cadPut(b, PolylineLayout::kHatch, m_header.fill);
            std::uint32_t flags = cadGet<std::uint32_t>(b, PolylineLayout::kFlags32);
            flags = (flags & ~7u) | (static_cast<std::uint32_t>(m_header.mark) & 7u);
            cadPut(b, PolylineLayout::kFlags32, flags);
            break;
        }
        default:
            break;
    }
}

// Named after its input: takes a point in world units and changes it in place to drawing units.
// The set calls use it before storing.
void tPrimBuffer::WorldPoint(double& x, double& y) const {
    m_engine.WorldToDrawing(x, y);
}

// The opposite of WorldPoint: a stored point goes in and comes back in world units, for the get
// calls.
void tPrimBuffer::DrawingPoint(double& x, double& y) const {
    m_engine.DrawingToWorld(x, y);
}

double tPrimBuffer::DrawingLength(double v) const {
    return m_engine.DrawingToWorldLength(v);
}

// Divides by the world length of one drawing unit, which must not be zero. If one drawing unit is
// 0.5 world units, a length of 10 gives 20.
double tPrimBuffer::WorldLength(double v) const {
    return v / m_engine.DrawingToWorldLength(1.0);
}

// Changes the record in the buffer at once and also serves the records started later. The type
// argument reaches only m_header; the kind of the record in the buffer stays. With a refused layer
// neither the header nor the record changes.
int tPrimBuffer::gsSetPrimHeader(short type, long identifier, short mark, short layer, long pen,
                                 short lineType, float width, long fill, short symbol) {
    const int result = SetHeaderOfNext(type, identifier, mark, layer, pen, lineType, width, fill, symbol);
    if (result == 0)
        ApplyHeader();
    return result;
}

// Sets the attributes for the next Start and leaves the record in the buffer alone. The layer must
// be an index into the layer table: with 3 layers, 0 to 2 pass and 3 gives -1 with the old header
// kept.
int tPrimBuffer::SetHeaderOfNext(short type, long identifier, short mark, short layer, long pen,
                                 short lineType, float width, long fill, short symbol) {
    if (layer < 0 || layer >= m_engine.GetLayerTable().GetCount())
        return -1;
    // The values are matched by position, so their order must follow the order of the fields in
    // the header structure.
    m_header = {type,  static_cast<std::int32_t>(identifier), mark,
                layer, static_cast<std::int32_t>(pen),        lineType,
                width, static_cast<std::int32_t>(fill),       symbol};
    return 0;
}

// Reads the attributes into m_header first and copies them out from there, so a record started
// afterwards takes over what was read. The layer is not read from the record; it is the one last
// set or passed to LoadElement.
int tPrimBuffer::gsGetPrimHeader(short& type, long& identifier, short& mark, short& layer, long& pen,
                                 short& lineType, float& width, long& fill, short& symbol) {
    const std::uint8_t* b = m_buffer.data();
    m_header.type = Type();
    m_header.identifier = cadGet<std::int32_t>(b, 6);
    m_header.mark = static_cast<std::int16_t>(cadGet<std::uint16_t>(b, 10) & 7);
    // Attributes the record's kind does not supply below come back as 0 instead of keeping values
    // from an earlier record.
    m_header.pen = m_header.lineType = m_header.fill = m_header.symbol = 0;
    m_header.width = 0;
    switch (m_header.type) {
        case kRecLine:
            m_header.pen = cadGet<std::int32_t>(b, LineLayout::kPen);
            m_header.lineType = b[LineLayout::kLineType];
            m_header.width = cadGet<float>(b, LineLayout::kWidth);
            m_header.symbol = cadGet<std::int16_t>(b, LineLayout::kStyle);
            break;
        case kRecArc:
            m_header.pen = cadGet<std::int32_t>(b, ArcLayout::kPen);
            m_header.lineType = b[ArcLayout::kLineType];
            m_header.width = cadGet<float>(b, ArcLayout::kWidth);
            m_header.symbol = cadGet<std::int16_t>(b, ArcLayout::kStyle);
            break;
        case kRecText:
            m_header.pen = cadGet<std::int32_t>(b, TextLayout::kPen);
            break;
        case kRecPolyline:
            m_header.pen = cadGet<std::int32_t>(b, PolylineLayout::kPen);
            m_header.lineType = b[PolylineLayout::kLineType];
            m_header.width = cadGet<float>(b, PolylineLayout::kStartWidth);
            m_header.symbol = cadGet<std::int16_t>(b, PolylineLayout::kStyle);
            m_header.fill = cadGet<std::int32_t>(b, PolylineLayout::kHatch);
            break;
        case kRecArrow:
            m_header.pen = cadGet<std::int32_t>(b, ArrowLayout::kPen);
            break;
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
            // For dimensions the pen comes from the font in the drawing's dimension-default record
            // and not from the buffer, so it is the same for all three kinds.
            m_header.pen = cadGet<std::int32_t>(DimensionFont(), FontLayout::kPen);
            break;
        default:
            break;
    }
    type = static_cast<short>(m_header.type);
    identifier = m_header.identifier;
    mark = m_header.mark;
    layer = static_cast<short>(m_header.layer);
    pen = m_header.pen;
    lineType = static_cast<short>(m_header.lineType);
    width = m_header.width;
    fill = m_header.fill;
    symbol = static_cast<short>(m_header.symbol);
    return 0;
}

// Replaces whatever the buffer held. The coordinates are parameters by value, so converting them
// in place leaves the caller's variables alone.
int tPrimBuffer::gsSetLine(double x1, double y1, double x2, double y2) {
    std::uint8_t* b = StartLine();
    m_engine.WorldToDrawing(x1, y1, x2, y2);
    cadPut(b, LineLayout::kX1, x1);
    cadPut(b, LineLayout::kY1, y1);
    cadPut(b, LineLayout::kX2, x2);
    cadPut(b, LineLayout::kY2, y2);
    return 0;
}

// A record of another kind gives -3 and leaves the outputs untouched, as in the other get calls
// that check the kind.
int tPrimBuffer::gsGetLine(double& x1, double& y1, double& x2, double& y2) {
    if (Type() != kRecLine)
        return -3;
    const std::uint8_t* b = m_buffer.data();
    x1 = cadGet<double>(b, LineLayout::kX1);
    y1 = cadGet<double>(b, LineLayout::kY1);
    x2 = cadGet<double>(b, LineLayout::kX2);
    y2 = cadGet<double>(b, LineLayout::kY2);
    DrawingPoint(x1, y1);
    DrawingPoint(x2, y2);
    return 0;
}

int tPrimBuffer::gsSetArc(double sx, double sy, double cx, double cy, double ex, double ey, short reverse,
                          float ratio, float rotation) {
    std::uint8_t* b = Start(kRecArc, kArcLength);
    WorldPoint(sx, sy);
    WorldPoint(cx, cy);
    WorldPoint(ex, ey);
    // The order of this array is the order in the record: six doubles in a row from kStartX, so
    // cy, at index 3, lies at kStartX + 24. gsGetArc lists its outputs in the same order, and the
    // two must change together.
    const double v[6] = {sx, sy, cx, cy, ex, ey};
    for (int i = 0; i < 6; ++i)
        cadPut(b, ArcLayout::kStartX + 8 * i, v[i]);
    cadPut(b, ArcLayout::kCw, reverse);
    cadPut(b, ArcLayout::kAspect, ratio);
    cadPut(b, ArcLayout::kAngle, rotation);
    return 0;
}

int tPrimBuffer::gsGetArc(double& sx, double& sy, double& cx, double& cy, double& ex, double& ey,
                          short& reverse, float& ratio, float& rotation) {
    if (Type() != kRecArc)
        return -3;
    const std::uint8_t* b = m_buffer.data();
    double* v[6] = {&sx, &sy, &cx, &cy, &ex, &ey};
    for (int i = 0; i < 6; ++i)
        *v[i] = cadGet<double>(b, ArcLayout::kStartX + 8 * i);
    DrawingPoint(sx, sy);
    DrawingPoint(cx, cy);
    DrawingPoint(ex, ey);
    reverse = cadGet<std::int16_t>(b, ArcLayout::kCw);
    ratio = cadGet<float>(b, ArcLayout::kAspect);
    rotation = cadGet<float>(b, ArcLayout::kAngle);
    return 0;
}

// Edits m_font, which later texts take over through Start, and then applies it to the buffer, so a
// text already there changes too. The unnamed parameter is ignored, since pitch and character set
// are looked up from the face name. The pen given here stays in m_font; ApplyHeader gives the text
// record the header's pen.
int tPrimBuffer::gsSetFont(const char* face, long pen, float height, float width, short angle,
                           short justification, float lineSpacing, short style, short, short frame) {
    CopyText(m_font + FontLayout::kFace, 32, face);
    cadPut(m_font, FontLayout::kPen, static_cast<std::int32_t>(pen));
    cadPut(m_font, FontLayout::kHeight, height);
    cadPut(m_font, FontLayout::kWidth, width);
    cadPut(m_font, FontLayout::kAngle, angle);
    m_font[FontLayout::kLorg] = static_cast<std::uint8_t>(justification);
    cadPut(m_font, FontLayout::kSpacing, lineSpacing);
    cadPut(m_font, FontLayout::kStyle, style);
    m_font[FontLayout::kFrame] = static_cast<std::uint8_t>(frame);
    BYTE pitch = 0, charset = 0;
    coreGetFontPitchAndFamily(face != nullptr ? face : "", pitch, charset);
    m_font[FontLayout::kPitch] = pitch;
    m_font[FontLayout::kCharset] = charset;
    ApplyHeader();
    return 0;
}

// Answers from m_font and not from the record, so it works with any kind in the buffer. The face
// buffer may be null; otherwise it needs room for the name and its zero, up to 32 bytes as
// gsSetFont stores it.
int tPrimBuffer::gsGetFont(char* face, long& pen, float& height, float& width, short& angle,
                           short& justification, float& lineSpacing, short& style, short& charset) {
    if (face != nullptr)
        std::strcpy(face, reinterpret_cast<const char*>(m_font + FontLayout::kFace));
    pen = cadGet<std::int32_t>(m_font, FontLayout::kPen);
    height = cadGet<float>(m_font, FontLayout::kHeight);
    width = cadGet<float>(m_font, FontLayout::kWidth);
    angle = cadGet<std::int16_t>(m_font, FontLayout::kAngle);
    justification = m_font[FontLayout::kLorg];
    lineSpacing = cadGet<float>(m_font, FontLayout::kSpacing);
    style = cadGet<std::int16_t>(m_font, FontLayout::kStyle);
    charset = m_font[FontLayout::kCharset];
    return -1;
}

int tPrimBuffer::gsSetText(double x, double y, const char* text) {
    // Text beyond kMaxText characters is cut, and a null text is stored as an empty one. The
    // length is needed before Start, because it decides the size of the record.
    const std::size_t length =
        text != nullptr ? strnlen(text, static_cast<std::size_t>(TextLayout::kMaxText)) : 0;
    // Only the record's own bytes are cleared: a label's record is a few
    // dozen bytes of the longest text's room, and labels come by the thousand.
    std::uint8_t* b = Start(kRecText, cadTextRecordLength(kRecText, static_cast<std::int32_t>(length)));
    WorldPoint(x, y);
    cadPut(b, TextLayout::kX, x);
    cadPut(b, TextLayout::kY, y);
    if (length > 0)
        std::memcpy(b + TextLayout::kText, text, length);
    // gsGetText and gsSetTextDefaults find the end of the text by this zero.
    b[TextLayout::kText + length] = 0;
    return 0;
}

// Returns the full length of the text even if less was copied, so a caller can tell that it was
// cut: a text of 10 characters with size 4 copies 3 and a zero and returns 10. With size 0 or less
// nothing is written to the text buffer and the length still comes back, but the pointer must not
// be null even then.
int tPrimBuffer::gsGetText(double& x, double& y, char* text, int size) {
    if (Type() != kRecText)
        return -3;
    if (text == nullptr)
        return -2;
    const std::uint8_t* b = m_buffer.data();
    x = cadGet<double>(b, TextLayout::kX);
    y = cadGet<double>(b, TextLayout::kY);
    DrawingPoint(x, y);
    const char* s = reinterpret_cast<const char*>(b + TextLayout::kText);
    const int length = static_cast<int>(std::strlen(s));
    if (size > 0) {
        const int n = std::min(length, size - 1);
        std::memcpy(text, s, static_cast<std::size_t>(n));
        text[n] = '\0';
    }
    return length;
}

// The buffer must already hold a text record. Its font part is taken into m_font, the fields given
// are changed there and the part is written back, so face, spacing and style stay those of the
// record. Texts started later inherit the result, as m_font keeps it.
int tPrimBuffer::gsSetTextDefaults(short angle, unsigned char justification, float height, float width) {
    std::uint8_t* b = m_buffer.data();
    std::memcpy(m_font + kFontPartStart, b + kFontPartInText, kFontPartLength);
    cadPut(m_font, FontLayout::kAngle, angle);
    m_font[FontLayout::kLorg] = justification;
    cadPut(m_font, FontLayout::kHeight, height);
    cadPut(m_font, FontLayout::kWidth, width);
    m_font[FontLayout::kFrame] = 0;
    std::memcpy(b + kFontPartInText, m_font + kFontPartStart, kFontPartLength);
    const auto length =
        static_cast<std::int32_t>(std::strlen(reinterpret_cast<const char*>(b + TextLayout::kText)));
    // The record length is worked out again from the text actually stored, so that it agrees with
    // the record's contents.
    cadPut(b, 0, cadTextRecordLength(kRecText, length));
    return 0;
}

// Reads the record itself and not m_font, so it reports what this text was given even if gsSetFont
// is not involved.
int tPrimBuffer::gsGetTextDefaults(short& angle, unsigned char& justification, float& height, float& width) {
    if (Type() != kRecText)
        return -3;
    const std::uint8_t* b = m_buffer.data();
    angle = cadGet<std::int16_t>(b, TextLayout::kAngle);
    justification = b[TextLayout::kLorg];
    height = cadGet<float>(b, TextLayout::kHeight);
    width = cadGet<float>(b, TextLayout::kWidth);
    return 0;
}

// The object's layer is kept in its own record, where gsAddPrim looks for it; m_header.layer plays
// no part. Both names are cut to 15 characters and a null name counts as empty. Start has by then
// written the identifier and mark of the header, and the mark given here is set through the
// pattern header on top of that.
int tPrimBuffer::gsSetObject(const char* parent, const char* name, short group, double x, double y,
                             float scaleX, float scaleY, float angle, short state, short mark, short layer,
                             long hatch) {
    if (layer >= m_engine.GetLayerTable().GetCount())
        return -1;
    std::uint8_t* b = Start(kRecPatternHeader, kPatternHeaderLength);
    tPatternHeader h(b);
    h.SetParentName(parent != nullptr ? std::string(parent).substr(0, 15).c_str() : "");
    h.SetName(name != nullptr ? std::string(name).substr(0, 15).c_str() : "");
    tRecordFlags(b).SetGroup(group != 0);
    WorldPoint(x, y);
    h.Set(PatternLayout::kHookX, x);
    h.Set(PatternLayout::kHookY, y);
    cadPut(b, PatternLayout::kScaleX, scaleX);
    cadPut(b, PatternLayout::kScaleY, scaleY);
    cadPut(b, PatternLayout::kRotation, angle);
    b[PatternLayout::kObjectType] = static_cast<std::uint8_t>(state);
    h.SetMark(static_cast<std::uint8_t>(mark));
    h.SetLayer(layer);
    h.SetHatch(static_cast<std::int32_t>(hatch));
    return 0;
}

int tPrimBuffer::gsGetObject(char* parent, char* name, short& group, double& x, double& y, float& scaleX,
                             float& scaleY, float& angle, short& state, short& mark, short& layer,
                             long& hatch) {
    if (Type() != kRecPatternHeader)
        return -3;
    std::uint8_t* b = m_buffer.data();
    tPatternHeader h(b);
    // The two buffers are checked one after the other, so a null name returns -2 when the parent's
    // name has already been copied. Each needs room for 15 characters and a zero, the longest name
    // gsSetObject stores.
    if (parent == nullptr)
        return -2;
    std::strcpy(parent, h.GetParentName());
    if (name == nullptr)
        return -2;
    std::strcpy(name, h.GetName());
    group = tRecordFlags(b).IsGroup() ? 1 : 0;
    x = h.Get(PatternLayout::kHookX);
    y = h.Get(PatternLayout::kHookY);
    DrawingPoint(x, y);
    scaleX = cadGet<float>(b, PatternLayout::kScaleX);
    scaleY = cadGet<float>(b, PatternLayout::kScaleY);
    angle = cadGet<float>(b, PatternLayout::kRotation);
    state = b[PatternLayout::kObjectType];
    mark = h.GetMark();
    layer = h.GetLayer();
    hatch = h.GetHatch();
    return 0;
}

// The record is started at its full length and keeps it however short the text is. Text longer
// than kMaxText is cut.
int tPrimBuffer::gsSetDataItem(double x, double y, short kind, short flag, long value, const char* text) {
    std::uint8_t* b = Start(kRecDataItem, kDataItemMaxLength);
    WorldPoint(x, y);
    cadPut(b, DataItemLayout::kX, x);
    cadPut(b, DataItemLayout::kY, y);
    // Kind takes the low five bits and flag the bit above them: kind 3 with flag 1 gives 3 + 32 =
    // 35. Values out of range are masked, so kind 33 is stored as 1.
    cadPut(b, DataItemLayout::kItemFlags, static_cast<std::uint16_t>((kind & 31) | ((flag & 1) << 5)));
    cadPut(b, DataItemLayout::kValue, static_cast<std::int32_t>(value));
    CopyText(b + DataItemLayout::kText, DataItemLayout::kMaxText + 1, text);
    return 0;
}

int tPrimBuffer::gsGetDataItem(double& x, double& y, short& kind, short& flag, long& value, char* text) {
    if (Type() != kRecDataItem)
        return -3;
    const std::uint8_t* b = m_buffer.data();
    x = cadGet<double>(b, DataItemLayout::kX);
    y = cadGet<double>(b, DataItemLayout::kY);
    DrawingPoint(x, y);
    // Undoes the packing of gsSetDataItem: 35 gives kind 35 & 31 = 3 and flag 35 >> 5 = 1.
    const auto flags = cadGet<std::uint16_t>(b, DataItemLayout::kItemFlags);
    kind = static_cast<short>(flags & 31);
    flag = static_cast<short>((flags >> 5) & 1);
    value = cadGet<std::int32_t>(b, DataItemLayout::kValue);
    // Only the text and its zero are written: a caller's buffer is not padded out.
    if (text != nullptr)
        cadStrCopyN(text, reinterpret_cast<const char*>(b + DataItemLayout::kText), DataItemLayout::kMaxText);
    return 0;
}

// Starts a polyline without vertices; gsSetPolyvertex or gsSetPolyvertices must follow to add
// them. The width given here replaces the header's width, which Start has just written.
int tPrimBuffer::gsSetPolylineheader(short spline, short closed, long first, long second, float width,
                                     double carried) {
    std::uint8_t* b = Start(kRecPolyline, kPolylinePrototypeLength);
    // The word is read back because Start has already put the mark into its low bits. Spline goes
    // to bits 17 to 19 and closed to bit 20: spline 2 and closed 1 add 0x40000 and 0x100000,
    // together 0x140000.
    std::uint32_t flags = cadGet<std::uint32_t>(b, PolylineLayout::kFlags32);
    flags = (flags & ~(7u << 17) & ~(1u << 20)) | ((static_cast<std::uint32_t>(spline) & 7u) << 17) |
            ((closed != 0 ? 1u : 0u) << 20);
    cadPut(b, PolylineLayout::kFlags32, flags);
    cadPut(b, PolylineLayout::kStartNode, static_cast<std::int32_t>(first));
    cadPut(b, PolylineLayout::kEndNode, static_cast<std::int32_t>(second));
    cadPut(b, PolylineLayout::kStartWidth, width);
    cadPut(b, PolylineLayout::kEndWidth, width);
    cadPut(b, PolylineLayout::kCarried, carried);
    cadPut(b, PolylineLayout::kCount, std::int16_t{0});
    return 0;
}

// Uses the numbers of the record length: 82 bytes with the first vertex and 30 more for each
// further one. The result stays five below the quotient, so a size of 3082 would give 100 - 5 =
// 95.
int tPrimBuffer::gsGetEffectiveVertexCount() const {
    return (cadMaxPatternSize - 82) / 30 - 5;
}

void tPrimBuffer::PutVertex(long index, double x, double y, float startWidth, float endWidth, float third,
                            short flags) {
    WorldPoint(x, y);
    PutDrawingVertex(index, x, y, startWidth, endWidth, third, flags);
}

// Takes a point already in drawing units, so that gsSetPolyvertices can convert with a map of its
// own. The index is not checked here; callers compare it with gsGetEffectiveVertexCount first.
void tPrimBuffer::PutDrawingVertex(long index, double x, double y, float startWidth, float endWidth,
                                   float third, short flags) {
    std::uint8_t* v = m_buffer.data() + PolylineLayout::kVertices + PolylineLayout::kVertexSize * index;
    // Start cleared no more than the prototype length, so the place of a later vertex can still
    // hold bytes of an earlier record.
    std::memset(v, 0, PolylineLayout::kVertexSize);
    cadPut(v, PolylineLayout::kVx, x);
    cadPut(v, PolylineLayout::kVy, y);
    cadPut(v, PolylineLayout::kVStartWidth, startWidth);
    cadPut(v, PolylineLayout::kVEndWidth, endWidth);
    cadPut(v, PolylineLayout::kVThird, third);
    cadPut(v, PolylineLayout::kVKind, flags);
}

// Appends one vertex, and returns -4 if the buffer holds no polyline or -9 if it is full, in both
// cases without a change.
int tPrimBuffer::gsSetPolyvertex(double x, double y, float startWidth, float endWidth, float third,
                                 short flags) {
    if (Type() != kRecPolyline)
        return -4;
    std::uint8_t* b = m_buffer.data();
    const int count = cadGet<std::int16_t>(b, PolylineLayout::kCount);
    if (count >= gsGetEffectiveVertexCount())
        return -9;
    PutVertex(count, x, y, startWidth, endWidth, third, flags);
    cadPut(b, PolylineLayout::kCount, static_cast<std::int16_t>(count + 1));
    // Here count is still the number before this vertex: the first one gives 82, the second 112.
    cadPut(b, 0, static_cast<std::int32_t>(82 + 30 * count));
    return 0;
}

// Appends as many points as fit, with widths, third value and flags all 0. If some do not fit, the
// ones taken stay in the record and the result is -9: with room for 5, a count of 8 adds 5. The
// array must hold two doubles for each point.
int tPrimBuffer::gsSetPolyvertices(short count, const double* points) {
    if (Type() != kRecPolyline)
        return -4;
    std::uint8_t* b = m_buffer.data();
    const int first = cadGet<std::int16_t>(b, PolylineLayout::kCount);
    // The upper bound is kept at 0 or more, because std::clamp needs its bounds in order and a
    // negative count would break that.
    const int taken = std::clamp(gsGetEffectiveVertexCount() - first, 0, std::max<int>(count, 0));
    if (taken == 0)
        return count > 0 ? -9 : 0;
    // The map is fetched once for the whole run, where PutVertex would go through the engine for
    // each point.
    const tDrawingDocument::tWorldToDrawingMap map = m_engine.WorldToDrawingMap();
    for (int i = 0; i < taken; ++i) {
        double x = points[2 * i], y = points[2 * i + 1];
        map.Map(x, y);
        PutDrawingVertex(first + i, x, y, 0, 0, 0, 0);
    }
    // The count and length as the last vertex added alone leaves them.
    const int last = first + taken - 1;
    cadPut(b, PolylineLayout::kCount, static_cast<std::int16_t>(last + 1));
    cadPut(b, 0, static_cast<std::int32_t>(82 + 30 * last));
    return taken < count ? -9 : 0;
}

// An index outside 0 to count - 1 gives -5. Only the low four bits of the stored flags are
// returned, so a vertex set with 0x13 reads back as 3.
int tPrimBuffer::gsGetPolyvertex(short index, double& x, double& y, float& startWidth, float& endWidth,
                                 float& third, short& kind) {
    if (Type() != kRecPolyline)
        return -3;
    const std::uint8_t* b = m_buffer.data();
    if (index < 0 || index >= cadGet<std::int16_t>(b, PolylineLayout::kCount))
        return -5;
    const std::uint8_t* v = b + PolylineLayout::kVertices + PolylineLayout::kVertexSize * index;
    x = cadGet<double>(v, PolylineLayout::kVx);
    y = cadGet<double>(v, PolylineLayout::kVy);
    DrawingPoint(x, y);
    startWidth = cadGet<float>(v, PolylineLayout::kVStartWidth);
    endWidth = cadGet<float>(v, PolylineLayout::kVEndWidth);
    third = cadGet<float>(v, PolylineLayout::kVThird);
    kind = static_cast<short>(cadGet<std::int16_t>(v, PolylineLayout::kVKind) & 15);
    return 0;
}

// Adds the buffer's record to the drawing in one of two ways: a pattern header opens a new object,
// and any other kind becomes an element of the current one. The buffer is left as it was, so the
// same record can be added again.
int tPrimBuffer::gsAddPrim() {
    tVirtualDrawing& vd = m_engine.GetVirtualDrawing();
    tLayerTable& layers = m_engine.GetLayerTable();
    const std::uint8_t* b = m_buffer.data();
    const int type = Type();
    if (type == kRecPatternHeader) {
        tPatternHeader h(const_cast<std::uint8_t*>(b));
        const int layer = h.GetLayer();
        if (layer != layers.GetCurrentLayer()) {
            if (layer < 0 || layer >= layers.GetCount())
                return -1;
            layers.SetCurrentLayer(layer);
        }
        vd.addpat(h.GetName());
        // Has to be asked after addpat, so that it is the new object that is filled. The fields
        // are copied one by one and not as a whole record: the name has already gone in through
        // addpat, and the new object keeps its own length.
        std::uint8_t* current = vd.CurrentObject();
        cadPut(current, 6, cadGet<std::int32_t>(b, 6));
        cadPut(current, 10, cadGet<std::uint16_t>(b, 10));
        std::memcpy(current + PatternLayout::kParentName, b + PatternLayout::kParentName,
                    PatternLayout::kNameSize);
        // One copy takes both hook coordinates, two doubles, and the next takes both scales and
        // the rotation, three floats, so these fields must stay side by side.
        std::memcpy(current + PatternLayout::kHookX, b + PatternLayout::kHookX, 16);
        std::memcpy(current + PatternLayout::kScaleX, b + PatternLayout::kScaleX, 12);
        current[PatternLayout::kObjectType] = b[PatternLayout::kObjectType];
        current[PatternLayout::kMark] = b[PatternLayout::kMark];
        std::memcpy(current + PatternLayout::kLayer, b + PatternLayout::kLayer, 6);
        return 0;
    }
    // Records too long for their kind (a deleted-entity record read back) are refused like bad kinds.
    const std::int32_t length = cadRecordLength(b);
    if (!HasPrototype(type) || length <= 0 || length > static_cast<std::int32_t>(m_buffer.size())) {
        cadWarningBox(nullptr, "Bad id %d passed to CADControl", type);
        return -1;
    }
    // A change of layer also opens a new object named "_", so the record does not land in the
    // object begun on the previous layer. Setting another layer between two primitives therefore
    // ends the object started by gsStartPat.
    if (m_header.layer != layers.GetCurrentLayer()) {
        if (m_header.layer < 0 || m_header.layer >= layers.GetCount())
            return -1;
        layers.SetCurrentLayer(m_header.layer);
        vd.addpat("_");
    }
    // Drawing uses the element AddRecord returns, not the buffer, and is left out when there is
    // none. The draw layer is set just before.
    if (std::uint8_t* element = m_engine.AddRecord(b)) {
        m_engine.SetDrawLayer(layers.GetCurrentLayer());
        m_engine.DrawElement(element);
    }
    m_engine.SetDataDirty(true);
    return 0;
}

// The object is started in any case. The result -1 only says that the name was null or had to be
// corrected; the cut to 15 characters made here does not count as a correction.
int tPrimBuffer::gsStartPat(const char* name) {
    std::string corrected = name != nullptr ? name : "";
    cadCorrectName(corrected, true);
    m_engine.GetVirtualDrawing().addpat(corrected.substr(0, 15).c_str());
    m_engine.SetDataDirty(true);
    return name == nullptr || corrected != name ? -1 : 0;
}

// Unlike gsStartPat, writes a corrected name back into the caller's buffer, which must have room
// for it. The group flag is set last because it belongs to the object that addpat has just made
// current.
void tPrimBuffer::gsStartGroup(char* name) {
    std::string corrected = name != nullptr ? name : "";
    cadCorrectName(corrected, true);
    if (name != nullptr && corrected != name)
        std::strcpy(name, corrected.c_str());
    m_engine.GetVirtualDrawing().addpat(corrected.substr(0, 15).c_str());
    m_engine.SetDataDirty(true);
    tRecordFlags(m_engine.GetVirtualDrawing().CurrentObject()).SetGroup(true);
}

// The new object gets its mark after ChangePatternMarks, so that call cannot alter it.
void tPrimBuffer::gsClearWorkSpace() {
    tVirtualDrawing& vd = m_engine.GetVirtualDrawing();
    vd.addpat("_");
    m_engine.ChangePatternMarks(0, 0);
    tPatternHeader(vd.CurrentObject()).SetMark(1);
}

// Copies at most the buffer's size. The length field inside the copy still gives the full length,
// by which gsAddPrim recognises and refuses a record that was cut. The layer comes from the
// caller, and of the header nothing else is filled; gsGetPrimHeader reads the rest.
void tPrimBuffer::LoadElement(const std::uint8_t* record, int layer) {
    const std::int32_t length =
        std::min<std::int32_t>(cadRecordLength(record), static_cast<std::int32_t>(m_buffer.size()));
    std::memcpy(m_buffer.data(), record, static_cast<std::size_t>(length));
    m_header.layer = layer;
    const int type = cadRecordType(record);
    // gsGetFont and gsSetFont work on m_font, so the element's font is brought there. A dimension
    // takes it from the drawing's dimension default. The range test relies on the dimension kinds
    // being numbered in a row.
    if (type == kRecText)
        std::memcpy(m_font + kFontPartStart, record + kFontPartInText, kFontPartLength);
    else if (type >= kRecLinearDim && type <= kRecRadialDim)
        std::memcpy(m_font + kFontPartStart, DimensionFont() + kFontPartStart, kFontPartLength);
}

// Overwrites the target in place, so the kind (-7) and the length (-8) must match; a longer record
// would run over what follows. A text whose length changed since LoadElement can therefore not be
// stored this way.
int tPrimBuffer::StoreElement(std::uint8_t* target) {
    std::uint8_t* b = m_buffer.data();
    const int type = cadRecordType(b);
    if (cadRecordType(target) != type)
        return -7;
    if (cadRecordLength(target) != cadRecordLength(b))
        return -8;
    // Brings font changes made since loading into the text record before it is copied out. For a
    // dimension they go into the drawing's dimension default, and so are shared by the other
    // dimensions.
    if (type == kRecText)
        std::memcpy(b + kFontPartInText, m_font + kFontPartStart, kFontPartLength);
    else if (type >= kRecLinearDim && type <= kRecRadialDim)
        std::memcpy(DimensionFont() + kFontPartStart, m_font + kFontPartStart, kFontPartLength);
    std::memcpy(target, b, static_cast<std::size_t>(cadRecordLength(b)));
    return 0;
}

// Points into the drawing's own record and is no copy: writing through it changes the default
// itself. The FontLayout offsets apply from here.
std::uint8_t* tPrimBuffer::DimensionFont() const {
    return m_engine.GetDrawingState().GetRecord(kRecDimDefault) + kDimensionFontOffset;
}
