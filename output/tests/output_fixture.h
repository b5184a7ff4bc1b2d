#pragma once
// A report window inside a parent that answers the output bar's message, with
// the Core folders in a temporary folder and a project open for job defaults.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../core/tests/core_environment.h"
#include "core/defaults.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"

// The least of the output bar: it notes which report window asked to be shown.
class OutputBarStandIn : public CWnd {
public:
    std::vector<WPARAM> shown;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_OUTPUT_SHOW) {
            shown.push_back(wParam);
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

struct OutputTest : ::testing::Test {
    void SetUp() override {
        uiClearAnswers();
        env.Start();
        std::filesystem::create_directories(env.Base() + "Users/Guest");
        coreSetDefault("Main", "JobPath", Path("job.tvp").c_str());
        coreStartProject();
        ASSERT_TRUE(
            bar.Create(nullptr, "Output Window", WS_OVERLAPPEDWINDOW, RECT{0, 0, 640, 400}, nullptr, 0));
    }
    void TearDown() override {
        window.reset();
        coreEndProject();
        uiClearAnswers();
    }
    // Makes the window after the settings of a test are in place.
    COutputWnd& MakeWindow(const char* name = "Output", int id = 0) {
        window = std::make_unique<COutputWnd>(name, id);
        EXPECT_TRUE(window->Create(nullptr, name, WS_CHILD | WS_VISIBLE, RECT{0, 0, 600, 300}, &bar, 100));
        bar.ShowWindow(SW_SHOW);
        PeekAndPump();
        return *window;
    }
    // "Output" made to report to the list file at path alone, with the
    // print manager's OK queued for its Setup.
    COutputWnd& MakeListFileWindow(const std::string& path) {
        coreSetDefaultInt("Output", "Screen", 0);
        coreSetDefaultInt("Output", "File", 1);
        coreSetDefault("Output", "FilePath", path.c_str());
        COutputWnd& wnd = MakeWindow();
        uiQueueAnswer(IDOK, "");
        return wnd;
    }
    std::string Path(const std::string& name) const { return env.folder.Path(name); }
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> Lines(const COutputWnd& wnd) const {
        std::vector<std::string> lines;
        for (int i = 0; i < wnd.GetLineCount(); ++i)
            lines.push_back(wnd.GetLine(i));
        return lines;
    }
    int Dialogs() const {
        int count = 0;
        for (const ModalRecord& r : uiModalRecords())
            count += r.kind == "Dialog";
        return count;
    }

    CoreEnvironment env;
    OutputBarStandIn bar;
    std::unique_ptr<COutputWnd> window;
};
