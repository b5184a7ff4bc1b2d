#pragma once
// Keeping the program answering inside long loops and waits, and the stop
// test those loops poll.

// Dispatches every waiting window message, again and again, until the given
// milliseconds have passed since the call began (at least once). 0 once the
// quit message was met (posted again for the main loop), else 1. Without a
// time, what waits now.
int mapPumpMessages(unsigned milliseconds = 0);
// Pumps the messages and reads the CAD window's abort flag, which Escape
// sets (reset when clear is non-zero); stopped becomes 1 on Escape, on the
// quit message or when it was 1 already, so a loop stops once and stays
// stopped. Returns stopped.
int mapCheckEscape(int& stopped, int clear);
