// A DRG file opened in a CAD window and redrawn: what was stored is drawn
// where the first window drew it, in each draw mode.
#include <algorithm>
#include <string>
#include <vector>

#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/render/pen_colours.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_store.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

// Each redraw goes to a recording DC that lists its drawing calls as text, so two windows drew
// alike if their lists are equal. The test draws and stores in a first window, loads the file in a
// second one and compares the lists. They only agree once both windows show the same width and
// centre and neither draws its paper border.
class OpenDrawingTest : public WindowTest {
public:
    static std::vector<std::string> RedrawOf(CCadWindow& w) {
        CRecordingDC dc(400, 300);
        // Drops what was recorded before the redraw, so the list holds the calls of DrawOn alone.
        dc.ClearCalls();
        w.DrawOn(dc);
        return dc.GetCalls();
    }
    static bool Has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(OpenDrawingTest, OpenedDrawingDrawsLikeTheOneStored) {
    CCadWindow& first = Window();
    UnitView();
    first.Engine().GetLayerTable().Add("KERBS");
    first.gsSetPrimHeader(3, 1, 0, 1, 3, 1, 0, 0, 0);
    // One unit is one pixel here and the origin lies in the middle of 400 by 300. So -99.5 + 200 =
    // 100.5 falls in column 100 and 150 - 49.5 = 100.5 in row 100. The halves keep the ends away
    // from pixel borders, where rounding could tip either way.
    first.gsSetLine(-99.5, 49.5, 100.5, 49.5);
    first.gsAddPrim();
    first.gsSetPrimHeader(3, 2, 0, 1, 5, 2, 0, 0, 0);  // dashed
    first.gsSetLine(-99.5, -0.5, -59.5, -0.5);
    first.gsAddPrim();
    first.gsSetPrimHeader(6, 3, 0, 1, 4, 1, 0, 0, 0);
    first.gsSetFont("Arial", 4, static_cast<float>(20 / first.Engine().DrawingToWorldLength(1.0) / 10000), 0,
                    0, 1, 1, 0, 0, 0);
    first.gsSetText(0.5, -50.5, "LOT 7");
    first.gsAddPrim();
    // On letter paper, which the unit view (kept in the file) holds whole.
    std::uint8_t* dd = first.Engine().GetDrawingState().GetDrawingDefaults();
    const double letter[4] = {-5588, -4318, 5588, 4318};
    cadPut<std::int16_t>(dd, DrawingDefaultsLayout::kPaperSize, 4);
    for (int i = 0; i < 4; ++i)
        cadPut(dd, DrawingDefaultsLayout::kPaper + 8 * i, letter[i]);
    const std::string path = (m_folder / "plan.drg").string();
    ASSERT_EQ(cadStoreDrawing(first.Engine(), path, 0, 0, 0), 0);
    // The paper's outline follows each window's own fitting; the objects are compared.
    first.gsSetShowPaperBorder(false);
    const auto stored = RedrawOf(first);

    CCadWindow second(nullptr);
    ASSERT_TRUE(second.CreateView(400, 300 + second.GetRulerHeight()));
    second.gsSetShowPaperBorder(false);
    // A view far from the paper, which the load has to replace; the checks below would mean little
    // if the window already stood right.
    second.GetVPort()->SetWindowWidth(123, 5000, 5000);
    tDrgLoadRequest request;
    request.path = path;
    ASSERT_EQ(cadLoadDrawing(second.Engine(), request), 1);
    // A fresh load opens on the whole paper, centred in the window.
    CadRect view;
    second.GetVPort()->CopyViewRect(view);
    const CadRect paper = *second.GetVPort()->GetPaperRect();
    EXPECT_GT(view.Width(), 123);
    // Left plus right is twice the centre, which is 0 for this paper. The tolerance follows the
    // view's width.
    EXPECT_NEAR(view.left + view.right, 0, view.Width() * 1e-9);
    EXPECT_NEAR(view.bottom + view.top, 0, view.Width() * 1e-9);
    EXPECT_TRUE(view.left <= paper.left && paper.right <= view.right && view.bottom <= paper.bottom &&
                paper.top <= view.top);
    double cx, cy;
    first.GetVPort()->GetViewCentre(cx, cy);
    // The load chose its own view, so the first window's width and centre are set before the calls
    // are compared.
    second.GetVPort()->SetWindowWidth(first.GetVPort()->GetViewWidth(), cx, cy);
    const auto opened = RedrawOf(second);
    // These fixed points come before the comparison of the lists, as two empty redraws would be
    // equal too.
    EXPECT_TRUE(Has(opened, "MoveTo(100,100)"));
    EXPECT_TRUE(Has(opened, "LineTo(300,100)"));
    EXPECT_TRUE(Has(opened, "LineTo(112,150)"));  // the first dash
    EXPECT_EQ(std::count_if(opened.begin(), opened.end(),
                            [](const std::string& c) { return c.find("\"LOT 7\"") != std::string::npos; }),
              1);
    EXPECT_EQ(opened, stored);

    // Selected elements draw dotted in the selection pen; erasing an object
    // paints it in the background colour.
    tVirtualDrawing& vd = second.Engine().GetVirtualDrawing();
    std::uint8_t* object = vd.FirstObject();
    // An object's first record follows its header. The walk stops at an object that begins with a
    // line, type 3, or at a record of length 0, whose type is not read.
    while (object < vd.TopOfObjects() && cadRecordLength(object + kPatternHeaderLength) &&
           cadRecordType(object + kPatternHeaderLength) != 3)
        object += tPatternHeader(object).GetObjectLength();
    ASSERT_LT(object, vd.TopOfObjects());
    tRecordFlags(object + kPatternHeaderLength).SetSelection(1);
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &second.Engine().GetLayerTable());
    EXPECT_TRUE(Has(RedrawOf(second), "SelectPen(2,0," + std::to_string(wrapper.PenColour(12)) + ")"));
    tRecordFlags(object + kPatternHeaderLength).SetSelection(0);
    dc.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
    second.DrawOn(dc);
    // Column 150 in row 100 lies on the first line, which runs from column 100 to 300.
    EXPECT_EQ(dc.GetPixel(150, 100), wrapper.PenColour(3));
    // DrawObject is called outside DrawOn, so the window needs a DC set for it. It is taken away
    // again because the wrapper is local to this test.
    second.SetpDC(&wrapper);
    second.Renderer().DrawObject(object, true);
    second.SetpDC(nullptr);
    EXPECT_EQ(dc.GetPixel(150, 100), second.Renderer().Background());
}

}  // namespace
