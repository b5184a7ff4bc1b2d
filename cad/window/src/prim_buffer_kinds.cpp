// The gs calls of object headers, arrows, bitmaps and polyline details.
#include <algorithm>
#include <cstring>
#include <utility>

#include "cad/engine/cad_engine.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/window/prim_buffer.h"

namespace {

// The arrow-settings block that closes an arrow record.
constexpr std::int32_t kArrowBlockLength = 24;
// Kept as a 16-bit constant: gsSetArrow passes it to cadPut, and the type of the value fixes how
// many bytes are written.
constexpr std::int16_t kArrowBlockType = 27;
// A new bitmap shows its image (bit 3) with the "Thin Pixels" resampling (mode 2 in bits 4-5).
constexpr std::uint16_t kNewBitmapFlags = (1u << 3) | (2u << 4);

}  // namespace

// Rewrites the loaded object header through gsSetObject, then puts back the fields a caller may
// not change. A layer number at or above the table's count gives -1, and a buffer holding another
// record type gives -7. Both tests come before any write, so a refused call leaves the buffer as
// it was.
int tPrimBuffer::gsUpdateObject(const char* parent, const char* name, short group, double x, double y,
                                float scaleX, float scaleY, float angle, short state, short mark, short layer,
                                long hatch) {
    if (layer >= m_engine.GetLayerTable().GetCount())
        return -1;
    if (Type() != kRecPatternHeader)
        return -7;
    // The restore below writes through this pointer too, so gsSetObject must leave the buffer's
    // storage where it is.
    std::uint8_t* b = m_buffer.data();
    std::uint8_t keep[kPatternHeaderLength];
    // Copied before gsSetObject runs, because the old extents and length can be had only from the
    // header as it stands now.
    std::memcpy(keep, b, sizeof keep);
    gsSetObject(parent, name, group, x, y, scaleX, scaleY, angle, state, mark, layer, hatch);
    // Extents, total length and sequence number stay those of the header read.
    std::memcpy(b + PatternLayout::kMinX, keep + PatternLayout::kMinX, 32);
    // Eight bytes, not four: the copy takes the 32-bit object length together with the sequence
    // number that follows it.
    std::memcpy(b + PatternLayout::kObjectLength, keep + PatternLayout::kObjectLength, 8);
    return 0;
}

// Adds the stored box to what gsGetObject reads. When that call fails, its code is passed on and
// the four extents are left untouched.
int tPrimBuffer::gsGetObjectExt(char* parent, char* name, short& group, double& x, double& y, float& scaleX,
                                float& scaleY, float& angle, short& state, short& mark, short& layer,
                                long& hatch, double& minX, double& minY, double& maxX, double& maxY) {
    const int result =
        gsGetObject(parent, name, group, x, y, scaleX, scaleY, angle, state, mark, layer, hatch);
    if (result != 0)
        return result;
    tPatternHeader h(m_buffer.data());
    // The stored values are kept apart from the converted ones, since the swaps below compare the
    // order before conversion with the order after it.
    const double lowX = h.Get(PatternLayout::kMinX), lowY = h.Get(PatternLayout::kMinY);
    const double highX = h.Get(PatternLayout::kMaxX), highY = h.Get(PatternLayout::kMaxY);
    // The box's corners are points of the drawing: the origin moves them, and
    // a reversed origin swaps low and high, which an empty box must not lose.
    minX = lowX, minY = lowY, maxX = highX, maxY = highY;
    DrawingPoint(minX, minY);
    DrawingPoint(maxX, maxY);
    // If the conversion negates x, a stored 10 to 30 becomes -10 to -30; the order has changed, so
    // the swap gives -30 to -10. An empty box stored as 5 to -5 becomes -5 to 5 and is swapped
    // back to 5 to -5, so it still reads as empty.
    if ((lowX <= highX) != (minX <= maxX))
        std::swap(minX, maxX);
    if ((lowY <= highY) != (minY <= maxY))
        std::swap(minY, maxY);
    return 0;
}

// Answers from m_font and not from the record in m_buffer, so no record type is tested and the
// result is always 0.
int tPrimBuffer::gsGetTextFrame(short& frame) {
    frame = m_font[85];
    return 0;
}

// Builds a fresh arrow record in the buffer. The end points are converted to world coordinates,
// while the head length and width are stored exactly as given; gsGetArrow mirrors both choices, so
// the two must change together.
int tPrimBuffer::gsSetArrow(double x1, double y1, double x2, double y2, float length, float width, short blob,
                            short slash, short pen) {
    std::uint8_t* b = Start(kRecArrow, kArrowLength);
    // Converts its arguments in place, so it has to run before the coordinates are stored. They
    // are by-value parameters, and the caller's numbers stay as they were.
    WorldPoint(x1, y1);
    WorldPoint(x2, y2);
    cadPut(b, ArrowLayout::kX1, x1);
    cadPut(b, ArrowLayout::kY1, y1);
    cadPut(b, ArrowLayout::kX2, x2);
    cadPut(b, ArrowLayout::kY2, y2);
    cadPut(b, ArrowLayout::kStyle, kArrowBlockLength);
    cadPut(b, ArrowLayout::kStyle + 4, kArrowBlockType);
    // Widened to 32 bits because gsGetArrow reads four bytes here.
    cadPut(b, ArrowLayout::kPen, static_cast<std::int32_t>(pen));
    cadPut(b, ArrowLayout::kHeadLength, length);
    cadPut(b, ArrowLayout::kHeadWidth, width);
    // Only the lowest bit of each switch counts: blob 1 with slash 1 stores 3, slash 1 alone
    // stores 2, and a blob of 2 stores as 0.
    cadPut(b, ArrowLayout::kHeadStyle, static_cast<std::int16_t>((blob & 1) | ((slash & 1) << 1)));
    return 0;
}

