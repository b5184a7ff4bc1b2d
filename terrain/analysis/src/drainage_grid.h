#pragma once
// The project grid as one matrix for the drainage commands: node heights as
// stored (millimetres above the datum, 0 without data), the D8 flow direction
// of each node and the walks along them. Node (row r, column c) lies at
// x = minX + r * d, y = maxY - c * d of the grid rectangle.

#include <cstdint>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/grid_contour_files.h"

struct DrainageGrid {
    int rows = 0;  // R
    int cols = 0;  // C
    double spacing = 0;
    RRect rect{};
    std::vector<std::int32_t> heights;  // row by row
    std::vector<std::int16_t> codes;    // D8 codes 0 to 8, 0 on the border

    std::int32_t& Height(int r, int c) { return heights[Index(r, c)]; }
    std::int32_t Height(int r, int c) const { return heights[Index(r, c)]; }
    std::int16_t& Code(int r, int c) { return codes[Index(r, c)]; }
    std::int16_t Code(int r, int c) const { return codes[Index(r, c)]; }
    std::size_t Index(int r, int c) const { return static_cast<std::size_t>(r) * cols + c; }
    bool Inside(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }
};

// The step of a code: odd codes d, even codes the diagonal.
double terrainDrainageStepLength(int code, double spacing);
// Bearing from the x axis towards the y axis of a code's step; 0 for code 0.
double terrainDrainageBearing(int code);

// R and C of a header (sheets per column n, columns of sheets the sheets
// over n, a column cut short counted whole); false when it names no sheet.
bool terrainDrainageDimensions(const GRIDHEADER& header, int& rows, int& cols);
// Every sheet of the project grid into the matrix, each handed to sheetRead
// (when given) as it is read. 0 after a message for a grid of differences, a
// file that does not hold the sheets its header counts or memory that cannot
// be had.
int terrainDrainageReadGrid(const GRIDHEADER& header, DrainageGrid& grid,
                            void (*sheetRead)(const RRect& sheet));
// The same with each sheet outlined on the screen.
int terrainDrainageLoadGrid(const GRIDHEADER& header, DrainageGrid& grid);

// The code of the lowest of the eight neighbours when it is strictly lower
// than the node, the first in code order among equals; else 0.
int terrainDrainageLowestNeighbour(int r, int c, const DrainageGrid& grid);
// Every interior node's code, the border's 0.
void terrainDrainageDirections(DrainageGrid& grid);
// The same; with shade, each interior node's code then drawn as a point
// marker in the pen of its code (12 for 0).
void terrainDrainageDirections(DrainageGrid& grid, bool shade);
// Moves (r, c) to the neighbour of the code; 0 for a code outside 0 to 8.
int terrainDrainageStep(int& r, int& c, int code);
// The node's position; 0 when both row and column are 0 or below.
int terrainDrainageNodePosition(int r, int c, const RRect& rect, double spacing, double& y, double& x);
// The node a position falls in; 1 when row and column are both above 0.
int terrainDrainageNodeAt(double y, double x, const RRect& rect, double spacing, int& r, int& c);
// 1 when the flow path from the start reaches the target, 0 when it stops at
// a node of code 0 first; steps counts the moves made.
int terrainDrainageFollowPath(int startR, int startC, int targetR, int targetC, const DrainageGrid& grid,
                              int& steps);
