#pragma once
// The long section's user lines and the lines where intersecting roads meet
// it, from the current road's design file.

// The 20 user lines ([UserLines] rows "plot,from chainage,from elevation,to
// chainage,to elevation,pen") and the 50 left and 50 right intersection
// lines ([LIntersectLines], [RIntersectLines], fields 2 to 5 of the same
// form) into the vertical module's values, cleared first; rows beyond
// those are left.
void LoadUserLines();
