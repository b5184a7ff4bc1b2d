#pragma once
// The road window's hook while the pipe long section is shown: clicks and
// keys run the editing of the mode in force, a node being moved follows the
// cursor, a paint draws the view, and the pipe control ends when another
// function takes the window or it closes.

struct EVENT;

void PipeViewEvent(EVENT* event);

// The pipe commands the view's keys and pipe menu run (node listing,
// invert levels, manhole data, trench volume and the generators), each set
// by the folder that makes it as the library loads; a key without one does
// nothing.
void pipeSetViewKeyCommand(int key, void (*command)());
