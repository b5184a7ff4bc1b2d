#pragma once
// A small Quorvale road and its design file, for the import's tests and the
// fuzz seeds: three chainages whose records lie out of order, the header
// entering the chain at the middle one; names (one of 67 bytes without a
// zero byte), layers with and without points, a section over two point
// records, old layer 20; and the damaged copies the reader refuses.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "old_road_writer.h"

namespace oldroad {

inline std::vector<Point> Points(int count, float firstOffset, float elevation) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back({firstOffset + 2.5f * static_cast<float>(i),
                          elevation + 0.25f * static_cast<float>(i), static_cast<std::uint8_t>(10 + i)});
    return points;
}

inline const std::string kLongName = std::string(60, 'N') + "-LONGER";  // 67 bytes

inline std::vector<Chainage> SampleChainages() {
    Chainage start;
    start.record = 7;
    start.chainage = 0;
    start.value = 1.5f;
    start.type = 2;
    start.key = 200;
    start.skew = -15;
    start.nameRecord = 3;
    start.name = "START";
    start.x = 2000.25;
    start.y = -5000.5;
    start.passOver = 1;
    Layer ground;
    ground.layer = 1;
    ground.record = 8;
    for (int i = 0; i < 6; ++i)
        ground.words[i] = static_cast<std::int16_t>(i - 2);
    for (int i = 0; i < 8; ++i)
        ground.values[i] = 0.5f * static_cast<float>(i + 1);
    for (int i = 0; i < 4; ++i)
        ground.results[i] = -1.25f * static_cast<float>(i + 1);
    ground.byte = 9;
    ground.pointRecords = {10, 4};
    // Offsets given right to left: the section keeps them in offset order.
    ground.points = Points(8, -8, 100);
    std::reverse(ground.points.begin(), ground.points.end());
    Layer design;
    design.layer = 2;
    design.record = 11;
    design.words[1] = 3;
    Layer levels;
    levels.layer = 20;
    levels.record = 12;
    levels.pointRecords = {13};
    levels.points = {{0, 101.5f, 0}};
    start.layers = {ground, design, levels};

    Chainage middle;
    middle.record = 2;
    middle.chainage = 20;
    middle.x = 2014.0;
    middle.y = -4986.0;
    Layer six;
    six.layer = 1;
    six.record = 14;
    six.pointRecords = {15};
    six.points = Points(6, -5, 102);
    middle.layers = {six};

    Chainage end;
    end.record = 5;
    end.chainage = 40.125;
    end.nameRecord = 6;
    end.name = kLongName;
    end.x = 2028.0;
    end.y = -4972.0;
    return {start, middle, end};
}

inline Writer SampleWriter() {
    Writer writer;
    writer.Road(SampleChainages(), 1);
    return writer;
}

inline std::string SampleRoad() {
    return SampleWriter().Bytes();
}

// A road of one chainage whose layer 1 holds the points of the records
// given, each claiming its count.
inline std::string OneLayerRoad(const std::vector<std::int16_t>& counts) {
    Chainage c;
    c.record = 1;
    c.chainage = 10;
    Layer layer;
    layer.layer = 1;
    layer.record = 2;
    c.layers = {layer};
    Writer writer;
    writer.Road({c});
    writer.Put<std::uint16_t>(2, 11, counts.empty() ? 0 : 3);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const auto record = static_cast<unsigned>(3 + i);
        writer.Points(record, i + 1 < counts.size() ? static_cast<std::uint16_t>(record + 1) : 0, counts[i],
                      Points(6, -6, 50));
    }
    return writer.Bytes();
}

// The damaged copies, each with the record the reader names.
struct Damaged {
    const char* name;
    std::string bytes;
    unsigned record;
    std::size_t stored;  // the chainages converted before the fault
};

inline std::vector<Damaged> DamagedRoads() {
    std::vector<Damaged> damaged;
    // The last chainage leads back to the first.
    Writer loop = SampleWriter();
    loop.Put<std::uint16_t>(5, 11, 7);
    damaged.push_back({"a chain of chainages that loops", loop.Bytes(), 7, 3});
    // The first point record of layer 1 at 0 leads to itself.
    Writer pointLoop = SampleWriter();
    pointLoop.Put<std::uint16_t>(4, 11, 10);
    damaged.push_back({"a chain of point records that loops", pointLoop.Bytes(), 10, 0});
    // The file ends inside the last record, the layer of chainage 20's points.
    const std::string whole = SampleRoad();
    damaged.push_back({"a record cut short", whole.substr(0, 15 * 80 + 40), 15, 1});
    damaged.push_back({"a point record of 7 points", OneLayerRoad({6, 7}), 4, 0});
    damaged.push_back({"a layer of 204 points", OneLayerRoad(std::vector<std::int16_t>(34, 6)), 36, 0});
    // The header names a record past the file's end.
    Writer far = SampleWriter();
    far.Header(900);
    damaged.push_back({"a header past the end", far.Bytes(), 900, 0});
    // Layer 2 at 0 takes the point records of layer 1 at 20: a file whose
    // layers all share one long chain would be walked once for each.
    Writer shared = SampleWriter();
    shared.Put<std::uint16_t>(11, 11, 15);
    damaged.push_back({"point records reached from two layers", shared.Bytes(), 15, 1});
    // A batter slope of layer 1 at 20 that is no number.
    Writer slope = SampleWriter();
    slope.Put<std::uint32_t>(14, 30, 0x7FC00000u);
    damaged.push_back({"a layer value that is no number", slope.Bytes(), 14, 1});
    return damaged;
}

inline const char* const kSingleDesign =
    "[Vazuv]\n"
    "  Range=0,40  \n"
    "MaxRoads=10\n"
    "\n"
    "[HorizontalAlignment]\n"
    "PI1,0,0,0,100.5,200.25,0\n"
    "PI2-with-a-very-long-name,50,10,10,150,250,1\n"
    "PI3,0,0,0,200,300,70000\n"
    "\n"
    "[HorizontalElements]\n"
    "S,0,0,100.5,200.25,45.3,0\n"
    "C,20,-50,110,210,50.1234,1\n"
    ",40,0,120,220,0,2\n"
    "\n"
    "[LeftVertAlignment]\n"
    "0,100,0\n"
    "20,102.5,-100.3\n"
    "40,101\n"
    "\n"
    "[TemplateIndex]\n"
    "1,10,Single6,0\n"
    "\n"
    "[RoadLayerNames]\n"
    "1,Ground\n"
    "2,Design\n"
    "\n"
    "[LongShort]\n"
    "0,10,5\n"
    "\n"
    "[ManHoleCoord]\n"
    "MH1=100,200\n"
    "\n"
    "[PipeLong]\n"
    "MH1,5,98.5,1,99\n"
    "MH2,25,97.5,2\n"
    "\n"
    "[ManHole]\n"
    "MH1=100,1,2,3,4,5,6\n"
    "\n"
    "[SuperElevation]\n"
    "0,-2.5,-3,3.5,3.25,0.02,2\n"
    "20\n";

inline std::string DualDesign() {
    return std::string(kSingleDesign) + "\n[RightVertAlignment]\n0,99,0\n40,100.5,0\n";
}

}  // namespace oldroad
