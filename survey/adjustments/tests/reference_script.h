#pragma once
// The independent computations beside the tests (the Python scripts of
// tests/data: numpy's least squares, the working by hand) print what they
// make of a case one value a line, its first word saying which.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

// Runs command and hands read each line it prints, read whole; the test
// fails when the command cannot be started or ends in failure.
inline void surveyReadReference(const std::string& command, const std::function<void(std::istringstream&)>& read) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return;
    }
    std::string text;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        if (c != '\n') {
            text += static_cast<char>(c);
            continue;
        }
        std::istringstream line(text);
        read(line);
        text.clear();
    }
    if (!text.empty()) {
        std::istringstream line(text);
        read(line);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
}
