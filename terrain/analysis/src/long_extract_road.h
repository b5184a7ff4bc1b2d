#pragma once
// The road a long section is stored into.

// The current road (its number brought into range first) open for writing,
// its data kept or, when the user agrees, its sections deleted; false when
// the user declined both or the road could not be opened. agrees asks the
// user a question with its caption: whether the answer is Yes.
bool terrainLongSectionOpenRoad(bool (*agrees)(const char* question, const char* caption));
// After the held records of the run's points could not be written: those
// points stored again, unheld, as far as the disk takes them, as a run
// writing each point as it goes leaves the road; the run stores no more.
void terrainLongSectionStoreHeldAgain();
