#pragma once
// The clearing pass of the commands that mark points as they go: every
// point's mark set back to 0, Escape asked after each point.

// False when Escape ended the pass (escape is then set). Only the points
// still marked are written.
bool surveyClearMarksUnlessEscaped(int& escape);