// Returns -3, with the outputs untouched, unless the buffer holds an arrow.
int tPrimBuffer::gsGetArrow(double& x1, double& y1, double& x2, double& y2, float& length, float& width,
                            short& blob, short& slash, short& pen) {
    if (Type() != kRecArrow)
        return -3;
    const std::uint8_t* b = m_buffer.data();
    x1 = cadGet<double>(b, ArrowLayout::kX1);
    y1 = cadGet<double>(b, ArrowLayout::kY1);
    x2 = cadGet<double>(b, ArrowLayout::kX2);
    y2 = cadGet<double>(b, ArrowLayout::kY2);
    DrawingPoint(x1, y1);
    DrawingPoint(x2, y2);
    length = cadGet<float>(b, ArrowLayout::kHeadLength);
    width = cadGet<float>(b, ArrowLayout::kHeadWidth);
    const auto flags = cadGet<std::int16_t>(b, ArrowLayout::kHeadStyle);
    blob = static_cast<short>(flags & 1);
    slash = static_cast<short>((flags >> 1) & 1);
    pen = static_cast<short>(cadGet<std::int32_t>(b, ArrowLayout::kPen));
    return 0;
}

// Takes the size of the whole image, but stores the size of one pixel; gsGetBitmap multiplies it
// back.
int tPrimBuffer::gsSetBitmap(double x, double y, unsigned short pixelsX, unsigned short pixelsY, double width,
                             double height, const char* path) {
    std::uint8_t* b = Start(kRecNewBitmap, kNewBitmapBaseLength);
    WorldPoint(x, y);
    cadPut(b, BitmapLayout::kX, x);
    cadPut(b, BitmapLayout::kY, y);
    cadPut(b, BitmapLayout::kPixelsX, static_cast<std::uint16_t>(pixelsX));
    cadPut(b, BitmapLayout::kPixelsY, static_cast<std::uint16_t>(pixelsY));
    // The record holds the size of one pixel in drawing units.
    cadPut(b, BitmapLayout::kPixelSizeX, pixelsX != 0 ? WorldLength(width) / pixelsX : 0.0);
    // A height of 200 over 400 pixels stores 0.5 per pixel. A pixel count of 0 would divide by
    // zero, so it stores 0 and the image reads back with size 0.
    cadPut(b, BitmapLayout::kPixelSizeY, pixelsY != 0 ? WorldLength(height) / pixelsY : 0.0);
    // A null path leaves the field as Start made it; a longer path is cut to kPathSize - 1
    // characters.
    if (path != nullptr)
        std::strncpy(reinterpret_cast<char*>(b + BitmapLayout::kPath), path, BitmapLayout::kPathSize - 1);
    cadPut(b, 10, kNewBitmapFlags);
    return 0;
}

// A non-null path must point to at least kPathSize bytes: strncpy pads short names with zeros, so
// the whole of that room is written.
int tPrimBuffer::gsGetBitmap(double& x, double& y, unsigned short& pixelsX, unsigned short& pixelsY,
                             double& width, double& height, char* path) {
    if (Type() != kRecNewBitmap)
        return -3;
    const std::uint8_t* b = m_buffer.data();
    x = cadGet<double>(b, BitmapLayout::kX);
    y = cadGet<double>(b, BitmapLayout::kY);
    DrawingPoint(x, y);
    pixelsX = cadGet<std::uint16_t>(b, BitmapLayout::kPixelsX);
    pixelsY = cadGet<std::uint16_t>(b, BitmapLayout::kPixelsY);
    width = DrawingLength(cadGet<double>(b, BitmapLayout::kPixelSizeX) * pixelsX);
    height = DrawingLength(cadGet<double>(b, BitmapLayout::kPixelSizeY) * pixelsY);
    if (path != nullptr) {
        std::strncpy(path, reinterpret_cast<const char*>(b + BitmapLayout::kPath),
                     BitmapLayout::kPathSize - 1);
        // strncpy adds no terminator when the stored name fills the field.
        path[BitmapLayout::kPathSize - 1] = '\0';
    }
    return 0;
}

// Replaces one vertex of the loaded polyline and cannot append. The index counts from 0, so with 5
// vertices 0 to 4 are accepted and 5 gives -9.
int tPrimBuffer::gsSetPolyvertexByIndex(double x, double y, long index, float startWidth, float endWidth,
                                        float third, short flags) {
    if (Type() != kRecPolyline)
        return -4;
    std::uint8_t* b = m_buffer.data();
    if (index < 0 || index >= cadGet<std::int16_t>(b, PolylineLayout::kCount))
        return -9;
    PutVertex(index, x, y, startWidth, endWidth, third, flags);
    return 0;
}

int tPrimBuffer::gsGetPolylineheader(short& spline, short& closed, long& first, long& second, float& width,
                                     double& carried, short& count) {
    if (Type() != kRecPolyline)
        return -3;
    const std::uint8_t* b = m_buffer.data();
    const auto flags = cadGet<std::uint32_t>(b, PolylineLayout::kFlags32);
    // Bits 17 to 19 hold the spline kind and bit 20 the closed switch: flags of 0x140000 give
    // spline 2 and closed 1.
    spline = static_cast<short>((flags >> 17) & 7);
    closed = static_cast<short>((flags >> 20) & 1);
    first = cadGet<std::int32_t>(b, PolylineLayout::kStartNode);
    second = cadGet<std::int32_t>(b, PolylineLayout::kEndNode);
    width = cadGet<float>(b, PolylineLayout::kStartWidth);
    carried = 0;  // always reported as 0
    count = cadGet<std::int16_t>(b, PolylineLayout::kCount);
    return 0;
}
