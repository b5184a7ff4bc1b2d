#pragma once
// The polygon the bank marks are given inside, as the user clicks it out:
// each click a vertex, one near the first vertex closing it.

#include "core/geometry_records.h"

struct BankPolygon;

// No vertex yet.
void terrainBankPolygonRestart(BankPolygon& p);
// v the next vertex; true when it closed the polygon, being within the
// family's polygon snap (a percentage of the view's smaller side) of the
// first vertex, which the last vertex then repeats.
bool terrainBankPolygonAdd(BankPolygon& p, const PNT_2D_record& v);
