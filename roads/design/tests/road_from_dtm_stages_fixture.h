#pragma once
// A road surveyed into the terrain model for the road-from-terrain stages:
// the ground a plane of a known grade along the road and a known crossfall
// across it, as points joined into triangles around the road; a report
// window for the fit's listing, the coordination and extraction settings
// stored, and a template file for the width rows.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "output/output_wnd.h"
#include "road_from_dtm_fixture.h"
#include "roads/road_app.h"
#include "vertical/vertical_rows.h"

// The plane: a grade along X (the road runs north at Y = kStagesRoadY) and
// a crossfall across it, both as fractions; positive to the right.
struct StagesGround {
    double grade, crossfall;
    double At(double y, double x) const;
};

inline constexpr double kStagesRoadY = 1100;
inline constexpr double kStagesStartX = 1000;
inline constexpr double kStagesEndX = 1400;

inline double StagesGround::At(double y, double x) const {
    return 100 + grade * (x - kStagesStartX) + crossfall * (y - kStagesRoadY);
}

class RoadFromDTMStagesTest : public RoadFromDTMTest {
protected:
    void SetUp() override {
        RoadFromDTMTest::SetUp();
        coreSetDefault("Report", "MaxLines", "100000");
        coreSetDefault("Report", "Warn", "0");
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        coreSetJobDefault("HorizCurve", "Coord", "0,20,20,3,3,20,1,0");
        coreSetJobDefault("Section", "Offsets", "20.000,20.000");
        coreSetJobDefaultInt("Terrain", "StoreSurf", 3);
        coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
        coreSetJobDefaultInt("Vazuv", "Display", 0);
        coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
    }
    void TearDown() override {
        coreDeleteJobItem("Vazuv", "AutoList");
        initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
        coreSetDefault("Report", "Warn", nullptr);
        RoadFromDTMTest::TearDown();
        m_report.reset();
    }

    // Points 50 m apart over the road and 50 m either side of it, joined
    // along both axes and one diagonal.
    static void Survey(const StagesGround& ground) {
        constexpr int kAcross = 5, kAlong = 11;
        unsigned refs[kAcross][kAlong];
        for (int i = 0; i < kAcross; ++i)
            for (int j = 0; j < kAlong; ++j) {
                const double y = kStagesRoadY - 100 + 50 * i, x = kStagesStartX - 50 + 50 * j;
                SURVCOORD rec;
                std::string name = "S" + std::to_string(i * kAlong + j);
                dbfPackStruct(name.data(), y, x, ground.At(y, x), 1, rec);
                ASSERT_EQ(dbfAddCoord(rec, refs[i][j]), 1);
            }
        for (int i = 0; i < kAcross; ++i)
            for (int j = 0; j < kAlong; ++j) {
                if (i + 1 < kAcross)
                    dbfAddLine(refs[i][j], refs[i + 1][j], 0, 0);
                if (j + 1 < kAlong)
                    dbfAddLine(refs[i][j], refs[i][j + 1], 0, 0);
                if (i + 1 < kAcross && j + 1 < kAlong)
                    dbfAddLine(refs[i][j], refs[i + 1][j + 1], 0, 0);
            }
    }

    // A template file of the type line given, first in the road's index.
    std::string TemplateIndex(const std::string& typeLine) {
        const std::filesystem::path path =
            std::filesystem::path(RoadFile(1, "des")).parent_path() / "Rehab.tem";
        std::ofstream(path) << "[TemplateType]\nVersion=6\nType=" << typeLine << "\n";
        return "[TemplateIndex]\n1," + path.string() + ",Rehab\n";
    }

    // The section's VPIs as the vertical alignment reads them.
    static std::vector<VerticalRow> SavedVPIs(const std::vector<std::string>& rows) {
        std::vector<VerticalRow> vpis;
        for (const std::string& text : rows) {
            VerticalRow row;
            EXPECT_TRUE(verticalParseRow(text.c_str(), row)) << text;
            vpis.push_back(row);
        }
        return vpis;
    }
    // A section of the design file as saved.
    std::vector<std::string> Saved(const char* section) {
        INI_LIST saved(RoadFile(1, "des").c_str());
        return SectionRows(&saved, section);
    }

    std::unique_ptr<COutputWnd> m_report;
};
