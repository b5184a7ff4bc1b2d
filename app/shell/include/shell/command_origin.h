#pragma once
// Where the command being dispatched came from. The code that takes the
// user's action sets it just before the line reaches the command engine; the
// engine hands it to the CAD window with a word it passes on and resets it
// to 0 after each dispatch.

inline constexpr int kOriginMenu = 0;           // a menu item or anything else (the resting value)
inline constexpr int kOriginAccelerator = 1;    // a keyboard accelerator
inline constexpr int kOriginToolbarInView = 2;  // a toolbar button released over the current CAD view
inline constexpr int kOriginToolbarElsewhere = 3;

extern int CommandOrigin;
