#pragma once
// Keeps the user interface alive during a long terrain operation: what a
// message runs may re-enter the program, so callers leave their state
// consistent before each call.

// Handles the messages waiting; 1 once none is left, 0 when the program has
// been asked to quit (the quit stays posted for the main loop).
int PumpMessages();
