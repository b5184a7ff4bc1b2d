#pragma once
// The volume side of the grid: cut and fill of a sheet of a two-surface grid,
// the row sections of a single-surface grid above its datum, and the row ends
// that carry each row's first and last crossing from sheet to sheet for the
// volume to the perimeter base.

#include <array>
#include <string>

#include "grid_volume_escape.h"
#include "grid_volume_rows.h"

struct GridCutFill {
    double cutVolume = 0;
    double fillVolume = 0;
    double cutArea = 0;
    double fillArea = 0;
    double neutralArea = 0;
};

// The cut and fill between ground and design over the sheet, two triangles a
// cell; then the design is folded into ground, the block the file gets
// (difference: design less ground offset by 1000 m; else minus the design).
// False on Escape, ground then unchanged.
bool terrainGridCutFill(GridCutFill& totals, const GRIDHEADER& header, GridBlock& ground,
                        const GridBlock& design, GridEscape& escape);

// A row's first and last crossing (x, height) as far as the sheets computed
// so far show them; a fresh record has no ends.
struct GridRowEnd {
    double firstX = 2147483647.0;
    double firstHeight = 0;
    double lastX = -2147483647.0;
    double lastHeight = 0;
};
// Record k belongs to node row 40 - k of the sheets of one row index.
using GridRowEnds = std::array<GridRowEnd, kGridSide>;
inline constexpr std::size_t kGridRowEndsSize = 1312;

// The area under the runs above the datum between x0 and x1; the gaps
// between runs count nothing.
double terrainGridSectionArea(const GridRowList& runs, double x0, double x1);
// The section of node row k above the datum within the sheet's x range: the
// sheet's volume grows by the strip from the previous row's section (not for
// row 0) and the row's ends are widened to its first and last crossing.
void terrainGridRowArea(int k, double& previousArea, double& sheetVolume, const GRIDHEADER& header,
                        const RRect& sheet, const GridRowList& runs, GridRowEnds& ends);

// The row-end file of a row index in the swap folder: "<swap>PRM<r>.STA".
std::string terrainGridRowEndsPath(const std::string& swapFolder, int rowIndex);
// A file that cannot be opened or fully read or written beeps; the records
// are then neither saved nor loaded. True when they were.
bool terrainGridSaveRowEnds(const GridRowEnds& ends, const std::string& path);
enum class GridRowEndsLoad { kLoaded, kUnread, kDamaged };
// kUnread as the save's failure above; kDamaged, ends unchanged and
// damagedAt the byte, for a file holding a value that is no number or
// infinite, which would make every volume summed from it one.
GridRowEndsLoad terrainGridLoadRowEnds(GridRowEnds& ends, const std::string& path, long& damagedAt);
// Tells the user that the row-end file is damaged at the byte.
void terrainGridTellDamagedRowEnds(const std::string& path, long damagedAt);
// The beep of a row-end file not saved or not read.
void terrainGridBeepRowEnds();

// The volume between the straight lines joining each row's ends and the
// datum, strip by strip between rows that both have ends, over the row
// indexes' files (deleted when read). False on Escape, and at a damaged
// file, told.
bool terrainGridPerimeterBase(double& volume, const GRIDHEADER& header, const std::string& swapFolder,
                              GridEscape& escape);
