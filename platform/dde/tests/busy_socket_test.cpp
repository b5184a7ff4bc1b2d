// A program whose queue of waiting connections is full (a test program runs
// no message loop to take them) is busy, not gone: a probe answers at once,
// a connection is tried again for a while, and its socket is left alone.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dde/dde_socket.h"
#include "platform/dde/named_mutex.h"

namespace {

// Connections left waiting at path until its queue takes no more.
std::vector<int> FillQueue(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    std::vector<int> waiting;
    for (int i = 0; i < 4096; ++i) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(socket);
            break;
        }
        waiting.push_back(socket);
    }
    return waiting;
}

void CloseAll(const std::vector<int>& sockets) {
    for (int socket : sockets)
        ::close(socket);
}

double MillisecondsOf(auto&& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(BusySocket, AConnectionToAFullQueueEndsAfterItsWait) {
    const std::string path = ddeSocketFolder() + "/busy-test-" + std::to_string(::getpid());
    const int listener = ddeListen(path);
    ASSERT_GE(listener, 0);
    const std::vector<int> waiting = FillQueue(path);
    int probe = 0, error = 0;
    EXPECT_LT(MillisecondsOf([&] {
                  probe = ddeConnectTo(path, 0);
                  error = errno;
              }),
              500.0);
    EXPECT_EQ(probe, -1);
    EXPECT_EQ(error, EAGAIN);
    const double waited = MillisecondsOf([&] { probe = ddeConnectTo(path, 100); });
    EXPECT_EQ(probe, -1);
    EXPECT_GE(waited, 100.0);
    EXPECT_LT(waited, 1000.0);

    // Once the program takes a connection, the next one is made.
    const int taken = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(taken, 0);
    const int connected = ddeConnectTo(path, 100);
    EXPECT_GE(connected, 0);
    ::close(connected);
    ::close(taken);
    CloseAll(waiting);
    ::close(listener);
    ::unlink(path.c_str());
}

TEST(BusySocket, ABusyProgramsMutexStillCounts) {
    CNamedMutex mutex("TvTestMutexBusy");
    ASSERT_TRUE(mutex.IsCreated());
    const std::string path = ddeSocketFolder() + "/mutex/TvTestMutexBusy-" + std::to_string(::getpid());
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::vector<int> waiting = FillQueue(path);
    bool exists = false;
    EXPECT_LT(MillisecondsOf([&] { exists = ddeNamedMutexExists("TvTestMutexBusy"); }), 500.0);
    EXPECT_TRUE(exists);
    EXPECT_TRUE(std::filesystem::exists(path));
    CloseAll(waiting);
}
