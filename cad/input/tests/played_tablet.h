#pragma once
// A tablet played on the master side of a pseudo-terminal: the driver opens
// the other side as its serial port.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "cad/input/digitiser.h"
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

// Points the driver at the tablet as port 2, a character tablet of
// "XXXXX,YYYYY,PCL" records at 9600 baud, 8 data bits, no parity; connected
// unless connect is false.
inline void UseGenericTablet(tDigitiser& driver, const PlayedTablet& tablet, bool connect = true) {
    ASSERT_FALSE(tablet.slave.empty());
    cadSetDigitiserPortDevice(2, tablet.slave);
    driver.format = "XXXXX,YYYYY,PCL";
    driver.SetTypeByName("Generic Ascii");
    driver.comPort = 2;
    driver.parity = 0;
    driver.dataBits = 8;
    driver.stopBits = 1;
    driver.baud = 9600;
    driver.initString.clear();
    driver.SetNoButton(0);
    if (connect) {
        ASSERT_EQ(driver.Connect(), 0);
    }
}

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
