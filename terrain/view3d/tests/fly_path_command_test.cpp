// TERRAIN3DPATH as the user starts it, and the question before a route of
// very many frames: No writes nothing.

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include <unistd.h>

#include "core/atomic_file.h"

#include "fly_path_fixture.h"
#include "message_boxes.h"
#include "terrain/fly_through.h"

namespace {

class FlyPathCommand : public FlyPathTest {
protected:
    // The route's hook ended and the route's list freed.
    bool Ended() { return !HookRunning() && terrainFlyPathList() == nullptr; }
    // One frame's length of zero bytes, standing for the file of an earlier route. The tests then
    // look at whether it was removed or left.
    void OldFlyFile() const { std::ofstream(FlyFile(), std::ios::binary) << std::string(56, '\0'); }
};

// Covers the cancelled dialog with the database open, then the command with it closed.
TEST_F(FlyPathCommand, NothingHappensWithoutADatabaseOrWhenTheSurfacesAreCancelled) {
    uiQueueAnswer(IDCANCEL);  // "View Surface Details"
    terrain3DPath();
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(terrainFlyPathList(), nullptr);

    uiClearAnswers();
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    // Drops what closing the database may have recorded, so the empty list below speaks for the
    // command alone.
    uiClearAnswers();
    terrain3DPath();
    EXPECT_TRUE(uiModalRecords().empty()) << "not even the surfaces are asked";
    EXPECT_FALSE(HookRunning());
}

TEST_F(FlyPathCommand, OkInTheSurfacesDialogStartsThePickingWithTheMotionTyped) {
    Site();
    uiQueueAnswer(IDOK, "type 1096 12.5; type 1171 3");  // "View Surface Details", eye height and speed
    terrain3DPath();
    EXPECT_TRUE(HookRunning());
    EXPECT_EQ(Prompt(), "Fly Path: Indicate start point");
    EXPECT_DOUBLE_EQ(terrainFamilies().view3D.eyeHeight, 12.5);
    EXPECT_DOUBLE_EQ(terrainFamilies().view3D.speed, 3.0);
    char stored[64] = "";
    coreGetJobDefault("View3D", "EyeHeight", "", stored, sizeof stored);
    // The job default is text with three decimals, so the typed 12.5 is stored as 12.500.
    EXPECT_STREQ(stored, "12.500");
}

TEST_F(FlyPathCommand, ANewRunStartsFromAFreshRoute) {
    Site();
    StartPicking();
    Click(1040, 2030);
    Click(1060, 2050);
    ASSERT_EQ(terrainFlyPathList()->Count(), 2);
    // Started again without ending the first picking, which still holds two points. They must not
    // run on into the new route.
    StartPicking();
    EXPECT_EQ(terrainFlyPathList()->Count(), 0);
    EXPECT_EQ(Prompt(), "Fly Path: Indicate start point");
}

TEST_F(FlyPathCommand, ASuspendedPickingPutsTheUsersSnapBackAndResumesWhereItWas) {
    Site();
    terrainState().snapMode = 1;
    UserSnap(3);
    StartPicking();
    EXPECT_EQ(CadSnap(), 'F');
    Click(1040, 2040);
    EXPECT_TRUE(SegmentsLeftBy([&] {
                    MoveTo(1060, 2060);
                    Suspend();
                }).empty())
        << "the band taken away";
    EXPECT_EQ(CadSnap(), 'I');
    EXPECT_EQ(Prompt(), "");
    // No mouse move follows the resume, so the band must be drawn again from the kept start point
    // to the last position, 1060, 2060.
    EXPECT_EQ(SegmentsLeftBy([&] { Resume(); }), (std::set<std::string>{Segment(1040, 2040, 1060, 2060)}));
    EXPECT_EQ(CadSnap(), 'F');
    EXPECT_EQ(Prompt(), "Fly Path: Indicate next point (Right click to end)");
    RightClick(1060, 2060);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(CadSnap(), 'I');
    // The first frame stands at the point clicked before the suspension, which shows the route was
    // kept through it.
    EXPECT_EQ(Frames().front().eye[1], 1040);
}

TEST_F(FlyPathCommand, NoToTheQuestionOfAVeryLongRouteWritesNothing) {
    Site();
    // A millimetre a frame turns a route of 120 m into more than 100,000 frames. The plane rises
    // 0.02 for each metre across, which gives the 2.4 m of level over that length.
    terrainFamilies().view3D.speed = 0.001;
    OldFlyFile();
    StartPicking();
    Click(1040, 2030);
    MoveTo(1160, 2030);
    // Clears the record before the click that ends the route, so the single record counted below
    // can only be the question.
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    RightClick(1160, 2030);
    const std::vector<ModalRecord> asked = MessageBoxesCaptioned("Fly Path");
    ASSERT_EQ(asked.size(), 1u);
    // 120 m in plan and 2.4 m in level at 1 mm a frame, the frames a camera
    // from rest needs to come up to speed, and the first.
    EXPECT_EQ(asked[0].text, "The fly path will have up to 120094 frames. Continue?");
    EXPECT_EQ(asked[0].type & MB_YESNO, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(uiModalRecords().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(FlyFile())) << "no file of an earlier route left to play";
    EXPECT_TRUE(Ended());
}

TEST_F(FlyPathCommand, AFailedWriteIsToldAndLeavesNoFlyPathFile) {
    Site();
    Road(1, {{0, 2030, 1040}, {20, 2046, 1052}});
    OldFlyFile();
    // Makes the sync step fail as a full disk would, when the frames have been written but the
    // file is not yet complete.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    FlyRoad(1);
    // Put back before the first assertion, since one that fails returns at once and would leave
    // the fault to later tests.
    SetAtomicFileFault(nullptr);
    const std::vector<ModalRecord> errors = MessageBoxesCaptioned("Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Error writing to file");
    EXPECT_FALSE(std::filesystem::exists(FlyFile()));
    // Looks through the whole job folder, so a temporary file with .fly in its name would be found
    // too.
    for (const auto& entry : std::filesystem::directory_iterator(m_jobs))
        EXPECT_EQ(entry.path().filename().string().find(".fly"), std::string::npos) << entry.path();
}

// A fly path file its owner made read-only is not replaced, nor removed.
TEST_F(FlyPathCommand, AReadOnlyFlyPathFileIsLeftAsItWas) {
    // There is no site here, so each of the two chainages asks for its height and takes one queued
    // answer.
    Road(1, {{0, 2030, 1040}, {20, 2046, 1052}});
    uiQueueAnswer(IDOK, "type 1096 50");  // no surfaces
    uiQueueAnswer(IDOK, "type 1096 50");
    OldFlyFile();
    std::filesystem::permissions(FlyFile(), std::filesystem::perms::owner_read);
    // Such a user, root for one, passes over the permission bits, and the refusal tested here
    // would not happen.
    if (::access(FlyFile().c_str(), W_OK) == 0)
        GTEST_SKIP() << "running as a user who writes read-only files";
    FlyRoad(1);
    const std::vector<ModalRecord> errors = MessageBoxesCaptioned("Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text.rfind("Error opening :- ", 0), 0u) << errors[0].text;
    ASSERT_TRUE(std::filesystem::exists(FlyFile()));
    // Still 56 bytes, so the file was neither emptied nor written over.
    EXPECT_EQ(std::filesystem::file_size(FlyFile()), 56u);
}

// Off every surface, so that the frames are written quickly: the heights
// are typed.
TEST_F(FlyPathCommand, RoutesOfMoreFramesAreWrittenWhenTheUserAgrees) {
    View3DSettings& s = terrainFamilies().view3D;
    s.speed = 0.001;
    s.pathFromRoad = 1;
    const struct {
        // The two lengths stand on either side of the limit: 99.5 m gives 100,000 frames and no
        // question, while 2 mm more gives 100,002 and is asked about.
        double length;
        bool asked;
    } cases[] = {
        {99.5, false},  // 99,500 frames, 500 more to the point beyond the last
        {99.5 + 0.002, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        uiClearAnswers();
        Road(1, {{0, 2030, 1040}, {c.length, 2030, 1040 + c.length}});
        // Both ends are typed at the same height, so the route is level and its length is the plan
        // length alone.
        uiQueueAnswer(IDOK, "type 1096 50");
        uiQueueAnswer(IDOK, "type 1096 50");
        // Queued only where the question is expected.
        if (c.asked)
            uiQueueAnswer(IDYES);
        FlyRoad(1);
        const std::vector<ModalRecord> asked = MessageBoxesCaptioned("Fly Path");
        ASSERT_EQ(asked.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(asked[0].text, "The fly path will have up to 100002 frames. Continue?");
        }
        // The number of frames written is the very number the question named as the most.
        EXPECT_EQ(Frames().size(), c.asked ? 100002u : 100000u);
        // Both rows use road 1, so its section file goes before the next row writes its own
        // chainages.
        std::filesystem::remove(SectionFile(1));
    }
}

}  // namespace
