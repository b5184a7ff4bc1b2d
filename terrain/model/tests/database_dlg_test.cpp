/*
 * Drives the database dimensions dialog with scripted answers and checks what it shows, which
 * controls can be used and which values come back. ProbeDlg takes a snapshot of the controls once
 * the base class has set them up and another before the base class handles OK, and the first tests
 * compare these snapshots. Run queues the answer before DoModal, because the modal loop is what
 * consumes it, and keeps the dialog in the fixture so that the returned reference outlives the
 * call. The later tests look at what remains after the dialog: the stored rescale constants and
 * the values handed back by terrainDatabaseDialog.
 */
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"
#include "terrain/database_dlg.h"
#include "terrain/terrain_app.h"

namespace {

using D = CDatabaseDlg;

// What the dialog shows: its labels, its fields' texts and which controls
// can be used.
struct Seen {
    std::vector<std::string> labels;
    std::vector<std::string> fields;
    bool applyEnabled = false;
    // Nine entries in the order Look pushes them (1 + 3 + 3 + 2), so a test can compare with a
    // vector of nine equal values.
    std::vector<bool> constantsEnabled;  // the group, its labels, fields and the two modes
    bool addChecked = false;
};

class ProbeDlg : public CDatabaseDlg {
public:
    using CDatabaseDlg::CDatabaseDlg;

    BOOL OnInitDialog() override {
        const BOOL result = CDatabaseDlg::OnInitDialog();
        start = Look();
        return result;
    }
    void OnOK() override {
        // Taken before the base class runs, while the controls still hold what the script left in
        // them.
        atOk = Look();
        CDatabaseDlg::OnOK();
    }

    Seen start;
    Seen atOk;

private:
    Seen Look() const {
        Seen seen;
        // The order of the ids is the order of the expected lists: the centre before the
        // constants, and Y before X in both.
        for (const int id : {kLabelY, kLabelX, kLabelConstantY, kLabelConstantX, kLabelConstantZ}) {
            std::string text;
            GetDlgItemText(id, text);
            seen.labels.push_back(text);
        }
        for (const int id : {kCentreY, kCentreX, kDiameter, kConstantY, kConstantX, kConstantZ}) {
            std::string text;
            GetDlgItemText(id, text);
            seen.fields.push_back(text);
        }
        seen.applyEnabled = GetDlgItem(kApply)->IsWindowEnabled() != FALSE;
        for (const int id : {kConstantsGroup, kLabelConstantY, kLabelConstantX, kLabelConstantZ, kConstantY,
                             kConstantX, kConstantZ, kAdd, kMultiply})
            seen.constantsEnabled.push_back(GetDlgItem(id)->IsWindowEnabled() != FALSE);
        seen.addChecked = IsDlgButtonChecked(kAdd) == BST_CHECKED;
        return seen;
    }
};

class DatabaseDimensions : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        // The project's own axis names, whichever hemisphere it lies in.
        for (const char* hemisphere : {"N", "S"}) {
            // Both hemispheres' keys (NHAxis and SHAxis, and so on) get the same names, so the
            // expected labels hold whichever prefix is looked up.
            coreSetDefault("Global", (std::string(hemisphere) + "HAxis").c_str(), "Easting");
            coreSetDefault("Global", (std::string(hemisphere) + "VAxis").c_str(), "Northing");
            coreSetDefault("Global", (std::string(hemisphere) + "ZAxis").c_str(), "Level");
        }
    }

    ProbeDlg& Run(bool constantsAllowed, const std::string& script) {
        // The assignment destroys the dialog of the previous call, so a reference from an earlier
        // Run must not be used after the next one; the tests copy what they need or use it within
        // the same expression.
        m_dialog = std::make_unique<ProbeDlg>(m_frame.get(), 1234.5, -987.25, 600, constantsAllowed);
        uiQueueAnswer(IDOK, script);
        m_dialog->DoModal();
        return *m_dialog;
    }

    std::unique_ptr<ProbeDlg> m_dialog;
};

