// The "Color Ramps" page on a real legend sheet: its controls and tips, the
// ramp mode and outline switches, the swatches it paints, the colour chooser
// its swatches open and the ramp it generates.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "cad/base/all_paths.h"
#include "command_output.h"
#include "core/colour_functions.h"
#include "map/legends/colour_ramp_gen.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/colour_ramp_page.h"
#include "map/ui/legend_page_link.h"
#include "platform/gdi/dc.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/user_input.h"
#include "platform/ui/window_pixels.h"
#include "theme_database_fixture.h"
#include "test_legend_page.h"
#include "theme_fixture.h"

namespace {

class ColourRampPageTest : public ThemeDatabaseTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the database side is there for as long
        // as the sheet may need it.
        ThemeDatabaseTest::SetUp();
        uiClearAnswers();
    }
    void TearDown() override {
        // A test that never called ShowPage has no sheet, and one that closed the sheet itself has
        // no window left. Otherwise the window goes here, while the pages and the theme it shows
        // still exist.
        if (m_sheet != nullptr && m_sheet->m_hWnd != nullptr) {
            m_sheet->DestroyWindow();
        }
        uiClearAnswers();
        ThemeDatabaseTest::TearDown();
    }

    // A region theme with three classes and the sheet on the ramp page.
    void ShowPage(std::unique_ptr<CTheme> theme = nullptr) {
        // A test passes its own theme when the legend must hold certain values before the page is
        // first shown. A second call replaces the theme, the legend page and the sheet but uses
        // the same m_page again, so the looping tests destroy the sheet's window before they come
        // back here.
        m_theme = theme != nullptr ? std::move(theme) : NewTheme(kRegionTheme, "Lots");
        // The tests find these three classes at Entries[1] to Entries[3]; index 0 is not one of
        // them.
        for (int i = 0; i < 3; ++i) {
            Legend().CreateColour(0, 0, 0.5);
        }
        m_legendPage = std::make_unique<TestLegendPage>(*m_theme);
        // The ramp page gets its link to the new legend page before the sheet is created, so it is
        // in place when the page is shown.
        m_page.SetLegendPage(m_legendPage.get());
        m_sheet = std::make_unique<CPropertySheet>("Legend Sheet");
        m_sheet->AddPage(m_legendPage.get());
        m_sheet->AddPage(&m_page);
        ASSERT_TRUE(m_sheet->Create());
        m_sheet->ShowWindow(SW_SHOW);
        // The legend page is at index 0 and the ramp page at 1. Tests go to 0 and back to 1 to
        // make the page read the legend again.
        ASSERT_TRUE(m_sheet->SetActivePage(1));
    }
    CLegend& Legend() { return *m_theme->Legend; }
    bool Enabled(int id) { return m_page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // GetSwatch answers in the page's client coordinates, and the click goes to the page at that
    // point, not to the control by its id.
    void ClickControl(int id) { uiClick(&m_page, m_page.GetSwatch(id).CenterPoint()); }
    void ClickButton(int id) {
        CRect r;
        m_page.GetDlgItem(id)->GetWindowRect(&r);
        // GetWindowRect gives screen coordinates, while uiClick takes a point in the page, so the
        // rectangle is converted before its centre is used.
        m_page.ScreenToClient(&r);
        uiClick(&m_page, r.CenterPoint());
    }
    // The colour the page shows at the point.
    COLORREF PixelAt(CPoint point) {
        CBitmap pixels;
        // A new copy of the window is taken on each call, so a test reads what the page shows
        // after its latest click. The bitmap is then selected into a memory DC to read the one
        // pixel.
        EXPECT_TRUE(uiCopyWindowPixels(m_page, pixels));
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&pixels);
        return dc.GetPixel(point.x, point.y);
    }
    // Counts the choosers since the last uiClearAnswers, cancelled ones included. Tests compare
    // running totals, or clear first to count from zero.
    int ChoosersShown() {
        int shown = 0;
        for (const ModalRecord& record : uiModalRecords()) {
            shown += record.kind == "ColorDialog" ? 1 : 0;
        }
        return shown;
    }

    // Members are destroyed in reverse order: the sheet goes first, then the ramp page, the legend
    // page and last the theme, so none of them outlives what it refers to.
    std::unique_ptr<CTheme> m_theme;
    std::unique_ptr<TestLegendPage> m_legendPage;
    CColourRampPage m_page;
    std::unique_ptr<CPropertySheet> m_sheet;
};

}  // namespace

