// Dashed lines cut in drawing units and wide lines drawn as strokes, for
// printed output and for views that show line types as they print.
#include "cad/render/plot_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cad/base/debug_switches.h"
#include "cad/base/view_port.h"
#include "cad/render/display_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/print_pens.h"
#include "cad/render/renderer.h"
#include "cad/store/line_type_table.h"

double LastStyledEnd[2] = {9.9e100, 9.9e100};
double LastStyledAngle = 0;
double LastStyledCos = 0;
double LastStyledSin = 0;
double LastStyledLength = 0;
std::int16_t PatternPhase = 0;

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kUnitsPerMm = 100000;
constexpr int kPatternSize = 11;

bool ZoomedPrint() {
    return ZoomPlotActive != 0 && OutputKind != 0 && PlotFactor > 0;
}

// Boundary i of a pattern; past the stored ones the pattern has ended.
int Boundary(const tLineType& type, int i) {
    return i < kPatternSize ? type.points[i] : 100;
}

// A boundary ends the pattern when it is 100 or falls back below the one
// before it (a pattern written without its closing 100).
bool PatternEnds(const tLineType& type, int i) {
    return Boundary(type, i) >= 100 || (i > 0 && Boundary(type, i) < Boundary(type, i - 1));
}

}  // namespace

void cadResetStyledLines() {
    LastStyledEnd[0] = LastStyledEnd[1] = 9.9e100;
    LastStyledAngle = LastStyledCos = LastStyledSin = LastStyledLength = 0;
    PatternPhase = 0;
}

double cadAngleDifference(double a, double b) {
    double d = a - b;
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    return d;
}

void tRenderer::PlotSegment(double x1, double y1, double x2, double y2, std::int32_t pen, double width) {
    if (OutputKind == 5 || ViewShort(kViewLineTypes) != 0)
        DisplayLine(x1, y1, x2, y2, 1, pen, width);
}

void tRenderer::PlotSolidPiece(double x1, double y1, double x2, double y2, std::int32_t pen, double width) {
    PlotSegment(x1, y1, x2, y2, pen, width);
}

