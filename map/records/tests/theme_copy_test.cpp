// Copying a theme's selected objects into a new theme: the new tables as
// sqlite3 reads them beside the source's.

#include <gtest/gtest.h>

#include "selection_fixture.h"
#include "map/records/theme_copy.h"
#include "theme_copy_run.h"

namespace {

class ThemeCopy : public SelectionTest {
protected:
    // Four regions, each a reference point and a ring of its own, and one
    // record without coordinates (50).
    void OpenRegions(const std::string& attributes = kAttributes, int kind = 2) {
        OpenParcels(attributes,
                    "INSERT INTO Parcels_Atr VALUES (10, 'North', 0.1 + 0.2, 3, 'first');"
                    "INSERT INTO Parcels_Atr VALUES (20, 'East', -4.25, 7, 'second');"
                    "INSERT INTO Parcels_Atr VALUES (30, 'South', NULL, 1, NULL);"
                    "INSERT INTO Parcels_Atr VALUES (40, 'West', 1e10, -2, 'fourth');"
                    "INSERT INTO Parcels_Atr VALUES (50, 'Lost', 0, 0, 'no shape');",
                    kind);
        std::string rows;
        for (const int id : {10, 20, 30, 40})
            for (int sequence = 0; sequence <= 4; ++sequence)
                // Thirds and sevenths: every bit of a double set.
                rows += "INSERT INTO Parcels_Crd VALUES (" + std::to_string(id) + ", " + std::to_string(sequence) +
                        ", " + std::to_string(id) + " / 3.0 + " + std::to_string(sequence) + " / 7.0, -" +
                        std::to_string(id) + " / 7.0 - " + std::to_string(sequence) + " / 3.0, " +
                        std::to_string(id + sequence) + ", " + std::to_string(id * 2 - sequence) + ");";
        ProjectSqlite(rows);
    }
    static constexpr const char* kAttributes =
        "GG_ID INTEGER, NAME VARCHAR(20), AREA DOUBLE, CODE SMALLINT, NOTE TEXT";

    void Copy(const std::string& name, const std::vector<std::uint32_t>& flags) {
        mapCopySelectionToNewTheme(Parcels(), *m_records, {name, name + "_Atr", name + "_Crd", flags}, nullptr);
    }
    std::string CoordRows(const std::string& table, const std::string& ids) const {
        return ProjectSqlite("SELECT ID, SEQUENCE, ieee754(LONGITUDE), ieee754(LATITUDE), STARTMASK, ENDMASK FROM [" +
                             table + "] WHERE ID IN (" + ids + ") ORDER BY ID, SEQUENCE;");
    }
};

TEST_F(ThemeCopy, ThreeRegionsKeepTheirIdsCoordinatesMasksAndChosenFields) {
    OpenRegions();
    Select({40, 10, 30});
    const std::string sourceBefore = ProjectSqlite("SELECT * FROM Parcels_Atr; SELECT count(*) FROM Parcels_Crd;");
    Copy("Northern Parcels", {1, 0, 1, 0, 1});

    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Columns("Northern Parcels_Atr"), "GG_ID INTEGER\nAREA DOUBLE\nNOTE TEXT\n");
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, ieee754(AREA), NOTE, typeof(AREA) FROM [Northern Parcels_Atr] ORDER BY "
                            "GG_ID;"),
              ProjectSqlite("SELECT GG_ID, ieee754(AREA), NOTE, typeof(AREA) FROM Parcels_Atr WHERE GG_ID IN (10, 30, "
                            "40) ORDER BY GG_ID;"));
    EXPECT_EQ(CoordRows("Northern Parcels_Crd", "10, 20, 30, 40, 50"), CoordRows("Parcels_Crd", "10, 30, 40"));
    EXPECT_EQ(ThemesRows(),
              "Northern Parcels|2|Northern Parcels_Crd|Northern Parcels_Atr|GG_ID\nParcels|2|Parcels_Crd|Parcels_Atr|GG_ID\n");
    // The extents and counts of the copy's own rows (the extents as the
    // driver reads coordinates, to 15 digits).
    EXPECT_EQ(ProjectSqlite("SELECT printf('%.14e|%.14e', MinLon, MaxLat), NumAttribRows, NumCoordRows FROM Themes "
                            "WHERE Name = 'Northern Parcels';"),
              ProjectSqlite("SELECT printf('%.14e|%.14e', min(LONGITUDE), max(LATITUDE)), 3, count(*) FROM "
                            "Parcels_Crd WHERE ID IN (10, 30, 40);"));
    ASSERT_TRUE(Loaded("Northern Parcels"));
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Northern Parcels")->Type, 2);
    // The source as it was, its selection too.
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Parcels_Atr; SELECT count(*) FROM Parcels_Crd;"), sourceBefore);
    for (const int id : {10, 30, 40})
        EXPECT_EQ(Parcels().Legend->ObjectEntries[id].Selected, 1) << id;
}

