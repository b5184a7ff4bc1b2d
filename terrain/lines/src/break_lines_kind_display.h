#pragma once
// The CAD window's side of the break and feature line commands: their
// opening and the exclusive-or drawing of a line taken away.

class CCadWindow;
struct SURVCOORD;

// The opening of the drawing and removing commands: null without a point
// database or a CAD window; otherwise the line display is switched on, the
// line types read, and the window the hook goes to given.
CCadWindow* terrainOpenLineCommand();

// The line between two points drawn with the pen of the first one's surface,
// in exclusive-or drawing, so that a line shown is taken off the screen.
void terrainInvertLine(CCadWindow& cad, const SURVCOORD& p, const SURVCOORD& q, int feature);
