/*
 * Paints two carriageway diagrams in a fixed unit grid and registers them as bitmap resources.
 * Registration looks for a bitmap of the wanted size first, and otherwise has a paint function
 * draw through a canvas that scales units to pixels.
 */
#include "templates/template_pictures.h"

#include <string>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"

namespace {

// Drawn on a grid of 280 by 70 units, scaled to the bitmap.
constexpr double kUnitsX = 280.0, kUnitsY = 70.0;

// sx and sy are pixels per unit: at 560 by 140 both are 2, and the point (140, 26) lands on pixel
// (280, 52). Adding 0.5 before the cast rounds to the nearest pixel, which holds for the
// non-negative coordinates used here. Pen widths and text are not scaled.
struct Canvas {
    CDC& dc;
    double sx, sy;
    POINT At(double x, double y) const {
        return POINT{static_cast<int>(x * sx + 0.5), static_cast<int>(y * sy + 0.5)};
    }
    void Line(int style, int width, double x1, double y1, double x2, double y2, COLORREF colour = RGB(0, 0, 0)) const {
        CPen pen(style, width, colour);
        CPen* old = dc.SelectObject(&pen);
        const POINT a = At(x1, y1), b = At(x2, y2);
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
        // The old pen goes back before the local one is destroyed, as GDI must not lose a pen that
        // is still selected.
        dc.SelectObject(old);
    }
    // Centred on x, with y as the top of the text.
    void Text(double x, double y, const char* text) const {
        const POINT p = At(x, y);
        const CSize size = dc.GetTextExtent(text);
        dc.TextOut(p.x - size.cx / 2, p.y, text);
    }
    // A break point: a small tick through the surface and its name above.
    void Mark(double x, double y, const char* name) const {
        Line(PS_SOLID, 1, x, y - 4, x, y + 4);
        Text(x, y - 14, name);
    }
    // A dimension line between two offsets, its arrows' heads inward, the
    // field it stands for named under it.
    void Dimension(double x1, double x2, double y, const char* name) const {
        const COLORREF blue = RGB(0, 0, 160);
        Line(PS_SOLID, 1, x1, y, x2, y, blue);
        Line(PS_SOLID, 1, x1, y - 3, x1, y + 3, blue);
        Line(PS_SOLID, 1, x2, y - 3, x2, y + 3, blue);
        // Points from x1 towards x2 whichever is larger: for 30 to 140 the head strokes run from
        // 30 to 33 and from 140 to 137.
        const double head = x2 > x1 ? 3 : -3;
        Line(PS_SOLID, 1, x1, y, x1 + head, y - 2, blue);
        Line(PS_SOLID, 1, x1, y, x1 + head, y + 2, blue);
        Line(PS_SOLID, 1, x2, y, x2 - head, y - 2, blue);
        Line(PS_SOLID, 1, x2, y, x2 - head, y + 2, blue);
        Text((x1 + x2) / 2, y + 2, name);
    }
    void CentreLine() const {
        Line(PS_DASHDOT, 1, 140, 8, 140, 68);
        Text(140, 0, "CL");
    }
};

// One carriageway crowned on the centre line, falling to each shoulder.
void PaintSingle(const Canvas& c) {
    c.CentreLine();
    c.Line(PS_SOLID, 2, 140, 26, 30, 34);
    c.Line(PS_SOLID, 2, 140, 26, 250, 34);
    c.Mark(30, 34, "SBP");
    c.Mark(250, 34, "SBP");
    c.Dimension(30, 140, 48, "Left");
    c.Dimension(140, 250, 48, "Right");
}

// Two carriageways, each hinged on its pivot, falling from the median to the
// shoulders.
void PaintDual(const Canvas& c) {
    c.CentreLine();
    c.Line(PS_SOLID, 2, 116, 28, 14, 36);
    c.Line(PS_SOLID, 2, 164, 28, 266, 36);
    c.Mark(14, 36, "SBP");
    c.Mark(116, 28, "MBP");
    c.Mark(164, 28, "MBP");
    c.Mark(266, 36, "SBP");
    // The pivot ticks start on the surface: the left line falls from 28 at x 116 to 36 at x 14,
    // which gives about 31 at x 74. The pivots at 74 and 206 both lie 66 units from the centre
    // line.
    c.Line(PS_SOLID, 1, 74, 31, 74, 35);
    c.Text(74, 16, "P");
    c.Line(PS_SOLID, 1, 206, 31, 206, 35);
    c.Text(206, 16, "P");
    c.Dimension(14, 74, 40, "Shoulder");
    c.Dimension(74, 116, 40, "Median");
    c.Dimension(164, 206, 40, "Median");
    c.Dimension(206, 266, 40, "Shoulder");
    c.Dimension(74, 140, 54, "CL to pivot");
    c.Dimension(140, 206, 54, "CL to pivot");
}

// A bitmap of another size under the same name does not count as present, so the picture is
// painted and registered again. When painting fails nothing is registered.
void Register(int id, void (*paint)(const Canvas&), int width, int height) {
    const std::string name = AfxResourceName(id);
    CBitmap existing;
    if (AfxLoadBitmap(existing, name.c_str())) {
        BITMAP info{};
        existing.GetBitmap(&info);
        if (info.bmWidth == width && info.bmHeight == height)
            return;
    }
    CBitmap picture;
    const bool painted = tvPaintBitmap(picture, width, height, [&](CDC& dc) {
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
        // Keeps the text background from blanking lines already drawn beneath it.
        dc.SetBkMode(TRANSPARENT);
        paint(Canvas{dc, width / kUnitsX, height / kUnitsY});
    });
    if (painted)
        AfxRegisterBitmap(name.c_str(), picture);
}

}  // namespace

void roadRegisterTemplatePictures(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    Register(kTemplateSinglePicture, PaintSingle, width, height);
    Register(kTemplateDualPicture, PaintDual, width, height);
}
