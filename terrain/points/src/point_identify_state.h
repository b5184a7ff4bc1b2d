#pragma once
// What the identification and bank-marking commands keep between clicks and
// between runs: the ID pens, the bank settings and the bank polygon.

#include <cstdint>

#include "core/geometry_records.h"
#include "platform/win/array.h"

// The characters a name may end in to tell its point apart, in the order
// the suffix dialog lists them.
constexpr const char* kSuffixCharacters = "!@$%^&";

// The pens the ID command draws a point's lines in; put back to these at
// every start of the command.
struct PointIdPens {
    int lines = 1;
    int shadows = 2;
};

// Kept by the library; read from the job at each start and written on OK.
struct MarkBankSettings {
    std::uint16_t surface = 1;  // only points of this surface are changed
    int type = 0;               // 0 shoulder, 1 top, 2 bottom, 3 unmarked
    int mode = 0;               // 0 pick points one by one, 1 by a polygon
};

constexpr int kBankUnmarked = 3;
constexpr int kBankPolygonMode = 1;

// The polygon being drawn, its vertices as points hold them (x the vertical
// coordinate, y the horizontal one).
struct BankPolygon {
    CArray<PNT_2D_record> vertices;
    int state = 1;  // 1 before the first vertex, 2 after it
    int segments = 0;
    bool closed = false;
    bool bandShown = false;
    PNT_2D_record bandStart{};
    PNT_2D_record cursor{};
};

PointIdPens& terrainPointIdPens();
MarkBankSettings& terrainMarkBankSettings();
BankPolygon& terrainBankPolygon();
