// GISIMPORTFROMCAD over a real project in the real CAD window, the wizard
// answered by queued scripts: what the command makes before a conversion
// runs, and every way it stops, the project's file read by sqlite3.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad_import_drawing_fixture.h"
#include "map/analysis/import_from_cad.h"

namespace {

using Texts = std::vector<std::string>;
using T = CCadImportThemePage;

class ImportFromCad : public CadImportDrawingTest {
protected:
    void OpenParcels() {
        Open(Theme("Parcels", 2) + Object("Parcels", 7, 5, 5, Box(0, 0, 10, 10)));
        m_before = ProjectSqlite(".dump");
    }
    std::string Rows(const std::string& table) const {
        return ProjectSqlite("SELECT * FROM \"" + table + "\" ORDER BY 1, 2;");
    }
    std::string m_before;
};

TEST_F(ImportFromCad, WithoutAProjectNothingIsAsked) {
    Open();
    mapState().projectOpen = 0;
    uiQueueAnswer(ID_WIZFINISH, Next() + Finish());
    mapImportFromCAD();
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ImportFromCad, CancelOnAnyPageChangesNothing) {
    OpenParcels();
    for (const std::string& script :
         {std::string(), Next(), NewTheme("Trees", "Point") + Next() + "press 3010;",
          NewTheme("Trees", "Point") + Next() + "press 3010;" + Next()}) {
        SCOPED_TRACE(script);
        HostPromptFrame frame;
        uiQueueAnswer(IDCANCEL, script);
        mapImportFromCAD();
        EXPECT_EQ(ProjectSqlite(".dump"), m_before);
        EXPECT_TRUE(frame.Distinct().empty());
        EXPECT_EQ(mapGetDatabase()->GetThemeByName("Trees"), nullptr);
    }
}

// A field of the key's name: the database refuses the table, and the
// coordinate table made for it goes too, so the name stays free.
TEST_F(ImportFromCad, ARefusedAttributeTableLeavesNoTheme) {
    OpenParcels();
    HostPromptFrame frame;
    uiQueueAnswer(ID_WIZFINISH, NewTheme("Trees", "Point") + Next() + FirstRowTyped("gg_id", "Integer") +
                                    Next() + Finish());
    mapImportFromCAD();
    EXPECT_EQ(ProjectSqlite(".dump"), m_before);
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Trees"), nullptr);
    EXPECT_FALSE(Messages().empty());  // the database said why
    EXPECT_EQ(frame.Distinct(), (Texts{"Creating new theme...", ""}));
}

TEST_F(ImportFromCad, ANewThemeIsMadeAndRegisteredBeforeTheImport) {
    OpenParcels();
    HostPromptFrame frame;
    uiQueueAnswer(ID_WIZFINISH, NewTheme("Trees", "Point") + Next() + FirstRowTyped("Species", "Text") +
                                    "press 3010;" + Next() + "press 3013;" + Finish());
    uiQueueAnswer(IDOK);
    mapImportFromCAD();
    EXPECT_EQ(ProjectSqlite("SELECT name || ' ' || type FROM pragma_table_info('Trees_Atr');"),
              "GG_ID LONG\nSpecies CHAR(30)\nTX_ANGLE LONG\nTX_PEN LONG\nTX_LORG LONG\nTX_HEIGHT DOUBLE\n"
              "TX_LINEF DOUBLE\n");
    EXPECT_EQ(
        ProjectSqlite("SELECT Name, Type, GeographicDataTable, AttributeDataTable, AttribKeyName FROM Themes "
                      "WHERE Name = 'Trees';"),
        "Trees|0|Trees_Crd|Trees_Atr|GG_ID\n");
    EXPECT_NE(mapGetDatabase()->GetThemeByName("Trees"), nullptr);
    EXPECT_EQ(frame.Distinct(), (Texts{"Creating new theme...", "", "Importing theme from CAD...", ""}));
}

// The question before an import into an existing theme with unique
// records, over a drawing with the theme's object 7 drawn again or an empty
// one: Yes adds the drawing's rows, No replaces the theme's with them (none
// found, the theme keeps its own), Cancel imports nothing. The attribute
// rows stay in every case.
struct AppendCase {
    int answer;
    bool drawn;
    const char* coordinates;  // "kept", "replaced" or "added to"
};

class AppendCoordinates : public ImportFromCad, public ::testing::WithParamInterface<AppendCase> {};

TEST_P(AppendCoordinates, DecidesWhatTheThemeKeeps) {
    const AppendCase& c = GetParam();
    OpenParcels();
    const Points square{20, 20, 35, 20, 35, 32, 20, 32};
    if (c.drawn)
        Polyline(7, square, true);
    const std::string coordinates = Rows("Parcels_Crd"), attributes = Rows("Parcels_Atr");
    uiQueueAnswer(ID_WIZFINISH, Next() + Press(CCadImportTypePage::kPolylines) + Finish());
    uiQueueAnswer(c.answer);
    mapImportFromCAD();
    ASSERT_GE(uiModalRecords().size(), 2u);
    const ModalRecord& question = uiModalRecords()[1];
    EXPECT_EQ(question.caption, "Append Coordinates");
    EXPECT_EQ(
        question.text,
        "Coordinate table for theme Parcels already exists.\nDo you want to append to the existing table\n"
        "(else replace all coordinate entries with those from the CAD layer)");
    EXPECT_EQ(question.type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
    const std::string outcome = c.coordinates;
    const std::string labels = ProjectSqlite("SELECT count(*) FROM Parcels_Crd WHERE SEQUENCE = 0;");
    if (outcome == "kept")
        EXPECT_EQ(Rows("Parcels_Crd"), coordinates);
    else if (outcome == "replaced")
        ExpectNear(Vertices("Parcels").at(7), LonLat(square));
    EXPECT_EQ(labels, outcome == "added to" ? "2\n" : "1\n");
    EXPECT_EQ(Rows("Parcels_Atr"), attributes);
}

INSTANTIATE_TEST_SUITE_P(Answers, AppendCoordinates,
                         ::testing::Values(AppendCase{IDYES, true, "added to"},
                                           AppendCase{IDNO, true, "replaced"},
                                           AppendCase{IDNO, false, "kept"},
                                           AppendCase{IDCANCEL, true, "kept"}));

TEST_F(ImportFromCad, WithoutUniqueRecordsAnExistingThemeIsAppendedToUnasked) {
    OpenParcels();
    uiQueueAnswer(ID_WIZFINISH, Next() + "press 3152;" + Finish());
    uiQueueAnswer(IDOK);
    mapImportFromCAD();
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_NE(record.caption, "Append Coordinates");
}

// The theme's row or coordinate table gone by the time the import begins.
struct GoneCase {
    const char* sql;
    const char* message;
};

class GoneBeforeTheImport : public ImportFromCad, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneBeforeTheImport, NothingIsImported) {
    OpenParcels();
    HostPromptFrame frame;
    frame.stepAt = "Importing theme from CAD...";
    frame.step = [&] { mapGetDatabase()->ExecSQL(GetParam().sql); };
    uiQueueAnswer(ID_WIZFINISH, Next() + "press 3152;" + Finish());
    mapImportFromCAD();
    EXPECT_EQ(Messages(), Texts{GetParam().message});
    EXPECT_EQ(frame.Distinct(), (Texts{"Importing theme from CAD...", ""}));
}

INSTANTIATE_TEST_SUITE_P(Steps, GoneBeforeTheImport,
                         ::testing::Values(GoneCase{"DELETE FROM Themes WHERE Name = 'Parcels'",
                                                    "Theme Parcels does not exist. Unable to import data"},
                                           GoneCase{"DROP TABLE Parcels_Crd",
                                                    "Unable to open coordinate table for import"}));

}  // namespace
