#pragma once
// The list files the report windows hold open. A shown window passes its
// lines on to the system only now and then; an end of the program that
// closes no window (a session ending) passes on what they hold first.

#include <cstdio>

void outputListFileOpened(FILE* file);
// Before the file is closed.
void outputListFileClosing(FILE* file);
// Every open list file's lines passed on; from any thread.
void outputFlushListFiles();
