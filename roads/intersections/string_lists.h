#pragma once
// What the string intersections do with terrain strings: a string read into
// a list in chainage order, and the list's vertices walked either way past
// the spikes a read set aside.

#include <cstdint>
#include <cstdio>

#include "core/ui_list.h"
#include "database/strings/string_records.h"

// The string's header position, 0 when the file has no string of that name;
// its vertices appended to vertices when it has.
std::uint32_t intersectionReadString(const char* name, UI_LIST& vertices, FILE* file);

CVertexEle* intersectionFirst(const UI_LIST& vertices);
CVertexEle* intersectionLast(const UI_LIST& vertices);
// The vertex after (forward) or before the given one.
CVertexEle* intersectionStep(const CVertexEle* vertex, bool forward);
