// Conversations between a server and a client instance of this process over
// the user's DDE socket, and the checks that keep other users out.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "dde_loop.h"
#include "platform/dde/dde_socket.h"
#include "platform/dde/dde_wire.h"
#include "platform/dde/ddeml.h"

namespace {

// What the test server answers and what it was sent.
struct ServerScript {
    // Returned as the result of XTYP_EXECUTE, so a test picks acknowledged, busy or not processed
    // by setting it before the transaction.
    ULONG_PTR executeFlags = DDE_FACK;
    int executeDelayMs = 0;
    std::string executed;
    std::string topic;
    std::string poked;
    int disconnects = 0;
};
// Global because the callback is a plain function that gets no pointer to the fixture. SetUp
// resets it, so nothing carries over between tests.
ServerScript gScript;
DWORD gServer = 0;

// The buffer starts zeroed, so a query that writes nothing reads as an empty text.
std::string Text(HSZ handle) {
    char buffer[64] = {};
    DdeQueryString(gServer, handle, buffer, sizeof buffer, CP_WINANSI);
    return buffer;
}

// The first call, without a buffer, asks for the size, the second copies. Going through c_str cuts
// the text at its first zero: the three bytes of "42" and its terminator compare equal to "42".
std::string Bytes(HDDEDATA data) {
    std::string text(DdeGetData(data, nullptr, 0, 0), '\0');
    DdeGetData(data, reinterpret_cast<BYTE*>(text.data()), static_cast<DWORD>(text.size()), 0);
    return text.c_str();
}

// The meaning of the result depends on the type: a yes or no for a connect, DDE_ flags for execute
// and poke, a real data handle for a request. The casts put plain numbers into the handle type.
HDDEDATA ServerCallback(UINT type, UINT, HCONV, HSZ hsz1, HSZ hsz2, HDDEDATA data, ULONG_PTR, ULONG_PTR) {
    switch (type) {
        case XTYP_CONNECT:
            gScript.topic = Text(hsz1);
            return reinterpret_cast<HDDEDATA>(static_cast<ULONG_PTR>(TRUE));
        case XTYP_EXECUTE:
            // The sleep comes before the answer, so a delay longer than the client's timeout makes
            // the acknowledgement arrive late.
            std::this_thread::sleep_for(std::chrono::milliseconds(gScript.executeDelayMs));
            gScript.executed = Bytes(data);
            return reinterpret_cast<HDDEDATA>(gScript.executeFlags);
        case XTYP_POKE:
            gScript.poked = Text(hsz2) + "=" + Bytes(data);
            return reinterpret_cast<HDDEDATA>(DDE_FACK);
        case XTYP_REQUEST: {
            // A null handle means no data, which the client sees as DMLERR_NOTPROCESSED.
            if (Text(hsz2) != "Answer")
                return nullptr;
            const char answer[] = "42";
            return DdeCreateDataHandle(gServer, reinterpret_cast<const BYTE*>(answer), sizeof answer, 0, hsz2,
                                       CF_TEXT, 0);
        }
        case XTYP_DISCONNECT:
            ++gScript.disconnects;
            return nullptr;
        default:
            return nullptr;
    }
}

// The client's transactions here are synchronous and get their answers as return values, so there
// is nothing to handle.
HDDEDATA ClientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

class DdemlTest : public ::testing::Test {
public:
    void SetUp() override {
        // A writable array, since mkdtemp replaces the X characters in place. The folder it makes
        // has mode 0700, and the variable must point to it before the server registers and puts
        // its socket there.
        char pattern[] = "/tmp/dde_runtime_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_runtime = pattern;
        ::setenv("XDG_RUNTIME_DIR", pattern, 1);
        gScript = ServerScript{};
        ASSERT_EQ(DdeInitialize(&gServer, ServerCallback, APPCLASS_STANDARD, 0), DMLERR_NO_ERROR);
        m_service = DdeCreateStringHandle(gServer, "ZO_ZED", CP_WINANSI);
        ASSERT_NE(DdeNameService(gServer, m_service, nullptr, DNS_REGISTER), nullptr);
        ASSERT_EQ(DdeInitialize(&m_client, ClientCallback, APPCLASS_STANDARD, 0), DMLERR_NO_ERROR);
    }
    // The instances end before their folder is removed. This also runs when an assertion in SetUp
    // failed.
    void TearDown() override {
        DdeUninitialize(m_client);
        DdeUninitialize(gServer);
        std::filesystem::remove_all(m_runtime);
    }
    // The string handles are needed only for the call, so they are freed whether or not it gave a
    // conversation.
    HCONV Connect(const char* service, const char* topic) {
        HSZ s = DdeCreateStringHandle(m_client, service, CP_WINANSI);
        HSZ t = DdeCreateStringHandle(m_client, topic, CP_WINANSI);
        HCONV conversation = DdeConnect(m_client, s, t, nullptr);
        DdeFreeStringHandle(m_client, s);
        DdeFreeStringHandle(m_client, t);
        return conversation;
    }
    // The length includes the terminating zero: "X" goes out as two bytes.
    HDDEDATA Execute(HCONV conversation, const char* command, DWORD timeoutMs = 2000) {
        return DdeClientTransaction(reinterpret_cast<const BYTE*>(command),
                                    static_cast<DWORD>(std::strlen(command) + 1), conversation, nullptr, 0,
                                    XTYP_EXECUTE, timeoutMs, nullptr);
    }

