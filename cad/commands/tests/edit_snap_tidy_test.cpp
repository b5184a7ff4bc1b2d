// Snap tidy and clip tidy: the end snap and the choice among candidates on
// their own, then both passes on drawings with known gaps, overlaps,
// undershoots and near-misses, each run undone in one step.
#include <cstdio>
#include <map>
#include <string>

#include "cad/edit/snap_tidy.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "edit_verb_fixture.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

using Record = std::vector<std::uint8_t>;
using Line = std::array<double, 4>;  // x1, y1, x2, y2 in drawing units

// The rectangle takes in the lines of the tests that use it, from -150000 up to 900000. A line
// drawn past its edges would no longer be tidied and the expectations on it would fail.
const std::vector<tPolygonPoint> kEverything = {
    {-200000, -200000}, {400000, -200000}, {400000, 1000000}, {-200000, 1000000}};

class SnapTidyTest : public EditVerbTest {
public:
    // The tolerances outlast a run and are not part of the fixture, so they go back to their
    // defaults here; otherwise a value typed in one test would be offered as the default in the
    // next.
    void SetUp() override {
        EditVerbTest::SetUp();
        cadTidyTolerances() = tTidyTolerances();
    }

    // Closes the current object, holding the lines, under a name of its
    // own (tidying stores an object again under a new sequence number).
    std::string Object(const std::vector<Line>& lines, std::int32_t hatch = 0, int layer = 0) {
        for (const Line& l : lines)
            AddLine(l[0], l[1], l[2], l[3]);
        // Name, mark, hatch and layer go into the header of the object still being built, so they
        // must be set before addpat closes it; after that CurrentObject() no longer stands for
        // these lines.
        tPatternHeader h(Drawing().CurrentObject());
        const std::string name = "T" + std::to_string(++m_named);
        h.SetName(name.c_str());
        h.SetMark(0);
        h.SetHatch(hatch);
        h.SetLayer(static_cast<std::int16_t>(layer));
        Drawing().addpat("_");
        return name;
    }
    // The live lines of the objects of that name.
    std::vector<Line> Lines(const std::string& name) { return All()[name]; }
    // Steps through the stored objects by their lengths and gathers line coordinates under the
    // object's name, so that comparing two results does not depend on sequence numbers or on the
    // order in the stream. A name with no live object is missing from the map, and Lines() then
    // gives an empty list.
    std::map<std::string, std::vector<Line>> All() {
        std::map<std::string, std::vector<Line>> all;
        for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
             p += tPatternHeader(p).GetObjectLength()) {
            tPatternHeader h(p);
            // A deleted object still takes up its length in the stream, so it is stepped over.
            // Without this test its old lines would be added to those of a live object with the
            // same name.
            if (h.GetObjectType() == kObjDeleted || !h.HasElements())
                continue;
            std::vector<Line>& lines = all[h.GetName()];
            cadForEachElement(p, [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecLine)
                    lines.push_back({cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                                     cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2)});
                return true;
            });
        }
        return all;
    }
    // A length in drawing units typed in world units.
    std::string Typed(double drawingLength) {
        // Seventeen significant digits carry a double through text and back unchanged, so rounding
        // in the typed answer does not shift a tolerance.
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", Engine().DrawingToWorldLength(drawingLength));
        return text;
    }
    // A bare line record.
    static Record LineRecord(const Line& l) {
        // Apart from length, type and the four coordinates the record stays zero. It belongs to no
        // object in the drawing.
        Record r(kLineLength, 0);
        tRecordHeader(r.data()).SetLength(kLineLength);
        tRecordHeader(r.data()).SetType(kRecLine);
        cadPut(r.data(), LineLayout::kX1, l[0]);
        cadPut(r.data(), LineLayout::kY1, l[1]);
        cadPut(r.data(), LineLayout::kX2, l[2]);
        cadPut(r.data(), LineLayout::kY2, l[3]);
        return r;
    }

private:
    // Starts again at 0 in each test, since googletest builds a new fixture object for every one;
    // names therefore need to be unique within one test only.
    int m_named = 0;
};

