#pragma once
// A region theme over a real project database, to classify by its attribute
// table's fields, and the sqlite3 program's own answers to check the
// classification against: which class the classification rule gives each
// object, as a CASE over the same bounds.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_database_fixture.h"

// "id|entry" per object of the object map with an entry other than the
// default, by ID, as sqlite3 prints rows.
inline std::string ClassifiedObjectsOf(const CLegend& legend) {
    std::map<int, int> sorted;
    for (const auto& [id, item] : legend.ObjectEntries)
        if (item.Index != 0)
            sorted[id] = item.Index;
    std::string text;
    for (const auto& [id, entry] : sorted)
        text += std::to_string(id) + "|" + std::to_string(entry) + "\n";
    return text;
}
// An SQL expression of each object's class under the rule of the classes'
// lower bounds (the first class whose bounds hold it, from the last bound up
// the last class, below the first the first), written as the tests of the
// rule over the same bound texts; 0 for none.
inline std::string RangeClassRule(const std::string& column, const std::vector<std::string>& bounds) {
    const std::string last = std::to_string(bounds.size());
    std::string rule = "CASE WHEN " + column + " < " + bounds.front() + " THEN 1 WHEN " + column +
                       " >= " + bounds.back() + " THEN " + last;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
        rule += " WHEN " + column + " >= " + bounds[i] + " AND " + column + " < " + bounds[i + 1] + " THEN " +
                std::to_string(i + 1);
    return rule + " ELSE 0 END";
}

class LegendClassifyTest : public ThemeDatabaseTest {
protected:
    // The project with the statements, and the theme "Zones" over the
    // attribute table Zones_Atr keyed by GG_ID.
    void OpenZones(const std::string& sql) {
        OpenProject(CoordTable("Zones_Crd") + ThemeRow("Zones", kRegionTheme, "Zones_Crd", "Zones_Atr") +
                    sql);
        m_theme = std::make_unique<CRegionTheme>("Zones", "Zones_Crd", "Zones_Atr");
        m_theme->KeyName = "GG_ID";
    }
    CLegend& Legend() { return *m_theme->Legend; }
    CVLTable* Attributes() {
        CVLTable* table = nullptr;
        mapGetDatabase()->GetTableByName("Zones_Atr", &table);
        return table;
    }

    // Class entries with these values after the default entry.
    void SetClasses(const std::vector<std::string>& values) {
        Legend().RemoveRainbowColours();
        for (const std::string& value : values) {
            Legend().CreateColour(0, 0.8, 0.5);
            Legend().Entries.back()->FieldValue = value;
        }
    }
    std::vector<std::string> ClassValues() {
        std::vector<std::string> values;
        for (std::size_t i = 1; i < Legend().Entries.size(); ++i)
            values.push_back(Legend().Entries[i]->FieldValue);
        return values;
    }

    std::string ClassifiedObjects() { return ClassifiedObjectsOf(Legend()); }
    // The same, by sqlite3.
    std::string SqliteRangeClasses(const std::string& column) {
        return ProjectSqlite("SELECT GG_ID, " + RangeClassRule(column, ClassValues()) +
                             " AS c FROM Zones_Atr WHERE " + column +
                             " IS NOT NULL AND c <> 0 ORDER BY GG_ID;");
    }
    // Each object's entry by exact text: the first class of its value with
    // the trailing blanks left off.
    std::string SqliteTextClasses(const std::string& column) {
        const std::vector<std::string> values = ClassValues();
        std::string rule = "CASE rtrim(" + column + ", ' ')";
        for (std::size_t i = 0; i < values.size(); ++i)
            rule += " WHEN '" + values[i] + "' THEN " + std::to_string(i + 1);
        rule += " ELSE 0 END";
        return ProjectSqlite("SELECT GG_ID, " + rule + " AS c FROM Zones_Atr WHERE c <> 0 ORDER BY GG_ID;");
    }

    // The largest entry index of the object map.
    int MaxIndex() {
        int largest = 0;
        for (const auto& [id, item] : Legend().ObjectEntries)
            largest = std::max<int>(largest, item.Index);
        return largest;
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (std::size_t i = 1; i < Legend().Entries.size(); ++i)
            labels.push_back(Legend().Entries[i]->PrettyClass);
        return labels;
    }

    std::unique_ptr<CTheme> m_theme;
};