// Every record of a filtered set, selected or not; the others stay behind.
TEST_F(ThemeCopy, EveryRecordOfAFilteredSetIsCopiedWhateverTheSelection) {
    OpenRegions();
    Select({20});
    m_records->m_strFilter = "(CODE > 0)";
    ASSERT_TRUE(m_records->Requery());
    mapCopyRecordsToNewTheme(Parcels(), *m_records, {"Coded", "Coded_Atr", "Coded_Crd", {1, 1, 0, 1, 0}}, nullptr,
                             3);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, NAME, CODE FROM Coded_Atr ORDER BY GG_ID;"),
              ProjectSqlite("SELECT GG_ID, NAME, CODE FROM Parcels_Atr WHERE CODE > 0 ORDER BY GG_ID;"));
    EXPECT_EQ(CoordRows("Coded_Crd", "10, 20, 30, 40, 50"), CoordRows("Parcels_Crd", "10, 20, 30"));
    EXPECT_EQ(m_records->m_strFilter, "(CODE > 0)");
    EXPECT_EQ(Parcels().Legend->ObjectEntries[10].Selected, 0);
}

// A long text is copied whole, not cut to the width the browser shows.
TEST_F(ThemeCopy, LongTextsArriveWhole) {
    OpenParcels("GG_ID INTEGER, NOTE TEXT", "INSERT INTO Parcels_Atr VALUES (10, printf('%.3000c', 'x') || 'end');");
    const std::vector<int> shown = m_records->m_FieldWidths;
    Select({10});
    Copy("Notes", {1, 1});
    EXPECT_EQ(ProjectSqlite("SELECT length(NOTE), substr(NOTE, -3) FROM Notes_Atr;"), "3003|end\n");
    EXPECT_EQ(m_records->m_FieldWidths, shown);
}

// The key goes first whatever else is picked; a selected object without a
// record is not copied, one without coordinates is copied without them.
TEST_F(ThemeCopy, KeyOnlyAndObjectsMissingFromEitherTable) {
    OpenRegions();
    Select({99, 50, 20});
    Copy("Keys", {1, 0, 0, 0, 0});
    EXPECT_EQ(Columns("Keys_Atr"), "GG_ID INTEGER\n");
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID FROM Keys_Atr ORDER BY GG_ID;"), "20\n50\n");
    EXPECT_EQ(CoordRows("Keys_Crd", "20, 50, 99"), CoordRows("Parcels_Crd", "20"));
}