TEST_F(SnapTidyTest, LineEndSnapsToTheNearEndOrTheTrueCorner) {
    // Tolerance 10000: a corner is taken from 4000 to 20000 away from R's end.
    struct Case {
        const char* what;
        Line l, r;
        // 1 when the start of l snaps, 2 when its end does, 0 when neither is in reach. In the
        // rows with 0 the x and y are fillers and are not compared.
        std::int16_t result;
        double x, y;
    };
    // The rows fit a distance that adds the x and y offsets. From (100000, 0) to (106000, 4000)
    // that is 10000, not under the tolerance, although the straight distance is about 7211. In the
    // row whose corner lies too far off, the second line has slope 0.7 and meets y = 0 near x =
    // 87143; that is 12857 + 9000 = 21857 from its near end, past 20000, so the end itself is
    // taken.
    const Case cases[] = {
        {"gap at an angle, corner close to the end",
         {0, 0, 100000, 0},
         {100500, 300, 100500, 80000},
         2,
         100500,
         300},
        {"gap at an angle, corner far enough",
         {0, 0, 100000, 0},
         {103000, 6000, 103000, 80000},
         2,
         103000,
         0},
        {"start near R's end", {0, 0, 0, -100000}, {-50000, 200, -300, 200}, 1, -300, 200},
        {"collinear lines have no corner", {0, 0, 100000, 0}, {106000, 0, 200000, 0}, 2, 106000, 0},
        {"corner beyond twice the tolerance",
         {0, 0, 100000, 0},
         {100000, 9000, 130000, 30000},
         2,
         100000,
         9000},
        {"start tested before end", {0, 0, 100000, 0}, {500, 500, 100500, 500}, 1, 500, 500},
        {"just beyond the tolerance", {0, 0, 100000, 0}, {106000, 4000, 106000, 90000}, 0, 0, 0},
        {"far apart", {0, 0, 100000, 0}, {0, 50000, 100000, 50000}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Record l = LineRecord(c.l), r = LineRecord(c.r);
        double x = 0, y = 0;
        EXPECT_EQ(cadSnapLineEnd(l.data(), r.data(), 10000, x, y), c.result) << c.what;
        if (c.result != 0) {
            EXPECT_NEAR(x, c.x, 1e-6) << c.what;
            EXPECT_NEAR(y, c.y, 1e-6) << c.what;
        }
    }
}

TEST(SnapTidyChoice, TheCandidateNearestTheMeanOfAllAndTheEndWins) {
    tSnapCandidateTable t;
    // Both ends share one array of entries, and Used() gives the next free slot. The entry is
    // therefore written first and the count raised afterwards.
    auto add = [&](double x, double y, std::int16_t end) {
        t.entries[static_cast<std::size_t>(t.Used())] = {x, y, end};
        (end == 1 ? t.startCount : t.endCount)++;
    };
    add(100, 0, 2);
    add(5000, 5000, 1);  // the other end's: not counted
    add(0, 300, 2);
    add(-50, -50, 2);
    // Mean of (0,0) and the three: (12.5, 62.5); (100,0) is 150 from it.
    double x = 0, y = 0;
    // x and y go in as the line end and come back as the chosen point. By added offsets the three
    // candidates lie 150, 250 and 175 from the mean, so the first wins.
    cadChooseSnapPoint(t, 2, x, y, t.Used());
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 0);
    // A single candidate is taken whatever the mean.
    x = 7, y = 7;
    cadChooseSnapPoint(t, 1, x, y, t.Used());
    EXPECT_EQ(x, 5000);
    EXPECT_EQ(y, 5000);
    // None: the end stays.
    tSnapCandidateTable empty;
    x = 7, y = 8;
    cadChooseSnapPoint(empty, 1, x, y, empty.Used());
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    // Equal distances: the earlier stays.
    tSnapCandidateTable tie;
    // The lambda holds t by reference, so the fresh table is copied into t; adding would otherwise
    // go on filling the old one. The mean of the end and both candidates is (0, 0), which puts
    // each 100 away.
    t = tie;
    add(100, 0, 1);
    add(-100, 0, 1);
    x = 0, y = 0;
    cadChooseSnapPoint(t, 1, x, y, t.Used());
    EXPECT_EQ(x, 100);
}

