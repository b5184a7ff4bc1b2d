#pragma once
// Small helpers of the main program: its two message boxes, a bounded copy,
// a file test and the pump that keeps windows alive during long work.

// A printf-formatted warning (the text stays below 2048 characters) with the
// warning icon and OK; returns the box's answer.
int WarningMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A system-modal error box captioned "Low on Memory", owned by the main window.
void LowMemoryMessage(const char* text);
// Copies at most n characters of source and a terminating zero; destination
// holds n + 1 characters. No padding.
char* CopyLimited(char* destination, const char* source, int n);
// True when the path names a file or folder the process can see.
bool FileExists(const char* path);
// Handles every message waiting in the queue; false (with the quit message
// posted again) once the program is ending, and the caller then stops.
bool PumpWaitingMessages();
