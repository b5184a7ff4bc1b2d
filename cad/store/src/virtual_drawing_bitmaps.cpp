// The virtual drawing's operations on single elements that change an object's
// shape: bitmap clip outlines, and moving an element behind everything else.

#include <cmath>
#include <cstring>
#include <vector>

#include "cad/base/notices.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/object_check.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"

namespace {

// Degrees in one radian; dividing a rotation by it gives the radians that std::cos and std::sin
// expect.
constexpr double kDegrees = 57.29577951308232;

// The object header is tested first, so the element's type is only looked at inside something that
// is a pattern.
bool IsBitmap(std::uint8_t* object, std::uint8_t* element) {
    return tPatternHeader(object).IsPatternHeader() && cadRecordType(element) == kRecNewBitmap;
}

// Writes the count and the vertices into a record that must already be long enough, so callers
// resize before they call this.
void FillVertices(std::uint8_t* element, const std::vector<tPointXY>& vertices, double rotation) {
    const double px = cadGet<double>(element, BitmapLayout::kX),
                 py = cadGet<double>(element, BitmapLayout::kY);
    // The angle is negated because the vertices are turned back by the image's rotation about its
    // own position. With the image at (10, 10), rotated by 90, the vertex (10, 15) has the offset
    // (0, 5) and is stored as (15, 10).
    const double a = -rotation / kDegrees;
    cadPut(element, BitmapLayout::kClipCount, static_cast<std::int16_t>(vertices.size()));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        std::int32_t v =
            BitmapLayout::kClipVertices + static_cast<std::int32_t>(i) * BitmapLayout::kVertexSize;
        double x = vertices[i].x, y = vertices[i].y;
        if (rotation != 0) {  // into the image's own frame
            const double ox = x - px, oy = y - py;
            x = px + ox * std::cos(a) - oy * std::sin(a);
            y = py + ox * std::sin(a) + oy * std::cos(a);
        }
        // Clears the whole slot first, so no old bytes stay in any part that x and y do not fill.
        std::memset(element + v, 0, BitmapLayout::kVertexSize);
        cadPut(element, v, x);
        cadPut(element, v + 8, y);
    }
}

}  // namespace

// Cuts a bitmap record back to its base length, dropping the clip outline. A bitmap with no
// outline gives -1, just as a failure does.
int tVirtualDrawing::TrimBitmapRecord(std::uint8_t* object, std::uint8_t* element) {
    if (!IsBitmap(object, element))
        return -1;
    const std::int32_t length = cadRecordLength(element);
    const int count = cadGet<std::int16_t>(element, BitmapLayout::kClipCount);
    // The length must agree exactly with the stored count: with 4 vertices it has to be the base
    // plus 4 times kVertexSize. A record that disagrees is left alone.
    if (length <= kNewBitmapBaseLength || length != kNewBitmapBaseLength + count * BitmapLayout::kVertexSize)
        return -1;
    // The count is zeroed only after the resize has worked, so a refused resize does not leave a
    // count of 0 on a long record.
    if (ResizeElement(object, element, kNewBitmapBaseLength) != 0)
        return -1;
    cadPut<std::int16_t>(element, BitmapLayout::kClipCount, 0);
    std::memset(element + BitmapLayout::kClipVertices, 0, 16);
    return 0;
}

int tVirtualDrawing::TrimFoundBitmap() {
    if (!foundObject || !foundElement)
        return -1;
    // The offset is taken while both pointers still refer to the same copy of the object; it is
    // what finds the element again once the object sits in m_current.
    const std::ptrdiff_t elementOffset = foundElement - foundObject;
    if (!IsCurrentObject(foundObject)) {
        if (MakePatternCurrent(foundObject) != 0)
            return -1;
        Purge();
        foundObject = m_current.data();
        foundElement = foundObject + elementOffset;
    }
    tPatternHeader(foundObject).SetMark(1);
    int result = TrimBitmapRecord(foundObject, foundElement);
    addpat("_");
    // The found pointers are dropped whether or not the trim worked, since the object has been
    // handed to addpat. A caller has to search again before the next trim.
    foundObject = nullptr;
    foundElement = nullptr;
    return result;
}

// Works only on the object that is already current and does not call addpat, so storing the result
// is left to the caller. The rotation passed on is 0: the vertices must already be in the image's
// own frame.
int tVirtualDrawing::ReplaceBitmapData(std::uint8_t* object, std::uint8_t* element,
                                       const std::vector<tPointXY>& vertices) {
    if (!IsCurrentObject(object) || !IsBitmap(object, element) ||
        tPatternHeader(object).GetObjectLength() > cadMaxPatternSize) {
        return -1;
    }
    // The growth is added to the present length while the count written covers only the new
    // vertices, so the record should arrive without an outline.
    const std::int32_t grown =
        cadRecordLength(element) + static_cast<std::int32_t>(vertices.size()) * BitmapLayout::kVertexSize;
    if (ResizeElement(object, element, grown) != 0)
        return -1;
    FillVertices(element, vertices, 0);
    return 0;
}

