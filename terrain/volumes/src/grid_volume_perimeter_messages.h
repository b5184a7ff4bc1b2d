#pragma once
// The question asked where the design surface reaches beyond the ground's
// perimeter, and the marker it leaves where it was answered No.

struct _bsRECT;

// 1 to go on with design heights outside the ground; 0 (the "ERROR" marker
// left where it was asked) to stop. Yes to All answers the rest of the
// computation.
int terrainConfirmDesignBeyondGround(double y, double x);
void terrainGroundErrorMarker(_bsRECT* rect);
