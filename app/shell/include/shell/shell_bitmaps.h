#pragma once
// The program's own bitmap resources, registered once at start-up: the arrow
// pictures of bitmap buttons, "LEFTU", "RIGHTU", "UPU", "DOWNU" (black) and
// their disabled looks "LEFTX" ... "DOWNX" (grey), 16 x 15 pixels on the
// transparent light grey.

void RegisterShellBitmaps();
