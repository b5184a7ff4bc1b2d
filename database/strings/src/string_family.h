#pragma once
// Whole strings of a family read and written through the block engine, for
// the operations that walk a string's descendants.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>

#include "database/strings/string_records.h"

// The string's block and all its vertices appended to vertices (a list in
// chainage order); 0 when the string is missing or cannot be read.
std::uint32_t dbfReadWholeString(const char* name, FILE* file, STR_HEADER& header, UI_LIST& vertices);

// The header of the block at position; false when it cannot be read.
bool dbfReadHeaderAt(std::uint32_t position, FILE* file, STR_HEADER& header);

// Calls visit with the first and then the second child name of the header,
// each when not empty. The names are copied first, so visit may reuse the
// header.
void dbfForEachChild(const STR_HEADER& header, const std::function<void(const char* child)>& visit);

// The blocks a walk down a family has reached: a damaged file may link a
// string to its own ancestor, and the walk ends where it returns.
using VisitedStrings = std::set<std::uint32_t>;

// Calls change with the vertex at the chainage of every descendant of the
// string that has one, each descendant once (depth first), and writes each
// changed descendant back.
void dbfChangeChainageInDescendants(const STR_HEADER& string, double chainage, FILE* file,
                                    VisitedStrings& visited,
                                    const std::function<void(CVertexEle& vertex)>& change);

// Drops the vertex at the chainage from every descendant of the string that
// has one, writing each changed descendant back.
void dbfDropChainageInDescendants(const STR_HEADER& string, double chainage, FILE* file);
