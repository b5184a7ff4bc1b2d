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

// The first two steps of every point command: the CAD window's input
// function ended and its abort state cleared; then whether a point database
// is open (without one the command ends with no message and no report).
// Commands that keep the parameters as they stand start with this alone.
bool surveyPointDatabaseReady();

// The command's opening: false when no point database is open, the
// command then ending with no message and no report; true once the
// parameters are reset and their Escape flag cleared.
bool surveyBeginPointCommand();
