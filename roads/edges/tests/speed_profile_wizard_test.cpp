// The speed profile wizard walked page by page over roads whose design
// levels are stored in their sections: the first page's settings and
// pictures, the run's cases seen on the second page, the lanes Finish hands
// on, the print, the graph, and the command from its row with the lanes it
// applies to the edge sheets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/graph.h"
#include "core/grid_window.h"
#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "edges/edge_control.h"
#include "horizontal/road_elements.h"
#include "pdf_page.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/ui/controls.h"
#include "roads/road_edges.h"
#include "roads/speed_profile.h"
#include "spread/spread_frame.h"
#include "vertical/speed_profile_sheet.h"
#include "vertical_fixture.h"

namespace {

// Layer 128 of a section: a single road's level, or a dual road's left
// and right.
struct WizardLevels {
    // A single road takes its one level from left, stored at offset 0, and right goes unused; a
    // dual road stores left at offset -1 and right at offset 1.
    double left;
    double right;
};
using WizardRoadShape = std::function<WizardLevels(double chainage)>;

// Run types these in list order, and each entry loses the focus before the next is typed, so a
// later field is checked against what the earlier ones left behind.
struct WizardTyped {
    int id;
    const char* text;
};

}  // namespace

// Drives the wizard modelessly: MakeRoad stores the road, Open shows the sheet, and Run fills in
// the first page and presses Next, which makes the profile and turns to the output page. The grid
// readers need that second page's windows, and HandedLanes has something to read once Finish has
// filled m_lanes. A test that wants a second road must first take down the sheet, empty m_lanes
// and close the road, as the cases test does.
class SpeedProfileWizardTest : public VerticalTest {
public:
    // The sheet was given the base fixture's frame and m_lanes, so its window and object go before
    // the lanes are destroyed and before the base class tears down.
    void TearDown() override {
        if (m_sheet)
            m_sheet->DestroyWindow();
        m_sheet.reset();
        m_lanes.Destroy();
        // With the error code overload, a PDF that was never written raises no exception here.
        std::error_code gone;
        if (!m_pdf.empty())
            std::filesystem::remove(m_pdf, gone);
        VerticalTest::TearDown();
    }

    // Sections every step metres from first to last with the shape's
    // levels, none at the chainages left bare; the road left open.
    void MakeRoad(bool dual, double first, double last, double step, const WizardRoadShape& shape,
                  const std::vector<double>& bare = {}) {
        // Dual has to be in the design file before the road is initialised and opened from it.
        WriteDesign(1, std::string("[Vazuv]\nRange=0,0\n[Carriageways]\nDual=") + (dual ? "1" : "0") + "\n");
        dbfRoadInit(1, 1);
        // A failed ASSERT leaves this helper alone and the calling test goes on, so later failures
        // in a test may only follow from this one.
        ASSERT_EQ(dbfRoadOpen(), 1);
        // The small margin keeps the last chainage in when summed steps overshoot it by a rounding
        // error: 0 to 200 by 20 gives 11 chainages.
        for (double c = first; c <= last + 1e-9; c += step) {
            CHGBASE record{};
            // The chainage goes in for a bare one too, so that it exists in the road but has no
            // level section.
            ASSERT_NE(dbfInsertChainage(c, &record), 0u);
            bool leftBare = false;
            for (const double b : bare)
                leftBare = leftBare || std::fabs(b - c) < 1e-9;
            if (leftBare)
                continue;
            // A fresh section for each chainage, so no offsets carry over from the one before; its
            // capacity is set before any offset is added.
            auto section = std::make_unique<XSECTION>();
            section->capacity = kSectionCapacity;
            section->chainage = c;
            const WizardLevels levels = shape(c);
            if (dual) {
                ASSERT_EQ(dbfAddOffsetElevation(-1, levels.left, 0, 0, section.get()), 1);
                ASSERT_EQ(dbfAddOffsetElevation(1, levels.right, 0, 0, section.get()), 1);
            } else {
                ASSERT_EQ(dbfAddOffsetElevation(0, levels.left, 0, 0, section.get()), 1);
            }
            ASSERT_EQ(dbfStoreSect(c, 128, section.get()), 1);
        }
    }

