// The version file fetched from a server on 127.0.0.1: the first line of a
// good reply, nothing from an error, a dead server, a slow one or a cancel.

#include "platform/net/http_fetch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <thread>

#include "local_http_server.h"

namespace {

// QCoreApplication keeps references to argc and argv, so these are static too and, declared
// earlier, outlive it. The first call builds it and later calls return the same object.
QCoreApplication& Application() {
    static int argc = 1;
    static char name[] = "tvnet_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// Fetches on a worker thread, as the version check does.
bool FetchOnWorker(const std::string& server, std::string& line, int timeoutMs = 3000,
                   std::function<bool()> cancelled = {}) {
    // Has to come before the worker starts: netFetchFirstLine returns false when no application
    // exists, and this way it is built on the test's thread.
    Application();
    bool fetched = false;
    std::thread worker([&] {
        fetched = netFetchFirstLine(netParseServer(server), "Tevan65Ver.txt", timeoutMs, cancelled, line);
    });
    // The worker writes fetched and line by reference, so both may be read only after the join.
    worker.join();
    return fetched;
}

}  // namespace

// The last three texts have a colon but no usable port: nothing after it, a number above 65535, a
// letter. Each keeps its full text as the host and gets port 80.
TEST(HttpFetch, ServersAreHostAndPort) {
    struct Case {
        const char* text;
        const char* host;
        int port;
    } cases[] = {{"www.vellmora.com", "www.vellmora.com", 80},
                 {"127.0.0.1:8081", "127.0.0.1", 8081},
                 {"host:", "host:", 80},
                 {"host:99999", "host:99999", 80},
                 {"host:x1", "host:x1", 80}};
    for (const Case& c : cases) {
        const NetServer server = netParseServer(c.text);
        EXPECT_EQ(server.host, c.host) << c.text;
        EXPECT_EQ(server.port, c.port) << c.text;
    }
}

TEST(HttpFetch, TheFirstLineOfTheFileAsked) {
    LocalHttpServer server(LocalHttpServer::Ok("Version 6.50 (Build 20)\r\nsecond line\r\n"));
    std::string line;
    ASSERT_TRUE(FetchOnWorker(server.Server(), line));
    EXPECT_EQ(line, "Version 6.50 (Build 20)");
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(requests[0].rfind("GET /Tevan65Ver.txt HTTP/1.1\r\n", 0), 0u) << requests[0];
    EXPECT_NE(requests[0].find("Cache-Control: no-cache"), std::string::npos);
    EXPECT_NE(requests[0].find("Pragma: no-cache"), std::string::npos);
}

TEST(HttpFetch, FailuresGiveNothing) {
    // Starts non-empty to show that a failed fetch clears the line and does not leave the earlier
    // value.
    std::string line = "old";
    {
        // The body would pass as a version line, so only the 404 status can make this fetch fail.
        LocalHttpServer missing("HTTP/1.0 404 Not Found\r\nContent-Length: 16\r\n\r\nVersion 9.99 (x)");
        EXPECT_FALSE(FetchOnWorker(missing.Server(), line));
        EXPECT_EQ(line, "");
    }
    int port = 0;
    {
        LocalHttpServer gone(LocalHttpServer::Ok(""));
        port = std::stoi(gone.Server().substr(10));
    }
    EXPECT_FALSE(FetchOnWorker("127.0.0.1:" + std::to_string(port), line));
    EXPECT_FALSE(netServerReachable(netParseServer("127.0.0.1:" + std::to_string(port)), 1000));
    // An empty text parses to an empty host, which is turned down before any request is made.
    EXPECT_FALSE(FetchOnWorker("", line));
}

TEST(HttpFetch, ASlowServerOrACancelEndsTheWait) {
    LocalHttpServer slow(LocalHttpServer::Ok("Version 6.50 (Build 20)\r\n"), 3000);
    std::string line;
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(FetchOnWorker(slow.Server(), line, 300));
    // The bound is far above the 300 ms timeout, which leaves room for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2000));
    // Atomic because the canceller thread sets it while the worker's poll reads it.
    std::atomic<bool> cancel{false};
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel = true;
    });
    started = std::chrono::steady_clock::now();
    // With a timeout of 10000 ms, only the cancel can end this within the bound: the flag is set
    // after about 200 ms and seen at the next 50 ms poll.
    EXPECT_FALSE(FetchOnWorker(slow.Server(), line, 10000, [&] { return cancel.load(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2000));
    // The thread uses cancel by reference and must be joined before either is destroyed;
    // destroying a joinable std::thread terminates the program.
    canceller.join();
    // A server too slow for the fetch still counts as reachable, since only the connection is
    // tested.
    EXPECT_TRUE(netServerReachable(netParseServer(slow.Server()), 1000));
}
