#pragma once
// Walking a record stream: objects follow one another by their object length,
// elements inside an object by their record length. Every length is checked
// against the bounds it must lie in before it is followed.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/pattern_header.h"

// The length of the record at p when it holds at least a record head and ends
// at or before end; 0 when it does not.
inline std::int32_t cadCheckedLength(const std::uint8_t* p, const std::uint8_t* end) {
    if (end - p < RecordHeaderLayout::kSize)
        return 0;
    std::int32_t length = cadRecordLength(p);
    if (length < RecordHeaderLayout::kSize || length > end - p)
        return 0;
    return length;
}

// The object length of the object at p when it is a pattern header whose
// object ends at or before end; 0 when it is not.
inline std::int32_t cadCheckedObjectLength(const std::uint8_t* p, const std::uint8_t* end) {
    if (end - p < kPatternHeaderLength)
        return 0;
    tPatternHeader header(const_cast<std::uint8_t*>(p));
    if (!header.IsPatternHeader())
        return 0;
    std::int32_t length = header.GetObjectLength();
    if (length < kPatternHeaderLength || length > end - p)
        return 0;
    return length;
}

// Calls f(element) for every element of an object, in stream order, stopping
// at the first element whose length leaves the object. f may return false to
// stop. Returns false when a damaged element ended the walk.
template <class F>
bool cadForEachElement(std::uint8_t* object, F&& f) {
    tPatternHeader header(object);
    std::uint8_t* end = header.End();
    for (std::uint8_t* e = header.FirstElement(); e < end;) {
        std::int32_t length = cadCheckedLength(e, end);
        if (length == 0)
            return false;
        if (!f(e))
            return true;
        e += length;
    }
    return true;
}

// The last element of an object, or null when it has none or its chain is damaged.
CAD_EXPORT std::uint8_t* cadLastElement(std::uint8_t* object);
// True when the object holds an element that is not deleted.
CAD_EXPORT bool cadHasLiveElements(std::uint8_t* object);
