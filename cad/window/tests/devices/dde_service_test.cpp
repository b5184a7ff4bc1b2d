// The library's DDE service and the DDE client verbs: one window's macro
// talks over the user's socket to the service, which runs the command in the
// current window.
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>
#include <vector>

#include "cad/engine/cad_engine.h"
#include "cad/input/point_input.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/macro_compiler.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/dde_service.h"
#include "platform/dde/dde_socket.h"
#include "platform/dde/dde_wire.h"
#include "window_fixture.h"

namespace {

// These tests put both ends of a conversation in one process: the fixture's window receives the
// commands, and a second window, built on first use, sends them. A typical test starts the
// service, makes the receiving window current, connects to get a conversation number, and passes
// that number to the later verbs. Outcomes are read from three places: the verb's result, the
// recorded message boxes and the layer tables of the two windows. The last tests cover a failed
// connection and a stand-alone socket server that hangs up.
class DdeServiceTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        // The runtime directory lies inside the test's own folder, so its sockets stay apart from
        // those of the user's real session.
        m_runtime = m_folder / "runtime";
        std::filesystem::create_directories(m_runtime);
        // The XDG convention wants the runtime directory open to its owner alone.
        std::filesystem::permissions(m_runtime, std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    }
    void TearDown() override {
        // The service stops while both windows still exist; the client window then goes before the
        // base fixture is taken down.
        cadEndDdeService();
        m_client.reset();
        WindowTest::TearDown();
    }
    // The window whose macro is the client; the fixture's window stays current.
    CCadWindow& Client() {
        // Creation can happen inside the first Verb call and changes the current window, so tests
        // that care call Client() early and then set the current view.
        if (!m_client) {
            m_client = std::make_unique<CCadWindow>(nullptr);
            EXPECT_TRUE(m_client->CreateView(200, 200));
        }
        return *m_client;
    }
    int Verb(const char* verb, const char* arguments) {
        return Client().Engine().Commands().InvokeVerb(verb, arguments, false);
    }
    // Only an exact match of the whole text counts. uiClearAnswers empties the records too, so a
    // count covers what happened since the last clear.
    static int MessagesSaying(const char* text) {
        int count = 0;
        for (const ModalRecord& record : uiModalRecords())
            count += record.text == text ? 1 : 0;
        return count;
    }

    std::filesystem::path m_runtime;
    std::unique_ptr<CCadWindow> m_client;
};

TEST_F(DdeServiceTest, AnExecuteRunsItsLineInTheCurrentWindow) {
    CCadWindow& server = Window();
    cadStartDdeService();
    ASSERT_TRUE(cadDdeServiceRunning());
    Client();
    cadSetCurrentView(&server);
    // The topic is quoted because it holds a space. The service name is in lower case here and in
    // capitals in other tests; both connect.
    const int conversation = Verb("DDECONNECT", "LINK zo_zed \"any topic\"");
    ASSERT_GT(conversation, 0);
    uiClearAnswers();
    EXPECT_EQ(Verb("DDEEXECUTE", (std::to_string(conversation) + " \"NEWLAYER Roads\"").c_str()), 0);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_GE(server.Engine().GetLayerTable().Find("ROADS"), 0);
    // The sender must not gain the layer, which shows that the line ran in the current window and
    // not in the one that issued the verb.
    EXPECT_LT(Client().Engine().GetLayerTable().Find("ROADS"), 0);
    EXPECT_EQ(Verb("DDEDISCONNECT", std::to_string(conversation).c_str()), TRUE);
    // The number names no conversation any more.
    EXPECT_EQ(Verb("DDEDISCONNECT", std::to_string(conversation).c_str()), FALSE);
}

