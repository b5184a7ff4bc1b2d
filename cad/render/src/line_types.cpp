#include "cad/render/line_types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "cad/render/tdc.h"

void cadPrepareLineTypePattern(int n) {
    tLineType* type = cadLineTypes().Get(n);
    if (n != kSymbolLineStyle && type != nullptr)
        cadBuildLineTypePattern(type);
}

void cadDashedLine(int x1, int y1, int x2, int y2, int k, tDC& dc) {
    tLineType* type = cadLineTypes().Get(k + 1);
    if (k == 0 || type == nullptr) {
        dc.DrawSegment(x1, y1, x2, y2);
        return;
    }
    const bool alongX = std::abs(y2 - y1) < std::abs(x2 - x1);
    if ((alongX && x2 < x1) || (!alongX && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int dMajor = alongX ? x2 - x1 : y2 - y1;
    const int dMinor = alongX ? y2 - y1 : x2 - x1;
    const int step = dMinor < 0 ? -1 : 1;
    const int absMinor = std::abs(dMinor);
    int err = 2 * absMinor - dMajor;
    int major = alongX ? x1 : y1, minor = alongX ? y1 : x1;
    auto point = [&](int ma, int mi, int& x, int& y) {
        x = alongX ? ma : mi;
        y = alongX ? mi : ma;
    };
    int runStartX = x1, runStartY = y1, lastX = x1, lastY = y1;
    bool inRun = true;  // the first pixel is always on
    int c = 0;
    for (int i = 1; i <= dMajor; ++i) {
        ++major;
        if (err > 0) {
            minor += step;
            err -= 2 * dMajor;
        }
        err += 2 * absMinor;
        int x, y;
        point(major, minor, x, y);
        const std::uint32_t word = type->pattern[3 - c / 32];
        const bool on = (word >> (31 - c % 32)) & 1u;
        c = (c + 1) % 128;
        if (on) {
            if (!inRun) {
                runStartX = x;
                runStartY = y;
                inRun = true;
            }
            lastX = x;
            lastY = y;
        } else if (inRun) {
            dc.DrawSegment(runStartX, runStartY, lastX, lastY);
            inRun = false;
        }
    }
    if (inRun)
        dc.DrawSegment(runStartX, runStartY, lastX, lastY);
}

namespace {
// a / n rounded half away from zero (n > 0).
int Rounded(int a, int n) {
    return a >= 0 ? (2 * a + n) / (2 * n) : -((-2 * a + n) / (2 * n));
}
}  // namespace

void cadDashedLinePhase(int x1, int y1, int x2, int y2, int k, tDC& dc, int& phase) {
    tLineType* type = cadLineTypes().Get(k + 1);
    const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    if (k == 0 || type == nullptr) {
        dc.DrawSegment(x1, y1, x2, y2);
        phase = (phase + n) % 128;
        return;
    }
    auto on = [&](int i) {
        const int c = (phase + i) % 128;
        return ((type->pattern[3 - c / 32] >> (31 - c % 32)) & 1u) != 0;
    };
    bool inRun = false;
    int runX = x1, runY = y1, lastX = x1, lastY = y1;
    for (int i = 0; i <= n; ++i) {
        const int x = n == 0 ? x1 : x1 + Rounded(i * (x2 - x1), n);
        const int y = n == 0 ? y1 : y1 + Rounded(i * (y2 - y1), n);
        if (on(i)) {
            if (!inRun) {
                runX = x;
                runY = y;
                inRun = true;
            }
            lastX = x;
            lastY = y;
        } else if (inRun) {
            dc.DrawSegment(runX, runY, lastX, lastY);
            inRun = false;
        }
    }
    if (inRun)
        dc.DrawSegment(runX, runY, lastX, lastY);
    phase = (phase + n) % 128;
}
