// The project dialog as the user drives it: the new and edit forms, the
// locale rules, choosing component files, and what OK writes.

#include "shell/project_dlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cad/store/drg_file.h"
#include "cad/store/record_types.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "kept_picture.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "shell/proj_coords_dlg.h"
#include "shell_fixture.h"
#include "terrain/terrain_app.h"

namespace {

namespace fs = std::filesystem;
using D = CProjectDlg;

// One row for each component: its check box, its path field and its browse button. The tests rely
// on this order and read the columns as component[0], [1] and [2].
constexpr int kComponentIds[][3] = {{D::kDrawingCheck, D::kDrawingPath, D::kDrawingBrowse},
                                    {D::kTerrainCheck, D::kTerrainPath, D::kTerrainBrowse},
                                    {D::kSewerCheck, D::kSewerPath, D::kSewerBrowse},
                                    {D::kStormCheck, D::kStormPath, D::kStormBrowse},
                                    {D::kWaterCheck, D::kWaterPath, D::kWaterBrowse},
                                    {D::kMapCheck, D::kMapPath, D::kMapBrowse}};
// The controls of the locale group. They are enabled or disabled together in the plain new form
// and in the edit form, while some projections lock a part of them.
constexpr int kLocaleIds[] = {D::kSouthern,       D::kNorthern, D::kProjection,  D::kDatum,
                              D::kPrimeLongitude, D::kEast,     D::kWest,        D::kOriginLatitude,
                              D::kNorth,          D::kSouth,    D::kScaleFactor, D::kFalseEasting,
                              D::kFalseNorthing};

// What the dialog shows when the script's "press 9999" asks for it.
struct Shown {
    // A plain copy of the controls' state. The controls exist only while the dialog runs, so a
    // test reads this copy after DoModal has returned.
    std::string caption;
    // These three maps are keyed by control id and hold every id that Take lists. Reading them
    // with at() makes an id that was not listed throw instead of passing as false.
    std::map<int, bool> enabled;
    std::map<int, bool> checked;
    std::map<int, std::string> text;
    // The text of the selected item, or empty when the list has no selection.
    std::string projection;
    std::string datum;
    int focus = 0;  // the control with the keyboard focus
};

// The real dialog with three extra commands for the test scripts. A script's "press" arrives at
// OnCommand like a button of the dialog, so a test can take a snapshot, a picture or the focus
// between two steps of the user. Everything else goes to CProjectDlg unchanged.
class ProbedProjectDlg : public CProjectDlg {
public:
    // The three ids must differ from those of the dialog's own controls, because OnCommand takes
    // them before the base class sees them.
    static constexpr int kProbe = 9999;
    static constexpr int kPicture = 9998;
    static constexpr int kShow = 9997;  // shown, the dialog has a keyboard focus
    using CProjectDlg::CProjectDlg;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The low word of the first parameter holds the id of the control or command.
        if (LOWORD(wParam) == kProbe) {
            shown.push_back(Take());
            return TRUE;
        }
        if (LOWORD(wParam) == kShow) {
            ShowWindow(SW_SHOW);
            // Lets waiting messages be handled before the script's next step, which may already
            // set the focus or send a key.
            for (int i = 0; i < 10; ++i)
                PeekAndPump();
            return TRUE;
        }
        if (LOWORD(wParam) == kPicture) {
            // The result is kept for the test to check after the dialog has closed. The test must
            // set the file name before it calls DoModal.
            pictured = SaveAsPng(picture.c_str()) != FALSE;
            return TRUE;
        }
        // Buttons such as OK and Cancel reach the dialog's own code from here.
        return CProjectDlg::OnCommand(wParam, lParam);
    }
    // Reads caption, focus, states and texts in one go without changing anything, so a script may
    // ask for it as often as it likes.
    Shown Take() {
        Shown s;
        GetWindowText(s.caption);
        // No window may have the focus while the dialog is not shown. The value then stays 0,
        // which is why the keyboard test starts with "press 9997".
        if (CWnd* focus = CWnd::GetFocus())
            s.focus = focus->GetDlgCtrlID();
        // OK, the title and the locale control come first, then the locale group and the three
        // controls of every component.
        std::vector<int> ids = {IDOK, D::kTitle, D::kLocale};
        ids.insert(ids.end(), std::begin(kLocaleIds), std::end(kLocaleIds));
        for (const auto& component : kComponentIds)
            ids.insert(ids.end(), std::begin(component), std::end(component));
        for (const int id : ids) {
            // The control is used without testing the pointer, so each id in the tables must
            // belong to a control of the dialog.
            s.enabled[id] = GetDlgItem(id)->IsWindowEnabled() != FALSE;
            // This is read for every id to keep the loop simple, and it has a meaning only for
            // check boxes and radio buttons.
            s.checked[id] = IsDlgButtonChecked(id) == BST_CHECKED;
            GetDlgItemText(id, s.text[id]);
        }
        // Pairs each list with the member of the snapshot that takes its text, so one loop fills
        // both.
        for (auto [id, text] : {std::pair{D::kProjection, &s.projection}, std::pair{D::kDatum, &s.datum}}) {
            auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
            // Without a selection the index is -1, and there is no item to read.
            if (combo->GetCurSel() >= 0)
                combo->GetLBText(combo->GetCurSel(), *text);
        }
        return s;
    }
    // One entry for each "press 9999", in the order of the script. The tests check the size first,
    // which also shows that the script ran to that point.
    std::vector<Shown> shown;
    std::string picture;
    bool pictured = false;
};