TEST_F(DdeServiceTest, ACompiledMacroKeepsTheConversationInItsVariable) {
    CCadWindow& server = Window();
    cadStartDdeService();
    Client();
    cadSetCurrentView(&server);
    const std::string path = (m_folder / "link.MAC").string();
    // The line sent asks nothing: the macro's own operands would answer its questions here.
    std::ofstream(path, std::ios::binary) << "H = 0\nDDECONNECT H \"zo_zed\" \"SYSTEM\"\n"
                                             "DDEEXECUTE H \"CLEARSEL\"\nDDEEXECUTE 0 \"CLEARSEL\"\n";
    uiQueueAnswer(IDCANCEL);
    ASSERT_EQ(cadCompileMacroFile(Client().Engine(), path.c_str()), 0);
    uiClearAnswers();
    // H starts at 0, so if the connect failed to store its number both executes would go to
    // conversation 0 and two messages would be counted instead of one.
    EXPECT_EQ(cadRunCompiledFile(Client().Engine(), (m_folder / "link.MBF").string().c_str()), 0);
    // The execute through the number the connect stored was answered; the one
    // through no conversation was not.
    EXPECT_EQ(MessagesSaying("Server failed to respond to request"), 1);
}

// The hook is a plain function with no context argument, so the codes it receives are gathered in
// a global that a test clears before hooking.
std::vector<short> gCodes;
void Hooked(CCadWindow*, short code, double, double) {
    gCodes.push_back(code);
}

TEST_F(DdeServiceTest, AnExecuteIsHandledAsALineTypedInTheWindow) {
    CCadWindow& server = Window();
    cadStartDdeService();
    Client();  // made before the server is made current: a new window becomes current
    cadSetCurrentView(&server);
    const std::string handle = std::to_string(Verb("DDECONNECT", "LINK ZO_ZED SYSTEM"));
    gCodes.clear();
    server.FunctionHook(Hooked);
    // A "#" line runs inside the hooked function, which goes on.
    EXPECT_EQ(Verb("DDEEXECUTE", (handle + " \"#NEWLAYER Kerbs\"").c_str()), 0);
    EXPECT_GE(server.Engine().GetLayerTable().Find("KERBS"), 0);
    EXPECT_TRUE(server.GetFunctionActive());
    EXPECT_EQ(std::count(gCodes.begin(), gCodes.end(), kCodeEnd), 0);
    // Any other line ends the function first.
    EXPECT_EQ(Verb("DDEEXECUTE", (handle + " \"NEWLAYER Pipes\"").c_str()), 0);
    EXPECT_GE(server.Engine().GetLayerTable().Find("PIPES"), 0);
    EXPECT_FALSE(server.GetFunctionActive());
    // Exactly one end code: the "#" line added none, and the plain line ended the function once.
    EXPECT_EQ(std::count(gCodes.begin(), gCodes.end(), kCodeEnd), 1);
}

TEST_F(DdeServiceTest, WhatTheServiceDoesNotProcessIsReportedToTheMacro) {
    CCadWindow& server = Window();
    cadStartDdeService();
    const int conversation = Verb("DDECONNECT", "LINK ZO_ZED SYSTEM");
    ASSERT_GT(conversation, 0);
    const std::string handle = std::to_string(conversation);
    struct Case {
        const char* verb;
        std::string arguments;
        // True leaves the service with no current window to run the line in.
        bool noWindow;
        int result;
        // How many "failed to respond" boxes are expected. It is separate from the result because
        // a refused DDEPOKE returns -1 without a message, while a line containing "quit" gives 0
        // and no message even with no window.
        int messages;
    } cases[] = {
        {"DDEEXECUTE", handle + " \"NEWLAYER A\"", true, -1, 1},
        {"DDEEXECUTE", handle + " \"NEWLAYER quit\"", true, 0, 0},
        {"DDEPOKE", handle + " Item Value", false, -1, 0},
        {"DDEREQUEST", handle + " Item ANSWER$", false, -1, 1},
        {"DDEEXECUTE", "99 \"NEWLAYER B\"", false, -1, 1},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, since the previous one may have left no current window.
        cadSetCurrentView(c.noWindow ? nullptr : &server);
        uiClearAnswers();
        EXPECT_EQ(Verb(c.verb, c.arguments.c_str()), c.result) << c.verb << " " << c.arguments;
        EXPECT_EQ(MessagesSaying("Server failed to respond to request"), c.messages) << c.arguments;
    }
    EXPECT_LT(server.Engine().GetLayerTable().Find("A"), 0);
}

