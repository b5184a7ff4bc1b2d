#pragma once
// What the point database tells the library's CAD window; nothing when the
// library has none (tests, tools).

struct RRect;

void dbfSetViewDirty();
// The help line shows text and keeps it while the mouse moves.
void dbfShowSnapText(const char* text);
void dbfSetZoomAllLimits(const RRect& limits);
