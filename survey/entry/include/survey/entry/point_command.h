#pragma once
// How every survey point command starts: the CAD window's input function
// ended and its abort state cleared, nothing at all without an open point
// database, then the point-command parameters reset and the current point
// filter loaded.

// Resets the point-command parameters (the kept fields stay as the last
// command left them), reads the axis letters of the project's hemisphere,
// loads the current point filter from the project and clears the fence
// choice.
void surveyInitPointCommand();

// The command's opening: false when no point database is open, the
// command then ending with no message and no report; true once the
// parameters are reset and their Escape flag cleared.
bool surveyBeginPointCommand();
