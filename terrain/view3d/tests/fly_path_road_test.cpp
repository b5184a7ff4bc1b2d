// The fly path along a road: frames every speed of plan length from the
// road's chainage points, read back by a reader of its own written from the
// record layout, which also works the frames out afresh.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "escape_when.h"
#include "fly_path_fixture.h"
#include "message_boxes.h"

namespace {

// Chainages every 20 m on two straights that turn at chainage 60.
const std::vector<FlyRoadChainage> kFlyBentRoad = {
    {0, 2030, 1040},  {20, 2046, 1052}, {40, 2062, 1064},
    {60, 2078, 1076}, {80, 2066, 1092}, {100, 2054, 1108},
};

// A Python reader of "<7d" records that also works out, from the rules of
// the road's route, the frames of the route through the points (chainage, x, y) at the
// speed, with the eye and the point looked at on the plane; prints "ok" and
// the count, or the first difference.
const char* const kFlyRoadCheck = R"PY(
import math, struct, sys
path, speed, radius, eye, north = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5])
pts = [tuple(map(float, a.split(','))) for a in sys.argv[6:]]
def plane(x, y): return 100 + 0.02 * (y - 1000) - 0.03 * (x - 2000)
c, x, y = pts[-1]; pc, px, py = pts[-2]
d = math.hypot(x - px, y - py)
pts.append((c + 0.5, x + 0.5 * (x - px) / d, y + 0.5 * (y - py) / d))
def target(i, fx, fy):
    cx, cy = pts[i][1], pts[i][2]
    ux, uy = fx - cx, fy - cy
    n = math.hypot(ux, uy)
    if n > 0: ux, uy = ux / n, uy / n
    r, qx, qy = radius, fx, fy
    for k in pts[i + 1:]:
        kx, ky = k[1] - qx, k[2] - qy
        n = math.hypot(kx, ky)
        if n > 0: ux, uy = kx / n, ky / n
        if n >= r: break
        r -= n; qx, qy = k[1], k[2]
    tx, ty = qx + r * ux, qy + r * uy
    return tx, ty, plane(tx, ty) + eye
want = []
along = 0.0
for i in range(len(pts) - 1):
    (c0, x0, y0), (c1, x1, y1) = pts[i], pts[i + 1]
    length = math.hypot(x1 - x0, y1 - y0)
    while along < length - 1e-9:
        fx, fy = x0 + (x1 - x0) * along / length, y0 + (y1 - y0) * along / length
        want.append((fx, fy, plane(fx, fy) + eye) + target(i, fx, fy) + (c0,))
        along += speed
    along -= length
data = open(path, 'rb').read()
if len(data) % 56: sys.exit('cut: %d bytes' % len(data))
got = [struct.unpack_from('<7d', data, o) for o in range(0, len(data), 56)]
sign = 1 if north else -1
for n, (g, w) in enumerate(zip(got, want)):
    w = (sign * w[0], sign * w[1], w[2], sign * w[3], sign * w[4], w[5], w[6])
    if any(abs(a - b) > 1e-6 for a, b in zip(g, w)): sys.exit('frame %d: %s, wanted %s' % (n, g, w))
if len(got) != len(want): sys.exit('%d frames, wanted %d' % (len(got), len(want)))
print('ok', len(got))
)PY";

class FlyPathRoad : public FlyPathTest {
protected:
    // What the reader says of the file for the road's points.
    std::string Checked(const std::vector<FlyRoadChainage>& road, bool northern = true) const {
        const std::filesystem::path script = m_folder / "fly_check.py", out = m_folder / "fly_check.out";
        std::ofstream(script) << kFlyRoadCheck;
        const View3DSettings& s = terrainFamilies().view3D;
        std::ostringstream command;
        command.precision(17);
        command << "/usr/bin/python3 '" << script.string() << "' '" << FlyFile().string() << "' " << s.speed
                << ' ' << s.viewRadius << ' ' << s.eyeHeight << ' ' << (northern ? 1 : 0);
        for (const FlyRoadChainage& c : road)
            command << ' ' << c.chainage << ',' << c.x << ',' << c.y;
        command << " > '" << out.string() << "' 2>&1";
        std::system(command.str().c_str());
        std::ifstream in(out);
        std::string said;
        std::getline(in, said);
        return said;
    }
};

TEST_F(FlyPathRoad, FramesEverySpeedAlongTheRoadShowTheirSegmentsStartChainage) {
    Site();
    Road(3, kFlyBentRoad);
    const std::set<std::string> drawn = SegmentsLeftBy([] { FlyRoad(3); });
    for (std::size_t i = 1; i < kFlyBentRoad.size(); ++i) {
        const FlyRoadChainage &a = kFlyBentRoad[i - 1], &b = kFlyBentRoad[i];
        EXPECT_EQ(drawn.count(Segment(a.y, a.x, b.y, b.x)), 1u)
            << "the route's leg to chainage " << b.chainage;
    }
    // 50 frames up to chainage 98, and the last chainage's own, which the
    // point 0.5 beyond it gives.
    EXPECT_EQ(Checked(kFlyBentRoad), "ok 51");
    const std::vector<FlyFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 51u);
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].distance, 20 * (static_cast<int>(i) / 10)) << i;
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(terrainFlyPathList(), nullptr) << "freed once written";
}

TEST_F(FlyPathRoad, ASouthernProjectStoresThePlanCoordinatesNegated) {
    Site();
    Road(3, kFlyBentRoad);
    Hemisphere(0);
    FlyRoad(3);
    EXPECT_EQ(Checked(kFlyBentRoad, false), "ok 51");
}