TEST_F(DdeServiceTest, AnExecuteArrivingWhileAnotherRunsGetsTheBusyAnswer) {
    CCadWindow& server = Window();
    cadStartDdeService();
    Client();
    cadSetCurrentView(&server);
    const int outer = Verb("DDECONNECT", "LINK ZO_ZED SYSTEM");
    // A second conversation lets the nested execute travel on its own connection while the outer
    // one still waits for its reply.
    const int inner = Verb("DDECONNECT", "LINK ZO_ZED SYSTEM");
    ASSERT_GT(outer, 0);
    ASSERT_GT(inner, 0);
    uiClearAnswers();
    // The line the service runs sends a second execute to the same service.
    const std::string line = std::to_string(outer) + " \"DDEEXECUTE " + std::to_string(inner) + " LINK\"";
    // With numbers 1 and 2 the service would run "DDEEXECUTE 2 LINK". That inner request is
    // refused and leaves the one message, yet the outer line was carried out, so its result is
    // still 0.
    EXPECT_EQ(Verb("DDEEXECUTE", line.c_str()), 0);
    EXPECT_EQ(MessagesSaying("Server failed to respond to request"), 1);
}

TEST_F(DdeServiceTest, ConnectingWithoutTheServiceGivesHandleZero) {
    Window();
    cadStartDdeService();
    // The service is running but does not answer to this name; below, the name is right but the
    // service has ended. Both give 0.
    EXPECT_EQ(Verb("DDECONNECT", "LINK OTHER SYSTEM"), 0);
    cadEndDdeService();
    EXPECT_FALSE(cadDdeServiceRunning());
    EXPECT_EQ(Verb("DDECONNECT", "LINK ZO_ZED SYSTEM"), 0);
}

// A server of another program that accepts the conversation, then closes on
// the first execute without answering.
void AcceptThenCloseOnExecute(int listener) {
    const int peer = ::accept(listener, nullptr, nullptr);
    char buffer[1024];
    ::recv(peer, buffer, sizeof buffer, 0);
    tDdeMessage yes(tDdeKind::Reply);
    // Status 1 accepts the connection, which gives the client a number above zero.
    yes.status = 1;
    const auto frame = ddeEncode(yes);
    ddeSendAll(peer, frame.data(), frame.size(), 1000);
    ::recv(peer, buffer, sizeof buffer, 0);
    ::close(peer);
}

TEST_F(DdeServiceTest, AServerThatClosesOnQuitGivesNoMessage) {
    Window();
    cadStartDdeService();
    // The client finds this server by its socket being in the shared folder; the file name need
    // not match the service name asked for.
    const std::string path = ddeSocketFolder() + "/other-program";
    // The server behaves the same both times, so the differing results come from the command word
    // alone.
    for (const char* command : {"quit", "stop"}) {
        const int listener = ddeListen(path);
        ASSERT_GE(listener, 0);
        // The server needs its own thread because the verbs below block this one while they wait
        // for replies.
        std::thread server([listener] {
            pollfd wait{listener, POLLIN, 0};
            ::poll(&wait, 1, 3000);
            AcceptThenCloseOnExecute(listener);
        });
        // The library's own service refuses the name; the other program takes any.
        const int conversation = Verb("DDECONNECT", "LINK OTHER SYSTEM");
        // EXPECT and not ASSERT: an early return would destroy a thread not yet joined, which
        // terminates the program.
        EXPECT_GT(conversation, 0);
        uiClearAnswers();
        const std::string arguments = std::to_string(conversation) + " " + command;
        // "quit" expects the closed connection and gives 0; after "stop" the same hang-up is a
        // failure, -1 with one message.
        EXPECT_EQ(Verb("DDEEXECUTE", arguments.c_str()), command[0] == 'q' ? 0 : -1) << command;
        EXPECT_EQ(MessagesSaying("Server failed to respond to request"), command[0] == 'q' ? 0 : 1);
        // The thread uses the listener, so it must finish before the socket is closed. Removing
        // the path then lets the next round listen on it again.
        server.join();
        ::close(listener);
        ::unlink(path.c_str());
    }
}

}  // namespace
