#include "example_road.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "core/ini_file.h"
#include "database/road/section_file.h"
#include "example_site.h"

namespace {

using example_site::Height;

// The road comes in from the west along the drawing's road, 4 m either side
// of the line 24 m north of the site's south side, and bends left to run
// north along the east of the site.
constexpr double kStartEast = 4945, kRoadNorth = 4976;
constexpr double kPiEast = 5030, kEndNorth = 5038;
constexpr double kRadius = 25;  // a quarter turn, so its tangents are one radius long
constexpr double kBendStart = kPiEast - kRadius - kStartEast;
const double kBendEnd = std::round((kBendStart + kRadius * std::numbers::pi / 2) * 1000) / 1000;
const double kRoadEnd = kBendEnd + (kEndNorth - (kRoadNorth + kRadius));
constexpr double kSectionStep = 5;
constexpr short kSectionLayer = 2;
constexpr short kGroundLayer = 1;
constexpr short kFormationLayer = 3;
// Carriageway edges, then the banks' toes where they meet the ground.
constexpr double kEdge = 4, kToe = 7;
constexpr int kBeginCurve = 2, kEndCurve = 3;

struct tAlignmentPoint {
    double east, north;
    double bearing;  // radians, clockwise from north
};

tAlignmentPoint AlignmentAt(double chainage) {
    if (chainage <= kBendStart)
        return {kStartEast + chainage, kRoadNorth, std::numbers::pi / 2};
    if (chainage <= kBendEnd) {
        const double turned = (chainage - kBendStart) / kRadius;
        const double centreEast = kPiEast - kRadius, centreNorth = kRoadNorth + kRadius;
        return {centreEast + kRadius * std::sin(turned), centreNorth - kRadius * std::cos(turned),
                std::numbers::pi / 2 - turned};
    }
    return {kPiEast, kRoadNorth + kRadius + (chainage - kBendEnd), 0};
}

// The road climbs evenly from the ground at its start to the ground at its
// end, so it stands on a low embankment where the ground dips between.
double RoadLevel(double chainage) {
    const tAlignmentPoint start = AlignmentAt(0), end = AlignmentAt(kRoadEnd);
    const double from = Height(start.east, start.north), to = Height(end.east, end.north);
    return from + (to - from) * chainage / kRoadEnd;
}

// Offsets are positive to the right of increasing chainage.
XSECTION CrossSection(double chainage) {
    const tAlignmentPoint at = AlignmentAt(chainage);
    const double level = RoadLevel(chainage);
    auto ground = [&](double offset) {
        const double right = at.bearing + std::numbers::pi / 2;
        return Height(at.east + offset * std::sin(right), at.north + offset * std::cos(right));
    };
    XSECTION section{};
    section.capacity = kSectionCapacity;
    section.chainage = chainage;
    const SECTMEM points[] = {{-kToe, ground(-kToe), 0, 0},
                              {-kEdge, level - 0.08, 0, 0},
                              {0, level, 0, 0},
                              {kEdge, level - 0.08, 0, 0},
                              {kToe, ground(kToe), 0, 0}};
    for (const SECTMEM& point : points)
        section.points[section.count++] = point;
    // The carriageway's edges are where the road's template places its
    // pavement layers.
    section.points[1].code = -100;
    section.points[3].code = 100;
    return section;
}

// The natural ground across the road, on the ground layer.
XSECTION GroundSection(double chainage) {
    const tAlignmentPoint at = AlignmentAt(chainage);
    XSECTION section{};
    section.capacity = kSectionCapacity;
    section.chainage = chainage;
    const double right = at.bearing + std::numbers::pi / 2;
    for (double offset : {-12.0, -8.0, -4.0, 0.0, 4.0, 8.0, 12.0})
        section.points[section.count++] = {
            offset, Height(at.east + offset * std::sin(right), at.north + offset * std::cos(right)), 0, 0};
    return section;
}

// The formation the pavement sits on, half a metre under the road.
XSECTION FormationSection(double chainage) {
    const double level = RoadLevel(chainage) - 0.5;
    XSECTION section{};
    section.capacity = kSectionCapacity;
    section.chainage = chainage;
    for (const SECTMEM& point :
         {SECTMEM{-5, level - 0.1, 0, 0}, SECTMEM{0, level, 0, 0}, SECTMEM{5, level - 0.1, 0, 0}})
        section.points[section.count++] = point;
    return section;
}

std::vector<double> Chainages() {
    std::vector<double> chainages;
    for (double c = 0; c < kRoadEnd - 1e-9; c += kSectionStep)
        chainages.push_back(c);
    chainages.push_back(kBendEnd);
    chainages.push_back(kRoadEnd);
    return chainages;
}

bool StoreChainage(double chainage) {
    CHGBASE record{};
    const unsigned number = dbfInsertChainage(chainage, &record);
    if (number == 0)
        return false;
    const tAlignmentPoint at = AlignmentAt(chainage);
    record.x = at.north;
    record.y = at.east;
    record.labelKind = chainage == kBendStart ? kBeginCurve : chainage == kBendEnd ? kEndCurve : 0;
    record.keyPoint = record.labelKind != 0 ? 1 : 0;  // the road's first bend
    XSECTION section = CrossSection(chainage);
    XSECTION ground = GroundSection(chainage);
    XSECTION formation = FormationSection(chainage);
    if (dbfStoreChg(number, &record) != 1 || dbfStoreSect(chainage, kSectionLayer, &section) != 1 ||
        dbfStoreSect(chainage, kGroundLayer, &ground) != 1 || dbfStoreSect(chainage, kFormationLayer, &formation) != 1)
        return false;
    // The design layer names the road's first template.
    LAYBASE layer{};
    dbfGrabLayer(chainage, kSectionLayer, &layer);
    layer.templateNumber = 1;
    return dbfStoreLayer(chainage, kSectionLayer, &layer) == 1;
}

bool MakeSectionFile(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    if (dbfRoadOpenFile(file.c_str()) != 1)
        return false;
    bool stored = true;
    for (const double chainage : Chainages())
        stored = stored && StoreChainage(chainage);
    dbfRoadSectionsClose();
    return stored;
}

// The design file as the road design writes it from its PIs: the start, the
// bend's PI with its radius and the end; the element list carries the bend's
// side in its radius's sign (negative: to the left).
bool MakeDesignFile(const std::filesystem::path& file) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return false;
    const tAlignmentPoint bendStart = AlignmentAt(kBendStart), bendEnd = AlignmentAt(kBendEnd);
    const tAlignmentPoint end = AlignmentAt(kRoadEnd);
    std::fprintf(out, "[Global]\nVersion=6\n[HorizontalElements]\n");
    std::fprintf(out, "s,0.000,0.000,%.6f,%.6f,90.00000000,0\n", kStartEast, kRoadNorth);
    std::fprintf(out, "c,%.3f,%.3f,%.6f,%.6f,90.00000000,1,%.6f,%.6f\n", kBendStart, -kRadius, bendStart.east,
                 bendStart.north, kPiEast - kRadius, kRoadNorth + kRadius);
    std::fprintf(out, "s,%.3f,0.000,%.6f,%.6f,0.00000000,0\n", kBendEnd, bendEnd.east, bendEnd.north);
    std::fprintf(out, "s,%.3f,0.000,%.6f,%.6f,0.000,0\n", kRoadEnd, end.east, end.north);
    std::fprintf(out, "[HorizontalAlignment]\n");
    std::fprintf(out, "S,0.000,0.000,0.000,%.6f,%.6f,0,0.000\n", kStartEast, kRoadNorth);
    std::fprintf(out, "P1,%.3f,0.000,0.000,%.6f,%.6f,1,0.000\n", kRadius, kPiEast, kRoadNorth);
    std::fprintf(out, "E,0.000,0.000,0.000,%.6f,%.6f,2,0.000\n", end.east, end.north);
    return std::fclose(out) == 0;
}

}  // namespace

