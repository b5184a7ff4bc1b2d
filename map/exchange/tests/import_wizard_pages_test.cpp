// The import wizard's pages driven as the user drives them: the type offered
// from the settings and stored on leaving, the file page of each type with
// its stored file, drawing box and Browse, the files it refuses, the theme
// page's names, type list and coordinate format (a shapefile's from its
// extents, set beside ogrinfo's), the names the project refuses, tips and
// help.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_wizard_fixture.h"
#include "import_wizard_types.h"
#include "kept_picture.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/win_app.h"
#include "themes_row.h"
#include "tip_asked.h"

namespace {

using Texts = std::vector<std::string>;

// Page indexes as GetPage and the shown callback count them, in the order Next walks them. PageOf
// casts without a check, so an index must go with its own page class.
constexpr int kTypePage = 0, kFilePage = 1, kThemePage = 2;

std::string TextOf(const CWnd& page, int id) {
    std::string text;
    page.GetDlgItemText(id, text);
    return text;
}


// The modal records hold other kinds too, a FileDialog among them, so a test that asks what the
// user was told has to pick out the message boxes.
Texts Boxes() {
    Texts texts;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "MessageBox")
            texts.push_back(r.text);
    return texts;
}

// A test stores the settings it needs, hangs its checks on a WatchedImportWizard and queues the
// steps before DoModal runs them. The first answer is the wizard's own: its steps, and IDCANCEL to
// end it when they have not finished it. Later answers go to the boxes and file dialogs raised on
// the way. Controls are read inside the callbacks, while the sheet is up.
class ImportWizardPages : public ImportWizardTest {};

TEST_F(ImportWizardPages, TheTypePageOffersTheTypeLeftWithLastAndItsDescription) {
    Open();
    const struct {
        const char* stored;  // "Gis Import-Type", or none
        // The list position selected on opening. The types run from 0 to 8, so 8 is kept while 9,
        // -1, a word and no setting at all fall back to 0.
        int offered;
    } cases[] = {{nullptr, 0}, {"7", 7}, {"8", 8}, {"9", 0}, {"-1", 0}, {"twelve", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "none");
        if (c.stored != nullptr)
            coreSetDefault("MAP Import", "Gis Import-Type", c.stored);
        else
            coreDeleteItem("MAP Import", "Gis Import-Type");
        WatchedImportWizard wizard;
        // A list without a selection gives -1, so -2 left here would mean the page was never
        // shown.
        int selected = -2;
        std::string description;
        // Both start opposite to what is expected below, so a callback that never ran fails the
        // test.
        bool back = true, next = false;
        Texts names;
        wizard.shown = [&](int page) {
            auto& p = wizard.PageOf<CGisImportTypePage>(kTypePage);
            auto* list = static_cast<CComboBox*>(p.GetDlgItem(CGisImportTypePage::kTypeList));
            selected = list->GetCurSel();
            for (int i = 0; i < list->GetCount(); ++i) {
                std::string name;
                list->GetLBText(i, name);
                names.push_back(name);
            }
            description = TextOf(p, CGisImportTypePage::kDescription);
            back = wizard.GetDlgItem(ID_WIZBACK)->IsWindowEnabled() != FALSE;
            next = wizard.GetDlgItem(ID_WIZNEXT)->IsWindowEnabled() != FALSE;
            EXPECT_EQ(page, kTypePage);
        };
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(wizard.DoModal(), IDCANCEL);
        EXPECT_EQ(selected, c.offered);
        // The list position also indexes the description table, so the two must keep the same
        // order.
        EXPECT_EQ(description, mapGisImportTypeTexts()[c.offered].description);
        EXPECT_FALSE(back);
        EXPECT_TRUE(next);
        // The position of a name is the number stored for the type, so this order must hold for
        // settings already saved. The names are added at each showing, so a page shown twice would
        // fail here as well.
        EXPECT_EQ(names, (Texts{"Cartmere DOS Boundary", "Cartmere DOS LinkID", "Cartmere DOS SegmentID",
                                "Cartmere DOS Object", "Cartmere DOS Point", "Regis Feature file", "ArcView Shape",
                                "MapInfo Interchange", "MAP MDB"}));
    }
    // The loop compares the page with the module's own table; this holds one entry of that table
    // to its literal text.
    EXPECT_EQ(mapGisImportTypeTexts()[0].description,
              std::string("Input is a dbase file containing fields like COORDS, BOUNDARY1, BOUNDARY2 ... up to "
                          "BOUNDARY99"));
}

