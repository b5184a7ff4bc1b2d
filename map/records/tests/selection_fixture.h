#pragma once
// A project whose theme "Parcels" has records of many column types, a
// record set over its attribute table as the browser keeps one, the report
// window the reports write to, and the theme's selection set by ID.

#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "map/database/recordset_generic.h"
#include "map/themes/legend.h"
#include "output/output_wnd.h"
#include "theme_commands_fixture.h"

class SelectionTest : public ThemeCommandsTest {
protected:
    void SetUp() override {
        ThemeCommandsTest::SetUp();
        // The reports ask for no destinations.
        coreSetDefaultInt("Map Output", "Warn", 0);
        m_output = std::make_unique<COutputWnd>("Map Output", 1);
        mapState().output = m_output.get();
    }
    void TearDown() override {
        m_records.reset();
        mapState().output = nullptr;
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

    std::vector<std::string> ReportLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < m_output->GetLineCount(); ++i)
            lines.push_back(m_output->GetLine(i));
        return lines;
    }

    std::unique_ptr<COutputWnd> m_output;
    std::unique_ptr<CVLTableGeneric> m_records;
};
