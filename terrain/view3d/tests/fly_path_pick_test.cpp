// The clicked fly path: the picking protocol, and the frames of the camera
// steered from point to point, checked against the camera worked out here
// from the rules on its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "fly_path_fixture.h"
#include "message_boxes.h"
#include "fly_path_frames.h"

namespace {

constexpr const char* kFlyStartPrompt = "Fly Path: Indicate start point";
constexpr const char* kFlyNextPrompt = "Fly Path: Indicate next point (Right click to end)";

struct FlyReferencePoint {
    double x, y, eye, distance;
};
struct FlyReferenceFrame {
    double x, y, eye, distance;
};

// The camera of the rules: from each point towards the next, the velocity
// turned towards it by at most the acceleration a frame, the segment ending
// when the camera is within one step or starts to move away, each frame
// showing the ground covered up to the next point's chainage; at most limit
// frames.
std::vector<FlyReferenceFrame> FlyReferenceFlight(const std::vector<FlyReferencePoint>& points, double speed,
                                                  double acceleration, double eyeHeight,
                                                  const std::function<double(double, double)>& ground,
                                                  std::size_t limit = 1000000) {
    std::vector<FlyReferenceFrame> frames;
    double v[3] = {0, 0, 0};
    for (std::size_t i = 0; i + 1 < points.size() && frames.size() < limit; ++i) {
        const FlyReferencePoint& n = points[i + 1];
        double p[3] = {points[i].x, points[i].y, points[i].eye};
        double d = points[i].distance;
        frames.push_back({p[0], p[1], p[2], d});
        double gap = 9.99e100;
        while (frames.size() < limit) {
            double u[3] = {n.x - p[0], n.y - p[1], n.eye - p[2]};
            const double e = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
            if (e > gap || e < speed)
                break;
            double w[3];
            for (int k = 0; k < 3; ++k)
                w[k] = u[k] * speed / e - v[k];
            const double wl = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
            for (int k = 0; k < 3; ++k) {
                v[k] += wl > acceleration ? w[k] * acceleration / wl : w[k];
                p[k] += v[k];
            }
            d = std::min(d + std::hypot(v[0], v[1]), n.distance);
            if (const double level = ground(p[0], p[1]); level != 0)
                p[2] = level + eyeHeight;
            frames.push_back({p[0], p[1], p[2], d});
            gap = e;
        }
    }
    return frames;
}

class FlyPathPick : public FlyPathTest {
protected:
    // A clicked point at world (h, v) as the route holds it, on the plane.
    static FlyReferencePoint OnPlane(double h, double v, double distance) {
        return {v, h, Plane(v, h) + kEyeHeight, distance};
    }
    static double PlaneOnSite(double x, double y) { return OnSite(x, y) ? Plane(x, y) : 0; }

    static void ExpectFrames(const std::vector<FlyFrame>& got, const std::vector<FlyReferenceFrame>& wanted) {
        ASSERT_EQ(got.size(), wanted.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(got[i].eye[0], wanted[i].x, 1e-6);
            EXPECT_NEAR(got[i].eye[1], wanted[i].y, 1e-6);
            EXPECT_NEAR(got[i].eye[2], wanted[i].eye, 1e-6);
            EXPECT_NEAR(got[i].distance, wanted[i].distance, 1e-9);
        }
    }
};

TEST_F(FlyPathPick, TwoPointsFlyTheCameraFromTheFirstTowardsTheSecond) {
    Site();
    StartPicking();
    EXPECT_EQ(Prompt(), kFlyStartPrompt);
    Click(1040, 2030);
    EXPECT_EQ(Prompt(), kFlyNextPrompt);
    MoveTo(1100, 2110);
    RightClick(1100, 2110);
    EXPECT_FALSE(HookRunning());
    const std::vector<FlyFrame> frames = Frames();
    const std::vector<FlyReferenceFrame> wanted = FlyReferenceFlight(
        {OnPlane(1040, 2030, 0), OnPlane(1100, 2110, 100)}, 2, 0.1, kEyeHeight, PlaneOnSite);
    ExpectFrames(frames, wanted);
    // Coming up to speed takes more frames than the plan length at full
    // speed alone.
    EXPECT_GT(frames.size(), 100 / 2 + 1u);
    // From rest, the velocity changes by at most the acceleration a frame.
    double vx = 0, vy = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const double nx = frames[i].eye[0] - frames[i - 1].eye[0],
                     ny = frames[i].eye[1] - frames[i - 1].eye[1];
        EXPECT_LE(std::hypot(nx - vx, ny - vy), 0.1 + 1e-9) << i;
        vx = nx;
        vy = ny;
    }
    const FlyFrame& last = frames.back();
    const double end[3] = {2110, 1100, Plane(2110, 1100) + kEyeHeight};
    EXPECT_LT(std::hypot(std::hypot(end[0] - last.eye[0], end[1] - last.eye[1]), end[2] - last.eye[2]), 2)
        << "the segment ends within one step of the point";
    EXPECT_EQ(terrainFlyPathList(), nullptr);
}

