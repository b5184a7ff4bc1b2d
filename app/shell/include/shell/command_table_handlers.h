#pragma once
// The main program's command handlers bound in the command table so far.

// Closes the main frame as its close box does.
void QuitCommand();
// Kept as table words so that they never reach the CAD window, whose own
// verbs of these names would open or activate windows the frame manages.
void WindowNewCommand();
void WindowActivateCommand();
