#pragma once
// Field offsets of the element records, and the length rule of the records
// that carry a text.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"

struct LineLayout {
    static constexpr std::int32_t kX1 = 12, kY1 = 20, kX2 = 28, kY2 = 36;  // doubles
    static constexpr std::int32_t kStyle = 46;     // int16: symbol block key for line type 240
    static constexpr std::int32_t kPen = 48;       // int32
    static constexpr std::int32_t kLineType = 52;  // byte
    static constexpr std::int32_t kWidth = 54;     // float
};
static_assert(LineLayout::kWidth + 4 + 2 == kLineLength);

struct ArcLayout {
    static constexpr std::int32_t kStartX = 12, kStartY = 20, kCentreX = 28, kCentreY = 36;
    static constexpr std::int32_t kEndX = 44, kEndY = 52;
    static constexpr std::int32_t kCw = 60;        // int16
    static constexpr std::int32_t kStyle = 62;     // int16
    static constexpr std::int32_t kPen = 64;       // int32
    static constexpr std::int32_t kLineType = 68;  // byte
    static constexpr std::int32_t kWidth = 70;     // float
    static constexpr std::int32_t kAspect = 74;    // float
    static constexpr std::int32_t kAngle = 78;     // float, degrees
};
static_assert(ArcLayout::kAngle + 4 + 2 == kArcLength);

inline constexpr std::int32_t kSymbolLineType = 240;

struct TextLayout {
    static constexpr std::int32_t kX = 12, kY = 20;
    static constexpr std::int32_t kP1X = 28, kP1Y = 36, kP2X = 44, kP2Y = 52;
    static constexpr std::int32_t kDefaults = 60;  // first 84 bytes of a text default
    static constexpr std::int32_t kPen = 72;       // int32
    static constexpr std::int32_t kLorg = 76;      // byte
    static constexpr std::int32_t kAngle = 77;     // int16, tenths of a degree
    static constexpr std::int32_t kHeight = 81;    // float
    static constexpr std::int32_t kWidth = 85;     // float
    static constexpr std::int32_t kFont = 109;     // char[32]
    static constexpr std::int32_t kStyle = 141;    // int16
    static constexpr std::int32_t kCharsetFrame = 144;
    static constexpr std::int32_t kText = 146;
    static constexpr std::int32_t kMaxText = 3999;
};
static_assert(TextLayout::kDefaults + 84 == TextLayout::kCharsetFrame);
static_assert(TextLayout::kText + TextLayout::kMaxText + 1 == kTextMaxLength);

struct LinearDimLayout {
    static constexpr std::int32_t kX1 = 12, kY1 = 20, kX2 = 28, kY2 = 36, kX3 = 44, kY3 = 52;
    static constexpr std::int32_t kP1X = 60, kP1Y = 68, kP2X = 76, kP2Y = 84;
    static constexpr std::int32_t kArrow1 = 92, kArrow2 = 93;  // bytes
    static constexpr std::int32_t kPen = 94;                   // int32
    static constexpr std::int32_t kAngle = 98;                 // int16 tenths
    static constexpr std::int32_t kTextAngle = 100;            // int16 tenths, the second text angle
    static constexpr std::int32_t kDimType = 102;              // byte
    static constexpr std::int32_t kText = 106;
    static constexpr std::int32_t kMaxText = 149;
};
static_assert(LinearDimLayout::kText + LinearDimLayout::kMaxText + 1 == kLinearDimMaxLength);

struct AngularDimLayout {
    static constexpr std::int32_t kCentreX = 12, kCentreY = 20, kLeg1X = 28, kLeg1Y = 36, kLeg2X = 44,
                                  kLeg2Y = 52;
    static constexpr std::int32_t kP1X = 60, kP1Y = 68, kP2X = 76, kP2Y = 84;
    static constexpr std::int32_t kPen = 94;
    static constexpr std::int32_t kTextX = 98, kTextY = 106;
    static constexpr std::int32_t kKind = 116;  // byte
    static constexpr std::int32_t kText = 120;
    static constexpr std::int32_t kMaxText = 149;
};
static_assert(AngularDimLayout::kText + AngularDimLayout::kMaxText + 1 == kAngularDimMaxLength);

struct RadialDimLayout {
    static constexpr std::int32_t kCentreX = 12, kCentreY = 20, kRimX = 28, kRimY = 36, kX3 = 44, kY3 = 52;
    static constexpr std::int32_t kP1X = 60, kP1Y = 68, kP2X = 76, kP2Y = 84;
    static constexpr std::int32_t kMiddleText = 93;  // byte: the text at the middle of the radius
    static constexpr std::int32_t kPen = 94;
    static constexpr std::int32_t kAngle = 98;   // int16 tenths
    static constexpr std::int32_t kFlags = 100;  // int32, bit 16 radius
    static constexpr std::int32_t kText = 104;
    static constexpr std::int32_t kMaxText = 149;
};
static_assert(RadialDimLayout::kText + RadialDimLayout::kMaxText + 1 == kRadialDimMaxLength);