TEST_F(SnapTidyTest, SnapTidyClosesGapsAndRemovesShortAndCoveredLines) {
    const std::string a =
        Object({{0, 0, 100000, 0}, {-150000, -150000, -149000, -149000}});  // short, outside
    // Its start is 500 + 300 = 800 from the end of the first line. The corner at (100500, 0) is
    // just 300 from that start, under 4000, so the start is the target and the first line ends up
    // slightly tilted.
    const std::string b = Object({{100500, 300, 100500, 100000}});
    const std::string shortOnly = Object({{50000, 50000, 51000, 51000}});
    const std::string d = Object({{0, 200000, 100000, 200000}});
    const std::string covered = Object({{20000, 200000, 60000, 200000}});
    const std::string f = Object({{0, 300000, 100000, 300000}});
    const std::string g = Object({{50000, 300000, 150000, 300000}});
    const std::string hatched = Object({{0, 400000, 100000, 400000}}, 1);
    const std::string i = Object({{100800, 400000, 100800, 500000}});
    const std::string j = Object({{0, 600000, 100000, 600000}});
    // The offsets add up to 6000 + 6000 = 12000, over the tolerance of 10000, whereas the straight
    // distance of about 8485 would be under it. The pair therefore also fixes how distance is
    // measured.
    const std::string k = Object({{106000, 606000, 106000, 700000}});  // 12000 away: a near-miss
    const std::string m = Object({{0, 800000, 100000, 800000}});
    // The gap is 3000 + 6000 = 9000 and the corner (103000, 800000) lies 6000 from this line's
    // start, so the corner is used. Once the first line ends there, this start finds that end 6000
    // away and moves onto it.
    const std::string n = Object({{103000, 806000, 103000, 900000}});
    const auto before = All();

    user.answers = {Typed(10000), Typed(5000)};
    user.confirms = {true};
    // One polygon is supplied, yet the prompt is expected twice: the command keeps asking until no
    // polygon is given.
    user.polygons = {kEverything};
    EXPECT_EQ(cadSnapTidy(Engine()), 0);
    EXPECT_EQ(user.asked,
              (std::vector<std::string>{
                  "Enter snap tolerance in current units",
                  "Enter minimum line length allowed (in current units)", "Remove overlapping lines ?",
                  "Enter polygon within which to Snaptidy", "Enter polygon within which to Snaptidy"}));

    // The first line's end moves onto the gap's other end; that end then stays.
    EXPECT_EQ(Lines(a), (std::vector<Line>{{0, 0, 100500, 300}}));
    EXPECT_EQ(Lines(b), (std::vector<Line>{{100500, 300, 100500, 100000}}));
    EXPECT_TRUE(Lines(shortOnly).empty());
    EXPECT_EQ(Lines(d), (std::vector<Line>{{0, 200000, 100000, 200000}}));
    EXPECT_TRUE(Lines(covered).empty());
    // Sharing part of its length: cut back to the other line's start.
    EXPECT_EQ(Lines(f), (std::vector<Line>{{0, 300000, 50000, 300000}}));
    EXPECT_EQ(Lines(g), (std::vector<Line>{{50000, 300000, 150000, 300000}}));
    // A hatched object's line is a target, never moved.
    EXPECT_EQ(Lines(hatched), (std::vector<Line>{{0, 400000, 100000, 400000}}));
    // Here the corner (100800, 400000) is 800 from the hatched line's end, too close to be used,
    // so the start moves to that end and the line tilts.
    EXPECT_EQ(Lines(i), (std::vector<Line>{{100000, 400000, 100800, 500000}}));
    EXPECT_EQ(Lines(j), before.at(j));
    EXPECT_EQ(Lines(k), before.at(k));
    // Lines meeting at an angle close at their true corner.
    EXPECT_EQ(Lines(m), (std::vector<Line>{{0, 800000, 103000, 800000}}));
    EXPECT_EQ(Lines(n), (std::vector<Line>{{103000, 800000, 103000, 900000}}));
    EXPECT_TRUE(Engine().IsDataDirty());
    // The mark shares a byte with the object type, so the walk visits the whole stream, deleted
    // objects included, to show that the bit is left set nowhere.
    for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
         p += tPatternHeader(p).GetObjectLength())
        EXPECT_EQ(p[PatternLayout::kObjectType] & kTidiedMark, 0);

    EXPECT_EQ(Run("UNDO", ""), 0);
    // Closes whatever the undo left in the current object, because All() reads stored objects
    // only.
    Drawing().addpat("_");
    EXPECT_EQ(All(), before);
}

