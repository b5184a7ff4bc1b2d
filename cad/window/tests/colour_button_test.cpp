// The pen button the libraries' dialogs place: its pen's number on the pen's
// colour, and a click that chooses a pen and tells the dialog.
#include "cad/window/colour_button.h"

#include <string>
#include <vector>

#include "platform/gdi/recording_dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_defs.h"
#include "window_fixture.h"

namespace {

// Puts an owner-drawn pen button in a small dialog and drives it with queued answers, with and
// without a current view. The dialog records the button's two ways of reporting: a pen-changed
// message or an ordinary click command. The current view is global, so the tests set it before the
// dialog appears and the fixture clears it afterwards.
const DlgTemplate kPenDialog{1,
                             "Pen",
                             {
                                 {9037, DlgKind::PushButton, "", nullptr, 0, 0, 0, 0, BS_OWNERDRAW},
                                 {IDOK, DlgKind::DefPushButton, "OK"},
                             }};

// A dialog holding the button, noting what the button tells it.
class PenDialog : public CDialog {
public:
    PenDialog() : CDialog(kPenDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // SetPen comes after the button is attached to control 9037. Pen 3 is the starting value
        // that a plain click must leave alone.
        button.SubclassDlgItem(9037, this);
        button.SetPen(3);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == 9037) {
            // The high word is the notification code, BN_CLICKED for a plain click. The OK button
            // has another id and is not noted.
            clicks.push_back(HIWORD(wParam));
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == CColourButton::kPenChangedMessage) {
            ++penChanges;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    CColourButton button;
    std::vector<WORD> clicks;
    int penChanges = 0;
};

class ColourButton : public WindowTest {
public:
    void TearDown() override {
        // Without this the view would stay set for a later test that expects none.
        cadSetCurrentView(nullptr);
        uiClearAnswers();
        WindowTest::TearDown();
    }
};

TEST_F(ColourButton, ShowsThePenNumberOnThePensColourOfTheCurrentView) {
    cadSetCurrentView(&Window());
    PenDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.button.SetPen(12);
    std::string caption;
    dialog.button.GetWindowText(caption);
    EXPECT_EQ(caption, "12");
    EXPECT_EQ(dialog.button.GetPen(), 12);

    // Drawing into a recording context needs no painted dialog. Pixel (2, 2) lies near the corner
    // of the 60 by 20 item.
    CRecordingDC dc(60, 20);
    DRAWITEMSTRUCT item;
    item.hDC = dc.GetSafeHdc();
    item.rcItem = RECT{0, 0, 60, 20};
    dialog.button.DrawItem(&item);
    EXPECT_EQ(dc.GetPixel(2, 2), Window().gsGetPenColor(12));
    dialog.DestroyWindow();
}

TEST_F(ColourButton, AClickWithACurrentViewChoosesAPenAndTellsTheDialog) {
    cadSetCurrentView(&Window());
    PenDialog dialog;
    // The order matters: the press opens the pen dialog, 37 is typed there, and the last answer
    // closes the outer dialog.
    uiQueueAnswer(0, "press 9037");
    uiQueueAnswer(IDOK, "type 1009 37");  // the pen dialog
    uiQueueAnswer(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.button.GetPen(), 37);
    EXPECT_EQ(dialog.penChanges, 1);
    EXPECT_TRUE(dialog.clicks.empty());
}

TEST_F(ColourButton, WithoutAViewAClickIsAPlainButtonsClick) {
    PenDialog dialog;
    uiQueueAnswer(IDOK, "press 9037");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.button.GetPen(), 3);
    EXPECT_EQ(dialog.penChanges, 0);
    EXPECT_EQ(dialog.clicks, std::vector<WORD>{BN_CLICKED});
}

}  // namespace
