#pragma once
// The pipe long section's editing state, one for the library: what a click
// does next, the node being edited or moved, and where the last event was.

#include "pipes/pipe_node.h"

// What a click in the long section does.
enum PipeViewMode : int {
    kPipeNothingChosen = 0,
    kPipeMeasureStart = 27,
    kPipeMeasureEnd = 28,
    kPipeIdle = 99,
    kPipeEdit = 105,
    kPipeDelete = 106,
    kPipeInsert = 107,
    kPipeMove = 108,
};

struct PipePosition {
    double chainage = 0.0;
    double level = 0.0;
};

struct PipeViewState {
    int mode = kPipeNothingChosen;
    int row = 0;  // the row edited or moved, 0 none
    bool moving = false;
    PIPE_NODE movingNode;
    // The moving node's pipes are on the screen at its position.
    bool bandShown = false;
    // The node the node dialog edits, written to its row on OK.
    PIPE_NODE currentNode;
    PipePosition cursor;  // the last event's position
    PipePosition measureStart;
    PipePosition measureEnd;
};

PipeViewState& pipeViewState();
// The prompt of the mode (and for a move, of the moving flag); none for a
// mode without one.
const char* pipeViewPrompt(const PipeViewState& state);
// The text on the road window's prompt line and the program's.
void pipeShowPrompt(const char* text);
// The mode and its prompt.
void pipeSetMode(int mode);
