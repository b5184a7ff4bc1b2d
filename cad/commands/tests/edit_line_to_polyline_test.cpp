// LINETOPOLY: chains of lines met end to end joined into polylines from a
// free end, the lines taken deleted or kept, each chain one undo step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cad/edit/line_to_polyline.h"
#include "cad/store/element_records.h"
#include "cad/store/polyline_records.h"
#include "found_elements.h"
#include "line_work_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

class LineToPolylineTest : public LineWorkTest {
public:
    // The tests here get 0 even when no polyline is made, so success has to be judged by the
    // polylines, the lines left and the boxes shown.
    int Run(const std::string& answers) {
        return Commands().InvokeVerb("LINETOPOLY", answers.c_str(), false);
    }
    // The vertices of every polyline (mm), in walk order.
    std::vector<std::vector<Pt2>> Polylines() {
        std::vector<std::vector<Pt2>> out;
        for (const FoundElement& e : FindElements(Engine(), kRecPolyline)) {
            out.emplace_back();
            for (const tPolylineVertex& v : cadPolylineVertices(e.data()))
                out.back().push_back({v.x / kMm, v.y / kMm});
        }
        return out;
    }
    std::size_t LineCount() { return FindElements(Engine(), kRecLine).size(); }
};

// The comparison allows a few units in the last place, enough for the rounding of the way from mm
// to drawing units and back. The order of the points counts, since a path must begin at the
// indicated end.
void ExpectPath(const std::vector<Pt2>& want, const std::vector<Pt2>& got, const std::string& what) {
    ASSERT_EQ(want.size(), got.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(want[i].x, got[i].x) << what << " #" << i;
        EXPECT_DOUBLE_EQ(want[i].y, got[i].y) << what << " #" << i;
    }
}

// A zigzag of five lines, stored shuffled over two objects, every other one
// drawn backwards; the chain is indicated at its free end (0, 0).
const std::vector<Pt2> kChain = {{0, 0}, {10, 0}, {10, 10}, {20, 15}, {30, 5}, {40, 5}};

std::vector<std::pair<Pt2, Pt2>> ShuffledReversed(std::size_t from, std::size_t to) {
    std::vector<std::pair<Pt2, Pt2>> lines;
    for (std::size_t i = from; i < to; ++i)
        lines.push_back(i % 2 == 0 ? std::make_pair(kChain[i], kChain[i + 1])
                                   : std::make_pair(kChain[i + 1], kChain[i]));
    // The fixed seed gives the same order on each run with a given standard library, so a failure
    // can be repeated.
    std::mt19937 shuffle(7);
    std::shuffle(lines.begin(), lines.end(), shuffle);
    return lines;
}

TEST_F(LineToPolylineTest, AShuffledReversedChainBecomesOnePolylineFromTheIndicatedEnd) {
    for (const bool deleteLines : {true, false}) {
        const std::string what = deleteLines ? "lines deleted" : "lines kept";
        Reset();
        StoreLines(ShuffledReversed(0, 3));
        StoreLines(ShuffledReversed(3, 5));
        // Taken before the command as a full copy of the bytes, to be compared after the undo.
        // That also catches a flag left behind in a line whose coordinates are right.
        const std::vector<FoundElement> before = FindElements(Engine(), kRecLine);
        EXPECT_EQ(Run(std::string(deleteLines ? "Y " : "N ") + P(0, 0)), 0) << what;
        const auto polylines = Polylines();
        ASSERT_EQ(polylines.size(), 1u) << what;
        ExpectPath(kChain, polylines[0], what);
        EXPECT_EQ(LineCount(), deleteLines ? 0u : 5u) << what;
        // No line is left marked as taken.
        for (const FoundElement& e : FindElements(Engine(), kRecLine))
            EXPECT_EQ(tRecordFlags(const_cast<std::uint8_t*>(e.data())).IsUsed(), false) << what;
        EXPECT_TRUE(Engine().IsDataDirty()) << what;

        // The chain is one undo step: the lines come back and the polyline goes.
        EXPECT_EQ(Commands().InvokeVerb("UNDO", "", false), 0) << what;
        EXPECT_TRUE(Polylines().empty()) << what;
        const std::vector<FoundElement> after = FindElements(Engine(), kRecLine);
        ASSERT_EQ(after.size(), before.size()) << what;
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].bytes, before[i].bytes) << what << " #" << i;
    }
}

TEST_F(LineToPolylineTest, EveryChainIndicatedBecomesItsOwnPolyline) {
    // The chains are indicated at (20, 0) and (5, 70), so the polylines run against the order in
    // which the points were stored: the first gives 20, 10, 0.
    StoreLines({{{0, 0}, {10, 0}}, {{20, 0}, {10, 0}}});
    StoreLines({{{0, 50}, {0, 60}}, {{0, 60}, {5, 70}}});
    EXPECT_EQ(Run("Y " + P(20, 0) + " " + P(5, 70)), 0);
    const auto polylines = Polylines();
    ASSERT_EQ(polylines.size(), 2u);
    ExpectPath({{20, 0}, {10, 0}, {0, 0}}, polylines[0], "first chain, from its other end");
    ExpectPath({{5, 70}, {0, 60}, {0, 50}}, polylines[1], "second chain");
}

