/*
 * Appends a finished object to the current drawing, first switching to one that may be changed and
 * has room.
 */
#include "cad/store/virtual_drawing.h"

#include "cad/base/notices.h"
#include "cad/store/pattern_header.h"

int tVirtualDrawing::AppendObject(const std::uint8_t* object) {
    std::int32_t length = tPatternHeader(const_cast<std::uint8_t*>(object)).GetObjectLength();
    if (length < kPatternHeaderLength || length > cadMaxPatternSize)
        return -1;
    if (!GetEntry(m_currentDrawing).changeable && SelectChangeableDrawing() != 0)
        return -1;
    // This test wants a spare cadMaxPatternSize on top of the object, so a new drawing is started
    // early; the exact test below refuses only an object that itself does not fit.
    if (kUsableStreamSize < StreamLength() + cadMaxPatternSize + length && NewDrawingForOverflow(length) != 0)
        return -1;
    if (StreamLength() + length > kUsableStreamSize) {
        cadReport(tNoticeKind::Error, "AppendObject: no room for the object in the drawing");
        return -1;
    }
    AppendAtTop(object, length);
    MarkChanged();
    return 0;
}
