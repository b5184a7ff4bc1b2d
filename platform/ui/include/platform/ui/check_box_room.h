#pragma once
// The room a check box takes beside its text, for controls made at run time
// that are sized to their text.

// Pixels: the box, the gap before the text and the focus frame.
int uiCheckBoxTextRoom();
