#pragma once
// The terrain's points and lines block by block, bucketed in cells, kept
// while the point database stays unchanged: a section visits only the points
// whose lines can reach its line, in the order the window walk takes them,
// instead of every point of its square.

#include "ground_scan.h"

// As dbfScanLineCrossings for a section between low and high, found from
// the kept cells: every crossing within the limits (as GroundLimits takes
// them) and the nearest beyond each end, in the walk's order, with perhaps
// some beyond those; Escape is polled after each point that gives one.
// Without withEnds a crossing's from and to are null (its points not read).
GroundScanEnd dbfScanSectionCrossings(const RRect& rectangle, unsigned short surface, const tSectionFrame frame,
                                      double low, double high, bool withEnds, const GroundCrossingVisitor& visit);
// As dbfScanBandPoints, found from the kept cells; from null without withEnds.
GroundScanEnd dbfScanSectionBand(const RRect& rectangle, unsigned short surface, const tSectionFrame frame,
                                 double band, bool withEnds, const GroundCrossingVisitor& visit);
// Forgets what was kept (the next section builds it again).
void dbfForgetGroundIndex();