// Gives each test a jobs folder, a known list of datums and the helpers that read back what the
// dialog stored. Job reads the open project and Default the program's own settings.
class ProjectDialog : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        m_jobs = m_folder / "jobs";
        fs::create_directories(m_jobs);
        // 190 datums; the New Zealand one (named in another case) at position 6.
        std::ofstream datums(m_user / "Datums.INI");
        // The dialog's datum list comes from this file, so the expected names and numbers in the
        // tests depend on the loop below.
        datums << "[Datums]\n";
        // Numbers start at 1 and list positions at 0, so Datum7 stands at position 6. Entry 10
        // reads "Datum number 10,EPSG:4010", and only the part before the comma is expected in the
        // list.
        for (int n = 1; n <= 190; ++n) {
            if (n == 7)
                datums << "Datum7=new zealand geodetic datum 2000,EPSG:4167\n";
            else
                datums << "Datum" << n << "=Datum number " << n << ",EPSG:" << 4000 + n << "\n";
        }
        // Taken from the program's shipped data in the source tree. Copies that are already in the
        // user folder are overwritten.
        const fs::path shipped = fs::path(TV_SOURCE_DIR) / "data" / "Vellmora Software" / "Users" / "Guest";
        for (const char* name : {"CAD.MEN", "HATCH.PAT"})
            fs::copy_file(shipped / name, m_user / name, fs::copy_options::overwrite_existing);
        // The Terrain library makes new point databases; it reports to this frame.
        initTerrainAPI(&Frame(), nullptr, nullptr);
    }
    // A test may leave its project open, so the project is ended before the base fixture clears
    // up.
    void TearDown() override {
        coreEndProject();
        ShellTest::TearDown();
    }
    // Reads a key of the project that is open now, so a test must have opened one or let the
    // dialog do it. The text "(missing)" tells an absent key from an empty one.
    std::string Job(const char* key, const char* section = "Global") {
        char value[300] = "";
        coreGetJobDefault(section, key, "(missing)", value, sizeof value);
        return value;
    }
    // Reads the program's defaults, which outlast a project and supply the next new one.
    std::string Default(const char* key) {
        char value[300] = "";
        coreGetDefault("Global", key, "(missing)", value, sizeof value);
        return value;
    }
    // One character is enough for a file that only has to exist when it is chosen. It is no valid
    // database or drawing.
    std::string Touch(const char* name) {
        std::ofstream(m_jobs / name) << "x";
        return (m_jobs / name).string();
    }
    // Answers the new project's file dialog and its question (make the file,
    // or replace it).
    void QueueProjectFile(const std::string& path) {
        // The path answers the file dialog and Yes answers the question that follows it, so the
        // two must be queued together and in this order.
        uiQueueAnswer(IDOK, path);
        uiQueueAnswer(IDYES);
    }
    // The first record with this caption, or null when no such dialog came up. It points into the
    // list of records, so it must be used before the records are cleared.
    const ModalRecord* Record(const std::string& caption) {
        for (const ModalRecord& record : uiModalRecords())
            if (record.caption == caption)
                return &record;
        return nullptr;
    }
    // Looks at the jobs folder itself and not at folders below it.
    bool AnyProjectFile() {
        for (const auto& entry : fs::directory_iterator(m_jobs))
            if (entry.path().extension() == ".tvp")
                return true;
        return false;
    }
    std::vector<std::string> MessagesShown() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
    fs::path m_jobs;
};

// Covers the form before any component is chosen: the locale shows the stored defaults, but only
// the component boxes can be used.
TEST_F(ProjectDialog, TheNewFormStartsFromTheProgramDefaultsWithOnlyTheBoxesEnabled) {
    // Hemisphere 1 is the northern one, projection 0 the first of the list, and the datum is its
    // number in the file. The negative values stand for west and south.
    coreSetDefaultInt("Global", "Hemisphere", 1);
    coreSetDefaultInt("Global", "Projection", 0);
    coreSetDefaultInt("Global", "Datum", 10);
    coreSetDefaultInt("Global", "PrimeMeridian", -31);
    coreSetDefaultInt("Global", "LatitudeOrigin", -5);
    ProbedProjectDlg dialog(&Frame(), false, "");
    // The script runs inside the dialog. When it is done the dialog is closed with the given
    // answer, so this test ends with Cancel.
    uiQueueAnswer(IDCANCEL, "press 9999");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(dialog.shown.size(), 1u);
    const Shown& s = dialog.shown[0];
    EXPECT_EQ(s.caption, "New Project");
    for (const auto& component : kComponentIds) {
        EXPECT_TRUE(s.enabled.at(component[0]));
        EXPECT_FALSE(s.checked.at(component[0]));
        EXPECT_EQ(s.text.at(component[1]), "<none>");
        EXPECT_FALSE(s.enabled.at(component[1]));
        EXPECT_FALSE(s.enabled.at(component[2]));
    }
    // Without a component there is nothing to put in a project, so OK, the title and the locale
    // control are disabled as well.
    for (const int id : {IDOK, D::kTitle, D::kLocale})
        EXPECT_FALSE(s.enabled.at(id)) << id;
    for (const int id : kLocaleIds)
        EXPECT_FALSE(s.enabled.at(id)) << id;
    EXPECT_TRUE(s.checked.at(D::kNorthern));
    EXPECT_EQ(s.projection, "Transverse Mercator");
    EXPECT_EQ(s.datum, "Datum number 10");
    // The sign is not shown in the field: -31 appears as 31 with West chosen, and -5 as 5 with
    // South chosen.
    EXPECT_EQ(s.text.at(D::kPrimeLongitude), "31");
    EXPECT_TRUE(s.checked.at(D::kWest));
    EXPECT_EQ(s.text.at(D::kOriginLatitude), "5");
    EXPECT_TRUE(s.checked.at(D::kSouth));
    EXPECT_EQ(s.text.at(D::kScaleFactor), "1.00000");
    // Nothing was written anywhere.
    EXPECT_FALSE(fs::exists(m_jobs / "new.tvp"));
}

