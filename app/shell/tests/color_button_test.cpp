// The pen button's click: the design environment's pen chooser, the chosen
// pen's colour, and the parent told.

#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/user_input.h"
#include "shell/color_button.h"
#include "shell/ide_frame.h"
#include "shell_fixture.h"

namespace {

constexpr int kButton = 2101;

const DlgTemplate kPens{0, "Pens", {{kButton, DlgKind::PushButton, "", nullptr, 7, 7, 40, 14, BS_OWNERDRAW}}};

// Notes the pen-chosen messages its buttons post.
class PensDialog : public CDialog {
public:
    PensDialog() : CDialog(kPens) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == CColorButton::kPenChosen)
            told.push_back(wParam);
        return CDialog::WindowProc(message, wParam, lParam);
    }
    std::vector<WPARAM> told;
};

}  // namespace

TEST_F(ShellTest, AClickChoosesAPenWithTheDesignEnvironmentsChooserAndTellsTheParent) {
    CopyShippedUserFiles();
    auto* ide = dynamic_cast<CIDEFrame*>(Frame().CreateNewChild(&CIDEFrame::kRuntimeClass, 11));
    ASSERT_NE(ide, nullptr);
    ASSERT_EQ(CIDEFrame::Current(), ide);
    CCadWindow& pens = ide->CadWindow();
    ASSERT_NE(pens.gsGetPenColor(9), pens.gsGetPenColor(33));

    PensDialog dialog;
    ASSERT_TRUE(dialog.Create(&Frame()));
    CColorButton button;
    ASSERT_TRUE(button.SubclassDlgItem(kButton, &dialog));
    button.SetPen(9);
    EXPECT_EQ(button.GetColor(), pens.gsGetPenColor(9));

    uiQueueAnswer(IDOK, "type 1009 33");
    uiClick(&button, POINT{5, 5});
    EXPECT_EQ(button.GetPen(), 33);
    EXPECT_EQ(button.GetColor(), pens.gsGetPenColor(33));
    PeekAndPump();
    EXPECT_EQ(dialog.told, (std::vector<WPARAM>{reinterpret_cast<WPARAM>(button.m_hWnd)}));

    // Cancelled, the pen stays; the parent is told all the same.
    uiQueueAnswer(IDCANCEL, "type 1009 40");
    uiClick(&button, POINT{5, 5});
    EXPECT_EQ(button.GetPen(), 33);
    PeekAndPump();
    EXPECT_EQ(dialog.told.size(), 2u);
    dialog.DestroyWindow();
}
