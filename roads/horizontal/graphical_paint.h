#pragma once
// Repainting the stretch around a PI while it is edited with the mouse: in
// the exclusive-or mode painting the same figures twice removes them.

class CHorAlignment;
class CCadWindow;

constexpr int kNormalDrawMode = 13;
constexpr int kXorDrawMode = 10;
constexpr int kEraseDrawMode = 1002;

// The curves of rows row-1 to row+1 and the straights on both sides of
// row's PI, in the centre-line pen and the draw mode; normal mode after.
void PaintAroundPI(CCadWindow& cad, CHorAlignment& alignment, int row, int mode);
