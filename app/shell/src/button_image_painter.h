#pragma once
// Drawing one 16 x 15 button picture: a memory context on the bitmap, the
// grey background (the mask colour) laid first, and pixel-exact strokes and
// fills in a few colours, as the pictures of the built-in buttons are drawn.

#include <initializer_list>

#include "platform/gdi/dc.h"

inline constexpr int kButtonImageWidth = 16;
inline constexpr int kButtonImageHeight = 15;
inline constexpr COLORREF kButtonGrey = RGB(192, 192, 192);

namespace button_colours {
inline constexpr COLORREF black = RGB(0, 0, 0);
inline constexpr COLORREF white = RGB(255, 255, 255);
inline constexpr COLORREF darkGrey = RGB(128, 128, 128);
inline constexpr COLORREF red = RGB(255, 0, 0);
inline constexpr COLORREF darkRed = RGB(128, 0, 0);
inline constexpr COLORREF blue = RGB(0, 0, 255);
inline constexpr COLORREF navy = RGB(0, 0, 128);
inline constexpr COLORREF green = RGB(0, 128, 0);
inline constexpr COLORREF teal = RGB(0, 128, 128);
inline constexpr COLORREF yellow = RGB(255, 255, 0);
inline constexpr COLORREF olive = RGB(128, 128, 0);
inline constexpr COLORREF magenta = RGB(255, 0, 255);
}  // namespace button_colours

class tButtonImagePainter {
public:
    // Draws on bitmap, which must be created 16 x 15; fills it with the grey.
    explicit tButtonImagePainter(CBitmap& bitmap);
    ~tButtonImagePainter();

    // A stroke from a to b with both end pixels.
    void Line(int x1, int y1, int x2, int y2, COLORREF colour);
    // Lines through the points in turn.
    void Path(std::initializer_list<POINT> points, COLORREF colour);
    // The rectangle's edges and, unless fill is the grey, its inside; right and bottom included.
    void Box(int left, int top, int right, int bottom, COLORREF edge, COLORREF fill = kButtonGrey);
    void Fill(int left, int top, int right, int bottom, COLORREF colour);
    // An ellipse in the box (right and bottom included), its inside filled unless fill is the grey.
    void Oval(int left, int top, int right, int bottom, COLORREF edge, COLORREF fill = kButtonGrey);
    // The part of an ellipse's outline running counter-clockwise from the ray to (x3,y3) to the ray to
    // (x4,y4).
    void Arc(int left, int top, int right, int bottom, POINT from, POINT to, COLORREF colour);
    void Dot(int x, int y, COLORREF colour);
    // A filled polygon with its outline.
    void Shape(std::initializer_list<POINT> points, COLORREF edge, COLORREF fill);

private:
    CDC m_dc;
};