TEST_F(ImportWizardPages, AChosenTypeShowsItsDescriptionAndIsStoredAsThePageIsLeft) {
    Open();
    WatchedImportWizard wizard;
    std::string description;
    // The type page is read once the file page is up: by then the Type step has run, and the type
    // page's controls can still be read.
    wizard.shown = [&](int page) {
        if (page == kFilePage)
            description = TextOf(wizard.PageOf<CGisImportTypePage>(kTypePage), CGisImportTypePage::kDescription);
    };
    // Cancelled on the file page: the type was stored as the first page was left.
    uiQueueAnswer(IDCANCEL, Type("Regis Feature file") + Next());
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    EXPECT_EQ(description, "Input is a Regis FEA file");
    // "Regis Feature file" stands at position 5 of the list, counted from 0, and that position is
    // what is stored.
    EXPECT_EQ(Stored("Gis Import-Type"), "5");
}

TEST_F(ImportWizardPages, EachTypesFilePageShowsItsLabelItsLastFileAndItsDrawingBox) {
    Open();
    // Each key gets a file of its own name, so a page reading the wrong key shows the wrong file.
    // Five keys serve nine types, as types 0 to 4 share DBase.
    const char* keys[] = {"DBase", "Regis", "ArcView", "MapInfo", "MDB"};
    for (const char* key : keys)
        coreSetDefault("MAP Import", key, File(std::string("last ") + key + ".dat").c_str());
    coreSetDefault("MAP Import", "Drg", File("last.drg").c_str());
    const struct {
        int type;
        const char* label;
        const char* key;
        bool drawing;
        const char* extension;  // the Browse dialog gives a name without one
    } cases[] = {
        {0, "Select Cartmere DOS DBase file", "DBase", false, "dbf"},
        {1, "Select Cartmere DOS DBase file", "DBase", true, "dbf"},
        {2, "Select Cartmere DOS DBase file", "DBase", true, "dbf"},
        {3, "Select Cartmere DOS DBase file", "DBase", false, "dbf"},
        {4, "Select Cartmere DOS DBase file", "DBase", false, "dbf"},
        {5, "Select Regis Feature file", "Regis", false, "fea"},
        {6, "Select ArcView Shape file", "ArcView", false, "shp"},
        {7, "Select MapInfo Interchange file", "MapInfo", false, "mif"},
        {8, "Select Map database file", "MDB", false, "mdb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        coreSetDefaultInt("MAP Import", "Gis Import-Type", c.type);
        // The file has to exist under the completed name, or the Next after Browse would be
        // refused.
        const std::string chosen = File(std::string("chosen.") + c.extension);
        WatchedImportWizard wizard;
        std::string label, file, drawing, handed;
        bool drawingShown = false, back = false;
        wizard.shown = [&](int page) {
            auto& p = wizard.PageOf<CGisImportFilePage>(kFilePage);
            // Only the first showing is read, so these texts are the stored ones and not what
            // Browse puts there later.
            if (page == kFilePage && label.empty()) {
                wizard.ShowWindow(SW_SHOW);  // a modal sheet run by answers is not shown
                label = TextOf(p, CGisImportFilePage::kLabel);
                file = TextOf(p, CGisImportFilePage::kImportFile);
                drawing = TextOf(p, CGisImportFilePage::kDrawingFile);
                // IsWindowVisible is true only when the parents are visible too. In a sheet left
                // hidden, the drawing controls of types 1 and 2 would count as hidden.
                for (int id : {CGisImportFilePage::kDrawingLabel, CGisImportFilePage::kDrawingFile,
                               CGisImportFilePage::kDrawingBrowse})
                    EXPECT_EQ(p.GetDlgItem(id)->IsWindowVisible() != FALSE, c.drawing) << id;
                drawingShown = p.DrawingShown();
                back = wizard.GetDlgItem(ID_WIZBACK)->IsWindowEnabled() != FALSE;
            }
            if (page == kThemePage)
                handed = TextOf(wizard.PageOf<CGisImportThemePage>(kThemePage), CGisImportThemePage::kImportFile);
        };
        // Read before the wizard runs, since leaving the file page writes the browsed file over
        // the key.
        const std::string last = Stored(c.key), lastDrawing = Stored("Drg");
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, Next() + Press(CGisImportFilePage::kBrowse) + Next());
        // The file dialog's answer has no extension, so the page's own must be added: for type 6,
        // "chosen" has to come back as "chosen.shp".
        uiQueueAnswer(IDOK, (m_folder / "in" / "chosen").string());
        EXPECT_EQ(wizard.DoModal(), IDCANCEL);
        EXPECT_EQ(label, c.label);
        EXPECT_EQ(file, last);
        EXPECT_EQ(drawingShown, c.drawing);
        // For a type without a drawing, what the hidden box holds is left open.
        if (c.drawing) {
            EXPECT_EQ(drawing, lastDrawing);
        }
        EXPECT_TRUE(back);
        // Browsed and left for the theme page: the file stored under its key and handed on.
        EXPECT_EQ(Stored(c.key), chosen);
        // The theme page's file box is filled from the file page, so it shows the browsed name and
        // not the one stored at the start.
        EXPECT_EQ(handed, chosen);
        ASSERT_FALSE(uiModalRecords().empty());
        const ModalRecord& dialog = uiModalRecords()[0];
        EXPECT_EQ(dialog.kind, "FileDialog");
        const UINT options = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
        // Masked, so the dialog may carry further flags but must have these four.
        EXPECT_EQ(dialog.type & options, options);
        // Types 0 to 4 share the DBase key. Without this, the type 1 case would start with
        // chosen.dbf already stored, and browsing to it would change nothing.
        coreSetDefault("MAP Import", c.key, File(std::string("last ") + c.key + ".dat").c_str());
    }
}

