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

// The object being gathered: its reference point in slot 0, its vertices
// packed after it in the SEQUENCE order the walk reads them in, so that a
// damaged table skipping a SEQUENCE lends no slot of the object before.
class tObjectGather {
public:
    // False when the buffer cannot hold another vertex.
    bool Place(int sequence, double lon, double lat) {
        if (sequence < 0 || sequence == m_lastSequence)
            return true;
        const int slot = sequence == 0 ? 0 : m_vertices + 1;
        MapVertexBuffer& buffer = mapVertexBuffer();
        if (!buffer.Fit(slot))
            return false;
        buffer.Slots()[2 * slot] = lon;
        buffer.Slots()[2 * slot + 1] = lat;
        m_lastSequence = sequence;
        m_placed = true;
        if (sequence > 0)
            ++m_vertices;
        return true;
    }
    // The slots read: the reference point's and the vertices'.
    int Filled() const { return m_placed ? m_vertices + 1 : 0; }

private:
    int m_lastSequence = -1;
    int m_vertices = 0;
    bool m_placed = false;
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
