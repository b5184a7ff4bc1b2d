#include "cad/base/track_int.h"
#include "core/geometry_numeric.h"

#include <cmath>

namespace {

const CTrackInt& Record(void* element) {
    // The list hands over its elements as UI_ELEMENT pointers.
    return *static_cast<const CTrackInt*>(static_cast<UI_ELEMENT*>(element));
}

}  // namespace

int cadCompareTrackInts(void* a, void* b) {
    const CTrackInt& first = Record(a);
    const CTrackInt& second = Record(b);
    const bool firstAhead = first.GetFlag() != 0;
    const bool secondAhead = second.GetFlag() != 0;
    if (firstAhead != secondAhead)
        return firstAhead ? 1 : -1;
    const double firstDistance = cadVectorLength(first.GetOffset());
    const double secondDistance = cadVectorLength(second.GetOffset());
    return firstDistance > secondDistance + coreTolerance(secondDistance) ? 1 : -1;
}
