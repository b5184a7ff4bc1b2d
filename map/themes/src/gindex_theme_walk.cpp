// A theme's objects one at a time from a walk, into the vertex buffer in
// longitude and latitude, and its cache file.

#include <chrono>

#include "coord_cache_folder.h"
#include "map/database/map_pump_messages.h"
#include "map/database/vertex_buffer.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/theme.h"

namespace {

// Escape is asked at most every 200 ms, across calls, so that a walk of
// many small objects asks it too.
bool EscapePressed() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point lastAsked;
    const Clock::time_point now = Clock::now();
    if (now - lastAsked < std::chrono::milliseconds(200))
        return false;
    lastAsked = now;
    int stopped = 0;
    return mapCheckEscape(stopped, 0) != 0;
}

// The object being gathered in slots SEQUENCE of the buffer.
class tObjectGather {
public:
    // False when the buffer cannot hold the slot.
    bool Place(int sequence, double lon, double lat) {
        if (sequence < 0 || sequence == m_lastSequence)
            return true;
        MapVertexBuffer& buffer = mapVertexBuffer();
        if (!buffer.Fit(sequence))
            return false;
        buffer.Slots()[2 * sequence] = lon;
        buffer.Slots()[2 * sequence + 1] = lat;
        m_lastSequence = sequence;
        ++m_filled;
        return true;
    }
    int Filled() const { return m_filled; }

private:
    int m_lastSequence = -1;
    int m_filled = 0;
};

}  // namespace

CCoordIterator* CTheme::StartLatLonPolygonGet(CadRect* rect) {
    return new CCoordIterator(CoordTable.c_str(), rect);
}

int CTheme::GetNextLatLonPolygon(CCoordIterator* it, int& count, int& id) {
    tObjectGather object;
    // Whether an object is being gathered: any ID, -1 too, is an object's.
    bool started = false;
    int currentId = -1;
    count = 0;
    // The row this walk's previous call read past its object starts this one.
    CCoordIterator::tRow kept;
    if (it->TakeKeptRow(kept)) {
        currentId = kept.id;
        started = true;
        if (!object.Place(kept.sequence, kept.lon, kept.lat)) {
            it->CancelGet();
            return -1;
        }
    }
    int rowId = 0, sequence = 0, mask = 0;
    double lon = 0, lat = 0;
    while (it->GetNextRow(rowId, sequence, lon, lat, mask) == 0) {
        if (EscapePressed()) {
            it->CancelGet();
            return -1;
        }
        if (started && rowId != currentId) {
            it->KeepRow({rowId, sequence, lon, lat});
            break;
        }
        currentId = rowId;
        started = true;
        if (!object.Place(sequence, lon, lat)) {
            it->CancelGet();
            return -1;
        }
    }
    count = object.Filled();
    id = currentId;
    return count;
}

double* CTheme::GetpPolyHold() {
    return mapVertexBuffer().Slots();
}

void CTheme::KillCacheFile() {
    mapRemoveCoordCache(CoordTable);
}
