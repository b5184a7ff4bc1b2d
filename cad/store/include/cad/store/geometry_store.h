#pragma once
// Walking the construction-geometry store of a drawing, record by record.

#include <cstdint>

#include "cad/store/record_header.h"
#include "cad/store/virtual_drawing.h"

// Calls f(record) for every geometry record, in stored order, until f returns
// false or a record's length leaves the store.
template <class F>
void cadForEachGeometryRecord(const tVirtualDrawing& vd, F&& f) {
    const std::uint8_t* store = vd.GeometryStore();
    for (std::int32_t at = vd.GeometryBase(); at + 8 <= vd.GeometryStoreLength();) {
        const std::uint8_t* record = store + at;
        const std::int32_t length = cadRecordLength(record);
        if (length <= 0 || at + length > vd.GeometryStoreLength() || !f(record))
            return;
        at += length;
    }
}