TEST_F(ColourRampPageTest, ThePageShowsItsControlsAndTheirTips) {
    ShowPage();
    EXPECT_EQ(m_page.GetTemplate().id, 136);
    EXPECT_STREQ(m_page.GetTemplate().caption, "Color Ramps");
    const struct {
        int id;
        const char* text;
        const char* tip;
    } controls[] = {
        {3097, "", "Click here to set the start colour of the ramp"},
        {3098, "", "Click here to set the end colour of the ramp"},
        {3099, "", "Displays the current colour ramp"},
        {3100, "RGB Ramp", "Select this option to generate a Red, Green and Blue ramp"},
        {3101, "HSV Ramp", "Select this option to generate a Hue, Saturation and Variance ramp"},
        {3102, "Generate Ramp", "Click this button to generate the colour ramp"},
        {3103, "Outline Colour Inverse", "Check this option to invert the outline colour"},
        {3104, "Fixed Outline Colour", ""},
        {3105, "", "Click here to set the fixed outline colour"},
    };
    for (const auto& c : controls) {
        ASSERT_NE(m_page.GetDlgItem(c.id), nullptr) << c.id;
        std::string text;
        // The text is read from the live control, while caption and id above come from the
        // template.
        m_page.GetDlgItemText(c.id, text);
        EXPECT_EQ(text, c.text) << c.id;
        EXPECT_EQ(PageTip(m_page, c.id), c.tip) << c.id;
    }
    // These labels are looked up by their text alone. A template control may have a null text,
    // which must be ruled out before a std::string is made from it.
    for (const char* label : {"Fill Colours", "Start Colour", "End Colour", "OutLine Colours"}) {
        bool found = false;
        for (const DlgControl& control : m_page.GetTemplate().controls) {
            found = found || (control.text != nullptr && std::string(control.text) == label);
        }
        EXPECT_TRUE(found) << label;
    }
}

TEST_F(ColourRampPageTest, TheModeButtonsShowAndSetTheLegendsRampMode) {
    for (const int hsl : {1, 0}) {
        auto theme = NewTheme(kRegionTheme, "Lots");
        // Set before ShowPage, because the buttons are expected to show the mode the legend
        // already holds.
        theme->Legend->RampHSL = hsl;
        ShowPage(std::move(theme));
        EXPECT_EQ(m_page.IsDlgButtonChecked(3101), hsl != 0 ? 1u : 0u) << hsl;
        EXPECT_EQ(m_page.IsDlgButtonChecked(3100), hsl != 0 ? 0u : 1u) << hsl;
        // Clicks the button that is not checked. With hsl 1 the HSV button 3101 starts checked,
        // 3100 is clicked and RampHSL must be 0 at once, with no Generate needed.
        ClickButton(hsl != 0 ? 3100 : 3101);
        EXPECT_EQ(Legend().RampHSL, hsl != 0 ? 0 : 1) << hsl;
        // ShowPage puts the same m_page on a new sheet in the next round, so the old window has to
        // go first.
        m_sheet->DestroyWindow();
    }
}

TEST_F(ColourRampPageTest, TheInverseSwitchComesFromTheLegendAndGreysTheFixedOutline) {
    auto theme = NewTheme(kRegionTheme, "Lots");
    // The page takes the switch from the legend when it is shown, so it is set beforehand.
    theme->Legend->RampOutlineInverse = 1;
    ShowPage(std::move(theme));
    EXPECT_EQ(m_page.IsDlgButtonChecked(3103), 1u);
    EXPECT_EQ(m_page.GetOutlineInverse(), 1);
    EXPECT_FALSE(Enabled(3104));
    EXPECT_FALSE(Enabled(3105));
    // Clearing it changes the page's value, not the legend's.
    ClickButton(3103);
    EXPECT_EQ(m_page.GetOutlineInverse(), 0);
    EXPECT_EQ(Legend().RampOutlineInverse, 1);
    EXPECT_TRUE(Enabled(3104));
    EXPECT_TRUE(Enabled(3105));
    // Shown again, the page takes the legend's switch back.
    ASSERT_TRUE(m_sheet->SetActivePage(0));
    ASSERT_TRUE(m_sheet->SetActivePage(1));
    EXPECT_EQ(m_page.GetOutlineInverse(), 1);
    EXPECT_FALSE(Enabled(3105));
}