// Checking a box opens the file dialog at once, in the middle of the script. The answers queued
// after the script are therefore used up by its steps in turn: box 1047 takes the database's path
// and box 1050 the cancel.
TEST_F(ProjectDialog, ACheckedBoxAsksForItsFileAndCancellingTakesItBack) {
    const std::string dtm = Touch("site.dtm");
    ProbedProjectDlg dialog(&Frame(), false, "");
    uiQueueAnswer(IDCANCEL, "check 1047; press 9999; check 1050; press 9999");
    uiQueueAnswer(IDOK, dtm);
    uiQueueAnswer(IDCANCEL);  // the sewer table's file dialog
    dialog.DoModal();
    ASSERT_EQ(dialog.shown.size(), 2u);
    const Shown& terrain = dialog.shown[0];
    EXPECT_TRUE(terrain.checked.at(D::kTerrainCheck));
    EXPECT_EQ(terrain.text.at(D::kTerrainPath), dtm);
    // One chosen component wakes up OK, the title, the locale and its own two controls, and the
    // other components keep theirs disabled.
    for (const int id : {IDOK, D::kTitle, D::kLocale, D::kTerrainPath, D::kTerrainBrowse, D::kProjection})
        EXPECT_TRUE(terrain.enabled.at(id)) << id;
    EXPECT_FALSE(terrain.enabled.at(D::kSewerBrowse));
    const Shown& sewer = dialog.shown[1];
    EXPECT_FALSE(sewer.checked.at(D::kSewerCheck));
    EXPECT_EQ(sewer.text.at(D::kSewerPath), "<none>");
    EXPECT_FALSE(sewer.enabled.at(D::kSewerBrowse));
    // The cancelled sewer box does not disable OK, because the terrain component is still chosen.
    EXPECT_TRUE(sewer.enabled.at(IDOK));
    // The folder of the chosen file is where the next choice starts.
    char folder[300] = "";
    // Stored under the file's extension, without a separator at the end.
    coreGetDefault("File Paths", "dtm", "", folder, sizeof folder);
    EXPECT_EQ(std::string(folder), m_jobs.string());

    // With the only box taken back there is nothing to confirm.
    ProbedProjectDlg alone(&Frame(), false, "");
    // Box 1044 is the drawing. Its cancelled choice leaves no component, so the form goes back to
    // its first state, locale group included.
    uiQueueAnswer(IDCANCEL, "check 1044; press 9999");
    uiQueueAnswer(IDCANCEL);
    alone.DoModal();
    ASSERT_EQ(alone.shown.size(), 1u);
    EXPECT_FALSE(alone.shown[0].checked.at(D::kDrawingCheck));
    EXPECT_FALSE(alone.shown[0].enabled.at(IDOK));
    EXPECT_FALSE(alone.shown[0].enabled.at(D::kProjection));
}

// One row of the projection test: the script steps and what the locale group must show after them.
// The origin latitude's value is not a field, because it is 0 in every row.
struct ProjectionCase {
    const char* steps;  // after the terrain box is checked
    const char* datum;
    const char* scale;
    const char* easting;
    const char* northing;
    const char* prime;  // the prime longitude shown
    bool north;         // the origin latitude's side
    bool datumEnabled;
    bool offsetsEnabled;
    bool hemisphereEnabled;
};

TEST_F(ProjectDialog, TheKeyboardWalksTheComponentsInOrder) {
    const std::string dtm = Touch("site.dtm");
    ProbedProjectDlg dialog(&Frame(), false, "");
    // Tab passes the disabled fields by; Space on a box checks it and asks for its file.
    uiQueueAnswer(
        IDCANCEL,
        "press 9997; focus 1044; key 1044 Tab; press 9999; key 1047 Space; press 9999; key 1047 Tab; "
        "press 9999; key 1009 Tab; press 9999; key 1023 Tab; press 9999");
    uiQueueAnswer(IDOK, dtm);
    dialog.DoModal();
    // The first Tab goes from the drawing's box straight to the terrain box, as the drawing's path
    // and browse button are disabled. Once Space has chosen a file, the same key stops at the
    // terrain path, then at its browse button, and then at the sewer box.
    ASSERT_EQ(dialog.shown.size(), 5u);
    EXPECT_EQ(dialog.shown[0].focus, D::kTerrainCheck);
    EXPECT_TRUE(dialog.shown[1].checked.at(D::kTerrainCheck));
    EXPECT_EQ(dialog.shown[1].text.at(D::kTerrainPath), dtm);
    EXPECT_EQ(dialog.shown[2].focus, D::kTerrainPath);
    EXPECT_EQ(dialog.shown[3].focus, D::kTerrainBrowse);
    EXPECT_EQ(dialog.shown[4].focus, D::kSewerCheck);
}

