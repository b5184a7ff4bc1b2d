#include "site_contours_labels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"

namespace {

// The label angle of the segment a -> b: with orientation 1 its drawing
// direction, with 0 the opposite one; invert turns both round.
double LabelAngle(const SiteContourSettings& s, const CONTLINE& line, const PNT_2D_record& a,
                  const PNT_2D_record& b) {
    const double direction = coreGetAngle(b.y - a.y, b.x - a.x);
    const bool turned = (line.orientation == 1) == s.invertLabels;
    return turned ? direction + std::numbers::pi : direction;
}

int EndJustification(const CONTLINE& line) {
    return line.orientation == 1 ? kLabelMiddleRight : kLabelMiddleLeft;
}

// The part [from, to] of the segment a -> b (length, unit direction) that lies
// in the window, as distances from a; false when none does.
bool PartInWindow(const PNT_2D_record& a, double ux, double uy, double length, const RRect& window,
                  double& from, double& to) {
    from = 0;
    to = length;
    auto clip = [&](double start, double step, double low, double high) {
        if (std::fabs(step) <= 1e-15)
            return start >= low && start <= high;
        double enter = (low - start) / step, leave = (high - start) / step;
        if (enter > leave)
            std::swap(enter, leave);
        from = std::fmax(from, enter);
        to = std::fmin(to, leave);
        return from <= to;
    };
    return clip(a.x, ux, std::fmin(window.minX, window.maxX), std::fmax(window.minX, window.maxX)) &&
           clip(a.y, uy, std::fmin(window.minY, window.maxY), std::fmax(window.minY, window.maxY));
}

void AlongLine(const SiteContourSettings& s, const CONTLINE& line, const PNT_2D_record* points, int count,
               const RRect& window, const tSiteContourLabelSink& sink) {
    const double spacing = s.labelSpacing;
    double run = 0;  // since the last label
    int made = 0;
    for (int i = 1; i < count && made < kMostLabelsAlongALine; ++i) {
        const PNT_2D_record& a = points[i - 1];
        const PNT_2D_record& b = points[i];
        double length = 0, direction = 0;
        coreSurvJoin(a.x, a.y, b.x, b.y, length, direction);
        const double first = spacing - run;
        const double end = length - coreTolerance(length);
        // A label due exactly at the segment's end comes at the next one.
        if (run + length < spacing - coreTolerance(spacing) || !(first < end)) {
            run += length;
            continue;
        }
        // Labels at first + k * spacing short of the end; only those in the
        // window are made, so a far-flung segment of a damaged file costs no
        // more than one across the window.
        double last = std::ceil((end - first) / spacing) - 1;
        if (first + (last + 1) * spacing < end)
            ++last;
        else if (last > 0 && first + last * spacing >= end)
            --last;
        double from = 0, to = 0;
        if (PartInWindow(a, (b.x - a.x) / length, (b.y - a.y) / length, length, window, from, to)) {
            const double angle = LabelAngle(s, line, a, b);
            const double lowest = std::fmax(0.0, std::ceil((from - first) / spacing - 1e-9));
            // No more fit across the window; far along a huge segment the
            // distances are too coarse to tell where it crosses.
            const double most = std::floor(std::hypot(window.SizeX(), window.SizeY()) / spacing) + 1;
            double before = -HUGE_VAL;
            for (double k = lowest; k <= last && k - lowest <= most && made < kMostLabelsAlongALine; ++k) {
                const double at = first + k * spacing;
                // Where the distances are coarser than the spacing the next
                // label stands where the last did (or k no longer grows): no more.
                if (at > to + coreTolerance(to) || !(at > before))
                    break;
                before = at;
                SiteContourLabel label{0, 0, angle, kLabelMiddleCentre, false};
                coreSurvPolar(a.x, a.y, direction, at, label.x, label.y);
                if (coreCheckInRect(PNT_2D_record{label.x, label.y}, window) != 0) {
                    sink(label);
                    ++made;
                }
            }
        }
        run = std::clamp(length - (first + last * spacing), 0.0, spacing);
    }
}

}  // namespace

void SiteContourLabels(const SiteContourSettings& s, const CONTLINE& line, const PNT_2D_record* points,
                       int count, const RRect& window, const tSiteContourLabelSink& sink) {
    if (count < 2)
        return;
    // A damaged file's vertex that is not a number places no label.
    auto place = [&](const SiteContourLabel& label) {
        if (std::isfinite(label.x) && std::isfinite(label.y) && std::isfinite(label.angle))
            sink(label);
    };
    if (line.startLabel != 0)
        place({points[0].x, points[0].y, LabelAngle(s, line, points[0], points[1]), EndJustification(line),
               true});
    // A negative spacing would step backwards for ever.
    if (s.labelSpacing > 1e-12)
        AlongLine(s, line, points, count, window, place);
    if (line.endLabel != 0) {
        const PNT_2D_record& last = points[count - 1];
        place({last.x, last.y, LabelAngle(s, line, points[count - 2], last), EndJustification(line), true});
    }
}