// Unlike ReplaceBitmapData, this makes the object current if need be, turns the vertices by the
// bitmap's stored rotation and puts the object back with addpat.
int tVirtualDrawing::SetBitmapTiles(const std::vector<tPointXY>& vertices, std::uint8_t* object,
                                    std::uint8_t* element) {
    if (!IsBitmap(object, element))
        return -1;
    const std::ptrdiff_t elementOffset = element - object;
    if (!IsCurrentObject(object)) {
        if (MakePatternCurrent(object) != 0)
            return -1;
        Purge();
        object = m_current.data();
        element = object + elementOffset;
    }
    tPatternHeader(object).SetMark(1);
    const std::int32_t grown =
        cadRecordLength(element) + static_cast<std::int32_t>(vertices.size()) * BitmapLayout::kVertexSize;
    if (ResizeElement(object, element, grown) != 0)
        return -1;
    FillVertices(element, vertices, cadGet<double>(element, BitmapLayout::kRotation));
    return addpat("_");
}

// Takes the element out of its object and wraps a copy in a new object of its own, placed before
// all others in drawing 0.
int tVirtualDrawing::MoveElementToBack(std::uint8_t* object, std::uint8_t* element) {
    // The length is checked against the end of whichever storage holds the object: the current
    // buffer or the object's own extent.
    const std::int32_t length = cadCheckedLength(
        element, IsCurrentObject(object) ? CurrentObjectEnd() : tPatternHeader(object).End());
    if (length == 0)
        return -1;
    // The bytes and the layer are saved before DeleteElement, because afterwards neither pointer
    // can be relied on to show the old content.
    std::vector<std::uint8_t> copy(element, element + length);
    const std::int16_t layer = tPatternHeader(object).GetLayer();
    m_engine.DeleteElement(object, element);
    if (addpat("_") != 0 || SelectDrawing(0) != 0)
        return -1;
    const std::int32_t objectLength = kPatternHeaderLength + length;
    // Asks for a spare cadMaxPatternSize and header beyond the new object. Without that room, a
    // new drawing with the clip, level and name of the old first one is put in at index 0.
    if (StreamLength() + length + cadMaxPatternSize + kPatternHeaderLength > kUsableStreamSize) {
        // Held by value, so the fields stay readable while adddrg works on the drawing table.
        const tDrawingEntry like = GetEntry(0);
        if (m_changed && WriteTempDrawing() != 0)
            return -1;
        tDrawingPlacement placement;
        std::copy(like.clip, like.clip + 4, placement.clip);
        placement.seedId = like.seedId;
        placement.level = like.level;
        if (adddrg(0, like.changeable, like.name, placement) != 0)
            return -1;
        m_currentDrawing = 0;
        m_drawStart = m_work.get();
        std::memcpy(m_drawStart, m_engine.GetDrawingState().GetHeader(), kDrgHeaderLength);
        // The top equals the first object, so the new drawing starts empty and the move below
        // shifts nothing.
        m_top = FirstObject();
    }
    std::uint8_t* first = FirstObject();
    // Opens a gap of objectLength at the front. The ranges can overlap, hence memmove, and m_top
    // must still be the old top here.
    std::memmove(first + objectLength, first, static_cast<std::size_t>(m_top - first));
    std::memcpy(first, m_engine.GetPrototype(kRecPatternHeader), kPatternHeaderLength);
    tPatternHeader h(first);
    h.SetObjectLength(objectLength);
    h.SetLayer(layer);
    h.SetSequence(m_objectCounter++);
    h.SetMark(0);
    // The name follows from the sequence number set just above: a counter of 57 gives sequence 57
    // and the name P57, and leaves the counter at 58.
    h.SetName(("P" + std::to_string(h.GetSequence())).c_str());
    std::memcpy(first + kPatternHeaderLength, copy.data(), copy.size());
    m_top += objectLength;
    MarkChanged();
    // Comes after the element bytes are in place, as the extents are those of the finished object.
    m_engine.UpdateObjectExtents(first);
    return 0;
}

// Walks the current drawing from object to object by their lengths. An empty drawing passes.
bool tVirtualDrawing::CheckStoredObjects() {
    for (std::uint8_t* p = FirstObject(); p < m_top;) {
        int code = cadCheckObject(p, m_top, m_engine.GetLayerTable().GetCount(), m_currentDrawing, nullptr);
        std::int32_t length =
            code == 0 || code == kCheckDeletedElements ? tPatternHeader(p).GetObjectLength() : 0;
        // A failed check counts as length 0. Stopping here also keeps the walk from standing still
        // or running backwards.
        if (length <= 0) {
            cadReport(tNoticeKind::Warning, "REM *** VMEM Sanity Check bad pattern at offset %ld",
                      static_cast<long>(p - FirstObject()));
            return false;
        }
        p += length;
    }
    return true;
}
