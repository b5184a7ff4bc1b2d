#pragma once
// A road for skew sections, from the terrain to the section editor: a
// straight alignment north from (1000, 5000) to (1000, 5300) with chainages
// every 20 m up to 60 and from 160 on, and at 79.5 and 150.5 (inside a run
// over 80 to 150 only when its span is widened by a metre), each with its
// square ground section on layer 1; a plane ground of triangles on
// surface 1 rising 1 in 20 to the east and 1 in 100 to the north, the
// vertical alignment, crossfalls, lane widths and template "Flat" the
// level, edge and template steps need; ground stored on layer 1, the design
// on layer 2.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "chainage_walk_fixture.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "roads/alignment_services.h"
#include "template_sections_fixture.h"
#include "templates/template_files.h"

// The ground the terrain's triangles hold, planar so that a section along
// any line through it is straight.
inline double SkewGroundAt(double y, double x) {
    return 100 + 0.05 * (y - 1000) + 0.01 * (x - 5000);
}

class SkewSectionsTest : public ChainageWalkTest {
protected:
    void SetUp() override {
        ChainageWalkTest::SetUp();
        coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
        coreSetJobDefaultInt("Terrain", "StoreSurf", 1);
        coreSetJobDefaultInt("Vazuv", "ApplyBaseSurf", 1);
        coreSetJobDefaultInt("Vazuv", "ApplyWorkSurf", 2);
        coreSetJobDefault("Section", "Offsets", "20,20");
        coreSetJobDefault("Vazuv", "AutoEdit", "0,0,0,0,0,0,0,0");
        coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
        cadMacroState().SetTypedAhead("");
    }
    void TearDown() override {
        cadMacroState().SetTypedAhead("");
        cadMacroState().TextActive = 0;
        for (const char* key : {"BaseSurf", "StoreSurf"})
            coreDeleteJobItem("Terrain", key);
        for (const char* key : {"ApplyBaseSurf", "ApplyWorkSurf", "AutoEdit", "AutoList", "InsertChainage"})
            coreDeleteJobItem("Vazuv", key);
        coreDeleteJobItem("Section", "Offsets");
        ChainageWalkTest::TearDown();
    }

    // The terrain: points every 20 m over y 940..1060 and x 4960..5340,
    // each square split along a diagonal into two triangles.
    void MakeGround() {
        const int columns = 7, rows = 20;
        std::vector<unsigned> refs(static_cast<std::size_t>(columns * rows));
        auto at = [&](int i, int j) -> unsigned& { return refs[static_cast<std::size_t>(i * columns + j)]; };
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                const double y = 940 + 20.0 * j, x = 4960 + 20.0 * i;
                SURVCOORD point{};
                std::string name = "G" + std::to_string(i * columns + j);
                dbfPackStruct(name.data(), y, x, SkewGroundAt(y, x), 1, point);
                ASSERT_EQ(dbfAddCoord(point, at(i, j)), 1);
            }
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                if (j + 1 < columns) {
                    ASSERT_EQ(dbfAddLine(at(i, j), at(i, j + 1), 0, 0), 1);
                }
                if (i + 1 < rows) {
                    ASSERT_EQ(dbfAddLine(at(i, j), at(i + 1, j), 0, 0), 1);
                }
                if (i + 1 < rows && j + 1 < columns) {
                    ASSERT_EQ(dbfAddLine(at(i, j), at(i + 1, j + 1), 0, 0), 1);
                }
            }
    }

    // The road with its design file; range is [Vazuv] Range as the user
    // left it.
    void MakeRoad(const std::string& range = "0.000,300.000") {
        const std::string templatePath = (m_jobs / "Flat.tem").string();
        ASSERT_EQ(roadWriteTemplateFile(templatePath.c_str(), *tplFlatBatters()), 1);
        dbfDestroyTemplList();
        const std::string more = "Range=" + range + "\n" + "[TemplateIndex]\n1," + templatePath +
                                 ",Flat\n"
                                 "[LeftVertAlignment]\n0.000,100.000,0.000\n300.000,103.000,0.000\n"
                                 "[Carriageways]\nDual=0\n[DesignCriteria]\nTRH_Method=0\n"
                                 "[SuperElevation_Grade]\n0,-2,-2,0,0\n300,-2,-2,0,0\n"
                                 "[SuperElevation_Width]\n0,3.5,3.5\n300,3.5,3.5\n"
                                 "[SuperElevation_Template]\n0,Flat\n300,Flat\n";
        ASSERT_NE(Computed("Start,0,0,0,1000,5000,0,0\nEnd,0,0,0,1000,5300,1,0\n", more), nullptr);
        for (const CHGBASE& r : IndexRecords())
            dbfDelChainage(r.chainage);
        std::vector<double> chainages{79.5, 150.5};
        for (double c = 0; c <= 300; c += 20)
            if (c <= 60 || c >= 160)
                chainages.push_back(c);
        for (const double c : chainages) {
            CHGBASE record{};
            const unsigned at = dbfInsertChainage(c, &record);
            record.y = 1000;
            record.x = 5000 + c;
            dbfStoreChg(at, &record);
            XSECTION ground{};
            ground.capacity = kSectionCapacity;
            ground.chainage = c;
            for (const double offset : {-20.0, 0.0, 20.0})
                dbfAddOffsetElevation(offset, SkewGroundAt(1000 + offset, 5000 + c), 0, 0, &ground);
            dbfStoreSect(c, 1, &ground);
        }
        dbfRoadClose();
        m_report->Clear();
    }

    // Points typed ahead for the CAD window's point requests, "[y,x] ...".
    static void TypeAhead(const std::string& points) {
        ASSERT_TRUE(cadMacroState().SetTypedAhead(points.c_str()));
        cadMacroState().TextActive = 1;
    }

    static std::string DesignRange() {
        char range[128] = "";
        dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
        return range;
    }
    // The section of the layer at the chainage; no points when it has none.
    static XSECTION Stored(double chainage, short layer) {
        XSECTION section{};
        section.capacity = kSectionCapacity;
        dbfRoadOpen();
        double at = chainage;
        if (dbfFindChainage(at, 1) == 0 || std::fabs(at - chainage) > 5e-4 ||
            !dbfGrabSect(at, layer, &section))
            section.count = 0;
        return section;
    }
    static CHGBASE ChainageRecord(double chainage) {
        CHGBASE record{};
        dbfRoadOpen();
        double at = chainage;
        const unsigned number = dbfFindChainage(at, 1);
        if (number != 0 && std::fabs(at - chainage) < 5e-4)
            dbfGrabChg(number, &record);
        return record;
    }
    static std::vector<std::string> Shown(const char* kind) {
        std::vector<std::string> shown;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == kind)
                shown.push_back(r.kind == std::string("Dialog") ? r.caption : r.text);
        return shown;
    }
};
