#pragma once
// One intersection the hatch boundary tracer found, and the order in which the
// tracer's sorted list of them is walked: those not ahead of its direction
// first, then those ahead, each group nearest first.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/base/cad_vector.h"
#include "core/ui_list.h"

class CAD_EXPORT CTrackInt : public UI_ELEMENT {
public:
    // offset: the point less the tracer's current point. aheadFlag: non-zero
    // when the offset points the way the tracer is going.
    CTrackInt(const CadVector& point, const CadVector& offset, std::uint8_t aheadFlag)
        : m_point(point), m_offset(offset), m_flag(aheadFlag) {}

    const CadVector& GetPoint() const { return m_point; }
    const CadVector& GetOffset() const { return m_offset; }
    std::uint8_t GetFlag() const { return m_flag; }

private:
    CadVector m_point;
    CadVector m_offset;
    std::uint8_t m_flag;
};

// The tracer list's compare callback over two CTrackInt records: -1 when a
// goes before b, +1 when after, never 0. A record not ahead goes before one
// ahead; within one group the farther record goes after, and a distance equal
// to b's within 1e-12·|b| + 1e-12 gives -1, so records of equal distance keep
// the order in which they were added.
CAD_EXPORT int cadCompareTrackInts(void* a, void* b);