// Checks the values a projection sets by itself and the fields it locks, starting each time from
// the same stored defaults.
TEST_F(ProjectDialog, EachProjectionSetsItsOriginAndScale) {
    const std::string dtm = Touch("site.dtm");
    // Datum 100, meridian 29 and projection 0 differ from what Local and New Zealand TM set, so a
    // change made by the projection can be told from a default left alone.
    coreSetDefaultInt("Global", "Datum", 100);
    coreSetDefaultInt("Global", "PrimeMeridian", 29);
    coreSetDefaultInt("Global", "Projection", 0);
    // Local moves the datum to number 45 and locks it with the offsets. UTM keeps the datum and
    // sets a false northing of 10000000 in the south and 0 in the north, whether the hemisphere is
    // chosen before or after it. New Zealand TM sets its own datum and meridian 173, and locks
    // datum and hemisphere.
    const ProjectionCase cases[] = {
        {"select 1198 Local", "Datum number 45", "1.00000", "0.000", "0.000", "29", true, false, false, true},
        {"select 1198 UTM", "Datum number 100", "0.99960", "500000.000", "10000000.000", "29", true, true,
         true, true},
        {"press 1041; select 1198 UTM", "Datum number 100", "0.99960", "500000.000", "0.000", "29", true,
         true, true, true},
        {"select 1198 UTM; press 1041", "Datum number 100", "0.99960", "500000.000", "0.000", "29", true,
         true, true, true},
        {"select 1198 New Zealand TM", "new zealand geodetic datum 2000", "0.99960", "1600000.000",
         "10000000.000", "173", false, false, true, false},
        // Back from New Zealand TM the hemisphere may be chosen again.
        {"select 1198 New Zealand TM; select 1198 Transverse Mercator", "new zealand geodetic datum 2000",
         "1.00000", "0.000", "0.000", "173", false, true, false, true},
    };
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.steps);
        // Each case queues its own script and file, so nothing may remain from the case before.
        uiClearAnswers();
        ProbedProjectDlg dialog(&Frame(), false, "");
        uiQueueAnswer(IDCANCEL, std::string("check 1047; ") + c.steps + "; press 9999");
        uiQueueAnswer(IDOK, dtm);
        // The script ends in Cancel, so the projection chosen in one case does not become the
        // default for the next.
        dialog.DoModal();
        ASSERT_EQ(dialog.shown.size(), 1u);
        const Shown& s = dialog.shown[0];
        EXPECT_EQ(s.datum, c.datum);
        EXPECT_EQ(s.text.at(D::kScaleFactor), c.scale);
        EXPECT_EQ(s.text.at(D::kFalseEasting), c.easting);
        EXPECT_EQ(s.text.at(D::kFalseNorthing), c.northing);
        EXPECT_EQ(s.text.at(D::kPrimeLongitude), c.prime);
        EXPECT_EQ(s.text.at(D::kOriginLatitude), "0");
        // The side is checked as well as the value, because a latitude of 0 can stand with either
        // button. New Zealand TM leaves it on South.
        EXPECT_EQ(s.checked.at(D::kNorth), c.north);
        EXPECT_EQ(s.enabled.at(D::kDatum), c.datumEnabled);
        for (const int id : {D::kScaleFactor, D::kFalseEasting, D::kFalseNorthing})
            EXPECT_EQ(s.enabled.at(id), c.offsetsEnabled) << id;
        EXPECT_EQ(s.enabled.at(D::kSouthern), c.hemisphereEnabled);
    }
}

// Follows one new project from the form to the file, then reads every key back and compares the
// locale with the program's defaults.
TEST_F(ProjectDialog, ANewProjectWritesItsKeysAndTheDefaultsForTheNextOne) {
    const std::string dtm = Touch("site.dtm");
    // Kept without the extension, which is added where the file is chosen and where the path is
    // checked.
    const std::string project = (m_jobs / "Hillside").string();
    ProbedProjectDlg dialog(&Frame(), false, "");
    uiQueueAnswer(IDOK, "check 1047; type 1018 Hillside estate; select 1198 New Zealand TM");
    uiQueueAnswer(IDOK, dtm);
    QueueProjectFile(project + ".tvp");
    // The project has no drawing, so the dialog for the centre point and scale comes up last,
    // after the project file has been chosen.
    uiQueueAnswer(IDOK, "type 1446 1234.5; type 1447 -98765.25; type 1448 2500");  // centre and scale
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.ProjectPath(), project + ".tvp");
    // The project is ended and opened again from its path, so the values below come from the file
    // and not from memory.
    coreEndProject();
    dbfNewProject(dialog.ProjectPath().c_str());
    const std::map<std::string, std::string> written = {{"Version", "6.00"},
                                                        {"Hemisphere", "0"},
                                                        {"Projection", "1"},
                                                        {"Datum", "7"},
                                                        {"PrimeMeridian", "173"},
                                                        {"LatitudeOrigin", "0"},
                                                        {"MeridianScale", "0.99960"},
                                                        {"FalseEasting", "1600000.000"},
                                                        {"FalseNorthing", "10000000.000"},
                                                        {"JobTitle", "Hillside estate"},
                                                        {"Drawing", "<none>"},
                                                        {"DrawingType", "0"},
                                                        {"Quorvale", dtm},
                                                        {"Sewer", "<none>"},
                                                        {"Stormwater", "<none>"},
                                                        {"Water", "<none>"},
                                                        {"WaterFormat", "1"},
                                                        {"MAP", "<none>"},
                                                        {"MidH", "1234.500"},
                                                        {"MidV", "-98765.250"},
                                                        {"Scale", "2500.000"}};
    for (const auto& [key, value] : written)
        EXPECT_EQ(Job(key.c_str()), value) << key;
    // The locale is where the next new project starts.
    for (const char* key : {"Hemisphere", "Projection", "Datum", "PrimeMeridian", "MeridianScale",
                            "FalseEasting", "FalseNorthing"})
        EXPECT_EQ(Default(key), Job(key)) << key;
    char folder[300] = "";
    // The folder of the project file is remembered under its own extension, apart from that of the
    // database.
    coreGetDefault("File Paths", "tvp", "", folder, sizeof folder);
    EXPECT_EQ(std::string(folder), m_jobs.string());
}

