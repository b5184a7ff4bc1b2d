#pragma once
// The site display's terrain-strings layer, switched on when a terrain string
// file is made.

// Sets the layer's switch and keeps it in the project's display settings.
void dbfSetShowStrings(int on);
