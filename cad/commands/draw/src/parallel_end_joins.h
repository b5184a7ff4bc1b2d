#pragma once
// The end of a single fresh parallel line joined onto a line of the drawing
// that crosses it, as where a new wall meets an existing one.

#include <cstddef>

class tCadEngine;

// The run's end line and the parallel line's end line (the runLine-th and
// parallelLine-th line or arc of the current object) at the start or at the
// end of the run: when a line of the drawing lies within half the pick box of
// the run's end and both lines meet it within its length, that line is cut
// between the two meeting points and both ends are moved onto it. True when
// the end was joined.
bool cadJoinParallelEndToCrossingLine(tCadEngine& engine, std::size_t runLine, std::size_t parallelLine,
                                      bool atEnd);
