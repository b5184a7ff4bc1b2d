// The pen button the libraries' dialogs place: its pen's number or a name on
// the pen's colour, a plain colour, and a click that chooses a pen or a
// colour and tells the dialog.
#include <cstdlib>
#include <string>
#include <vector>

#include "cad/render/pen_table.h"
#include "cad/store/layer_table.h"
#include "cad/window/colour_button.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/user_input.h"
#include "window_fixture.h"

namespace {

// Drives an owner-drawn pen button inside a small dialog and checks its pen, colour, caption and
// what the dialog hears. PenDialog attaches the button to the template's control and records two
// separate channels: ordinary click commands and pen change messages. Paint draws the button into
// a recording device and reads the colours back. Tests that open a chooser queue its answer first
// and then press the button, because the press runs the modal dialog to its end before returning.
const DlgTemplate kPenDialog{1,
                             "Pen",
                             {
                                 {9037, DlgKind::PushButton, "", nullptr, 10, 10, 60, 20, BS_OWNERDRAW},
                                 {IDOK, DlgKind::DefPushButton, "OK"},
                             }};

// A dialog holding the button, noting what the button tells it.
class PenDialog : public CDialog {
public:
    PenDialog() : CDialog(kPenDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The template's control exists only once the dialog window does, so attaching waits until
        // here. Pen 3 is the starting value that later tests expect to find unchanged.
        button.SubclassDlgItem(9037, this);
        button.SetPen(3);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The command is noted and still passed on, so recording does not change how the dialog
        // handles it.
        if (LOWORD(wParam) == 9037) {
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
    std::string Caption() const {
        std::string text;
        button.GetWindowText(text);
        return text;
    }
    // Presses the button with the mouse, as the user does.
    void Press() { uiClick(&button, POINT{5, 5}); }
    CColourButton button;
    std::vector<WORD> clicks;
    int penChanges = 0;
};

struct Painted {
    COLORREF fill;
    COLORREF text;
};

// Draws the button as the dialog would and reads its fill and caption colour.
Painted Paint(CColourButton& button, UINT state = 0) {
    CRecordingDC dc(60, 20);
    DRAWITEMSTRUCT item;
    item.hDC = dc.GetSafeHdc();
    item.rcItem = RECT{0, 0, 60, 20};
    item.itemState = state;
    button.DrawItem(&item);
    // The text colour stays 0 when no SetTextColor call was recorded, which reads the same as
    // black.
    Painted painted{dc.GetPixel(10, 10), 0};
    // The prefix "SetTextColor(" is 13 characters long, so parsing at offset 13 starts on the
    // number and stops at the first non-digit. If the colour is set more than once, the last call
    // wins.
    for (const std::string& call : dc.GetCalls())
        if (call.rfind("SetTextColor(", 0) == 0)
            painted.text = static_cast<COLORREF>(std::strtoul(call.c_str() + 13, nullptr, 10));
    return painted;
}

class ColourButton : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        // The tests index cadPenTable directly for their expected colours, so it has to be filled
        // first.
        cadEnsurePenTable();
    }
    void TearDown() override {
        cadSetCurrentView(nullptr);
        // Drops answers a test left queued, so that they cannot feed a dialog in the next test.
        uiClearAnswers();
        WindowTest::TearDown();
    }
};

TEST_F(ColourButton, ShowsThePensNumberOrNameOnThePensColourOfTheCurrentView) {
    cadSetCurrentView(&Window());
    PenDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.button.SetPen(12);
    EXPECT_EQ(dialog.Caption(), "12");
    EXPECT_EQ(dialog.button.GetPen(), 12);
    EXPECT_EQ(dialog.button.GetButtonColour(), cadPenTable[12]);
    EXPECT_EQ(Paint(dialog.button).fill, cadPenTable[12]);

    // Pen 256 keeps its number as caption; the named form takes a layer's pen.
    tLayerTable& layers = Window().Engine().GetLayerTable();
    const int current = layers.GetCurrentLayer();
    // The expected colour is looked up in two steps, from the current layer to its pen and from
    // that pen to the table, because 256 stands for the layer's pen and not for a colour of its
    // own.
    const COLORREF currentColour = cadPenTable[layers.layers[static_cast<std::size_t>(current)].GetPen()];
    dialog.button.SetPen(256);
    EXPECT_EQ(dialog.Caption(), "256");
    EXPECT_EQ(dialog.button.GetButtonColour(), currentColour);
    dialog.button.SetPen(256, "ByLay", -1);
    EXPECT_EQ(dialog.Caption(), "ByLay");
    EXPECT_EQ(dialog.button.GetButtonColour(), currentColour);

    cadSetCurrentView(nullptr);
    dialog.button.SetPen(5);
    EXPECT_EQ(dialog.button.GetButtonColour(), GetSysColor(COLOR_BTNFACE)) << "no view: the button face";
    dialog.DestroyWindow();
}

TEST_F(ColourButton, APlainColourKeepsItsLow24BitsAndTheCaptionContrasts) {
    PenDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.button.SetPen(3, "Sky", -1);
    // COLORREF holds red in its lowest byte. 0x7F00FFFF loses its top byte 7F and leaves 00FFFF,
    // which is red 255, green 255 and blue 0.
    struct Case {
        COLORREF colour;
        COLORREF stored;
        COLORREF text;
    } cases[] = {
        {0x7F00FFFF, RGB(255, 255, 0), RGB(0, 0, 0)},  // yellow: black caption
        {RGB(0, 0, 128), RGB(0, 0, 128), RGB(255, 255, 255)},
        {RGB(0, 0, 255), RGB(0, 0, 255), RGB(255, 255, 255)},  // blue is not counted
    };
    for (const Case& c : cases) {
        dialog.button.SetButtonColour(c.colour);
        EXPECT_EQ(dialog.button.GetButtonColour(), c.stored);
        const Painted painted = Paint(dialog.button);
        EXPECT_EQ(painted.fill, c.stored);
        EXPECT_EQ(painted.text, c.text);
    }
    EXPECT_EQ(dialog.Caption(), "Sky") << "the caption stays";
    // Only the state passed to the draw call says disabled; the button window itself stays
    // enabled. The stored colour gives way to the system colours for this drawing.
    const Painted disabled = Paint(dialog.button, ODS_DISABLED);
    EXPECT_EQ(disabled.fill, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(disabled.text, GetSysColor(COLOR_GRAYTEXT));
    dialog.DestroyWindow();
}

TEST_F(ColourButton, AClickWithACurrentViewChoosesAPenAndTellsTheDialog) {
    cadSetCurrentView(&Window());
    PenDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // Types 37 into control 1009 of the pen dialog and closes it with OK. It must be queued before
    // the press.
    uiQueueAnswer(IDOK, "type 1009 37");
    dialog.Press();
    EXPECT_EQ(dialog.button.GetPen(), 37);
    EXPECT_EQ(dialog.Caption(), "37");
    EXPECT_EQ(dialog.button.GetButtonColour(), cadPenTable[37]);
    EXPECT_EQ(dialog.penChanges, 1);
    // The button handles its click itself, so the dialog gets the pen change message and no
    // BN_CLICKED.
    EXPECT_TRUE(dialog.clicks.empty()) << "the click is the button's own";

    // The pen dialog offers the logical pens; a named button keeps its name.
    dialog.button.SetPen(37, "Edge", -1);
    uiQueueAnswer(IDOK, "press 1012");
    dialog.Press();
    EXPECT_EQ(dialog.button.GetPen(), 256);
    EXPECT_EQ(dialog.Caption(), "Edge");

    // Cancelled: the pen stays, and the dialog still hears of it.
    uiQueueAnswer(IDCANCEL, "type 1009 40");
    dialog.Press();
    EXPECT_EQ(dialog.button.GetPen(), 256);
    // One message for each of the three presses, the cancelled one included.
    EXPECT_EQ(dialog.penChanges, 3);
    dialog.DestroyWindow();
}

TEST_F(ColourButton, AColourButtonsClickChoosesAColour) {
    cadSetCurrentView(&Window());
    PenDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // Giving the button a plain colour also switches what its click opens, from the pen dialog to
    // the colour choice.
    dialog.button.SetButtonColour(RGB(1, 2, 3));
    uiQueueAnswer(IDOK, "#102030");
    dialog.Press();
    EXPECT_EQ(dialog.button.GetButtonColour(), RGB(0x10, 0x20, 0x30));
    // Choosing a colour leaves the pen number from OnInitDialog in place.
    EXPECT_EQ(dialog.button.GetPen(), 3);
    EXPECT_EQ(dialog.penChanges, 1);
    dialog.DestroyWindow();
}

TEST_F(ColourButton, WithoutAViewOrAfterDisableClickAClickIsAPlainButtonsClick) {
    // The first pass has no current view, the second has one but turns the button's own click off.
    // Both must end the same way.
    for (const bool view : {false, true}) {
        cadSetCurrentView(view ? &Window() : nullptr);
        PenDialog dialog;
        ASSERT_TRUE(dialog.Create());
        if (view)
            dialog.button.DisableClick();
        dialog.Press();
        EXPECT_EQ(dialog.button.GetPen(), 3);
        EXPECT_EQ(dialog.penChanges, 0);
        EXPECT_EQ(dialog.clicks, std::vector<WORD>{BN_CLICKED});
        // No modal dialog was opened, so the press needed no queued answer.
        EXPECT_TRUE(uiModalRecords().empty());
        dialog.DestroyWindow();
    }
}

}  // namespace
