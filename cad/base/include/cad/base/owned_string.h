#pragma once
// tString: a small text value that owns its zero-terminated copy on the heap,
// kept by the control bars, the digitiser driver, point entry and raster
// images. When no buffer can be had the text is unset (null), never a crash.

#include <cstdint>

#include "cad/base/cad_export.h"

class CAD_EXPORT tString {
public:
    // The empty text: a buffer holding only the terminator.
    tString();
    // A copy of text (null counts as empty). Unset, length 0, when no buffer
    // can be had or the text is longer than the length field can count.
    explicit tString(const char* text);
    tString(const tString& other);
    tString(tString&& other) noexcept;
    ~tString();

    // The copy is made before the old buffer goes, so a string may be given
    // its own text; when no buffer can be had the old value stays.
    tString& operator=(const char* text);
    tString& operator=(const tString& other);
    tString& operator=(tString&& other) noexcept;

    // Null while unset.
    const char* Text() const { return m_text; }
    std::int16_t Length() const { return m_length; }

private:
    char* m_text = nullptr;
    std::int16_t m_length = 0;
};
