// The main frame's answer to the libraries' request for a new CAD window
// (WM_USER + 31), sent as a library sends it: the first argument says
// whether the window stays empty, asks the user for a drawing or reads the
// drawing whose path the second argument points to.
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace {

constexpr UINT kOpenDrawingWindowMessage = WM_USER + 31;

class OpenDrawingWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CopyShippedUserFiles();
    }
    // Stored drawings of one line, one file for each name (a drawing is
    // open in one window only).
    void StoreDrawings(const std::vector<std::string>& paths) {
        CCADFrame* frame = NewCadFrame();
        ASSERT_NE(frame, nullptr);
        frame->CadWindow().gsAddLine(0, 0, 10, 5);
        for (const std::string& path : paths)
            ASSERT_EQ(frame->CadWindow().gsWriteDrawing(path.c_str()), 0);
        frame->DestroyWindow();
        uiClearAnswers();
    }
    CCadWindow* Request(WPARAM kind, const char* path) {
        return reinterpret_cast<CCadWindow*>(
            Frame().SendMessage(kOpenDrawingWindowMessage, kind, reinterpret_cast<LPARAM>(path)));
    }
};

TEST_F(OpenDrawingWindowTest, EachFirstArgumentGivesANewWindowOfItsOwnDrawing) {
    const std::string asked = (m_folder / "asked.drg").string(), named = (m_folder / "named.drg").string();
    StoreDrawings({asked, named});
    const struct {
        WPARAM kind;
        const char* path;
        int answer;  // the file question's, 0 when none is asked
        std::string read;  // the drawing in the window, empty for none
    } cases[] = {
        {0, nullptr, 0, ""},              // empty: the caller reads the drawing itself
        {1, nullptr, IDOK, asked},        // the user names the drawing
        {1, nullptr, IDCANCEL, ""},       // and gives up: the window stays, empty
        {2, named.c_str(), 0, named},     // the drawing of the path
    };
    CCadWindow* previous = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        uiClearAnswers();
        if (c.answer != 0)
            uiQueueAnswer(c.answer, c.read);
        CCadWindow* window = Request(c.kind, c.path);
        ASSERT_NE(window, nullptr);
        EXPECT_NE(window, previous);
        EXPECT_NE(dynamic_cast<CCADFrame*>(window->GetParent()), nullptr);
        EXPECT_EQ(window->gsCountPrim(3), c.read.empty() ? 0 : 1);
        if (!c.read.empty()) {
            EXPECT_EQ(std::string(window->gsGetPathName()), c.read);
        }
        // Only the file question, when there is one: no message.
        std::string shown;
        for (const ModalRecord& record : uiModalRecords())
            shown += record.kind + " ";
        EXPECT_EQ(shown, c.answer == IDOK ? "FileDialog FilePreview " : c.answer != 0 ? "FileDialog " : "");
        previous = window;
    }
}

}  // namespace
