#pragma once
// The design file's horizontal elements as the list every editor that
// follows the road in plan keeps beside its own rows (the vertical
// alignment, the edges).

class INI_LIST;
class UI_LIST;

// [HorizontalElements] into the list in file order, the list emptied
// first; bearings in radians. Up to maxRows rows (beyond them the section
// reader's limit message). The rows taken, -1 without the section.
int roadReadElementList(INI_LIST* design, int maxRows, UI_LIST& elements);
