#pragma once
// Where a long section's bend points come from (the family's bend point
// list, at most kMostBendPoints references in alignment order), the picking
// hooks, and the heights the bend points get.

#include <cstdint>
#include <vector>

#include "long_extract.h"

// The road's chainages in the range the user chooses, as temporary points
// named by their chainage; records in the range without a plan position are
// deleted first. Sets the running chainage to the range's start.
void terrainBendPointsFromChainages();
// The line chain from the start point: the first usable line of each point
// (own lines before back references, passing the site display's name
// filter), ending at a point already listed.
void terrainBendPointsFromLine(std::uint32_t start);
// Mode 3: the chain's points written by chainage, ending as the gathering does
// or at Escape.
void terrainListStringChainages(std::uint32_t start);
// Mode 4: the listed points as a new terrain string of the name the user
// gave; 0 when the string could not be written.
int terrainCreateStringFromBends();

// A temporary point "B<n>" at the position, appended; 1 when added.
int terrainAddFastBendPoint(double y, double x);
// A temporary point of that name, appended; 1 when added.
int terrainAddTemporaryBendPoint(const char* name, double y, double x);
// Deletes the listed points, last first, and empties the list.
void terrainRemoveBendPoints();
// Whether this run's bend points are temporary (fast picks, road chainages).
bool terrainBendPointsAreTemporary();

// Heights the listed bend points from cross sections of the model's lines
// and stores them in the points.
void terrainBendHeightsFromLines(int count);
// Heights the bend entries and writes every entry of the table.
void terrainWriteBendTable(std::vector<BendEntry>& table);
