// Points entered into a waiting command by the key verbs that ask for them:
// coordinates typed at the question (CURTOCOORDENTER) and a distance and
// bearing from the cursor (POLARENTER), each given to CIR or LINE as a
// click would be.
#include <cmath>
#include <string>
#include <vector>

#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "command_click_test.h"
#include "found_elements.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

class KeyEnteredPointsTest : public CommandClickTest {
public:
    // Runs the verb; at each of its waits the key verb of that wait runs as
    // the key or menu item runs it, its questions answered by the texts
    // queued before.
    int RunKeyed(const char* verb, std::vector<std::string> keyVerbs) {
        std::vector<CPoint> waits(keyVerbs.size(), kNoClick);
        std::size_t next = 0;
        ClickFeeder feed(Window(), waits, [&](CCadWindow& w) {
            w.Engine().ExecuteCommandLine(("#" + keyVerbs[next++]).c_str());
        });
        return Window().Engine().Commands().InvokeVerb(verb, "", false);
    }
    std::pair<double, double> World(const FoundElement& e, std::int32_t offset) {
        double x = e.Get<double>(offset), y = e.Get<double>(offset + 8);
        Window().Engine().DrawingToWorld(x, y);
        return {x, y};
    }
    void SetAngles(int north, int counterClockwise) {
        std::uint8_t* dd = Window().Engine().GetDrawingState().GetDrawingDefaults();
        cadPut<std::int16_t>(dd, AngleTextLayout::kNorthOffset, static_cast<std::int16_t>(north));
        cadPut<std::int16_t>(dd, AngleTextLayout::kCounterClockwise,
                             static_cast<std::int16_t>(counterClockwise));
    }
};

TEST_F(KeyEnteredPointsTest, CoordinatesTypedAtTheQuestionAreTheCircleOfCir) {
    struct Case {
        const char* centre;
        const char* onCircle;
        double x, y, radius;
    } cases[] = {
        {"110,10", "110,30", 110, 10, 20},  // as points are typed on the command line
        {"110 10", "110 30", 110, 10, 20},
        {" -40 , 25.5", "-28,20.5", -40, 25.5, 13},
    };
    for (const Case& c : cases) {
        const std::size_t before = FindElements(Window().Engine(), kRecArc).size();
        uiQueueAnswer(IDOK, c.centre);
        uiQueueAnswer(IDOK, c.onCircle);
        EXPECT_EQ(RunKeyed("CIR", {"CURTOCOORDENTER", "CURTOCOORDENTER"}), 1) << c.centre;
        const auto arcs = FindElements(Window().Engine(), kRecArc);
        ASSERT_EQ(arcs.size(), before + 1) << c.centre << " then " << c.onCircle;
        const auto [cx, cy] = World(arcs.back(), ArcLayout::kCentreX);
        const auto [sx, sy] = World(arcs.back(), ArcLayout::kStartX);
        EXPECT_NEAR(cx, c.x, 1e-6) << c.centre;
        EXPECT_NEAR(cy, c.y, 1e-6) << c.centre;
        EXPECT_NEAR(std::hypot(sx - cx, sy - cy), c.radius, 1e-6) << c.onCircle;
    }
}

TEST_F(KeyEnteredPointsTest, PolarEntryEndsEachLineAtTheDistanceAlongTheBearing) {
    // The bearing turns from the drawing's north in its sense: counter-clockwise
    // from east, and clockwise from north as surveyors measure.
    struct Case {
        int north, counterClockwise;
        double first, second;  // the directions of the two lines, counter-clockwise from east
    } cases[] = {
        {0, 1, 30, 200},
        {90, 0, 60, -110},
    };
    for (const Case& c : cases) {
        SetAngles(c.north, c.counterClockwise);
        const std::size_t before = FindElements(Window().Engine(), kRecLine).size();
        for (const char* answer : {"200 10", "25", "30", "10", "200"})
            uiQueueAnswer(IDOK, answer);
        RunKeyed("LINE", {"CURTOCOORDENTER", "POLARENTER", "POLARENTER"});
        const auto lines = FindElements(Window().Engine(), kRecLine);
        ASSERT_EQ(lines.size(), before + 2) << "north " << c.north;
        const double x1 = 200 + 25 * std::cos(c.first * kDegree), y1 = 10 + 25 * std::sin(c.first * kDegree);
        const double x2 = x1 + 10 * std::cos(c.second * kDegree), y2 = y1 + 10 * std::sin(c.second * kDegree);
        const struct {
            const FoundElement& line;
            double x1, y1, x2, y2;
        } expected[] = {{lines[before], 200, 10, x1, y1}, {lines[before + 1], x1, y1, x2, y2}};
        for (const auto& e : expected) {
            const auto [ax, ay] = World(e.line, LineLayout::kX1);
            const auto [bx, by] = World(e.line, LineLayout::kX2);
            EXPECT_NEAR(ax, e.x1, 1e-6) << "north " << c.north;
            EXPECT_NEAR(ay, e.y1, 1e-6) << "north " << c.north;
            EXPECT_NEAR(bx, e.x2, 1e-6) << "north " << c.north;
            EXPECT_NEAR(by, e.y2, 1e-6) << "north " << c.north;
        }
    }
}

}  // namespace