struct ArrowLayout {
    static constexpr std::int32_t kX1 = 12, kY1 = 20, kX2 = 28, kY2 = 36;
    static constexpr std::int32_t kStyle = 44;                        // copy of an arrow defaults record
    static constexpr std::int32_t kPen = 54;                          // int32
    static constexpr std::int32_t kHeadLength = 58, kHeadWidth = 62;  // floats
    static constexpr std::int32_t kHeadStyle = 66;                    // int16
};
static_assert(ArrowLayout::kStyle + kArrowDefaultsLength == kArrowLength);
static_assert(ArrowLayout::kHeadStyle + 2 == kArrowLength);

struct DataItemLayout {
    static constexpr std::int32_t kX = 12, kY = 20;
    static constexpr std::int32_t kItemFlags = 28;  // int16: kind in bits 0-4, flag bit 5
    static constexpr std::int32_t kValue = 30;      // int32
    static constexpr std::int32_t kText = 34;
    static constexpr std::int32_t kMaxText = 519;
    static constexpr std::int32_t kAddedMaxText = 148;
};
static_assert(DataItemLayout::kText + DataItemLayout::kMaxText + 1 == kDataItemMaxLength);

struct PolylineLayout {
    static constexpr std::int32_t kFlags32 = 10;  // int32: common flags, spline kind 17-19, closed 20
    static constexpr std::int32_t kStartNode = 14, kEndNode = 18;
    static constexpr std::int32_t kStartWidth = 22, kEndWidth = 26;  // floats
    static constexpr std::int32_t kStyle = 30;                       // int16
    static constexpr std::int32_t kPen = 32;                         // int32
    static constexpr std::int32_t kHatch = 36;                       // int32
    static constexpr std::int32_t kCarried = 40;                     // double
    static constexpr std::int32_t kLineType = 48;                    // byte
    static constexpr std::int32_t kCount = 50;                       // int16
    static constexpr std::int32_t kVertices = 52;
    static constexpr std::int32_t kVertexSize = 30;
    // within a vertex
    static constexpr std::int32_t kVx = 0, kVy = 8, kVStartWidth = 16, kVEndWidth = 20, kVThird = 24,
                                  kVKind = 28;
};
static_assert(PolylineLayout::kVertices + PolylineLayout::kVertexSize == kPolylinePrototypeLength);
static_assert(PolylineLayout::kVKind + 2 == PolylineLayout::kVertexSize);

struct PointLayout {
    static constexpr std::int32_t kX = 14, kY = 22, kPen = 44;
};

struct InsertLayout {
    static constexpr std::int32_t kBlockKey = 12;  // int16
    static constexpr std::int32_t kX = 14, kY = 22;
    static constexpr std::int32_t kScaleX = 38, kScaleY = 46, kRotation = 62;  // doubles
    static constexpr std::int32_t kPen = 70;                                   // int32
    static constexpr std::int32_t kLineType = 74;                              // int16
};
static_assert(InsertLayout::kLineType + 2 <= kBlockInsertLength);

struct BitmapLayout {
    static constexpr std::int32_t kX = 12, kY = 20;
    static constexpr std::int32_t kPixelsX = 28, kPixelsY = 30;  // uint16
    static constexpr std::int32_t kPixelSizeX = 32, kPixelSizeY = 40;
    // Image reference: an index into the image side table while loaded, 0
    // otherwise; files always get 0 (no address fits 32 bits here).
    static constexpr std::int32_t kImageRef = 48;
    static constexpr std::int32_t kPath = 52;
    static constexpr std::int32_t kPathSize = 260;
    static constexpr std::int32_t kRotation = 312;   // double
    static constexpr std::int32_t kClipCount = 320;  // int16
    static constexpr std::int32_t kClipVertices = 322;
    static constexpr std::int32_t kVertexSize = 30;
};
static_assert(BitmapLayout::kPath + BitmapLayout::kPathSize == BitmapLayout::kRotation);
static_assert(BitmapLayout::kClipVertices + BitmapLayout::kVertexSize == kNewBitmapBaseLength);

// Offset of vertex i within a polyline record.
constexpr std::int32_t cadPolylineVertex(int i) {
    return PolylineLayout::kVertices + i * PolylineLayout::kVertexSize;
}
// The vertices a polyline record really holds: its count, cut to what its
// length has room for, so that a damaged count never leads past the record.
CAD_EXPORT int cadPolylineVertexCount(const std::uint8_t* e);

// Offset of the text field of a text-bearing record type (6 to 9), 0 for others.
CAD_EXPORT std::int32_t cadTextOffset(int type);
// The length a record of a text-bearing type needs for a text of n characters:
// offset + n + 1, rounded up to even. Other types keep the length they have.
CAD_EXPORT std::int32_t cadTextRecordLength(int type, std::int32_t textLength);
// The most characters the text field of a text-bearing type holds.
CAD_EXPORT std::int32_t cadMaxTextLength(int type);