TEST_F(ImportWizardPages, TheFilePageKeepsTheUserWhileTheFileOrANamedDrawingIsMissing) {
    Open();
    const std::string table = File("parcels.dbf"), drawing = File("parcels.drg");
    const std::string missing = (m_folder / "in" / "gone.dbf").string();
    const struct {
        int type;
        std::string file, drawing;
        const char* refusal;  // or null: the theme page reached
    } cases[] = {
        {0, missing, "", "Selected import file does not exist !"},
        {0, "", "", "Selected import file does not exist !"},
        {0, (m_folder / "in").string(), "", "Selected import file does not exist !"},  // a folder
        {1, table, missing, "Selected drawing file does not exist !"},
        {2, missing, drawing, "Selected import file does not exist !"},
        {1, table, "", nullptr},  // the drawing in the window
        {2, table, drawing, nullptr},
        // A drawing box not shown is not looked at.
        {3, table, missing, nullptr},
        // Stored the Windows way.
        {0, (m_folder / "in").string() + "\\parcels.dbf", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.file + " " + c.drawing);
        coreSetDefaultInt("MAP Import", "Gis Import-Type", c.type);
        // Both settings are emptied, so whatever they hold after the run was written by this
        // wizard.
        coreSetDefault("MAP Import", "DBase", "");
        coreSetDefault("MAP Import", "Drg", "");
        WatchedImportWizard wizard;
        int reached = -1;
        // Keeps the furthest page shown; a refused Next leaves it at the file page.
        wizard.shown = [&](int page) { reached = std::max(reached, page); };
        uiClearAnswers();
        // Both boxes are typed into for every type, even where the drawing box is hidden. That is
        // how type 3 comes to hold a missing drawing that must not stop it.
        uiQueueAnswer(IDCANCEL, Next() + Typed(CGisImportFilePage::kImportFile, c.file) +
                                    Typed(CGisImportFilePage::kDrawingFile, c.drawing) + Next());
        // A refusal raises a message box, which takes an answer of its own after the wizard's.
        if (c.refusal != nullptr)
            uiQueueAnswer(IDOK);
        EXPECT_EQ(wizard.DoModal(), IDCANCEL);
        if (c.refusal != nullptr) {
            EXPECT_EQ(Boxes(), Texts{c.refusal});
            EXPECT_EQ(reached, kFilePage);
            // Nothing stored of the refused page.
            EXPECT_EQ(Stored("DBase"), "");
            // The box shows over the page.
            EXPECT_EQ(uiModalRecords()[1].owner, wizard.GetPage(kFilePage)->m_hWnd);
        } else {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(reached, kThemePage);
            // Stored as typed: the path with a backslash is found as a file, yet the setting keeps
            // its backslash.
            EXPECT_EQ(Stored("DBase"), c.file);
            // Only types 1 and 2 store their drawing. For type 3 the setting stays empty although
            // a name was typed into the hidden box.
            EXPECT_EQ(Stored("Drg"), c.type == 1 || c.type == 2 ? c.drawing : "");
        }
    }
}