TEST_F(FlyPathRoad, ChainagesWithoutAPointOrSwitchedOffAreNoControlPoints) {
    Site();
    std::vector<FlyRoadChainage> road = kFlyBentRoad;
    road.insert(road.begin() + 2, {30, 0, 0});              // no alignment point
    road.insert(road.begin() + 4, {50, 2070, 1070, true});  // switched off
    Road(3, road);
    FlyRoad(3);
    EXPECT_EQ(Checked(kFlyBentRoad), "ok 51");
}

TEST_F(FlyPathRoad, RoadsWithoutTwoUsableChainagesWriteNoFile) {
    Site();
    Road(2, {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}});
    Road(4, {{0, 2030, 1040}, {20, 0, 0}});
    const struct {
        const char* what;
        int road;
    } cases[] = {
        {"every chainage at (0, 0)", 2},
        {"one placed chainage", 4},
        {"no section file", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        uiClearAnswers();
        FlyRoad(c.road);
        const std::vector<ModalRecord> errors = MessageBoxesCaptioned("Error");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text, "No chainages in specified road file");
        EXPECT_EQ(uiModalRecords().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(FlyFile()));
        EXPECT_EQ(terrainFlyPathList(), nullptr);
    }
    EXPECT_FALSE(std::filesystem::exists(SectionFile(5))) << "a missing file is not made";
}

// A damaged section file's point flung far off makes a route of endless
// frames, asked about before any is made.
TEST_F(FlyPathRoad, AChainageFlungFarOffIsAskedAboutBeforeAnyFrameIsMade) {
    Site();
    Road(3, {{0, 2030, 1040}, {20, 2046, 1052}, {40, 1e200, 1064}});
    uiQueueAnswer(IDOK, "type 1096 50");  // no surface under the far point
    uiQueueAnswer(IDNO);
    FlyRoad(3);
    const std::vector<ModalRecord> asked = MessageBoxesCaptioned("Fly Path");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "The fly path will have up to 9000000000000000 frames. Continue?");
    EXPECT_FALSE(std::filesystem::exists(FlyFile()));
}

// A damaged section file's point that is no number is no alignment point:
// it would make frames the view refuses.
TEST_F(FlyPathRoad, AChainagePointThatIsNoNumberIsNoControlPoint) {
    Site();
    const std::vector<FlyRoadChainage> placed = {{0, 2030, 1040}, {20, 2046, 1052}};
    std::vector<FlyRoadChainage> road = placed;
    road.push_back({40, std::numeric_limits<double>::infinity(), 1064});
    Road(3, road);
    FlyRoad(3);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(Checked(placed), "ok 11");
}

TEST_F(FlyPathRoad, AChainageOffTheSurfacesTakesTheHeightTyped) {
    Site();
    // The last chainage lies beyond the site: no surface gives its level.
    std::vector<FlyRoadChainage> road = {{0, 2100, 1100}, {20, 2100, 1120}, {40, 2100, 1500}};
    Road(3, road);
    uiQueueAnswer(IDOK, "type 1096 55");
    FlyRoad(3);
    ASSERT_EQ(DialogsShown("Fly Height"), 1);
    const std::vector<FlyFrame> frames = Frames();
    // 10 frames on the first segment, 190 on the second, one at the last.
    ASSERT_EQ(frames.size(), 201u);
    // Off the surfaces the eye level runs evenly to the typed height's.
    const FlyFrame& offSite = frames[199];  // 378 m on, 18 m from the end
    EXPECT_NEAR(offSite.eye[1], 1498, 1e-9);
    const double startEye = Plane(2100, 1120) + kEyeHeight, endEye = 55 + kEyeHeight;
    EXPECT_NEAR(offSite.eye[2], startEye + (endEye - startEye) * 378 / 380, 1e-6);
    EXPECT_NEAR(frames[200].eye[2], endEye, 1e-9);
    EXPECT_NEAR(frames[200].target[2], kEyeHeight, 1e-9) << "no surface: the eye height alone";
}

TEST_F(FlyPathRoad, CancellingTheHeightEndsTheCommandWithoutAFile) {
    Site();
    Road(3, {{0, 2100, 1100}, {20, 2100, 1500}, {40, 2100, 1520}});
    uiQueueAnswer(IDCANCEL);
    FlyRoad(3);
    EXPECT_EQ(DialogsShown("Fly Height"), 1);
    EXPECT_EQ(uiModalRecords().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(FlyFile()));
    ASSERT_NE(terrainFlyPathList(), nullptr) << "kept until the next run";
    EXPECT_EQ(terrainFlyPathList()->Count(), 1);
    EXPECT_EQ(HelpLine().find("Building"), std::string::npos) << "the status cleared";
}

TEST_F(FlyPathRoad, EscapeLeavesTheFramesWrittenSoFarAndSaysSo) {
    Site();
    Road(3, kFlyBentRoad);
    FlyRoad(3);
    const std::vector<FlyFrame> whole = Frames();
    uiClearAnswers();
    {
        // Pressed at the third look while the frames are written.
        int looks = 0;
        EscapeWhen escape(*m_cad, [this, &looks] {
            return HelpLine().find("Interpolating flight path") != std::string::npos && ++looks >= 3;
        });
        FlyRoad(3);
        ASSERT_TRUE(escape.Pressed());
    }
    const std::vector<FlyFrame> cut = Frames();
    ASSERT_FALSE(cut.empty());
    ASSERT_LT(cut.size(), whole.size());
    for (std::size_t i = 0; i < cut.size(); ++i)
        EXPECT_EQ(std::memcmp(&cut[i], &whole[i], sizeof(FlyFrame)), 0) << i;
    const std::vector<ModalRecord> told = MessageBoxesCaptioned("Information");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "Fly path has been truncated due to Esc being pressed");
    EXPECT_EQ(terrainFamilies().surface.escape, 0);
}

}  // namespace
