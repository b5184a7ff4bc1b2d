// The drawing import's wizard pages driven as the user drives them over a
// real project in the real CAD window: the layers and themes offered, the
// names a new theme may not take, the way through the pages for an existing
// and a new theme, the predefined fields, and the type page's options as
// each mode and kind allows them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/perimeter_tolerance.h"
#include "cad_import_fixture.h"
#include "kept_picture.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using Texts = std::vector<std::string>;
using T = CCadImportThemePage;
using Y = CCadImportTypePage;

// The items are copied out one by one because the tests compare them after DoModal has returned,
// when the page's controls can no longer be asked. The id must be a combo box of the page, since
// the cast checks nothing, and the page must be on its feet, so the tests call this from the shown
// hook.
Texts Items(const CWnd& page, int id) {
    const auto* list = static_cast<const CComboBox*>(page.GetDlgItem(id));
    Texts items;
    for (int i = 0; i < list->GetCount(); ++i) {
        std::string item;
        list->GetLBText(i, item);
        items.push_back(item);
    }
    return items;
}

// An index into the same order that Items returns, or -1 while nothing is chosen, so a test can
// compare it with a position in that list.
int Selection(const CWnd& page, int id) {
    return static_cast<const CComboBox*>(page.GetDlgItem(id))->GetCurSel();
}

// Starts below the fixed heading rows and goes to the last row, so the empty row for the next
// entry comes back as a final "". Only the cells are read, and the tests call this after the
// wizard has closed.
Texts GridNames(CNewThemeFieldsGrid& grid) {
    Texts names;
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
        names.push_back(grid.GetItemText(row, CNewThemeFieldsGrid::kName));
    return names;
}

// Shared ground of the wizard page tests: a drawing with known layers and a project with one theme
// of each kind, numbered 0 for points, 1 for lines and 2 for regions.
class CadImportPages : public CadImportTest {
protected:
    // Three layers, the second current; themes of each kind.
    void OpenWithThemes() {
        // The layers go into the drawing before a wizard is made, because the theme page lists the
        // layers it finds there.
        for (const char* layer : {"ROADS", "LABELS", "PARCELS"})
            Window().gsAddLayer(layer);
        // The index is looked up by name, as the window may hold layers of its own before these
        // three. LABELS is neither the first nor the last added, so a page that simply chose an
        // end of the list would not pass for one that follows the current layer.
        Window().gsSetCurrentLayer(Window().gsGetLayerIndexFromName("LABELS"));
        // The statements run in this order, which is also the order in which the themes are
        // offered.
        Open(Theme("Wells", 0) + Theme("Roads", 1) + Theme("Parcels", 2));
    }
};

