#pragma once
// The runner of the road selection dialog.

// Shows "Road Selection" with roads[0] selected (roads[1] the current road);
// true on OK, roads[0] then holding the road chosen.
bool DisplayRoadSelectDlg(int* roads);
