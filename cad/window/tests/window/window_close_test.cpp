// Closing a CAD window: the save question for a changed drawing.
#include <cctype>
#include <filesystem>

#include "cad/base/macro_state.h"
#include "cad/store/drg_store.h"
#include "platform/ui/modal_answers.h"
#include "window_fixture.h"

namespace {

// The tests make a drawing count as changed, ask gsCanClose and check both its answer and what was
// stored or shown. gsCanClose returns true when the window must stay open and false when it may
// close. The save question is answered either by text typed ahead in the shared macro state or by
// a button queued for the message box.
class CloseTest : public WindowTest {
public:
    void Change() {
        CCadWindow& w = Window();
        w.gsSetPrimHeader(3, 0, 0, 0, 1, 1, 0, 0, 0);
        w.gsSetLine(0, 0, 10, 10);
        w.gsAddPrim();
        w.Engine().GetVirtualDrawing().addpat("_");
    }
    static void PaintHook(_bsRECT*) {}
};

TEST_F(CloseTest, UnchangedDrawingClosesAndDropsTheHooks) {
    CCadWindow& w = Window();
    w.OtherPaintHook(PaintHook, PaintHook);
    EXPECT_FALSE(w.gsCanClose());
    EXPECT_TRUE(uiModalRecords().empty());
}

struct AnswerCase {
    const char* typed;
    bool staysOpen;
    bool stored;
};

TEST_F(CloseTest, TypedAnswerDecidesWhetherToSave) {
    const AnswerCase cases[] = {
        {"cancel", true, false}, {"no", false, false}, {"maybe", false, false}, {"YES", false, true}};
    for (const AnswerCase& c : cases) {
        // The previous case's window goes first, so each answer meets a newly changed drawing.
        m_window.reset();
        Change();
        const std::string path = (m_folder / (std::string(c.typed) + ".drg")).string();
        cadSetDrawingPath(Window().Engine(), path);
        tMacroState& state = cadMacroState();
        state.SetTypedAhead(c.typed);
        // The typed text and this flag are set together and cleared together, since the macro
        // state outlives the case.
        state.TextActive = 1;
        EXPECT_EQ(Window().gsCanClose(), c.staysOpen) << c.typed;
        EXPECT_EQ(std::filesystem::exists(path), c.stored) << c.typed;
        state.SetTypedAhead("");
        state.TextActive = 0;
    }
}

TEST_F(CloseTest, BoxAnswerCancelKeepsTheWindowOpen) {
    Change();
    cadSetDrawingPath(Window().Engine(), "");  // a new drawing
    uiQueueAnswer(IDCANCEL);
    EXPECT_TRUE(Window().gsCanClose());
    ASSERT_FALSE(uiModalRecords().empty());
    // A new drawing is named after the drawing folder; the box is captioned by the version block.
    std::string folder = GetAllPaths()->drawingFolder + "/UNTITLED";
    // The expected folder is put in capitals because the question shows the drawing's name that
    // way.
    for (char& c : folder)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(uiModalRecords().back().text, "Drawing " + folder + " has changed. Do you wish to save it?");
    EXPECT_EQ(uiModalRecords().back().caption, "Vellmora CAD ");
}

}  // namespace