TEST_F(SnapTidyTest, EndsOutsideThePolygonAndHiddenLinesStayAndOverlapsStayWhenNotAsked) {
    tLayerTable& layers = Engine().GetLayerTable();
    const int hidden = layers.Add("HIDDEN");
    layers.layers[static_cast<std::size_t>(hidden)].SetVisibility(0);
    const std::string d = Object({{0, 0, 100000, 0}});
    const std::string covered = Object({{20000, 0, 60000, 0}});
    // Its start lies inside, its end outside with a line end in reach.
    const std::string crossesOut = Object({{140000, -20000, 160000, -20000}});
    const std::string target = Object({{160500, -19700, 160500, 100000}});
    // A short line on a hidden layer, and a gap to a hidden line.
    const std::string shortHidden = Object({{10000, 20000, 11000, 21000}}, 0, hidden);
    const std::string gap = Object({{0, 30000, 100000, 30000}});
    const std::string hiddenTarget = Object({{100500, 30300, 100500, 100000}}, 0, hidden);
    const auto before = All();
    user.answers = {Typed(10000), Typed(5000)};
    user.confirms = {false};
    // Two points serve as opposite corners of a box, here x from -50000 to 150000 and y from
    // -50000 to 50000.
    user.polygons = {{{-50000, -50000}, {150000, 50000}}};
    EXPECT_EQ(cadSnapTidy(Engine()), 0);
    EXPECT_EQ(All(), before);
}

TEST_F(SnapTidyTest, EscapeStopsAtTheObjectInHandWhichStaysAsItWas) {
    const std::string a = Object({{0, 0, 100000, 0}});
    const std::string b = Object({{100500, 300, 100500, 100000}});
    const auto before = All();
    CWnd keys;
    ASSERT_TRUE(
        keys.Create(nullptr, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 40, 40}, nullptr, 0));
    // Posted, not sent, so the key waits in this thread's message queue when the run starts. The
    // window exists to give the message a target.
    ASSERT_TRUE(PostMessage(keys.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0));
    user.answers = {Typed(10000), Typed(5000)};
    user.confirms = {true};
    user.polygons = {kEverything};
    EXPECT_EQ(cadSnapTidy(Engine()), 0);
    MSG msg;
    // Empties the queue of key messages before the window goes, so that none is left over for a
    // later test.
    while (PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE)) {
    }
    keys.DestroyWindow();
    // Without the Escape the first line's end would have moved to (100500, 300), so an unchanged
    // drawing shows that the run stopped in time.
    EXPECT_EQ(All(), before);
    for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
         p += tPatternHeader(p).GetObjectLength())
        EXPECT_EQ(p[PatternLayout::kObjectType] & kTidiedMark, 0);
}

TEST_F(SnapTidyTest, TolerancesOfferTheirDefaultsAndAreKept) {
    // An empty answer accepts the value on offer. No polygon is queued, so nothing gets tidied,
    // but the tolerances are stored all the same.
    user.answers = {"", ""};
    EXPECT_EQ(cadSnapTidy(Engine()), 0);
    EXPECT_DOUBLE_EQ(cadTidyTolerances().snap, Engine().DrawingToWorldLength(10000));
    EXPECT_DOUBLE_EQ(cadTidyTolerances().minimumLength, Engine().DrawingToWorldLength(5000));
    user.answers = {""};
    EXPECT_EQ(cadClipTidy(Engine()), 0);
    EXPECT_DOUBLE_EQ(cadTidyTolerances().dangle, Engine().DrawingToWorldLength(10000));
    // A value typed once is the next run's default.
    user.answers = {Typed(2500), ""};
    cadSnapTidy(Engine());
    EXPECT_DOUBLE_EQ(cadTidyTolerances().snap, Engine().DrawingToWorldLength(2500));
    EXPECT_DOUBLE_EQ(cadTidyTolerances().minimumLength, Engine().DrawingToWorldLength(5000));
}

