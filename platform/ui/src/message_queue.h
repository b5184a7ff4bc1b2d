#pragma once
// The quit flag and the input PeekMessage caught, shared by the loop
// functions and the application object.

namespace tvui {
bool QuitPosted();
int QuitCode();
void ClearQuit();
// Hands input caught by PeekMessage and not taken to its widgets; false
// when there was none.
bool DeliverWaitingInput();
}  // namespace tvui