TEST_F(FlyPathPick, TheVelocityCarriesIntoTheNextSegmentWhichStartsOnItsPoint) {
    Site();
    StartPicking();
    Click(1040, 2030);
    MoveTo(1070, 2070);
    Click(1070, 2070);
    // The last point is the cursor's: a right click without a move adds none.
    MoveTo(1150, 2060);
    RightClick(1150, 2060);
    const std::vector<FlyReferenceFrame> wanted = FlyReferenceFlight(
        {OnPlane(1040, 2030, 0), OnPlane(1070, 2070, 50), OnPlane(1150, 2060, 50 + std::hypot(80, 10))}, 2,
        0.1, kEyeHeight, PlaneOnSite);
    ExpectFrames(Frames(), wanted);
}

TEST_F(FlyPathPick, ARightClickOnTheStartPointAloneStartsThePickingAgain) {
    Site();
    StartPicking();
    Click(1040, 2030);
    RightClick(1040, 2030);
    EXPECT_EQ(Prompt(), kFlyStartPrompt);
    EXPECT_TRUE(HookRunning());
    EXPECT_FALSE(std::filesystem::exists(FlyFile()));
    ASSERT_NE(terrainFlyPathList(), nullptr);
    EXPECT_EQ(terrainFlyPathList()->Count(), 0) << "the start given up is no longer in the route";

    Click(1100, 2050);
    Click(1140, 2080);
    RightClick(1140, 2080);
    EXPECT_FALSE(HookRunning());
    const std::vector<FlyFrame> frames = Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].eye[0], 2050);
    EXPECT_EQ(frames[0].eye[1], 1100);
    EXPECT_EQ(frames[0].distance, 0);
    ExpectFrames(frames, FlyReferenceFlight({OnPlane(1100, 2050, 0), OnPlane(1140, 2080, 50)}, 2, 0.1,
                                            kEyeHeight, PlaneOnSite));
}

TEST_F(FlyPathPick, TheRubberBandRunsFromTheLastPointAcceptedAndGoesAtTheEnd) {
    Site();
    StartPicking();
    Click(1040, 2030);
    const std::set<std::string> shown = SegmentsLeftBy([&] {
        MoveTo(1060, 2050);
        MoveTo(1080, 2040);
    });
    EXPECT_EQ(shown, (std::set<std::string>{Segment(1040, 2030, 1080, 2040)}));
    // A point off the surfaces whose height is not given is dropped.
    uiQueueAnswer(IDCANCEL);
    Click(1500, 2500);
    EXPECT_EQ(DialogsShown("Fly Height"), 1);
    EXPECT_EQ(terrainFlyPathList()->Count(), 1);
    Click(1080, 2040);
    EXPECT_EQ(terrainFlyPathList()->Count(), 2);
    const std::set<std::string> left = SegmentsLeftBy([&] {
        MoveTo(1100, 2060);
        End();
    });
    EXPECT_TRUE(left.empty()) << "the band is taken away at the end";
    EXPECT_EQ(Prompt(), "");
}

