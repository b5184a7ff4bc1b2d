#pragma once
// A shown parent window holding a grid window of the suite, noting the grid
// messages it is sent; the Core folders point at a test folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/grid_window.h"
#include "core_environment.h"
#include "platform/grid/grid_input.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"

class GridParent : public CWnd {
public:
    // "changed 3,2": WM_GRIDCELLCHANGED for row 3, column 2.
    std::vector<std::string> messages;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GRIDCELLCHANGED || message == WM_GRIDRBUTTONUP) {
            messages.push_back(std::string(message == WM_GRIDCELLCHANGED ? "changed " : "rbutton ") +
                               std::to_string(wParam) + "," + std::to_string(lParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The texts of the error boxes shown since the answers were last cleared.
inline std::vector<std::string> ErrorsShown() {
    std::vector<std::string> texts;
    for (const ModalRecord& record : uiModalRecords()) {
        if (record.kind == "MessageBox" && record.caption == "Error")
            texts.push_back(record.text);
    }
    return texts;
}

template <class Grid>
class GridWindowTestOf : public ::testing::Test {
protected:
    void SetUp() override {
        uiClearAnswers();
        env.Start();
        std::filesystem::create_directories(env.Base() + "Users/Guest");
        ASSERT_TRUE(parent.Create(nullptr, "grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 700, 500},
                                  nullptr, 0));
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 660, 440}, &parent, 101));
        PeekAndPump();
    }
    void TearDown() override { uiClearAnswers(); }

    CoreEnvironment env;
    GridParent parent;
    Grid grid;
};
