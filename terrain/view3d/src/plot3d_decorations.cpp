// What the 3D plot adds to its model: the contours of its surface or grid,
// and a north arrow with the compass letter of the side it is seen from.

#include <cstdio>

#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "plot3d.h"
#include "terrain_families.h"

namespace {

struct StrokePoint {
    int h;  // eightieths of the site, (-1, -1) lifting the pen
    int l;
};

constexpr StrokePoint kArrow[] = {{10, 40}, {10, 20}, {11, 30}, {9, 34}, {10, 36}, {-1, -1},
                                  {6, 37},  {8, 37},  {7, 37},  {7, 39}, {-1, -1}};
constexpr StrokePoint kLetterN[] = {{12, 39}, {12, 37}, {14, 39}, {14, 37}, {-1, -1}};
constexpr StrokePoint kLetterS[] = {{14, 37}, {12, 37}, {12, 38}, {14, 38}, {14, 39}, {12, 39}, {-1, -1}};
constexpr StrokePoint kLetterE[] = {{14, 39}, {12, 39}, {12, 37}, {14, 37},
                                    {-1, -1}, {12, 38}, {13, 38}, {-1, -1}};
constexpr StrokePoint kLetterW[] = {{12, 37}, {12, 39}, {13, 38}, {13, 39}, {14, 37}, {-1, -1}};

bool Lifted(StrokePoint p) {
    return p.h == -1 && p.l == -1;
}

// The frame the strokes are laid in: s runs from P away from Q, t from U
// towards V.
struct StrokeFrame {
    double p = 0, q = 0, u = 0, v = 0;
    bool acrossY = true;  // s is a survey y ('N' and 'S')
};

StrokeFrame Frame(const Plot3D& plot) {
    const RRect& e = plot.extents;
    switch (plot.settings.quadrant) {
        case 'S':
            return {e.maxY, e.minY, e.maxX, e.minX, true};
        case 'E':
            return {e.maxX, e.minX, e.minY, e.maxY, false};
        case 'W':
            return {e.minX, e.maxX, e.maxY, e.minY, false};
        default:  // 'N'
            return {e.minY, e.maxY, e.minX, e.maxX, true};
    }
}

template <std::size_t N>
void DrawStrokes(Plot3D& plot, const StrokeFrame& frame, const StrokePoint (&strokes)[N]) {
    const auto project = [&](StrokePoint p) {
        const double s = frame.p - p.h * (frame.q - frame.p) / 80;
        const double t = frame.u + (frame.v - frame.u) / 4 + p.l * (frame.v - frame.u) / 80;
        return frame.acrossY ? plot3DProject(plot, s, t, 0) : plot3DProject(plot, t, s, 0);
    };
    const int pen = plot.settings.pens[kPlot3DNorthPen];
    for (std::size_t i = 1; i < N; ++i)
        if (!Lifted(strokes[i - 1]) && !Lifted(strokes[i]))
            plot3DAddLine(plot, project(strokes[i - 1]), project(strokes[i]), pen);
}

// One contour line's points joined in order; a point projected exactly at
// the window's centre stands for none before it.
void ContourLine(Plot3D& plot, const CONTLINE& line, const CArray<PNT_2D_record>& points) {
    Plot3DJoiner joiner;
    Plot3DPoint previous;
    const int pen = plot.settings.pens[kPlot3DContoursPen];
    for (int i = 0; i < points.GetSize(); ++i) {
        const Plot3DPoint at = plot3DProject(plot, points[i].y, points[i].x, line.height - plot.datum);
        if (previous.x != 0 || previous.y != 0)
            plot3DJoinLine(plot, joiner, previous, at, pen);
        previous = at;
    }
    plot3DEndLine(plot, joiner);
}

}  // namespace

char plot3DNorthLetter(char quadrant, bool northern) {
    if (!northern)
        return quadrant;
    switch (quadrant) {
        case 'N':
            return 'S';
        case 'S':
            return 'N';
        case 'E':
            return 'W';
        default:
            return 'E';
    }
}

void plot3DNorthArrow(Plot3D& plot) {
    const StrokeFrame frame = Frame(plot);
    DrawStrokes(plot, frame, kArrow);
    switch (plot3DNorthLetter(plot.settings.quadrant, dbfGetHemisphere() != 0)) {
        case 'N':
            DrawStrokes(plot, frame, kLetterN);
            break;
        case 'S':
            DrawStrokes(plot, frame, kLetterS);
            break;
        case 'E':
            DrawStrokes(plot, frame, kLetterE);
            break;
        default:
            DrawStrokes(plot, frame, kLetterW);
            break;
    }
}

void plot3DContours(Plot3D& plot) {
    char name[32];
    if (plot.type == kPlot3DLines)
        std::snprintf(name, sizeof name, "%d.cnt", plot.settings.lineSurface);
    else
        std::snprintf(name, sizeof name, "0.cnt");
    char path[MAX_PATH] = {};
    dbfFileName(path, name, 2, 0);
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return;
    dbfDispStatus("Plotting Contours (Esc to cancel)", 4);
    CONTHEADER header{};
    if (dbfReadContourHeader(&header, file) != 0) {
        CONTLINE line{};
        CArray<PNT_2D_record> points;
        while (dbfReadContour(&line, points, file) != 0) {
            if (line.kind == 2)
                ContourLine(plot, line, points);
            if (plot3DEscaped(plot))
                break;
        }
    }
    std::fclose(file);
    dbfDispStatus(nullptr, 5);
}
