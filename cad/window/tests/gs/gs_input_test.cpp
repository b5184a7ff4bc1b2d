// Points, rectangles, polygons, answers and cursor settings asked through
// the gs calls, as another library asks them.
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/input_flags.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

// Plays the user for the input calls: Type puts text in the typed-ahead buffer of the shared macro
// state, and queued dialog answers serve where nothing is typed. In typed text "[x,y]" is a point
// and "[#]" ends or abandons the input. Tests then compare results, untouched outputs and the
// cursor's stored settings. As the macro state, point input and library data are shared beyond one
// window, tests put back what they change there.
class GsInput : public WindowTest {
public:
    // Type switches TextActive on even for an empty string, so the flag has to be cleared after it
    // and not before.
    void TearDown() override {
        Type("");
        cadMacroState().TextActive = 0;
        WindowTest::TearDown();
    }
    // Replaces whatever was typed ahead and makes it active. A failed assertion returns from this
    // helper alone, and the calling test carries on.
    void Type(const char* text) {
        tMacroState& state = cadMacroState();
        ASSERT_TRUE(state.SetTypedAhead(text));
        state.TextActive = 1;
    }
    // Looks for a part of the message, so a caller need not know the full wording of the box.
    bool Shown(const std::string& text) {
        for (const auto& record : uiModalRecords()) {
            if (record.text.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
};

TEST_F(GsInput, TypedPointIsReturnedInWorldUnitsAndBecomesCursorAndLastPoint) {
    CCadWindow& w = Window();
    Type("[12.5,-4]");
    double x = 0, y = 0;
    EXPECT_EQ(w.gsGetPointFromUser("Enter point", &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 12.5);
    EXPECT_DOUBLE_EQ(y, -4);
    double dx = 12.5, dy = -4;
    // Results are in world units, but the cursor and the last point are held in drawing units; the
    // typed values are converted the same way for comparison.
    w.Engine().WorldToDrawing(dx, dy);
    EXPECT_DOUBLE_EQ(w.Cursor().X(), dx);
    EXPECT_DOUBLE_EQ(w.Cursor().Y(), dy);
    EXPECT_DOUBLE_EQ(w.Cursor().AnchorX(), dx);
    EXPECT_DOUBLE_EQ(cadPointInput().lastPoint[0], dx);
    EXPECT_DOUBLE_EQ(cadPointInput().lastPoint[1], dy);
}

TEST_F(GsInput, AbandonedInputLeavesTheOutputsUntouched) {
    CCadWindow& w = Window();
    Type("[#]");
    // Starting values that no input could explain, so any write by the abandoned call is noticed.
    double x = 7, y = 8;
    EXPECT_NE(w.gsGetPointFromUser("Enter point", &x, &y), 0);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    Type("[#]");
    double c[4] = {1, 2, 3, 4};
    EXPECT_NE(w.gsGetRectFromUser("Enter box", &c[0], &c[1], &c[2], &c[3]), 0);
    EXPECT_EQ(c[0], 1);
    EXPECT_EQ(c[3], 4);
}

TEST_F(GsInput, RectangleCornersComeBackOrderedInWorldUnits) {
    CCadWindow& w = Window();
    // The upper right corner is typed first, so returning (2, 5) and then (10, 20) shows that the
    // corners are sorted.
    Type("[10,20] [2,5]");
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(w.gsGetRectFromUser("Enter box", &x1, &y1, &x2, &y2), 0);
    EXPECT_NEAR(x1, 2, 1e-9);
    EXPECT_NEAR(y1, 5, 1e-9);
    EXPECT_NEAR(x2, 10, 1e-9);
    EXPECT_NEAR(y2, 20, 1e-9);
}

// A count going in and the count expected back for six typed points. A positive count is the most
// that may be returned, so 4 gives 4 and 10 gives 6; zero sets no limit and gives all 6, so the
// array must then be large enough for whatever is entered.
struct PointSetCase {
    bool polyline;
    long countIn;
    long expected;
};

TEST_F(GsInput, PolygonAndPolylineHandBackAsManyPointsAsAskedFor) {
    const PointSetCase cases[] = {{false, 0, 6}, {false, 4, 4}, {false, 10, 6}, {true, 0, 6}, {true, 4, 4}};
    for (const PointSetCase& c : cases) {
        Type("[0,0] [10,0] [20,0] [20,10] [10,10] [0,10] [#]");
        long count = c.countIn;
        // Room for ten points, all set to -1, so the element after the last returned point shows
        // whether anything was written beyond it.
        std::vector<double> points(20, -1);
        CCadWindow& w = Window();
        const long n = c.polyline ? w.gsGetPolylineFromUser("Enter polyline", &count, points.data())
                                  : w.gsGetPolygonFromUser("Enter polygon", &count, points.data());
        EXPECT_EQ(n, c.expected) << c.polyline << " " << c.countIn;
        EXPECT_EQ(count, c.expected) << c.polyline << " " << c.countIn;
        const double want[] = {0, 0, 10, 0, 20, 0, 20, 10, 10, 10, 0, 10};
        for (long i = 0; i < 2 * n; ++i)
            EXPECT_NEAR(points[static_cast<std::size_t>(i)], want[i], 1e-9) << i;
        EXPECT_EQ(points[static_cast<std::size_t>(2 * n)], -1) << "nothing written past the points";
    }
}

TEST_F(GsInput, AbandonedPolygonReturnsMinusOneAndKeepsTheCount) {
    // Ended before any point was given, which counts as abandoned: the result is -1, not a count
    // of 0.
    Type("[#]");
    long count = 4;
    double points[8] = {};
    EXPECT_EQ(Window().gsGetPolygonFromUser("Enter polygon", &count, points), -1);
    EXPECT_EQ(count, 4);
}

TEST_F(GsInput, PolygonWithoutArraysOnlyCounts) {
    Type("[0,0] [10,0] [10,10] [#]");
    EXPECT_EQ(Window().gsGetPolygonFromUser("Enter polygon", nullptr, nullptr), 3);
}

struct TextCase {
    const char* typed;  // null: the dialog answers
    int dialogResult;
    int result;  // 0 confirmed, else cancelled
    const char* text;
};

TEST_F(GsInput, TextFromThePromptBarComesTypedAheadOrFromTheDialog) {
    const TextCase cases[] = {
        {"Main_road", 0, 0, "Main_road"}, {nullptr, IDOK, 0, "Kerb line"}, {nullptr, IDCANCEL, 1, "Default"}};
    for (const TextCase& c : cases) {
        if (c.typed != nullptr) {
            Type(c.typed);
        } else {
            Type("");
            // The text is queued even for the cancelled case, which proves that a cancelled
            // dialog's text is ignored and "Default" stays.
            uiQueueAnswer(c.dialogResult, "Kerb line");
        }
        // Set to a non-zero value first, so the check for 0 shows that the call clears the flag,
        // also when the user cancels.
        cadAbortFlag = 2;
        char text[1000] = "Default";
        const int result = Window().gsGetTextFromPromptBar("Enter name", text, 0);
        // Just zero against non-zero is compared, as a cancelled call need not return exactly 1.
        EXPECT_EQ(result != 0, c.result != 0) << c.text;
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(cadAbortFlag, 0) << c.text;
    }
}

TEST_F(GsInput, LongTextIsCutTo999Characters) {
    const std::string typed(1200, 'k');
    Type("");
    uiQueueAnswer(IDOK, typed);
    // Exactly 1000 bytes: 999 characters and the terminator, the most this call writes.
    std::string text(1000, '\0');
    EXPECT_EQ(Window().gsGetTextFromPromptBar("Enter name", text.data(), 1), 0);
    EXPECT_EQ(std::strlen(text.c_str()), 999u);
}

TEST_F(GsInput, ReplyAndSubMenuTakeTypedAheadAnswers) {
    CCadWindow& w = Window();
    Type("no");
    EXPECT_EQ(w.gsReply("Continue?"), 0);
    Type("yes");
    EXPECT_EQ(w.gsReply("Continue?"), 1);
    // The typed answers are used up by now, so this question goes to the dialog.
    uiQueueAnswer(IDNO);
    EXPECT_EQ(w.gsReply("Continue?"), 0);
}

struct SnapCase {
    short mode;
    char letter;  // 0: unchanged, with the warning
};

TEST_F(GsInput, SnapModeSetsTheLetterOrWarnsAndKeepsIt) {
    const SnapCase cases[] = {{0, 'F'}, {1, 'F'}, {2, 'A'}, {3, 'I'},  {4, 'G'}, {5, 'Z'}, {6, 'J'},
                              {7, 'E'}, {8, 'N'}, {9, 'P'}, {10, 'T'}, {11, 0},  {-1, 0}};
    CCadWindow& w = Window();
    for (const SnapCase& c : cases) {
        // Reset before each case, so a refused mode must leave G. Mode 4 sets G as well, and there
        // the absence of a warning tells the two apart.
        w.Cursor().SetSnapLetter('G');
        uiClearAnswers();
        w.gsSetSnapMode(c.mode);
        const bool warned = Shown("gsSetSnapMode: Invalid snap mode " + std::to_string(c.mode));
        EXPECT_EQ(warned, c.letter == 0) << c.mode;
        EXPECT_EQ(w.Cursor().SnapLetter(), c.letter != 0 ? c.letter : 'G') << c.mode;
    }
}

TEST_F(GsInput, SnapModeReturnsTheNumberTheCursorLastShowed) {
    CCadWindow& w = Window();
    w.gsSetSnapMode(8);
    // The number returned is the one recorded when the cursor works out its shape, not when a mode
    // is set. Hence 8 comes back twice below, even after mode 4 has been set in between.
    w.Input().CursorShapeName();  // the cursor shows its letter
    EXPECT_EQ(w.gsSetSnapMode(4), 8);
    // Not shown since: the number still says near line.
    EXPECT_EQ(w.gsSetSnapMode(2), 8);
}

TEST_F(GsInput, RubberBandTakesTheFourShapesOnly) {
    CCadWindow& w = Window();
    const int shapes[] = {0, 1, 2, 3, 4, -1, 5};
    for (int shape : shapes) {
        // Put back to 2 in each round: shapes 0 to 3 replace it, while 4, -1 and 5 must leave it
        // alone.
        w.Cursor().Set16(CursorLayout::kRubberShape, 2);
        w.gsSetRubberBand(shape);
        EXPECT_EQ(w.Cursor().Get16(CursorLayout::kRubberShape), shape >= 0 && shape <= 3 ? shape : 2)
            << shape;
    }
}

TEST_F(GsInput, CursorHoldFollowsTheRequest) {
    CCadWindow& w = Window();
    w.gsSetCursorHold(1);
    EXPECT_EQ(w.Cursor().Get16(CursorLayout::kHold), 1);
    w.gsSetCursorHold(5);  // already held
    EXPECT_EQ(w.Cursor().Get16(CursorLayout::kHold), 1);
    w.gsSetCursorHold(0);
    EXPECT_EQ(w.Cursor().Get16(CursorLayout::kHold), 0);
}

TEST_F(GsInput, NullCursorReleasesOneWaitRequestAndNeedsAWindow) {
    // Wait requests are counted for a host frame, which holds the window.
    CaptionFrame frame;
    // The library keeps a plain pointer to this local frame, so it is set back to null before the
    // test returns.
    cadLibrary().frame = &frame;
    CCadWindow w(&frame);
    ASSERT_TRUE(w.CreateView(300, 200));
    w.gsCursorWait(true);
    w.gsCursorWait(true);
    EXPECT_EQ(w.gsSetCursor(nullptr), 1);
    EXPECT_EQ(cadLibrary().waitCount, 1);
    // This window never gets a view. The call still returns 1, but the wait count stays where it
    // was.
    CCadWindow unshown(nullptr);
    EXPECT_EQ(unshown.gsSetCursor(nullptr), 1);
    EXPECT_EQ(cadLibrary().waitCount, 1);
    EXPECT_EQ(w.gsSetCursor(nullptr), 1);
    // One release more than there were requests: the count goes from 1 to 0 and then stays at 0
    // instead of turning negative.
    EXPECT_EQ(w.gsSetCursor(nullptr), 1);
    EXPECT_EQ(cadLibrary().waitCount, 0);
    cadLibrary().frame = nullptr;
}

TEST_F(GsInput, ClearCursorFlagsMakesTheWindowCurrentAndEndsTheInputStep) {
    CCadWindow& w = Window();
    // Creating its view makes the second window current, so the call under test has a change to
    // make.
    CCadWindow other(nullptr);
    ASSERT_TRUE(other.CreateView(200, 200));
    EXPECT_EQ(cadGetCurrentView(), &other);
    w.gsSetRubberBand(2);
    cadPointInput().waiting = 1;
    cadPointInput().owner = &w;  // a wait of this window
    // Returns 1 when it ended a waiting input step; the second call finds none waiting and returns
    // 0.
    EXPECT_EQ(w.gsClearCursorFlags(), 1);
    EXPECT_EQ(cadGetCurrentView(), &w);
    EXPECT_EQ(w.Cursor().Get16(CursorLayout::kRubberShape), 0);
    EXPECT_EQ(cadPointInput().waiting, 0);
    EXPECT_EQ(w.gsClearCursorFlags(), 0);
}

TEST_F(GsInput, EndFuncEndsTheHookedFunction) {
    // The hook is a lambda without captures, so the counter must be static, and it is zeroed for
    // each run.
    static int ended = 0;
    ended = 0;
    CCadWindow& w = Window();
    w.FunctionHook([](CCadWindow*, short code, double, double) {
        if (code == kCodeEnd)
            ++ended;
    });
    w.gsEndFunc();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(w.GetFunctionActive());
}

TEST_F(GsInput, NewIdGivesThePickedElementTheTypedKey) {
    CCadWindow& w = Window();
    UnitView();
    w.gsSetLine(0, 0, 10, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    w.SetDataDirty(false);
    // The point lies half a unit off the middle of the line, near enough to pick it; 77 is the new
    // key, and "[#]" stops the request for another element.
    Type("[5,0.5] 77 [#]");
    EXPECT_EQ(w.gsSetNewId(), 1);  // one key changed, then the point cancelled
    EXPECT_TRUE(w.GetIsDataDirty());
    EXPECT_EQ(w.gsGetPrimByID(77), 3);
    Type("[#]");
    EXPECT_EQ(w.gsSetNewId(), 0);  // no entity picked
}

TEST_F(GsInput, EscapeWaitingInTheQueueIsSeenAndLeftThere) {
    CCadWindow& w = Window();
    EXPECT_EQ(w.gsEscapePressed(), 0);
    ASSERT_TRUE(::PostMessage(w.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0));
    // The key is looked for but not taken out, so asking again gives the same answer until the
    // message is removed, here by the PeekMessage below.
    EXPECT_EQ(w.gsEscapePressed(), 1);
    EXPECT_EQ(w.gsEscapePressed(), 1);  // still waiting
    MSG message{};
    ASSERT_TRUE(::PeekMessage(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(w.gsEscapePressed(), 0);
    ASSERT_TRUE(::PostMessage(w.m_hWnd, WM_KEYDOWN, 'A', 0));
    EXPECT_EQ(w.gsEscapePressed(), 0);  // another key is no Escape
    ::PeekMessage(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
}

}  // namespace
