/*
 * Checks the drawing lock by what cadCheckDrawingLock returns and by what stands in the lock file
 * at cadLockPath. A return of 0 means the drawing may be used here and 1 that another machine
 * holds it, while the own flag tells a lock found from one just made or taken over. Cases plant a
 * lock line first, run a check or a whole cadLoadDrawing, then read the file back. Two cases use
 * threads to race for one lock or to watch it being made. Letting go, singly or for the whole
 * process, has to delete the file and leave other machines' locks alone.
 */
#include <unistd.h>

#include <atomic>
#include <thread>

#include "cad/file/drg_load.h"
#include "cad/file/drawing_store.h"
#include "cad/store/drg_lock.h"
#include "drg_fixture.h"
#include "platform/win/system_info.h"

namespace {

// Lock files are written and read here as plain bytes, past the lock code, so a case can plant a
// state such as an empty file.
class DrgLockTest : public DrgTest {
public:
    // The machine goes in as upper-case hex: Line("jo", 26) gives "jo on Machine 1A (box) at
    // 26-06-01 10:00" and a newline. The buffer keeps 199 characters, so a user name beyond 154
    // could cost the line its newline.
    std::string Line(const std::string& user, unsigned machine) {
        char text[200];
        std::snprintf(text, sizeof text, "%s on Machine %X (box) at 26-06-01 10:00\n", user.c_str(), machine);
        return text;
    }
    void WriteLock(const std::string& drawing, const std::string& line) {
        WriteBytes(cadLockPath(drawing), std::vector<std::uint8_t>(line.begin(), line.end()));
    }
    std::string LockText(const std::string& drawing) {
        const auto bytes = ReadBytes(cadLockPath(drawing));
        return {bytes.begin(), bytes.end()};
    }
    // The number is compared only once the line has parsed; without that test an unreadable line
    // would be judged by the 0 it starts with.
    static bool NamesThisMachine(const std::string& line) {
        unsigned long machine = 0;
        return cadParseLockLine(line, machine) && machine == winMachineSerialNumber();
    }
};

TEST_F(DrgLockTest, FreeDrawingIsLockedOnceForThisMachine) {
    const std::string path = PathOf("site.drg");
    char holder[200];
    int own = 0;
    EXPECT_EQ(cadCheckDrawingLock(path.c_str(), holder, sizeof holder, true, &own), 0);
    EXPECT_EQ(own, 0);  // made just now: free, not a lock found
    const auto line = ReadBytes(cadLockPath(path));
    unsigned long machine = 0;
    ASSERT_TRUE(cadParseLockLine(std::string(line.begin(), line.end()), machine));
    EXPECT_EQ(machine, winMachineSerialNumber());
    // Checked again, it is this machine's own.
    EXPECT_EQ(cadCheckDrawingLock(path.c_str(), holder, sizeof holder, true, &own), 0);
    EXPECT_EQ(own, 1);
    // Letting go removes the file itself, not just its text.
    cadUnlockDrawing(path.c_str());
    EXPECT_FALSE(std::filesystem::exists(cadLockPath(path)));
}

TEST_F(DrgLockTest, LockLineNamesTheLibrarysLogin) {
    // The login has to be set before the check, since the check writes the lock line.
    AllPaths paths = *GetAllPaths();
    paths.loginName = "surveyor";
    cadSetAllPaths(paths);
    const std::string path = PathOf("site.drg");
    // A caller that wants neither the holder nor the own flag passes null and a size of 0.
    ASSERT_EQ(cadCheckDrawingLock(path.c_str(), nullptr, 0, true, nullptr), 0);
    const auto bytes = ReadBytes(cadLockPath(path));
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).rfind("surveyor on Machine ", 0), 0u);
}