TEST_F(FlyPathPick, TerrainSnapTakesTheNearestPointWithItsLevel) {
    Site();
    terrainState().snapMode = 1;
    StartPicking();
    Click(1043, 2062);
    EXPECT_EQ(Cursor(), std::make_pair(1040.0, 2060.0));
    Click(1118, 2101);
    RightClick(1118, 2101);
    const std::vector<FlyFrame> frames = Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].eye[0], 2060);
    EXPECT_EQ(frames[0].eye[1], 1040);
    EXPECT_NEAR(frames[0].eye[2], Plane(2060, 1040) + kEyeHeight, 1e-9);
    ExpectFrames(frames, FlyReferenceFlight({OnPlane(1040, 2060, 0), OnPlane(1120, 2100, std::hypot(80, 40))},
                                            2, 0.1, kEyeHeight, PlaneOnSite));
}

// A point high above a flat ground: the camera, held at the eye height above
// the ground, comes ever closer under it and never ends the segment by the
// rules alone; each segment's frames are capped.
TEST_F(FlyPathPick, ASegmentThatWouldNeverEndIsCappedByItsLength) {
    Site(Flat);
    Point("MAST", 1101, 2101, 200, 3);
    terrainState().snapMode = 1;
    StartPicking();
    Click(1060, 2060);
    MoveTo(1101, 2101);
    RightClick(1101, 2101);
    const std::vector<FlyFrame> frames = Frames();
    const auto flat = [](double x, double y) { return OnSite(x, y) ? 100.0 : 0.0; };
    const std::vector<FlyReferencePoint> route = {{2060, 1060, 110, 0},
                                                  {2101, 1101, 210, std::hypot(41, 41)}};
    constexpr std::size_t kLooked = 100000;
    const std::vector<FlyReferenceFrame> endless =
        FlyReferenceFlight(route, 2, 0.1, kEyeHeight, flat, kLooked);
    ASSERT_EQ(endless.size(), kLooked);
    const double length = std::hypot(std::hypot(41, 41), 100);
    ASSERT_EQ(static_cast<std::int64_t>(frames.size()), 1 + terrain3DPathSegmentCap(length, 2, 0.1));
    ExpectFrames(frames, {endless.begin(), endless.begin() + static_cast<std::ptrdiff_t>(frames.size())});
}

// The frames the clicked route's camera gives, on no surface.
std::vector<FlyReferenceFrame> FlyPickFramesOf(const std::vector<FlyReferencePoint>& route, double speed,
                                               double acceleration) {
    UI_LIST points;
    for (const FlyReferencePoint& p : route)
        points.Add(new FlyElement(p.distance, p.x, p.y, p.eye));
    struct Collect : FlyPathSink {
        bool Segment(int) override { return true; }
        double EyeLevel(double, double, double fallback) override { return fallback; }
        bool Frame(const FlyElement&, const double eye[3], double distance) override {
            frames.push_back({eye[0], eye[1], eye[2], distance});
            return true;
        }
        std::vector<FlyReferenceFrame> frames;
    } collected;
    terrain3DPathClickedFrames(points, speed, acceleration, collected);
    return collected.frames;
}

