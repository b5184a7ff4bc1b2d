// A compiled macro draws in a window: the LINE verb takes its points from the
// statement's coordinate operands, with their marks.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/macro_compiler.h"
#include "platform/ui/modal_answers.h"
#include "window_fixture.h"

namespace {

class CompiledMacroLinesTest : public WindowTest {
public:
    // Compiles the source in the test's folder and runs it on the window's engine.
    int Run(const std::string& source) {
        const std::string path = (m_folder / "lines.MAC").string();
        std::ofstream(path, std::ios::binary) << source;
        CCadWindow& w = Window();
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(cadCompileMacroFile(w.Engine(), path.c_str()), 0);
        uiClearAnswers();
        return cadRunCompiledFile(w.Engine(), (m_folder / "lines.MBF").string().c_str());
    }
    // The lines of the drawing in world units, each x1 y1 x2 y2, in stored order.
    std::vector<std::vector<double>> Lines() {
        CCadWindow& w = Window();
        std::vector<std::vector<double>> out;
        const long handle = w.gsGetListHandle(3, -1, 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = w.gsGetNextPrim(handle)) > 0;) {
            if (type != 3)
                continue;
            std::vector<double> s(4);
            w.gsGetLine(s[0], s[1], s[2], s[3]);
            out.push_back(s);
        }
        w.gsFreeListHandle(handle);
        return out;
    }
};

void ExpectLines(const std::vector<std::vector<double>>& lines,
                 const std::vector<std::vector<double>>& expected) {
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(lines[i][k], expected[i][k], 1e-6) << i << " " << k;
}

TEST_F(CompiledMacroLinesTest, CoordinateOperandsChainLinesUntilTheSpaceBar) {
    EXPECT_EQ(Run("X = 100\nLINE [0, 0] [X, 0] [X, X / 2] [#]\nY = 1\n"), 0);
    ExpectLines(Lines(), {{0, 0, 100, 0}, {100, 0, 100, 50}});
    EXPECT_EQ(cadMacroState().CompiledRunning, 0);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(CompiledMacroLinesTest, MarkedPointsMoveTheCursorGoRelativeAndEndTheInput) {
    // "%" moves the cursor to the point, "@" is relative to the cursor, "#" ends after it.
    EXPECT_EQ(Run("LINE [% 10, 10] [@ 5, 0] [# 15, 20]\nLINE [1, 1] [#@ 2, 2]\n"), 0);
    ExpectLines(Lines(), {{10, 10, 15, 10}, {15, 10, 15, 20}, {1, 1, 12, 12}});
}

}  // namespace