    // Wizard mode is set before the window is made. Create, unlike a modal run, returns with the
    // sheet still open, so the test can go on sending it messages.
    CSpeedProfileSheet& Open() {
        m_sheet = std::make_unique<CSpeedProfileSheet>(m_frame.get(), &m_lanes);
        m_sheet->SetWizardMode();
        EXPECT_TRUE(m_sheet->Create(m_frame.get()));
        return *m_sheet;
    }
    // Next, Back and Finish belong to the sheet, while a page's own buttons go through
    // PressOnPage. SendMessage returns after the handling is done, so results can be checked on
    // the next line.
    void Press(int button) { m_sheet->SendMessage(WM_COMMAND, MAKELONG(button, BN_CLICKED), 0); }
    void PressOnPage(int button) { Page().SendMessage(WM_COMMAND, MAKELONG(button, BN_CLICKED), 0); }
    int PageShown() const { return m_sheet->GetActiveIndex(); }
    // Needs an open sheet. Control ids are looked up on whichever page is active, so the same call
    // reads another page after Next or Back.
    CPropertyPage& Page() const { return *m_sheet->GetActivePage(); }
    std::string Text(int id) const {
        std::string text;
        Page().GetDlgItemText(id, text);
        return text;
    }
    // Setting the text alone would not make the page take the value; the lost focus does, and it
    // may bring a message or a corrected text, as when 150 becomes 120.000.
    void Type(int id, const std::string& text) {
        CWnd& field = *Page().GetDlgItem(id);
        field.SetWindowText(text.c_str());
        field.SendMessage(WM_KILLFOCUS, 0, 0);
    }
    // Checking a radio button sends no notification, so the click is sent as well; the page swaps
    // its picture on it.
    void Click(int button) {
        Page().CheckRadioButton(CSpeedProfileDlg::kDriveLeft, CSpeedProfileDlg::kDriveRight, button);
        Page().SendMessage(WM_COMMAND, MAKELONG(button, BN_CLICKED), 0);
    }
    // The choice is set without a selection message, so the page has to read the box itself when
    // Next is pressed.
    void ChooseCarriageway(int index) {
        static_cast<CComboBox*>(Page().GetDlgItem(CSpeedProfileDlg::kCarriageway))->SetCurSel(index);
    }
    // The first page filled in and Next pressed; the messages answered OK.
    void Run(const std::vector<WizardTyped>& typed, int carriageway = 0, int drive = CSpeedProfileDlg::kDriveLeft) {
        Open();
        for (const WizardTyped& t : typed)
            Type(t.id, t.text);
        ChooseCarriageway(carriageway);
        Click(drive);
        // Answers for up to three messages, queued before Next because the messages come up while
        // Next is being handled.
        for (int i = 0; i < 3; ++i)
            uiQueueAnswer(IDOK);
        Press(ID_WIZNEXT);
    }

    CGridWindow& ProfileGrid() const { return *m_sheet->OutputPage().ProfileGrid(); }
    CGridWindow& LaneGrid() const { return *m_sheet->OutputPage().LaneGrid(); }
    // The profile grid's rows as (chainage, speed, grade).
    std::vector<Coord> ProfileRows() const {
        // Reading stops at the first row with an empty chainage. The cases test compares the
        // number of rows with the profile's own count, so a gap in the grid would show up there.
        std::vector<Coord> rows;
        for (long r = 1; r <= ProfileGrid().GetMaxRow() && !ProfileGrid().GetTextRC(r, 1).empty(); ++r)
            rows.emplace_back(ProfileGrid().GetNumberRC(r, 1), ProfileGrid().GetNumberRC(r, 2),
                              ProfileGrid().GetNumberRC(r, 3));
        return rows;
    }
    // The lanes are copied out of the list. In a lane that Finish hands on, second is the lower
    // chainage and third the higher, whatever the direction of travel.
    std::vector<Coord> HandedLanes() const {
        std::vector<Coord> lanes;
        for (UI_ELEMENT* e = m_lanes.Get(0); e != nullptr; e = e->Next())
            lanes.push_back(*static_cast<Coord*>(e));
        return lanes;
    }
    std::string PrintTo() {
        // The process id keeps test processes running side by side from writing the same file; a
        // second print in one test replaces the first. Keeping the name in m_pdf lets TearDown
        // remove the file.
        m_pdf = (std::filesystem::temp_directory_path() / ("speed_wizard_" + std::to_string(::getpid()) + ".pdf"))
                    .string();
        // Answers left over from Run would otherwise be taken by the print dialog in place of the
        // one that carries the file name.
        uiClearAnswers();
        uiQueueAnswer(IDOK, m_pdf);
        PressOnPage(CSpeedProfileOutputDlg::kPrint);
        return m_pdf;
    }

    std::unique_ptr<CSpeedProfileSheet> m_sheet;
    // Declared after m_sheet, so it would be destroyed before it; TearDown therefore releases the
    // sheet explicitly first.
    UI_LIST m_lanes;
    std::string m_pdf;
};

