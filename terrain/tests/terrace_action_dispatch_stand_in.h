#pragma once
// What the perimeter work handed on to the terrace top and volume: the test
// program's own answer in place of that work, with the calls it received.

#include <vector>

#include "core/geometry_records.h"
#include "terrain_families.h"

struct TerraceDispatchCall {
    TerraceMode mode = kTerraceDeleteBanks;
    RRect limits{};
    std::vector<unsigned> perimeter;  // the references the file held, read from its start
};

struct TerraceDispatchStandIn {
    std::vector<TerraceDispatchCall> calls;
    int answer = 1;
};

TerraceDispatchStandIn& terraceDispatchStandIn();