TEST_F(SnapTidyTest, ClipTidyExtendsUndershootsAndCutsOvershoots) {
    const std::string crossing = Object({{50000, -100000, 50000, 100000}});
    const std::string under = Object({{0, 0, 48000, 0}});
    const std::string over = Object({{0, 20000, 52000, 20000}});
    // The crossing lies within half the tolerance of the crossed line's end.
    const std::string nearEnd = Object({{0, 98000, 48000, 98000}});
    // Stops 6000 short of the crossing line, beyond the tolerance of 5000.
    const std::string tooFar = Object({{0, -40000, 44000, -40000}});
    const std::string hatched = Object({{48000, -60000, 0, -60000}}, 3);
    const auto before = All();

    user.answers = {Typed(5000)};
    user.polygons = {kEverything};
    EXPECT_EQ(cadClipTidy(Engine()), 0);
    EXPECT_EQ(user.asked, (std::vector<std::string>{"Enter dangle tolerance in current units",
                                                    "Enter polygon within which to Cliptidy",
                                                    "Enter polygon within which to Cliptidy"}));
    EXPECT_EQ(Lines(crossing), before.at(crossing));
    EXPECT_EQ(Lines(under), (std::vector<Line>{{0, 0, 50000, 0}}));
    EXPECT_EQ(Lines(over), (std::vector<Line>{{0, 20000, 50000, 20000}}));
    EXPECT_EQ(Lines(nearEnd), before.at(nearEnd));
    EXPECT_EQ(Lines(tooFar), before.at(tooFar));
    EXPECT_EQ(Lines(hatched), before.at(hatched));
    EXPECT_TRUE(Engine().IsDataDirty());

    EXPECT_EQ(Run("UNDO", ""), 0);
    Drawing().addpat("_");
    EXPECT_EQ(All(), before);
}

TEST_F(SnapTidyTest, CandidatesBeyondTheTableAreNotKept) {
    // A fan of lines all ending near one line's end.
    const Record line = LineRecord({0, 0, 100000, 0});
    // The line starts lie 100 to 1290 from the end, all in reach. The count of 120 has to stay
    // above kMaxSnapCandidates, or the table would not overflow and the test would show nothing.
    for (int i = 0; i < 120; ++i)
        Object({{100000 + 10.0 * i, 100, 100000 + 10.0 * i, 50000}});
    tSnapCandidateTable table;
    cadFindSnapCandidates(Engine(), line.data(), table, false, 10000);
    EXPECT_EQ(table.endCount, kMaxSnapCandidates);
    EXPECT_EQ(table.startCount, 0);
}

TEST_F(SnapTidyTest, OneUndoStepTakesBackEveryPolygonOfARun) {
    Object({{0, 0, 100000, 0}});
    Object({{100500, 300, 100500, 100000}});
    // The first line stops 2000 short of the second one in the same object, which gives the run
    // something to change.
    Object({{0, 50000, 48000, 50000}, {50000, 0, 50000, 90000}});
    const auto before = All();
    // The same objects tidied by two polygons in one run.
    user.answers = {Typed(5000)};
    user.polygons = {kEverything, kEverything};
    EXPECT_EQ(cadClipTidy(Engine()), 0);
    // Makes sure the run changed the drawing; otherwise the comparison after the undo would hold
    // without proving anything.
    EXPECT_NE(All(), before);
    EXPECT_EQ(Run("UNDO", ""), 0);
    Drawing().addpat("_");
    EXPECT_EQ(All(), before);
}

}  // namespace
