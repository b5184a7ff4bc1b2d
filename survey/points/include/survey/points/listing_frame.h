#pragma once
// The opening every listing command shares: the CAD window's input function
// ended and its abort state cleared, nothing without an open point
// database, then the listing state reset with the command's listing type.
// Then "Constants" with the LO system open to typing.

// False when no point database is open.
bool surveyBeginListing(int type);
// 1 on OK, the LO system and constants in the listing state.
int surveyListConstants();