TEST_F(ImportWizardPages, ADrawingNamedForAnotherTypeIsNotHandedOnWhenItsBoxIsHidden) {
    Open();
    coreSetDefault("MAP Import", "DBase", File("parcels.dbf").c_str());
    coreSetDefault("MAP Import", "Drg", File("linked.drg").c_str());
    const struct {
        const char* to;  // the type chosen after Back
        bool drawing;
    } cases[] = {{"Cartmere DOS Boundary", false}, {"Cartmere DOS Point", false}, {"Cartmere DOS SegmentID", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        // Each case starts at LinkID, whose file page loads linked.drg into the drawing box. The
        // second visit to that page, under another type, is what is tested.
        coreSetDefaultInt("MAP Import", "Gis Import-Type", 1);
        uiClearAnswers();
        WatchedImportWizard wizard;
        // The LinkID page shows the stored drawing; back, another type, on to Finish.
        uiQueueAnswer(IDCANCEL, Next() + Back() + Type(c.to) + Next() + Next() + Finish());
        // Finish meets no refusal: the project has no theme called parcels, and a SegmentID import
        // starts with Line selected, which it accepts.
        ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
        // A reader given a drawing reads the project's back over the window's
        // at its end: a hidden box's name would throw the window's drawing away.
        EXPECT_EQ(wizard.Choice().drawingFile, c.drawing ? Stored("Drg") : "");
        // The setting survives even when the drawing is not handed on, so a later LinkID import
        // can offer it again.
        EXPECT_EQ(Stored("Drg"), (m_folder / "in" / "linked.drg").string());
    }
}

// A shapefile of one line through the GeoJSON coordinates.
OgrShapefile LineShapefile(const std::string& folder, const std::string& name, const std::string& coordinates) {
    // The coordinates go into the JSON as they stand, so they must be a complete array of points.
    // With one line in the file, its extents are the smallest and largest x and y of those points.
    return MakeShapefile(folder, name,
                         "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":{},"
                         "\"geometry\":{\"type\":\"LineString\",\"coordinates\":" +
                             coordinates + "}}]}");
}

TEST_F(ImportWizardPages, EachTypesThemePageStartsFromTheFileNameAndTheTypesSettings) {
    Open();
    const std::string folder = (m_folder / "in").string();
    const OgrShapefile degrees = LineShapefile(folder, "road lines", "[[18.5,-33.9],[-122.4,37.8]]");
    const OgrShapefile metres = LineShapefile(folder, "survey", "[[-45000.5,-3750000],[-44000,-3740000]]");
    // One corner within 180, the other not: the corner decides.
    const OgrShapefile corner = LineShapefile(folder, "corner", "[[-170,-80],[500.5,90]]");
    // Checks that ogrinfo sees the files as meant before the wizard is measured against it. The
    // extents of metres run from (-45000.5, -3750000) to (-44000, -3740000), both corners far
    // outside 180. Those of corner run from (-170, -80) to (500.5, 90), where the first corner
    // alone is within.
    ASSERT_TRUE(degrees.geographic);
    ASSERT_FALSE(metres.geographic);
    ASSERT_TRUE(corner.geographic);
    // Plain text under the shapefile extension gives no extents to judge by; the page is then
    // expected to start on metres and leave the choice open.
    const std::string damaged = File("damaged.shp", "not a shapefile");
    const std::string table = File("old parcels.dbf");
    const struct {
        int type;
        std::string file;
        int themeType;  // the list's selection
        bool listEnabled;
        bool metresChecked;
        // Only a shapefile leaves the coordinate format to the user. The dBase and Regis types are
        // fixed to metres, the MapInfo and project types to latitude and longitude.
        bool formatEnabled;
        bool names;  // named after the file and editable, else empty and disabled
    } cases[] = {
        {0, table, 2, false, true, false, true},
        {1, table, 1, false, true, false, true},
        {2, table, 1, true, true, false, true},
        {3, table, 1, false, true, false, true},
        {4, table, 0, false, true, false, true},
        {5, File("roads.fea"), -1, false, true, false, false},
        {6, degrees.path, -1, false, !degrees.geographic, true, true},
        {6, metres.path, -1, false, !metres.geographic, true, true},
        {6, corner.path, -1, false, !corner.geographic, true, true},
        {6, damaged, -1, false, true, true, true},
        {7, File("sites.mif"), -1, false, false, false, true},
        // Only the last dot starts the extension.
        {7, File("sites.2024.v2.tab"), -1, false, false, false, true},
        {8, File("earlier.mdb"), -1, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.file);
        coreSetDefaultInt("MAP Import", "Gis Import-Type", c.type);
        // The file is stored under the key its type reads, so the file page opens with it and two
        // presses of Next reach the theme page with nothing typed.
        coreSetDefault("MAP Import", mapGisImportFileKind(c.type).key, c.file.c_str());
        WatchedImportWizard wizard;
        // The checks sit in the callback, so without this flag a theme page never reached would
        // pass unnoticed.
        bool shown = false;
        wizard.shown = [&](int page) {
            if (page != kThemePage)
                return;
            shown = true;
            // The visibility of Finish and Next can be judged only in a sheet that is itself
            // shown.
            wizard.ShowWindow(SW_SHOW);
            using T = CGisImportThemePage;
            auto& p = wizard.PageOf<T>(kThemePage);
            // The folder is cut off first, so a dot in a folder name cannot count. Then the last
            // dot ends the name: "sites.2024.v2.tab" gives "sites.2024.v2".
            std::string base = c.file.substr(c.file.find_last_of('/') + 1);
            base = base.substr(0, base.rfind('.'));
            EXPECT_EQ(TextOf(p, T::kImportFile), c.file);
            EXPECT_EQ(p.GetDlgItem(T::kImportFile)->IsWindowEnabled(), FALSE);
            EXPECT_EQ(TextOf(p, T::kThemeName), c.names ? base : "");
            // Blanks of the file name stay in the table names set on arrival.
            EXPECT_EQ(TextOf(p, T::kAttribTable), c.names ? base + "_Atr" : "");
            EXPECT_EQ(TextOf(p, T::kCoordTable), c.names ? base + "_Crd" : "");
            for (int id : {T::kThemeName, T::kAttribTable, T::kCoordTable})
                EXPECT_EQ(p.GetDlgItem(id)->IsWindowEnabled() != FALSE, c.names) << id;
            EXPECT_EQ(static_cast<CComboBox*>(p.GetDlgItem(T::kThemeType))->GetCurSel(), c.themeType);
            EXPECT_EQ(p.GetDlgItem(T::kThemeType)->IsWindowEnabled() != FALSE, c.listEnabled);
            EXPECT_EQ(p.IsDlgButtonChecked(T::kMetres) == BST_CHECKED, c.metresChecked);
            // Exactly one of the two formats is checked, whatever the type.
            EXPECT_EQ(p.IsDlgButtonChecked(T::kLatLong) == BST_CHECKED, !c.metresChecked);
            for (int id : {T::kMetres, T::kLatLong})
                EXPECT_EQ(p.GetDlgItem(id)->IsWindowEnabled() != FALSE, c.formatEnabled) << id;
            EXPECT_TRUE(wizard.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
            // On the last page Finish is shown and Next is hidden.
            EXPECT_TRUE(wizard.GetDlgItem(ID_WIZFINISH)->IsWindowVisible());
            EXPECT_FALSE(wizard.GetDlgItem(ID_WIZNEXT)->IsWindowVisible());
        };
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, Next() + Next());
        EXPECT_EQ(wizard.DoModal(), IDCANCEL);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(ImportWizardPages, FinishHandsOnWhatThePagesHoldTypedNamesTakingUnderscores) {
    Open();
    coreSetDefaultInt("MAP Import", "Gis Import-Type", 6);
    // Both corners lie far outside 180, so the page arrives with metres checked and the step
    // choosing latitude and longitude is a real change.
    const std::string shp =
        LineShapefile((m_folder / "in").string(), "main roads", "[[-45000,-3750000],[-44000,-3740000]]").path;
    coreSetDefault("MAP Import", "ArcView", shp.c_str());
    WatchedImportWizard wizard;
    uiQueueAnswer(IDCANCEL, Next() + Next() + Typed(CGisImportThemePage::kThemeName, "New main roads") +
                                "check " + std::to_string(CGisImportThemePage::kLatLong) + ";" + Finish());
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    const GisImportChoice choice = wizard.Choice();
    EXPECT_EQ(choice.type, 6);
    EXPECT_EQ(choice.importFile, shp);
    EXPECT_EQ(choice.themeName, "New main roads");
    // Typing a theme name rewrites both table names with underscores for blanks. The names set on
    // arrival, here from "main roads", would have kept theirs.
    EXPECT_EQ(choice.attribTable, "New_main_roads_Atr");
    EXPECT_EQ(choice.coordTable, "New_main_roads_Crd");
    // No type chosen: a region; the format changed from the file's.
    EXPECT_EQ(choice.themeType, 2);
    // 0 stands for latitude and longitude, the choice made on the page, over the metres found from
    // the extents.
    EXPECT_EQ(choice.metres, 0);
    EXPECT_TRUE(uiModalRecords().size() == 1u);
}

TEST_F(ImportWizardPages, ASegmentImportIsALineOrRegionTheme) {
    Open();
    coreSetDefaultInt("MAP Import", "Gis Import-Type", 2);
    coreSetDefault("MAP Import", "DBase", File("links.dbf").c_str());
    // With no drawing named, the import takes the one in the window, so the file page lets the
    // wizard pass.
    coreSetDefault("MAP Import", "Drg", "");
    const struct {
        const char* chosen;
        bool finished;
        // Not looked at in the Point row, since a refused Finish makes no choice.
        int themeType;
    } cases[] = {{"Point", false, 0}, {"Line", true, 1}, {"Region", true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        uiClearAnswers();
        WatchedImportWizard wizard;
        uiQueueAnswer(IDCANCEL, Next() + Next() + "select 3030 " + c.chosen + ";" + Finish());
        if (!c.finished)
            uiQueueAnswer(IDOK);
        // After the refusal the theme page stays up with no steps left, so the wizard ends with
        // its queued IDCANCEL.
        ASSERT_EQ(wizard.DoModal(), c.finished ? ID_WIZFINISH : IDCANCEL);
        if (c.finished) {
            EXPECT_EQ(wizard.Choice().themeType, c.themeType);
            EXPECT_EQ(wizard.Choice().themeName, "links");
            EXPECT_TRUE(Boxes().empty());
        } else {
            EXPECT_EQ(Boxes(), Texts{"SEGMENT databases must be Line or Region themes"});
        }
    }
}

TEST_F(ImportWizardPages, ANameTheProjectHoldsKeepsTheWizardWithTheFocusInItsBox) {
    // Wells is a listed theme with its tables, while Roads has tables but no row in Themes. The
    // name Roads therefore passes the theme check and is caught by its tables.
    Open(ThemeTables("Wells") + ThemeTables("Roads") + ThemesRow("Wells", 0, "Wells_Crd", "Wells_Atr"));
    const std::string file = File("Wells.dbf");
    using T = CGisImportThemePage;
    const struct {
        // The order of the steps matters: typing the theme name refills both table names, so a
        // table name of its own has to be typed after it. With Roads both tables clash, and the
        // coordinate table is the one reported.
        std::string steps;  // on the theme page
        int type;
        int focus;  // the box given the focus, or 0: finished
        const char* message;
    } cases[] = {
        {"", 4, T::kThemeName, "A theme by the name of Wells already exists"},
        {Typed(T::kThemeName, "Roads"), 4, T::kCoordTable, "A table by the name of Roads_Crd already exists"},
        {Typed(T::kThemeName, "New wells") + Typed(T::kAttribTable, "Roads_Atr"), 4, T::kAttribTable,
         "A table by the name of Roads_Atr already exists"},
        {Typed(T::kThemeName, "New wells"), 4, 0, nullptr},
        // An emptied name would make a theme of no name over "_Atr" and "_Crd".
        {Typed(T::kThemeName, ""), 4, T::kThemeName, "You must enter a theme name"},
        {Typed(T::kThemeName, "   "), 6, T::kThemeName, "You must enter a theme name"},
        // Regis and project imports name their themes themselves: nothing is asked.
        {"", 5, 0, nullptr},
        {"", 8, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps + " " + std::to_string(c.type));
        coreSetDefaultInt("MAP Import", "Gis Import-Type", c.type);
        // One Wells.dbf serves all the types here, as the file page lets it pass whatever its
        // extension. It also makes Wells the theme name offered on arrival, which the first case
        // leaves as it is.
        coreSetDefault("MAP Import", mapGisImportFileKind(c.type).key, file.c_str());
        uiClearAnswers();
        WatchedImportWizard wizard;
        int focus = -1;
        wizard.shown = [&](int) { wizard.ShowWindow(SW_SHOW); };
        // Runs after the wizard has handled the button, so the message box is already answered.
        // Waiting messages are pumped before the focus is read, and only Finish counts, since the
        // presses of Next move the focus too.
        wizard.pressed = [&](int id) {
            PeekAndPump();
            if (id == ID_WIZFINISH && CWnd::GetFocus() != nullptr)
                focus = CWnd::GetFocus()->GetDlgCtrlID();
        };
        uiQueueAnswer(IDCANCEL, Next() + Next() + c.steps + Finish());
        if (c.message != nullptr)
            uiQueueAnswer(IDOK);
        // A refused Finish leaves the wizard to its IDCANCEL; an accepted one ends it with
        // ID_WIZFINISH.
        ASSERT_EQ(wizard.DoModal(), c.focus != 0 ? IDCANCEL : ID_WIZFINISH);
        if (c.message != nullptr) {
            ASSERT_EQ(Boxes().size(), 1u);
            // The box has to begin with the message and may say more after it.
            EXPECT_EQ(Boxes()[0].rfind(c.message, 0), 0u) << Boxes()[0];
            EXPECT_EQ(focus, c.focus);
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
    }
}

TEST_F(ImportWizardPages, EveryPageGivesItsTipsWhileTheyAreOnAndItsHelpOnF1) {
    Open();
    // LinkID is used because its file page shows the drawing box and its Browse button, which have
    // tips to check as well.
    coreSetDefaultInt("MAP Import", "Gis Import-Type", 1);
    coreSetDefault("MAP Import", "DBase", File("links.dbf").c_str());
    using F = CGisImportFilePage;
    using T = CGisImportThemePage;
    const struct {
        int page, id;
        const char* tip;
    } tips[] = {
        {kTypePage, CGisImportTypePage::kTypeList, "Select the type of file to be imported"},
        {kTypePage, CGisImportTypePage::kDescription, "Displays information relevant to the selected file type"},
        {kFilePage, F::kImportFile, "Enter the name of the file to be imported"},
        {kFilePage, F::kBrowse, "Click this button to browse for the file to be imported"},
        {kFilePage, F::kDrawingFile, "Enter the name of the drawing file associated with this import"},
        {kFilePage, F::kDrawingBrowse, "Click this button to browse for the drawing file associated with this import"},
        {kThemePage, T::kImportFile, "Displays the name of the file being imported"},
        {kThemePage, T::kAttribTable, "Enter the name of the attribute table for the theme"},
        {kThemePage, T::kCoordTable, "Enter the name of the coordinate table for the theme"},
        {kThemePage, T::kThemeName, "Enter the name of the theme to be created"},
        {kThemePage, T::kThemeType, "Select the type of theme to be created"},
        {kThemePage, T::kMetres, "Select this option if the file to import is in LO coordinates"},
        {kThemePage, T::kLatLong, "Select this option if the file to import is in geographical coordinates"},
    };
    // The tip texts are asked for in both rounds and must be the same; only whether the pages have
    // tips enabled follows the setting.
    for (const int on : {1, 0}) {
        SCOPED_TRACE(on);
        // Set before the wizard is made. The last round leaves it at 0, and TearDown puts it back
        // to 1.
        mapState().toolTips = on;
        uiClearAnswers();
        WatchedImportWizard wizard;
        Texts asked;
        bool tipsOn[3] = {};
        wizard.shown = [&](int page) {
            CPropertyPage& p = *wizard.GetPage(page);
            tipsOn[page] = p.EnableToolTips(on != 0 ? TRUE : FALSE) != FALSE;
            for (const auto& t : tips) {
                if (t.page == page) {
                    EXPECT_EQ(TipAsked(p, t.id), t.tip) << t.id;
                }
            }
        };
        // F1 on each page; the help file is not beside the test program.
        uiQueueAnswer(IDCANCEL, "key 3020 F1;" + Next() + "key 3023 F1;" + Next() + "key 3029 F1;");
        // Each F1 raises a box about the help file, so three answers follow the wizard's, one for
        // each page.
        for (int i = 0; i < 3; ++i)
            uiQueueAnswer(IDOK);
        EXPECT_EQ(wizard.DoModal(), IDCANCEL);
        for (bool tipOn : tipsOn)
            EXPECT_EQ(tipOn, on != 0);
        // Three boxes also prove that all three pages were reached. In the round with tips off, an
        // unvisited page would keep its false and pass the check above.
        ASSERT_EQ(Boxes().size(), 3u);
        for (const std::string& box : Boxes())
            EXPECT_EQ(box.rfind("Unable to open help file", 0), 0u) << box;
    }
}

TEST_F(ImportWizardPages, APictureOfTheTypePage) {
    Open();
    // ArcView Shape is stored, so the picture has that type selected with its description.
    coreSetDefaultInt("MAP Import", "Gis Import-Type", 6);
    WatchedImportWizard wizard;
    wizard.shown = [&](int page) {
        if (page == kTypePage)
            tKeepShownPicture(wizard, "map_import_wizard_type.png");
    };
    // Without steps the wizard is cancelled from its first page, after shown has kept the picture.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
}

}  // namespace

