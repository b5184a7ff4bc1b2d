#include <unistd.h>

#include "cad/file/drg_load.h"
#include "cad/file/drawing_store.h"
#include "cad/store/drg_lock.h"
#include "drg_fixture.h"
#include "platform/win/system_info.h"

namespace {

class DrgLockTest : public DrgTest {
public:
    std::string Line(const std::string& user, unsigned machine) {
        char text[200];
        std::snprintf(text, sizeof text, "%s on Machine %X (box) at 26-06-01 10:00\n", user.c_str(), machine);
        return text;
    }
    void WriteLock(const std::string& drawing, const std::string& line) {
        WriteBytes(cadLockPath(drawing), std::vector<std::uint8_t>(line.begin(), line.end()));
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
    cadUnlockDrawing(path.c_str());
    EXPECT_FALSE(std::filesystem::exists(cadLockPath(path)));
}

TEST_F(DrgLockTest, LockLineNamesTheLibrarysLogin) {
    AllPaths paths = *GetAllPaths();
    paths.loginName = "surveyor";
    cadSetAllPaths(paths);
    const std::string path = PathOf("site.drg");
    ASSERT_EQ(cadCheckDrawingLock(path.c_str(), nullptr, 0, true, nullptr), 0);
    const auto bytes = ReadBytes(cadLockPath(path));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).rfind("surveyor on Machine ", 0), 0u);
}

TEST_F(DrgLockTest, HolderIsReadFromTheLockLine) {
    const std::string path = PathOf("site.drg");
    const unsigned here = static_cast<unsigned>(winMachineSerialNumber());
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
        int own = -1;
        EXPECT_EQ(cadCheckDrawingLock(path.c_str(), holder, sizeof holder, true, &own), c.held);
        EXPECT_EQ(own, c.own);
        EXPECT_EQ(std::string(holder), Line(c.user, c.machine).substr(0, Line(c.user, c.machine).size() - 1));
    }
}

TEST_F(DrgLockTest, SomeDrawingsAreNeverLocked) {
    for (const char* name : {"Untitled.drg", "STARTUP.DRG", "plan.dxf", "plan"}) {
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
    WriteLock(path, Line("far away", static_cast<unsigned>(winMachineSerialNumber()) ^ 7u));
    auto other = FreshEngine();
    uiClearAnswers();
    EXPECT_EQ(cadLoadDrawing(*other, {path, 1}), -1);
    EXPECT_NE(Messages().find("is in use by far away"), std::string::npos) << Messages();
    // A merge does not lock.
    EXPECT_EQ(cadLoadDrawing(*other, {path, 0}), 1);
}

}  // namespace