// Three themes go in and two may come out: Lots must appear without its padding, and Busy, turned
// into a stored query by its SQLTableIndex of 4, must not appear at all.
TEST_F(CadImportPages, TheThemePageOffersEveryLayerAndTheThemesOverTablesOnly) {
    for (const char* layer : {"ROADS", "LABELS"})
        Window().gsAddLayer(layer);
    Window().gsSetCurrentLayer(Window().gsGetLayerIndexFromName("LABELS"));
    // Trailing blanks as a fixed-width column keeps them; a stored query.
    Open(Theme("Roads", 1) + ThemeTables("Lots") + ThemesRow("Lots   ", 2, "Lots_Crd", "Lots_Atr") +
         Theme("Busy", 1) + "UPDATE Themes SET SQLTableIndex = 4 WHERE Name = 'Busy';");
    WatchedCadImportWizard wizard;
    Texts layers, textLayers, themes;
    // Every start value is the opposite of what is expected below, so a hook that never ran would
    // fail the test instead of passing it.
    int layer = -1, textLayer = -1, theme = -1;
    bool visible = false, existing = false, back = true, next = false;
    // The controls are read while the page is up; the locals captured by reference carry the
    // readings past DoModal.
    wizard.shown = [&](int) {
        const CCadImportThemePage& page = wizard.ThemePage();
        layers = Items(page, T::kLayerList);
        textLayers = Items(page, T::kTextLayerList);
        themes = Items(page, T::kThemeList);
        layer = Selection(page, T::kLayerList);
        textLayer = Selection(page, T::kTextLayerList);
        theme = Selection(page, T::kThemeList);
        // One flag for a whole group: the visible layers chosen with the layer list locked, and
        // the text layer unchecked with its list locked.
        visible = Checked(page, T::kVisibleLayers) && !Enabled(page, T::kLayerList) &&
                  !Checked(page, T::kTextLayer) && !Enabled(page, T::kTextLayerList);
        existing = Checked(page, T::kExistingTheme) && Enabled(page, T::kThemeList) &&
                   !Enabled(page, T::kThemeName) && !Enabled(page, T::kThemeType);
        back = Enabled(wizard, ID_WIZBACK);
        next = Enabled(wizard, ID_WIZNEXT);
    };
    // An answer without a script: the wizard is cancelled on its first page, so the hook sees the
    // untouched defaults.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    // The expected names are asked from the window itself in index order, which covers layers the
    // test did not add. It also makes a row of the list equal to a layer index, and the comparison
    // of the selection with gsGetLayerIndexFromName below rests on that.
    Texts expected;
    for (int i = 0; i < Window().gsGetLayerCount(); ++i) {
        char name[64] = {};
        short visibility = 0, lock = 0, lineType = 0;
        long pen = 0;
        float width = 0, magnification = 0, second = 0;
        Window().gsGetLayerDefIndex(static_cast<short>(i), name, &visibility, &lock, &pen, &lineType, &width,
                                    &magnification, &second);
        expected.push_back(name);
    }
    EXPECT_EQ(layers, expected);
    EXPECT_EQ(textLayers, expected);
    EXPECT_EQ(layer, Window().gsGetLayerIndexFromName("LABELS"));
    EXPECT_EQ(textLayer, layer);
    // Project order, not alphabetical order: Roads was inserted before Lots.
    EXPECT_EQ(themes, (Texts{"Roads", "Lots"}));
    EXPECT_EQ(theme, 0);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(existing);
    EXPECT_FALSE(back);
    EXPECT_TRUE(next);
}

// With no theme to choose, the existing theme's button is itself disabled and the new theme's
// fields are open from the start, without a message to the user.
TEST_F(CadImportPages, AProjectWithoutThemesOffersANewThemeOnly) {
    Open();
    WatchedCadImportWizard wizard;
    bool newTheme = false;
    wizard.shown = [&](int) {
        const CCadImportThemePage& page = wizard.ThemePage();
        newTheme = Checked(page, T::kNewTheme) && !Checked(page, T::kExistingTheme) &&
                   !Enabled(page, T::kExistingTheme) && Enabled(page, T::kThemeName) &&
                   Enabled(page, T::kThemeType) && !Enabled(page, T::kThemeList);
    };
    uiQueueAnswer(IDCANCEL);
    wizard.DoModal();
    EXPECT_TRUE(newTheme);
    EXPECT_TRUE(Messages().empty());
}

