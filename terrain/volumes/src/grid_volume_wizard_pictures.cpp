// The pictures of the three grid kinds: a mesh draped over one surface, over a
// ground and a design surface with the cut and fill between them, and over
// the differences of the two about a datum.

#include <cmath>
#include <vector>

#include "grid_volume_wizard.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"

namespace {

constexpr int kMeshLines = 7;
constexpr COLORREF kGround = RGB(139, 90, 43);
constexpr COLORREF kDesign = RGB(0, 128, 0);
constexpr COLORREF kCut = RGB(200, 40, 40);
constexpr COLORREF kFill = RGB(40, 80, 200);
constexpr COLORREF kDatum = RGB(96, 96, 96);

double Ground(double u, double v) {
    return 0.12 * std::sin(3.0 * u) + 0.08 * std::cos(4.0 * v) + 0.1;
}
double Design(double /*u*/, double /*v*/) {
    return 0.12;
}
double Difference(double u, double v) {
    return Ground(u, v) - Design(u, v);
}

// An oblique view of the unit square (u across, v back) with z up.
class Projection {
public:
    Projection(int width, int height, double base) : m_w(width), m_h(height), m_base(base) {}
    POINT operator()(double u, double v, double z) const {
        return {static_cast<int>(m_w * (0.08 + 0.6 * u + 0.3 * v)),
                static_cast<int>(m_h * (m_base - 0.3 * v - 0.8 * z))};
    }

private:
    int m_w, m_h;
    double m_base;
};

void Mesh(CDC& dc, const Projection& at, double (*surface)(double, double), COLORREF colour) {
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc.SelectObject(&pen);
    constexpr int steps = 24;
    for (int line = 0; line < kMeshLines; ++line) {
        const double t = static_cast<double>(line) / (kMeshLines - 1);
        std::vector<POINT> across, back;
        for (int s = 0; s <= steps; ++s) {
            const double r = static_cast<double>(s) / steps;
            across.push_back(at(r, t, surface(r, t)));
            back.push_back(at(t, r, surface(t, r)));
        }
        dc.Polyline(across.data(), static_cast<int>(across.size()));
        dc.Polyline(back.data(), static_cast<int>(back.size()));
    }
    dc.SelectObject(old);
}

// Uprights at the mesh nodes from one surface to the other, red where the
// first lies above (cut), blue where below (fill).
void Uprights(CDC& dc, const Projection& at, double (*top)(double, double),
              double (*bottom)(double, double)) {
    CPen cut(PS_SOLID, 1, kCut), fill(PS_SOLID, 1, kFill);
    CPen* old = dc.SelectObject(&cut);
    for (int i = 0; i < kMeshLines; ++i)
        for (int j = 0; j < kMeshLines; ++j) {
            const double u = static_cast<double>(i) / (kMeshLines - 1),
                         v = static_cast<double>(j) / (kMeshLines - 1);
            dc.SelectObject(top(u, v) >= bottom(u, v) ? &cut : &fill);
            dc.MoveTo(at(u, v, top(u, v)));
            dc.LineTo(at(u, v, bottom(u, v)));
        }
    dc.SelectObject(old);
}

double Zero(double /*u*/, double /*v*/) {
    return 0;
}

}  // namespace

void terrainDrawGridKindPicture(int resource, int width, int height, CBitmap& picture) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    picture.CreateCompatibleBitmap(&dc, width, height);
    CBitmap* old = dc.SelectObject(&picture);
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    // A difference grid lies about a datum drawn flat through the middle.
    const bool difference = resource == 10059;
    const Projection at(width, height, difference ? 0.7 : 0.8);
    if (resource == 10058) {
        Uprights(dc, at, Ground, Design);
        Mesh(dc, at, Design, kDesign);
    } else if (difference) {
        Mesh(dc, at, Zero, kDatum);
        Uprights(dc, at, Difference, Zero);
    }
    Mesh(dc, at, difference ? Difference : Ground, kGround);
    dc.SelectObject(old);
}
