#pragma once
// Button pictures the program draws instead of loading: strokes of one pen
// on the button face, the face masked so the bar's own colour shows.

#include <vector>

#include "platform/gdi/mfc_types.h"

class CImageList;

// Adds a picture of size pixels to images; its index, -1 when it cannot be made.
template <class Point>
int uiAddStrokePicture(CImageList& images, CSize size, const std::vector<std::vector<Point>>& strokes);

// Points the pictures are given in: Windows' and the class library's.
extern template int uiAddStrokePicture(CImageList&, CSize, const std::vector<std::vector<POINT>>&);
extern template int uiAddStrokePicture(CImageList&, CSize, const std::vector<std::vector<CPoint>>&);
