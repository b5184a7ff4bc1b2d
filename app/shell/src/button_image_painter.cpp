/*
 * Draws strokes and fills on a small bitmap through a memory context that keeps it selected from
 * construction on, so the bitmap has to outlive the painter. Callers give right and bottom edges
 * as included, and the methods add one where GDI leaves them out. Pens and brushes are local to a
 * call and are taken out of the context before they are destroyed.
 */
#include "button_image_painter.h"

#include <vector>

tButtonImagePainter::tButtonImagePainter(CBitmap& bitmap) {
    m_dc.CreateCompatibleDC(nullptr);
    m_dc.SelectObject(&bitmap);
    m_dc.FillSolidRect(0, 0, kButtonImageWidth, kButtonImageHeight, kButtonGrey);
}

tButtonImagePainter::~tButtonImagePainter() = default;

void tButtonImagePainter::Line(int x1, int y1, int x2, int y2, COLORREF colour) {
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = m_dc.SelectObject(&pen);
    m_dc.MoveTo(x1, y1);
    m_dc.LineTo(x2, y2);
    m_dc.SetPixel(x2, y2, colour);  // GDI leaves the last pixel out
    m_dc.SelectObject(old);
}

void tButtonImagePainter::Path(std::initializer_list<POINT> points, COLORREF colour) {
    const POINT* previous = nullptr;
    for (const POINT& p : points) {
        if (previous != nullptr)
            Line(previous->x, previous->y, p.x, p.y, colour);
        previous = &p;
    }
}

void tButtonImagePainter::Fill(int left, int top, int right, int bottom, COLORREF colour) {
    // Both ends count: from 2 to 5 is 5 - 2 + 1 = 4 pixels.
    m_dc.FillSolidRect(left, top, right - left + 1, bottom - top + 1, colour);
}

void tButtonImagePainter::Box(int left, int top, int right, int bottom, COLORREF edge, COLORREF fill) {
    // The inside is filled first because Fill covers the border pixels too; the edge is then drawn
    // over them.
    if (fill != kButtonGrey)
        Fill(left, top, right, bottom, fill);
    Path({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}, edge);
}

void tButtonImagePainter::Oval(int left, int top, int right, int bottom, COLORREF edge, COLORREF fill) {
    CPen pen(PS_SOLID, 1, edge);
    CBrush brush(fill);
    // Restoring the saved state puts back pen and brush together, whichever brush was chosen. The
    // null brush leaves what is already drawn inside the oval.
    const int saved = m_dc.SaveDC();
    m_dc.SelectObject(&pen);
    if (fill == kButtonGrey)
        m_dc.SelectStockObject(NULL_BRUSH);
    else
        m_dc.SelectObject(&brush);
    m_dc.Ellipse(left, top, right + 1, bottom + 1);
    m_dc.RestoreDC(saved);
}

void tButtonImagePainter::Arc(int left, int top, int right, int bottom, POINT from, POINT to,
                              COLORREF colour) {
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = m_dc.SelectObject(&pen);
    m_dc.Arc(left, top, right + 1, bottom + 1, from.x, from.y, to.x, to.y);
    m_dc.SelectObject(old);
}

void tButtonImagePainter::Dot(int x, int y, COLORREF colour) {
    m_dc.SetPixel(x, y, colour);
}

void tButtonImagePainter::Shape(std::initializer_list<POINT> points, COLORREF edge, COLORREF fill) {
    CPen pen(PS_SOLID, 1, edge);
    CBrush brush(fill);
    CPen* oldPen = m_dc.SelectObject(&pen);
    CBrush* oldBrush = m_dc.SelectObject(&brush);
    const std::vector<POINT> corners(points);
    // Polygon joins the last corner to the first itself. Unlike Box and Oval, a grey fill is
    // painted here too.
    m_dc.Polygon(corners.data(), static_cast<int>(corners.size()));
    m_dc.SelectObject(oldPen);
    m_dc.SelectObject(oldBrush);
}
