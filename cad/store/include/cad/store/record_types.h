#pragma once
// Record type ids of the drawing stream and the lengths of their prototypes.

#include <cstdint>

#include "cad/base/cad_export.h"

enum tRecordType : std::int16_t {
    kRecDrgHeader = 1,
    kRecPatternHeader = 2,
    kRecLine = 3,
    kRecArc = 4,
    kRecString = 5,
    kRecText = 6,
    kRecLinearDim = 7,
    kRecAngularDim = 8,
    kRecRadialDim = 9,
    kRecArrow = 10,
    kRecMarker = 11,
    kRecDataItem = 12,
    kRecLineOrArc = 13,
    kRecExtrusion = 14,
    kRecFacet3D = 15,
    kRecLine3D = 16,
    kRecFileBlockId = 17,
    kRecDeleted = 18,
    kRecAnyDim = 19,
    kRecTextDefault = 20,
    kRecDimDefault = 21,
    kRecOldBitmap = 22,
    kRecParallelDefaults = 23,
    kRecDrawingDefaults = 24,
    kRecViewSettings = 25,
    kRecTextBalloon = 26,
    kRecArrowDefaults = 27,
    kRecGridDefaults = 28,
    kRecStoreDefaults = 29,
    kRecLayerDef = 30,
    kRecLayerTable = 31,
    kRecZoomDefaults = 32,
    kRecHatchTable = 33,
    kRecPrinterDefaults = 34,
    kRecLineArcDefaults = 35,
    kRecPolyline = 36,
    kRecPoint = 37,
    kRecAlignmentDefaults = 38,
    kRecBlockHeader = 39,
    kRecBlockInsert = 40,
    kRecVersionInfo = 41,
    kRecGeometryLinePen = 42,
    kRecLoadedFileblocks = 43,
    kRecUnloadedFileblocks = 44,
    kRecCursor = 45,
    kRecLinetypeData = 46,
    kRecHatchData = 47,
    kRecNewBitmap = 48,
};

inline constexpr int kRecordTypeCount = 50;  // ids 0 to 49 of the record table
inline constexpr int kFirstElementType = 3;
inline constexpr int kLastElementType = 48;

// Prototype lengths (0 for a selector or a type with no record of its own).
inline constexpr std::int32_t kDrgHeaderLength = 428;
inline constexpr std::int32_t kPatternHeaderLength = 124;
inline constexpr std::int32_t kLineLength = 60;
inline constexpr std::int32_t kArcLength = 84;
inline constexpr std::int32_t kStringLength = 16;
inline constexpr std::int32_t kTextMaxLength = 4146;
inline constexpr std::int32_t kLinearDimMaxLength = 256;
inline constexpr std::int32_t kAngularDimMaxLength = 270;
inline constexpr std::int32_t kRadialDimMaxLength = 254;
inline constexpr std::int32_t kArrowLength = 68;
inline constexpr std::int32_t kMarkerLength = 34;
inline constexpr std::int32_t kDataItemMaxLength = 554;
inline constexpr std::int32_t kExtrusionLength = 42;
inline constexpr std::int32_t kFacet3DLength = 124;
inline constexpr std::int32_t kLine3DLength = 70;
inline constexpr std::int32_t kTextDefaultLength = 86;
inline constexpr std::int32_t kDimDefaultLength = 162;
inline constexpr std::int32_t kParallelDefaultsLength = 262;
inline constexpr std::int32_t kDrawingDefaultsLength = 272;
inline constexpr std::int32_t kViewSettingsLength = 106;
inline constexpr std::int32_t kTextBalloonLength = 16;
inline constexpr std::int32_t kArrowDefaultsLength = 24;
inline constexpr std::int32_t kGridDefaultsLength = 48;
inline constexpr std::int32_t kStoreDefaultsLength = 300;
inline constexpr std::int32_t kLayerDefLength = 62;
inline constexpr std::int32_t kLayerTableLength = 30;
inline constexpr std::int32_t kZoomDefaultsLength = 494;
inline constexpr std::int32_t kHatchTableLength = 60;
inline constexpr std::int32_t kPrinterDefaultsLength = 5184;
inline constexpr std::int32_t kLineArcDefaultsLength = 96;
inline constexpr std::int32_t kPolylinePrototypeLength = 82;
inline constexpr std::int32_t kPointLength = 172;
inline constexpr std::int32_t kAlignmentDefaultsLength = 24;
inline constexpr std::int32_t kBlockHeaderLength = 510;
inline constexpr std::int32_t kBlockInsertLength = 112;
inline constexpr std::int32_t kVersionInfoLength = 14;
inline constexpr std::int32_t kGeometryLinePenLength = 96;
inline constexpr std::int32_t kCursorLength = 496;
inline constexpr std::int32_t kLinetypeDataLength = 106;
inline constexpr std::int32_t kHatchDataLength = 80;
inline constexpr std::int32_t kNewBitmapBaseLength = 352;

// The lengths a record of a type may have by its layout: a fixed layout's own
// length; a record with a text from an empty text to a full one; a polyline or
// a picture from its fixed part on. Types with no layout of their own
// (selectors, deleted records, old pictures, which the load upgrades or
// deletes by their length) take any length.
struct tLayoutLengths {
    std::int32_t least;
    std::int32_t most;
};
CAD_EXPORT tLayoutLengths cadLayoutLengths(int type);

// The display name of a record type ("line", "pattern header" ...); "unknown
// entity" for types without one and for ids outside 1 to 48.
CAD_EXPORT const char* cadRecordTypeName(int type);