TEST_F(ColourRampPageTest, TheSwatchesShowTheEndsTheRampAndTheFixedOutline) {
    auto theme = NewTheme(kRegionTheme, "Lots");
    // Three clearly different colours, so a swatch that painted one of the others would not pass.
    theme->Legend->RampStartColour = RGB(200, 30, 40);
    theme->Legend->RampEndColour = RGB(20, 90, 210);
    theme->Legend->RampOutlineColour = RGB(1, 120, 7);
    theme->Legend->RampHSL = 0;
    ShowPage(std::move(theme));
    const CRect start = m_page.GetSwatch(3097);
    CRect frame;
    m_page.GetDlgItem(3097)->GetWindowRect(&frame);
    m_page.ScreenToClient(&frame);
    // The swatch is the painted part inside the control's frame: it starts 9 pixels below the
    // frame's top and 4 in from its left, and ends 4 above its bottom.
    EXPECT_EQ(start.top, frame.top + 9);
    EXPECT_EQ(start.left, frame.left + 4);
    EXPECT_EQ(start.bottom, frame.bottom - 4);
    EXPECT_EQ(PixelAt(start.CenterPoint()), RGB(200, 30, 40));
    // The corner pixel too has the colour, so the fill begins right at the rectangle's top left.
    EXPECT_EQ(PixelAt({start.left, start.top}), RGB(200, 30, 40));
    EXPECT_EQ(PixelAt(m_page.GetSwatch(3098).CenterPoint()), RGB(20, 90, 210));
    EXPECT_EQ(PixelAt(m_page.GetSwatch(3105).CenterPoint()), RGB(1, 120, 7));

    // The ramp box in 50 bands, each the ramp's colour at its left edge.
    const CRect box = m_page.GetSwatch(3099);
    CRect boxFrame;
    m_page.GetDlgItem(3099)->GetWindowRect(&boxFrame);
    m_page.ScreenToClient(&boxFrame);
    // The box ends 7 pixels short of the frame, which leaves a strip of plain background to its
    // right.
    EXPECT_EQ(box.right, boxFrame.right - 7);
    // The last argument is 0 like the legend's RampHSL above, so the expected ramp is mixed in the
    // same mode as the page's.
    const CColourRampGen ramp(RGB(200, 30, 40), RGB(20, 90, 210), 0);
    // The step is kept as a fraction because the width need not divide by 50. In a box 120 wide it
    // would be 2.4, and band 13 would start 31.2 pixels from the left edge.
    const double step = box.Width() / 50.0;
    for (const int band : {0, 13, 37, 49}) {
        const double x = box.left + band * step;
        double hue = 0, saturation = 0, lightness = 0;
        // The position works out at band / 50, so band 13 asks for 0.26 and band 49 for 0.98; the
        // last band stops short of the end colour itself. The answer comes as hue, saturation and
        // lightness even in RGB mode, hence the conversion below.
        ramp.GetRampColour((x - box.left) / box.Width(), hue, saturation, lightness);
        // Sampled in the middle of the band, because a band's edge can fall within a pixel and
        // rounding could then pick its neighbour.
        const int middle = static_cast<int>(x + step / 2);
        EXPECT_EQ(PixelAt({middle, box.top + 2}), coreHSLtoRGB(hue, saturation, lightness)) << band;
    }

    // Outlines in the inverse: no fixed colour shown.
    ClickButton(3103);
    EXPECT_NE(PixelAt(m_page.GetSwatch(3105).CenterPoint()), RGB(1, 120, 7));
}

