#pragma once
// What every map command does first: the CAD window's running function is
// ended and its abort flag cleared, so a command started from a menu while
// another asks for points does not inherit its Escape.

// Non-zero when a map project is open for the command to work on; without
// one the command says nothing and does nothing.
int mapStartCommand();
