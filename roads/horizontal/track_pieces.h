#pragma once
// A track: the line at a fixed offset from the centre line between two
// chainages, as lines and arcs. Straights are offset as lines, arcs as
// concentric arcs, transitions as chords between their ends' offsets, angle
// points as mitred corners.

#include <vector>

#include "horizontal/chained_points.h"
#include "horizontal/track_key_points.h"

struct TrackPiece {
    bool arc = false;
    PlanPoint from, to;
    // Arcs only.
    PlanPoint centre;
    bool clockwise = false;
};

// The pieces from start to stop (running chainages); offset negative to
// the left. The track is not cut at stop: it ends at the last key point
// before it.
std::vector<TrackPiece> TrackPieces(const TrackAlignment& alignment, double start, double stop, double offset);
