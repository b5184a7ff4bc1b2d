#pragma once
// Polygon volumes: both surfaces sampled at the nodes of rows across the
// polygon's box, from the crossings of each surface's lines with the row,
// and the volumes of two prisms a cell summed into ten depth bands. The
// surfaces, compaction, topsoil and search distance (the design hole
// distance) are the grid volume family's; the rest lives here.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "platform/win/array.h"

class tPreparedPolygon;
class GridEscape;

inline constexpr int kPolyVolumeBands = 11;  // ten between the limits, one beyond
inline constexpr int kPolyVolumeNodes = 1000;

struct PolyVolumeBand {
    double fill = 0;
    double cut = 0;  // summed negative
};

struct PolyVolumeState {
    std::string fenceName;  // at most 79 characters
    int byPolygon = 0;
    int byLevel = 0;
    double level = 100.0;
    int bandMode = 1;  // 1 by band, 0 by prism
    std::array<double, 10> bandLimits{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    CArray<PNT_2D_record> polygon;  // closed: the last vertex repeats the first
    double interval = 1;
    double cellArea = 0.5;  // a triangle of a cell: interval² / 2
    double thirdArea = 0.5 / 3;
    double cutVolume = 0;  // summed negative, reported as its magnitude
    double fillVolume = 0;
    double cutArea = 0;
    double fillArea = 0;
    std::array<PolyVolumeBand, kPolyVolumeBands> bands{};
};

PolyVolumeState& terrainPolyVolume();

// A surface's crossings with one row: chainage (from the box's maximum x
// towards smaller x) and elevation, in chainage order.
struct PolyVolumeSectionPoint {
    double chainage = 0;
    double elevation = 0;
    int code = 0;
};
using PolyVolumeSection = std::vector<PolyVolumeSectionPoint>;

// A line of the model met by the rows: its end inside the box (p), the
// other end (q) and the section its crossings go to.
struct PolyVolumeLine {
    double px, py, pz, qx, qy, qz;
    double low, high;  // its y range
    bool terrace;
    bool bothEnds;  // q lies in the box on the same section: a line along a row gives both ends
};

// The lines of the points inside the box, read once; rows are then cut in
// rising y.
class PolyVolumeLines {
public:
    // ground: the ground surface; terrace: the terrace surface, 0 for a
    // flat level. False on Escape.
    bool Gather(const RRect& box, std::uint16_t ground, std::uint16_t terrace, GridEscape& escape);
    // The two sections of the row at y (rows in rising y): the crossings in
    // chainage order, neighbouring duplicates gone, and for a flat level the
    // terrace at level at every ground crossing.
    void Sections(double boxMaxX, double y, PolyVolumeSection& ground, PolyVolumeSection& terrace, bool flat,
                  double level);

private:
    std::vector<PolyVolumeLine> m_lines;  // by their lowest y
    std::vector<std::uint32_t> m_spanning;
    std::size_t m_entered = 0;
};

// The crossing of the row at y with the line, appended (sorted by Sections).
void terrainPolyVolumeAddCrossing(double boxMaxX, double y, const PolyVolumeLine& line,
                                  PolyVolumeSection& section);
// Puts the section in chainage order, drops neighbouring duplicates.
void terrainPolyVolumeTidySection(PolyVolumeSection& section);
// The section's height at chainage g: a point within 0.0005 of it, else
// interpolated between the pair around it; 0 outside the section.
double terrainSectionHeightAt(double g, const PolyVolumeSection& section);

// A node value beyond it either way is cut or fill.
inline constexpr double kPolyVolumeSign = 1e-12;

// What the computation shows on the way: each node given a value, at its
// (y, x), and the question where the terrace reaches beyond the ground's
// sections (1 to go on, 0 to stop).
struct PolyVolumeHooks {
    std::function<void(double y, double x, double value)> node;
    int (*beyondGround)(double y, double x) = nullptr;
};

// The row's node values (terrace less ground, 0 outside the polygon or the
// terrace or where the terrace height is 0), each handed to the node hook;
// 0 when the design-beyond-ground question was refused.
int terrainPolyVolumeRow(double boxMaxX, double y, double width, double interval, std::vector<double>& values,
                         const PolyVolumeSection& ground, const PolyVolumeSection& terrace,
                         const tPreparedPolygon& polygon, const PolyVolumeHooks& hooks);
// The prisms between the current row and the previous one into the totals
// and the band table.
void terrainPolyVolumeStrip(const std::vector<double>& current, const std::vector<double>& previous,
                            PolyVolumeState& state);
// The band of a depth: the first limit it does not exceed, 10 beyond the last.
int terrainVolumeBand(double depth, const std::array<double, 10>& limits);

// The volumes inside the state's polygon, reported; the polygon is emptied.
void terrainPolyVolumeCompute();
// The box the computation covers: the polygon's, widened by the design
// search distance less 10.
RRect terrainPolyVolumeBox();
// The computation over the box into the state, its cut volume made positive;
// false when stopped (no polygon, Escape, or the question refused).
bool terrainPolyVolumeRun(const RRect& box, const PolyVolumeHooks& hooks);
void terrainPolyVolumeReport();
