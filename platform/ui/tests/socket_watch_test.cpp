// Sockets the message loop serves: a watched socket's handler runs when data
// waits on it, and no longer once the watch ends.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/ui/socket_watch.h"
#include "platform/ui/win_app.h"

namespace {

int gReadySocket = -1;
int gReadyCount = 0;

// Reads what waits, as a server would, so that the socket is quiet again.
void Drain(int socket) {
    char buffer[16];
    ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
    gReadySocket = socket;
    ++gReadyCount;
}

TEST(SocketWatch, TheLoopCallsTheHandlerOfAWatchedSocketWhileItIsWatched) {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    gReadyCount = 0;
    uiWatchSocket(pair[0], Drain);
    ASSERT_EQ(::send(pair[1], "x", 1, 0), 1);
    for (int i = 0; i < 50 && gReadyCount == 0; ++i) {
        PeekAndPump();
        ::usleep(2000);
    }
    EXPECT_EQ(gReadyCount, 1);
    EXPECT_EQ(gReadySocket, pair[0]);

    uiUnwatchSocket(pair[0]);
    ASSERT_EQ(::send(pair[1], "y", 1, 0), 1);
    for (int i = 0; i < 10; ++i) {
        PeekAndPump();
        ::usleep(2000);
    }
    EXPECT_EQ(gReadyCount, 1);
    ::close(pair[0]);
    ::close(pair[1]);
}

}  // namespace
