#pragma once
// Line of sight: from an eye point picked in the view, rays at a fixed
// angular step over the full circle, each ending where the ground of the
// track surface first reaches the track elevation (or at its last line
// crossing). Each ray's end becomes a point of the result surface; the
// points are joined by lines into a ring and listed in the report window.

class CCadWindow;

// TERRAINLINEOFSIGHT: reads the settings and waits for the eye pick; nothing
// without a point database.
void terrainLineOfSight();
void terrainLineOfSightHook(CCadWindow* cad, short code, double x, double y);
// One tracking run from the eye (y, x) at the proposed track elevation: the
// details dialog, then the rays.
void terrainTrackLineOfSight(double eyeY, double eyeX, double trackElevation);

// The angular step the rays are cast at, in degrees, from the kept setting:
// none (at most 1e-12) casts every 3 degrees, and a step finer than 0.1
// degree is cast at 0.1.
double terrainLineOfSightSweep(double setting);
// The number of rays a full circle takes at that step.
int terrainLineOfSightRays(double sweep);