TEST_F(LineToPolylineTest, ALongChainContinuesInANewPolylineFromTheLastVertex) {
    // 2500 lines of 0.25 mm: the chain leaves the view, which follows it.
    std::vector<std::pair<Pt2, Pt2>> lines;
    // The end of one line and the start of the next come from the same product, and multiples of
    // 0.25 are exact in a double, so the ends meet exactly.
    for (int i = 0; i < 2500; ++i)
        lines.push_back({{i * 0.25, 0}, {(i + 1) * 0.25, 0}});
    StoreLines(lines);
    EXPECT_EQ(Run("Y " + P(0, 0)), 0);
    const auto polylines = Polylines();
    ASSERT_EQ(polylines.size(), 2u);
    // 2500 lines have 2501 points. The first polyline takes 2101 of them, the second 401, one more
    // in total because the vertex where they meet is stored in both.
    ASSERT_EQ(polylines[0].size(), 2101u);
    ASSERT_EQ(polylines[1].size(), 401u);
    EXPECT_DOUBLE_EQ(polylines[1].front().x, polylines[0].back().x);
    EXPECT_DOUBLE_EQ(polylines[1].back().x, 2500 * 0.25);
    EXPECT_EQ(LineCount(), 0u);
    EXPECT_GT(Engine().GetViewPort().GetViewWidth(), 1000 * kMm);
}

TEST_F(LineToPolylineTest, ChainsEndWhereTheEndsDoNotMeetExactly) {
    // Being near is enough to find a line to start from, but the ends must coincide exactly to be
    // joined. A message appears when the chain breaks after its first line or the start is beside
    // an end; a break after two lines, or a start with nothing near it, passes silently.
    struct Case {
        const char* what;
        std::vector<std::pair<Pt2, Pt2>> lines;
        Pt2 start;
        std::vector<Pt2> want;  // the polyline made, none when empty
        std::size_t linesLeft;  // with the delete option
        const char* message;    // the box shown, or none
    } cases[] = {
        {"a gap of a billionth of a unit breaks the chain",
         {{{0, 0}, {10, 0}}, {{10 + 1e-9 / kMm, 0}, {20, 0}}},
         {0, 0},
         {{0, 0}, {10, 0}},
         1,
         "Unable to pick up next line segment.\nPlease check your drawing for duplicate lines."},
        {"a start beside every end makes nothing",
         {{{0, 0}, {10, 0}}},
         {0.5, 0},
         {},
         1,
         "Unable to pick up next line segment - please check your drawing"},
        {"a break after two lines ends the chain without a message",
         {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, {{20.001, 0}, {30, 0}}},
         {0, 0},
         {{0, 0}, {10, 0}, {20, 0}},
         1,
         nullptr},
        {"nothing near the start", {{{0, 0}, {10, 0}}}, {400, 400}, {}, 1, nullptr},
    };
    // The gap survives the conversion from mm.
    ASSERT_NE((10 + 1e-9 / kMm) * kMm, 10 * kMm);
    for (const Case& c : cases) {
        Reset();
        StoreLines(c.lines);
        // The list of boxes is not assumed to be empty after Reset, so those shown by this case
        // are counted from here.
        const std::size_t shownBefore = uiModalRecords().size();
        // An answer is queued just for the cases that expect a box, so none is left over for a
        // later case.
        if (c.message != nullptr)
            uiQueueAnswer(IDOK);
        EXPECT_EQ(Run("Y " + P(c.start.x, c.start.y)), 0) << c.what;
        const auto polylines = Polylines();
        if (c.want.empty()) {
            EXPECT_TRUE(polylines.empty()) << c.what;
        } else {
            ASSERT_EQ(polylines.size(), 1u) << c.what;
            ExpectPath(c.want, polylines[0], c.what);
        }
        EXPECT_EQ(LineCount(), c.linesLeft) << c.what;
        // Collecting the texts first lets one check cover both a missing box and one too many.
        std::vector<std::string> shown;
        for (std::size_t i = shownBefore; i < uiModalRecords().size(); ++i)
            shown.push_back(uiModalRecords()[i].text);
        if (c.message != nullptr) {
            ASSERT_EQ(shown.size(), 1u) << c.what;
            EXPECT_EQ(shown[0], c.message) << c.what;
        } else {
            EXPECT_TRUE(shown.empty()) << c.what;
        }
    }
}

TEST_F(LineToPolylineTest, AKeptLineIsTakenOnceInAChain) {
    // A closed triangle: without the delete option the chain must not run
    // round it again through lines it has already taken.
    StoreLines({{{0, 0}, {10, 0}}, {{10, 0}, {0, 10}}, {{0, 10}, {0, 0}}});
    EXPECT_EQ(Run("N " + P(0, 0)), 0);
    const auto polylines = Polylines();
    ASSERT_EQ(polylines.size(), 1u);
    // The path closes by repeating (0, 0) as its fourth point. There the first line begins again,
    // and since the lines are kept, nothing but the mark of being taken stops a second round.
    ExpectPath({{0, 0}, {10, 0}, {0, 10}, {0, 0}}, polylines[0], "triangle");
    EXPECT_EQ(LineCount(), 3u);
}

}  // namespace
