#pragma once
// A tablet played on the master side of a pseudo-terminal: the driver opens
// the other side as its serial port.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/ui/win_app.h"

// Plays a tablet on the master side of a pseudo-terminal.
class PlayedTablet {
public:
    PlayedTablet() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            slave = ptsname(master);
    }
    ~PlayedTablet() { Close(); }
    void Close() {
        if (master >= 0)
            ::close(master);
        master = -1;
    }
    void Write(const std::string& bytes) const {
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    std::string ReadAll() const {
        std::string got;
        char chunk[256];
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        for (ssize_t n; (n = ::read(master, chunk, sizeof chunk)) > 0;)
            got.append(chunk, static_cast<std::size_t>(n));
        return got;
    }
    int master = -1;
    std::string slave;
};

// Runs the message loop until done() holds or two seconds passed.
template <typename Done>
inline bool PumpUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        PeekAndPump();
        usleep(1000);
    }
    return true;
}
