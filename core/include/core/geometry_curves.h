#pragma once
// Smooth curves through plan points.

struct link_list_hdr;

// The cardinal spline (tension 0.5: Catmull–Rom) through the first
// controlCount POLY_2D_record items of controls, appended to output as
// numbered POLY_2D_record points; each run of four control points gives the
// curve between its middle two. Step types: 0 0.01, 1 0.02, 2 0.04, 4 0.1,
// 5 0.2, 6 0.5, other 0.05. 0; 1 without a control or output list; 33 for
// fewer than 4 control points; 80 when memory runs out (points made stay).
int tg_catrom_curve_2d(int controlCount, link_list_hdr* controls, int stepType, double tension,
                       int& pointCount, link_list_hdr* output);
