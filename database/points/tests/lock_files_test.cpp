#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "database/points/lock_files.h"
#include "database_fixture.h"
#include "platform/win/system_info.h"

namespace {

std::string ThisMachine() {
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(winMachineSerialNumber()));
    return text;
}

// A machine number that is not this one's.
std::string OtherMachine() {
    return ThisMachine() == "1234ABCD" ? "1234ABCE" : "1234ABCD";
}

class LockFiles : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        const char* login = std::getenv("LOGNAME");
        m_login = login != nullptr ? login : "";
        ::setenv("LOGNAME", "BOB", 1);
        m_data = (m_jobs / "Site.dtm").string();
        m_lock = m_jobs / "Site.tlk";
    }
    void TearDown() override {
        ::setenv("LOGNAME", m_login.c_str(), 1);
        DatabaseTest::TearDown();
    }

    static std::string Contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    std::string m_login;
    std::string m_data;
    std::filesystem::path m_lock;
};

struct LockCase {
    const char* name;
    bool lockThere;
    std::string lock;  // the lock file's text before the check
    int result;
    std::string after;  // the lock file's text after it
    const char* message;
};

TEST_F(LockFiles, AreTakenByTheirOwnUserOnTheirOwnMachineOnly) {
    const std::string mine = "BOB," + ThisMachine() + "\n";
    const std::string alicesElsewhere = "ALICE," + OtherMachine() + "\n";
    const std::string alicesHere = "ALICE," + ThisMachine() + "\n";
    const std::string bobsElsewhere = "BOB," + OtherMachine() + "\n";
    const std::string readOnly = "Data file " + m_data + "\nis marked as read-only.\nIn use by ";
    const LockCase cases[] = {
        {"no lock", false, "", 1, mine, nullptr},
        {"mine, left by a crash", true, mine, 1, mine, nullptr},
        {"my name alone", true, "BOB\n", 1, mine, nullptr},
        {"my name and no machine", true, "BOB,0\r\n", 1, mine, nullptr},
        {"another user elsewhere", true, alicesElsewhere, 0, alicesElsewhere, "ALICE"},
        {"another user's name alone", true, "ALICE\n", 0, "ALICE\n", "ALICE"},
        {"another user on this machine", true, alicesHere, 0, alicesHere, "ALICE"},
        {"me on another machine", true, bobsElsewhere, 0, bobsElsewhere, "BOB"},
        {"an empty lock", true, "", 1, mine, nullptr},
        {"a blank lock", true, " \t\r\n", 1, mine, nullptr},
        {"a machine and no user", true, " ,1234ABCD\n", 1, mine, nullptr},
    };
    for (const LockCase& c : cases) {
        std::filesystem::remove(m_lock);
        if (c.lockThere)
            Write(m_lock, c.lock);
        uiClearAnswers();
        EXPECT_EQ(dbfCheckLockStatus(m_data.c_str(), "tlk"), c.result) << c.name;
        EXPECT_EQ(Contents(m_lock), c.after) << c.name;
        if (c.message == nullptr) {
            EXPECT_TRUE(uiModalRecords().empty()) << c.name;
        } else {
            ASSERT_EQ(uiModalRecords().size(), 1u) << c.name;
            EXPECT_EQ(uiModalRecords()[0].text, readOnly + c.message) << c.name;
        }
    }
}

TEST_F(LockFiles, ThatCannotBeReadOrMadeRefuseTheFile) {
    std::filesystem::create_directory(m_lock);  // a lock that is no file
    uiClearAnswers();
    EXPECT_EQ(dbfCheckLockStatus(m_data.c_str(), "tlk"), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Unable to read lock file");

    const std::string nowhere = (m_folder / "missing" / "Net.stw").string();
    uiClearAnswers();
    EXPECT_EQ(dbfCheckLockStatus(nowhere.c_str(), "wlk"), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Unable to create lock file");
}

TEST_F(LockFiles, TakeTheLockExtensionInPlaceOfTheDataFiles) {
    const std::string sewer = (m_jobs / "Net.v2.sew").string();
    EXPECT_EQ(dbfCheckLockStatus(sewer.c_str(), "elk"), 1);
    EXPECT_TRUE(std::filesystem::exists(m_jobs / "Net.v2.elk"));
}

// Two users start at once; the lock must end with one of them.
int RaceOnce(const std::string& data) {
    int go[2];
    if (::pipe(go) != 0)
        return -1;
    pid_t racers[2];
    const char* users[2] = {"ALICE", "BOB"};
    for (int i = 0; i < 2; ++i) {
        racers[i] = ::fork();
        if (racers[i] == 0) {
            ::close(go[1]);
            ::setenv("LOGNAME", users[i], 1);
            char start;
            const bool started = ::read(go[0], &start, 1) == 1;
            ::_exit(started ? dbfCheckLockStatus(data.c_str(), "tlk") : 2);
        }
    }
    ::close(go[0]);
    const char both[2] = {'g', 'g'};
    const bool released = ::write(go[1], both, 2) == 2;
    ::close(go[1]);
    int holders = released ? 0 : -1;
    for (pid_t racer : racers) {
        int status = 0;
        ::waitpid(racer, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
            return -1;
        holders += WEXITSTATUS(status);
    }
    return holders;
}

TEST_F(LockFiles, RacedForByTwoUsersHaveOneHolder) {
    for (int round = 0; round < 300; ++round) {
        std::filesystem::remove(m_lock);
        ASSERT_EQ(RaceOnce(m_data), 1) << "round " << round;
        const std::string holder = Contents(m_lock);
        ASSERT_TRUE(holder == "ALICE," + ThisMachine() + "\n" || holder == "BOB," + ThisMachine() + "\n")
            << holder;
    }
}

}  // namespace
