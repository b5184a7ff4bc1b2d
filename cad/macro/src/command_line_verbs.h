#pragma once
// Handlers of the verbs that belong to command dispatch itself.

#include <cstdint>

class tCadEngine;
class tDrawingDocument;

// SETWRITELOG: asks whether to write the log file; the previous setting.
std::int32_t cadSetWriteLogCommand(tCadEngine& engine);
// ABORT_REPEAT: ends a point wait without a point (the old wait flag); otherwise runs the newest
// command line again that is not itself a repeat or an escape.
std::int32_t cadAbortRepeatCommand(tCadEngine& engine);
// The words the host program acts on itself (SHOWTOOLBAR, OPENGRID ...): nothing, 0.
std::int32_t cadHostWordCommand(tDrawingDocument& engine);
