#pragma once
// What lower layers may ask of the macro layer without depending on it:
// whether a running macro or typed-ahead text waits to answer the next
// question (then no dialog is shown). The macro layer registers the answer.

void cadSetMacroInputQuery(bool (*inputPending)());
// False while nothing is registered.
bool cadMacroInputPending();