// Each choice of the page enables what it needs, as seen once the page is left.
TEST_F(CadImportPages, TheThemePageChoicesEnableTheirLists) {
    // The new theme is needed for more than its own controls: only a new theme leads to the fields
    // page, where the hook below takes its readings.
    OpenWithThemes();
    WatchedCadImportWizard wizard;
    bool single = false, text = false, newTheme = false;
    wizard.shown = [&](int shown) {
        // The theme page is read while the fields page is shown. Its windows still exist then, and
        // the enabled state of a control does not depend on its being visible.
        const CCadImportThemePage& page = wizard.ThemePage();
        if (shown != kFieldsPage)
            return;
        single = Enabled(page, T::kLayerList);
        text = Enabled(page, T::kTextLayerList);
        newTheme =
            !Enabled(page, T::kThemeList) && Enabled(page, T::kThemeName) && Enabled(page, T::kThemeType);
    };
    uiQueueAnswer(IDCANCEL,
                  Press(T::kSingleLayer) + Press(T::kTextLayer) + NewTheme("Trees", "Point") + Next());
    wizard.DoModal();
    EXPECT_TRUE(single);
    EXPECT_TRUE(text);
    EXPECT_TRUE(newTheme);
    // After the wizard has closed only the page's members are left to read. The script chose no
    // layer, so both names are LABELS, the current layer offered as default, and the kind Point
    // has become type 0.
    const CCadImportThemePage& page = wizard.ThemePage();
    EXPECT_FALSE(page.m_allVisibleLayers);
    EXPECT_EQ(page.m_layerName, "LABELS");
    EXPECT_TRUE(page.m_textLayerUsed);
    EXPECT_EQ(page.m_textLayerName, "LABELS");
    EXPECT_TRUE(page.m_newTheme);
    EXPECT_EQ(page.m_themeName, "Trees");
    EXPECT_EQ(page.m_themeType, 0);
}

