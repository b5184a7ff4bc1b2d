#pragma once
// The window words: arranging the main frame's child windows and closing them.

// The minimised child windows lined up along the bottom of the frame.
void WindowArrangeCommand();
void WindowCascadeCommand();
// One above the other, and side by side.
void WindowTileHorzCommand();
void WindowTileVertCommand();
// Closes the active child window as its close box does, so a CAD frame asks
// about an unsaved drawing first; the design-environment frame stays.
void WindowCloseCommand();
// Closes the ordinary CAD frames (in the sewer and stormwater modes the
// networks' own windows, not part of the program yet).
void WindowCloseAllCommand();
