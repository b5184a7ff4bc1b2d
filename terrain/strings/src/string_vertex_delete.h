#pragma once
// STRINGSVERTEXINACTIVATE's worker: vertices picked one after another are
// deleted from their string and from the strings below it that hang on the
// same chainage, until Escape.

#include <cstdio>
#include <functional>

#include "string_vertex_picks.h"

// 1 when at least one vertex was deleted.
int stringsDeleteVertices();

// Told the vertex count of a string too short to lose a vertex.
using tTooFewVertices = std::function<void(int count)>;

// One pick's deletion on the family file open and current: Stop, after
// tooFew, when the string has fewer than 3 vertices.
VertexPickOutcome stringsDeleteVertexAt(FILE* file, const char* path, const char* name, int index,
                                        const tTooFewVertices& tooFew);