    std::string m_runtime;
    HSZ m_service = nullptr;
    DWORD m_client = 0;
    // As a member it is built before SetUp and destroyed after TearDown, so the socket watcher is
    // in place for the whole life of both instances.
    DdeTestLoop m_loop;
};

TEST_F(DdemlTest, AClientConnectsWithoutRegardToCaseAndItsTransactionsAreAnswered) {
    HCONV conversation = Connect("zo_zed", "any topic");
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(gScript.topic, "any topic");

    DWORD flags = 0;
    const char command[] = "LINE 0,0 10,10";
    HDDEDATA ack = DdeClientTransaction(reinterpret_cast<const BYTE*>(command), sizeof command, conversation,
                                        nullptr, 0, XTYP_EXECUTE, 2000, &flags);
    ASSERT_NE(ack, nullptr);
    EXPECT_EQ(flags, DDE_FACK);
    EXPECT_EQ(gScript.executed, "LINE 0,0 10,10");
    EXPECT_TRUE(DdeFreeDataHandle(ack));

    HSZ item = DdeCreateStringHandle(m_client, "Answer", CP_WINANSI);
    HDDEDATA answer =
        DdeClientTransaction(nullptr, 0, conversation, item, CF_TEXT, XTYP_REQUEST, 2000, nullptr);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(Bytes(answer), "42");
    DdeFreeDataHandle(answer);

    const char value[] = "7";
    HDDEDATA poked = DdeClientTransaction(reinterpret_cast<const BYTE*>(value), sizeof value, conversation,
                                          item, CF_TEXT, XTYP_POKE, 1000, nullptr);
    ASSERT_NE(poked, nullptr);
    DdeFreeDataHandle(poked);
    EXPECT_EQ(gScript.poked, "Answer=7");

    EXPECT_TRUE(DdeDisconnect(conversation));
    // The server learns of the disconnect only when its socket is served, so the loop has to run.
    // It also returns when its time is up, hence the check that follows.
    m_loop.RunUntil([] { return gScript.disconnects == 1; });
    EXPECT_EQ(gScript.disconnects, 1);
}

TEST_F(DdemlTest, ARefusedOrUnansweredTransactionSaysWhy) {
    HCONV conversation = Connect("ZO_ZED", "SYSTEM");
    ASSERT_NE(conversation, nullptr);
    struct Case {
        ULONG_PTR flags;
        int delayMs;
        DWORD timeoutMs;
        UINT error;
    } cases[] = {
        {DDE_FBUSY, 0, 2000, DMLERR_BUSY},
        {DDE_FNOTPROCESSED, 0, 2000, DMLERR_NOTPROCESSED},
        {DDE_FACK, 300, 50, DMLERR_EXECACKTIMEOUT},
    };
    // The timeout case must stay last: the server sleeps 300 ms while the client waits 50, which
    // leaves a late DDE_FACK on the way for the next transaction to meet.
    for (const Case& c : cases) {
        gScript.executeFlags = c.flags;
        gScript.executeDelayMs = c.delayMs;
        EXPECT_EQ(Execute(conversation, "X", c.timeoutMs), nullptr);
        EXPECT_EQ(DdeGetLastError(m_client), c.error);
    }
    // The answer that came too late is not taken for the next one's.
    gScript.executeFlags = DDE_FNOTPROCESSED;
    gScript.executeDelayMs = 0;
    // Taking the late DDE_FACK for this answer would give a handle instead of null. The default
    // wait of 2000 ms outlasts what is left of the server's sleep.
    EXPECT_EQ(Execute(conversation, "Y"), nullptr);
    EXPECT_EQ(DdeGetLastError(m_client), DMLERR_NOTPROCESSED);

    HSZ item = DdeCreateStringHandle(m_client, "Unknown", CP_WINANSI);
    EXPECT_EQ(DdeClientTransaction(nullptr, 0, conversation, item, CF_TEXT, XTYP_REQUEST, 2000, nullptr),
              nullptr);
    EXPECT_EQ(DdeGetLastError(m_client), DMLERR_NOTPROCESSED);
}

TEST_F(DdemlTest, NoServerOfTheNameGivesNoConversation) {
    EXPECT_EQ(Connect("OTHER", "SYSTEM"), nullptr);
    EXPECT_EQ(DdeGetLastError(m_client), DMLERR_NO_CONV_ESTABLISHED);
    // A null name withdraws all names of the instance, so the name that SetUp registered is no
    // longer found.
    DdeNameService(gServer, nullptr, nullptr, DNS_UNREGISTER);
    EXPECT_EQ(Connect("ZO_ZED", "SYSTEM"), nullptr);
}

TEST_F(DdemlTest, AServerThatEndsLeavesItsClientsWithTheServerGone) {
    HCONV conversation = Connect("ZO_ZED", "SYSTEM");
    ASSERT_NE(conversation, nullptr);
    // The conversation is still open on the client's side; the loss shows at its next transaction.
    DdeUninitialize(gServer);
    EXPECT_EQ(Execute(conversation, "X"), nullptr);
    EXPECT_EQ(DdeGetLastError(m_client), DMLERR_SERVER_DIED);
}

TEST_F(DdemlTest, TheSocketsLieInAFolderOfTheUsersAlone) {
    const std::string folder = ddeSocketFolder();
    EXPECT_EQ(folder, m_runtime + "/terravane-dde");
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    int sockets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << entry.path();
        ++sockets;
    }
    // The one socket is the server's; a client that offers no service adds none.
    EXPECT_EQ(sockets, 1);
    // A runtime folder others may enter is not used.
    ::chmod(m_runtime.c_str(), 0755);
    // The check is made anew at each call, so the changed mode moves the folder to /tmp, with the
    // user's number at the end to keep users apart.
    EXPECT_EQ(ddeSocketFolder(), "/tmp/terravane-dde-" + std::to_string(::geteuid()));
    ::chmod(m_runtime.c_str(), 0700);
}

