#pragma once
// Moves the count of dbfPointChanges. A change the log can place names the
// bucket whose records changed and the block whose chain holds it; any other
// (a surface's status, the open database, the raw walk) says nothing of
// where, and every pass keeping what it read drops all of it.

#include <cstdint>

void dbfNotePointsChanged();
void dbfNoteBucketChanged(std::uint32_t bucket, std::uint16_t block);