TEST_F(DrgLockTest, HolderIsReadFromTheLockLine) {
    const std::string path = PathOf("site.drg");
    const unsigned here = static_cast<unsigned>(winMachineSerialNumber());
    // held is the expected return and own the expected flag. XOR with a nonzero number gives a
    // machine other than this one whatever its serial number is. The names contain spaces, and one
    // contains " on ", so splitting the line at the first blank or the first " on " would give the
    // wrong holder.
    struct Case {
        std::string user;
        unsigned machine;
        int held, own;
    } cases[] = {{"jo", here ^ 0x55u, 1, 0},
                 {"Jo Bloggs on site", here ^ 1u, 1, 0},
                 {"another user", here, 0, 1},
                 {"Anne Marie O Neill", here, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        WriteLock(path, Line(c.user, c.machine));
        char holder[200];
        // Starts at a value that no case expects, so a check that leaves the flag unwritten fails.
        int own = -1;
        EXPECT_EQ(cadCheckDrawingLock(path.c_str(), holder, sizeof holder, true, &own), c.held);
        EXPECT_EQ(own, c.own);
        // The holder is the whole lock line less its final newline, and is filled in for this
        // machine's own lock too.
        EXPECT_EQ(std::string(holder), Line(c.user, c.machine).substr(0, Line(c.user, c.machine).size() - 1));
    }
}

TEST_F(DrgLockTest, LockNamingNobodyIsTakenOverAsACrashLeftIt) {
    const std::string path = PathOf("site.drg");
    struct Case {
        const char* name;
        std::string lock;
        // With create false the check only looks: it still reports the drawing free, but the
        // useless lock has to stay byte for byte.
        bool create;
        bool takenOver;  // else left as it was
    } cases[] = {{"empty", "", true, true},
                 {"blank", " \t \r\n", true, true},
                 {"an empty first line", "\n\n", true, true},
                 {"empty, only checked", "", false, false},
                 {"blank, only checked", "  \n", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLock(path, c.lock);
        char holder[200] = "x";
        int own = -1;
        EXPECT_EQ(cadCheckDrawingLock(path.c_str(), holder, sizeof holder, c.create, &own), 0);
        EXPECT_EQ(own, 0);
        if (c.takenOver)
            EXPECT_TRUE(NamesThisMachine(LockText(path))) << LockText(path);
        else
            EXPECT_EQ(LockText(path), c.lock);
    }
}

TEST_F(DrgLockTest, OpeningADrawingWithAnEmptyLockTakesItOver) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    const std::string path = PathOf("left.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    // Planted after the store, so the load is what meets the empty lock.
    WriteLock(path, "");
    auto other = FreshEngine();
    uiClearAnswers();
    EXPECT_EQ(cadLoadDrawing(*other, {path, 1}), 1);
    EXPECT_EQ(Messages(), "");
    EXPECT_TRUE(NamesThisMachine(LockText(path))) << LockText(path);
}

// Racers on this machine: one makes the lock, the others find it this
// machine's own; none finds it held elsewhere or believes it made it too.
TEST_F(DrgLockTest, RacersForAFreeDrawingLeaveOneMaker) {
    const std::string path = PathOf("raced.drg");
    constexpr int kRacers = 3;
    for (int round = 0; round < 300; ++round) {
        // Each round starts without a lock; in the first there is nothing to remove, which is no
        // error.
        std::filesystem::remove(cadLockPath(path));
        std::atomic<int> ready{0};
        int results[kRacers] = {};
        int owns[kRacers] = {};
        std::thread racers[kRacers];
        for (int i = 0; i < kRacers; ++i) {
            // i is captured by value because the loop goes on changing it. The rest is shared by
            // reference and outlives the threads, which are joined within the round.
            racers[i] = std::thread([&, i] {
                ++ready;
                // Spins until all three threads have started, so that their checks overlap as
                // closely as possible.
                while (ready.load() < kRacers) {
                }
                char holder[200];
                // Each racer writes only its own slots, and these are read after the joins, so the
                // arrays need no lock.
                results[i] = cadCheckDrawingLock(path.c_str(), holder, sizeof holder, true, &owns[i]);
            });
        }
        for (std::thread& racer : racers)
            racer.join();
        int makers = 0;
        for (int i = 0; i < kRacers; ++i) {
            // The fatal checks come after the joins: leaving the test with a thread still joinable
            // would end the process.
            ASSERT_EQ(results[i], 0) << "round " << round;
            // A maker is a racer whose flag stayed 0: flags of 1, 0, 1 count as one maker.
            makers += owns[i] == 0;
        }
        ASSERT_EQ(makers, 1) << "round " << round;
        ASSERT_TRUE(NamesThisMachine(LockText(path))) << LockText(path);
    }
}

TEST_F(DrgLockTest, LockBeingMadeIsNeverSeenEmpty) {
    const std::string path = PathOf("watched.drg");
    const std::string lock = cadLockPath(path);
    std::atomic<bool> done{false};
    std::thread maker([&] {
        for (int round = 0; round < 500; ++round) {
            cadCheckDrawingLock(path.c_str(), nullptr, 0, true, nullptr);
            cadUnlockDrawing(path.c_str());
        }
        done = true;
    });
    int seen = 0, empty = 0;
    while (!done.load()) {
        // The file comes and goes as the maker works. A failed open means there is no lock at that
        // moment and is not counted.
        std::ifstream in(lock, std::ios::binary);
        if (!in)
            continue;
        ++seen;
        // Peeking at an empty file gives end of file at once; a lock with text gives its first
        // character.
        empty += in.peek() == std::ifstream::traits_type::eof();
    }
    maker.join();
    EXPECT_EQ(empty, 0) << "of " << seen << " reads";
}

TEST_F(DrgLockTest, SomeDrawingsAreNeverLocked) {
    for (const char* name : {"Untitled.drg", "STARTUP.DRG", "plan.dxf", "plan"}) {
        // An empty lock path means that the drawing takes no lock; the check then reports it free
        // and not own.
        EXPECT_EQ(cadLockPath(PathOf(name)), "") << name;
        int own = -1;
        EXPECT_EQ(cadCheckDrawingLock(PathOf(name).c_str(), nullptr, 0, true, &own), 0);
        EXPECT_EQ(own, 0);
    }
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_TRUE(entry.is_directory()) << entry.path();  // no lock file was written
}

TEST_F(DrgLockTest, OpeningADrawingHeldElsewhereIsRefused) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    const std::string path = PathOf("held.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    // XOR with 7 changes the serial number, so the lock belongs to another machine.
    WriteLock(path, Line("far away", static_cast<unsigned>(winMachineSerialNumber()) ^ 7u));
    auto other = FreshEngine();
    uiClearAnswers();
    EXPECT_EQ(cadLoadDrawing(*other, {path, 1}), -1);
    EXPECT_NE(Messages().find("is in use by far away"), std::string::npos) << Messages();
    // A merge does not lock.
    EXPECT_EQ(cadLoadDrawing(*other, {path, 0}), 1);
}

// What the process holds goes when it ends without its windows letting go:
// the locks it made, took over or found its own, not another machine's nor
// one already let go.
TEST_F(DrgLockTest, AnEndWithoutTheWindowsLetsGoOnlyTheLocksHeld) {
    const unsigned here = static_cast<unsigned>(winMachineSerialNumber());
    const std::string made = PathOf("made.drg"), takenOver = PathOf("crashed.drg"),
                      own = PathOf("own.drg"), elsewhere = PathOf("elsewhere.drg"),
                      letGo = PathOf("closed.drg");
    // The planted locks must be there before the checks below, which then take over the empty one,
    // find one their own and one held elsewhere, and make the other two.
    WriteLock(takenOver, "");
    WriteLock(own, Line("me", here));
    WriteLock(elsewhere, Line("far away", here ^ 3u));
    for (const std::string& path : {made, takenOver, own, elsewhere, letGo})
        cadCheckDrawingLock(path.c_str(), nullptr, 0, true, nullptr);
    cadUnlockDrawing(letGo.c_str());
    // Written again by someone else after it was let go.
    WriteLock(letGo, Line("next user", here ^ 5u));

    cadLetHeldLocksGo();

    for (const std::string& path : {made, takenOver, own})
        EXPECT_FALSE(std::filesystem::exists(cadLockPath(path))) << path;
    EXPECT_EQ(LockText(elsewhere), Line("far away", here ^ 3u));
    EXPECT_EQ(LockText(letGo), Line("next user", here ^ 5u));
}

// A file that is no drawing is refused after it was locked: the lock goes
// with the refusal, as no window holds the drawing.
TEST_F(DrgLockTest, ARefusedOpenLeavesNoLock) {
    const std::string path = PathOf("notes.drg");
    const std::string text(2000, 'x');
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    auto other = FreshEngine();
    uiClearAnswers();
    EXPECT_EQ(cadLoadDrawing(*other, {path, 1}), -1);
    EXPECT_NE(Messages(), "");
    EXPECT_FALSE(std::filesystem::exists(cadLockPath(path)));
}

}  // namespace
