#pragma once
// Windows metafile pictures as other programs put them on the clipboard: the
// bytes read into records, every length checked against what holds it, and
// the parameters of the records the paste turns into elements.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

// Record functions (the metafile format's own numbers).
enum : std::uint16_t {
    kWmfEof = 0x0000,
    kWmfSaveDc = 0x001E,
    kWmfSetMapMode = 0x0103,
    kWmfRestoreDc = 0x0127,
    kWmfInvertRegion = 0x012A,
    kWmfPaintRegion = 0x012B,
    kWmfSelectClipRegion = 0x012C,
    kWmfSelectObject = 0x012D,
    kWmfSetTextAlign = 0x012E,
    kWmfDeleteObject = 0x01F0,
    kWmfSetTextColor = 0x0209,
    kWmfSetWindowOrg = 0x020B,
    kWmfSetWindowExt = 0x020C,
    kWmfSetViewportOrg = 0x020D,
    kWmfSetViewportExt = 0x020E,
    kWmfOffsetWindowOrg = 0x020F,
    kWmfOffsetViewportOrg = 0x0211,
    kWmfLineTo = 0x0213,
    kWmfMoveTo = 0x0214,
    kWmfOffsetClipRgn = 0x0220,
    kWmfFillRegion = 0x0228,
    kWmfPolygon = 0x0324,
    kWmfPolyline = 0x0325,
    kWmfScaleWindowExt = 0x0410,
    kWmfScaleViewportExt = 0x0412,
    kWmfEllipse = 0x0418,
    kWmfFloodFill = 0x0419,
    kWmfRectangle = 0x041B,
    kWmfSetPixel = 0x041F,
    kWmfFrameRegion = 0x0429,
    kWmfTextOut = 0x0521,
    kWmfRoundRect = 0x061C,
    kWmfPatBlt = 0x061D,
    kWmfEscape = 0x0626,
    kWmfArc = 0x0817,
    kWmfPie = 0x081A,
    kWmfBitBlt = 0x0922,
    kWmfStretchBlt = 0x0B23,
    kWmfCreatePenIndirect = 0x02FA,
    kWmfCreateFontIndirect = 0x02FB,
    kWmfCreateBrushIndirect = 0x02FC,
};

// The largest text a TEXTOUT may carry: the library's shared text buffer.
inline constexpr int kWmfMaxText = 65000;

// One record: its function and its parameters as 16-bit words.
struct tWmfRecord {
    std::uint16_t function = 0;
    std::vector<std::int16_t> params;
    // Parameter i, 0 past the end (records cut short read as zeros only
    // through this, never beyond their bytes).
    int Param(std::size_t i) const { return i < params.size() ? params[i] : 0; }
};

struct tWmfPicture {
    // The placeable header's frame (logical units) and units per inch, when it has one.
    bool placeable = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    int unitsPerInch = 0;
    std::uint16_t objectCount = 0;  // the size of the object table the header asks
    std::vector<tWmfRecord> records;
};

enum class tWmfReadResult {
    ok,
    notMetafile,  // no metafile header
    damaged,      // a length that leaves the bytes, or a record shorter than its head
};

// Reads a metafile (with or without a placeable header) up to its end record
// or the end of the bytes.
CAD_EXPORT tWmfReadResult cadReadWmf(const std::uint8_t* data, std::size_t size, tWmfPicture& picture);

// TEXTOUT's string and reference point; false when the record's count leaves
// the record or passes kWmfMaxText.
CAD_EXPORT bool cadWmfTextOut(const tWmfRecord& record, std::string& text, int& x, int& y);
// POLYLINE's and POLYGON's points; false when the count leaves the record.
CAD_EXPORT bool cadWmfPoints(const tWmfRecord& record, std::vector<std::pair<int, int>>& points);

// A LOGPEN or LOGFONT as CREATEPENINDIRECT and CREATEFONTINDIRECT give them.
struct tWmfPen {
    int style = 0;
    int width = 0;
    std::uint32_t colour = 0;
};
struct tWmfFont {
    int height = 0, width = 0, escapement = 0, orientation = 0, weight = 0;
    std::uint8_t italic = 0, underline = 0, strikeOut = 0, charSet = 0;
    std::uint8_t outPrecision = 0, clipPrecision = 0, quality = 0, pitchAndFamily = 0;
    std::string face;  // at most 31 characters
};
// false when the record is too short for the structure.
CAD_EXPORT bool cadWmfPen(const tWmfRecord& record, tWmfPen& pen);
CAD_EXPORT bool cadWmfFont(const tWmfRecord& record, tWmfFont& font);
