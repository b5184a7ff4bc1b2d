// Fences: closed polygons kept in the project file, one section of nodes each,
// listed in [Fence Names]; read, offered in a box and shown in the CAD window.

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "platform/ui/controls.h"

namespace {

constexpr int kMinimumNodes = 3;
constexpr long kSolidFill = 0x10000000;
constexpr int kTemporaryDrawMode = 10;
constexpr int kNormalDrawMode = 13;

bool Differs(double a, double b) {
    return std::fabs(a - b) > coreTolerance(b);
}

}  // namespace

int dbfGrabFence(const char* fence, CArray<PNT_2D_record>& poly) {
    poly.RemoveAll();
    for (unsigned node = 1;; ++node) {
        char key[32];
        char value[256] = {};
        std::snprintf(key, sizeof key, "Node%u", node);
        coreGetJobDefault(fence, key, "", value, sizeof value);
        if (value[0] == '\0')
            break;
        const double y = coreGetFieldDouble(value, 0, 1, ',');
        const double x = coreGetFieldDouble(value, 0, 2, ',');
        if (x == 0 && y == 0)
            break;
        // A damaged entry ("nan", "inf", 1e999) has no place: the fence
        // cannot be read.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            poly.RemoveAll();
            return 0;
        }
        poly.Add(PNT_2D_record{x, y});
    }
    // Only a closed fence of three nodes or more encloses anything.
    const INT_PTR count = poly.GetSize();
    if (count < kMinimumNodes || Differs(poly[count - 1].x, poly[0].x) ||
        Differs(poly[count - 1].y, poly[0].y))
        poly.RemoveAll();
    return static_cast<int>(poly.GetSize());
}

int dbfFenceCombo(CComboBox* box) {
    int count = 0;
    for (unsigned item = 1;; ++item) {
        char key[32];
        char name[81] = {};
        std::snprintf(key, sizeof key, "Item%u", item);
        coreGetJobDefault("Fence Names", key, "NULL", name, sizeof name);
        if (strcasecmp(name, "NULL") == 0)
            break;
        box->AddString(name);
        ++count;
    }
    return count;
}

void dbfDisplayFence(CArray<PNT_2D_record>& poly) {
    CCadWindow* cad = dbfCadWindow();
    const INT_PTR count = poly.GetSize();
    if (cad == nullptr || count < kMinimumNodes)
        return;
    const long pen = dbfDefaultPen();
    cad->gsSetDrawMode(kTemporaryDrawMode);
    // Survey y runs across the window, as the points are drawn.
    if (count > cad->gsGetEffectiveVertexCount()) {
        for (INT_PTR i = 1; i < count; ++i)
            cad->gsDisplayLine(poly[i - 1].y, poly[i - 1].x, poly[i].y, poly[i].x, pen, 0, 0, nullptr);
    } else {
        std::vector<double> points;
        for (INT_PTR i = 0; i < count; ++i) {
            points.push_back(poly[i].y);
            points.push_back(poly[i].x);
        }
        const long colour = static_cast<long>(cad->gsGetPenColor(pen)) | kSolidFill;
        cad->gsDisplayFilledPolygon(static_cast<short>(count), points.data(), colour, colour, 0, nullptr);
    }
    cad->gsSetDrawMode(kNormalDrawMode);
}