TEST_F(ThemeCopy, PointsFromAViewTakeTheViewsColumnTypes) {
    OpenRegions(kAttributes, 0);
    // The theme reads its records through a view of the table.
    ProjectSqlite("CREATE VIEW Parcels_View AS SELECT GG_ID, NAME, CODE FROM Parcels_Atr;"
                  "UPDATE Themes SET AttributeDataTable = 'Parcels_View';");
    mapGetDatabase()->FillTablesArray(0);
    m_records = std::make_unique<CVLTableGeneric>("Parcels_View", &mapGetDatabase()->Connection(), CRecordset::dynaset);
    m_records->Open();
    Select({20, 40});
    Copy("Wells", {1, 1, 1});
    EXPECT_EQ(Columns("Wells_Atr"), "GG_ID INTEGER\nNAME VARCHAR(20)\nCODE SMALLINT\n");
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Wells_Atr ORDER BY GG_ID;"), "20|East|7\n40|West|-2\n");
    EXPECT_EQ(ProjectSqlite("SELECT Type FROM Themes WHERE Name = 'Wells';"), "0\n");
    EXPECT_EQ(CoordRows("Wells_Crd", "20, 40"), CoordRows("Parcels_Crd", "20, 40"));
}

// A copy that cannot make its tables leaves no table and no THEMES row
// behind, so that the name can be tried again.
TEST_F(ThemeCopy, AFailedCopyLeavesNothing) {
    // A second key column clashes with the copy's GG_ID.
    OpenRegions("ID INTEGER, gg_id INTEGER, NAME VARCHAR(20), AREA DOUBLE, NOTE TEXT");
    Select({10});
    const std::string themes = ThemesRows();
    uiQueueAnswer(IDOK);  // the statement, and
    uiQueueAnswer(IDOK);  // the database's reason
    Copy("Clash", {1, 1, 1, 0, 0});
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], "[SQLite]duplicate column name: gg_id (1)");
    EXPECT_FALSE(TableExists("Clash_Atr"));
    EXPECT_FALSE(TableExists("Clash_Crd"));
    EXPECT_EQ(ThemesRows(), themes);
    EXPECT_FALSE(Loaded("Clash"));
    EXPECT_EQ(mapGetDatabase()->CheckIfNewThemeNamesAllowable("Clash", "Clash_Crd", "Clash_Atr", 0), 0);
}

// A THEMES row the database refuses: the copy stops and its tables go.
TEST_F(ThemeCopy, ARefusedRegistrationLeavesNothing) {
    OpenRegions();
    ProjectSqlite("CREATE TRIGGER refuse BEFORE INSERT ON Themes BEGIN SELECT RAISE(ABORT, 'no new themes'); END;");
    Select({10});
    uiQueueAnswer(IDOK);
    Copy("Refused", {1, 1, 0, 0, 0});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("no new themes"), std::string::npos) << Messages()[0];
    EXPECT_FALSE(TableExists("Refused_Atr"));
    EXPECT_FALSE(TableExists("Refused_Crd"));
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Themes WHERE Name = 'Refused';"), "0\n");
}

// Registered but never opened for writing (a new table the driver does not
// open): the tables go and so does the THEMES row; once opened, all stays.
TEST_F(ThemeCopy, ARunEndedBeforeItsTablesOpenTakesItsRowAndTablesAway) {
    OpenRegions();
    const std::string themes = ThemesRows();
    for (const bool opened : {false, true}) {
        const std::string name = opened ? "Opened" : "Abandoned";
        const ThemeCopyRequest request{name, name + "_Atr", name + "_Crd", {1, 1}};
        {
            ThemeCopyRun run(*mapGetDatabase(), request);
            ASSERT_TRUE(run.MakeTables(*m_records));
            ASSERT_TRUE(run.Register(Parcels()));
            EXPECT_TRUE(TableExists(name + "_Atr") && TableExists(name + "_Crd"));
            EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Themes WHERE Name = '" + name + "';"), "1\n");
            if (opened) {
                ASSERT_TRUE(run.OpenTables(nullptr));
            }
        }
        EXPECT_EQ(TableExists(name + "_Atr"), opened) << name;
        EXPECT_EQ(TableExists(name + "_Crd"), opened) << name;
        EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Themes WHERE Name = '" + name + "';"), opened ? "1\n" : "0\n");
        EXPECT_EQ(mapGetDatabase()->CheckIfNewThemeNamesAllowable(name.c_str(), request.coordinateTable.c_str(),
                                                                   request.attributeTable.c_str(), 0),
                  opened ? 1 : 0)
            << name;
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

}  // namespace
