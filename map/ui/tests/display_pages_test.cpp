// The four theme display pages: their tables, captions, texts and tips, and
// the help topic each opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "cad/base/all_paths.h"
#include "display_page_fixture.h"
#include "map/ui/legend_layer_page.h"
#include "map/ui/legend_text_page.h"
#include "map/ui/size_width_ramp_page.h"
#include "map/ui/zoom_limits_page.h"
#include "platform/ui/resizable_sheet.h"
#include "platform/ui/win_app.h"

namespace {

// What is expected of one control. A null text is not checked; an empty tip is, and means that the
// control must have none.
struct tControl {
    int id;
    const char* text;
    const char* tip;
};

class DisplayPagesTest : public DisplayPageTest {
protected:
    void SetUp() override {
        DisplayPageTest::SetUp();
        // Done for each test, as the pages are shown for m_theme, which OpenParcels makes.
        OpenParcels();
    }
    // Each page shown on a sheet of its own, in turn.
    template <class Page>
    void ForPage(const std::function<void(Page&)>& check) {
        // The page is declared before the sheet, so the sheet is destroyed first and closes its
        // window while the page still exists. Callers must name the page type, since it cannot be
        // deduced from a lambda.
        Page page;
        PageOnSheet sheet;
        sheet.Show(page, *m_theme);
        check(page);
    }
    // Searches the template's controls rather than one id, which also finds labels. The text must
    // match in full, and a control without text is passed over.
    static bool HasText(const CPropertyPage& page, const std::string& text) {
        for (const DlgControl& control : page.GetTemplate().controls)
            if (control.text != nullptr && control.text == text)
                return true;
        return false;
    }
    static void ExpectControls(CPropertyPage& page, int id, const char* caption,
                               std::initializer_list<tControl> controls) {
        // The helper runs for several pages in one test, so the caption in the trace tells which
        // of them failed.
        SCOPED_TRACE(caption);
        EXPECT_EQ(page.GetTemplate().id, id);
        EXPECT_STREQ(page.GetTemplate().caption, caption);
        for (const tControl& c : controls) {
            ASSERT_NE(page.GetDlgItem(c.id), nullptr) << c.id;
            if (c.text != nullptr) {
                // The text may stand on any control of the page, not necessarily the one with this
                // id.
                EXPECT_TRUE(HasText(page, c.text)) << c.text;
            }
            EXPECT_EQ(PageTip(page, c.id), c.tip) << c.id;
        }
    }
    // The page's help topic opened, or the user told the help file is missing.
    void ExpectHelp(CPropertyPage& page, const char* topic) {
        SCOPED_TRACE(topic);
        // A folder of its own that starts without a help file, so the first WM_HELP has to end in
        // the message.
        const std::filesystem::path folder = m_folder / "help";
        std::filesystem::create_directories(folder);
        // The program folder is shared state; it is put back at the end, which is reached even
        // after a failed EXPECT.
        const std::string programFolder = GetAllPaths()->programFolder;
        GetAllPaths()->programFolder = folder.string() + "/";
        uiClearAnswers();
        page.SendMessage(WM_HELP);
        bool told = false;
        // The record has to begin with this text; what comes after the path is not checked.
        for (const ModalRecord& record : uiModalRecords())
            told = told || record.text.rfind("Unable to open help file " + (folder / "Tevan6.chm").string(), 0) == 0;
        EXPECT_TRUE(told);
        // The topic lies in a folder named like the help file, beside it. Both files are made, and
        // the .chm may be empty.
        std::filesystem::create_directories(folder / "Tevan6" / "MAP" / "Dialogs");
        std::ofstream(folder / "Tevan6" / "MAP" / "Dialogs" / topic) << "<html></html>";
        std::ofstream(folder / "Tevan6.chm") << "";
        // Forgets the message from the first request, so that the second look covers the new
        // records alone.
        uiClearAnswers();
        page.SendMessage(WM_HELP);
        bool opened = false;
        for (const ModalRecord& record : uiModalRecords())
            opened = opened || record.text == std::string("MAP/Dialogs/") + topic;
        EXPECT_TRUE(opened);
        // One test calls this for four pages in a row. With the folder left in place, the next
        // page would find the help file and its missing-file half would fail.
        std::filesystem::remove_all(folder);
        GetAllPaths()->programFolder = programFolder;
    }
};

TEST_F(DisplayPagesTest, EachPageShowsItsTableCaptionTextsAndTipsAndOpensItsHelp) {
    ForPage<CLegendTextPage>([&](CLegendTextPage& page) {
        ExpectControls(page, 137, "Database Text",
                       {{3086, nullptr, "Select the font to use for the text display"},
                        {3106, nullptr, "Enter the text height for display in 10ths of a millimetre"},
                        {3107, nullptr, "Click here to set the colour for the font"},
                        {3108, nullptr,
                         "Select the field or fields from which to display text (Use shift- and control-click for "
                         "multiple selections)"}});
        // The labels are not tied to an id here, so they are looked for by text alone.
        for (const char* label :
             {"Character Height (10th mm)", "Character Color", "Fields to display on drawing as text"})
            EXPECT_TRUE(HasText(page, label)) << label;
        ExpectHelp(page, "Database_Text_Page.htm");
    });
    ForPage<CLegendLayerPage>([&](CLegendLayerPage& page) {
        ExpectControls(page, 153, "CAD Layer",
                       {{3137, nullptr, "Enter the name of the layer to be used when this theme is plotted"}});
        EXPECT_TRUE(HasText(page, "CAD layer for plotting"));
        EXPECT_TRUE(HasText(page,
                            "The legend, when plotted, will appear on the layer named here. The layer will be "
                            "created if it does not already exist."));
        ExpectHelp(page, "CAD_Layer_Page.htm");
    });
    ForPage<CZoomLimitsPage>([&](CZoomLimitsPage& page) {
        // Both edits are expected to have an empty tip; the notes checked below explain them on
        // the page itself.
        ExpectControls(page, 139, "Zoom Limits", {{3112, nullptr, ""}, {3113, nullptr, ""}});
        // The whole string is compared, including the two spaces after "If" and the line break.
        EXPECT_TRUE(HasText(page,
                            "Upper zoom limit. If  View window is larger than this then don't display this theme. "
                            "Enter a value in current units (e.g. meters).\nA value of zero means no upper limit."));
        EXPECT_TRUE(HasText(page,
                            "Lower zoom limit. If  View window is smaller than this then don't display this theme. "
                            "Enter a value in current units (e.g. meters).\nA value of zero means no lower limit."));
        ExpectHelp(page, "Zoom_Limits_Page.htm");
    });
    ForPage<CSizeWidthRampPage>([&](CSizeWidthRampPage& page) {
        // The ampersand marks the button's access key and is part of the template's text, so it is
        // part of the match.
        ExpectControls(page, 138, "Size/Width Ramp",
                       {{3109, "Start size", "Enter the starting value for the symbol size/line width (0 to 1000)"},
                        {3110, "End size", "Enter the ending value for the symbol size/line width (0 to 1000)"},
                        {3111, "&Generate size ramp", "Click this button to generate the size/width ramp"}});
        ExpectHelp(page, "Size_Width_Ramp_Page.htm");
    });
}

TEST_F(DisplayPagesTest, EachPageIsMadeByItsClass) {
    // Pairs each class's runtime record with its name and a test of the made object's real type.
    // The lambdas capture nothing, which lets them be kept as plain function pointers.
    const struct {
        const CRuntimeClass& type;
        const char* name;
        bool (*isIt)(CWnd*);
    } classes[] = {
        {CLegendTextPage::kRuntimeClass, "CLegendTextPage",
         [](CWnd* w) { return dynamic_cast<CLegendTextPage*>(w) != nullptr; }},
        {CLegendLayerPage::kRuntimeClass, "CLegendLayerPage",
         [](CWnd* w) { return dynamic_cast<CLegendLayerPage*>(w) != nullptr; }},
        {CZoomLimitsPage::kRuntimeClass, "CZoomLimitsPage",
         [](CWnd* w) { return dynamic_cast<CZoomLimitsPage*>(w) != nullptr; }},
        {CSizeWidthRampPage::kRuntimeClass, "CSizeWidthRampPage",
         [](CWnd* w) { return dynamic_cast<CSizeWidthRampPage*>(w) != nullptr; }},
    };
    for (const auto& c : classes) {
        EXPECT_STREQ(c.type.m_lpszClassName, c.name);
        // The caller owns what CreateObject returns, so it is deleted at the end of the round. A
        // null result would fail the check too, as dynamic_cast gives null for it.
        const std::unique_ptr<CWnd> made(c.type.CreateObject());
        EXPECT_TRUE(c.isIt(made.get())) << c.name;
    }
}

// Grown by its frame, each page's lists, edits and notes take the width it
// grows by, the fields list the height too; the rest stays.
TEST_F(DisplayPagesTest, GrownByTheFrameThePagesWiderControlsFollowIt) {
    // The pages are declared before the sheet and so are still there when the sheet goes.
    CLegendTextPage text;
    CLegendLayerPage layer;
    CZoomLimitsPage zoom;
    CSizeWidthRampPage ramp;
    TestLegendPage legendPage(*m_theme);
    text.SetLegendPage(&legendPage);
    layer.SetLegendPage(&legendPage);
    zoom.SetLegendPage(&legendPage);
    ramp.SetLegendPage(&legendPage);
    CResizableSheet sheet("Legend for Parcels");
    // The order decides the indices in the table below: the legend page is 0 and the four display
    // pages are 1 to 4.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&legendPage, &text, &layer, &zoom, &ramp})
        sheet.AddPage(page);
    ASSERT_TRUE(sheet.Create());
    sheet.ShowWindow(SW_SHOW);
    // Lets waiting messages be handled, so that the first places are measured on a settled layout.
    PeekAndPump();
    // States for each control whether it takes the sheet's extra width and its extra height. The
    // fields list and the group around it both grow both ways, which keeps the margin between
    // them.
    const struct {
        int index;
        int id;
        bool wider, taller;
    } controls[] = {
        {1, CLegendTextPage::kFields, true, true},      {1, CLegendTextPage::kFieldsGroup, true, true},
        {1, CLegendTextPage::kFontCombo, false, false}, {1, CLegendTextPage::kHeight, false, false},
        {2, CLegendLayerPage::kLayer, true, false},     {2, CLegendLayerPage::kNote, true, false},
        {3, CZoomLimitsPage::kUpperNote, true, false},  {3, CZoomLimitsPage::kLowerNote, true, false},
        {3, CZoomLimitsPage::kUpper, false, false},     {4, CSizeWidthRampPage::kGenerate, false, false},
    };
    // Gives the place within the page, so that where the sheet stands on the screen does not
    // matter.
    auto place = [&](int index, int id) {
        CWnd& page = *sheet.GetPage(index);
        CRect rect;
        page.GetDlgItem(id)->GetWindowRect(&rect);
        page.ScreenToClient(&rect);
        return rect;
    };
    std::vector<CRect> before;
    for (const auto& c : controls) {
        // Each control is measured with its own page active, before and after the change alike.
        ASSERT_TRUE(sheet.SetActivePage(c.index));
        before.push_back(place(c.index, c.id));
    }
    CRect outer;
    sheet.GetWindowRect(&outer);
    // The growth differs in the two directions, 100 and 60, so a control that took one for the
    // other would be noticed.
    sheet.MoveWindow(outer.left, outer.top, outer.Width() + 100, outer.Height() + 60);
    PeekAndPump();
    // Goes by index, because before[i] was filled in the order of the table.
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const auto& c = controls[i];
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(sheet.SetActivePage(c.index));
        const CRect now = place(c.index, c.id);
        // Growing must not move a control: its top left corner stays and just the right and bottom
        // edges may follow the frame.
        EXPECT_EQ(now.TopLeft(), before[i].TopLeft());
        // A wider control takes the full 100 pixels, not a share of them; the others must keep
        // their exact width.
        EXPECT_EQ(now.Width(), before[i].Width() + (c.wider ? 100 : 0));
        EXPECT_EQ(now.Height(), before[i].Height() + (c.taller ? 60 : 0));
    }
    // Closed here while the pages and the legend page are all still alive.
    sheet.DestroyWindow();
}

}  // namespace
