#pragma once
// Recent edges by place: a grid of cells over the enclosing triangle, each
// remembering an edge last found or made there, so that location can begin
// next to a point rather than at the point placed before it. One mesh at a
// time, as the pools.

#include <cstdint>

#include "tin_records.h"

// A fresh grid over the box of the enclosing triangle; no cell has an edge.
void tinHintsOpen(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c);
void tinHintsClose();
// The edge remembered in x's cell, or 0.
std::int32_t tinHintAt(const TINPOINT& x);
void tinHintSet(const TINPOINT& x, std::int32_t edge);
