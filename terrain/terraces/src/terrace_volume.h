#pragma once
// The terrace volume: cut and fill between the terrace (the work surface's
// marked points) and the ground (the base surface) inside the terrace
// perimeter, sampled on a square grid of rows across the limits, and the
// "Terrace Volume" report. The level optimisation runs the same computation
// without dialog or report and reads the totals from the volume state.

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "core/ui_list.h"

class CMemFile;
class TerracePerimeterPolygon;
class TerracePerimeterRow;

inline constexpr int kTerraceRowSamples = 1000;
inline constexpr int kTerraceDepthBands = 11;  // ten between the depth limits, one beyond

struct TerraceDepthBand {
    double fill = 0;
    double cut = 0;  // summed negative
};

// What every computation leaves for the report and the level optimisation.
struct TerraceVolumeState {
    double cutVolume = 0;  // summed negative, made positive for the report
    double fillVolume = 0;
    double cutArea = 0;
    double fillArea = 0;
    std::array<TerraceDepthBand, kTerraceDepthBands> table{};
    double gridInterval = 3;  // the interval the last computation sampled at
    double triangleArea = 4.5;
    double thirdArea = 1.5;
    int continueForAll = 0;  // "Yes to All" at the missing-ground question
    // The row-without-ground warning has been shown. A dialog computation
    // clears it; the level optimisation clears it once before its passes.
    bool missingGroundShown = false;
    double markerY = 0;  // the sample the user refused to go on at
    double markerX = 0;
    // The exclusion fences: their names, and one FenceCheck per name. The
    // dialog computation builds and drops them; the level optimisation
    // prepares them for all its passes.
    std::vector<std::string> fenceNames;
    std::unique_ptr<UI_LIST> fences;
};

TerraceVolumeState& terrainTerraceVolumeState();

// One surface's crossings with a row: offsets from the limits' maximum x
// towards smaller x, in rising offset; code 1 where the row crosses a bank
// line (both ends bank points).
struct TerraceProfilePoint {
    double offset = 0;
    double elevation = 0;
    int code = 0;
};
using TerraceProfile = std::vector<TerraceProfilePoint>;

// A row's samples: the depth (terrace less ground, 0 where none) and whether
// the terrace gave one, which a terrace at datum 0 needs told apart.
struct TerraceRow {
    std::array<double, kTerraceRowSamples> depth{};
    std::array<unsigned char, kTerraceRowSamples> sampled{};
    // The samples from the first that may hold a depth; those after are 0.
    std::size_t reach = kTerraceRowSamples;
};

// The lines of the limits' points that give crossings, read once per
// computation and handed out row by row in rising y.
class TerraceRowLines {
public:
    struct Line {
        double px, py, pz, qx, qy, qz;
        double low, high;
        bool terrace;   // else ground
        bool bank;      // both ends bank points
        bool bothEnds;  // both ends gave this line: along a row, both ends are crossings
    };
    // False on Escape.
    bool Gather(const RRect& limits, std::uint16_t ground, std::uint16_t terrace, int& escape);
    // Rows must come in rising y.
    template <class F>
    void Spanning(double rowY, F&& each);
    std::size_t Count() const { return m_lines.size(); }

private:
    std::vector<Line> m_lines;
    std::vector<std::uint32_t> m_order;  // of the lines, by their lowest y
    std::vector<std::uint32_t> m_spanning;
    std::size_t m_entered = 0;
};

// 1 when the computation ran to its end (the report written in the dialog
// mode) or was stopped by Escape between rows; 0 when a dialog was
// cancelled, the grid interval is too small or the user would not go on at
// missing ground.
int terrainCalcTerraceVolume(const RRect& limits, CMemFile& perimeter);

// The row's two profiles, in rising offset, neighbouring copies gone, the
// ground carried to the terrace's ends where it stops short of them.
void terrainTerraceRowSections(double maxX, double rowY, const RRect& limits, TerraceRowLines& lines,
                               TerraceProfile& ground, TerraceProfile& terrace);
// The crossing of one line with the row (a line along the row gives its ends).
void terrainAddRowCrossings(double maxX, double rowY, const TerraceRowLines::Line& line,
                            TerraceProfile& profile);
// Samples one row; 0 only when the user would not go on at missing ground.
int terrainTerraceRowDepths(double maxX, double rowY, double width, double g, TerraceRow& row,
                            const TerraceProfile& ground, const TerraceProfile& terrace,
                            const TerracePerimeterRow& perimeter);
// The prisms between the previous row and this one into the totals and the
// depth table of the volume state.
void terrainAccumulatePrisms(const TerraceRow& row, const TerraceRow& previous, TerraceVolumeState& table);
// The depth band (0 to 10) of a depth not below 0.
int terrainDepthBand(double depth);
// Nonzero to go on with the nearest ground elevation.
int terrainConfirmMissingGround(double rowY, double x);
// The profile's elevation at the offset, as terrainProfileElevation answers;
// false where it has none (off the profile, between two bank crossings).
bool terrainTerraceProfileElevation(double offset, const TerraceProfile& profile, double& elevation);

// The report of the volume state in the report window.
void terrainTerraceVolumeReport();
// The report window set up for the level optimisation's report, before its
// passes.
void terrainTerraceOptimisationReportSetup();
// The level optimisation's report of the last volume computed, into the
// report window as it was set up.
void terrainTerraceOptimisationReport();
// The exclusion fences of the chosen names (fenceNames) loaded into fences;
// and both let go.
void terrainTerracePreloadFences(TerraceVolumeState& v);
void terrainTerraceReleaseFences(TerraceVolumeState& v);
// The elevations of the marked terrace points inside the limits.
void terrainTerraceElevationsReport(const RRect& limits);

template <class F>
void TerraceRowLines::Spanning(double rowY, F&& each) {
    const double tolerance = coreTolerance(rowY);
    while (m_entered < m_order.size() && m_lines[m_order[m_entered]].low <= rowY + tolerance)
        m_spanning.push_back(m_order[m_entered++]);
    for (std::size_t i = 0; i < m_spanning.size();) {
        const Line& l = m_lines[m_spanning[i]];
        if (rowY > l.high + coreTolerance(l.high)) {
            m_spanning[i] = m_spanning.back();
            m_spanning.pop_back();
            continue;
        }
        ++i;
        each(l);
    }
}
