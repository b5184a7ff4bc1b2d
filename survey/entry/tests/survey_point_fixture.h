#pragma once
// A survey point command's world: the Survey library started on the
// Database library's test project with a report window, the project's point
// database opened as the program opens it (dbfTerrainInit) when a test asks,
// points added to it, and the report's lines read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cad/store/byte_io.h"
#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database_fixture.h"
#include "output/output_wnd.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_app.h"

class SurveyPointTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        initSurveyAPI(&Frame(), &Cad(), &m_report);
    }
    void TearDown() override {
        m_cad->EndFunc();
        uiClearAnswers();
        // A changed work copy is not offered for saving at the end.
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        initSurveyAPI(nullptr, nullptr, nullptr);
        if (m_projected) {
            coreSetJobDefault("Global", "Projection", "-1");
            projInitGlobalConstants();
        }
        DatabaseTest::TearDown();
    }

    void OpenDatabase() {
        dbfTerrainInit(1);
        ASSERT_EQ(dbfTerrainIsOpen(), 1);
        uiClearAnswers();
    }
    // The database opened again with the project projected (transverse
    // Mercator on WGS 84, LO 19 south), which holds no point past the far
    // pole along its meridian (x about 20 004 km): such a point is refused.
    void OpenProjectedDatabase() {
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        WriteUserFile("Datums.INI", "[Datums]\nDatum186=WGS 1984,EPSG:4326\n");
        coreSetJobDefault("Global", "Projection", "0");
        coreSetJobDefault("Global", "Datum", "186");
        coreSetJobDefault("Global", "Hemisphere", "0");
        coreSetJobDefault("Global", "PrimeMeridian", "19");
        projInitGlobalConstants();
        OpenDatabase();
        m_projected = true;
    }
    unsigned AddPoint(const char* name, double y, double x, double z = 0, std::uint16_t surface = 1) {
        SURVCOORD rec{};
        char copy[17] = "";
        std::strncpy(copy, name, 16);
        dbfPackStruct(copy, y, x, z, surface, rec);
        unsigned ref = 0;
        EXPECT_EQ(dbfAddCoord(rec, ref), 1) << name;
        return ref;
    }
    // Every point of the database by name, as a whole walk meets them.
    static std::map<std::string, SURVCOORD> StoredPoints() {
        std::map<std::string, SURVCOORD> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            points[rec.name] = rec;
        return points;
    }
    // The drawing's coordinate order: north-east (x before y) or not.
    void NorthEast(bool on) {
        cadPut<std::int16_t>(m_cad->Engine().GetDrawingState().GetDrawingDefaults(), CCadWindow::kCoordOrder,
                             on ? 1 : 0);
    }
    std::vector<std::string> ReportLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < m_report.GetLineCount(); ++i)
            lines.push_back(m_report.GetLine(i));
        return lines;
    }
    // The report lines from the first that starts with start on.
    std::vector<std::string> LinesFrom(const std::string& start) const {
        const std::vector<std::string> lines = ReportLines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0)
                return {lines.begin() + static_cast<long>(i), lines.end()};
        return {};
    }

    COutputWnd m_report{"Report", 0};
    bool m_projected = false;
};
