// The version check against a small HTTP server on 127.0.0.1: a newer
// release, the same version, an older one, a beta, an update of the same
// release, an unreachable server and a garbage reply; the UI never waits.

#include <chrono>
#include <thread>

#include "core/defaults.h"
#include "local_http_server.h"
#include "platform/ui/modal_answers.h"
#include "shell/ver_check_dlg.h"
#include "shell/version_check.h"
#include "shell_fixture.h"

namespace {

// A text that does not parse fails the running test, with the text in the message, but does not
// stop it: the version is returned all the same.
ParsedVersion Parsed(const char* text) {
    ParsedVersion version;
    EXPECT_TRUE(ParseVersionText(text, version)) << text;
    return version;
}

}  // namespace

// The build number counts only between equal releases: 6.40 (Build 30) is no news to 6.50 (Build
// 19), while 6.50 (Build 20) is an update. Leaving a beta for its release is a new release even
// when the build falls from 19 to 3.
TEST(VersionCheck, VersionsAreComparedAsNumbersAndReleases) {
    struct Case {
        const char* own;
        const char* received;
        VersionNews news;
    } cases[] = {
        {"6.50 (Build 19)", "6.60 (Build 1)", VersionNews::kNewRelease},
        {"6.50 (Build 19)", "7.00 (Build 1)", VersionNews::kNewRelease},
        {"6.50 (Build 19)", "6.50 (Build 19)", VersionNews::kUpToDate},
        {"6.50 (Build 19)", "6.5 (Build 19)", VersionNews::kUpToDate},
        {"6.50 (Build 19)", "6.50 (Build 20)", VersionNews::kUpdate},
        {"6.50 (Build 19)", "6.50 (build 20)", VersionNews::kUpdate},
        {"6.50 (Build 19)", "6.40 (Build 30)", VersionNews::kUpToDate},
        // Not a new release: 5.60 is older than 6.50 however large its minor.
        {"6.50 (Build 19)", "5.60 (Build 99)", VersionNews::kUpToDate},
        // A beta of the version in use is no news; its release is.
        {"6.50 (Build 19)", "6.50 BETA (Build 1)", VersionNews::kUpToDate},
        {"6.50 BETA (Build 19)", "6.50 (Build 3)", VersionNews::kNewRelease},
        {"6.50 (Build 19)", "6.60 BETA (Build 1)", VersionNews::kNewRelease},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareVersions(Parsed(c.own), Parsed(c.received)), c.news) << c.own << " / " << c.received;
    ParsedVersion version;
    EXPECT_FALSE(ParseVersionText("Unknown", version));
    const ParsedVersion beta = Parsed("6.5 beta (Build 7)");
    // A single digit after the point means tenths, so 6.5 has the minor number 50 and equals 6.50.
    EXPECT_EQ(beta.minor, 50);
    EXPECT_TRUE(beta.beta);
    EXPECT_EQ(beta.build, 7);
}

// Runs checks against a local server and tells from the stored LastCheck whether a reply was
// accepted. CheckAgainst plants a marker there, starts the check and pumps messages until the
// marker changes; Replied then looks for today's day number in its place.
class VersionCheckTest : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        Frame();
        // Comes after the frame is made, so that nothing recorded while it was being made is
        // counted by a test.
        uiClearAnswers();
    }
    // Checks the server over LAN with the frame as reply window and pumps
    // the UI thread until the reply was handled or the time is up.
    void CheckAgainst(const std::string& server, int connection = 1, int waitMs = 3000) {
        // The 7 is only a marker. An accepted reply overwrites it, which ends the loop below
        // early; with no such reply the loop runs for the whole of waitMs.
        coreSetDefaultInt(kVersionSection, "LastCheck", 7);
        StartVersionCheck(connection, Frame().GetSafeHwnd(), kVersionCheckReply, server.c_str(), kVersionFile,
                          true);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < until &&
               coreGetDefaultInt(kVersionSection, "LastCheck", 0) == 7) {
            // The reply reaches the frame as a window message, so without pumping here it would
            // not be handled and the wait would run out.
            PeekAndPump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        PeekAndPump();
    }
    bool Replied() const { return coreGetDefaultInt(kVersionSection, "LastCheck", 0) == VersionDayNumber(); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const ModalRecord& record : uiModalRecords())
            shown.push_back(record.caption + ": " + record.text);
        return shown;
    }
};

