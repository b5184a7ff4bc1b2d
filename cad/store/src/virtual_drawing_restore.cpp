// Objects put back from saved copies (undo and redo).
#include <cstring>

#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"

// Swaps a stored object for a copy of another length. Going from 200 to 260 bytes moves the
// objects behind it and m_top up by 60.
int tVirtualDrawing::ReplacePattern(std::uint8_t* object, const std::uint8_t* copy, std::int32_t length) {
    if (object < FirstObject() || object >= m_top || length < kPatternHeaderLength)
        return -1;
    const std::int32_t old = cadCheckedObjectLength(object, m_top);
    if (old == 0 || StreamLength() - old + length > kUsableStreamSize)
        return -1;
    std::uint8_t* after = object + old;
    // The tail must move before the copy is written, or a longer copy would overwrite the next
    // object.
    std::memmove(object + length, after, static_cast<std::size_t>(m_top - after));
    m_top += length - old;
    std::memcpy(object, copy, static_cast<std::size_t>(length));
    MarkChanged();
    m_touched = true;
    return 0;
}

// The limit can change at run time through SetMaxPatternSize, so the buffer is brought up to date
// before its size is tested. A refused length leaves the current object's bytes untouched.
int tVirtualDrawing::RestoreCurrentObject(const std::uint8_t* copy, std::int32_t length) {
    FollowMaxPatternSize();
    if (length < kPatternHeaderLength || length > cadMaxPatternSize ||
        static_cast<std::size_t>(length) > m_current.size())
        return -1;
    std::memcpy(m_current.data(), copy, static_cast<std::size_t>(length));
    m_currentEnd = static_cast<std::size_t>(length);
    return 0;
}
