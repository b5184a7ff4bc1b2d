#pragma once
// What the vertical commands and the road-window hook share of the editing
// in the long section.

// The text on the road window's prompt line and the CAD prompt.
void verticalSetPrompt(const char* text);
// The active carriageway's name in the road window's side pane.
void verticalShowActiveSide();
