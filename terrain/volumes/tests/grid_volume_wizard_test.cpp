// The grid volume wizard walked page by page over a site of a ground plane
// and a flat design, and run headless from its commands: the three kinds,
// the refusals that keep a page shown, the sheet preview and its fall-back,
// the datum's range, Cancel, help, and a picture of the first page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "database/points/surfaces.h"
#include "grid_volume_site.h"
#include "grid_volume_wizard.h"
#include "terrain/grid_volume_commands.h"

namespace {

// The surfaces are laid out from this corner: 160 m along Y and 320 m along X, with a point every
// 16 m.
constexpr double kSiteY = 1040, kSiteX = 2000;
// The ground's lowest height is 10, so the datum found is 9.
constexpr double kFoundDatum = 9;

// Fixture for two ways of running the wizard. Open() makes it modeless and the helpers below drive
// its current page by messages; the headless tests leave m_wizard null, and the command makes its
// own wizard, fed by queued scripts. Both ways share the job settings, the grid volume family
// state and the one grid file at GridPath(), so loops over cases clear what the previous case left
// there.
class GridVolumeWizard : public GridVolumeSiteTest {
protected:
    void SetUp() override {
        GridVolumeSiteTest::SetUp();
        // Rises from 10 at x = 0 to 15 at x = 320 and meets the level design of 11.25 at x = 80,
        // so the ground lies below the design on one side of that line and above it on the other.
        const auto ground = [](double x, double) { return 10.0 + x / 64; };
        const auto design = [](double, double) { return 11.25; };
        Lattice("G", kSiteY, kSiteX, Steps(0, 160, 16), Steps(0, 320, 16), 1, ground);
        Lattice("D", kSiteY, kSiteX, Steps(0, 160, 16), Steps(0, 320, 16), 2, design);
        View(kSiteY - 40, kSiteX - 40, kSiteY + 360, kSiteX + 260);
        terrainInitGridVolumeCommand();
        // These match the surface numbers given to the two lattices above, so the surface page
        // opens with usable choices and tests can press Next without picking any.
        coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
        coreSetJobDefaultInt("Terrain", "WorkSurf", 2);
    }
    void TearDown() override {
        // Tests that destroy their own wizard, and headless ones, arrive here with a null pointer.
        // Otherwise the window has to go before the object that handles its messages, and both
        // before the base class takes down the frame that owns them.
        if (m_wizard)
            m_wizard->DestroyWindow();
        m_wizard.reset();
        GridVolumeSiteTest::TearDown();
    }

    // The wizard made modeless over the frame, on its first page.
    CDTMVolWizDlg& Open() {
        // The assignment deletes any wizard still held, so a loop destroys the window and resets
        // the pointer before it opens the next one.
        m_wizard = std::make_unique<CDTMVolWizDlg>(m_frame.get());
        // Has to come before Create, because the sheet's buttons and page handling are settled
        // from this mode when the window is made.
        m_wizard->SetWizardMode();
        EXPECT_TRUE(m_wizard->Create(m_frame.get()));
        return *m_wizard;
    }
    // SendMessage returns only after the press has been handled, so PageShown() straight
    // afterwards tells whether the page was left or refused to go.
    void Next() { m_wizard->SendMessage(WM_COMMAND, MAKELONG(ID_WIZNEXT, BN_CLICKED), 0); }
    int PageShown() const { return m_wizard->GetActiveIndex(); }
    // Looks on the active page only, and dereferences the result: the id must belong to the page
    // now shown.
    CWnd& Item(int id) const { return *m_wizard->GetActivePage()->GetDlgItem(id); }
    std::string Text(int id) const {
        std::string text;
        m_wizard->GetActivePage()->GetDlgItemText(id, text);
        return text;
    }
    void Click(int button) {
        CPropertyPage& page = *m_wizard->GetActivePage();
        // CheckRadioButton changes the marks but sends no click notification, so the page would
        // not learn of the choice without the message that follows.
        page.CheckRadioButton(CDTMVolPage0Dlg::kSingle, CDTMVolPage0Dlg::kDifference, button);
        page.SendMessage(WM_COMMAND, MAKELONG(button, BN_CLICKED), 0);
    }
    // Types into a field as the user does: its text, then leaving it.
    void Type(int id, const std::string& text) {
        CWnd& field = Item(id);
        field.SetWindowText(text.c_str());
        field.SendMessage(WM_KILLFOCUS, 0, 0);
    }
    // From page 0 to page 3 with the kind's button and the interval.
    void ToSearchPage(int button, double interval) {
        // The presses lead from page 0 to 1 and 2, and after the interval to 3. The ASSERT at the
        // end leaves only this helper; a calling test carries on after a failure.
        Click(button);
        Next();
        Next();
        Type(CDTMVolPage2Dlg::kInterval, std::to_string(interval));
        Next();
        ASSERT_EQ(PageShown(), 3);
    }
    // The answers the computation asks: the Print Manager; for two surfaces,
    // Volume Details ended at once. The design lies on the ground's outline,
    // not beyond it: nothing is asked about it.
    static void QueueComputationAnswers(bool twoSurfaces) {
        // Answers are taken in the order they are queued, so this order has to follow the order in
        // which the computation opens its dialogs.
        uiQueueAnswer(IDOK);
        if (twoSurfaces)
            uiQueueAnswer(IDCANCEL);
    }
    // False when no grid header can be read. Tests remove the grid file first, so true then means
    // that this run wrote one.
    static bool GridHeader(GRIDHEADER& header) { return dbfReadGridHeader(&header) == 1; }

