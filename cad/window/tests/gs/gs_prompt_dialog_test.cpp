// The host's prompt dialog handed to the library, once per program.
#include <string>

#include "cad/window/control_bar_area.h"
#include "window_fixture.h"

namespace {

class GsPromptDialog : public WindowTest {
public:
    void TearDown() override {
        cadCloseControlBarArea();
        WindowTest::TearDown();
    }
    bool Warned(const std::string& text) {
        for (const auto& record : uiModalRecords()) {
            if (record.text == text && (record.type & MB_ICONWARNING) != 0)
                return true;
        }
        return false;
    }
};

// One test: the hand-over happens once in a host's run of the library.
TEST_F(GsPromptDialog, TheDialogIsTakenOnceAndAHandleThatIsNoWindowIsRefused) {
    CCadWindow& w = Window();
    CaptionFrame dialog;
    EXPECT_EQ(w.gsSetPromptDialog(nullptr), -1);
    EXPECT_TRUE(Warned("gsSetPromptDialog - invalid window handle"));
    EXPECT_FALSE(cadControlBarsInUse());

    uiClearAnswers();
    EXPECT_EQ(w.gsSetPromptDialog(dialog.m_hWnd), 0);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(w.GetPromptHwnd(), dialog.m_hWnd);
    EXPECT_TRUE(cadControlBarsInUse());
    EXPECT_EQ(cadControlBarHost(), &dialog);

    // A second call is refused even with a valid window.
    CaptionFrame other;
    EXPECT_EQ(w.gsSetPromptDialog(other.m_hWnd), -1);
    EXPECT_TRUE(Warned("Can only call gsSetPromptDialog once per program"));
    EXPECT_EQ(cadControlBarHost(), &dialog);

    // The host's run ends with the library's end; in the next run a dialog is handed over again.
    unInitCadAPI();
    EXPECT_FALSE(cadControlBarsInUse());
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    uiClearAnswers();
    EXPECT_EQ(w.gsSetPromptDialog(other.m_hWnd), 0);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(cadControlBarHost(), &other);
    EXPECT_TRUE(cadControlBarsInUse());
    unInitCadAPI();
}

}  // namespace