// Writing over an existing project must not mix its old sections and keys with the new ones.
TEST_F(ProjectDialog, AReplacedProjectFileStartsEmpty) {
    const std::string dtm = Touch("site.dtm");
    const fs::path project = m_jobs / "old.tvp";
    // One component path and two sections that the new form does not write itself, so each of them
    // would show whether old text survived.
    std::ofstream(project)
        << "[Global]\nDrawing=" << (m_jobs / "old.drg").string()
        << "\nSewer=/old/net.sew\n[DrawingLoad]\nLayer1=On\n[TerrainStrings]\nStrName1=kerb\n";
    ProbedProjectDlg dialog(&Frame(), false, "");
    uiQueueAnswer(IDOK, "check 1047");
    uiQueueAnswer(IDOK, dtm);
    QueueProjectFile(project.string());
    // The centre point is not required: cancelling it still lets the project dialog end with OK.
    uiQueueAnswer(IDCANCEL);  // no centre point
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The file is read as plain text next, so the project is ended first and everything must be on
    // disk.
    coreEndProject();
    std::ifstream in(project);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("DrawingLoad"), std::string::npos) << text;
    EXPECT_EQ(text.find("kerb"), std::string::npos) << text;
    EXPECT_EQ(text.find("/old/net.sew"), std::string::npos) << text;
    EXPECT_NE(text.find("Quorvale=" + dtm), std::string::npos) << text;
}

// Four cases where OK must not go through: a component without a file, an origin latitude the user
// does not confirm, a value out of range, and a cancelled project file. The first three stay in
// the dialog, and the snapshot taken after "press 1" proves it.
TEST_F(ProjectDialog, OkRefusesWhatCannotBeWritten) {
    const std::string dtm = Touch("site.dtm");
    // A water database is chosen by the water library; without it the box has no name.
    ProbedProjectDlg noName(&Frame(), false, "");
    // Box 1056 is the water component, for which no file dialog answer is queued. The one path
    // goes to the terrain box that is checked after it.
    uiQueueAnswer(IDCANCEL, "check 1056; check 1047; press 1; press 9999");
    uiQueueAnswer(IDOK, dtm);
    // OK was refused, so the dialog was still open when the script ended and the queued Cancel
    // closed it.
    EXPECT_EQ(noName.DoModal(), IDCANCEL);
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{"Water file selected but no name specified"});
    ASSERT_EQ(noName.shown.size(), 1u);

    // A non-zero origin latitude: No puts it back to the equator and stays.
    uiClearAnswers();
    ProbedProjectDlg latitude(&Frame(), false, "");
    uiQueueAnswer(IDCANCEL, "check 1047; press 1206; type 1204 12; press 1; press 9999");
    uiQueueAnswer(IDOK, dtm);
    // The answer to the question about the latitude. With No the field goes back to 0 and its side
    // to North.
    uiQueueAnswer(IDNO);
    EXPECT_EQ(latitude.DoModal(), IDCANCEL);
    ASSERT_EQ(latitude.shown.size(), 1u);
    EXPECT_EQ(latitude.shown[0].text.at(D::kOriginLatitude), "0");
    EXPECT_TRUE(latitude.shown[0].checked.at(D::kNorth));
    const ModalRecord* question = Record("Confirm");
    ASSERT_NE(question, nullptr);
    // Only the icon bits are compared, so the buttons of the message box may be of any kind.
    EXPECT_EQ(question->type & MB_ICONSTOP, static_cast<UINT>(MB_ICONSTOP));

    // A value out of range is put right with its message, and the dialog stays.
    uiClearAnswers();
    ProbedProjectDlg range(&Frame(), false, "");
    uiQueueAnswer(IDCANCEL, "check 1047; paste 1201 9; press 1; press 9999");
    uiQueueAnswer(IDOK, dtm);
    uiQueueAnswer(IDOK);  // the edit's own message
    EXPECT_EQ(range.DoModal(), IDCANCEL);
    ASSERT_EQ(range.shown.size(), 1u);
    // The field is set to its limit of 180. The corrected value is not accepted silently, since
    // the user still has to press OK again.
    EXPECT_EQ(range.shown[0].text.at(D::kPrimeLongitude), "180");
    EXPECT_NE(Record("Error"), nullptr);

    // Cancelling the project file's dialog ends the dialog; nothing is written.
    uiClearAnswers();
    ProbedProjectDlg cancelled(&Frame(), false, "");
    uiQueueAnswer(IDOK, "check 1047");
    uiQueueAnswer(IDOK, dtm);
    uiQueueAnswer(IDCANCEL);
    // The script asked for OK, yet the result is Cancel, because a new project without a file name
    // has nowhere to be written.
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.ProjectPath(), "");
    EXPECT_FALSE(AnyProjectFile());
}