TEST_F(ColourRampPageTest, ClickingASwatchChangesItsColourAndTheTickedSwitchKeepsTheOutlineShut) {
    ShowPage();
    // Kept to compare with after the cancelled chooser, as this test does not set the end colour
    // itself.
    const COLORREF end = Legend().RampEndColour;
    // The script gives the colour as hex digits in the order red, green, blue.
    uiQueueAnswer(IDOK, "#102030");
    ClickControl(3097);
    EXPECT_EQ(Legend().RampStartColour, RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(PixelAt(m_page.GetSwatch(3097).CenterPoint()), RGB(0x10, 0x20, 0x30));
    // A cancelled chooser leaves the colour.
    uiQueueAnswer(IDCANCEL);
    ClickControl(3098);
    EXPECT_EQ(Legend().RampEndColour, end);
    // The cancelled chooser counts as well as the accepted one.
    EXPECT_EQ(ChoosersShown(), 2);

    uiQueueAnswer(IDOK, "#A0B0C0");
    ClickControl(3105);
    EXPECT_EQ(Legend().RampOutlineColour, RGB(0xA0, 0xB0, 0xC0));
    EXPECT_EQ(ChoosersShown(), 3);
    // Ticked: a click on the fixed outline swatch opens nothing.
    ClickButton(3103);
    uiClearAnswers();
    // An answer is left waiting, so a chooser that opened after all would turn the outline to
    // RGB(0, 0, 1) as well as add a record.
    uiQueueAnswer(IDOK, "#000001");
    ClickControl(3105);
    EXPECT_EQ(ChoosersShown(), 0);
    EXPECT_EQ(Legend().RampOutlineColour, RGB(0xA0, 0xB0, 0xC0));
    // Nor does a click beside the swatches.
    ClickButton(3104);
    EXPECT_EQ(ChoosersShown(), 0);
}

TEST_F(ColourRampPageTest, GenerateRampRecoloursAChartsClassesWithThePagesSwitchAndShowsTheFirstPage) {
    ShowPage();
    // Pure red and pure blue can be checked exactly after their way through hue, saturation and
    // lightness in the HSV mode chosen below.
    Legend().RampStartColour = RGB(255, 0, 0);
    Legend().RampEndColour = RGB(0, 0, 255);
    Legend().RampOutlineColour = RGB(3, 3, 3);
    Legend().RampOutlineInverse = 0;
    // Leaving the page and coming back makes it load the legend's switch, now 0, so that the click
    // that follows is sure to turn it on.
    ASSERT_TRUE(m_sheet->SetActivePage(0));
    ASSERT_TRUE(m_sheet->SetActivePage(1));
    ClickButton(3103);  // the page's switch on, the legend's left off
    ClickButton(3101);
    // A mark placed by hand: object 7 in class 2. That it is still the one entry after Generate
    // shows that the objects were left as they were.
    Legend().ObjectEntries[7] = ItemSelector{2, 0};
    ClickButton(3102);
    EXPECT_EQ(m_sheet->GetActiveIndex(), 0);
    // The first class gets the ramp's start and the last its end. The class between is checked
    // through its outline alone.
    EXPECT_EQ(Legend().Entries[1]->BrushColor, RGB(255, 0, 0));
    EXPECT_EQ(Legend().Entries[3]->BrushColor, RGB(0, 0, 255));
    for (int i = 1; i <= 3; ++i) {
        // Each outline is the inverse of its own fill. Had the legend's switch been used, which is
        // off, the pens would have the fixed RGB(3, 3, 3).
        EXPECT_EQ(Legend().Entries[i]->PenColor, mapInverseColour(Legend().Entries[i]->BrushColor)) << i;
    }
    // Generating uses the page's switch but does not write it back to the legend.
    EXPECT_EQ(Legend().RampOutlineInverse, 0);
    // Not classified again.
    EXPECT_EQ(Legend().ObjectEntries.size(), 1u);
}

TEST_F(ColourRampPageTest, GenerateRampOnTheThematicTableClassifiesWithTheLegendPagesSettings) {
    // Four lots with areas 5, 15, 25 and 35, so that two of them share a class under the bounds
    // below.
    OpenProject(CoordTable("Lots_Crd") + ThemeRow("Lots", kRegionTheme, "Lots_Crd", "Lots_Atr") +
                "CREATE TABLE Lots_Atr (GG_ID LONG, Area DOUBLE);"
                "INSERT INTO Lots_Atr VALUES (1, 5), (2, 15), (3, 25), (4, 35);");
    auto theme = NewTheme(kRegionTheme, "Lots");
    // The column that ties an attribute row to its object; the ids checked at the end are its
    // values.
    theme->KeyName = "GG_ID";
    ShowPage(std::move(theme));
    // The lower bounds of classes 1 to 3: class 1 starts at 0, class 2 at 10 and class 3 at 30.
    const char* bounds[] = {"0", "10", "30"};
    for (int i = 1; i <= 3; ++i) {
        Legend().Entries[i]->FieldValue = bounds[i - 1];
    }
    // Switched on after the page is shown, which is early enough because the legend page is asked
    // when Generate is clicked.
    m_legendPage->thematic = true;
    Legend().RampOutlineColour = RGB(3, 3, 3);
    ClickButton(3102);
    EXPECT_EQ(m_sheet->GetActiveIndex(), 0);
    // HSL mode: the start colour through its hue, saturation and lightness.
    double hue = 0, saturation = 0, lightness = 0;
    // The trip through HSL and back can shift a channel by rounding, so the expected colour makes
    // the same trip instead of being compared with the start colour directly.
    coreRGBtoHSL(Legend().RampStartColour, hue, saturation, lightness);
    EXPECT_EQ(Legend().Entries[1]->BrushColor, coreHSLtoRGB(hue, saturation, lightness));
    EXPECT_EQ(Legend().Entries[3]->PenColor, RGB(3, 3, 3));
    // Object 1 with area 5 falls in class 1, objects 2 and 3 with 15 and 25 both in class 2, and
    // object 4 with 35 in class 3.
    for (const auto& [id, klass] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 3}}) {
        EXPECT_EQ(Legend().ObjectEntries[id].Index, klass) << id;
    }
}