// The chainage a frame shows is the ground its camera has covered since the
// segment's point, never past the point it flies to: from rest the camera
// moves far less than a speed a frame, and a chainage counted a speed a
// frame ran past the corner (62 m before a corner at 43 m in the example
// project) and then went back to it.
TEST_F(FlyPathPick, TheChainageShownIsTheGroundCoveredAndNeverPassesThePointAhead) {
    const std::vector<FlyReferencePoint> route = {{5000, 5000, 30, 0},
                                                  {5040, 5000, 35, 40},
                                                  {5040, 5030, 28, 70},
                                                  {5010, 5060, 31, 70 + std::hypot(30, 30)}};
    for (const double acceleration : {0.1, 0.5, 100.0}) {
        SCOPED_TRACE(acceleration);
        const std::vector<FlyReferenceFrame> frames = FlyPickFramesOf(route, 2, acceleration);
        ASSERT_GT(frames.size(), 3u);
        std::size_t segment = 0;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            SCOPED_TRACE(i);
            const FlyReferenceFrame &before = frames[i - 1], &frame = frames[i];
            const bool atPoint = segment + 1 < route.size() - 1 && frame.x == route[segment + 1].x &&
                                 frame.y == route[segment + 1].y;
            if (atPoint) {
                ++segment;
                EXPECT_EQ(frame.distance, route[segment].distance);
            } else {
                const double covered = before.distance + std::hypot(frame.x - before.x, frame.y - before.y);
                EXPECT_NEAR(frame.distance, std::min(covered, route[segment + 1].distance), 1e-9);
            }
            EXPECT_GE(frame.distance, before.distance);
            EXPECT_LE(frame.distance, route[segment + 1].distance);
        }
        EXPECT_EQ(segment, route.size() - 2) << "every point but the last starts a segment";
    }
}

// Routes of every kind of turn: the cap never cuts a camera that ends its
// segment by the rules. At 50 and 55 degrees the velocity carried round the
// corner swings towards the last point for longer than a camera from rest
// takes to come up to speed; on the short legs its part across the way dies
// away slowly under a small acceleration.
TEST_F(FlyPathPick, TheCapLeavesEveryRouteThatEndsAsTheRulesEndIt) {
    const struct {
        double speed, acceleration;
        double turn;  // degrees at the middle point
        double first = 40, second = 30;
    } cases[] = {
        {2, 0.1, 0},     {2, 0.1, 60},  {2, 0.1, 120}, {2, 0.1, 175},
        {0.5, 0.01, 45}, {5, 0.05, 90}, {2, 100, 30},  {0.001, 0.001, 10},
        {10, 0.001, 0},  {2, 0.1, 50},  {2, 0.1, 55},  {0.5, 0.01, 30, 10, 15},
    };
    const auto none = [](double, double) { return 0.0; };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " " << c.acceleration << " " << c.turn << " " << c.first
                                        << " " << c.second);
        const double turn = c.turn * 3.14159265358979 / 180;
        const double corner = 5000 + c.first;
        const std::vector<FlyReferencePoint> route = {
            {5000, 5000, 30, 0},
            {corner, 5000, 35, c.first},
            {corner + c.second * std::cos(turn), 5000 + c.second * std::sin(turn), 28, c.first + c.second}};
        UI_LIST points;
        for (const FlyReferencePoint& p : route)
            points.Add(new FlyElement(p.distance, p.x, p.y, p.eye));
        struct Collect : FlyPathSink {
            bool Segment(int) override { return true; }
            double EyeLevel(double, double, double fallback) override { return fallback; }
            bool Frame(const FlyElement&, const double eye[3], double distance) override {
                frames.push_back({eye[0], eye[1], eye[2], distance});
                return true;
            }
            std::vector<FlyReferenceFrame> frames;
        } collected;
        terrain3DPathClickedFrames(points, c.speed, c.acceleration, collected);
        const std::vector<FlyReferenceFrame> wanted =
            FlyReferenceFlight(route, c.speed, c.acceleration, 0, none);
        ASSERT_EQ(collected.frames.size(), wanted.size());
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            const FlyReferenceFrame &got = collected.frames[i], &want = wanted[i];
            ASSERT_NEAR(std::hypot(std::hypot(got.x - want.x, got.y - want.y), got.eye - want.eye), 0, 1e-6)
                << i;
            ASSERT_NEAR(got.distance, want.distance, 1e-6) << i;
        }
        View3DSettings s;
        s.speed = c.speed;
        s.acceleration = c.acceleration;
        EXPECT_LE(static_cast<std::int64_t>(wanted.size()), terrain3DPathFrameBound(points, s));
    }
}

}  // namespace
