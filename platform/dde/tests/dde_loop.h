#pragma once
// A small event loop for the tests: it watches the sockets the DDE layer
// hands it and serves them, as the program's message loop does.

#include <poll.h>

#include <chrono>
#include <map>
#include <vector>

#include "platform/dde/ddeml.h"

class DdeTestLoop {
public:
    DdeTestLoop() {
        Sockets().clear();
        DdeSetSocketWatcher(tDdeSocketWatcher{[](int s, void (*ready)(int)) { Sockets()[s] = ready; },
                                              [](int s) { Sockets().erase(s); }});
    }
    ~DdeTestLoop() { DdeSetSocketWatcher(tDdeSocketWatcher{}); }

    // Serves what arrives for at most ms milliseconds, until done says stop.
    template <typename Done>
    void RunUntil(Done done, int ms = 3000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done() && std::chrono::steady_clock::now() < end) {
            std::vector<pollfd> waits;
            for (const auto& [socket, ready] : Sockets())
                waits.push_back({socket, POLLIN, 0});
            if (::poll(waits.data(), waits.size(), 20) <= 0)
                continue;
            for (const pollfd& wait : waits) {
                const auto found = Sockets().find(wait.fd);
                if (wait.revents != 0 && found != Sockets().end())
                    found->second(wait.fd);
            }
        }
    }
    static std::map<int, void (*)(int)>& Sockets() {
        static std::map<int, void (*)(int)> sockets;
        return sockets;
    }
};