    std::unique_ptr<CDTMVolWizDlg> m_wizard;
};

// One kind of grid and what each page shows for it. The header kind is 0 for both the single
// surface and ground / design, so the single flag is needed to tell those two apart. Only the last
// words of the finished text are given.
struct KindCase {
    const char* name;
    int button;
    bool single;
    std::int16_t headerKind;
    const char* description;
    const char* surfaceLabel;
    const char* searchLabels[2];
    const char* explanation;
    const char* finishedEnding;
};

TEST_F(GridVolumeWizard, EachKindIsWalkedToItsGridFile) {
    const KindCase kinds[] = {
        {"single surface",
         CDTMVolPage0Dlg::kSingle,
         true,
         0,
         "Grid over a single surface.",
         "Surface to grid",
         {"Search hole distance", "Datum elevation"},
         "Where a triangle is wider along a grid row than the hole distance, the grid cells across it are left out of "
         "the volume; the report gives the area left out. A distance wider than the largest triangle keeps them all.",
         ", Drainage and Plot 3D."},
        {"ground / design",
         CDTMVolPage0Dlg::kGroundDesign,
         false,
         0,
         "Grid draped over ground and design surfaces.",
         "Ground surface",
         {"Ground hole distance", "Design hole distance"},
         "Where a triangle is wider along a grid row than its surface's hole distance, the grid cells across it are "
         "left out of the volume; the report gives the area the ground's leaves out. A distance wider than the "
         "largest triangle keeps them all; 0 leaves them all out.",
         ", Drainage and Plot 3D."},
        {"difference",
         CDTMVolPage0Dlg::kDifference,
         false,
         1,
         "Grid of differences between a ground and design surface.",
         "Ground surface",
         {"Ground hole distance", "Design hole distance"},
         "Where a triangle is wider along a grid row than its surface's hole distance, the grid cells across it are "
         "left out of the volume; the report gives the area the ground's leaves out. A distance wider than the "
         "largest triangle keeps them all; 0 leaves them all out.",
         "such as DTM Contours."},
    };
    for (const KindCase& k : kinds) {
        SCOPED_TRACE(k.name);
        // Without this the header read at the end could be the one left by the previous kind.
        std::filesystem::remove(GridPath());
        Open();
        // Expected on every pass, also after a wizard that chose another kind: the choice is not
        // carried over to a new wizard.
        EXPECT_EQ(Text(CDTMVolPage0Dlg::kDescription), "Grid over a single surface.");
        Click(k.button);
        EXPECT_EQ(Text(CDTMVolPage0Dlg::kDescription), k.description);
        Next();
        ASSERT_EQ(PageShown(), 1);
        EXPECT_EQ(Family().singleSurface, k.single);
        EXPECT_EQ(Text(CDTMVolPage1Dlg::kLabel1), k.surfaceLabel);
        // A single surface has no use for the second combo and its label, so both are hidden.
        // Comparing with FALSE turns the BOOL into a bool that can be matched with the flag.
        EXPECT_EQ(Item(CDTMVolPage1Dlg::kSurface2).IsWindowVisible() != FALSE, !k.single);
        EXPECT_EQ(Item(CDTMVolPage1Dlg::kLabel2).IsWindowVisible() != FALSE, !k.single);
        Next();
        ASSERT_EQ(PageShown(), 2);
        // The interval found for the 320 m extent; the sheets already laid out.
        EXPECT_EQ(Text(CDTMVolPage2Dlg::kInterval), "2.700");
        EXPECT_GT(m_wizard->Header().blocks, 1);
        // At the interval found, the site needs more than one sheet; at 8 m it needs one. The
        // block count of 1 in the finished header therefore shows that the typed interval replaced
        // the found one and the sheets were laid out again.
        Type(CDTMVolPage2Dlg::kInterval, "8");
        Next();
        ASSERT_EQ(PageShown(), 3);
        EXPECT_EQ(Text(CDTMVolPage3Dlg::kLabel1), k.searchLabels[0]);
        EXPECT_EQ(Text(CDTMVolPage3Dlg::kLabel2), k.searchLabels[1]);
        EXPECT_EQ(Text(CDTMVolPage3Dlg::kExplanation), k.explanation);
        // Drops whatever the previous kind left in the queue, so the computation started by the
        // next press gets exactly the answers meant for it.
        uiClearAnswers();
        QueueComputationAnswers(!k.single);
        Next();
        ASSERT_EQ(PageShown(), 4);
        GRIDHEADER header{};
        ASSERT_TRUE(GridHeader(header));
        EXPECT_EQ(header.kind, k.headerKind);
        EXPECT_EQ(header.spacing, 8);
        EXPECT_EQ(header.blocks, 1);
        // Compares only as many characters at the end as the expected ending has, since the text
        // before it is not under test here.
        const std::string finished = Text(CDTMVolPage4Dlg::kText);
        EXPECT_EQ(finished.substr(finished.size() - std::string(k.finishedEnding).size()), k.finishedEnding);
        // The last page offers Finish in place of Next.
        EXPECT_FALSE(m_wizard->GetDlgItem(ID_WIZNEXT)->IsWindowVisible());
        EXPECT_TRUE(m_wizard->GetDlgItem(ID_WIZFINISH)->IsWindowVisible());
        m_wizard->DestroyWindow();
        m_wizard.reset();
    }
}

// One command, the script that walks its wizard, and what should remain in the grid header and the
// job afterwards. The description defaults to the earlier run's name, for walks that type none.
struct CommandCase {
    const char* name;
    void (*command)();
    std::string script;  // on the wizard, before Finish is pressed
    bool computed;
    bool single;
    std::int16_t headerKind;
    const char* description = "Earlier run";  // in the job after
};

TEST_F(GridVolumeWizard, TheCommandsRunItHeadlessAndOnlyThePageDecidesTheKind) {
    // Two presses of Next reach the grid details page, 8 is typed as the interval, and the third
    // press moves to the search distances. In the scripts 12324 is ID_WIZNEXT and 2 is IDCANCEL.
    const std::string walk = "press 12324; press 12324; type 1101 8; press 12324; ";
    // The first case starts the difference command but leaves the first page alone and gets a
    // single surface grid with header kind 0; the second starts the single surface command, checks
    // the difference and gets kind 1. The command used does not preselect the kind.
    const CommandCase cases[] = {
        {"the difference command keeping Single surface", terrainDtmGroundDesignDifference,
         walk + "type 10298 12.5; type 10299 7; press 12324", true, true, 0},
        {"the single surface command choosing the difference", terrainDtmSingleLayer,
         "check 10291; press 12324; press 12324; type 1101 8; type 1061 North pad; press 12324; "
         "type 10298 12.5; type 10299 40; press 12324",
         true, false, 1, "North pad"},
        {"the grid volume command choosing ground and design", terrainDtmGridVolumes,
         "check 10290; " + walk + "type 10298 12.5; type 10299 40; press 12324", true, false, 0},
        {"the ground / design command cancelled on the third page", terrainDtmGroundDesign,
         "press 12324; press 12324; type 1101 8; press 2", false, true, 0},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(GridPath());
        // Removes the hole distances stored by the previous case, so a value read back below was
        // written by this one. The name is then put back as a known earlier setting.
        coreDeleteJobSection("DTM");
        coreSetJobDefault("DTM", "Name", "Earlier run");
        uiClearAnswers();
        // The wizard opens before the computation's dialogs, so its answer goes in first. The
        // cancelled case queues 0 because its script ends the wizard itself.
        uiQueueAnswer(c.computed ? ID_WIZFINISH : 0, c.script);
        if (c.computed)
            QueueComputationAnswers(!c.single);
        Start(c.command);
        EXPECT_EQ(DialogsShown("DTM Volumes Wizard"), 1);
        EXPECT_FALSE(Family().outlineShown);
        GRIDHEADER header{};
        ASSERT_EQ(GridHeader(header), c.computed);
        // Settings of the pages left stay written, computed or not.
        EXPECT_EQ(coreGetJobDefaultDouble("DTM", "BaseHole", 0), c.computed ? 12.5 : 0);
        EXPECT_EQ(coreGetJobDefaultInt("Terrain", "BaseSurf", 0), 1);
        char name[64] = {};
        coreGetJobDefault("DTM", "Name", "", name, sizeof name);
        EXPECT_STREQ(name, c.description);
        // The cancelled run wrote no grid file, so there is no header to compare.
        if (!c.computed)
            continue;
        EXPECT_EQ(Family().singleSurface, c.single);
        EXPECT_EQ(header.kind, c.headerKind);
        // A single surface's datum is the one typed, lowered from 9.
        EXPECT_EQ(header.baseLevel, c.single ? 7 : kFoundDatum);
        // The second field of the search page means the datum for a single surface and the
        // design's hole distance for two surfaces. The 7 typed in the first case thus ends up as
        // the base level and leaves this key unset, while 40 is stored here.
        EXPECT_EQ(coreGetJobDefaultDouble("DTM", "WorkHole", 0), c.single ? 0 : 40);
        EXPECT_NE(ReportLines().size(), 0u);
    }
}

TEST_F(GridVolumeWizard, CancelOnEveryPageOfEveryKindKeepsTheOldGridFileByteForByte) {
    // Not a grid at all: the project's file is to stay as it was, whatever it holds.
    const std::string old = std::string("an earlier grid file\r\n") + '\0' + "\xff kept";
    const auto fileBytes = [] {
        std::ifstream in(GridPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Each entry walks to the page of its index and stops there. The last two also type into the
    // page they stop on, so Cancel is tried with entries pending.
    const char* pages[] = {"", "press 12324; ", "press 12324; press 12324; type 1101 8; ",
                           "press 12324; press 12324; type 1101 8; type 1061 Pad; press 12324; type 10298 12.5; type 10299 7; "};
    for (int button : {CDTMVolPage0Dlg::kSingle, CDTMVolPage0Dlg::kGroundDesign, CDTMVolPage0Dlg::kDifference})
        for (int page = 0; page < 4; ++page) {
            SCOPED_TRACE("kind " + std::to_string(button) + ", page " + std::to_string(page));
            {
                // The inner block closes the stream, and so flushes the bytes to disk, before the
                // command starts.
                std::ofstream out(GridPath(), std::ios::binary | std::ios::trunc);
                out << old;
            }
            coreDeleteJobSection("DTM");
            uiClearAnswers();
            uiQueueAnswer(0, "check " + std::to_string(button) + "; " + pages[page] + "press 2");
            Start(terrainDtmGridVolumes);
            EXPECT_EQ(DialogsShown("DTM Volumes Wizard"), 1);
            // The grid details page, once left, stores its description: the walk got that far.
            char name[16] = {};
            coreGetJobDefault("DTM", "Name", "unset", name, sizeof name);
            // The description is typed on page 2 and stored when that page is left, which only the
            // walk to page 3 does.
            EXPECT_STREQ(name, page == 3 ? "Pad" : "unset");
            EXPECT_EQ(fileBytes(), old);
            EXPECT_TRUE(ReportLines().empty());
        }
}

TEST_F(GridVolumeWizard, APreviewNeedingA1000thSheetKeepsThePreviousInterval) {
    Open();
    Next();
    Next();
    ASSERT_EQ(PageShown(), 2);
    Type(CDTMVolPage2Dlg::kInterval, "4");
    uiClearAnswers();
    m_wizard->GetActivePage()->SendMessage(WM_COMMAND, MAKELONG(CDTMVolPage2Dlg::kPreview, BN_CLICKED), 0);
    // Kept as separate objects to compare with, since the wizard's own header and sheets may be
    // rewritten by the refused preview.
    const GRIDHEADER before = m_wizard->Header();
    const GridSheetTable sheets = m_wizard->Sheets();
    // 160 by 320 m in sheets of 40 cells: a few sheets at 4 m, 3,200 at 0.1 m.
    EXPECT_GT(before.blocks, 2);
    EXPECT_EQ(before.spacing, 4);
    EXPECT_TRUE(Family().outlineShown);
    Type(CDTMVolPage2Dlg::kInterval, "0.1");
    m_wizard->GetActivePage()->SendMessage(WM_COMMAND, MAKELONG(CDTMVolPage2Dlg::kPreview, BN_CLICKED), 0);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "Grid interval too small");
    // The refused 0.1 is replaced in the field as well, so what is shown agrees with the header
    // still in use.
    EXPECT_EQ(Text(CDTMVolPage2Dlg::kInterval), "4.000");
    EXPECT_EQ(m_wizard->Header().spacing, 4);
    EXPECT_EQ(m_wizard->Header().blocks, before.blocks);
    EXPECT_TRUE(Family().outlineShown) << "the previous outline is drawn again";
    for (int i = 0; i < before.blocks; ++i) {
        EXPECT_EQ(m_wizard->Sheets()[i].minY, sheets[i].minY);
        EXPECT_EQ(m_wizard->Sheets()[i].maxX, sheets[i].maxX);
    }
    // Leaving with it falls back the same way.
    Type(CDTMVolPage2Dlg::kInterval, "0.1");
    // An interval that is too small does not hold the page: the wizard moves on with the 4 m
    // layout.
    Next();
    EXPECT_EQ(PageShown(), 3);
    EXPECT_EQ(m_wizard->Header().spacing, 4);
}

TEST_F(GridVolumeWizard, ASurfaceThatCannotBeGriddedKeepsTheSurfacePage) {
    // Surface 3 holds no point; surface 4 is inactive and its activation refused.
    dbfSetSurfaceStatus(4, 0, 0);
    // A null text means that only the caption of the box is checked.
    struct {
        const char* name;
        unsigned short surface;
        int answer;  // to the activation question, 0 for none
        const char* caption;
        const char* text;
    } cases[] = {
        {"no points", 3, IDYES, "Error", "No points and/or lines found on layer"},
        {"activation refused", 4, IDNO, "Activate", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves surface 3 stored here, so each case starts again from the usable
        // ground.
        coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
        Open();
        Next();
        uiClearAnswers();
        uiQueueAnswer(c.answer);
        // The cast is not checked at run time: it relies on the page having attached a
        // CSurfaceCombo object to this control.
        static_cast<CSurfaceCombo&>(Item(CDTMVolPage1Dlg::kSurface1)).SetSurface(c.surface);
        Next();
        EXPECT_EQ(PageShown(), 1);
        ASSERT_FALSE(Boxes(c.caption).empty());
        if (c.text != nullptr) {
            EXPECT_EQ(Boxes(c.caption).back().text, c.text);
        }
        // An empty surface is stored although the page stays, whereas one whose activation is
        // refused is not: the setting becomes 3 in the first case and remains 1 in the second.
        EXPECT_EQ(coreGetJobDefaultInt("Terrain", "BaseSurf", 0), c.surface == 3 ? 3 : 1);
        m_wizard->DestroyWindow();
        m_wizard.reset();
    }
}

TEST_F(GridVolumeWizard, TheDatumMayBeLoweredButNotRaised) {
    // Both ends of the range are accepted, -10000 and the found datum 9; a thousandth beyond
    // either end is refused.
    const struct {
        const char* typed;
        bool accepted;
    } datums[] = {{"-10000", true}, {"9", true}, {"9.001", false}, {"-10000.001", false}};
    for (const auto& d : datums) {
        SCOPED_TRACE(d.typed);
        std::filesystem::remove(GridPath());
        Open();
        ToSearchPage(CDTMVolPage0Dlg::kSingle, 8);
        EXPECT_EQ(Text(CDTMVolPage3Dlg::kEdit2), "9.000");
        uiClearAnswers();
        if (d.accepted)
            QueueComputationAnswers(false);
        else
            uiQueueAnswer(IDOK);  // "Value out of range"
        // Set without the field being left, unlike Type(), so pressing Next itself has to read and
        // check the value.
        Item(CDTMVolPage3Dlg::kEdit2).SetWindowText(d.typed);
        Next();
        EXPECT_EQ(PageShown(), d.accepted ? 4 : 3);
        GRIDHEADER header{};
        // A refused datum must stop the computation before it writes: the file was removed above
        // and is still absent.
        EXPECT_EQ(GridHeader(header), d.accepted);
        if (d.accepted) {
            EXPECT_EQ(header.baseLevel, std::stod(d.typed));
        }
        m_wizard->DestroyWindow();
        m_wizard.reset();
    }
}

TEST_F(GridVolumeWizard, EachPageOpensItsOwnHelpPage) {
    // The pages are of different classes, so each row holds a function that makes its page when
    // its turn comes.
    const struct {
        const char* page;
        std::function<std::unique_ptr<CDialog>()> make;
    } pages[] = {
        {"DTM_Grid_Volumes_-_Grid_Type_Dialog.htm", [] { return std::make_unique<CDTMVolPage0Dlg>(); }},
        {"DTM_Grid_Volumes_-_Surface_Details_Dialog.htm", [] { return std::make_unique<CDTMVolPage1Dlg>(); }},
        {"DTM_Grid_Volumes_-_Grid_Details_Dialog.htm", [] { return std::make_unique<CDTMVolPage2Dlg>(); }},
        {"DTM_Grid_Volumes_-_Search_Distances_Dialog.htm",
         [] { return std::make_unique<CDTMVolPage3Dlg>(); }},
        {"DTM_Grid_Volumes_-_Finished_Dialog.htm", [] { return std::make_unique<CDTMVolPage4Dlg>(); }},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        // The page is a temporary that lives until the call has returned, which is as long as the
        // help request needs it.
        EXPECT_EQ(HelpPageOpened(*p.make(), p.page), std::string("Terrain/Dialogs/") + p.page);
    }
}

TEST_F(GridVolumeWizard, PictureOfTheFirstPage) {
    CDTMVolWizDlg& wizard = Open();
    wizard.ShowWindow(SW_SHOW);
    Click(CDTMVolPage0Dlg::kGroundDesign);
    // Handles the messages still waiting after the click, painting among them, so the picture
    // shows the finished page.
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    KeepPicture(wizard, "grid_volume_wizard.png", 5000);
}

}  // namespace

// The fixture can be used here although its unnamed namespace has closed, because such names stay
// visible to the end of the same source file.
TEST_F(GridVolumeWizard, TheSheetIsCentredOnTheFrame) {
    CDTMVolWizDlg& wizard = Open();
    RECT sheet{}, frame{};
    wizard.GetWindowRect(&sheet);
    m_frame->GetWindowRect(&frame);
    // Within the window frame's few pixels, which are known only once shown.
    EXPECT_NEAR((sheet.left + sheet.right) / 2.0, (frame.left + frame.right) / 2.0, 3);
    EXPECT_NEAR((sheet.top + sheet.bottom) / 2.0, (frame.top + frame.bottom) / 2.0, 3);
}
