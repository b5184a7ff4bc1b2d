#pragma once
// The coordinate calculations run from picks on a small database: points put
// where the view shows them, picks at their world positions and the answers
// of the dialogs each calculation shows queued ahead.

#include <cctype>
#include <string>
#include <vector>

#include "terrain/coordinate_calcs.h"
#include "terrain_command_fixture.h"

class CoordinateCalcTest : public TerrainCommandTest {
public:
    struct Placed {
        std::string name;
        double x, y, z;  // survey sense: y across
    };

protected:
    void Place(const std::vector<Placed>& points) {
        m_placed = points;
        for (const Placed& p : points)
            Point(p.name, p.y, p.x, p.z);
    }
    // A click on a placed point, by its index.
    void Pick(int index) { Click(m_placed[index].y, m_placed[index].x); }
    void PickAll(const std::vector<int>& indices) {
        for (int index : indices)
            Pick(index);
    }
    // The "Enter Coordinate" dialog taking what it was shown.
    static void AcceptNewPoint() { uiQueueAnswer(IDOK); }

    // The report's lines after its two heading lines.
    std::vector<std::string> ReportBody() const {
        std::vector<std::string> lines = ReportLines();
        lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));
        return lines;
    }

    std::vector<Placed> m_placed;
};

// A table case's test name: what it shows, each character but letters and
// digits made '_'.
template <class Case>
std::string CalcCaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.what;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}
