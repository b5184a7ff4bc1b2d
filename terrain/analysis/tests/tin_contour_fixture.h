#pragma once
// A triangulated grid of points whose heights come from a surface function,
// the contour command run on it with its settings in the job, and the
// surface's contour file read back.

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "polygon_command_fixture.h"
#include "terrain/tin_contours.h"
#include "terrain/triangulate.h"

struct tStoredContour {
    CONTLINE record;
    std::vector<PNT_2D_record> points;  // survey x, y
};

struct tContourFile {
    bool read = false;
    CONTHEADER header{};
    std::vector<tStoredContour> lines;

    std::vector<tStoredContour> At(double level) const {
        std::vector<tStoredContour> found;
        for (const tStoredContour& line : lines)
            if (std::fabs(line.record.height - level) < 1e-9)
                found.push_back(line);
        return found;
    }
};

class TinContourTest : public PolygonCommandTest {
protected:
    // The grid's corner, survey sense, inside the fixture's view.
    static constexpr double kY0 = 1100, kX0 = 2050;

    // n by n points spacing apart from the corner, heights height(dy, dx)
    // about the corner, triangulated on surface 1.
    void Site(const std::function<double(double dy, double dx)>& height, int n, double spacing) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                Point("G" + std::to_string(i) + "_" + std::to_string(j), kY0 + i * spacing, kX0 + j * spacing,
                      height(i * spacing, j * spacing));
        Triangulate();
    }

    // The command with its dialog answered OK on these settings; further
    // answers (the fence selection, message boxes) follow.
    void ByInterval(double interval, int exclusions = 0, std::vector<int> answers = {}) {
        Settings(1, interval, 0, exclusions);
        Run(answers);
    }
    void Single(double height, std::vector<int> answers = {}) {
        Settings(0, 1, height, 0);
        Run(answers);
    }
    static void Settings(int useInterval, double interval, double single, int exclusions) {
        coreSetJobDefaultInt("Contour", "UseInterval", useInterval);
        coreSetJobDefaultDouble("Contour", "Interval", interval, 3);
        coreSetJobDefaultDouble("Contour", "Single", single, 3);
        coreSetJobDefaultInt("Contour", "Exclusions", exclusions);
    }
    void Run(const std::vector<int>& answers) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        for (int answer : answers)
            uiQueueAnswer(answer);
        Start(terrainContourLines);
    }

    static std::string ContourPath(int surface = 1) {
        char name[32], path[1024] = "";
        std::snprintf(name, sizeof name, "%d.cnt", surface);
        dbfFileName(path, name, 2, 0);
        return path;
    }
    static tContourFile ReadContours(int surface = 1) {
        tContourFile contours;
        FILE* file = std::fopen(ContourPath(surface).c_str(), "rb");
        if (file == nullptr)
            return contours;
        contours.read = dbfReadContourHeader(&contours.header, file) != 0;
        tStoredContour line{};
        CArray<PNT_2D_record> points;
        while (contours.read && dbfReadContour(&line.record, points, file) != 0) {
            line.points.assign(points.GetData(), points.GetData() + points.GetSize());
            contours.lines.push_back(line);
        }
        std::fclose(file);
        return contours;
    }
};
