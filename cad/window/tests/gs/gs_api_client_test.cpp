// The CAD window as another library of the suite uses it: primitives of every
// kind built through the gs calls and read back through a list handle, and
// every kind of question answered from typed-ahead text, from a running
// macro and from the queued dialog answers.
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"
#include "cad/input/point_input.h"
#include "window_fixture.h"

namespace {

// A running compiled macro: its points, numbers, strings and yes/no answers in
// turn. Point sets take their corners as numbers; a NaN stands where the macro
// gives no answer (the end of a polygon).
class ScriptedMacro : public tCompiledOperands, public tCompiledPoints {
public:
    // Serves only the single-point question. The corners of rectangles, polygons and polylines are
    // taken from numbers instead, so a macro that answers all four point questions needs just one
    // pair here.
    std::deque<std::pair<double, double>> points;
    // Read strictly front to back, x before y, by whichever question asks next. One number too
    // many or too few shifts every later answer.
    std::deque<double> numbers;
    std::deque<std::string> strings;
    std::deque<bool> answers;

    int ReadString(std::string& text) override { return Take(strings, text); }
    int ReadNumber(double& value) override {
        // Take runs first, so a NaN is removed from the queue even though the caller gets -1. The
        // next question then starts at the number after it. On an empty queue the && stops before
        // value is tested, since nothing was written to it.
        return Take(numbers, value) == 0 && !std::isnan(value) ? 0 : -1;
    }
    int ReadYesNo(bool& yes) override { return Take(answers, yes); }
    bool TakeKeepDefault() override { return false; }
    bool TakeMessageAnswer() override { return false; }
    // With no points left it returns kCodeNoMorePoints and leaves flags, x and y as the caller had
    // them. Otherwise both coordinates are copied before the pop, because pop_front destroys the
    // pair that front() refers to.
    int ReadMacroPoint(int& flags, double& x, double& y) override {
        if (points.empty())
            return kCodeNoMorePoints;
        flags = 0;
        x = points.front().first;
        y = points.front().second;
        points.pop_front();
        return kCodePoint;
    }

private:
    // Shared by the string, number and yes/no queues: 0 when an answer was taken, -1 when the
    // queue is empty, in which case value is untouched. The answer is copied out before it is
    // popped.
    template <typename T>
    static int Take(std::deque<T>& queue, T& value) {
        if (queue.empty())
            return -1;
        value = queue.front();
        queue.pop_front();
        return 0;
    }
};

class GsApiClient : public WindowTest {
public:
    // The macro state outlives a single test, so each one must hand it back idle. A ScriptedMacro
    // is a local of the test body and is already destroyed when this runs, which is why the
    // pointer to it has to be cleared here. Type("") empties the typed-ahead text but also sets
    // TextActive to 1, so the flag is reset after that call and not before it.
    void TearDown() override {
        tMacroState& state = cadMacroState();
        state.CompiledRunning = 0;
        state.CompiledOperands = nullptr;
        Type("");
        state.TextActive = 0;
        WindowTest::TearDown();
    }
    // TextActive is raised only once the text has been accepted. A failed ASSERT_TRUE leaves this
    // helper alone, not the calling test, which would carry on with the flag as it was.
    void Type(const char* text) {
        tMacroState& state = cadMacroState();
        ASSERT_TRUE(state.SetTypedAhead(text));
        state.TextActive = 1;
    }
    // Keeps the address of the macro, not a copy, so the macro must stay alive while questions are
    // asked. The pointer is set before the running flag, so the flag never announces a macro that
    // isn't there.
    void Run(ScriptedMacro& macro) {
        tMacroState& state = cadMacroState();
        state.CompiledOperands = &macro;
        state.CompiledRunning = 1;
    }
    // The six questions a library asks, with what came back.
    struct Answers {
        // -9 marks a question that was not asked. After AskAll(false) the first four members still
        // hold it.
        int pointResult = -9, rectResult = -9, polygonCount = -9, polylineCount = -9, textResult = -9,
            reply = -9, menu = -9;
        double point[2] = {};
        double rect[4] = {};
        // Room for four vertices stored as x,y pairs: vertex n is at 2n and 2n + 1, so the third
        // vertex has its x in polygon[4].
        double polygon[8] = {};
        double polyline[8] = {};
        // Starts with a text that no test expects back, so a call that left the buffer alone would
        // fail the comparison.
        char text[1000] = "Default";
    };
    // The order of the calls is part of the contract with the tests. Typed text, macro queues and
    // dialog answers are all used up in sequence, so they must be prepared in this same order.
    // With points false only the text, reply and menu questions are asked.
    Answers AskAll(bool points) {
        CCadWindow& w = Window();
        Answers a;
        if (points) {
            a.pointResult = w.gsGetPointFromUser("Pick the manhole", &a.point[0], &a.point[1]);
            a.rectResult =
                w.gsGetRectFromUser("Box the site", &a.rect[0], &a.rect[1], &a.rect[2], &a.rect[3]);
            // Matches the four x,y pairs that a.polygon can hold.
            long count = 4;
            a.polygonCount = w.gsGetPolygonFromUser("Outline the erf", &count, a.polygon);
            // The call gets no limit here, so the prepared answers must themselves stay within the
            // four pairs of a.polyline. The tests give two.
            count = 0;  // as many as given
            a.polylineCount = w.gsGetPolylineFromUser("Trace the pipe", &count, a.polyline);
        }
        a.textResult = w.gsGetTextFromPromptBar("Name of the road", a.text, 0);
        a.reply = w.gsReply("Keep the kerbs?");
        a.menu = w.gsSubMenu("Sewer,Storm,Water");
        return a;
    }
};

TEST_F(GsApiClient, EveryKindOfPrimitiveIsBuiltAndReadBack) {
    CCadWindow& w = Window();
    // Opens the first object, which is read back as the leading kind 2 with the name SITE.
    ASSERT_EQ(w.gsStartPat("SITE"), 0);
    w.gsSetPrimHeader(3, 101, 0, 0, 5, 1, 0, 0, 0);
    w.gsSetLine(0, 0, 10, 0);
    // The gsSet calls only prepare a primitive; gsAddPrim is what adds it to the object. Each
    // prepared primitive therefore needs its own gsAddPrim before the next one is set up.
    ASSERT_EQ(w.gsAddPrim(), 0);
    w.gsSetPrimHeader(4, 102, 0, 0, 5, 1, 0, 0, 0);
    w.gsSetArc(10, 0, 10, 5, 10, 10, 0, 1, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    // No gsSetPrimHeader comes before this text, yet it must be read back as kind 6 and not as the
    // 4 of the arc before it. The arrow, data item and dimensions below are built without that
    // call too.
    w.gsSetFont("Arial", 7, 2.5f, 0, 0, 1, 1, 0, 0, 0);
    w.gsSetText(3, 4, "MH 12");
    ASSERT_EQ(w.gsAddPrim(), 0);
    w.gsSetPrimHeader(36, 104, 0, 0, 5, 1, 0, 0, 0);
    // The header comes before its vertices, and one gsAddPrim after the last vertex adds the whole
    // polyline. The second argument, 1, is read back as closed.
    w.gsSetPolylineheader(0, 1, 0, 0, 0, 0);
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {5, 0}, {5, 5}})
        ASSERT_EQ(w.gsSetPolyvertex(x, y, 0, 0, 0, 0), 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    w.gsSetArrow(0, 0, 20, 10, 2.5f, 1.5f, 1, 0, 6);
    ASSERT_EQ(w.gsAddPrim(), 0);
    w.gsSetDataItem(7, 8, 1, 0, 42, "pipe 300");
    ASSERT_EQ(w.gsAddPrim(), 0);
    ASSERT_EQ(w.gsSetDim(0, 0, 100, 0, 50, 20, 0, 0, 0, 0, 0, 0, "100.00"), 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    // A second object from a header built here, holding the other kinds.
    ASSERT_EQ(w.gsSetObject("SITE", "KERB", 0, 5, 6, 1, 1, 0, 0, 0, 0, 0), 0);
    // From here on the added primitives belong to KERB, so in the list they follow the second kind
    // 2.
    ASSERT_EQ(w.gsAddPrim(), 0);
    ASSERT_EQ(w.gsSetAdim(0, 0, 10, 0, 0, 10, 5, 5, 0, 0, 0, 0, 0, "90"), 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    // The 3, 1, 0, 1 before the text come back as style 3, radius 1, b 0 and c 1.
    ASSERT_EQ(w.gsSetRdim(0, 0, 10, 0, 5, 5, 0, 0, 0, 3, 1, 0, 1, "R10"), 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    ASSERT_EQ(w.gsSetBitmap(100, 200, 64, 48, 6.4, 4.8, "/data/aerial.png"), 0);
    ASSERT_EQ(w.gsAddPrim(), 0);

    std::vector<int> kinds;
    std::vector<std::string> names;
    const long handle = w.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
    // gsGetNextPrim moves the handle to the next entry and returns its kind; zero or less ends the
    // walk. The getters in the switch take no handle and read the entry just reached, so each must
    // run before the next step.
    for (int type; (type = w.gsGetNextPrim(handle)) > 0;) {
        kinds.push_back(type);
        // Zeroed afresh for each entry, so a coordinate left from the previous one can't satisfy a
        // check.
        double p[8] = {};
        switch (type) {
            case 3:
                ASSERT_EQ(w.gsGetLine(p[0], p[1], p[2], p[3]), 0);
                EXPECT_NEAR(p[2], 10, 1e-9);
                break;
            case 4: {
                short reverse = 0;
                float ratio = 0, rotation = 0;
                ASSERT_EQ(w.gsGetArc(p[0], p[1], p[2], p[3], p[4], p[5], reverse, ratio, rotation), 0);
                // p[3] and p[5] are the y values of the second and third points, (10, 5) and (10,
                // 10).
                EXPECT_NEAR(p[3], 5, 1e-9);
                EXPECT_NEAR(p[5], 10, 1e-9);
                break;
            }
            case 6: {
                char text[32] = {};
                ASSERT_GE(w.gsGetText(p[0], p[1], text, sizeof text), 0);
                EXPECT_STREQ(text, "MH 12");
                EXPECT_NEAR(p[1], 4, 1e-9);
                break;
            }
            case 36: {
                short spline = 0, closed = 0, count = 0, kind = 0;
                long first = 0, second = 0;
                float width = 0, start = 0, end = 0, third = 0;
                double carried = 0;
                ASSERT_EQ(w.gsGetPolylineheader(spline, closed, first, second, width, carried, count), 0);
                EXPECT_EQ(closed, 1);
                ASSERT_EQ(count, 3);
                // Index 2 is the last of three vertices, counted from zero. Counting from one
                // would give (5, 0) and fail the check on p[1].
                ASSERT_EQ(w.gsGetPolyvertex(2, p[0], p[1], start, end, third, kind), 0);
                EXPECT_NEAR(p[0], 5, 1e-9);
                EXPECT_NEAR(p[1], 5, 1e-9);
                break;
            }
            case 10: {
                float length = 0, width = 0;
                short blob = 0, slash = 0, pen = 0;
                ASSERT_EQ(w.gsGetArrow(p[0], p[1], p[2], p[3], length, width, blob, slash, pen), 0);
                EXPECT_NEAR(p[3], 10, 1e-9);
                EXPECT_EQ(pen, 6);
                break;
            }
            case 12: {
                short kind = 0, flag = 0;
                long value = 0;
                char text[520] = {};  // as the call asks
                ASSERT_GE(w.gsGetDataItem(p[0], p[1], kind, flag, value, text), 0);
                EXPECT_EQ(value, 42);
                EXPECT_STREQ(text, "pipe 300");
                break;
            }
            case 7: {
                short f1 = 0, f2 = 0, angle = 0, v1 = 0, style = 0, v2 = 0;
                char text[32] = {};
                ASSERT_GE(w.gsGetDim(p[0], p[1], p[2], p[3], p[4], p[5], f1, f2, angle, v1, style, v2, text),
                          0);
                EXPECT_NEAR(p[2], 100, 1e-9);
                EXPECT_STREQ(text, "100.00");
                break;
            }
            case 2: {
                char parent[16] = {}, name[16] = {};
                short group = 0, state = 0, mark = 0, layer = 0;
                float sx = 0, sy = 0, angle = 0;
                long hatch = 0;
                ASSERT_EQ(
                    w.gsGetObject(parent, name, group, p[0], p[1], sx, sy, angle, state, mark, layer, hatch),
                    0);
                names.push_back(name);
                // (The first element added gives an object its insertion point.)
                if (std::string(name) == "KERB") {
                    EXPECT_STREQ(parent, "SITE");
                }
                break;
            }
            case 8: {
                short f1 = 0, f2 = 0, v1 = 0, kind = 0, v2 = 0;
                char text[32] = {};
                ASSERT_GE(
                    w.gsGetAdim(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], f1, f2, v1, kind, v2, text),
                    0);
                EXPECT_NEAR(p[5], 10, 1e-9);
                EXPECT_STREQ(text, "90");
                break;
            }
            case 9: {
                short f1 = 0, f2 = 0, v1 = 0, style = 0, radius = 0, b = 0, c = 0;
                char text[32] = {};
                ASSERT_EQ(
                    w.gsGetRdim(p[0], p[1], p[2], p[3], p[4], p[5], f1, f2, v1, style, radius, b, c, text),
                    0);
                EXPECT_EQ(style, 3);
                EXPECT_EQ(radius, 1);
                EXPECT_EQ(c, 1);
                EXPECT_STREQ(text, "R10");
                break;
            }
            case 48: {
                unsigned short px = 0, py = 0;
                char path[260] = {};
                ASSERT_EQ(w.gsGetBitmap(p[0], p[1], px, py, p[2], p[3], path), 0);
                EXPECT_EQ(px, 64);
                EXPECT_NEAR(p[3], 4.8, 1e-6);
                EXPECT_STREQ(path, "/data/aerial.png");
                break;
            }
            // The kind was recorded before the switch, so an unexpected one still shows up in the
            // comparison of kinds below.
            default:
                break;
        }
    }
    w.gsFreeListHandle(handle);
    // Entries come back in the order they were added, each object's kind 2 ahead of its own
    // primitives.
    EXPECT_EQ(kinds, (std::vector<int>{2, 3, 4, 6, 36, 10, 12, 7, 2, 8, 9, 48}));
    EXPECT_EQ(names, (std::vector<std::string>{"SITE", "KERB"}));
}

// The gsAdd calls used here set up and store in one step, so no gsAddPrim follows them.
TEST_F(GsApiClient, ImmediateAddsAreReadBackThroughAListHandle) {
    CCadWindow& w = Window();
    ASSERT_EQ(w.gsStartPat("MANHOLE"), 0);
    // Drawing units, the pen and line type the library asks for.
    ASSERT_EQ(w.gsAddLine(0, 0, 100, 0, 3, 1, 0, 0), 0);
    // Stored as four separate lines and not as a kind of its own, which accounts for four of the
    // five 3s in the expected kinds.
    ASSERT_EQ(w.gsAddRect(0, 0, 10, 5, 4, 1), 0);
    ASSERT_EQ(w.gsAddArc(10, 0, 0, 0, 0, 10, 0, 1, 5, 0, 0, 0, 0), 0);
    // Comes back as kind 4, the same as the arc.
    ASSERT_EQ(w.gsAddCircle(50, 50, 60, 50), 0);
    ASSERT_EQ(w.gsAddText(5, 5, "MH 7"), 0);
    ASSERT_EQ(w.gsAddData(1, 2, 3, 99, 0, "IL 12.5"), 0);
    ASSERT_EQ(w.gsAddDim(0, 0, 100, 0, 50, 20, "100", 0, 0), 0);
    ASSERT_EQ(w.gsAddArcDim(0, 0, 10, 0, 0, 10, 7, 7, 1, "90"), 0);
    ASSERT_EQ(w.gsAddRadialDim(0, 0, 10, 0, 15, 0, 0, 1, "R10"), 0);

    std::vector<int> kinds;
    std::vector<std::string> texts;
    std::vector<long> pens;
    const long handle = w.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
    for (int type; (type = w.gsGetNextPrim(handle)) > 0;) {
        kinds.push_back(type);
        short t = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
        long id = 0, pen = 0, fill = 0;
        float width = 0;
        w.gsGetPrimHeader(t, id, mark, layer, pen, lineType, width, fill, symbol);
        // Only lines and arcs are collected, which fixes the positions checked below: 0 is the
        // line, 1 to 4 the rectangle's sides, 5 the arc and 6 the circle.
        if (type == 3 || type == 4)
            pens.push_back(pen);
        double x = 0, y = 0;
        char text[520] = {};
        if (type == 6) {
            ASSERT_GE(w.gsGetText(x, y, text, sizeof text), 0);
            texts.push_back(text);
        } else if (type == 12) {
            short kind = 0, flag = 0;
            long value = 0;
            ASSERT_EQ(w.gsGetDataItem(x, y, kind, flag, value, text), 0);
            EXPECT_EQ(kind, 3);
            EXPECT_EQ(value, 99);
            texts.push_back(text);
        }
    }
    w.gsFreeListHandle(handle);
    EXPECT_EQ(kinds, (std::vector<int>{2, 3, 3, 3, 3, 3, 4, 4, 6, 12, 7, 8, 9}));
    EXPECT_EQ(texts, (std::vector<std::string>{"MH 7", "IL 12.5"}));
    EXPECT_EQ(pens[0], 3);
    EXPECT_EQ(pens[1], 4);  // the rectangle's sides
    EXPECT_EQ(pens[5], 5);  // the arc
    // One line plus the four sides of the rectangle; the two of kind 4 are the arc and the circle.
    EXPECT_EQ(w.gsCountPrim(3), 5);
    EXPECT_EQ(w.gsCountPrim(4), 2);
}

TEST_F(GsApiClient, QuestionsAreAnsweredFromTypedAheadText) {
    UnitView();
    // Taken from left to right: [12,34] is the point, the next two pairs are the rectangle's
    // corners, three pairs up to [#] the polygon and two pairs up to [#] the polyline. Main_road,
    // no and S then answer the text, the reply and the menu.
    Type("[12,34] [0,0] [20,10] [0,0] [10,0] [10,10] [#] [1,1] [2,3] [#] Main_road no S");
    const Answers a = AskAll(true);
    EXPECT_EQ(a.pointResult, 0);
    EXPECT_NEAR(a.point[0], 12, 1e-9);
    EXPECT_NEAR(a.point[1], 34, 1e-9);
    EXPECT_EQ(a.rectResult, 0);
    EXPECT_NEAR(a.rect[2], 20, 1e-9);
    EXPECT_NEAR(a.rect[3], 10, 1e-9);
    // The closing [#] is not counted as a vertex.
    EXPECT_EQ(a.polygonCount, 3);
    EXPECT_NEAR(a.polygon[4], 10, 1e-9);
    EXPECT_EQ(a.polylineCount, 2);
    EXPECT_NEAR(a.polyline[3], 3, 1e-9);
    EXPECT_EQ(a.textResult, 0);
    // The underscore comes back as typed and is not turned into a space.
    EXPECT_STREQ(a.text, "Main_road");
    EXPECT_EQ(a.reply, 0);
    EXPECT_EQ(a.menu, 'S');  // typed ahead, a menu is answered by a letter
}

TEST_F(GsApiClient, QuestionsAreAnsweredByARunningMacro) {
    UnitView();
    ScriptedMacro macro;
    macro.points = {{12, 34}};
    // Four numbers for the rectangle, six for the polygon's three vertices and a NaN to end it,
    // then four for the polyline's two vertices and a second NaN.
    macro.numbers = {0, 0, 20, 10, 0, 0, 10, 0, 10, 10, std::nan(""), 1, 1, 2, 3, std::nan("")};
    // The text question takes the first string and the menu the second, since both read from this
    // one queue.
    macro.strings = {"Main road", "Storm"};
    macro.answers = {false};
    Run(macro);
    const Answers a = AskAll(true);
    EXPECT_EQ(a.pointResult, 0);
    EXPECT_NEAR(a.point[1], 34, 1e-9);
    EXPECT_EQ(a.rectResult, 0);
    EXPECT_NEAR(a.rect[2], 20, 1e-9);
    EXPECT_EQ(a.polygonCount, 3);
    EXPECT_EQ(a.polylineCount, 2);
    EXPECT_NEAR(a.polyline[3], 3, 1e-9);
    EXPECT_EQ(a.textResult, 0);
    EXPECT_STREQ(a.text, "Main road");
    EXPECT_EQ(a.reply, 0);
    EXPECT_EQ(a.menu, 'S');  // a macro answers a menu with the item's first letter
}

// Point questions are left out, so three queued answers suffice, in the order text, reply, menu.
TEST_F(GsApiClient, QuestionsAreAnsweredFromTheQueuedDialogAnswers) {
    uiQueueAnswer(IDOK, "Main road");
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK, "2");
    const Answers a = AskAll(false);
    EXPECT_EQ(a.textResult, 0);
    EXPECT_STREQ(a.text, "Main road");
    EXPECT_EQ(a.reply, 0);
    // A dialog answer gives the item's position, and Storm is the second of Sewer, Storm and
    // Water. The other two sources give the letter S.
    EXPECT_EQ(a.menu, 2);
}

}  // namespace