TEST_F(CadImportPages, ANewThemeNeedsANameAKindAndNamesTheProjectDoesNotHold) {
    OpenWithThemes();
    // Pipes belongs to no theme, yet a new theme of that name would need Pipes_Crd for its own
    // coordinates. The table is made after the project was opened, so the array of tables is
    // filled again before a wizard asks it.
    mapGetDatabase()->ExecSQL("CREATE TABLE Pipes_Crd (ID LONG)");
    mapGetDatabase()->FillTablesArray(0);
    // In the scripts 3006 is the name field and 3007 the list of kinds. Each refused case lacks
    // one thing or collides with one thing, and the last differs from them only in being complete.
    const struct {
        const char* script;
        bool message;  // a message shown
        int reached;   // the page shown after Next
    } cases[] = {
        {"", true, kThemePage},                  // no name
        {"type 3006 Trees;", true, kThemePage},  // no kind
        {"select 3007 Line;", true, kThemePage},
        {"type 3006 Roads; select 3007 Line;", true, kThemePage},  // a theme's name
        {"type 3006 Pipes; select 3007 Line;", true, kThemePage},  // its coordinate table's
        {"type 3006 Trees; select 3007 Point;", false, kFieldsPage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Messages gather over the whole test, so without clearing them a refusal in one case
        // would count as a message in the next.
        uiClearAnswers();
        WatchedCadImportWizard wizard;
        // A refused Next shows no page, so this stays at the theme page, shown when the wizard
        // opened; an accepted one moves it on to the fields page.
        int last = -1;
        wizard.shown = [&](int page) { last = page; };
        uiQueueAnswer(IDCANCEL, Press(T::kNewTheme) + c.script + Next());
        wizard.DoModal();
        EXPECT_EQ(last, c.reached);
        EXPECT_EQ(!Messages().empty(), c.message);
    }
    // The loop asks only whether a message came; this run pins its wording for the commonest slip,
    // Next with nothing filled in.
    uiClearAnswers();
    WatchedCadImportWizard wizard;
    uiQueueAnswer(IDCANCEL, Press(T::kNewTheme) + Next());
    wizard.DoModal();
    EXPECT_EQ(Messages(), Texts{"You must enter a name and select a type for a new theme"});
}

// An existing theme already has its fields, so Next leads from page 0 to page 2 and Back from 2 to
// 0. A new theme passes page 1 in both directions.
TEST_F(CadImportPages, AnExistingThemeSkipsTheFieldsPageBothWays) {
    OpenWithThemes();
    // The second script presses 3010 to add predefined fields, because the fields page does not
    // let the user go on without at least one. The page numbers include the opening page, so that
    // run reads 0, 1, 2, 1.
    const struct {
        std::string script;
        std::vector<int> pages;
    } cases[] = {
        {Selected(T::kThemeList, "Roads") + Next() + Back(), {kThemePage, kTypePage, kThemePage}},
        {NewTheme("Trees", "Line") + Next() + "press 3010;" + Next() + Back(),
         {kThemePage, kFieldsPage, kTypePage, kFieldsPage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        WatchedCadImportWizard wizard;
        std::vector<int> pages;
        wizard.shown = [&](int page) { pages.push_back(page); };
        uiQueueAnswer(IDCANCEL, c.script);
        wizard.DoModal();
        EXPECT_EQ(pages, c.pages);
    }
}

// The kind is settled on the theme page but decides what the type page offers: points start with
// hook points checked, lines and regions with the pattern box.
TEST_F(CadImportPages, TheThemesKindReachesTheOtherPages) {
    OpenWithThemes();
    const struct {
        std::string script;
        int type;
        bool hookPoint;
    } cases[] = {
        {Selected(T::kThemeList, "Wells") + Next(), 0, true},
        {Selected(T::kThemeList, "Roads") + Next(), 1, false},
        {Selected(T::kThemeList, "Parcels") + Next(), 2, false},
        // Changed after the type page was made.
        {Selected(T::kThemeList, "Wells") + Next() + Back() + Selected(T::kThemeList, "Roads") + Next(), 1,
         false},
        {Selected(T::kThemeList, "Roads") + Next() + Back() + Selected(T::kThemeList, "Wells") + Next(), 0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        WatchedCadImportWizard wizard;
        // Both start as the opposite of the expected values, so a type page that was never shown
        // fails the case.
        bool hookPoint = !c.hookPoint, patternBox = c.hookPoint;
        wizard.shown = [&](int page) {
            if (page != kTypePage)
                return;
            // Where the script visits the type page twice, the second visit overwrites the first,
            // so what is compared is the page as it stands after the theme was changed.
            hookPoint = Checked(wizard.TypePage(), Y::kHookPoint);
            patternBox = Checked(wizard.TypePage(), Y::kPatternBox);
        };
        uiQueueAnswer(IDCANCEL, c.script);
        wizard.DoModal();
        EXPECT_EQ(wizard.TypePage().m_themeType, c.type);
        EXPECT_EQ(hookPoint, c.hookPoint);
        EXPECT_EQ(patternBox, !c.hookPoint);
    }
}

TEST_F(CadImportPages, TheAddButtonsPutEachPredefinedFieldInOnce) {
    OpenWithThemes();
    const struct {
        const char* type;
        std::string presses;
        Texts names;  // the grid's rows, the empty entry row last
        bool calculated;
    } cases[] = {
        {"Region",
         "press 3009; press 3009; press 3011; press 3011; press 3011;",
         {"AREA", "PERIM", "MM_MEDIA", "MM_MEDIA_1", "MM_MEDIA_2", ""},
         true},
        {"Line",
         "press 3009; press 3010;",
         {"LENGTH", "TX_ANGLE", "TX_PEN", "TX_LORG", "TX_HEIGHT", "TX_LINEF", ""},
         true},
        {"Point", "press 3009; press 3011;", {"MM_MEDIA", ""}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        WatchedCadImportWizard wizard;
        bool calculated = !c.calculated;
        wizard.shown = [&](int page) {
            if (page == kFieldsPage)
                calculated = Enabled(wizard.FieldsPage(), CNewThemeFieldsPage::kAddCalculated);
        };
        // The Next at the end matters: leaving the page is what reads the grid into the field list
        // checked below.
        uiQueueAnswer(IDCANCEL, NewTheme("Trees", c.type) + Next() + c.presses + Next());
        wizard.DoModal();
        EXPECT_EQ(calculated, c.calculated);
        EXPECT_EQ(GridNames(wizard.FieldsPage().Grid()), c.names);
        // Left for the type page: the fields as read, the entry row left out.
        const UI_LIST& fields = wizard.FieldsPage().Fields();
        // The names are taken from the linked list in its own order, so this checks the order of
        // the fields as well as their presence.
        Texts read;
        for (UI_ELEMENT* e = fields.First(); e != nullptr; e = e->Next())
            read.push_back(static_cast<const FieldElement*>(e)->name);
        EXPECT_EQ(read, Texts(c.names.begin(), c.names.end() - 1));
    }
}

// The second Next is refused, so the pages seen end with the fields page and the type page never
// comes up.
TEST_F(CadImportPages, TheFieldsPageKeepsTheUserUntilAFieldIsWhole) {
    OpenWithThemes();
    WatchedCadImportWizard wizard;
    std::vector<int> pages;
    wizard.shown = [&](int page) { pages.push_back(page); };
    uiQueueAnswer(IDCANCEL, NewTheme("Trees", "Region") + Next() + Next());
    wizard.DoModal();
    EXPECT_EQ(pages, (std::vector<int>{kThemePage, kFieldsPage}));
    EXPECT_EQ(Messages(), Texts{"You must define at least one field"});
}

// The controls each mode and kind leave to choose, seen as the page is
// shown again after the mode was clicked (Back, then Next).
TEST_F(CadImportPages, TheTypePageEnablesTheOptionsOfItsModeAndKind) {
    OpenWithThemes();
    // Object names go with points and lines, circles with points only, the tolerance with regions
    // only, and all of them with raw data only. In polyline mode even the unique box is locked,
    // whatever the kind.
    const struct {
        const char* theme;
        int mode;
        bool objectNames, circles, tolerance, unique;
    } cases[] = {
        {"Wells", Y::kRawData, true, true, false, true},
        {"Roads", Y::kRawData, true, false, false, true},
        {"Parcels", Y::kRawData, false, false, true, true},
        {"Wells", Y::kPolylines, false, false, false, false},
        {"Roads", Y::kPolylines, false, false, false, false},
        {"Parcels", Y::kPolylines, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.theme) + " " + std::to_string(c.mode));
        uiClearAnswers();
        WatchedCadImportWizard wizard;
        bool objectNames = false, circles = false, tolerance = false, unique = false, uniqueChecked = false;
        bool hook = true;
        int shows = 0;
        wizard.shown = [&](int page) {
            // The count goes up only for the theme page, since the first half of the condition
            // returns earlier for the others. Showing 1 is the opening of the wizard, when the
            // type page has not been used; showing 2 follows Back, and by then the mode has been
            // clicked and the type page's controls have settled.
            if (page != kThemePage || ++shows == 1)
                return;
            const CCadImportTypePage& p = wizard.TypePage();
            objectNames = Enabled(p, Y::kObjectNames);
            circles = Enabled(p, Y::kCircles);
            tolerance = Enabled(p, Y::kTolerance);
            unique = Enabled(p, Y::kUnique);
            uniqueChecked = Checked(p, Y::kUnique);
            hook = Enabled(p, Y::kHookPoint) || Enabled(p, Y::kPatternBox);
        };
        uiQueueAnswer(IDCANCEL, Selected(T::kThemeList, c.theme) + Next() + Press(c.mode) + Back());
        wizard.DoModal();
        EXPECT_EQ(objectNames, c.objectNames);
        EXPECT_EQ(circles, c.circles);
        EXPECT_EQ(tolerance, c.tolerance);
        EXPECT_EQ(unique, c.unique);
        // Locked or not, the box stays checked: polyline mode takes away the choice, not the
        // setting.
        EXPECT_TRUE(uniqueChecked);
        // Hook points only with object names checked.
        EXPECT_FALSE(hook);
    }
}

TEST_F(CadImportPages, TheTypePageShowsBackAndFinishAndForcesUniqueRecordsForANewTheme) {
    OpenWithThemes();
    // A new theme has to be given fields before its type page can be reached, hence the press of
    // 3010. Its unique box is locked, while an existing theme leaves it to the user.
    const struct {
        std::string script;
        bool enabled;
    } cases[] = {
        {Selected(T::kThemeList, "Wells") + Next(), true},
        {NewTheme("Trees", "Point") + Next() + "press 3010;" + Next(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        WatchedCadImportWizard wizard;
        bool enabled = !c.enabled, checked = false, back = false, finish = false;
        wizard.shown = [&](int page) {
            if (page != kTypePage)
                return;
            // Read as the page comes up, so this is the state the page starts in.
            enabled = Enabled(wizard.TypePage(), Y::kUnique);
            checked = Checked(wizard.TypePage(), Y::kUnique);
            back = Enabled(wizard, ID_WIZBACK);
            // The type page is the last one: Finish takes the place of Next, and both halves are
            // needed to show that.
            finish = Enabled(wizard, ID_WIZFINISH) && !Enabled(wizard, ID_WIZNEXT);
        };
        uiQueueAnswer(IDCANCEL, c.script + "uncheck 3152;");
        wizard.DoModal();
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_TRUE(checked);
        EXPECT_TRUE(back);
        EXPECT_TRUE(finish);
    }
}

// What Finish hands on: an option the kind or mode does not use is off.
TEST_F(CadImportPages, FinishKeepsOnlyTheOptionsTheKindAndModeUse) {
    OpenWithThemes();
    // Take the second case: 3014 checks circles, 3015 checks object names and thereby clears
    // circles, and 3151 then moves away from hook points, which were the default for a point
    // theme. Raw data and unique records are on unless the script changes them, and unique stays
    // on in polyline mode.
    const struct {
        const char* theme;
        std::string script;  // on the type page
        bool raw, circles, objectNames, hookPoint, unique;
    } cases[] = {
        {"Wells", "press 3014;", true, true, false, true, true},
        // The two options exclude each other; hook points then free.
        {"Wells", "press 3014; press 3015; press 3151;", true, false, true, false, true},
        {"Wells", "press 3015; press 3014;", true, true, false, true, true},
        {"Wells", "press 3152;", true, false, false, true, false},
        {"Roads", "press 3015;", true, false, true, false, true},
        {"Parcels", "press 3013;", false, false, false, false, true},
        // Options checked in raw mode do not survive the other mode.
        {"Wells", "press 3014; press 3013;", false, false, false, false, true},
        {"Wells", "press 3015; press 3013;", false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.theme) + " " + c.script);
        WatchedCadImportWizard wizard;
        // The queued IDCANCEL would be the result only if the script ran out with the wizard still
        // open. A Finish that did not close it would therefore show up in the comparison of the
        // result.
        uiQueueAnswer(IDCANCEL, Selected(T::kThemeList, c.theme) + Next() + c.script + Finish());
        EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
        // Asked after the wizard has closed, as its caller would ask, so the values must have been
        // taken from the controls by then.
        const CadImportChoice choice = wizard.Choice();
        EXPECT_EQ(choice.themeName, c.theme);
        EXPECT_EQ(choice.rawData, c.raw);
        EXPECT_EQ(choice.circles, c.circles);
        EXPECT_EQ(choice.objectNames, c.objectNames);
        EXPECT_EQ(choice.hookPoint, c.hookPoint);
        EXPECT_EQ(choice.unique, c.unique);
    }
}

TEST_F(CadImportPages, TheToleranceStartsAtTheWindowsAndStaysWithinItsRange) {
    OpenWithThemes();
    // The tolerance is a global shared with the CAD window, so it is put back at the end. The
    // checks in between are EXPECT and not ASSERT, because an ASSERT would leave the function
    // before the last line.
    const double saved = cadPerimeterTolerance;
    // The global is held as a drawing length while the page shows world units, so 2.5 is converted
    // here and must read 2.500 on the page.
    cadPerimeterTolerance = Window().Engine().WorldToDrawingLength(2.5);
    // An empty text means the field is left alone. Values outside 0 to 100 are brought to the
    // nearer end with a message: 250 becomes 100 and -3 becomes 0.
    const struct {
        std::string typed;
        double read;
        bool message;
    } cases[] = {{"", 2.5, false}, {"7.25", 7.25, false}, {"250", 100.0, true}, {"-3", 0.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        uiClearAnswers();
        WatchedCadImportWizard wizard;
        std::string shown;
        wizard.shown = [&](int page) {
            if (page == kTypePage)
                wizard.TypePage().GetDlgItemText(Y::kTolerance, shown);
        };
        uiQueueAnswer(ID_WIZFINISH, Selected(T::kThemeList, "Parcels") + Next() +
                                        (c.typed.empty() ? "" : Typed(Y::kTolerance, c.typed)) + Finish());
        // A value out of range does not hold the user on the page: the wizard still finishes, with
        // the corrected tolerance.
        EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
        EXPECT_EQ(shown, "2.500");
        EXPECT_DOUBLE_EQ(wizard.Choice().tolerance, c.read);
        EXPECT_EQ(!Messages().empty(), c.message);
    }
    cadPerimeterTolerance = saved;
}

}  // namespace

namespace {

// F1 on each page opens its own help page: with the help folder there and
// the pages not, the message names the page looked for.
TEST_F(CadImportPages, EachPageOpensItsHelpPageOnF1) {
    OpenWithThemes();
    // The folder is made under the program folder but left empty, which is what brings up the
    // message naming the missing page.
    std::filesystem::create_directories(std::filesystem::path(cadFindAllPaths()->programFolder) / "Tevan6");
    WatchedCadImportWizard wizard;
    // Each key goes to a control of the page then shown: 3000 on the theme page, 3009 on the
    // fields page, 3012 on the type page. The press of 3010 gives the new theme fields, so that
    // the last page can be reached.
    uiQueueAnswer(IDCANCEL, "key 3000 F1;" + NewTheme("Trees", "Line") + Next() + "key 3009 F1; press 3010;" +
                                Next() + "key 3012 F1;");
    // One OK for each of the three message boxes, queued behind the wizard's own answer because
    // the boxes open while the wizard is running.
    for (int i = 0; i < 3; ++i)
        uiQueueAnswer(IDOK);
    wizard.DoModal();
    const Texts boxes = Messages();
    const char* pages[] = {"MAP/Dialogs/Import_from_CAD_Dialog.htm", "MAP/Dialogs/Create_Table_Dialog.htm",
                           "MAP/Dialogs/Select_Raw_or_Polyline_Dialog.htm"};
    // Stops here on another count, as the loop below indexes three messages. The order of the
    // boxes is the order of the pages.
    ASSERT_EQ(boxes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(boxes[i].find(pages[i]), std::string::npos) << boxes[i];
}

// The documentation's picture of the fields page of a new region theme.
TEST_F(CadImportPages, APictureOfTheFieldsPage) {
    OpenWithThemes();
    WatchedCadImportWizard wizard;
    // The fields page is shown twice. The row count passes over the first showing, when nothing
    // has been entered, and keeps the second, with OWNER and the predefined fields in the grid.
    wizard.shown = [&](int page) {
        if (page == kFieldsPage && wizard.FieldsPage().Grid().GetRowCount() > 2)
            tKeepShownPicture(wizard, "map_import_from_cad_fields.png");
    };
    // Back and Next again: the page shown with the fields added.
    uiQueueAnswer(IDCANCEL, NewTheme("Parcels2", "Region") + Next() + FirstRowTyped("OWNER", "Text") +
                                "press 3009; press 3011;" + Back() + Next());
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
}

}  // namespace
