// A command line from the front end (a menu pick, a toolbar button) first
// asks the window to break off what runs; the command it starts must not
// take that break as its own.
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/system_settings.h"
#include "window_fixture.h"

namespace {

class FrontEndBreak : public WindowTest {
protected:
    void TearDown() override {
        cadSystemSettings().EnableDwgWizard = 1;
        uiClearAnswers();
        WindowTest::TearDown();
    }
    // The kinds and start points of the model space's entities as ezdxf reads them, one a line.
    static std::vector<std::string> EzdxfEntities(const std::string& path) {
        const std::string command =
            "/usr/bin/python3 -c \"import ezdxf\nfor e in ezdxf.readfile('" + path +
            "').modelspace(): print(e.dxftype(), round(e.dxf.start.x, 6), "
            "round(e.dxf.start.y, 6), round(e.dxf.end.x, 6), round(e.dxf.end.y, 6))\"";
        std::vector<std::string> lines;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            return lines;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            std::string line = buffer;
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            lines.push_back(line);
        }
        pclose(pipe);
        return lines;
    }
    // Two crossing lines in a unit view, and how ezdxf reads them back.
    void DrawCross() {
        CCadWindow& w = Window();
        UnitView();
        w.gsSetLine(0, 0, 40, 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
        w.gsSetLine(20, -20, 20, 25);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    static std::vector<std::string> CrossRead() {
        return {"LINE 0.0 0.0 40.0 0.0", "LINE 20.0 -20.0 20.0 25.0"};
    }
};

TEST_F(FrontEndBreak, TheExportAMenuPickStartsWritesEveryEntity) {
    CCadWindow& w = Window();
    ASSERT_NO_FATAL_FAILURE(DrawCross());
    cadSystemSettings().EnableDwgWizard = 0;
    const std::string path = (m_folder / "plan.dxf").string();
    // The front end's own step before it hands the line over: nothing is hooked, so the window keeps a break.
    w.SetAbortFlag(true);
    uiQueueAnswer(IDOK);  // the closing message
    w.gsExecuteFunctionFromFrontEnd(("IMPORTEXP X \"" + path + "\" Y").c_str(), 0);
    EXPECT_FALSE(w.GetAbortFlag());
    EXPECT_EQ(EzdxfEntities(path), CrossRead());
}

TEST_F(FrontEndBreak, TheProjectsStoreAfterAnEscapeWithNothingRunningWritesEveryEntity) {
    CCadWindow& w = Window();
    ASSERT_NO_FATAL_FAILURE(DrawCross());
    const std::string path = (m_folder / "project.dxf").string();
    // Escape pressed while no command runs: the window keeps the break.
    w.SetAbortFlag(true);
    uiQueueAnswer(IDOK);  // write everything
    uiQueueAnswer(IDOK);  // the closing message
    EXPECT_EQ(w.gsWriteTevanProjectDrawing(path.c_str(), false, false), 0);
    EXPECT_FALSE(w.GetIsDataDirty());
    EXPECT_EQ(EzdxfEntities(path), CrossRead());
}

TEST_F(FrontEndBreak, AHashLineRunsInsideTheBrokenCommandAndLeavesItsBreak) {
    CCadWindow& w = Window();
    w.SetAbortFlag(true);
    w.gsExecuteFunctionFromFrontEnd("#SCROLLBARON 1", 0);
    EXPECT_TRUE(w.GetAbortFlag());
}

}  // namespace
