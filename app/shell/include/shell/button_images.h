#pragma once
// The program's built-in button pictures, the named bitmaps a toolbar button
// takes when no ".bmp" file of its name is in the program folder: 16 x 15
// pixels on the light grey (0xC0C0C0) that is their mask colour. "0-Gray" is
// the grey alone; its top-left pixel gives the mask colour.

#include <string>
#include <vector>

class CBitmap;

// Draws the picture of that name (letter case does not count) into bitmap,
// which must not be created yet; false when the program has no such picture.
bool LoadButtonImage(const char* name, CBitmap& bitmap);
// The names of all built-in pictures.
std::vector<std::string> ButtonImageNames();