void tRenderer::PlotStyledLine(double x1, double y1, double x2, double y2, int lineType, std::int32_t pen,
                               double width) {
    tViewPort& vp = ViewPort();
    if (vp.GetObjectFlag()) {
        const int clipped = vp.ClipLine(x1, y1, x2, y2);
        if (clipped == 0)
            return;
        if (clipped < 0) {  // keep the line's own direction for the pattern
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
    }
    const tLineType* type = lineType > 1 ? cadLineTypes().Get(lineType) : nullptr;
    // A type without a repeat length has no pattern to cut: drawn whole.
    if (type == nullptr || type->repeatFactor <= 0) {
        PlotSolidPiece(x1, y1, x2, y2, pen, width);
        return;
    }
    double L = type->repeatFactor * kUnitsPerMm;
    if (width > 10)
        L *= width / 10;
    // An endless width (a damaged one) stretches the pattern past any line,
    // as a huge one does: drawn whole, never cut at places that are no number.
    if (!std::isfinite(L)) {
        PlotSolidPiece(x1, y1, x2, y2, pen, width);
        return;
    }
    double T = 10000, C = 200000;
    if (ZoomedPrint()) {
        L /= PlotFactor;
        T /= PlotFactor;
        C /= PlotFactor;
    }
    const double theta = std::atan2(y2 - y1, x2 - x1) * kDegreesPerRadian;
    const double c = std::cos(theta / kDegreesPerRadian), s = std::sin(theta / kDegreesPerRadian);
    const double d = std::fabs(x1 - LastStyledEnd[0]) + std::fabs(y1 - LastStyledEnd[1]);
    if (d > T || std::fabs(cadAngleDifference(LastStyledAngle, theta)) > 20) {
        // A bend at a shared end: the corner is marked by a solid run along the previous line.
        if (d <= T && LastStyledLength > L && lineType != 3 && lineType != 7)
            PlotSolidPiece(LastStyledEnd[0] - C * LastStyledCos, LastStyledEnd[1] - C * LastStyledSin,
                           LastStyledEnd[0], LastStyledEnd[1], pen, width);
        PatternPhase = 0;
    }
    const double K = std::hypot(x2 - x1, y2 - y1);
    LastStyledEnd[0] = x2;
    LastStyledEnd[1] = y2;
    LastStyledLength = K;
    LastStyledAngle = theta;
    LastStyledCos = c;
    LastStyledSin = s;

    auto piece = [&](double a, double b) {
        PlotSolidPiece(x1 + a * c, y1 + a * s, x1 + b * c, y1 + b * s, pen, width);
    };
    const int phi = PatternPhase;
    PatternPhase = static_cast<std::int16_t>(std::fmod(std::floor(phi + K * 100 / L), 100.0));
    int R = 0;
    double S = 0;
    if (phi != 0) {
        while (R < kPatternSize && Boundary(*type, R) < phi)
            ++R;
        S = -L * phi / 100;
        if (R % 2 == 1 && R < kPatternSize) {
            // The line starts inside a drawn piece: the rest of that piece first.
            const double e = L * (Boundary(*type, R) - phi) / 100;
            if (K < e) {
                PlotSolidPiece(x1, y1, x2, y2, pen, width);
                return;
            }
            if (e > 0)
                piece(0, e);
            R = Boundary(*type, R) >= 100 ? kPatternSize : R + 1;
        }
    }
    while (S < K) {
        for (; R + 1 < kPatternSize && !PatternEnds(*type, R); R += 2) {
            const double a = S + L * Boundary(*type, R) / 100;
            if (a > K)
                return;
            const double b = S + L * Boundary(*type, R + 1) / 100;
            if (b > K) {
                PlotSolidPiece(x1 + a * c, y1 + a * s, x2, y2, pen, width);
                return;
            }
            piece(a, b);
            if (Boundary(*type, R + 1) >= 100)  // the last piece closes the period
                break;
        }
        R = 0;
        S += L;
    }
}

void tRenderer::PlotWideLine(double x1, double y1, double x2, double y2, int lineType, std::int32_t pen,
                             double width) {
    double W = width * cadFatLineScale * 10000;
    double q = 25000, A = 10000;
    if (ZoomedPrint()) {
        // The strokes' spacing is paper-fixed; the width follows the plot unless widths scale.
        q /= PlotFactor;
        A /= PlotFactor;
        if (!cadPrintPenSettings().scaleFatLines)
            W /= PlotFactor;
    }
    const double h = W / 2;
    if (cadSolidFatLines == 0 || q <= 0)
        q = 2 * h;
    if (!(q > 0) || !std::isfinite(h)) {
        DisplayLine(x1, y1, x2, y2, lineType, pen, 0);
        return;
    }
    // More strokes than paper can tell apart (a damaged width) are spread
    // out, and counted, so that the steps always reach the far edge.
    constexpr int kMostStrokes = 10000;
    q = std::max(q, 2 * h / kMostStrokes);
    if (std::fabs(x1 - x2) < A) {
        const double lo = std::min(y1, y2) - h, hi = std::max(y1, y2) + h;
        for (int k = 0; k <= kMostStrokes + 1 && k * q <= 2 * h + 0.2 * q; ++k)
            DisplayLine(x1 - h + k * q, lo, x1 - h + k * q, hi, lineType, pen, 0);
        return;
    }
    if (std::fabs(y1 - y2) < A) {
        const double lo = std::min(x1, x2) - h, hi = std::max(x1, x2) + h;
        for (int k = 0; k <= kMostStrokes + 1 && k * q <= 2 * h + 0.2 * q; ++k)
            DisplayLine(lo, y1 - h + k * q, hi, y1 - h + k * q, lineType, pen, 0);
        return;
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double theta = std::atan2(y2 - y1, x2 - x1);
    double nx = -std::sin(theta), ny = std::cos(theta);
    if (std::fabs(ny) < 0.001 ? nx < 0 : ny < 0) {
        nx = -nx;
        ny = -ny;
    }
    // Counted steps, so rounding cannot drop the far edge.
    for (int k = 0; k <= kMostStrokes + 1 && k * q <= 2 * h + 1e-9 * q; ++k) {
        const double delta = k * q - h;
        const double f = std::sqrt(std::max(0.0, h * h - delta * delta + 0.01));
        DisplayLine(x1 - ny * f + delta * nx, y1 + nx * f + delta * ny, x2 + ny * f + delta * nx,
                    y2 - nx * f + delta * ny, lineType, pen, 0);
    }
}
