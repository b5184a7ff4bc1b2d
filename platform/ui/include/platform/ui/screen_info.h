#pragma once
// What the primary screen can show, for programs that refuse to start on a
// screen too small or too poor in colours.

// Bits per pixel of the primary screen (0 when there is no screen).
int GetScreenBitsPerPixel();
