#pragma once
// The second pass of the serial-file import: a layout file whose points
// come in blocks, each begun by a line holding "RANDOM" or "SERIAL" (either
// case) within its first seven characters. The points of a random block
// stand alone; those of a serial block are joined in turn by feature lines,
// a point nearer than the import's least spacing ([Survey] Radius) to the
// last one kept being left out. The file starts in a random block.

#include "survey/exchange/ascii_layout.h"

// Count, the scan's, is the progress bar's total. False only when the file
// cannot be opened; the database refusing a point ("Error adding point to
// database") or Escape answered Yes ends the reading, the points added so
// far staying with their lines.
bool AddSerialFile(const ASCII_LAYOUT& layout, const char* path, long count);
