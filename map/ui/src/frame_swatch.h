#pragma once
// A colour swatch painted inside a black frame of a page.

#include "platform/gdi/mfc_types.h"

class CWnd;

// Below the frame's top edge and clear of its lines, in the page's client
// coordinates.
CRect mapFrameSwatch(const CWnd& page, int frameId);
