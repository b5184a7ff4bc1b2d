// Picture buttons: a push-like check box stays down while checked and tells
// its dialog of each click; a check or radio box given a picture shows it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <vector>

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/user_input.h"
#include "shown_pixels.h"
#include "window_impl.h"

namespace {

// Ids 11 and 12 share the group "method", which makes them exclude each other; 10 stands outside
// it and is the only one drawn push-like.
const DlgTemplate kPictureButtons{
    0,
    "Pictures",
    {
        {10, DlgKind::CheckBox, "", nullptr, 4, 4, 60, 40, BS_PUSHLIKE},
        {11, DlgKind::RadioButton, "", "method", 70, 4, 60, 40},
        {12, DlgKind::RadioButton, "", "method", 140, 4, 60, 40},
    },
    210,
    50,
};

class PictureButtonsDialog : public CDialog {
public:
    PictureButtonsDialog() : CDialog(kPictureButtons) {}
    // The notification code is in the high word and the control's id in the low one. The base is
    // still called, so noting a click does not change how the dialog handles it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == BN_CLICKED)
            clicks.push_back(LOWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
    std::vector<int> clicks;
};

// CreateBitmap gets no pixel data, so the contents are undefined until the fill covers all 24 by
// 16 pixels. The old bitmap is selected back before the DC goes away, which leaves the picture
// free for use by a button.
void FillPicture(CBitmap& picture, COLORREF colour) {
    picture.CreateBitmap(24, 16, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&picture);
    dc.FillSolidRect(0, 0, 24, 16, colour);
    dc.SelectObject(old);
}

// A client rectangle starts at 0, 0, so half of right and bottom is the middle of the button.
void ClickPictureButton(CDialog& dialog, int id) {
    CWnd* button = dialog.GetDlgItem(id);
    RECT area{};
    button->GetClientRect(&area);
    uiClick(button, POINT{area.right / 2, area.bottom / 2});
}

}  // namespace

TEST(ButtonPictures, APushLikeCheckBoxTogglesDownAndUpAndTellsEachClick) {
    uiClearAnswers();
    PictureButtonsDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    // The push-like style has to yield a real push button widget and not a check box widget.
    EXPECT_NE(qobject_cast<QPushButton*>(dialog.GetDlgItem(10)->Data().widget.data()), nullptr);
    EXPECT_EQ(dialog.IsDlgButtonChecked(10), BST_UNCHECKED);
    ClickPictureButton(dialog, 10);
    EXPECT_EQ(dialog.IsDlgButtonChecked(10), BST_CHECKED);
    ClickPictureButton(dialog, 10);
    EXPECT_EQ(dialog.IsDlgButtonChecked(10), BST_UNCHECKED);
    dialog.CheckDlgButton(10, BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(10), BST_CHECKED);
    // Two clicks and one CheckDlgButton changed the state three times, yet only the clicks may be
    // noted.
    EXPECT_EQ(dialog.clicks, (std::vector<int>{10, 10})) << "the program's check tells nobody";
    dialog.DestroyWindow();
}

TEST(ButtonPictures, APictureIsShownOnACheckAndARadioAndReplacedByTheNext) {
    PictureButtonsDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.ShowWindow(SW_SHOW);
    CBitmap red;
    FillPicture(red, RGB(255, 0, 0));
    for (int id : {10, 11, 12}) {
        // A count of zero beforehand shows that no red comes from the button's own look.
        EXPECT_EQ(ShownPixels(*dialog.GetDlgItem(id)).Count(RGB(255, 0, 0)), 0) << id;
        uiSetButtonPicture(*dialog.GetDlgItem(id), red);
        // At least 24 * 16 = 384 red pixels means that the picture is shown whole, neither shrunk
        // nor clipped.
        EXPECT_GE(ShownPixels(*dialog.GetDlgItem(id)).Count(RGB(255, 0, 0)), 24 * 16) << id;
    }
    // The radio keeps its mark and its exclusion beside the picture.
    ClickPictureButton(dialog, 11);
    EXPECT_EQ(dialog.GetCheckedRadioButton(11, 12), 11);
    ClickPictureButton(dialog, 12);
    EXPECT_EQ(dialog.GetCheckedRadioButton(11, 12), 12);
    // A later picture takes the first one's place.
    CBitmap blue;
    FillPicture(blue, RGB(0, 0, 255));
    uiSetButtonPicture(*dialog.GetDlgItem(10), blue);
    const ShownPixels shown(*dialog.GetDlgItem(10));
    // No red may be left: the new picture replaces the old one and is not drawn beside it.
    EXPECT_EQ(shown.Count(RGB(255, 0, 0)), 0);
    EXPECT_GE(shown.Count(RGB(0, 0, 255)), 24 * 16);
    dialog.DestroyWindow();
}
