// The gs calls of dimensions and the drawing's default dimension style.
#include <algorithm>
#include <cstring>
#include <string>

#include "cad/engine/cad_engine.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/window/prim_buffer.h"

namespace {

// The dimension-default record: its style switch.
constexpr std::int32_t kDimDefaultStyle = 20;

std::int32_t TextOffsetOf(int type) {
    return cadTextOffset(type);
}

// Copies the text out: -2 (-1 for angular dimensions) without a buffer, else its length.
int CopyTextOut(const std::uint8_t* record, int type, char* text) {
    const char* s = reinterpret_cast<const char*>(record + TextOffsetOf(type));
    // The search stops at the longest length allowed for the kind, so a text field without a zero
    // does not run on into other bytes.
    const auto length = static_cast<int>(strnlen(s, static_cast<std::size_t>(cadMaxTextLength(type))));
    // A null buffer skips the copy and the length is still returned; the negative results for a
    // missing buffer come from the callers. Otherwise the buffer needs room for the kind's longest
    // text and a zero.
    if (text != nullptr) {
        std::memcpy(text, s, static_cast<std::size_t>(length));
        text[length] = '\0';
    }
    return length;
}

}  // namespace

// Shared start of the three kinds of dimension. The record is first started with room for the
// longest text, so that all of it is cleared, and gets its real length at the end. Text over the
// kind's limit is cut, and a null text counts as empty.
std::uint8_t* tPrimBuffer::StartDimension(int type, const double* points, int count, const char* text) {
    std::string s = text != nullptr ? text : "";
    const auto most = static_cast<std::size_t>(cadMaxTextLength(type));
    if (s.size() > most)
        s.resize(most);
    std::uint8_t* b = Start(type, cadTextRecordLength(type, static_cast<std::int32_t>(most)));
    for (int i = 0; i < count; ++i) {
        double x = points[2 * i], y = points[2 * i + 1];
        WorldPoint(x, y);
        // Each point takes 16 bytes from offset 12 on, so the third one has x at 44 and y at 52.
        // DimensionPoints reads by the same rule.
        cadPut(b, 12 + 16 * i, x);
        cadPut(b, 20 + 16 * i, y);
    }
    // The extra byte copies the closing zero.
    std::memcpy(b + TextOffsetOf(type), s.c_str(), s.size() + 1);
    cadPut(b, 0, cadTextRecordLength(type, static_cast<std::int32_t>(s.size())));
    return b;
}

// Returns false without touching the array if the buffer holds another kind, so callers can use it
// as their kind check. The array needs room for 2 * count doubles.
bool tPrimBuffer::DimensionPoints(int type, double* points, int count) const {
    if (Type() != type)
        return false;
    const std::uint8_t* b = m_buffer.data();
    for (int i = 0; i < count; ++i) {
        double x = cadGet<double>(b, 12 + 16 * i), y = cadGet<double>(b, 20 + 16 * i);
        DrawingPoint(x, y);
        points[2 * i] = x;
        points[2 * i + 1] = y;
    }
    return true;
}

int tPrimBuffer::gsSetDim(double x1, double y1, double x2, double y2, double x3, double y3, short flag1,
                          short flag2, short angle, short value1, short style, short value2,
                          const char* text) {
    const double points[6] = {x1, y1, x2, y2, x3, y3};
    // Must come before the other fields are written, since it clears the record.
    std::uint8_t* b = StartDimension(kRecLinearDim, points, 3, text);
    // Both arrow flags are kept in one byte each and read back unsigned: -1 returns as 255.
    b[LinearDimLayout::kArrow1] = static_cast<std::uint8_t>(flag1);
    b[LinearDimLayout::kArrow2] = static_cast<std::uint8_t>(flag2);
    cadPut(b, LinearDimLayout::kAngle, angle);
    cadPut(b, LinearDimLayout::kAngle + 2, value1);
    b[LinearDimLayout::kDimType] = static_cast<std::uint8_t>(style);
    cadPut(b, LinearDimLayout::kDimType + 2, value2);
    return 0;
}

// Kind and text buffer are both checked before any output is written. On success the result is the
// length of the text, so 0 means an empty text and only negative values are failures.
int tPrimBuffer::gsGetDim(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3,
                          short& flag1, short& flag2, short& angle, short& value1, short& style,
                          short& value2, char* text) {
    if (Type() != kRecLinearDim)
        return -3;
    if (text == nullptr)
        return -2;
    double p[6];
    DimensionPoints(kRecLinearDim, p, 3);
    x1 = p[0], y1 = p[1], x2 = p[2], y2 = p[3], x3 = p[4], y3 = p[5];
    const std::uint8_t* b = m_buffer.data();
    flag1 = b[LinearDimLayout::kArrow1];
    flag2 = b[LinearDimLayout::kArrow2];
    angle = cadGet<std::int16_t>(b, LinearDimLayout::kAngle);
    value1 = cadGet<std::int16_t>(b, LinearDimLayout::kAngle + 2);
    style = b[LinearDimLayout::kDimType];
    value2 = cadGet<std::int16_t>(b, LinearDimLayout::kDimType + 2);
    return CopyTextOut(b, kRecLinearDim, text);
}

