#pragma once
// The program's own bitmap resources, registered once at start-up: the arrow
// pictures of bitmap buttons, "LEFTU", "RIGHTU", "UPU", "DOWNU" (black) and
// their disabled looks "LEFTX" ... "DOWNX" (grey), 16 x 15 pixels on the
// transparent light grey; the splash picture, resource 41 (400 x 400); and the
// icons 10 (the program's), 13 (a drawing window's) and 14 (the design
// environment's), 32 x 32.

inline constexpr int kProgramIconId = 10;
inline constexpr char kProgramIcon[] = "#10";

void RegisterShellBitmaps();
void RegisterSplashPicture();
