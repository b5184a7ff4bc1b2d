#pragma once
// Grid volume runs on small sites of the command fixture: lattices of points
// joined into triangles whose diagonals run as the grid's cells are split, so
// that a grid whose nodes fall on the lattice's rows and columns and halves
// holds the surfaces' heights exactly, and the family set as the wizard
// leaves it before the computation.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/data_folders.h"
#include "database/points/database_utilities.h"
#include "grid_volumes.h"
#include "terrain_command_fixture.h"

class GridVolumeSiteTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        const std::filesystem::path swap = m_folder / "swap";
        std::filesystem::create_directories(swap);
        coreSetVirtualPath((swap.string() + "/").c_str());
    }
    void TearDown() override {
        dbfSetErrorRedrawHook(nullptr);  // a refused question leaves its marker
        coreSetVirtualPath("");
        TerrainCommandTest::TearDown();
    }

    // A new project database centred on (y, x), opened, the view on it.
    void NewSite(double centreY, double centreX, double diameter = 800) {
        uiQueueAnswer(IDNO);  // the open one is not saved
        dbfTerrainInit(0);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1601 " + std::to_string(centreY) + "; type 1602 " +
                                std::to_string(centreX) + "; type 1603 " + std::to_string(diameter) +
                                "; press 1");
        const std::string name = "Site" + std::to_string(++m_sites) + ".dtm";
        ASSERT_EQ(terrainNewFile((m_jobs / name).c_str(), 1), 1);
        uiClearAnswers();
    }
    // Points at origin + (y, x) for every pair of ys and xs, height z(x, y)
    // of the offsets, each cell split from its corner of lowest x and highest
    // y to the opposite one.
    void Lattice(const std::string& prefix, double y0, double x0, const std::vector<double>& xs,
                 const std::vector<double>& ys, unsigned short surface,
                 const std::function<double(double x, double y)>& z) {
        std::vector<std::vector<unsigned>> refs(xs.size(), std::vector<unsigned>(ys.size()));
        for (std::size_t i = 0; i < xs.size(); ++i)
            for (std::size_t j = 0; j < ys.size(); ++j)
                refs[i][j] = Point(prefix + std::to_string(i) + "_" + std::to_string(j), y0 + ys[j],
                                   x0 + xs[i], z(xs[i], ys[j]), surface);
        for (std::size_t i = 0; i < xs.size(); ++i)
            for (std::size_t j = 0; j < ys.size(); ++j) {
                if (i + 1 < xs.size())
                    Line(refs[i][j], refs[i + 1][j]);
                if (j + 1 < ys.size())
                    Line(refs[i][j], refs[i][j + 1]);
                if (i + 1 < xs.size() && j + 1 < ys.size())
                    Line(refs[i][j + 1], refs[i + 1][j]);
            }
    }
    static std::vector<double> Steps(double from, double to, double step) {
        std::vector<double> values;
        for (double v = from; v <= to; v += step)
            values.push_back(v);
        return values;
    }
    // The family as the wizard's pages leave it: mode 0 single surface, 1
    // ground and design, 2 their difference; ground surface 1, design 2.
    void Wizard(int mode, double groundHole = 30, double designHole = 100) {
        terrainInitGridVolumeCommand();
        GridVolumeFamily& f = terrainFamilies().gridVolume;
        f.gridType = mode;
        f.singleSurface = mode == kGridSingleSurface;
        f.groundSurface = 1;
        f.designSurface = 2;
        f.currentSurface = f.singleSurface ? 1 : 2;
        f.groundHole = groundHole;
        f.designHole = designHole;
        f.description = "Test grid";
        m_header = {};
        m_header.kind = mode == kGridDifference ? 1 : 0;
        m_sheets = {};
    }
    // Initialises the grid and lays it out again at interval.
    void Lay(double interval) {
        ASSERT_EQ(terrainGridInitialise(m_header, m_sheets), 1);
        m_header.spacing = interval;
        ASSERT_EQ(terrainGridLayoutSheets(1, m_header, m_sheets), 1);
    }
    static GridVolumeFamily& Family() { return terrainFamilies().gridVolume; }
    static std::string GridPath() {
        char path[MAX_PATH] = {};
        dbfFileName(path, "grd", 2, 0);
        return path;
    }

    int m_sites = 0;
    GRIDHEADER m_header{};
    GridSheetTable m_sheets{};
};