TEST_F(ColourRampPageTest, HelpOpensThePagesTopicOrSaysTheFileIsMissing) {
    ShowPage();
    const std::filesystem::path folder = m_folder.Path();
    // The paths are shared by the whole program, so the old folder is put back at the end. The
    // checks between are EXPECTs, which let the test run on to that line.
    const std::string programFolder = GetAllPaths()->programFolder;
    GetAllPaths()->programFolder = folder.string() + "/";
    m_page.SendMessage(WM_HELP);
    bool told = false;
    for (const ModalRecord& record : uiModalRecords()) {
        // Finding the text at position 0 means the message starts with it; whatever follows the
        // path is left open.
        told = told || record.text.rfind("Unable to open help file " + (folder / "Tevan6.chm").string(), 0) == 0;
    }
    EXPECT_TRUE(told);
    // Without this the second look through the records would also go over those of the first
    // WM_HELP.
    uiClearAnswers();
    std::filesystem::create_directories(folder / "Tevan6" / "MAP" / "Dialogs");
    // The topic is a file in a folder named like the help file and lying beside it. The .chm
    // itself may be empty; it has to exist.
    std::ofstream(folder / "Tevan6" / "MAP" / "Dialogs" / "Colour_Ramps_Page.htm") << "<html></html>";
    std::ofstream(folder / "Tevan6.chm") << "";
    m_page.SendMessage(WM_HELP);
    bool opened = false;
    for (const ModalRecord& record : uiModalRecords()) {
        opened = opened || record.text == "MAP/Dialogs/Colour_Ramps_Page.htm";
    }
    EXPECT_TRUE(opened);
    GetAllPaths()->programFolder = programFolder;
}


TEST_F(ColourRampPageTest, ASwatchOpensTheChooserUpToItsEdgesAndNotOnItsFrame) {
    ShowPage();
    const CRect s = m_page.GetSwatch(3097);
    CRect frame;
    m_page.GetDlgItem(3097)->GetWindowRect(&frame);
    m_page.ScreenToClient(&frame);
    const struct {
        CPoint at;
        int shown;
    } clicks[] = {
        {{s.left, s.top}, 1},      {{s.right - 1, s.bottom - 1}, 1}, {{s.left - 1, s.top}, 0},
        {{s.left, s.top - 1}, 0},  {{s.right, s.top + 1}, 0},        {{s.left + 1, s.bottom}, 0},
        {{frame.left + 1, frame.top + 1}, 0},
    };
    for (const auto& click : clicks) {
        // Cleared for each click, so the count is 0 or 1 for that click alone and an answer not
        // used does not wait for the next.
        uiClearAnswers();
        // Cancel keeps the legend's colour the same from one click to the next.
        uiQueueAnswer(IDCANCEL);
        uiClick(&m_page, click.at);
        EXPECT_EQ(ChoosersShown(), click.shown) << click.at.x << "," << click.at.y;
    }
    // The ramp box is only shown.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "#000001");
    uiClick(&m_page, m_page.GetSwatch(3099).CenterPoint());
    EXPECT_EQ(ChoosersShown(), 0);
}

