#pragma once
// A surface model of points and the triangles between them, put into the
// project database as DTM points joined by a line along every triangle side,
// beside the sums of the same triangles worked out by numpy (plan area, true
// area, prism volume above a datum, each triangle's gradient from a plane
// fit), for the surface measures to be set against.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/store/hatch_table.h"
#include "database/points/site_display.h"
#include "script_output.h"
#include "platform/ui/win_app.h"
#include "terrain_command_fixture.h"

// What the window drew into its picture shown: it comes forward a little
// after the drawing step.
inline void ShowDrawn() {
    for (int i = 0; i < 30; ++i) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

struct SurfaceModelPoint {
    double y, x, z;  // the window's across, up, and height
};

struct SurfaceModel {
    std::vector<SurfaceModelPoint> points;
    std::vector<std::array<int, 3>> triangles;  // the counted ones, by point index
    std::vector<std::pair<int, int>> extraLines;  // lines no triangle side gives
};

struct SurfaceSums {
    double plan = 0, sloped = 0, volume = 0;
    std::vector<double> slopes;  // per triangle, in the model's order
};

class SurfaceModelTest : public TerrainCommandTest {
protected:
    // The hatch table the program finds in the user's folder: without one
    // the window fills nothing.
    void SetUp() override {
        TerrainCommandTest::SetUp();
        std::ofstream(m_user / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n";
        cadLoadHatchTable(m_user.string());
    }
    void TearDown() override {
        cadFreeHatchTable();
        TerrainCommandTest::TearDown();
    }

    // The model's points (named P1, P2 ...) and lines on the surface; the
    // references, in the model's order.
    std::vector<unsigned> AddModel(const SurfaceModel& model, unsigned short surface = 1) {
        std::vector<unsigned> refs;
        for (std::size_t i = 0; i < model.points.size(); ++i) {
            const SurfaceModelPoint& p = model.points[i];
            refs.push_back(Point("P" + std::to_string(i + 1), p.y, p.x, p.z, surface));
        }
        std::set<std::pair<int, int>> sides;
        for (const auto& t : model.triangles)
            for (int k = 0; k < 3; ++k) {
                const int a = t[k], b = t[(k + 1) % 3];
                sides.insert({std::min(a, b), std::max(a, b)});
            }
        for (const auto& [a, b] : model.extraLines)
            sides.insert({std::min(a, b), std::max(a, b)});
        for (const auto& [a, b] : sides)
            Line(refs[a], refs[b]);
        return refs;
    }

    // numpy's sums of the triangles with a corner inside the terrain view
    // (those the pass reaches), the volume above datum.
    SurfaceSums Reference(const SurfaceModel& model, double datum) const {
        RRect view;
        dbfGetViewRect(view);
        const std::filesystem::path file = m_folder / "surface_triangles.txt";
        {
            std::ofstream out(file);
            out.precision(17);
            out << "D " << datum << "\n";
            for (const auto& t : model.triangles) {
                bool seen = false;
                for (int i : t) {
                    const SurfaceModelPoint& p = model.points[i];
                    seen = seen || (p.y >= view.minY && p.y <= view.maxY && p.x >= view.minX && p.x <= view.maxX);
                }
                if (!seen)
                    continue;
                out << "T";
                for (int i : t)
                    out << " " << model.points[i].x << " " << model.points[i].y << " " << model.points[i].z;
                out << "\n";
            }
        }
        const std::string text = CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR
                                               "/terrain/model/tests/data/surface_triangle_sums.py '" +
                                               file.string() + "'");
        std::filesystem::remove(file);
        EXPECT_EQ(text.rfind("plan ", 0), 0u) << text;
        std::istringstream lines(text);
        SurfaceSums sums;
        std::string tag;
        double value = 0;
        while (lines >> tag >> value) {
            if (tag == "plan")
                sums.plan = value;
            else if (tag == "sloped")
                sums.sloped = value;
            else if (tag == "volume")
                sums.volume = value;
            else if (tag == "slope")
                sums.slopes.push_back(value);
        }
        return sums;
    }

    // A grid of rows by columns points spacing apart from the corner (y0,
    // x0), heights from the function, each cell cut by its first diagonal.
    template <class Height>
    static SurfaceModel Grid(int rows, int columns, double y0, double x0, double spacing, Height height) {
        SurfaceModel model;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                const double y = y0 + j * spacing, x = x0 + i * spacing;
                model.points.push_back({y, x, height(y, x)});
            }
        auto at = [columns](int i, int j) { return i * columns + j; };
        for (int i = 0; i + 1 < rows; ++i)
            for (int j = 0; j + 1 < columns; ++j) {
                model.triangles.push_back({at(i, j), at(i, j + 1), at(i + 1, j + 1)});
                model.triangles.push_back({at(i, j), at(i + 1, j + 1), at(i + 1, j)});
            }
        return model;
    }
};
