#pragma once
// Inside the layer: the road window's right-button menu of each view mode
// (0 sections, 1 vertical alignment, 2 edges, 3 pipes, 4 optimiser).

class CMenu;

// The commands of every menu lie in this range; the window turns each into
// an event code.
inline constexpr unsigned kFirstRoadPopupCommand = 2024;
inline constexpr unsigned kLastRoadPopupCommand = 2047;

// Makes menu a pop-up menu holding the items of mode (any mode not listed
// counts as 0); false when the menu could not be made.
bool BuildRoadPopupMenu(CMenu& menu, int mode);
