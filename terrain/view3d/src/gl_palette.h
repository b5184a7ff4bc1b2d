#pragma once
// The logical palette a pixel format that needs one is drawn with: every
// colour index split into its red, green and blue fields.

#include <vector>

#include "platform/gl/wgl.h"

// 2^colour bits entries (none for a format without the palette flag or of
// more than 8 colour bits); a channel of no bits is 0.
std::vector<COLORREF> GLPaletteColours(const PIXELFORMATDESCRIPTOR& format);