// Together the replies fix the program's own version at 6.50 (Build 19): build 19 shows nothing
// and build 20 an update. The last reply also shows that text after the first line does no harm.
TEST_F(VersionCheckTest, EachReplyGivesItsAnswer) {
    struct Case {
        const char* file;
        int connection;
        const char* shown;  // the caption shown, "" for nothing
    } cases[] = {
        {"Version 6.60 (Build 2)\r\n", 1, "Information"},
        {"Version 6.50 (Build 19)\r\n", 1, ""},
        {"Version 6.40 (Build 40)\r\n", 0, ""},  // a modem checks as a direct connection
        {"Version 6.50 BETA (Build 1)\r\n", 2, ""},
        {"Version 6.50 (Build 20)\nanything", 1, "Update Available"},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        LocalHttpServer server(LocalHttpServer::Ok(c.file));
        CheckAgainst(server.Server(), c.connection);
        EXPECT_TRUE(Replied()) << c.file;
        const std::vector<std::string> shown = Shown();
        if (*c.shown == 0) {
            // The message after the macro is evaluated only when the expectation fails, and then
            // shown has an entry, so front() is not called on an empty vector.
            EXPECT_TRUE(shown.empty()) << c.file << shown.front();
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.file;
        // Searching backwards from position 0 can match only at the start, where Shown puts the
        // caption.
        EXPECT_EQ(shown[0].rfind(c.shown, 0), 0u) << shown[0];
    }
}

// Neither a page without a version, nor a lower-case "version", nor an empty body counts as a
// reply. The stored day then stays as it was, which leaves the check due at the next start.
TEST_F(VersionCheckTest, NoReplyIsSilentAndTriedAgainNextTime) {
    for (const char* body : {"<html>Not here</html>\r\n", "version 6.60 (Build 1)\r\n", ""}) {
        uiClearAnswers();
        LocalHttpServer server(LocalHttpServer::Ok(body));
        CheckAgainst(server.Server(), 1, 500);
        EXPECT_FALSE(Replied()) << body;
        EXPECT_TRUE(uiModalRecords().empty()) << body;
        // The request did arrive, so the silence comes from the body and not from a failed
        // connection.
        EXPECT_EQ(server.Requests().size(), 1u);
    }
    std::string unreachable;
    {
        // The server lives only for this block. Its address is copied out, and after the block no
        // server of this test answers there.
        LocalHttpServer gone(LocalHttpServer::Ok(""));
        unreachable = gone.Server();
    }
    for (int connection : {0, 1, 2}) {
        CheckAgainst(unreachable, connection, 500);
        EXPECT_FALSE(Replied());
    }
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(VersionCheckTest, ASlowServerNeverHoldsTheUserInterface) {
    // The server holds its answer back for 1500 ms, longer than the turns counted below should
    // take, so the check is still open when the program's exit is tried.
    LocalHttpServer slow(LocalHttpServer::Ok("Version 6.60 (Build 1)\r\n"), 1500);
    const auto started = std::chrono::steady_clock::now();
    StartVersionCheck(1, Frame().GetSafeHwnd(), kVersionCheckReply, slow.Server().c_str(), kVersionFile,
                      true);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
    // The UI thread goes on with its own work meanwhile.
    int turns = 0;
    // Waits for both: the request must have reached the server, and the UI thread must have made
    // at least 20 turns, about 100 ms, in the meantime.
    while (slow.Requests().empty() || turns < 20) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++turns;
    }
    EXPECT_TRUE(uiModalRecords().empty());
    // The program's exit ends the check: nothing is shown afterwards.
    const auto exiting = std::chrono::steady_clock::now();
    EndVersionChecks();
    // Less than the server's delay, so ending the checks cannot simply wait for the answer to
    // come.
    EXPECT_LT(std::chrono::steady_clock::now() - exiting, std::chrono::milliseconds(1000));
    // Outlasts the 1500 ms delay. A reply still on its way would have arrived by now, and the pump
    // after it would show its message.
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    PeekAndPump();
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(VersionCheckTest, AStartChecksOnlyWhenDue) {
    LocalHttpServer server(LocalHttpServer::Ok("Version 6.50 (Build 19)\r\n"));
    coreSetDefault(kVersionSection, "Server", server.Server().c_str());
    coreSetDefaultInt(kVersionSection, "Connection", 1);
    // A first run asks for the settings; closing the dialog leaves them unconfigured.
    StartUpVersionCheck(&Frame());
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Version Checking");
    EXPECT_EQ(coreGetDefaultInt(kVersionSection, "Configured", 0), 0);
    coreSetDefaultInt(kVersionSection, "Configured", 1);
    coreSetDefaultInt(kVersionSection, "Check", 1);
    coreSetDefaultInt(kVersionSection, "Days", 30);
    // With Days at 30, a check made 30 days ago is not yet due and one made 31 days ago is. The 30
    // comes first because the server counts its requests over both turns.
    for (int ago : {30, 31}) {
        coreSetDefaultInt(kVersionSection, "LastCheck", static_cast<int>(VersionDayNumber()) - ago);
        StartUpVersionCheck(&Frame());
        // Allows up to a second for a request. For 30 days none is expected, so the full second
        // passes before the count of 0 is believed.
        for (int i = 0; i < 100 && server.Requests().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(server.Requests().size(), ago == 31 ? 1u : 0u) << ago;
    }
    // The request alone does not store the day: the reply still has to be handled on this thread,
    // so messages are pumped for up to about a second.
    for (int i = 0; i < 200 && !Replied(); ++i) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(Replied());
}

TEST_F(VersionCheckTest, TheSettingsDialogKeepsWhatOkConfirms) {
    // The script works the dialog by control number: 1329 is the tick for checking, 1330 the days,
    // 1332 the choice stored as connection 1, and 1 is OK. The 90 typed is over the limit and is
    // stored as 60.
    uiQueueAnswer(IDOK, "check 1329; type 1330 90; check 1332; press 1");
    ConfigVerCheckCommand();
    EXPECT_EQ(coreGetDefaultInt(kVersionSection, "Configured", 0), 1);
    EXPECT_EQ(coreGetDefaultInt(kVersionSection, "Check", 0), 1);
    EXPECT_EQ(coreGetDefaultInt(kVersionSection, "Days", 0), 60);  // brought to the limit, with its message
    // The fallback differs from the expected value, so the line passes only if the dialog really
    // stored a connection. The fallback for Check further down is chosen in the same way.
    EXPECT_EQ(coreGetDefaultInt(kVersionSection, "Connection", 2), 1);
    bool told = false;
    for (const ModalRecord& record : uiModalRecords())
        told = told || record.text.find("Setting to maximum allowable") != std::string::npos;
    EXPECT_TRUE(told);
    // Unticked, the days and the connection cannot be changed.
    uiQueueAnswer(IDOK, "uncheck 1329; press 1");
    ConfigVerCheckCommand();
    EXPECT_EQ(coreGetDefaultInt(kVersionSection, "Check", 1), 0);
    EXPECT_EQ(coreGetDefaultInt(kVersionSection, "Days", 0), 60);
}
