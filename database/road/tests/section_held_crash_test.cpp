// A crash while held writes go out, just after the header: the file the disk
// is left with must still read as a road, no link naming a record the header
// does not count, as after the same crash unheld. The crash is the system
// refusing every write that follows the header's.

#include <dlfcn.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "section_fixture.h"

namespace {

bool heldCrashArmed = false;
bool heldCrashDown = false;

bool HeldCrashRefuses() {
    if (!heldCrashDown)
        return false;
    errno = EIO;
    return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ssize_t pwrite(int fd, const void* bytes, size_t size,
                                                                 off_t at) {
    using Write = ssize_t (*)(int, const void*, size_t, off_t);
    static const auto next = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "pwrite"));
    if (heldCrashArmed && HeldCrashRefuses())
        return -1;
    const ssize_t written = next(fd, bytes, size, at);
    if (heldCrashArmed && at == 0)
        heldCrashDown = true;
    return written;
}

extern "C" __attribute__((visibility("default"))) ssize_t pwritev(int fd, const iovec* parts, int count,
                                                                  off_t at) {
    using Write = ssize_t (*)(int, const iovec*, int, off_t);
    static const auto next = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "pwritev"));
    if (heldCrashArmed && HeldCrashRefuses())
        return -1;
    return next(fd, parts, count, at);
}

namespace {

using SectionHeldCrash = SectionFileTest;

struct HeldCrashCase {
    const char* name;
    std::vector<double> held;  // inserted while held, before the delete
    double deleted;
};

TEST_F(SectionHeldCrash, ACrashAfterTheHeaderLeavesAValidRoad) {
    const HeldCrashCase cases[] = {
        {"a record moved into the gap", {}, 20},
        {"the last record cut", {}, 40},
        {"inserts held before the delete", {25, 35}, 10},
    };
    // Unheld, the rule's reference; then held.
    for (const bool holds : {false, true}) {
        for (const HeldCrashCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (holds ? ", held" : ", unheld"));
            const std::string path =
                (m_folder / (std::string(c.name) + (holds ? ".held" : "") + ".rbk")).string();
            const std::string crashed = path + ".crashed";
            ASSERT_EQ(dbfRoadOpenFile(path.c_str()), 1);
            Insert({10, 20, 30, 40});
            if (holds)
                dbfRoadHoldWrites();
            for (double chainage : c.held) {
                CHGBASE record{};
                ASSERT_NE(dbfInsertChainage(chainage, &record), 0u);
            }
            heldCrashArmed = true;
            heldCrashDown = false;
            dbfDelChainage(c.deleted);
            std::filesystem::copy_file(path, crashed);
            heldCrashArmed = false;
            dbfRoadReleaseWrites();
            dbfRoadSectionsClose();

            uiClearAnswers();
            ASSERT_EQ(dbfRoadOpenFile(crashed.c_str()), 1);
            std::vector<double> walked;
            double chainage = 0;
            for (unsigned r = dbfFindChainage(chainage, 1); r != 0; r = dbfNextChainage(chainage, 1))
                walked.push_back(chainage);
            dbfRoadSectionsClose();
            EXPECT_EQ(Messages(), std::vector<std::string>{});
            EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end()));
        }
    }
}

}  // namespace
