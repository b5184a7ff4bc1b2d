#pragma once
// An import command's world: the Survey and Terrain libraries started on the
// project's open point database, as the program has them, files written by
// the test in a folder of its own, and the database's grid read back.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/geometry_records.h"
#include "database/points/point_database.h"
#include "survey_dialog_fixture.h"
#include "terrain/terrain_app.h"

class ImportTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        initTerrainAPI(&Frame(), &Cad(), &m_report);
    }
    void TearDown() override {
        initTerrainAPI(nullptr, nullptr, nullptr);
        tSurveyDialogTest::TearDown();
    }

    std::string WriteFile(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    struct Grid {
        double centreY, centreX, side;
    };
    static Grid DatabaseGrid() {
        RRect r{};
        double block = 0;
        dbfGetExtents(&r, block);
        return {(r.minY + r.maxY) / 2, (r.minX + r.maxX) / 2, r.maxY - r.minY};
    }
    // The grid a database laid out on a square of this size spans: 25
    // blocks of at least 100 units, each 1.2247 / 25 of the size.
    static double LaidSide(double size) { return 25 * std::max(size * 1.2247 / 25, 100.0); }
};
