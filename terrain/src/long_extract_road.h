#pragma once
// The road a long section is stored into.

// The current road (its number brought into range first) open for writing,
// its data kept or, when the user agrees, its sections deleted; false when
// the user declined both or the road could not be opened.
bool terrainLongSectionOpenRoad();
