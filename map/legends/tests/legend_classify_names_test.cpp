// Classifying by fields whose names the table description keeps between
// back quotes (a reserved word, or a piece of one: ID, CODE, NAME, Value,
// Group) beside plain ones, by the name as the user sees it and as the
// description holds it; every object's class checked against the sqlite3
// program's reading of the project file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legend_classify_fixture.h"
#include "map/database/map_field_names.h"
#include "map/database/vl_field.h"

namespace {

// 40 objects; every field has nulls, the numbers more distinct values than
// three classes and fewer than 64, the texts three values.
const char* const kNamedZones =
    "CREATE TABLE Zones_Atr (GG_ID LONG, NAME TEXT, CODE LONG, ID LONG, Type TEXT, Value DOUBLE,"
    " [Land Value] DOUBLE, HEIGHT DOUBLE, [Group] LONG);"
    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 40)"
    " INSERT INTO Zones_Atr SELECT i,"
    " CASE i % 4 WHEN 0 THEN 'North' WHEN 1 THEN 'South' WHEN 2 THEN 'East' END,"
    " CASE WHEN i % 9 = 0 THEN NULL ELSE (i * 7) % 23 - 5 END,"
    " CASE WHEN i % 8 = 0 THEN NULL ELSE 100 - i END,"
    " CASE i % 3 WHEN 0 THEN 'Park' WHEN 1 THEN 'Road' END,"
    " CASE WHEN i % 6 = 0 THEN NULL ELSE ((i * 13) % 31) * 1.5 - 7.25 END,"
    " CASE WHEN i % 5 = 0 THEN NULL ELSE ((i * 11) % 37) * 1000.0 END,"
    " CASE WHEN i % 7 = 0 THEN NULL ELSE ((i * 17) % 29) / 4.0 END,"
    " CASE WHEN i % 10 = 0 THEN NULL ELSE (i * 3) % 19 END FROM k;";

struct NamedField {
    const char* name;     // as the user sees it
    const char* column;   // the same column for sqlite3
    bool numeric;
};

const NamedField kFields[] = {
    {"NAME", "\"NAME\"", false},        {"CODE", "\"CODE\"", true},  {"ID", "\"ID\"", true},
    {"Type", "\"Type\"", false},        {"Value", "\"Value\"", true}, {"Land Value", "\"Land Value\"", true},
    {"HEIGHT", "\"HEIGHT\"", true},     {"Group", "\"Group\"", true},
};

class LegendFieldNamesTest : public LegendClassifyTest {
protected:
    // The objects classified (by AnalyseRangeStuff into these many classes)
    // as sqlite3 puts them into the classes that were made.
    void ExpectClassifiedAsSqlite(const NamedField& field, const std::string& given, int classes) {
        const std::string what = given + " into " + std::to_string(classes);
        EXPECT_EQ(Legend().AnalyseRangeStuff(given.c_str(), classes, 0, 10), 1) << what;
        EXPECT_TRUE(Messages().empty()) << what << ::testing::PrintToString(Messages());
        ASSERT_GT(Legend().GetColourArraySize(), 1) << what << ": no classes made";
        const std::string classified = ClassifiedObjects();
        EXPECT_NE(classified, "") << what;
        EXPECT_EQ(classified, field.numeric ? SqliteRangeClasses(field.column) : SqliteTextClasses(field.column))
            << what;
        uiClearAnswers();
    }
};

}  // namespace

TEST_F(LegendFieldNamesTest, EveryFieldClassifiesByRangesAndByValuesUnderEitherSpelling) {
    OpenZones(kNamedZones);
    CVLTable* table = Attributes();
    ASSERT_NE(table, nullptr);
    for (const NamedField& field : kFields) {
        if (field.numeric)
            ExpectClassifiedAsSqlite(field, field.name, 3);  // ranges
        ExpectClassifiedAsSqlite(field, field.name, 64);     // a class per value
        // The description's own spelling (back-quoted for a reserved word)
        // classifies alike.
        CVLField* described = nullptr;
        ASSERT_GE(table->GetFieldByShownName(field.name, &described), 0) << field.name;
        EXPECT_EQ(mapDisplayFieldName(described->m_name), field.name);
        if (field.numeric)
            ExpectClassifiedAsSqlite(field, described->m_name, 3);
        ExpectClassifiedAsSqlite(field, described->m_name, 64);
    }
}

TEST_F(LegendFieldNamesTest, GivenClassesFillByEitherSpelling) {
    OpenZones(kNamedZones);
    for (const char* given : {"Group", "`Group`", "group"}) {
        SetClasses({"2", "7", "11"});
        Legend().FillLegendTableIndexArray(given, 3, 0, 10, nullptr);
        EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("\"Group\"")) << given;
    }
    for (const char* given : {"NAME", "`NAME`", "name"}) {
        SetClasses({"South", "North"});
        Legend().FillLegendTableIndexArray(given, 2, 0, 10, nullptr);
        EXPECT_EQ(ClassifiedObjects(), SqliteTextClasses("\"NAME\"")) << given;
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(LegendFieldNamesTest, AFieldTheTableLacksIsReportedAndClassifiesNothing) {
    OpenZones(kNamedZones);
    ASSERT_EQ(Legend().AnalyseRangeStuff("HEIGHT", 3, 0, 10), 1);
    const int classes = Legend().GetColourArraySize();
    for (const char* missing : {"IDENT", "`NAMES`", "Land"}) {
        EXPECT_EQ(Legend().AnalyseRangeStuff(missing, 3, 0, 10), 1) << missing;
        EXPECT_EQ(Messages(), std::vector<std::string>{"The table Zones_Atr has no field " +
                                                       mapDisplayFieldName(missing) + " to classify by."})
            << missing;
        EXPECT_EQ(Legend().GetColourArraySize(), classes) << missing << ": the classes stay";
        uiClearAnswers();
    }
}

TEST_F(LegendFieldNamesTest, ASavedClassificationByAShownNameLoadsAndClassifiesAgain) {
    OpenZones(kNamedZones);
    ASSERT_EQ(Legend().AnalyseRangeStuff("ID", 3, 0, 10), 1);
    Legend().FieldName = "ID";
    Legend().RangeTableName = "ById";
    Legend().RangeDescription = "By ID";
    Legend().AttributeActive = 1;  // as the legend page leaves it
    const std::string classified = ClassifiedObjects();
    ASSERT_EQ(classified, SqliteRangeClasses("\"ID\""));
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1) << ::testing::PrintToString(Messages());

    CRegionTheme loaded("Zones", "Zones_Crd", "Zones_Atr");
    loaded.KeyName = "GG_ID";
    loaded.RangeTables = m_theme->RangeTables;
    ASSERT_EQ(loaded.Legend->LoadLegend("ById"), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(loaded.Legend->FieldName, "ID");
    EXPECT_EQ(ClassifiedObjectsOf(*loaded.Legend), classified);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}
