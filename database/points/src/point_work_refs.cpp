// The work reference of a record: bytes 140 to 143, little-endian.

#include "database/points/point_bulk.h"
#include "database/points/point_records.h"

unsigned dbfWorkRef(const SURVCOORD& rec) {
    // The top byte becomes unsigned before its shift, as 128 or more would not fit an int. Bytes
    // 1, 2, 0, 0 give 513.
    return rec.work[0] | rec.work[1] << 8 | rec.work[2] << 16 | static_cast<unsigned>(rec.work[3]) << 24;
}

void dbfSetWorkRef(SURVCOORD& rec, unsigned value) {
    for (int i = 0; i < 4; ++i)
        rec.work[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Gives each own line its partner's work reference, or 0 for an empty line; numbers needs
// kOwnLines places.
void dbfNumeratedLines(SURVCOORD rec, unsigned* numbers) {
    for (int i = 0; i < kOwnLines; ++i) {
        numbers[i] = 0;
        if (!rec.lines[i])
            continue;
        SURVCOORD partner{};
        dbfGrabCoord(partner, rec.lines[i]);
        numbers[i] = dbfWorkRef(partner);
    }
}
