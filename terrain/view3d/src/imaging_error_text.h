#pragma once
// The imaging kit's result codes as the 3D view tells them to the user.

#include <string>

// The text for a kit result code; "Unknown error code (%d)" for a code the
// kit does not name.
std::string terrainImagingErrorText(int code);