int tPrimBuffer::gsSetAdim(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4, short flag1, short flag2, short value1, short kind, short value2,
                           const char* text) {
    const double points[6] = {x1, y1, x2, y2, x3, y3};
    std::uint8_t* b = StartDimension(kRecAngularDim, points, 3, text);
    // The fourth point lies apart from the run of three that StartDimension fills, so it is
    // converted and stored on its own.
    WorldPoint(x4, y4);
    cadPut(b, AngularDimLayout::kTextX, x4);
    cadPut(b, AngularDimLayout::kTextY, y4);
    b[92] = static_cast<std::uint8_t>(flag1);
    b[93] = static_cast<std::uint8_t>(flag2);
    cadPut(b, AngularDimLayout::kKind - 2, value1);
    b[AngularDimLayout::kKind] = static_cast<std::uint8_t>(kind);
    cadPut(b, AngularDimLayout::kKind + 2, value2);
    return 0;
}

int tPrimBuffer::gsGetAdim(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3, double& x4,
                           double& y4, short& flag1, short& flag2, short& value1, short& kind, short& value2,
                           char* text) {
    double p[6];
    if (!DimensionPoints(kRecAngularDim, p, 3))
        return -3;
    x1 = p[0], y1 = p[1], x2 = p[2], y2 = p[3], x3 = p[4], y3 = p[5];
    const std::uint8_t* b = m_buffer.data();
    x4 = cadGet<double>(b, AngularDimLayout::kTextX);
    y4 = cadGet<double>(b, AngularDimLayout::kTextY);
    DrawingPoint(x4, y4);
    flag1 = b[92];
    flag2 = b[93];
    value1 = cadGet<std::int16_t>(b, AngularDimLayout::kKind - 2);
    kind = b[AngularDimLayout::kKind];
    value2 = cadGet<std::int16_t>(b, AngularDimLayout::kKind + 2);
    // This check comes after the other outputs are filled, so a caller without a text buffer gets
    // -1 but still has the points and flags; gsGetDim returns before writing them.
    if (text == nullptr)
        return -1;
    return CopyTextOut(b, kRecAngularDim, text);
}

int tPrimBuffer::gsSetRdim(double x1, double y1, double x2, double y2, double x3, double y3, short flag1,
                           short flag2, short value1, short style, short radius, short flagB, short flagC,
                           const char* text) {
    const double points[6] = {x1, y1, x2, y2, x3, y3};
    std::uint8_t* b = StartDimension(kRecRadialDim, points, 3, text);
    b[92] = static_cast<std::uint8_t>(flag1);
    b[93] = static_cast<std::uint8_t>(flag2);
    cadPut(b, RadialDimLayout::kFlags - 2, value1);
    // Style takes the low eight bits, and radius, flagB and flagC take bits 16, 17 and 18. Style 2
    // with radius 1, flagB 0 and flagC 1 gives 0x50002. Only the lowest bit of each of the three
    // switches counts, so a radius of 2 is stored as 0.
    const std::uint32_t flags =
        (static_cast<std::uint32_t>(style) & 0xFFu) | ((static_cast<std::uint32_t>(radius) & 1u) << 16) |
        ((static_cast<std::uint32_t>(flagB) & 1u) << 17) | ((static_cast<std::uint32_t>(flagC) & 1u) << 18);
    cadPut(b, RadialDimLayout::kFlags, flags);
    return 0;
}

int tPrimBuffer::gsGetRdim(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3,
                           short& flag1, short& flag2, short& value1, short& style, short& radius,
                           short& flagB, short& flagC, char* text) {
    double p[6];
    if (!DimensionPoints(kRecRadialDim, p, 3))
        return -3;
    x1 = p[0], y1 = p[1], x2 = p[2], y2 = p[3], x3 = p[4], y3 = p[5];
    const std::uint8_t* b = m_buffer.data();
    flag1 = b[92];
    flag2 = b[93];
    value1 = cadGet<std::int16_t>(b, RadialDimLayout::kFlags - 2);
    // Takes the word apart as gsSetRdim packed it: 0x50002 gives style 2, radius 1, flagB 0 and
    // flagC 1.
    const auto flags = cadGet<std::uint32_t>(b, RadialDimLayout::kFlags);
    style = static_cast<short>(flags & 0xFFu);
    radius = static_cast<short>((flags >> 16) & 1u);
    flagB = static_cast<short>((flags >> 17) & 1u);
    flagC = static_cast<short>((flags >> 18) & 1u);
    // The text buffer may be null here, and the length is dropped: success is 0, not the text
    // length as in gsGetDim and gsGetAdim.
    CopyTextOut(b, kRecRadialDim, text);
    return 0;
}

// Reads the drawing's dimension-default record and not the buffer, so it can be called whatever
// the buffer holds.
int tPrimBuffer::gsGetDimDefStyle(short& style) {
    style = cadGet<std::int16_t>(m_engine.GetDrawingState().GetRecord(kRecDimDefault), kDimDefaultStyle);
    return 0;
}

// Stores a plain switch: any style other than 0 is kept as 1, so 5 reads back as 1.
int tPrimBuffer::gsSetDimDefStyle(short style) {
    cadPut<std::int16_t>(m_engine.GetDrawingState().GetRecord(kRecDimDefault), kDimDefaultStyle,
                         style != 0 ? 1 : 0);
    return 0;
}