// Both ends of the pair belong to this process, so the peer's user is its own and the next number
// must fail. A descriptor that cannot be asked counts as a stranger.
TEST(DdePeer, ThePeerCheckComparesTheKernelsUserOfThePeer) {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(ddePeerIsUser(pair[0], ::geteuid()));
    EXPECT_FALSE(ddePeerIsUser(pair[0], ::geteuid() + 1));
    ::close(pair[0]);
    ::close(pair[1]);
    EXPECT_FALSE(ddePeerIsUser(-1, ::geteuid()));
}

// A program of another user reaches the socket (its folder opened for the
// test) and is cut off without an answer.
TEST_F(DdemlTest, AProgramOfAnotherUserIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as a second user";
    const std::string folder = ddeSocketFolder();
    std::string socketPath;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        socketPath = entry.path();
    ::chmod(m_runtime.c_str(), 0711);
    ::chmod(folder.c_str(), 0711);
    ::chmod(socketPath.c_str(), 0666);
    // The child plays the other user while the parent goes on serving the sockets. The child
    // leaves by _exit, so it never runs the fixture's TearDown on the shared folder; its exit code
    // tells which step ended it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int socket = ddeConnectTo(socketPath, 1000);
        if (socket < 0)
            ::_exit(3);
        tDdeMessage connect{tDdeKind::Connect};
        connect.service = "ZO_ZED";
        const auto frame = ddeEncode(connect);
        ddeSendAll(socket, frame.data(), frame.size(), 1000);
        char reply[64];
        // Refused: the server closes the connection and answers nothing.
        ::_exit(::recv(socket, reply, sizeof reply, 0) <= 0 ? 0 : 1);
    }
    int status = -1;
    // WNOHANG keeps the loop serving while the child waits for the server; a blocking wait here
    // would hold up both. If time runs out, status stays -1, which does not count as a normal
    // exit, and the assertion fails.
    m_loop.RunUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Still empty from SetUp: the connect never reached the server's callback.
    EXPECT_EQ(gScript.topic, "");
}

}  // namespace