// Editing works on an existing file: the title and components can be changed, the locale is only
// shown, and keys the form does not handle stay as they were.
TEST_F(ProjectDialog, TheEditFormKeepsTheLocaleAndRewritesTheComponents) {
    const std::string dtm = Touch("site.dtm");
    const std::string drawing = Touch("site.drg");
    const fs::path project = m_jobs / "edit.tvp";
    std::ofstream(project) << "[Global]\nVersion=6.00\nDrawing=" << drawing
                           << "\nDrawingType=1\nQuorvale=" << dtm
                           << "\nWaterFormat=3\nJobTitle=Old title\nHemisphere=1\nProjection=1\nDatum=20\n"
                              "PrimeMeridian=-75\nMeridianScale=0.99960\nFalseEasting=500000.000\n"
                              "MidH=10.000\nMidV=20.000\nScale=500.000\n[TerrainStrings]\nStrName1=kerb\n";
    // The project is opened first, because the edit form reads its values from the open project.
    dbfNewProject(project.c_str());
    ProbedProjectDlg dialog(&Frame(), true, project.string());
    // The first snapshot shows the form as loaded, the second the state after the drawing was
    // unchecked and the title changed.
    uiQueueAnswer(IDOK, "press 9999; uncheck 1044; type 1018 New title; press 9999");
    uiQueueAnswer(IDOK, "type 1448 750");  // the centre point, as read from the file
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.shown.size(), 2u);
    const Shown& start = dialog.shown[0];
    EXPECT_EQ(start.caption, "Edit Project " + project.string());
    EXPECT_TRUE(start.checked.at(D::kDrawingCheck));
    EXPECT_EQ(start.text.at(D::kDrawingPath), drawing);
    EXPECT_TRUE(start.enabled.at(D::kDrawingBrowse));
    EXPECT_FALSE(start.enabled.at(D::kSewerBrowse));
    EXPECT_EQ(start.text.at(D::kTitle), "Old title");
    EXPECT_TRUE(start.enabled.at(IDOK));
    EXPECT_TRUE(start.enabled.at(D::kLocale));
    // The locale control itself is enabled, but the fields of the group cannot be changed.
    for (const int id : kLocaleIds)
        EXPECT_FALSE(start.enabled.at(id)) << id;
    // Stored as it was made: the edit form applies no projection rules.
    EXPECT_EQ(start.projection, "UTM");
    EXPECT_EQ(start.datum, "Datum number 20");
    EXPECT_TRUE(start.checked.at(D::kNorthern));
    // PrimeMeridian=-75 is split again into 75 and West.
    EXPECT_EQ(start.text.at(D::kPrimeLongitude), "75");
    EXPECT_TRUE(start.checked.at(D::kWest));
    // The file has no FalseNorthing key, and the field then shows zero.
    EXPECT_EQ(start.text.at(D::kFalseNorthing), "0.000");
    EXPECT_FALSE(dialog.shown[1].enabled.at(D::kDrawingBrowse));

    EXPECT_EQ(Job("Drawing"), "<none>");
    EXPECT_EQ(Job("Quorvale"), dtm);
    EXPECT_EQ(Job("JobTitle"), "New title");
    // A new project gets 1 here, so the 3 shows that the stored value was kept.
    EXPECT_EQ(Job("WaterFormat"), "3");
    // Only the scale was typed in the centre point dialog, so the centre must come through from
    // the file unchanged.
    EXPECT_EQ(Job("MidH"), "10.000");
    EXPECT_EQ(Job("Scale"), "750.000");
    EXPECT_EQ(Job("PrimeMeridian"), "-75");
    // Unlike a replaced project file, an edited one keeps its other sections.
    EXPECT_EQ(Job("StrName1", "TerrainStrings"), "kerb");
    EXPECT_NE(Record("Project Coordinates"), nullptr);
}

// The file type picked in the chooser decides the extension, whatever the user typed.
TEST_F(ProjectDialog, ADrawingTakesTheExtensionOfItsFileType) {
    const fs::path project = m_jobs / "edit.tvp";
    std::ofstream(project) << "[Global]\nQuorvale=<none>\nDrawing=<none>\n[DrawingLoad]\nLayer1=On\n";
    dbfNewProject(project.c_str());
    ProbedProjectDlg dialog(&Frame(), true, project.string());
    // The dialog ends with Cancel, so the loading settings checked at the end are dropped when the
    // drawing is chosen and not when OK is pressed.
    uiQueueAnswer(IDCANCEL, "check 1044; press 9999");
    // The first line of the answer picks the second file type and the next line gives the path.
    // The name plan.txt then becomes plan.dwg.
    uiQueueAnswer(IDOK, "filter 2\n" + (m_jobs / "plan.txt").string());
    uiQueueAnswer(IDYES);  // make it
    dialog.DoModal();
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].text.at(D::kDrawingPath), (m_jobs / "plan.dwg").string());
    // A drawing of another program forgets how the old one was loaded.
    EXPECT_EQ(Job("Layer1", "DrawingLoad"), "(missing)");
}