bool MakeExampleRoad(const std::filesystem::path& sectionFile, const std::filesystem::path& designFile) {
    return MakeSectionFile(sectionFile) && MakeDesignFile(designFile);
}

void WriteExampleRoadSettings(TINIFile& project) {
    project.WriteString("RoadList", "Road1", "Access Road");
    char range[96];
    std::snprintf(range, sizeof range, "0,9,0.000,%.3f,%d,1", kRoadEnd, kSectionLayer);
    project.WriteString("RoadRange", "Road1", range);
    // The edges in pen 14, the centre line in pen 1 dashed.
    project.WriteString("RoadLines0", "Line1", "1,14,1,-4,0,0");
    project.WriteString("RoadLines0", "Line2", "1,14,1,4,0,0");
    project.WriteString("RoadLines0", "Line3", "1,1,2,0,0,0");
    // Chainage marks in pen 11 every 20 m, a tick across the carriageway,
    // labels along the road 10 m to its right; the bend's start, at 60 m,
    // is named with its chainage.
    project.WriteString("Plan", "RoadText0", "11,12,0,20,-5,5,0,0,1,0,3,1,10,0,0,20,+,1");
    // The road's name every 60 m.
    project.WriteString("Plan", "RoadNames0", "1,60,10,12");
    // The bend's PI named outside it with its tangents, its radius and
    // length inside it.
    project.WriteString("Vazuv", "PIDetails", "{PI},8,12,9,0,1,1,12");
    project.WriteString("Vazuv", "CurveDetails", "R {RADIUS.0} L {CURVE_LEN.1},6,12,9,0,1");
}