TEST_F(DatabaseDimensions, ShowsTheSiteInTheDatabasesAxisNamesWithTheConstantsOff) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        const Seen seen = Run(allowed, "press 1").start;
        EXPECT_EQ(seen.labels, (std::vector<std::string>{"Easting", "Northing", "Easting", "Northing", "Level"}));
        EXPECT_EQ(seen.fields,
                  (std::vector<std::string>{"1234.500", "-987.250", "600.000", "0.000", "0.000", "0.000"}));
        // The constructor's flag decides whether the apply box can be used, while the constants
        // start disabled in both passes because the box is not ticked yet.
        EXPECT_EQ(seen.applyEnabled, allowed);
        EXPECT_EQ(seen.constantsEnabled, std::vector<bool>(9, false));
        EXPECT_TRUE(seen.addChecked);
    }
}

TEST_F(DatabaseDimensions, TheConstantsFollowApplyConstants) {
    struct Case {
        bool allowed;
        const char* script;
        bool enabled;
    };
    const Case cases[] = {
        {true, "check 1604; press 1", true},
        {true, "check 1604; uncheck 1604; press 1", false},
        {false, "check 1604; press 1", false},  // the box cannot be switched on for a new file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Run(c.allowed, c.script).atOk.constantsEnabled, std::vector<bool>(9, c.enabled));
        // Run has returned by now, so this reads what OK stored and not the state of a control.
        EXPECT_EQ(terrainRescaleConstants().apply, c.enabled);
    }
}

TEST_F(DatabaseDimensions, MultiplyingConstantsAreKeptUntilADialogWithoutThem) {
    Run(true, "check 1604; check 1609; type 1605 2; type 1606 -3; type 1607 0.5; press 1");
    const TerrainRescaleConstants kept = terrainRescaleConstants();
    EXPECT_TRUE(kept.apply);
    EXPECT_FALSE(kept.add);
    EXPECT_EQ(kept.y, 2);
    EXPECT_EQ(kept.x, -3);
    EXPECT_EQ(kept.z, 0.5);
    // This script leaves box 1604 alone, so OK must take the stored apply flag back to false
    // although the run before had set it.
    Run(true, "press 1");
    EXPECT_FALSE(terrainRescaleConstants().apply);
}

TEST_F(DatabaseDimensions, SiteValuesAreTakenWithinTheirRanges) {
    struct Case {
        const char* script;
        double centreY, centreX, diameter;
    };
    // Values beyond a limit come back as the limit: a centre Y of -20000000 gives -10000000, and
    // diameters of 0 and 5000000 give 1 and 1000000. Values within the limits are rounded, so
    // -12.3456 gives -12.346.
    const Case cases[] = {
        {"type 1601 -20000000; type 1602 200000000; type 1603 0; press 1", -10000000, 100000000, 1},
        {"type 1601 20000000; type 1602 -200000000; type 1603 5000000; press 1", 10000000, -100000000, 1000000},
        // As shown, to three places.
        {"type 1601 -12.3456; type 1602 7.2504; type 1603 1; press 1", -12.346, 7.250, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The starting values differ from the expected results, so a value the dialog did not
        // write back would show.
        double y = 5, x = 6, d = 500;
        uiQueueAnswer(IDOK, c.script);
        ASSERT_EQ(terrainDatabaseDialog(&y, &x, &d, 0), 1);
        EXPECT_NEAR(y, c.centreY, 1e-9);
        EXPECT_NEAR(x, c.centreX, 1e-9);
        EXPECT_NEAR(d, c.diameter, 1e-9);
    }
    double y = 5, x = 6, d = 500;
    // Cancel must return 0 and leave y at 5, although 1 was typed into its field.
    uiQueueAnswer(IDCANCEL, "type 1601 1");
    EXPECT_EQ(terrainDatabaseDialog(&y, &x, &d, 0), 0);
    EXPECT_EQ(y, 5);
}

}  // namespace
