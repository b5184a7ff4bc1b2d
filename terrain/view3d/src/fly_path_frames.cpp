#include "fly_path_frames.h"

#include <algorithm>
#include <cmath>

#include "core/geometry_numeric.h"
#include "terrain_families.h"

namespace {

// Before the first gap is measured, any is smaller.
constexpr double kNoGap = 9.99e100;
// A step towards a point closer than this keeps its length.
constexpr double kShortest = 1e-20;
// Counts past this one bound nothing.
constexpr double kMostFrames = 9e15;

// The conventions' "greater": a beyond b by more than b's tolerance.
bool Beyond(double a, double b) {
    return a > b + coreTolerance(b);
}

double Length(const double v[3]) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

void Scale(double v[3], double factor) {
    for (int i = 0; i < 3; ++i)
        v[i] *= factor;
}

// The frames of a road's segment of that length whose first lies next into
// it, a speed apart, short of its end: counted, not stepped, so that a point
// a damaged file flings far off is asked about before any frame is made.
std::int64_t RoadSegmentFrames(double length, double next, double speed) {
    if (!Beyond(length, next))
        return 0;
    const double steps = std::ceil((length - next) / speed);
    if (!(steps < kMostFrames))
        return static_cast<std::int64_t>(kMostFrames);
    auto frames = static_cast<std::int64_t>(steps);
    // The division may round the last frame onto the end or short of it.
    if (frames > 1 && !Beyond(length, next + static_cast<double>(frames - 1) * speed))
        --frames;
    else if (Beyond(length, next + static_cast<double>(frames) * speed))
        ++frames;
    return frames;
}

std::int64_t SumFrames(std::int64_t a, std::int64_t b) {
    const auto most = static_cast<std::int64_t>(kMostFrames);
    return a < most - b ? a + b : most;
}

}  // namespace

void terrain3DPathRoadFrames(const UI_LIST& points, double speed, FlyPathSink& sink) {
    const auto* p = static_cast<const FlyElement*>(points.First());
    if (p == nullptr)
        return;
    const double start[3] = {p->m_x, p->m_y, p->m_eyeLevel};
    if (!sink.Frame(*p, start, p->m_distance))
        return;
    // How far into the current segment the next frame lies: frames stay a
    // speed apart along the whole route, each showing its segment's start.
    double next = speed;
    int index = 0;
    for (const FlyElement* n = p->NextPoint(); n != nullptr; p = n, n = n->NextPoint(), ++index) {
        if (!sink.Segment(index))
            return;
        const double dx = n->m_x - p->m_x, dy = n->m_y - p->m_y;
        const double length = std::hypot(dx, dy);
        const std::int64_t frames = RoadSegmentFrames(length, next, speed);
        for (std::int64_t i = 0; i < frames; ++i) {
            const double t = (next + static_cast<double>(i) * speed) / length;
            double eye[3] = {p->m_x + dx * t, p->m_y + dy * t, 0};
            eye[2] = sink.EyeLevel(eye[0], eye[1], p->m_eyeLevel + (n->m_eyeLevel - p->m_eyeLevel) * t);
            if (!sink.Frame(*p, eye, p->m_distance))
                return;
        }
        next += static_cast<double>(frames) * speed - length;
    }
}

void terrain3DPathClickedFrames(const UI_LIST& points, double speed, double acceleration, FlyPathSink& sink) {
    // The velocity carries over from one segment into the next.
    double velocity[3] = {0, 0, 0};
    int index = 0;
    for (const auto* p = static_cast<const FlyElement*>(points.First());
         p != nullptr && p->NextPoint() != nullptr; p = p->NextPoint(), ++index) {
        const FlyElement& n = *p->NextPoint();
        if (!sink.Segment(index))
            return;
        double at[3] = {p->m_x, p->m_y, p->m_eyeLevel};
        double distance = p->m_distance;
        if (!sink.Frame(*p, at, distance))
            return;
        const double span[3] = {n.m_x - at[0], n.m_y - at[1], n.m_eyeLevel - at[2]};
        const std::int64_t most = terrain3DPathSegmentCap(Length(span), speed, acceleration);
        double gap = kNoGap;
        for (std::int64_t frame = 0; frame < most; ++frame) {
            double step[3] = {n.m_x - at[0], n.m_y - at[1], n.m_eyeLevel - at[2]};
            const double remaining = Length(step);
            // Moving away, or within a step of the point: the segment ends.
            if (Beyond(remaining, gap) || Beyond(speed, remaining))
                break;
            if (remaining >= kShortest)
                Scale(step, speed / remaining);
            double change[3] = {step[0] - velocity[0], step[1] - velocity[1], step[2] - velocity[2]};
            const double size = Length(change);
            if (Beyond(size, acceleration))
                Scale(change, acceleration / size);
            for (int i = 0; i < 3; ++i) {
                velocity[i] += change[i];
                at[i] += velocity[i];
            }
            // The chainage shown is the ground covered, up to the point flown
            // to: a camera gathering speed moves less than a speed a frame, and
            // counted so its chainage ran past that point and then went back.
            distance = std::min(distance + std::hypot(velocity[0], velocity[1]), n.m_distance);
            at[2] = sink.EyeLevel(at[0], at[1], at[2]);
            if (!sink.Frame(*p, at, distance))
                return;
            gap = remaining;
        }
    }
}

std::int64_t terrain3DPathSegmentCap(double length, double speed, double acceleration) {
    // From rest the camera covers the length at full speed in length / speed
    // frames, plus those it spends coming up to speed: accelerating alone it
    // would cover it within sqrt(2 length / acceleration). A velocity carried
    // in from the segment before may point anywhere: turning it round, a
    // change of up to twice the speed, takes 2 speed / acceleration frames,
    // and its part across the way dies away by a share of acceleration /
    // speed a frame, ln(1 + speed / acceleration) times as many again.
    const double turning = speed / acceleration;
    const double frames =
        length / speed + 2 * std::sqrt(length / acceleration) + turning * (2 + std::log1p(turning));
    return frames < kMostFrames ? static_cast<std::int64_t>(frames) : static_cast<std::int64_t>(kMostFrames);
}

std::int64_t terrain3DPathFrameBound(const UI_LIST& points, const View3DSettings& settings) {
    const bool road = settings.pathFromRoad != 0;
    const double speed = settings.speed;
    // A road's route has its first frame, and each segment those from where
    // the one before left off.
    std::int64_t frames = road && points.First() != nullptr ? 1 : 0;
    double next = speed;
    for (const auto* p = static_cast<const FlyElement*>(points.First());
         p != nullptr && p->NextPoint() != nullptr; p = p->NextPoint()) {
        const FlyElement& n = *p->NextPoint();
        const double span[3] = {n.m_x - p->m_x, n.m_y - p->m_y, n.m_eyeLevel - p->m_eyeLevel};
        std::int64_t segment = 0;
        if (road) {
            const double length = std::hypot(span[0], span[1]);
            segment = RoadSegmentFrames(length, next, speed);
            next += static_cast<double>(segment) * speed - length;
        } else {
            segment = SumFrames(1, terrain3DPathSegmentCap(Length(span), speed, settings.acceleration));
        }
        frames = SumFrames(frames, segment);
    }
    return frames;
}
