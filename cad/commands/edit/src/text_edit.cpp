#include "cad/edit/text_edit.h"

#include <cstring>
#include <vector>

#include "cad/base/message_boxes.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/vmem_settings.h"

namespace {

// The last element record of an object, null when it has none.
std::uint8_t* LastElement(std::uint8_t* object) {
    tPatternHeader h(object);
    std::uint8_t* last = nullptr;
    for (std::uint8_t* e = h.FirstElement(); e < h.End();) {
        const std::int32_t length = cadRecordLength(e);
        if (length <= 0)
            break;
        last = e;
        e += length;
    }
    return last;
}

}  // namespace

int cadInsertElement(tDrawingDocument& document, std::uint8_t* object, std::uint8_t* element, int type) {
    tVirtualDrawing& vd = document.GetVirtualDrawing();
    tPatternHeader h(object);
    const bool atEnd = element >= h.End();
    // A copy of the element itself takes the element's own length, so the
    // gap is always one whole record of the stream.
    const std::uint8_t* source =
        !atEnd && cadRecordType(element) == type ? element : document.GetPrototype(type);
    if (source == nullptr)
        return 1;
    const std::int32_t size = cadRecordLength(source);
    const std::vector<std::uint8_t> record(source, source + size);
    if (h.GetObjectLength() + size > cadMaxPatternSize) {
        cadErrorBox("Insertel: object too large to snip.");
        cadInfoBox("First break up object using links>curp then snip again");
        return 1;
    }
    if (!vd.IsCurrentObject(object) && vd.StreamLength() + size > kUsableStreamSize) {
        cadErrorBox("insertel: data overflow");
        return 1;
    }
    // The gap is opened by lengthening a neighbour record: the element itself,
    // whose bytes then move up behind the gap, or the last record at the end.
    std::uint8_t* anchor = atEnd ? LastElement(object) : element;
    if (anchor == nullptr)
        return 1;
    const std::int32_t anchorLength = cadRecordLength(anchor);
    if (vd.ResizeElement(object, anchor, anchorLength + size) != 0)
        return 1;
    cadPut(anchor, RecordHeaderLayout::kLength, anchorLength);
    if (atEnd) {
        std::memcpy(anchor + anchorLength, record.data(), static_cast<std::size_t>(size));
    } else {
        std::memmove(element + size, element, static_cast<std::size_t>(anchorLength));
        std::memcpy(element, record.data(), static_cast<std::size_t>(size));
    }
    vd.SetChanged(true);
    document.SetDataDirty(true);
    return 0;
}
