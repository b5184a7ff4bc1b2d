#pragma once
// The spatial index's grid over the map, on the screen only.

class CCadWindow;
class CVLDatabase;

// The index's outline and cell lines; the cell numbers too when a cell is
// wider than a fifteenth of the view. Nothing while the index has no extents.
void mapDrawIndexGrid(CVLDatabase& database, CCadWindow& window);