namespace {

// Where the first page of a PDF has pixels of a list's colour, in
// millimetres from the page's top left; empty when there are none.
struct WizardInk {
    int count = 0;
    // The limits start inside out, so the first matching pixel sets all four; with count 0 they
    // mean nothing.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};
// Renders the page with the pdftoppm tool and scans the picture for pixels the colour test
// accepts. If the tool is missing or fails, the result is empty and the callers' checks on count
// fail.
WizardInk WizardPageInk(const std::string& pdf, bool (*colour)(int r, int g, int b)) {
    constexpr int kDpi = 100;
    const std::string stem = pdf + ".colour";
    WizardInk ink;
    // With -singlefile the tool writes the first page alone and adds no page number, so the
    // picture is found at the stem plus .ppm.
    if (std::system(("pdftoppm -singlefile -r " + std::to_string(kDpi) + " '" + pdf + "' '" + stem + "' 2>/dev/null")
                        .c_str()) != 0)
        return ink;
    std::ifstream in(stem + ".ppm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    // One whitespace character stands between the header and the pixel bytes; left unread it would
    // shift every colour by a byte.
    in.get();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    std::filesystem::remove(stem + ".ppm");
    // 25.4 / 100 gives 0.254 mm a pixel, so pixel 400 lies at 101.6 mm.
    const double mm = 25.4 / kDpi;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows follow one another from the top, three bytes a pixel: with a width of 800,
            // pixel x 5 of row 2 starts at byte (1600 + 5) * 3 = 4815.
            const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            if (!colour(p[0], p[1], p[2]))
                continue;
            ++ink.count;
            ink.left = std::min(ink.left, x * mm);
            // A pixel is placed by its left and top edge, so right and bottom fall up to 0.254 mm
            // short of the ink's true limits.
            ink.right = std::max(ink.right, x * mm);
            ink.top = std::min(ink.top, y * mm);
            ink.bottom = std::max(ink.bottom, y * mm);
        }
    return ink;
}

// Pixels blended with white at a line's edge fail this: half red on white is about 255, 128, 128
// and is not counted, so the ink found is the line's core.
bool WizardRed(int r, int g, int b) {
    return r > 200 && g < 90 && b < 90;
}
bool WizardGreen(int r, int g, int b) {
    return g > 200 && r < 90 && b < 90;
}

// Level, then a climb of grade (a fraction) from `from` to `to` metres
// along the travel, level again beyond.
WizardLevels WizardClimb(double along, double from, double to, double grade) {
    // With from 200, to 600 and grade 0.06 the level is 100 at 100 m, 112 at 400 m and 124 from
    // 600 m on. std::clamp needs from no greater than to.
    const double level = 100.0 + grade * (std::clamp(along, from, to) - from);
    return {level, level};
}

}  // namespace

TEST_F(SpeedProfileWizardTest, FirstPageShowsTheStoredSettingsAndSwapsItsPicture) {
    MakeRoad(true, 0, 200, 20, [](double) { return WizardLevels{100, 100}; });
    // Stored before Open, because the page fills its fields when it is created. The weight is not
    // stored here, so the 44.000 below is the wizard's own default.
    dbfSetRoadDefaultDouble("SpeedProfile", "Power", 210.5);
    dbfSetRoadDefaultInt("SpeedProfile", "Carriageway", 1);
    dbfSetRoadDefaultInt("SpeedProfile", "Drive", 1);
    Open();
    EXPECT_EQ(PageShown(), 0);
    // No chainages are stored either; the page shows the first and last of the road just made.
    EXPECT_EQ(Text(CSpeedProfileDlg::kStartChg), "0.000");
    EXPECT_EQ(Text(CSpeedProfileDlg::kEndChg), "200.000");
    EXPECT_EQ(Text(CSpeedProfileDlg::kPower), "210.500");
    EXPECT_EQ(Text(CSpeedProfileDlg::kWeight), "44.000");
    EXPECT_EQ(Text(CSpeedProfileDlg::kCarriagewayLabel), "Carriageway");
    EXPECT_EQ(Text(CSpeedProfileDlg::kCarriageway), "Right");
    auto& page = static_cast<CSpeedProfileDlg&>(Page());
    // Drive was stored as 1, so the right picture is up before anything is clicked.
    EXPECT_EQ(page.ShownPicture(), CSpeedProfileDlg::kRightPicture);
    Click(CSpeedProfileDlg::kDriveLeft);
    EXPECT_EQ(page.ShownPicture(), CSpeedProfileDlg::kLeftPicture);

    // The two pictures are resources of their own and tell the sides apart.
    CBitmap left, right;
    ASSERT_TRUE(AfxLoadBitmap(left, "#335"));
    ASSERT_TRUE(AfxLoadBitmap(right, "#336"));
    CDC l, r;
    l.CreateCompatibleDC(nullptr);
    r.CreateCompatibleDC(nullptr);
    CBitmap* oldL = l.SelectObject(&left);
    CBitmap* oldR = r.SelectObject(&right);
    // Every second pixel of a 170 by 130 area is compared, 85 * 65 = 5525 samples, and more than
    // 50 must differ.
    int differing = 0;
    for (int y = 0; y < 130; y += 2)
        for (int x = 0; x < 170; x += 2)
            differing += l.GetPixel(x, y) != r.GetPixel(x, y) ? 1 : 0;
    // The old bitmaps go back first, since a GDI bitmap should not be deleted while it is selected
    // into a DC.
    l.SelectObject(oldL);
    r.SelectObject(oldR);
    EXPECT_GT(differing, 50);
}

TEST_F(SpeedProfileWizardTest, ASingleRoadHasOneLaneAndTheFirstPageStaysWhenItCannotRun) {
    MakeRoad(false, 0, 200, 20, [](double) { return WizardLevels{100, 100}; });
    // Index 1 would be the right side on a dual road; on a single road the page shows Left in
    // spite of it.
    dbfSetRoadDefaultInt("SpeedProfile", "Carriageway", 1);
    Open();
    EXPECT_EQ(Text(CSpeedProfileDlg::kCarriagewayLabel), "Lane");
    EXPECT_EQ(Text(CSpeedProfileDlg::kCarriageway), "Left");
    // A value put back into its range is not run with.
    uiQueueAnswer(IDOK);
    // 150 is above what the field accepts and comes back as 120.000. The Next that follows must
    // leave the first page up, so the user sees the changed value before a run.
    Type(CSpeedProfileDlg::kOperatingSpeed, "150");
    uiQueueAnswer(IDOK);
    Press(ID_WIZNEXT);
    EXPECT_EQ(PageShown(), 0);
    EXPECT_EQ(Text(CSpeedProfileDlg::kOperatingSpeed), "120.000");
    // Without the road open nothing runs and nothing is told.
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    dbfRoadInit(0, 1);
    ASSERT_EQ(dbfRoadIsOpen(), 0);
    Type(CSpeedProfileDlg::kPower, "300");
    // Cleared again after the typing, so that the records checked below come from this Next alone.
    uiClearAnswers();
    Press(ID_WIZNEXT);
    EXPECT_EQ(PageShown(), 0);
    EXPECT_TRUE(uiModalRecords().empty());
}

// The run's cases as the second page shows them.
TEST_F(SpeedProfileWizardTest, TheRunsCasesOnTheSecondPage) {
    using K = CSpeedProfileDlg;
    // The texts are typed in order; carriageway is the index in the box and drive a radio button's
    // id. check gets the fixture so that it can go on to read grids and press Finish.
    struct Case {
        const char* name;
        bool dual;
        WizardRoadShape shape;
        std::vector<double> bare;
        std::vector<WizardTyped> typed;
        int carriageway;
        int drive;
        std::function<void(SpeedProfileWizardTest&, const std::vector<Coord>&)> check;
    };
    const Case cases[] = {
        // First: the later roads give chainages 0 and 20 their sections again.
        {"chainages without a level section are passed over without a point",
         false,
         [](double c) { return WizardClimb(c, 0, 200, 0.02); },
         {0.0, 20.0},
         {{K::kStartChg, "0"}, {K::kEndChg, "200"}},
         0,
         K::kDriveLeft,
         [](SpeedProfileWizardTest&, const std::vector<Coord>& rows) {
             // 0 to 200 by 20 has 11 chainages; without 0 and 20, 9 remain and the profile starts
             // at 40.
             ASSERT_EQ(rows.size(), 9u);
             EXPECT_DOUBLE_EQ(rows[0].first, 40.0);
             EXPECT_DOUBLE_EQ(rows[0].second, 100.0);
             // The first point has no point before it to measure a grade from. The next rises 0.4
             // m over 20 m, which the grid shows as 2 percent.
             EXPECT_DOUBLE_EQ(rows[0].third, 0.0);
             EXPECT_NEAR(rows[1].third, 2.0, 1e-3);
         }},
        {"down the chainages: the lane's From above its To, handed on as lower and higher",
         true,
         // The right carriageway climbs 7 % travelling down from 800 to 400.
         [](double c) { return WizardLevels{100, WizardClimb(1000 - c, 200, 600, 0.07).right}; },
         {},
         {{K::kStartChg, "0"}, {K::kEndChg, "1000"}},
         1,
         K::kDriveLeft,
         [](SpeedProfileWizardTest& t, const std::vector<Coord>& rows) {
             // Travelling on the right carriageway with driving on the left runs against the
             // chainages, so the rows start at 1000 and fall to 0.
             EXPECT_DOUBLE_EQ(rows.front().first, 1000.0);
             EXPECT_DOUBLE_EQ(rows.back().first, 0.0);
             const double from = t.LaneGrid().GetNumberRC(1, 2), to = t.LaneGrid().GetNumberRC(1, 3);
             EXPECT_EQ(t.LaneGrid().GetTextRC(1, 1), "1");
             // The grid keeps the lane in the direction of travel. The climb begins at 800, so the
             // speed can fall to the limit only at some chainage below that.
             EXPECT_GT(from, to);
             EXPECT_LT(from, 800.0);
             EXPECT_GT(from, 400.0);
             // The lane opens at the first point at or below 80 km/h.
             for (std::size_t i = 1; i < rows.size(); ++i)
                 if (rows[i].first == from) {
                     EXPECT_LE(rows[i].second, 80.0);
                     EXPECT_GT(rows[i - 1].second, 80.0);
                 }
             t.Press(ID_WIZFINISH);
             const std::vector<Coord> lanes = t.HandedLanes();
             ASSERT_EQ(lanes.size(), 1u);
             EXPECT_DOUBLE_EQ(lanes[0].first, 0.0);
             // Finish swaps the two ends: the grid's To, the smaller chainage here, is handed on
             // as second and its From as third.
             EXPECT_DOUBLE_EQ(lanes[0].second, to);
             EXPECT_DOUBLE_EQ(lanes[0].third, from);
         }},
        {"a vehicle stopping: a last point of speed 0 and a lane to it",
         false,
         [](double c) { return WizardClimb(c, 100, 400, 0.25); },
         {},
         {{K::kStartChg, "0"}, {K::kEndChg, "400"}, {K::kInitialSpeed, "30"}, {K::kWeight, "100"},
          {K::kPower, "50"}},
         0,
         K::kDriveLeft,
         [](SpeedProfileWizardTest& t, const std::vector<Coord>& rows) {
             // A climb of 25 percent with 100 tons and 50 kW brings the vehicle to rest before
             // 400, and the profile ends there.
             EXPECT_DOUBLE_EQ(rows.back().second, 0.0);
             EXPECT_LT(rows.back().first, 400.0);
             // Written as i + 1 < size so that the last row, the stop itself, is left out and an
             // empty list cannot wrap the unsigned size.
             for (std::size_t i = 0; i + 1 < rows.size(); ++i)
                 EXPECT_GT(rows[i].second, 0.0) << rows[i].first;
             // The vehicle starts at 30, already under the 80 of the least speed, so the lane
             // opens at the very first point and runs on to the stop.
             EXPECT_DOUBLE_EQ(t.LaneGrid().GetNumberRC(1, 2), 0.0);
             EXPECT_DOUBLE_EQ(t.LaneGrid().GetNumberRC(1, 3), rows.back().first);
             EXPECT_TRUE(t.LaneGrid().GetTextRC(2, 2).empty());
         }},
        {"an initial speed above the operating speed is only the first point's",
         false,
         [](double) { return WizardLevels{100, 100}; },
         {},
         {{K::kStartChg, "0"}, {K::kEndChg, "200"}, {K::kInitialSpeed, "120"}, {K::kOperatingSpeed, "80"}},
         0,
         K::kDriveLeft,
         [](SpeedProfileWizardTest&, const std::vector<Coord>& rows) {
             EXPECT_DOUBLE_EQ(rows.front().second, 120.0);
             for (std::size_t i = 1; i < rows.size(); ++i)
                 EXPECT_LE(rows[i].second, 80.0) << rows[i].first;
         }},
        {"a frontal area of 0: warned, then run without wind",
         false,
         [](double c) { return WizardClimb(c, 0, 200, 0.03); },
         {},
         {{K::kStartChg, "0"}, {K::kEndChg, "200"}, {K::kFrontalArea, "0"}},
         0,
         K::kDriveLeft,
         [](SpeedProfileWizardTest&, const std::vector<Coord>& rows) {
             // The run goes on after the warning: 0 to 200 by 20 gives its full 11 points.
             EXPECT_EQ(rows.size(), 11u);
             bool warned = false;
             for (const ModalRecord& r : uiModalRecords())
                 warned = warned || (r.caption == "Ignoring Wind resistance" &&
                                     r.text == "You specified a Frontal Area equal to Zero. Wind resistance will "
                                               "therefore be ignored");
             EXPECT_TRUE(warned);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeRoad(c.dual, 0, 1000, 20, c.shape, c.bare);
        // Clears the records as well as the answers, so a case finds its own messages and not
        // those of the case before.
        uiClearAnswers();
        Run(c.typed, c.carriageway, c.drive);
        ASSERT_EQ(PageShown(), 1);
        const std::vector<Coord> rows = ProfileRows();
        ASSERT_GE(rows.size(), 2u);
        ASSERT_EQ(static_cast<int>(rows.size()), m_sheet->Profile().Count());
        // An ASSERT that fails inside check leaves that function alone; the clearing up below
        // still runs and the next case starts clean.
        c.check(*this, rows);
        m_sheet->DestroyWindow();
        m_sheet.reset();
        // Without this a lane handed on by one case would still be in the list when a later case
        // reads it.
        m_lanes.Destroy();
        dbfRoadClose();
    }
}

TEST_F(SpeedProfileWizardTest, BackAndNextRunAgainAndTheLanesAreSuggestedAfresh) {
    MakeRoad(false, 0, 1000, 20, [](double c) { return WizardClimb(c, 200, 600, 0.06); });
    Run({{CSpeedProfileDlg::kStartChg, "0"}, {CSpeedProfileDlg::kEndChg, "1000"}});
    ASSERT_EQ(PageShown(), 1);
    const int points = m_sheet->Profile().Count();
    ASSERT_FALSE(LaneGrid().GetTextRC(1, 2).empty());
    // Two edits that a new run must undo: a suggested lane unticked and a chainage typed into a
    // row that had none.
    LaneGrid().SetTextRC(1, 1, "0");
    LaneGrid().SetTextRC(4, 2, "5");
    Press(ID_WIZBACK);
    ASSERT_EQ(PageShown(), 0);
    uiQueueAnswer(IDOK);
    Press(ID_WIZNEXT);
    ASSERT_EQ(PageShown(), 1);
    // The same settings must give the same number of points; a run that added to the old profile
    // would double it.
    EXPECT_EQ(m_sheet->Profile().Count(), points);
    EXPECT_EQ(LaneGrid().GetTextRC(1, 1), "1");
    EXPECT_TRUE(LaneGrid().GetTextRC(4, 2).empty());
}

TEST_F(SpeedProfileWizardTest, FinishHandsTheTickedLanesUpToTheFirstRowWithoutChainages) {
    MakeRoad(false, 0, 200, 20, [](double) { return WizardLevels{100, 100}; });
    Run({{CSpeedProfileDlg::kStartChg, "0"}, {CSpeedProfileDlg::kEndChg, "200"}});
    ASSERT_EQ(PageShown(), 1);
    // A lane at chainage 0 is a lane; an emptied row ends the list.
    const struct {
        const char *add, *from, *to;
    } rows[] = {{"1", "0.000", "0.000"}, {"0", "40.000", "80.000"}, {"1", "300.000", "120.000"},
                {"0", "", ""},           {"1", "500.000", "600.000"}};
    // All five rows are overwritten, so nothing suggested by the run matters. Row 1 is kept, row 2
    // is unticked and passed over, row 3 is kept with 300 and 120 swapped, row 4 is empty and ends
    // the list, and row 5 is ticked but not reached.
    for (long r = 1; r <= 5; ++r) {
        LaneGrid().SetTextRC(r, 1, rows[r - 1].add);
        LaneGrid().SetTextRC(r, 2, rows[r - 1].from);
        LaneGrid().SetTextRC(r, 3, rows[r - 1].to);
    }
    Press(ID_WIZFINISH);
    const std::vector<Coord> lanes = HandedLanes();
    ASSERT_EQ(lanes.size(), 2u);
    EXPECT_DOUBLE_EQ(lanes[0].second, 0.0);
    EXPECT_DOUBLE_EQ(lanes[0].third, 0.0);
    EXPECT_DOUBLE_EQ(lanes[1].second, 120.0);
    EXPECT_DOUBLE_EQ(lanes[1].third, 300.0);
}

TEST_F(SpeedProfileWizardTest, PrintHoldsTheGraphTheLanesTheVehicleAndTheArray) {
    MakeRoad(false, 0, 1000, 20, [](double c) { return WizardClimb(c, 200, 600, 0.06); });
    Run({{CSpeedProfileDlg::kStartChg, "0"}, {CSpeedProfileDlg::kEndChg, "1000"}});
    ASSERT_EQ(PageShown(), 1);
    const std::string from = LaneGrid().GetTextRC(1, 2), to = LaneGrid().GetTextRC(1, 3);
    ASSERT_FALSE(from.empty());

    // The page has two layouts: with the array in the left part the graph and tables start further
    // right and the graph is lower; without it they start at 25 mm.
    for (const bool array : {true, false}) {
        SCOPED_TRACE(array ? "with the array" : "without the array");
        Page().CheckDlgButton(CSpeedProfileOutputDlg::kNoArray, array ? BST_UNCHECKED : BST_CHECKED);
        const std::vector<tPdfWord> words = PdfWords(PrintTo());
        ASSERT_FALSE(words.empty());
        // Finds a whole word lying between two horizontal limits. The pointer is into words, so it
        // holds for this pass of the loop.
        auto find = [&words](const std::string& text, double left = 0, double right = 1000) -> const tPdfWord* {
            for (const tPdfWord& w : words)
                if (w.text == text && w.xMin >= left && w.xMax <= right)
                    return &w;
            return nullptr;
        };
        for (const char* word : {"Suggested", "Auxiliary", "Design", "Vehicle", "Property", "Value", "(kW)",
                                 "(ton)", "Alowable", "Frontal"})
            EXPECT_NE(find(word), nullptr) << word;
        // The lane's row, numbered, in the lanes' table.
        const double lanesLeft = array ? 80 : 25;
        // The limits move with the table: From is looked for between 90 and 105 with the array and
        // between 35 and 50 without; To is in the next 15 mm.
        EXPECT_NE(find(from, lanesLeft + 10, lanesLeft + 25), nullptr) << from;
        EXPECT_NE(find(to, lanesLeft + 25, lanesLeft + 40), nullptr) << to;
        // The vehicle's values beside their names.
        const double vehicleLeft = array ? 130 : 75;
        EXPECT_NE(find("44.000", vehicleLeft + 45, vehicleLeft + 60), nullptr);
        EXPECT_NE(find("160.000", vehicleLeft + 45, vehicleLeft + 60), nullptr);
        // The graph's horizontal title inside its rectangle.
        bool graphTitle = false;
        // One "(m)" inside the rectangle is enough, and those elsewhere on the page do not count.
        for (const tPdfWord& w : words)
            graphTitle = graphTitle || (w.text == "(m)" && w.xMin > (array ? 80 : 25) && w.xMax < 190 &&
                                        w.yMin > 30 && w.yMax < (array ? 120 : 165));
        EXPECT_TRUE(graphTitle);
        // The speed (red) and the least speed (green) drawn inside the
        // graph's rectangle, the least speed's line across most of it.
        const double graphLeft = array ? 80 : 25, graphBottom = array ? 120 : 165;
        for (const auto& [name, colour] : {std::pair{"speed", &WizardRed}, {"least speed", &WizardGreen}}) {
            const WizardInk ink = WizardPageInk(m_pdf, colour);
            EXPECT_GT(ink.count, 50) << name;
            EXPECT_GE(ink.left, graphLeft) << name;
            EXPECT_LE(ink.right, 190) << name;
            EXPECT_GE(ink.top, 30) << name;
            EXPECT_LE(ink.bottom, graphBottom) << name;
        }
        const WizardInk least = WizardPageInk(m_pdf, &WizardGreen);
        // The least speed's line must span more than 60 percent of the width: 66 of 110 mm with
        // the array, 99 of 165 mm without.
        EXPECT_GT(least.right - least.left, (190 - graphLeft) * 0.6);
        // The heading must be there with the array and missing without it, so both passes of the
        // loop test something.
        EXPECT_EQ(find("Array") != nullptr, array);
        if (array) {
            // The array's rows: the first chainage with two decimals.
            EXPECT_NE(find("0.00", 25, 38), nullptr);
            EXPECT_NE(find("1000.00", 25, 38), nullptr);
        }
    }
}

TEST_F(SpeedProfileWizardTest, ACancelledPrintWritesNothing) {
    MakeRoad(false, 0, 200, 20, [](double) { return WizardLevels{100, 100}; });
    Run({{CSpeedProfileDlg::kStartChg, "0"}, {CSpeedProfileDlg::kEndChg, "200"}});
    ASSERT_EQ(PageShown(), 1);
    // The name is noted before the button is pressed, so TearDown removes the file should one be
    // written after all.
    m_pdf = (std::filesystem::temp_directory_path() / ("speed_cancel_" + std::to_string(::getpid()) + ".pdf"))
                .string();
    uiQueueAnswer(IDCANCEL, m_pdf);
    PressOnPage(CSpeedProfileOutputDlg::kPrint);
    EXPECT_FALSE(std::filesystem::exists(m_pdf));
}

TEST_F(SpeedProfileWizardTest, TheGraphDrawsTheProfileAndTheMinimumSpeedOnABitmap) {
    MakeRoad(false, 0, 1000, 20, [](double c) { return WizardClimb(c, 200, 600, 0.06); });
    Run({{CSpeedProfileDlg::kStartChg, "0"}, {CSpeedProfileDlg::kEndChg, "1000"}});
    ASSERT_EQ(PageShown(), 1);
    CGraph& graph = *m_sheet->OutputPage().Graph();
    EXPECT_STREQ(graph.XTitle(), "Chainage (m)");
    EXPECT_FALSE(graph.m_timeAxis);

    // The same axes with the profile held at the operating speed: what
    // differs below the minimum speed's line is the profile's dip.
    GRAPH level;
    // Both settings match the wizard's graph; a different axis would make the two pictures differ
    // everywhere and the comparison below worthless.
    level.m_timeAxis = false;
    level.m_xStart = 0;
    // The same chainages are used, with list 1 at 100 and list 2 at 80, so the speed curve is what
    // sets the two charts apart.
    for (UI_ELEMENT* e = m_sheet->Profile().Get(0); e != nullptr; e = e->Next()) {
        const Coord& p = *static_cast<Coord*>(e);
        level.AddPoint(1, p.first, 100.0);
        level.AddPoint(2, p.first, 80.0);
    }
    constexpr int kWidth = 800, kHeight = 500;
    CBitmap drawn, held;
    // Both charts go through the same painting at the same size, on white, so untouched pixels are
    // equal in both.
    for (auto [chart, picture] : {std::pair<GRAPH*, CBitmap*>{&graph, &drawn}, {&level, &held}})
        ASSERT_TRUE(tvPaintBitmap(*picture, kWidth, kHeight, [chart](CDC& dc) {
            dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
            chart->Draw(&dc, RECT{0, 0, kWidth, kHeight});
        }));
    CDC a, b;
    a.CreateCompatibleDC(nullptr);
    b.CreateCompatibleDC(nullptr);
    CBitmap* oldA = a.SelectObject(&drawn);
    CBitmap* oldB = b.SelectObject(&held);
    // The minimum speed (list 2, green) is one level line across the plot.
    std::vector<int> greenRows;
    for (int y = 0; y < kHeight; ++y) {
        int green = 0;
        // Looks at the middle half of the width, 400 pixels from 200 to 599; a row belongs to the
        // line when more than 200 of them are pure green.
        for (int x = kWidth / 4; x < kWidth * 3 / 4; ++x)
            green += a.GetPixel(x, y) == RGB(0, 255, 0) ? 1 : 0;
        if (green > kWidth / 4)
            greenRows.push_back(y);
    }
    int dipBelow = 0, apartAbove = 0;
    if (!greenRows.empty())
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y) {
                const bool differs = a.GetPixel(x, y) != b.GetPixel(x, y);
                // y grows downwards, so a larger y is a lower speed. The margin of 2 pixels keeps
                // the line's own thickness out of both counts.
                dipBelow += differs && y > greenRows.back() + 2 ? 1 : 0;
                apartAbove += differs && y < greenRows.front() - 2 ? 1 : 0;
            }
    // The bitmaps are put back before the ASSERT below, which may leave the test at once.
    a.SelectObject(oldA);
    b.SelectObject(oldB);
    ASSERT_FALSE(greenRows.empty());
    EXPECT_LE(greenRows.back() - greenRows.front(), 3);
    // The climb's dip runs well under the line; above it the profile leaves
    // the operating speed only where it slows down into and climbs out of it.
    EXPECT_GT(dipBelow, 200);
    EXPECT_GT(apartAbove, 0);
}

TEST_F(SpeedProfileWizardTest, TheCommandRunsTheWizardFromItsRowAndAsksAboutTheLanes) {
    MakeRoad(false, 0, 1000, 20, [](double c) { return WizardClimb(c, 200, 600, 0.06); });
    // The command opens the wizard itself and nothing is typed, so the chainages have to be stored
    // while the road is still open.
    dbfSetRoadDefaultDouble("SpeedProfile", "StartChg", 0);
    dbfSetRoadDefaultDouble("SpeedProfile", "EndChg", 1000);
    dbfRoadClose();
    dbfTerrainInit(1);
    ASSERT_TRUE(dbfTerrainIsOpen());
    // applied is the answer to the question about the edge levels and is queued when asked is
    // true; a cancelled wizard must not ask.
    const struct {
        int finish;
        int applied;
        bool asked;
    } cases[] = {{ID_WIZFINISH, IDYES, true}, {ID_WIZFINISH, IDNO, true}, {IDCANCEL, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finish);
        uiClearAnswers();
        // Answers are taken in the order queued: first the wizard's, with the presses to make
        // before it closes, then the question's.
        uiQueueAnswer(c.finish, c.finish == ID_WIZFINISH ? "press 12324; press 12325" : "");
        if (c.asked)
            uiQueueAnswer(c.applied);
        RoadSpeedProfile();
        EXPECT_EQ(MessagesShown("Do you want to apply the selected climbing lanes to your edge levels?"),
                  c.asked ? 1 : 0);
        bool shown = false;
        for (const ModalRecord& r : uiModalRecords())
            shown = shown || r.caption == "Speed Profile Wizzard";
        EXPECT_TRUE(shown);
        // The road's sections closed again.
        double chainage = 0.0;
        // Finding nothing at a chainage that has a section shows that the command closed the
        // road's sections behind it.
        EXPECT_EQ(dbfFindChainage(chainage, 1), 0u);
    }
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
}

TEST_F(SpeedProfileWizardTest, TheLanesAppliedBecomeAuxiliaryLanesOfTheOpenEdgeSheets) {
    MakeRoad(false, 0, 3000, 20, [](double c) { return WizardClimb(c, 200, 600, 0.06); });
    dbfSetRoadDefaultDouble("SpeedProfile", "StartChg", 0);
    dbfSetRoadDefaultDouble("SpeedProfile", "EndChg", 3000);
    dbfSetRoadDefaultInt("DesignCriteria", "TRH_Method", 0);
    INI_LIST& design = *dbfGetDesFile();
    // Two equal rows at the road's ends give constant crossfalls and, below, a constant width of
    // 3, so any other width in the sheet comes from a lane.
    for (const char* row : {"0,-2,-2,0,0", "3000,-2,-2,0,0"})
        design.AppendNoKey("SuperElevation_Grade", row);
    for (const char* row : {"0,3,3", "3000,3,3"})
        design.AppendNoKey("SuperElevation_Width", row);
    design.AppendNoKey("TemplateIndex", "1,0,Urban");
    design.AppendNoKey("SuperElevation_Template", "0,Urban,,,,,,,,,");
    // Saved before the road is closed, so that the edge control finds these rows when it opens the
    // design.
    ASSERT_TRUE(design.Save());
    dbfRoadClose();
    dbfTerrainInit(1);
    ASSERT_TRUE(dbfTerrainIsOpen());
    uiClearAnswers();
    uiQueueAnswer(ID_WIZFINISH, "press 12324; press 12325");
    uiQueueAnswer(IDYES);
    // Third in the queue, after the wizard and the question: the lane dialog, where 3.5 is the
    // width the rows below are checked for.
    uiQueueAnswer(IDOK, "type 1847 3.5; type 1919 40; type 1922 40; check 1948");
    RoadSpeedProfile();
    bool laneDialog = false;
    for (const ModalRecord& r : uiModalRecords())
        laneDialog = laneDialog || (r.caption == "Add Auxiliary Lane" && r.result == IDOK);
    EXPECT_TRUE(laneDialog);
    // Each lane: its taper start and end at the road's width, its start and
    // end 3.5 m wider.
    ASSERT_NE(edgeState().current, nullptr);
    CSpreadFrame* sheets = edgeState().current->Spread();
    ASSERT_NE(sheets, nullptr);
    // The sheet is selected before LastFilledRow and NumberRC, which read the current one.
    sheets->Sheet(2, 0);
    std::vector<double> lane;
    // The road's 3 plus the lane's 3.5 make 6.5, so this picks out the start and end of each lane
    // at full width and passes over its taper rows.
    for (int r = 1; r <= sheets->LastFilledRow(); ++r)
        if (std::fabs(sheets->NumberRC(r, 3) - 6.5) < 1e-9)
            lane.push_back(sheets->NumberRC(r, 1));
    ASSERT_GE(lane.size(), 2u);
    // The two rows of the design plus four for each lane. The list holds two of those four, so one
    // lane gives 2 + 2 * 2 = 6.
    EXPECT_EQ(sheets->LastFilledRow(), 2 + 2 * static_cast<int>(lane.size()));
    // Steps by pairs, start then end. The climb runs from 200 to 600, and a lane opens some way
    // after it begins, once the speed has dropped.
    for (std::size_t i = 0; i + 1 < lane.size(); i += 2) {
        EXPECT_GT(lane[i + 1], lane[i]);
        EXPECT_GT(lane[i], 200.0);
        EXPECT_LT(lane[i], 700.0);
    }
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
}
