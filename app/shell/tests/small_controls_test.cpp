// The pen button's colour and label.

#include "platform/ui/property_sheet.h"
#include "platform/ui/user_input.h"
#include "shell/color_button.h"
#include "shell_fixture.h"

namespace {

constexpr int kButton = 2002;

const DlgTemplate kPage{
    0, "Pen", {{kButton, DlgKind::PushButton, "", nullptr, 7, 90, 40, 14, BS_OWNERDRAW}}};

}  // namespace

// SubclassDlgItem attaches to a control that already exists, so the sheet has to create the page's
// window before the button object can take it over.
TEST_F(ShellTest, APenButtonKeepsItsColourAndLabel) {
    CPropertyPage page(kPage);
    CPropertySheet sheet("Pen");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(&Frame()));
    CColorButton button;
    ASSERT_TRUE(button.SubclassDlgItem(kButton, &page));
    EXPECT_EQ(button.GetColor(), 0u);
    EXPECT_EQ(button.GetPen(), 0);
    button.SetColor(RGB(10, 200, 30));
    // 300 characters are far more than the button can show; the colour set just before must
    // survive such a label.
    button.SetLabel(std::string(300, 'x').c_str());
    EXPECT_EQ(button.GetColor(), RGB(10, 200, 30));
    // Without a design-environment window a click chooses nothing.
    button.SetPen(7);
    // The click lands inside the button, so unchanged values mean that the click itself chose
    // nothing.
    uiClick(&button, POINT{5, 5});
    EXPECT_EQ(button.GetPen(), 7);
    EXPECT_EQ(button.GetColor(), RGB(10, 200, 30));
    sheet.DestroyWindow();
}