TEST_F(ColourRampPageTest, EveryColumnOfTheRampBoxAgreesWithColorsys) {
    // colorsys paints the same 50 bands: a band from each running position
    // to the next, in the ramp's colour there, and nothing right of the box.
    // Band k's channels in RGB mode are cut from k / 50 exactly (Fraction).
    const std::pair<COLORREF, COLORREF> ends[] = {
        {RGB(200, 30, 40), RGB(20, 90, 210)}, {RGB(20, 90, 210), RGB(200, 30, 40)}, {RGB(128, 128, 128), RGB(10, 200, 60)}};
    // Both modes are run with a ramp, its reverse, and one that starts from a grey. A grey has no
    // hue of its own; colorsys gives it hue 0 and saturation 0, and the page has to mix from the
    // same values.
    for (const int hsl : {1, 0}) {
        for (const auto& [start, end] : ends) {
            auto theme = NewTheme(kRegionTheme, "Lots");
            theme->Legend->RampStartColour = start;
            theme->Legend->RampEndColour = end;
            theme->Legend->RampHSL = hsl;
            ShowPage(std::move(theme));
            const CRect box = m_page.GetSwatch(3099);
            CRect frame;
            m_page.GetDlgItem(3099)->GetWindowRect(&frame);
            m_page.ScreenToClient(&frame);
            // The script prints one line per column: its number and three channels, or -1 three
            // times where no band paints. In HSL mode the three parts are mixed straight from one
            // end to the other, without taking the shorter way round the hue circle, and the hue
            // is rounded to whole degrees with 360 becoming 0. In RGB mode the channels are mixed
            // and cut to whole numbers first: red from 200 to 20 at band 13 is 153.2, so 153.
            std::ostringstream script;
            script << "import colorsys,math\nfrom fractions import Fraction as F\n"
                   << "s=(" << int(GetRValue(start)) << "," << int(GetGValue(start)) << "," << int(GetBValue(start))
                   << ")\n"
                   << "e=(" << int(GetRValue(end)) << "," << int(GetGValue(end)) << "," << int(GetBValue(end)) << ")\n"
                   << "L,R=" << box.left << "," << box.right << "\nW=R-L\nstep=W/50\nx=L\nband=0\ncols={}\n"
                   << "while int(x)<R:\n t=(x-L)/W\n"
                   << (hsl != 0 ? " a=colorsys.rgb_to_hls(*[v/255 for v in s])\n"
                                  " b=colorsys.rgb_to_hls(*[v/255 for v in e])\n"
                                  " h,l,c=[a[k]+t*(b[k]-a[k]) for k in range(3)]\n"
                                : " h,l,c=colorsys.rgb_to_hls(*[math.trunc(s[k]+F(band,50)*(e[k]-s[k]))/255 for k in range(3)])\n")
                   << " r,g,b=colorsys.hls_to_rgb(round(h*360)%360/360,l,c)\n"
                   << " for p in range(int(x),int(x+step)): cols[p]=(int(r*255),int(g*255),int(b*255))\n"
                   << " x+=step\n band+=1\n"
                   << "for p in range(L," << frame.right - 1 << "): print(p,*cols.get(p,(-1,-1,-1)))\n";
            // The script is passed to the shell between double quotes, so its own text must not
            // contain any.
            std::istringstream lines(CommandOutput("/usr/bin/python3 -c \"" + script.str() + "\""));
            CBitmap pixels;
            ASSERT_TRUE(uiCopyWindowPixels(m_page, pixels));
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            dc.SelectObject(&pixels);
            // Taken right of the box, in the last column the script lists: the box ends at
            // frame.right - 7.
            const COLORREF background = dc.GetPixel(frame.right - 2, box.top + 3);
            int column = 0, red = 0, green = 0, blue = 0, columns = 0;
            while (lines >> column >> red >> green >> blue) {
                ++columns;
                const COLORREF shown = dc.GetPixel(column, box.top + 3);
                // The script's mark for a column outside the bands, which must look like the
                // background.
                if (red < 0) {
                    EXPECT_EQ(shown, background) << hsl << " column " << column;
                    continue;
                }
                // One step of tolerance per channel, because the script cuts the channel to a
                // whole number and a tiny difference in the sums can move it to the next.
                EXPECT_NEAR(GetRValue(shown), red, 1) << hsl << " column " << column;
                EXPECT_NEAR(GetGValue(shown), green, 1) << hsl << " column " << column;
                EXPECT_NEAR(GetBValue(shown), blue, 1) << hsl << " column " << column;
            }
            // If the script failed and printed nothing, the loop above would check nothing and
            // still pass; the count of columns rules that out.
            EXPECT_EQ(columns, frame.right - 1 - box.left) << hsl;
            m_sheet->DestroyWindow();
        }
    }
}
