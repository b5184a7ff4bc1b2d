// A save that cannot be written whole, and the save offer before an
// intersection is replaced or closed.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/atomic_file.h"
#include "intersection_fixture.h"
#include "roads/intersections.h"

namespace {

// A file system of 64 kB filled to its last byte; where mounting is not
// allowed the atomic writer's sync fails as such a disk makes it fail.
class FullDisk {
public:
    // The folder is made first because a mount needs an existing directory to sit on. Mounting
    // hides whatever the folder held, so the tests construct this object before writing their
    // files there. Without the mount, the tests reach the same ENOSPC through the atomic writer's
    // fault hook.
    explicit FullDisk(const std::filesystem::path& folder) : m_folder(folder) {
        std::filesystem::create_directories(folder);
        m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
        // The hook returns ENOSPC for the Sync step and 0 for the others, so both ways end in the
        // one error text the tests compare with strerror(ENOSPC).
        if (!m_mounted)
            SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    }
    // Everything left filled after the files the test wants there.
    void Fill() {
        // Without the mount the loop below would be writing to the real disk, and would stop only
        // when that was full. The fault set in the constructor does the work instead.
        if (!m_mounted)
            return;
        std::ofstream filler(m_folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Each block is flushed so that running out of space shows at once: a failed flush marks
        // the stream bad, the next write then fails and the loop ends. At most 16 blocks of 4096
        // bytes fit in 64 kB, fewer once the test's own file is there.
        while (filler.write(block.data(), block.size()))
            filler.flush();
    }
    // Runs at the end of the test body, also when an ASSERT returns early, and so before the
    // fixture's TearDown. A fault left set would go on failing the atomic writes of later tests.
    ~FullDisk() {
        if (m_mounted)
            ::umount(m_folder.c_str());
        else
            SetAtomicFileFault(nullptr);
    }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

}  // namespace

class IntersectionSave : public IntersectionTest {};

TEST_F(IntersectionSave, ASaveOntoAFullDiskKeepsTheOldFileAndTheSaveOffer) {
    CRoadIntersection& ri = MadeIntersection();
    const std::filesystem::path folder = m_folder / "full";
    FullDisk disk(folder);
    const std::string path = (folder / "old.int").string();
    const std::string old = "[RoadLayout]\nOLD,1,2,3,4,5,6,7\n";
    // Written before Fill, while there is still room for it.
    Write(path, old);
    disk.Fill();
    Module().fileName = path;
    Module().dataChanged = 1;
    // A name the old file does not hold, so that any of the new layout reaching the file shows in
    // the comparison.
    std::strcpy(ri.layout[0].name, "NEW");

    roadIntersectionSave();
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(Module().dataChanged, 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Error writing to file " + path + "\n" + std::strerror(ENOSPC));
    // The failed save may leave no half-written file beside the old one. The filler is there only
    // when the mount succeeded.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_TRUE(entry.path().filename() == "old.int" || entry.path().filename() == "filler")
            << entry.path();
}

// Yes to the save offer of Load or New, and the save fails: the command
// ends there, the edits and their offer kept, rather than replace them.
TEST_F(IntersectionSave, AFailedSaveAtTheOfferKeepsTheIntersectionFromLoadAndNew) {
    const std::filesystem::path folder = m_folder / "full";
    FullDisk disk(folder);
    const std::string path = (folder / "edited.int").string();
    Write(path, "old");
    disk.Fill();
    const std::string other = IntPath("other.int");
    Write(other, "[RoadLayout]\nA\nB\nC\nD\n[LeftLayout]\n0\n0\n0\n[RightLayout]\n0\n0\n0\n");
    for (void (*command)() : {&roadIntersectionLoad, &roadIntersectionNew}) {
        // The first round ends with dataChanged still 1. It is cleared so that making the second
        // round's intersection starts with no offer pending.
        Module().dataChanged = 0;
        CRoadIntersection& ri = MadeIntersection();
        std::strcpy(ri.layout[kMainRoadLeft].name, "EDITED");
        Module().fileName = path;
        Module().dataChanged = 1;
        // This drops the answers the last round left unused and empties the record of modals too,
        // so the count of two below holds for each round.
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK);  // the failure's message
        // This answer and the next are there to be left over. A command that went on after the
        // failed save would find them waiting, Load with a readable file to replace the layout;
        // the count of two modals shows that neither was asked for.
        uiQueueAnswer(IDOK, other);
        uiQueueAnswer(IDOK);
        command();
        ASSERT_EQ(currentIntersection(), &ri);
        EXPECT_STREQ(ri.layout[kMainRoadLeft].name, "EDITED");
        EXPECT_EQ(Module().dataChanged, 1);
        EXPECT_EQ(Module().layoutValid, 1);
        EXPECT_EQ(Module().fileName, path);
        EXPECT_EQ(Contents(path), "old");
        ASSERT_EQ(uiModalRecords().size(), 2u);
        EXPECT_EQ(uiModalRecords()[0].text, "Save changes to intersection");
        EXPECT_EQ(uiModalRecords()[1].text, "Error writing to file " + path + "\n" + std::strerror(ENOSPC));
    }
}

TEST_F(IntersectionSave, ASaveIntoAFolderThatIsNotThereIsToldAndKeepsTheOffer) {
    MadeIntersection();
    const std::string path = IntPath("missing/x.int");
    Module().fileName = path;
    Module().dataChanged = 1;
    roadIntersectionSave();
    EXPECT_EQ(Module().dataChanged, 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    // rfind from position 0 finds the text only at the very start, so this is a prefix check and
    // leaves the rest of the message open.
    EXPECT_EQ(uiModalRecords()[0].text.rfind("Error opening :- " + path, 0), 0u) << uiModalRecords()[0].text;
}

TEST_F(IntersectionSave, TheOfferSavesOnYesAndIsClearedEitherWay) {
    MadeIntersection();
    const std::string path = IntPath("offer.int");
    Module().fileName = path;
    Module().dataChanged = 1;
    uiQueueAnswer(IDNO);
    currentIntersection()->PromptSaveChanges();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(Module().dataChanged, 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Data Changed");
    EXPECT_EQ(uiModalRecords()[0].text, "Save changes to intersection");
    EXPECT_EQ(uiModalRecords()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));

    // No answer is queued this time: with dataChanged at 0 the offer must not appear at all.
    uiClearAnswers();
    currentIntersection()->PromptSaveChanges();
    EXPECT_TRUE(uiModalRecords().empty());

    Module().dataChanged = 1;
    uiQueueAnswer(IDYES);
    currentIntersection()->PromptSaveChanges();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Module().dataChanged, 0);
}

TEST_F(IntersectionSave, AnotherCommandWindowTakingOverOffersTheChangesAndEndsTheIntersection) {
    MadeIntersection();
    const std::string path = IntPath("closed.int");
    Module().fileName = path;
    Module().dataChanged = 1;
    uiQueueAnswer(IDYES);
    // The save has to come before the intersection ends, as the layout to be written is the open
    // one. The file's existence and the null intersection together show that both happened.
    EXPECT_TRUE(dbfKillCurrentClass());
    EXPECT_EQ(currentIntersection(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(dbfCurrentClass(), nullptr);
}

TEST_F(IntersectionSave, AStringRefitsObjectLeavesTheOpenIntersectionsNameAndOfferAlone) {
    MadeIntersection();
    Module().fileName = IntPath("open.int");
    Module().dataChanged = 1;
    Module().calculated = 1;
    {
        // The inner block ends the object's life before the checks, so they cover its destructor
        // as well as its constructor. The braces after DetachedIntersection keep this a
        // definition; with empty parentheses it would declare a function.
        CRoadIntersection refit(DetachedIntersection{});
        EXPECT_TRUE(refit.Detached());
    }
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(Module().fileName, IntPath("open.int"));
    EXPECT_EQ(Module().dataChanged, 1);
    EXPECT_EQ(Module().layoutValid, 1);
    EXPECT_EQ(Module().calculated, 1);
    EXPECT_EQ(dbfCurrentClass(), &CloseRoadIntersection);
}

TEST_F(IntersectionSave, AModulesObjectStartsTheModuleAgain) {
    // Every value here differs from the one expected after the restart, so a field that is not
    // reset shows.
    Module().fileName = "x.int";
    Module().layoutValid = Module().calculated = Module().dataChanged = Module().bellmouth = Module().escape =
        1;
    Module().writePoints = Module().includeLayoutPoints = 1;
    Module().previousStoredPoint = 7;
    // Set before the intersection is made, since the pens are expected to be read from this
    // default at that moment.
    coreSetDefault("Vazuv", "IntersectionPens", "6,7,8");
    CRoadIntersection& ri = makeCurrentIntersection();
    const IntersectionValues& v = Module();
    EXPECT_EQ(v.fileName, "untitled");
    // One check for five flags: with none of them negative, the sum is 0 only if each is 0.
    EXPECT_EQ(v.layoutValid + v.calculated + v.dataChanged + v.bellmouth + v.escape, 0);
    EXPECT_EQ(v.writePoints + v.includeLayoutPoints, 0);
    EXPECT_EQ(v.previousStoredPoint, 0u);
    // The outer parentheses keep the commas in the template arguments and braces from splitting
    // the macro's arguments.
    EXPECT_EQ(v.pens, (std::array<int, 3>{6, 7, 8}));
    EXPECT_STREQ(ri.layout[kIntersectionPoint].name, "");
    EXPECT_EQ(ri.leftCurve.leadInType, kPortionNone);
    EXPECT_EQ(ri.leftMainPart, nullptr);
    EXPECT_EQ(ri.cad, nullptr);
    EXPECT_EQ(ri.cadDump, 0);
    EXPECT_EQ(dbfCurrentClass(), &CloseRoadIntersection);
}
