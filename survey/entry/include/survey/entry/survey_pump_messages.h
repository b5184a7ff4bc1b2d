#pragma once
// Keeps the program answering while a survey command waits for a point pick:
// the command calls it in a loop until its CAD hook says the pick is done.
// What a message runs may close a field book's sheet and run its close hook,
// so callers leave their state consistent before each call.

// Runs the window messages waiting, without waiting for one; 1 to go on, 0
// when the program has been asked to quit (the quit stays posted for the
// main loop).
int surveyPumpMessages();