// While a CAD window is open a chosen drawing's coordinate system matters. Survey is accepted,
// Cartesian is refused with a message, and a drawing that does not exist yet is accepted.
TEST_F(ProjectDialog, OnlySurveyDrawingsJoinAProjectWhileACadWindowIsOpen) {
    // Drawing headers with the coordinate system of each kind.
    const auto drawing = [this](const char* name, std::uint8_t system) {
        // A header of zeros with one byte set is all the check needs, so no real drawing has to be
        // stored. The value 1 marks a Cartesian drawing and 0 a survey drawing.
        std::vector<char> header(kDrgHeaderLength, 0);
        header[DrgLayout::kCoordSystem] = static_cast<char>(system);
        std::ofstream(m_jobs / name, std::ios::binary).write(header.data(), header.size());
        return (m_jobs / name).string();
    };
    const std::string cartesian = drawing("cartesian.drg", 1);
    const std::string survey = drawing("survey.drg", 0);
    // The open window is the condition under test, so it must exist before the dialog runs.
    ASSERT_NE(Frame().NewDrawingWindow(), nullptr);
    ProbedProjectDlg dialog(&Frame(), false, "");
    // The first choice comes from checking the box, the other two from the browse button 1020,
    // with a snapshot after each.
    uiQueueAnswer(IDCANCEL, "check 1044; press 9999; press 1020; press 9999; press 1020; press 9999");
    uiQueueAnswer(IDOK, survey);
    uiQueueAnswer(IDOK, cartesian);
    uiQueueAnswer(IDOK);  // the refusal
    uiQueueAnswer(IDOK, (m_jobs / "new.drg").string());
    uiQueueAnswer(IDYES);  // make it
    dialog.DoModal();
    ASSERT_EQ(dialog.shown.size(), 3u);
    EXPECT_EQ(dialog.shown[0].text.at(D::kDrawingPath), survey);
    // A refused drawing does not clear the field, and the earlier choice stays.
    EXPECT_EQ(dialog.shown[1].text.at(D::kDrawingPath), survey);
    // A drawing still to be made has no coordinate system to refuse.
    EXPECT_EQ(dialog.shown[2].text.at(D::kDrawingPath), (m_jobs / "new.drg").string());
    const ModalRecord* refusal = Record("Error");
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(
        refusal->text,
        "The selected drawing cannot be added to the project, because it is a Cartesian drawing. \nOnly "
        "Survey drawings can be added to a project");
}

// Each form has its own help page, and a help file that cannot be opened is reported.
TEST_F(ProjectDialog, HelpOpensThePageOfTheForm) {
    // The help file lies beside the program.
    GetAllPaths()->programFolder = m_folder.string() + "/";
    // The pages lie as single files in a folder with the help file's name, and the help file
    // itself may be empty.
    fs::create_directories(m_folder / "Tevan6" / "File_Menu");
    for (const char* page : {"New_Project.htm", "Edit_Project.htm"})
        std::ofstream(m_folder / "Tevan6" / "File_Menu" / page) << "<html></html>";
    std::ofstream(m_folder / "Tevan6.chm") << "";
    const fs::path project = m_jobs / "edit.tvp";
    std::ofstream(project) << "[Global]\nDrawing=<none>\n";
    struct Case {
        bool edit;
        const char* page;
    };
    // The same project path is passed to both forms, and only the flag decides which page is asked
    // for.
    for (const Case& c :
         {Case{false, "File_Menu/New_Project.htm"}, Case{true, "File_Menu/Edit_Project.htm"}}) {
        uiClearAnswers();
        ProbedProjectDlg dialog(&Frame(), c.edit, project.string());
        // Button 9 is the standard Help command.
        uiQueueAnswer(IDCANCEL, "press 9");
        dialog.DoModal();
        // Opening a page leaves a record with its path below the help folder, so one matching
        // record is enough.
        bool opened = false;
        for (const ModalRecord& record : uiModalRecords())
            opened = opened || record.text == c.page;
        EXPECT_TRUE(opened) << c.page;
    }
    uiClearAnswers();
    // Without the page folder only the empty help file is left, and the help of the centre point
    // dialog can no longer be opened.
    fs::remove_all(m_folder / "Tevan6");
    CProjCoordsDlg coordinates(0, 0, 1000, &Frame());
    uiQueueAnswer(IDCANCEL, "press 9");
    coordinates.DoModal();
    ASSERT_NE(Record("Error"), nullptr);
    // Searching backwards from position 0 can match only at the start, so the message must begin
    // with this text and may go on after the line break.
    EXPECT_EQ(Record("Error")->text.rfind(
                  "Unable to open help file " + (m_folder / "Tevan6.chm").string() + "\n", 0),
              0u);
}

