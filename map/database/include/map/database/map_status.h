#pragma once
// The help-pane texts of nested long operations: each level pushes its text
// and pops it when done, so the pane shows the innermost one, and a busy
// state keeps the wait cursor up until it is cleared.

// code 1 pushes text (up to five held), 2 pops the top one, 3 replaces the
// stack by text (none: empties it), 4 does as 3 and announces the busy
// state, 5 empties the stack, ends the busy state and lets the CAD window's
// standard prompt go; any other code changes nothing. The top text (at most
// 80 characters of it) then shows in the help pane with the standard prompt
// held, or the pane is emptied and the prompt released; the wait cursor
// follows the busy state, and the waiting messages run so both show at once.
void mapDispStatus(const char* text, int code);
