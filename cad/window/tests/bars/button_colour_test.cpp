// A plain button shown in a colour: the colour inside its edge and the
// caption, without its '&', in the colour that stands out from it.
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/render/pen_colours.h"
#include "cad/window/button_colour.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/dialog.h"
#include "window_fixture.h"

namespace {

// Paints a colour over a real push button into a recording device, then checks both the pixels and
// the drawing calls. The fixture makes the dialog and sets the current view, and Paint hands back
// just the calls the painter made. An empty list therefore means the button was left as it was.
const DlgTemplate kButtonDialog{
    1, "Buttons", {{1001, DlgKind::PushButton, "&Pen", nullptr, 10, 10, 60, 20}}, 80, 40};

class ButtonColour : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(m_dialog.Create(nullptr));
        cadSetCurrentView(&Window());
    }
    void TearDown() override {
        // The view is the fixture's own window, so it is cleared before the base class tears that
        // down.
        cadSetCurrentView(nullptr);
        m_dialog.DestroyWindow();
        WindowTest::TearDown();
    }
    CWnd& Button() { return *m_dialog.GetDlgItem(1001); }
    // Paints the button's colour onto a white device the button's size.
    std::vector<std::string> Paint(CRecordingDC& dc, COLORREF colour) {
        RECT client{};
        Button().GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        // Drops the white fill from the record; otherwise the tests for an empty list would see
        // it.
        dc.ClearCalls();
        cadButtonColourPaint(Button(), dc, colour);
        return dc.GetCalls();
    }
    CDialog m_dialog{kButtonDialog};
};

// Matches the start of a call, so a test can leave out the trailing arguments.
bool Has(const std::vector<std::string>& calls, const std::string& call) {
    for (const std::string& c : calls)
        if (c.rfind(call, 0) == 0)
            return true;
    return false;
}

TEST_F(ButtonColour, TheColourFillsInsideTheEdgeUnderTheCaptionInItsContrast) {
    CRecordingDC dc(200, 100);
    const auto calls = Paint(dc, RGB(255, 0, 0));
    RECT client{};
    Button().GetClientRect(&client);
    EXPECT_EQ(dc.GetPixel(client.right / 2, client.bottom - 4), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 255, 255));  // the edge keeps the button's own look
    EXPECT_EQ(dc.GetPixel(client.right - 2, client.bottom - 2), RGB(255, 255, 255));
    EXPECT_TRUE(Has(calls, "SetTextColor(" + std::to_string(cadContrastColour(RGB(255, 0, 0)))));
    // The caption is centred between 3 and right - 2: a client right of 61 gives x = 31.
    EXPECT_TRUE(Has(calls, "TextOut(" + std::to_string((3 + client.right - 2) / 2) + ",4,\"Pen\""));
}

TEST_F(ButtonColour, ADisabledButtonOrNoCurrentViewKeepsTheButtonsOwnLook) {
    CRecordingDC dc(200, 100);
    Button().EnableWindow(FALSE);
    EXPECT_TRUE(Paint(dc, RGB(255, 0, 0)).empty());
    Button().EnableWindow(TRUE);
    cadSetCurrentView(nullptr);
    EXPECT_TRUE(Paint(dc, RGB(255, 0, 0)).empty());
}

}  // namespace
