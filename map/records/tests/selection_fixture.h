#pragma once
// A project whose theme "Parcels" has records of many column types, a
// record set over its attribute table as the browser keeps one, the report
// window the reports write to, and the theme's selection set by ID.

#include <memory>
#include <string>
#include <vector>

#include "map/database/recordset_generic.h"
#include "map/themes/legend.h"
#include "report_window.h"
#include "theme_commands_fixture.h"

class SelectionTest : public ThemeCommandsTest {
protected:
    void SetUp() override {
        ThemeCommandsTest::SetUp();
        m_report = std::make_unique<TestReportWindow>();
        m_output = &m_report->Window();
    }
    void TearDown() override {
        m_records.reset();
        m_report.reset();
        ThemeCommandsTest::TearDown();
    }

    // The project of the statements with the theme over its tables: kind 2,
    // "Parcels_Atr" and "Parcels_Crd".
    void OpenParcels(const std::string& attributes, const std::string& rows, int kind = 2) {
        Open("CREATE TABLE Parcels_Atr (" + attributes + ");" + rows + CoordTable("Parcels_Crd") +
             ThemeRow("Parcels", kind, "Parcels_Crd", "Parcels_Atr"));
        m_records = std::make_unique<CVLTableGeneric>("Parcels_Atr", &mapGetDatabase()->Connection(),
                                                      CRecordset::dynaset);
        m_records->Open();
    }
    static CTheme& Parcels() { return *mapGetDatabase()->GetThemeByName("Parcels"); }
    static void Select(const std::vector<int>& ids) {
        for (const int id : ids)
            Parcels().Legend->ObjectEntries[id].Selected = 1;
    }

    std::vector<std::string> ReportLines() const { return m_report->Lines(); }

    std::unique_ptr<TestReportWindow> m_report;
    COutputWnd* m_output = nullptr;
    std::unique_ptr<CVLTableGeneric> m_records;
};