// A drawing that does not exist is made once the user agrees, and no drawing window may remain
// afterwards.
TEST_F(ProjectDialog, AMissingDrawingIsMadeForTheProject) {
    const std::string dtm = Touch("site.dtm");
    const std::string drawing = (m_jobs / "site.drg").string();
    ProbedProjectDlg dialog(&Frame(), false, "");
    // The drawing is checked before the terrain, so its path and the Yes must be queued before the
    // database's path.
    uiQueueAnswer(IDOK, "check 1044; check 1047");
    uiQueueAnswer(IDOK, drawing);
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, dtm);
    QueueProjectFile((m_jobs / "made.tvp").string());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(fs::exists(drawing));
    // The project is still open after OK, so its keys can be read without opening the file.
    EXPECT_EQ(Job("Drawing"), drawing);
    EXPECT_EQ(Job("DrawingType"), "1");
    // The temporary drawing window is gone.
    EXPECT_EQ(Frame().MDIGetChildren().size(), 0u);
    // The centre point is not asked for here. In the tests of projects without a drawing that
    // dialog does come up.
    EXPECT_EQ(Record("Project Coordinates"), nullptr);
}

// The database is made only after the project file has been chosen. If the user then cancels, the
// project is still written, but without a terrain component.
TEST_F(ProjectDialog, APointDatabaseThatIsNotMadeLeavesTheProject) {
    const std::string dtm = (m_jobs / "new.dtm").string();
    ProbedProjectDlg dialog(&Frame(), false, "");
    uiQueueAnswer(IDOK, "check 1047");
    uiQueueAnswer(IDOK, dtm);
    uiQueueAnswer(IDYES);  // make it
    // These answers stand before the database's dimensions because the project file is asked for
    // first.
    QueueProjectFile((m_jobs / "made.tvp").string());
    uiQueueAnswer(IDCANCEL);  // the database's dimensions
    uiQueueAnswer(IDCANCEL);  // the centre point
    // The cancelled database does not cancel the project dialog.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_NE(Record("Database Dimensions"), nullptr);
    EXPECT_FALSE(fs::exists(dtm));
    // A path to a file that was not made must not stay in the project, so the key is set back.
    EXPECT_EQ(Job("Quorvale"), "<none>");
}

// The limits are checked when OK is pressed, and valid values are then handed over in the dialog's
// members.
TEST_F(ProjectDialog, TheCentrePointDialogKeepsItsRanges) {
    // Out of range when OK is pressed: put right, and the dialog stays.
    CProjCoordsDlg refused(0, 0, 1000, &Frame());
    // The OK of the script is refused because of the pasted digits, so the dialog is closed by the
    // queued Cancel.
    uiQueueAnswer(IDCANCEL, "paste 1448 000000; press 1");
    uiQueueAnswer(IDOK);  // "Value out of range"
    EXPECT_EQ(refused.DoModal(), IDCANCEL);
    ASSERT_NE(Record("Error"), nullptr);
    EXPECT_EQ(Record("Error")->text, "Value out of range\nSetting to maximum allowable");

    CProjCoordsDlg dialog(0, 0, 1000, &Frame());
    // A negative coordinate is a valid centre, so it must come back with its sign.
    uiQueueAnswer(IDOK, "type 1446 -1234.5; type 1447 7; type 1448 250");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The caller reads the typed numbers from these members after the dialog has closed.
    EXPECT_DOUBLE_EQ(dialog.m_horizontal, -1234.5);
    EXPECT_DOUBLE_EQ(dialog.m_vertical, 7);
    EXPECT_EQ(dialog.m_scale, 250);
}

// Saves a picture of each form for a person to look at. Both dialogs are cancelled, so no project
// is written by them.
TEST_F(ProjectDialog, Pictures) {
    const std::string dtm = Touch("Hillside.dtm");
    const std::string drawing = Touch("Hillside.drg");
    // chosen: the file the script's check box chooses.
    const auto picture = [](ProbedProjectDlg& dialog, const char* name, const std::string& steps,
                            const std::string& chosen) {
        dialog.picture = tPictureFile(name).string();
        // The picture is asked for as the last step, when the earlier steps have already changed
        // the form.
        uiQueueAnswer(IDCANCEL, steps + "; press 9998");
        // An answer is queued only when the steps open a file dialog. The edit form's picture
        // needs none.
        if (!chosen.empty())
            uiQueueAnswer(IDOK, chosen);
        dialog.DoModal();
        // A fatal assertion leaves only this function, so the other picture is still tried.
        ASSERT_TRUE(dialog.pictured);
        tKeepPictureFile(name, 5000u);
    };
    ProbedProjectDlg created(&Frame(), false, "");
    picture(created, "project_dialog_new.png", "check 1047; type 1018 Hillside estate; select 1198 UTM", dtm);

    const fs::path project = m_jobs / "Hillside.tvp";
    std::ofstream(project) << "[Global]\nDrawing=" << drawing << "\nDrawingType=1\nQuorvale=" << dtm
                           << "\nJobTitle=Hillside estate\nProjection=0\nDatum=7\nPrimeMeridian=29\n";
    // As in the edit test, the project must be open before the form can show its values.
    dbfNewProject(project.c_str());
    ProbedProjectDlg edited(&Frame(), true, project.string());
    picture(edited, "project_dialog_edit.png", "focus 1018", "");
}

}  // namespace
