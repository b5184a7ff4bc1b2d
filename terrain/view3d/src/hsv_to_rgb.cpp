// The 3D view's hue, saturation and value as red, green and blue; a hue in
// no sector comes out black.

#include "view_wnd.h"

void HsvToRgb(double h, double s, double v, double& r, double& g, double& b) {
    // Every path sets all three, so no unset colour reaches GL.
    r = g = b = 0;
    if (s == 0) {
        // Grey only for the hue that marks "no hue".
        if (h == 500)
            r = g = b = v;
        return;
    }
    if (h == 360)
        h = 0;
    h /= 60;
    const int sector = static_cast<int>(h);
    const double f = h - sector;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            r = v, g = t, b = p;
            break;
        case 1:
            r = q, g = v, b = p;
            break;
        case 2:
            r = p, g = v, b = t;
            break;
        case 3:
            r = p, g = q, b = v;
            break;
        case 4:
            r = t, g = p, b = v;
            break;
        case 5:
            r = v, g = p, b = q;
            break;
        default:
            break;
    }
}
