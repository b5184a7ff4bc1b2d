// Storing, loading and describing drawings through the gs calls.
#include <cstring>
#include <fstream>
#include <string>

#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_export.h"
#include "cad/store/drawing_state.h"
#include "platform/win/system_info.h"
#include "window_fixture.h"

namespace {

// Stores drawings in the test folder, reads or merges them back, and checks what the window
// reports about its name, paths, parameters and changed state. AddLine gives a test something to
// store, PathOf places files in the fixture's folder, and LockElsewhere fakes a lock held by a
// different machine. Dialogs are answered from a queue, so an answer must be queued before the
// call that asks for it. Where a second window is needed, the first is destroyed and Window()
// supplies another.
class GsDrawingFiles : public WindowTest {
public:
    // Marks the drawing changed by hand after the add, so that a later unchanged state must come
    // from the store or read under test.
    void AddLine(CCadWindow& w, double x1, double y1, double x2, double y2) {
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
        w.SetDataDirty(true);
    }
    std::string PathOf(const char* name) { return (m_folder / name).string(); }
    // A lock of another machine on the drawing.
    void LockElsewhere(const std::string& drawing) {
        // Swaps the last three characters for LOK, so held.DRG gets held.LOK; the path must
        // therefore end in a three-letter extension.
        std::string lock = drawing.substr(0, drawing.size() - 3) + "LOK";
        char line[128];
        // One more than this machine's serial number can't match it, which makes the lock count as
        // someone else's.
        std::snprintf(line, sizeof line, "someone else on Machine %X (far) at 26-06-01 10:00\n",
                      static_cast<unsigned>(winMachineSerialNumber() + 1));
        // The temporary stream closes at the end of the statement, so the lock is completely on
        // disk before the store looks for it.
        std::ofstream(lock) << line;
    }
};

TEST_F(GsDrawingFiles, StoredDrawingLoadsBackAtAPoint) {
    CCadWindow& w = Window();
    AddLine(w, 0, 0, 10, 0);
    const std::string path = PathOf("site.DRG");
    ASSERT_EQ(w.gsWriteDrawing(path.c_str()), 0);
    EXPECT_FALSE(w.GetIsDataDirty());
    EXPECT_STREQ(w.gsGetPathName(), path.c_str());

    // Merged into a drawing that already holds a line.
    m_window.reset();
    // The reference w is dangling once m_window is reset; from here on the test may use just the
    // new window.
    CCadWindow& other = Window();
    AddLine(other, 100, 100, 110, 100);
    EXPECT_EQ(other.gsLoadDrawing(path.c_str(), 0, 0, 1, 0), 1);
    // One line was drawn here and one came from the file: a load adds to the drawing, where a read
    // replaces it.
    EXPECT_EQ(other.gsCountPrim(3), 2);
}

TEST_F(GsDrawingFiles, ReadingReplacesTheDrawingAndAProjectReadLeavesItUnchanged) {
    CCadWindow& w = Window();
    AddLine(w, 0, 0, 10, 0);
    const std::string path = PathOf("project.drg");
    ASSERT_EQ(w.gsWriteDrawing(path.c_str()), 0);
    AddLine(w, 100, 100, 110, 100);  // not stored: the read must not ask about it
    EXPECT_EQ(w.gsReadTevanProjectDrawing(path.c_str(), true, false), 1);
    // One line and not two: the line added after the store is gone, so the read replaced the
    // contents instead of merging.
    EXPECT_EQ(w.gsCountPrim(3), 1);
    EXPECT_FALSE(w.GetIsDataDirty());
    EXPECT_STREQ(w.gsGetPathName(), path.c_str());
    EXPECT_EQ(w.GetCDOpenOptions()[0], 0);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(GsDrawingFiles, ReadingADrawingOfAnUnreadKindIsRefusedAndKeepsTheDrawing) {
    CCadWindow& w = Window();
    AddLine(w, 0, 0, 10, 0);
    const std::string path = PathOf("plan.dgn");
    // The file exists, so the refusal comes from its kind and not from a failed open.
    std::ofstream(path) << "not read\n";
    EXPECT_EQ(w.gsReadDrawing(path.c_str()), -1);
    EXPECT_EQ(uiModalRecords().back().text, "This function not yet implemented");
    EXPECT_EQ(w.gsCountPrim(3), 1);
}

TEST_F(GsDrawingFiles, LoadAndWriteWithoutAPathAskForTheFile) {
    CCadWindow& w = Window();
    AddLine(w, 0, 0, 10, 0);
    const std::string path = PathOf("asked.DRG");
    // The dialog takes its button and path from this queue, which stands in for the user choosing
    // a file.
    uiQueueAnswer(IDOK, path);
    EXPECT_EQ(w.gsWriteDrawing(), 0);
    EXPECT_TRUE(std::filesystem::exists(path));

    m_window.reset();
    CCadWindow& other = Window();
    uiQueueAnswer(IDOK, path);
    EXPECT_EQ(other.gsLoadDrawing(), 1);
    EXPECT_EQ(other.gsCountPrim(3), 1);
    // Cancelling the file dialog gives the same -1 as a file that can't be loaded.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(other.gsLoadDrawing(), -1);
}

TEST_F(GsDrawingFiles, LoadOfAMissingFileFails) {
    EXPECT_EQ(Window().gsLoadDrawing(PathOf("missing.DRG").c_str(), 0, 0, 1, 0), -1);
}

TEST_F(GsDrawingFiles, ProjectStoreMarksTheDrawingUnchangedAndClearsTheOpenFlags) {
    CCadWindow& w = Window();
    AddLine(w, 0, 0, 10, 0);
    EXPECT_EQ(w.gsWriteTevanProjectDrawing(PathOf("project.DRG").c_str(), true, true), 0);
    EXPECT_FALSE(w.GetIsDataDirty());
    EXPECT_EQ(w.GetCDOpenOptions()[0], 0);
    EXPECT_EQ(w.GetCDOpenOptions()[1], 0);
    EXPECT_TRUE(std::filesystem::exists(PathOf("project.DRG")));
}

TEST_F(GsDrawingFiles, AProjectDrawingStoredAsDxfIsExportedWithoutTheWizard) {
    CCadWindow& w = Window();
    AddLine(w, 0, 0, 10, 0);
    // The wizard is switched on deliberately: with it off, the missing Wizard caption below would
    // prove nothing about project drawings.
    cadSystemSettings().EnableDwgWizard = 1;
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // write everything
    uiQueueAnswer(IDOK);  // the closing message
    EXPECT_EQ(w.gsWriteTevanProjectDrawing(PathOf("project.dxf").c_str(), false, false), 0);
    EXPECT_TRUE(std::filesystem::exists(PathOf("project.dxf")));
    for (const ModalRecord& r : uiModalRecords())
        EXPECT_NE(r.caption, "Wizard");
    // The project flag must be down again after the export, or a later ordinary export would still
    // be treated as one of a project.
    EXPECT_FALSE(cadDwgProjectDrawingFlag());
    uiClearAnswers();
}

TEST_F(GsDrawingFiles, ProjectStoreRefusedByAnotherMachinesLockLeavesTheDrawingChanged) {
    CCadWindow& w = Window();
    AddLine(w, 0, 0, 10, 0);
    const std::string path = PathOf("held.DRG");
    LockElsewhere(path);
    // The return value is not checked; the refusal shows in the file that was not created and in
    // the changed flag that stays set.
    w.gsWriteTevanProjectDrawing(path.c_str(), false, false);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(w.GetIsDataDirty());
}

// A buffer size and the text expected in it. The size counts the terminator: 5 leaves room for the
// four characters "Junc", 9 just fits the eight of "Junction", and 1 holds nothing but the
// terminator. Zero and negative sizes must not write at all.
struct CopyCase {
    int size;
    const char* copied;  // null: the buffer is left alone
};

TEST_F(GsDrawingFiles, NamesAreCutToTheBufferAndAlwaysTerminated) {
    CCadWindow& w = Window();
    w.Engine().SetDrawingName("Junction");
    const CopyCase cases[] = {{5, "Junc"}, {9, "Junction"}, {64, "Junction"},
                              {1, ""},     {0, nullptr},    {-3, nullptr}};
    for (const CopyCase& c : cases) {
        char buffer[64];
        // Filling with '#' exposes both faults: a missing terminator makes the string comparison
        // run on into the marks, and a stray write replaces the first one.
        std::memset(buffer, '#', sizeof buffer);
        w.gsGetDrawingName(buffer, c.size);
        if (c.copied != nullptr)
            EXPECT_STREQ(buffer, c.copied) << c.size;
        else
            EXPECT_EQ(buffer[0], '#') << c.size;
    }
    char folder[MAX_PATH];
    w.gsGetDrawingPath(folder, sizeof folder);
    EXPECT_EQ(std::string(folder), GetAllPaths()->drawingFolder);
    // This call takes no size, so the caller has to supply a buffer of MAX_PATH characters.
    w.gsGetVirtualPath(folder);
    EXPECT_EQ(std::string(folder), m_folder.string());
}

TEST_F(GsDrawingFiles, DrawingParametersGoInAndComeBack) {
    CCadWindow& w = Window();
    w.SetDataDirty(false);
    w.gsSetDrawingParms(500, 1, 1e8, "A1 594x841mm", 2, 0, 1, 1000, 2000, 1);
    EXPECT_TRUE(w.GetIsDataDirty());
    double scale = 0, factor = 0, ox = 0, oy = 0;
    // The starting values differ from the expected results, so an output that was never written
    // fails its check; cartesian starts at -1 because 0 is the right answer.
    long units = 0, paperUnits = 0, cartesian = -1, northEast = 0, reversed = 0;
    char paper[32] = {};
    w.gsGetDrawingParms(&scale, &units, &factor, paper, &paperUnits, &cartesian, &northEast, &ox, &oy,
                        &reversed);
    EXPECT_EQ(scale, 500);
    EXPECT_EQ(units, 1);
    EXPECT_EQ(factor, 1e8);
    EXPECT_STREQ(paper, "A1 594x841mm");
    EXPECT_EQ(paperUnits, 2);
    EXPECT_EQ(cartesian, 0);
    EXPECT_EQ(northEast, 1);
    EXPECT_EQ(ox, 1000);
    EXPECT_EQ(oy, 2000);
    EXPECT_EQ(reversed, 1);
    // The world now maps through the new scale, factor and origin.
    double x = 1010, y = 2000;
    // The point is 10 east of the origin x of 1000, and 10 * 1e8 / 500 is 2000000; with these axis
    // settings it comes out negative. Its y equals the origin's, so x alone is of interest.
    w.Engine().WorldToDrawing(x, y);
    EXPECT_NEAR(x, -10 * 1e8 / 500, 1e-6);
}

TEST_F(GsDrawingFiles, EmptyOrUnknownPaperNameKeepsThePaper) {
    CCadWindow& w = Window();
    w.gsSetDrawingParms(1, 0, 1e5, "A3 297x420mm", 0, 1, 0, 0, 0, 0);
    // An empty name and a name that is not in the paper list must both leave the A3 sheet set
    // above.
    const char* names[] = {"", "Letter 9x12"};
    for (const char* name : names) {
        w.gsSetDrawingParmsEx(1, 0, 1e5, name, 0, 1, 0, 0, 0, 0, 0);
        // Cleared in each round, so the name compared below has been read from the drawing and is
        // not left from the round before.
        char paper[32] = {};
        double scale = 0;
        long units = 0;
        double factor = 0;
        w.gsGetDrawingParms(&scale, &units, &factor, paper, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr);
        EXPECT_STREQ(paper, "A3 297x420mm") << name;
    }
}

TEST_F(GsDrawingFiles, WithoutANameBufferOnlyTheFirstThreeAreFilled) {
    CCadWindow& w = Window();
    double scale = 0, factor = 0, ox = -1;
    long units = -1, cartesian = -1;
    // The null paper name ends the filling after the factor: cartesian and ox have valid pointers
    // here and still keep their -1.
    w.gsGetDrawingParms(&scale, &units, &factor, nullptr, nullptr, &cartesian, nullptr, &ox, nullptr,
                        nullptr);
    // Nothing has been set in this window, so these three are the values a new drawing starts
    // with.
    EXPECT_EQ(scale, 1.0);
    EXPECT_EQ(units, 0);
    EXPECT_EQ(factor, 100000);
    EXPECT_EQ(cartesian, -1);
    EXPECT_EQ(ox, -1);
}

TEST_F(GsDrawingFiles, EmptinessAndObjectChecks) {
    CCadWindow& w = Window();
    EXPECT_TRUE(w.gsDrawingIsEmpty());
    AddLine(w, 0, 0, 10, 0);
    EXPECT_FALSE(w.gsDrawingIsEmpty());
    // Starts a second object, so the box check has more than one object to go through.
    w.gsStartPat("KERB");
    AddLine(w, 5, 5, 10, 10);
    EXPECT_EQ(w.gsCheckObjBoxes(), 0);
}

}  // namespace
