#include "database/points/point_blocks.h"
#include "point_changes.h"

namespace {

// Across openings, so that a count taken of one database never matches another.
std::uint64_t g_changes = 1;

}  // namespace

void dbfNotePointsChanged() {
    ++g_changes;
}

std::uint64_t dbfPointChanges() {
    return g_changes;
}
