#pragma once
// Room on an edge sheet for rows about to be inserted. The sheets hold a
// fixed number of rows and an insertion pushes the last ones out, so an
// edit that adds rows asks first and adds them all or none.

class CSpreadFrame;

// Whether the current sheet takes added rows below its last filled row;
// when not, the edge control's capacity message is shown.
bool EdgeSheetHasRoom(CSpreadFrame& sheet, int added);
// "The maximum number of Edge control points = count, exceeds the maximum
// of capacity" with the setting that raises it.
void EdgeTellCapacity(int count, int capacity);
