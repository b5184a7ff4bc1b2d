#pragma once
// PURGE: duplicate objects and elements removed, then blocks no insert uses
// and layers no object uses. The duplicate removal indexes what it has seen
// (objects by a hash of their bytes, elements by the cells of a point that
// any same element shares), so a drawing is cleaned in time proportional to
// its size; the first of each set of duplicates in walk order is kept.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// 1 when two element records are the same: same type, geometry equal within
// |a - b| <= |b| 1e-12 + 1e-12 (b the second record's value; lines, arcs,
// dimensions and polylines also when reversed) and the type's other fields
// equal. Types without such a test, and damaged records, are never the same.
CAD_EXPORT int cadSameElement(const std::uint8_t* a, const std::uint8_t* b);

// Stores the current object, clears the done mark (flags bit 6) of every
// object; the number of objects.
CAD_EXPORT int cadResetDuplicateMarks(tDrawingDocument& document);

// What one duplicate removal took away.
struct tDuplicateCounts {
    long objects = 0;
    long elements = 0;
};

// The object pass (every object byte-identical to an earlier one, sequence
// number aside, marked deleted) and the element pass (every element the same
// as an earlier one of its own object, or of an earlier object on the same
// layer with the same hatch whose extents meet its object's, deleted), then
// the report. Objects of protected drawings are left alone. Nothing is
// recorded for undo.
CAD_EXPORT tDuplicateCounts cadRemoveDuplicates(tDrawingDocument& document);

// Verb PURGE: three questions, then the chosen steps; empties both undo
// lists when any was chosen. Returns 0.
CAD_EXPORT std::int32_t cadPurge(tCadEngine& engine);
