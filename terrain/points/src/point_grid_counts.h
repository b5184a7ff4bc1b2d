#pragma once
// Grid sizes checked against what the point database can take before any
// point is made, and the run shown as a long operation, its progress over
// counts an int cannot hold.

#include <cstdint>

// True when a grid of rows by columns new points fits in the open database;
// otherwise the user is told and false (told nothing when none is open).
bool terrainGridFits(double rows, double columns);
// A grid's run shown as a long operation: its status text and progress bar.
void terrainGridProgressBegin(const char* status);
void terrainGridProgress(std::uint64_t done, std::uint64_t total);
void terrainGridProgressEnd();
