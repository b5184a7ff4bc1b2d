#pragma once
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// A file that is there but cannot be opened, whoever runs the test: a
// socket bound at the path.
inline void MakeUnopenable(const std::string& path) {
    std::filesystem::remove(path);
    const auto folder = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(path).parent_path());
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s",
                  std::filesystem::path(path).filename().c_str());
    EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(s);
    std::filesystem::current_path(folder);
}
